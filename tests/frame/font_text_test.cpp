/*
 * Checks which font frame each character gets, and where and with what alpha the glyphs are drawn.
 * DrawFontText draws into the headless recording, and the Draw helper turns one call's recording
 * into a list of frames and positions. The fonts are plain created pictures, so frame numbers
 * alone tell the glyphs apart. The clock starts at 0 because the wavy and pulsing styles depend on
 * it.
 */
#include "frame/font_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/text_sets.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "support/saves_fixture.h"

namespace {

struct Glyph {
  int frame;
  float x, y;
};

class FontText : public testsupport::SavesTest {
 protected:
  void SetUp() override {
    SavesTest::SetUp();
    // 83 frames cover 0..82, and 82 is the highest frame that GlyphFrame is expected to give.
    FontImage = pf::CreatePicture(32, 32, 83);
    SmallFontImage = pf::CreatePicture(16, 16, 83);
    pf::SetManualTime(0);
    pf::SetAlpha(1.0f);
    pf::headless::ClearRecording();
  }
  void TearDown() override {
    // The fonts are globals and would otherwise stay set after the test.
    FontImage = nullptr;
    SmallFontImage = nullptr;
    SavesTest::TearDown();
  }

  // The glyphs drawn by one call, all of them from the picture expected.
  std::vector<Glyph> Draw(const std::string& text, int32_t style, const pf::Picture& font,
                          int32_t index = 0) {
    pf::headless::ClearRecording();
    // The expected positions in the tests below rest on these values: x 100, y 50 and an advance
    // of 20.
    DrawFontText(index, text, 100.0f, 50.0f, 20, style);
    std::vector<Glyph> out;
    for (const auto& c : pf::headless::CurrentFrame()) {
      // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
      // returns a value.
      EXPECT_EQ(c.picture, font) << text << " style " << style;
      out.push_back({c.frame, c.x, c.y});
    }
    return out;
  }
};

std::vector<int> Frames(const std::vector<Glyph>& glyphs) {
  std::vector<int> f;
  for (const Glyph& g : glyphs) f.push_back(g.frame);
  return f;
}

TEST(GlyphFrames, MapEveryCharacterKind) {
  struct Case {
    uint32_t code;
    int32_t frame;
  };
  // Codes without a glyph give the question mark's frame 49. Cyrillic letters are known both by
  // their Windows-1251 bytes and by Unicode: 192 and 0x410 both give 50. The letter at 168 and
  // 0x401 takes frame 56 between its neighbours, so 197 gives 55 but 198 gives 57.
  const Case cases[] = {
      {' ', 0},   {'A', 1},   {'a', 1},   {'Z', 26},  {'z', 26},  {'0', 27},  {'9', 36},
      {'-', 37},  {'!', 38},  {'<', 39},  {'/', 40},  {'.', 41},  {',', 42},  {':', 43},
      {'%', 44},  {'$', 45},  {'\'', 46}, {'+', 47},  {'=', 48},  {'?', 49},  {'~', 49},
      {'#', 49},  {'>', 49},  {'@', 49},  {'[', 49},  {'`', 49},  {0, 49},    {127, 49},
      {192, 50},  {224, 50},  {197, 55},  {229, 55},  {168, 56},  {184, 56},  {198, 57},
      {230, 57},  {223, 82},  {255, 82},  {0x410, 50}, {0x430, 50}, {0x415, 55}, {0x401, 56},
      {0x451, 56}, {0x416, 57}, {0x436, 57}, {0x42F, 82}, {0x44F, 82}, {0x400, 49}, {0x450, 49},
      {0x452, 49}, {167, 49}, {169, 49},
  };
  for (const Case& c : cases) EXPECT_EQ(GlyphFrame(c.code), c.frame) << "code " << c.code;
}

TEST_F(FontText, UpperAndLowerCaseDrawTheSameGlyphs) {
  EXPECT_EQ(Frames(Draw("AB", 0, FontImage)), (std::vector<int>{1, 2}));
  EXPECT_EQ(Frames(Draw("ab", 0, FontImage)), (std::vector<int>{1, 2}));
  EXPECT_EQ(Frames(Draw("~#", 0, FontImage)), (std::vector<int>{49, 49}));
  // These bytes are 192, 224, 168 and 184: two letters, each as capital and small.
  EXPECT_EQ(Frames(Draw("\xC0\xE0\xA8\xB8", 0, FontImage)), (std::vector<int>{50, 50, 56, 56}));
}

TEST_F(FontText, PlacesTheGlyphsOfEachStyle) {
  struct Case {
    int32_t style;
    const pf::Picture* font;
    std::vector<float> xs;
  };
  const Case cases[] = {
      {0, &FontImage, {90, 110, 130}},       // centred half an advance right of x
      {2, &SmallFontImage, {90, 110, 130}},
      {4, &FontImage, {80, 100, 120}},       // centred on x
      {5, &FontImage, {100, 120, 140}},      // left-aligned
  };
  // For three glyphs style 4 starts at 100 - 20 * (3 - 1) / 2 = 80, and styles 0 and 2 start 10
  // further right, at 90.
  for (const Case& c : cases) {
    std::vector<Glyph> g = Draw("abc", c.style, *c.font);
    ASSERT_EQ(g.size(), 3u) << c.style;
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(g[i].frame, static_cast<int>(i) + 1) << c.style;
      EXPECT_FLOAT_EQ(g[i].x, c.xs[i]) << c.style;
      EXPECT_FLOAT_EQ(g[i].y, 50.0f) << c.style;
    }
  }
}

TEST_F(FontText, WavyStyleBobsWithTheClock) {
  struct Case {
    int32_t ms;
    std::vector<float> ys;
  };
  // y - 2 sin(90 i - 0.5 ms), in degrees.
  const Case cases[] = {{0, {48, 50, 52}}, {180, {50, 48, 50}}, {360, {52, 50, 48}}};
  // In the formula i counts the glyphs from 1. At 180 ms the first glyph has 90 - 90 = 0 degrees
  // and stays at 50, while the second has 90 degrees and rises to 48.
  for (const Case& c : cases) {
    pf::SetManualTime(c.ms);
    std::vector<Glyph> g = Draw("abc", 1, FontImage);
    ASSERT_EQ(g.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(g[i].x, 90.0f + 20.0f * static_cast<float>(i)) << c.ms;
      EXPECT_NEAR(g[i].y, c.ys[i], 1e-4f) << c.ms << " glyph " << i;
    }
  }
}

TEST_F(FontText, SpacesAdvanceWithoutDrawing) {
  std::vector<Glyph> g = Draw("a b", 5, FontImage);
  ASSERT_EQ(g.size(), 2u);
  EXPECT_FLOAT_EQ(g[0].x, 100.0f);
  // The space takes one advance, so the b stands at 100 + 2 * 20.
  EXPECT_FLOAT_EQ(g[1].x, 140.0f);
  EXPECT_TRUE(Draw("   ", 0, FontImage).empty());
  EXPECT_TRUE(Draw("", 0, FontImage).empty());
}

TEST_F(FontText, StylesOutsideTheTableDrawNothing) {
  // Style 3 is a gap inside the table; the others lie outside its ends.
  for (int32_t style : {3, 6, -1, 100}) {
    pf::headless::ClearRecording();
    DrawFontText(0, "abc", 100.0f, 50.0f, 20, style);
    EXPECT_TRUE(pf::headless::CurrentFrame().empty()) << style;
  }
}

TEST_F(FontText, PulsingStyleSetsEachGlyphsAlphaAndRestoresTheCallers) {
  pf::SetAlpha(0.3f);
  pf::headless::ClearRecording();
  DrawFontText(0, "abcdefg", 100.0f, 50.0f, 20, 4);
  const auto& calls = pf::headless::CurrentFrame();
  ASSERT_EQ(calls.size(), 7u);
  // sin(40 i) + 1.55 at clock 0, clamped to 0..1.
  const float want[7] = {1, 1, 1, 1, 1, 0.6839746f, 0.5651922f};
  // The formula counts from 1 here too: the sixth glyph has sin(240) + 1.55, about 0.684, and the
  // first five come out above 1 and are clamped.
  for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(calls[i].alpha, want[i], 1e-4f) << i;
  EXPECT_FLOAT_EQ(pf::GetAlpha(), 0.3f);

  // Nothing to draw leaves the alpha alone.
  pf::SetAlpha(0.4f);
  DrawFontText(0, "", 100.0f, 50.0f, 20, 4);
  DrawFontText(1, "no such set", 100.0f, 50.0f, 20, 4);
  EXPECT_FLOAT_EQ(pf::GetAlpha(), 0.4f);
}

TEST_F(FontText, ResolvesTextReferences) {
  // id.sss names the text set and menu.sss holds its lines. Index 1 draws the line after the
  // heading, "Go", as frames 7 and 15; an index without a line draws nothing. Index 0 draws the
  // given text itself, so the letters of "menu" appear.
  WriteGameFile("lang/id.sss", "menu\n");
  WriteGameFile("lang/menu.sss", "heading\nGo\n");
  LoadGameTexts();
  EXPECT_EQ(Frames(Draw("menu", 0, FontImage, 1)), (std::vector<int>{7, 15}));
  EXPECT_TRUE(Draw("menu", 0, FontImage, 2).empty());
  EXPECT_TRUE(Draw("menu", 0, FontImage, -1).empty());
  EXPECT_EQ(Frames(Draw("menu", 0, FontImage, 0)), (std::vector<int>{13, 5, 14, 21}));
}

}  // namespace
