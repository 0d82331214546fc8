/*
 * Builds and draws two tables of dotted rows, the high scores and the current player's statistics,
 * plus the screen that shows both. A statistics row is made in two steps: its label and value are
 * fetched as strings, then PadWithDots joins them to a fixed number of characters. Fetching a
 * label may also change the current drawing colour, so the rows depend on being fetched and drawn
 * in rising order. The high-score table sets the scale and colours it needs and puts both back
 * before returning, which lets other screens draw it in the middle of their own frame.
 */
#include "ui/statistics_room.h"

#include "frame/builtin_images.h"
#include "frame/clocks.h"
#include "frame/font_text.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "frame/text_sets.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "ui/menu_common.h"
#include "ui/menus.h"

namespace {

constexpr int kVkEsc = 27;
constexpr int64_t kScoreColumn = 23;
constexpr int64_t kStatisticsColumn = 19;

float D(float v) { return DesignToScreen(v); }

// The first set with that name wins. The pointer still belongs to GameTextSets and must not be
// kept after that list changes.
const TXType* FindGameSet(const std::string& name) {
  for (const auto& set : GameTextSets)
    if (set->name == name) return set.get();
  return nullptr;
}

// Seconds as days:hours:minutes:seconds, the last three with two digits.
std::string PlayTimeText(int32_t t) {
  // 93784 seconds give "1:02:03:04": 86400 + 2 * 3600 + 3 * 60 + 4. The days are neither padded
  // nor limited.
  auto two = [](int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return std::to_string(t / 86400) + ":" + two((t / 3600) % 24) + ":" + two((t / 60) % 60) + ":" +
         two(t % 60);
}

// Which line of "stat" labels a row, and the colour that the row starts
// (r < 0: the row keeps the colour of the row above). Rows 7 and 11 are gaps.
struct StatRow {
  int32_t line;
  int32_t r, g, b;
};
constexpr StatRow kRows[17] = {
    {0, -1, 0, 0},                                                      // (unused)
    {1, 255, 0, 0},   {2, 0, 55, 255}, {3, -1, 0, 0},  {4, -1, 0, 0},   // 1..4
    {5, -1, 0, 0},    {6, -1, 0, 0},   {0, -1, 0, 0},  {7, 255, 0, 0},  // 5..8
    {8, 155, 55, 0},  {9, -1, 0, 0},   {0, -1, 0, 0},  {10, 255, 0, 0},  // 9..12
    {11, 0, 55, 255}, {12, -1, 0, 0},  {13, -1, 0, 0}, {14, -1, 0, 0},  // 13..16
};

}  // namespace

std::string PadWithDots(const std::string& text, const std::string& tail, int64_t width) {
  // Signed arithmetic keeps the count negative when the text is too long; in size_t it would wrap
  // to a huge number. "Gold" and "150" at width 19 get 19 - 4 - 3 = 12 dots.
  const int64_t dots =
      width - static_cast<int64_t>(text.size()) - static_cast<int64_t>(tail.size());
  std::string out = text;
  if (dots > 0) out.append(static_cast<size_t>(dots), '.');
  return out + tail;
}

std::string GetStatisticLabel(int32_t row) {
  const TXType* set = FindGameSet("stat");
  // The range test also guards the index into kRows.
  if (set == nullptr || row < 1 || row > 16) return std::string();
  const StatRow& r = kRows[row];
  if (r.r >= 0) pf::SetColor(r.r, r.g, r.b);
  // Blanks over the full width leave PadWithDots no room for dots, so a gap row stays blank.
  if (r.line == 0) return std::string(static_cast<size_t>(kStatisticsColumn), ' ');
  return set->mass[static_cast<size_t>(r.line)];
}

std::string GetStatisticText(int32_t row) {
  switch (row) {
    case 1:
      return PlayerName;
    case 2: {
      int64_t owned = 0;
      for (size_t i = 1; i <= 25; ++i) owned += Cups[i];
      return std::to_string(owned) + "/25";
    }
    case 3:
      return std::to_string(Rating) + "%";
    case 4:
      return std::to_string(Score);
    case 5:
      return std::to_string(Gold);
    case 6:
      return std::to_string(Tickets);
    case 8:
      // Must run before Statistics[1] is read, or the row would lag behind.
      TickPlayTime();
      return PlayTimeText(Statistics[1]);
    case 9:
      return std::to_string(Statistics[2]);
    case 10:
      return std::to_string(Statistics[3]);
    case 13:
      return std::to_string(Statistics[4]);
    case 14:
      return std::to_string(Statistics[5]);
    case 15:
      return std::to_string(Statistics[6]);
    case 16:
      return std::to_string(Statistics[7]);
    // Rows 7 and 11 are gaps; row 12 has a label but no value, so its dots run to the end of the
    // column.
    default:
      return std::string();
  }
}

int32_t DrawHighScores() {
  SetDesignScale(1.0f);
  pf::SetColor(255, 0, 200);
  DrawFontText(1, "score", D(235.0f), D(190.0f), DesignPixels(25.0f), 1);
  SetDesignScale(0.55f);
  for (size_t i = 1; i <= 10; ++i) {
    pf::SetColor(0, 150, 255);
    // Names are shown as they are: text reference 0 is the text itself.
    const std::string row =
        PadWithDots(HiScoreNames[i], std::to_string(HiScoreValues[i]), kScoreColumn);
    DrawFontText(0, row, D(235.0f), D(static_cast<float>(21 * static_cast<int32_t>(i) + 220)),
                 DesignPixels(13.0f), 0);
  }
  pf::SetScale(1.0f, 1.0f);
  pf::SetColor(255, 255, 255);
  return 0;
}

int32_t DrawStatistics() {
  SetDesignScale(1.0f);
  pf::SetColor(255, 0, 200);
  DrawFontText(3, "magic", D(730.0f), D(190.0f), DesignPixels(25.0f), 1);
  SetDesignScale(0.55f);
  for (int32_t r = 1; r <= 16; ++r) {
    // Fetched before the drawing call because it sets the colour in which this row is drawn.
    const std::string label = GetStatisticLabel(r);
    const std::string value = GetStatisticText(r);
    DrawFontText(0, PadWithDots(label, value, kStatisticsColumn), D(730.0f),
                 D(static_cast<float>(20 * r + 210)), DesignPixels(14.0f), 0);
  }
  pf::SetColor(255, 255, 255);
  DrawMenuPointer();
  return 0;
}

int32_t UpdateMagicRoomScreen() {
  pf::SetColor(255, 255, 255);
  SetDesignScale(1.0f);
  pf::DrawPicture(MagicPicture, D(512.0f), D(384.0f));
  const bool hover = IsPointerOnButton(DesignPixels(505.0f), DesignPixels(670.0f)) == 1;
  pf::SetColor(255, 0, 0);
  // The change of screen does not end this frame: the button and both tables are still drawn.
  if (pf::MouseHit(1) && hover) SetScreen("cups");
  DrawFontText(4, "magic", D(505.0f), D(670.0f), DesignPixels(19.0f), hover ? 1 : 0);
  DrawHighScores();
  DrawStatistics();
  if (pf::KeyHit(kVkEsc)) SetScreen("cups");
  return 0;
}
