// Every text the game ships, checked against the fonts that draw it: each
// character has a glyph of its own (nothing falls back to the question mark),
// and each text fits the box or the line it is drawn in. The texts are the
// game's and the demo world's text sets as the game reads them, the boards,
// labels and help lines the demo levels show, the cutscene captions and key
// caps the asset generator letters, and the texts the program builds itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "art.h"
#include "frame/font_text.h"
#include "glyphs.h"
#include "hud_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kFallbackGlyph = 49;  // the question mark
constexpr float kScreenWidth = 1024.0f;

// Whether the game font draws the character with a glyph of its own.
bool HasGameGlyph(unsigned char c) { return c == '?' || GlyphFrame(c) != kFallbackGlyph; }

// The horizontal extent of a text drawn with DrawFontText: the first and the
// last drawn glyph's centre, widened by half a glyph cell at the drawing
// scale (cell 32 for the big font, 16 for the small one).
struct Extent {
  float left, right;
};
Extent TextExtent(const std::string& text, float x, float spacing, int style, float scale) {
  const float n = static_cast<float>(text.size());
  const float half = (style == 2 ? 8.0f : 16.0f) * scale;
  size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
  if (first == std::string::npos) return {x, x};
  const auto centre = [&](size_t k) {
    const float i = static_cast<float>(k + 1);
    if (style == 4) return x - n * spacing * 0.5f + (i - 0.5f) * spacing;
    if (style == 5) return x + (i - 1.0f) * spacing;
    return x - n * spacing * 0.5f + i * spacing;
  };
  return {centre(first) - half, centre(last) + half};
}

// A level file's item and script lines of the demo world.
struct LevelLine {
  std::string level, line;
};
std::vector<LevelLine> DemoLevelLines(const std::string& prefix) {
  std::vector<LevelLine> out;
  for (const auto& e : fs::directory_iterator(testsupport::DemoWorldSource() / "level")) {
    std::ifstream in(e.path(), std::ios::binary);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(prefix, 0) == 0) out.push_back({e.path().filename().string(), line});
  }
  return out;
}

std::string Field(const std::string& line, const std::string& key) {
  const std::regex re("\\b" + key + "=\"?([^\" ]*)\"?");
  std::smatch m;
  return std::regex_search(line, m, re) ? m[1].str() : std::string();
}

class ShippedTexts : public hudtest::HudTest {
 protected:
  // Every line of every loaded text set, named for messages.
  struct NamedLine {
    std::string where, text;
  };
  static std::vector<NamedLine> AllSetLines() {
    std::vector<NamedLine> out;
    for (const auto& set : GameTextSets)
      for (size_t i = 1; i < set->mass.size(); ++i)
        out.push_back({"lang/" + set->name + " " + std::to_string(i), set->mass[i]});
    for (const auto& set : WorldTextSets)
      for (size_t i = 1; i < set->mass.size(); ++i)
        out.push_back({"world/0/lang/" + set->name + " " + std::to_string(i), set->mass[i]});
    return out;
  }
};

TEST_F(ShippedTexts, EveryCharacterHasItsOwnGlyph) {
  ASSERT_FALSE(GameTextSets.Empty());
  ASSERT_FALSE(WorldTextSets.Empty());
  std::vector<NamedLine> texts = AllSetLines();
  // Texts the program puts together itself: counters, prices and rewards,
  // the fruit's heal, the rating, the statistics' dotted rows and the play
  // time, the screen size, the name field's cursor.
  for (const char* t : {"+2%", "+20%", "+5 gold", "-1 gold", "You win! +5", "Rating: 100%",
                        "Shield: 50%", "Score.....120", "1:02:03:04", "12/25", "1024 768", "ann-"})
    texts.push_back({"built-in", t});
  for (const NamedLine& t : texts)
    for (unsigned char c : t.text)
      EXPECT_TRUE(HasGameGlyph(c)) << t.where << " \"" << t.text << "\": character " << int(c);

  // The pictures' own lettering: the cutscene captions and the label of every
  // key cap the options screen shows.
  for (int k = 1; k <= 3; ++k)
    for (char c : std::string(ag::CutsceneCaption(k)))
      EXPECT_TRUE(ag::HasLabelGlyph(c)) << "cutscene " << k << ": " << c;
  for (int f = 0; f < ag::kKeyGlyphFrames; ++f)
    for (char c : ag::KeyLabel(f))
      EXPECT_TRUE(ag::HasLabelGlyph(c)) << "key cap " << f << " \"" << ag::KeyLabel(f) << "\"";
  // The arrow keys read as arrows, the number pad's star as a star.
  EXPECT_EQ(ag::KeyLabel(14), "->");
  EXPECT_EQ(ag::KeyLabel(68), "NUM*");
}

TEST_F(ShippedTexts, EveryTextFitsWhereItIsDrawn) {
  struct Place {
    std::string where, text;
    float x, spacing;
    int style;
    float scale, left, right;  // the box or line, in the same pixels as x
  };
  std::vector<Place> places;
  const auto world = [](int line, const char* set) { return GetText(-line, set); };

  // Boards: the line on the board's light face (scale 0.4, spacing 7, pulsing).
  const float face = ag::kBoardFaceWidth * 0.5f;
  for (const LevelLine& l : DemoLevelLines("item tip=board ")) {
    const std::string name = Field(l.line, "name");
    const int line = name == "rating" ? 17 : std::atoi(name.c_str());
    if (line > 0) places.push_back({l.level + " board " + name, world(line, "board"), 0, 7, 4, 0.4f, -face, face});
  }
  // Map labels and the map signs' names (small font, spacing 12), on the map's
  // one screen (its area starts at 0 and is one screen wide).
  for (const LevelLine& l : DemoLevelLines("item tip=label ")) {
    const float x = std::stof(Field(l.line, "x")) - 100.0f;
    places.push_back({l.level + " label " + Field(l.line, "name"),
                      world(std::atoi(Field(l.line, "name").c_str()), "board"), x, 12, 2, 1, 0, kScreenWidth});
  }
  for (const LevelLine& l : DemoLevelLines("item tip=map-sign ")) {
    const float x = std::stof(Field(l.line, "x"));
    places.push_back({l.level + " sign " + Field(l.line, "name"),
                      world(std::atoi(Field(l.line, "name").c_str()), "worldmap"), x, 12, 2, 1, 0, kScreenWidth});
  }
  // Lines a script draws on the screen (the help page): spacing 20.
  const std::regex drawText("draw-text (\\d+) (\\w+) (\\d+) ");
  for (const LevelLine& l : DemoLevelLines("line \"draw-text ")) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(l.line, m, drawText)) << l.line;
    places.push_back({l.level + " " + l.line, world(std::stoi(m[1]), m[2].str().c_str()),
                      std::stof(m[3]), 20, 0, 1, 0, kScreenWidth});
  }
  // The level's caption at the bottom (scale 0.75, spacing 14, wavy) and the
  // rising texts of the scripts and the game (scale 0.75, spacing 12).
  const std::regex setLine("(area-text|text|talk) (\\d+) (\\w+)");
  for (const LevelLine& l : DemoLevelLines("line \"")) {
    std::smatch m;
    if (!std::regex_search(l.line, m, setLine) || l.line.find("draw-text") != std::string::npos) continue;
    const bool caption = m[1] == "area-text";
    places.push_back({l.level + " " + l.line, world(std::stoi(m[2]), m[3].str().c_str()), 512,
                      caption ? 14.0f : 12.0f, 1, 0.75f, 0, kScreenWidth});
  }
  for (int i = 1; i <= 30; ++i)
    places.push_back({"text " + std::to_string(i), GetText(i, "text"), 512, 12, 1, 0.75f, 0, kScreenWidth});
  // The options screen's prompts in the red bar (120 wide, scale 0.75, spacing 16).
  for (int line : {5, 6})
    places.push_back({"other " + std::to_string(line), GetText(line, "other"), 0, 16, 0, 0.75f, -60, 60});
  // The air meter's caption on its plate (scale 0.5, spacing 9, 10 right of the meter).
  places.push_back({"level 7", GetText(7, "level"), 10, 9, 1, 0.5f, ag::kAirPlateLeft, ag::kAirPlateRight});
  // The goal box's captions (scale 0.5, spacing 9) in the small panel at 955.
  for (int line : {2, 3, 4, 6})
    places.push_back({"level " + std::to_string(line), GetText(line, "level"), 950, 9, 0, 0.5f, 895, 1015});

  int checked = 0;
  for (const Place& p : places) {
    if (p.text.empty()) continue;
    ++checked;
    const Extent e = TextExtent(p.text, p.x, p.spacing, p.style, p.scale);
    EXPECT_GE(e.left, p.left) << p.where << " \"" << p.text << "\"";
    EXPECT_LE(e.right, p.right) << p.where << " \"" << p.text << "\"";
  }
  EXPECT_GT(checked, 30);

  // The pictures' lettering: the cutscene captions in their panel, the key
  // labels on their caps.
  for (int k = 1; k <= 3; ++k) {
    const std::string caption = ag::CutsceneCaption(k);
    EXPECT_LE(ag::TitleWidth(caption, ag::CaptionCell(caption)), ag::kCaptionPanelInnerWidth) << caption;
  }
  for (int f = 0; f < ag::kKeyGlyphFrames; ++f)
    EXPECT_LE(ag::LabelWidth(ag::KeyLabel(f), 1), ag::kKeyCapInnerWidth) << ag::KeyLabel(f);
}

// The blank line that clears a level's caption is a space, not an empty line:
// an empty caption would bring back the level-number caption in area 1.
TEST_F(ShippedTexts, TheCaptionClearsToABlank) {
  EXPECT_EQ(GetText(-14, "talk"), " ");
}

}  // namespace
