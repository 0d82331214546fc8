/*
 * Checks the text, colours and positions that the high-score table and the statistics panel put on
 * screen, and how the player leaves the room that shows them. The tests write the game's global
 * state, run the drawing code on the headless platform, and turn the recorded draw calls back into
 * texts or glyphs to compare. The recording is cleared just before the drawing under test, so that
 * indices into the texts start at its heading. Reading the play time can also advance it, so tests
 * that expect an exact time first push its stamp into the future.
 */
#include "ui/statistics_room.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "support/menu_screens_fixture.h"
#include "ui/menus.h"

namespace {

namespace hl = pf::headless;
using testsupport::DrawnText;

constexpr int kEsc = 27;

class StatisticsRoom : public testsupport::MenuScreensTest {
 protected:
  // The drawn texts of DrawHighScores alone.
  std::vector<DrawnText> DrawnHighScores() {
    hl::ClearRecording();
    DrawHighScores();
    return TextsOf(hl::CurrentFrame());
  }
  // Play time that does not tick while a test reads it.
  static void HoldPlayTime() { Statistics[0] = pf::MilliSecs() + 100000; }
};

// --- High-score rows ----------------------------------------------------------

struct ScoreRowCase {
  const char* name;
  // A std::string and not a char pointer, so that a case can hold a name with a zero byte inside.
  std::string player;
  int32_t score;
  std::string drawn;  // as the glyphs read (lower case; spaces draw nothing)
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const ScoreRowCase& c, std::ostream* os) { *os << c.name; }

class HighScoreRow : public StatisticsRoom, public ::testing::WithParamInterface<ScoreRowCase> {};

// A row is filled with dots to 23 characters: "Brann" takes 5 and 1000000 takes 7, which leaves 11
// dots. A name and score that need more, such as 20 letters and 4 digits, get no dots and are not
// cut. Index 1 is the first row, because text 0 is the heading.
TEST_P(HighScoreRow, NameDotsAndScoreAsOneLiteralText) {
  const ScoreRowCase& c = GetParam();
  HiScoreNames[1] = c.player;
  HiScoreValues[1] = c.score;
  const std::vector<DrawnText> texts = DrawnHighScores();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[1].text, c.drawn);
  EXPECT_FLOAT_EQ(texts[1].y, 241.0f);
}

// The zero-byte name passes its length 4 explicitly, since the plain constructor would stop at the
// zero. The percent sign must come back as itself, which a name used as a format string would not
// ensure. The lambda turns the case names into test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HighScoreRow,
    ::testing::Values(
        ScoreRowCase{"DefaultFirstRow", "Brann", 1000000, "brann...........1000000"},
        ScoreRowCase{"TwentyLettersNoDots", "abcdefghijklmnopqrst", 1000,
                     "abcdefghijklmnopqrst1000"},
        ScoreRowCase{"ThreeLettersSixteenDots", "abc", 1000, "abc................1000"},
        ScoreRowCase{"EmptyNameZero", "", 0, "......................0"},
        ScoreRowCase{"LongNameWhole", std::string(300, 'a'), 7, std::string(300, 'a') + "7"},
        ScoreRowCase{"ControlBytesAndAZeroByte", std::string("a\x01\x00z", 4), 5,
                     "a??z..................5"},
        ScoreRowCase{"PercentBackslashAndDots", "%\\..", 5, "%?....................5"},
        ScoreRowCase{"LowestScore", "x", INT_MIN, "x...........-2147483648"}),
    [](const ::testing::TestParamInfo<ScoreRowCase>& info) { return std::string(info.param.name); });

TEST_F(StatisticsRoom, HighScoreTableLayout) {
  for (size_t i = 1; i <= 10; ++i) {
    HiScoreNames[i] = "p";
    HiScoreValues[i] = static_cast<int32_t>(11 - i);
  }
  // A leftover scale from earlier drawing; the sizes expected below hold only if the table sets
  // its own.
  pf::SetScale(0.3f, 0.3f);
  const std::vector<DrawnText> texts = DrawnHighScores();
  ASSERT_EQ(texts.size(), 11u);
  EXPECT_EQ(texts[0].text, "best");
  EXPECT_EQ(Rgb(texts[0]), (std::vector<int>{255, 0, 200}));
  EXPECT_FLOAT_EQ(texts[0].scale, 1.0f);
  EXPECT_FLOAT_EQ(texts[0].x, 235.0f - 4 * 25 * 0.5f + 25.0f);
  EXPECT_NEAR(texts[0].y, 190.0f, 2.0f);  // wavy
  for (size_t i = 1; i <= 10; ++i) {
    EXPECT_EQ(Rgb(texts[i]), (std::vector<int>{0, 150, 255}));
    EXPECT_FLOAT_EQ(texts[i].scale, 0.55f);
    EXPECT_FLOAT_EQ(texts[i].y, static_cast<float>(21 * i + 220));
    // Rows are centred on x 235 by their 23 characters at spacing 13, and the first glyph sits one
    // spacing further on: 235 - 149.5 + 13 = 98.5.
    EXPECT_FLOAT_EQ(texts[i].x, 235.0f - 23 * 13 * 0.5f + 13.0f);
  }
  EXPECT_EQ(texts[10].text, "p.....................1");
  EXPECT_EQ(texts[9].text, "p.....................2");
  // Left at the raw scale 1, in white.
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f);
  int r = 0, g = 0, b = 0;
  pf::GetColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 255, 255}));
}

TEST_F(StatisticsRoom, HighScoresAtTheSmallestScale) {
  UseResolution(0);
  HiScoreNames[1] = "abc";
  HiScoreValues[1] = 1000;
  const std::vector<DrawnText> texts = DrawnHighScores();
  ASSERT_GE(texts.size(), 2u);
  // Spacing Int(13 * 0.625) = 8, position (235, 241) * 0.625.
  EXPECT_FLOAT_EQ(texts[1].scale, 0.55f * 0.625f);
  // The spacing is cut to a whole pixel before the row is centred, so 8 and not 8.125 enters the
  // sum: 146.875 - 92 + 8 = 62.875.
  EXPECT_FLOAT_EQ(texts[1].x, 146.875f - 23 * 8 * 0.5f + 8.0f);
  EXPECT_FLOAT_EQ(texts[1].y, 150.625f);
}

// --- Statistics rows ------------------------------------------------------------

TEST_F(StatisticsRoom, PlayTimeReadsDaysHoursMinutesSeconds) {
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Days have no leading zero and no upper limit
  // of one digit, as 864000 shows.
  const std::pair<int32_t, const char*> cases[] = {
      {0, "0:00:00:00"}, {59, "0:00:00:59"}, {86399, "0:23:59:59"}, {90061, "1:01:01:01"},
      {864000, "10:00:00:00"}};
  for (const auto& [seconds, text] : cases) {
    // Set again for each case, as the stamp must still lie ahead of the clock when the text is
    // read; otherwise the read could add a second to the value under test.
    HoldPlayTime();
    Statistics[1] = seconds;
    EXPECT_EQ(GetStatisticText(8), text) << seconds;
  }
}

TEST_F(StatisticsRoom, ReadingThePlayTimeCountsTheSecondThatPassed) {
  Statistics[0] = 0;  // the last second was counted long ago
  Statistics[1] = 59;
  EXPECT_EQ(GetStatisticText(8), "0:00:01:00");
  EXPECT_EQ(Statistics[1], 60);
  // The first read also moved the stamp in Statistics[0] to the present, so this one finds no full
  // second to add.
  EXPECT_EQ(GetStatisticText(8), "0:00:01:00");  // not again within the second
}

TEST_F(StatisticsRoom, RowValues) {
  PlayerName = "ann";
  Cups[1] = 1;
  Cups[3] = 1;
  Cups[25] = 1;
  Rating = 40;
  Score = 1234;
  Gold = -5;
  Tickets = 7;
  // Distinct values, so that a row reading the wrong slot shows: rows 9 and 10 take slots 2 and 3,
  // rows 13 to 16 take slots 4 to 7.
  for (size_t i = 2; i <= 7; ++i) Statistics[i] = static_cast<int32_t>(10 * i);
  HoldPlayTime();
  Statistics[1] = 61;
  // Rows 7, 11 and 12 have no value, and rows outside 1 to 16 give an empty text instead of
  // reading out of range.
  const std::pair<int32_t, const char*> cases[] = {
      {1, "ann"}, {2, "3/25"}, {3, "40%"}, {4, "1234"}, {5, "-5"}, {6, "7"},   {7, ""},
      {8, "0:00:01:01"}, {9, "20"}, {10, "30"}, {11, ""}, {12, ""},  {13, "40"}, {14, "50"},
      {15, "60"}, {16, "70"}, {0, ""}, {17, ""}, {-1, ""}};
  for (const auto& [row, text] : cases) EXPECT_EQ(GetStatisticText(row), text) << row;
}

TEST_F(StatisticsRoom, RowsAreColouredByGroupAndPaddedToOneColumn) {
  PlayerName = "ann";
  HoldPlayTime();
  hl::ClearRecording();
  DrawStatistics();
  const std::vector<DrawnText> texts = TextsOf(hl::CurrentFrame());
  // The heading and fourteen rows: rows 7 and 11 are nineteen blanks.
  ASSERT_EQ(texts.size(), 15u);
  EXPECT_EQ(texts[0].text, "magicroom");
  EXPECT_EQ(Rgb(texts[0]), (std::vector<int>{255, 0, 200}));
  struct Row {
    int row;
    const char* text;
    std::vector<int> rgb;
  };
  const std::vector<int> red{255, 0, 0}, blue{0, 55, 255}, brown{155, 55, 0};
  // Label, dots and value make 19 characters: "time" and "0:00:00:00" leave 5 dots. Row 12 has a
  // label but no value, so its dots run to the end.
  const Row rows[] = {{1, "name............ann", red},     {2, "cups...........0/25", blue},
                      {3, "rating...........0%", blue},     {4, "score.............0", blue},
                      {5, "gold..............0", blue},    {6, "tickets...........0", blue},
                      {8, "time.....0:00:00:00", red},      {9, "wins..............0", brown},
                      {10, "lost..............0", brown},  {12, "found..............", red},
                      {13, "great.............0", blue},   {14, "bags..............0", blue},
                      {15, "coins.............0", blue},   {16, "keys..............0", blue}};
  for (size_t k = 0; k < std::size(rows); ++k) {
    const DrawnText& t = texts[k + 1];
    EXPECT_EQ(t.text, rows[k].text) << rows[k].row;
    EXPECT_EQ(Rgb(t), rows[k].rgb) << rows[k].row;
    EXPECT_FLOAT_EQ(t.y, static_cast<float>(20 * rows[k].row + 210)) << rows[k].row;
    EXPECT_FLOAT_EQ(t.x, 730.0f - 19 * 14 * 0.5f + 14.0f) << rows[k].row;
    EXPECT_FLOAT_EQ(t.scale, 0.55f);
  }
  // A gap row is its nineteen blanks: the label itself.
  EXPECT_EQ(GetStatisticLabel(7), std::string(19, ' '));
  EXPECT_EQ(GetStatisticLabel(11), std::string(19, ' '));
}

TEST_F(StatisticsRoom, WithoutTheStatSetRowsKeepTheHeadingColour) {
  for (const auto& set : GameTextSets)
    if (set->name == "stat") GameTextSets.Remove(set);
  PlayerName = "ann";
  HoldPlayTime();
  pf::SetColor(1, 2, 3);
  // Fetching a label also sets the drawing colour of its group, which is why the colour is checked
  // after a call that only returns text.
  EXPECT_EQ(GetStatisticLabel(1), "");
  int r = 0, g = 0, b = 0;
  pf::GetColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{1, 2, 3}));  // no colour set

  hl::ClearRecording();
  DrawStatistics();
  const std::vector<DrawnText> texts = TextsOf(hl::CurrentFrame());
  // Two more than with the set: the gap rows 7 and 11 lose their blank labels, are filled with
  // dots instead and so become visible.
  ASSERT_EQ(texts.size(), 17u);
  for (const DrawnText& t : texts) EXPECT_EQ(Rgb(t), (std::vector<int>{255, 0, 200})) << t.text;
  EXPECT_EQ(texts[1].text, "................ann");
  EXPECT_EQ(texts[7].text, std::string(19, '.'));
  EXPECT_EQ(texts[11].text, std::string(19, '.'));
}

// --- The room -------------------------------------------------------------------

TEST_F(StatisticsRoom, BackButtonWavesWhileHoveredAndAClickLeavesForTheCups) {
  SetScreen("mroom");
  HoldPlayTime();
  PointAt(505, 670);
  hl::ClearRecording();
  UpdateMagicRoomScreen();
  std::vector<DrawnText> texts = TextsOf(hl::CurrentFrame());
  const DrawnText* back = FindText(texts, "back");
  ASSERT_TRUE(back);
  EXPECT_EQ(Rgb(*back), (std::vector<int>{255, 0, 0}));
  // Wavy: the glyphs leave the line.
  std::vector<float> ys;
  // Picks out the four glyphs of "back" by full scale and place near the bottom; the table rows
  // are drawn at 0.55 and the headings lie higher up.
  for (const auto& c : hl::CurrentFrame())
    if (c.picture == FontImage && c.scaleX == 1.0f && c.x > 400.0f && c.x < 600.0f && c.y > 600.0f)
      ys.push_back(c.y);
  ASSERT_EQ(ys.size(), 4u);
  EXPECT_NE(ys[0], ys[1]);
  EXPECT_EQ(ScreenName, "mroom");
  const auto magic = CallsOf(hl::CurrentFrame(), MagicPicture);
  ASSERT_EQ(magic.size(), 1u);
  EXPECT_FLOAT_EQ(magic[0].x, 512.0f);
  // The pointer is the last thing drawn.
  HideSystemCursor = 1;
  hl::ClearRecording();
  UpdateMagicRoomScreen();
  EXPECT_EQ(hl::CurrentFrame().back().picture, CursorImage);

  // The pointer still rests on the button from PointAt, so this press counts as a click on it.
  TapButton();
  UpdateMagicRoomScreen();
  EXPECT_EQ(ScreenName, "cups");
}

TEST_F(StatisticsRoom, BackButtonOffThePointerIsStillAndAClickStays) {
  SetScreen("mroom");
  HoldPlayTime();
  PointAt(100, 100);
  hl::ClearRecording();
  UpdateMagicRoomScreen();
  std::vector<float> ys;
  for (const auto& c : hl::CurrentFrame())
    if (c.picture == FontImage && c.scaleX == 1.0f && c.y > 600.0f) ys.push_back(c.y);
  ASSERT_EQ(ys.size(), 4u);
  // Unlike in the hovered case, the glyphs share the line at y 670.
  for (float y : ys) EXPECT_FLOAT_EQ(y, 670.0f);
  TapButton();
  UpdateMagicRoomScreen();
  EXPECT_EQ(ScreenName, "mroom");
}

TEST_F(StatisticsRoom, EscLeavesSilentlyAndTheCupStaysSelected) {
  SetScreen("cups");
  // Set between the two screen changes, so the final check covers both entering the room and going
  // back: neither may reset it.
  FadeCounter = 3;
  SetScreen("mroom");
  InputMode = 3;
  hl::ClearSoundLog();
  TapKey(kEsc);
  testsupport::RunOnePass();
  EXPECT_EQ(ScreenName, "cups");
  EXPECT_TRUE(SoundsPlayed().empty());
  EXPECT_EQ(FadeCounter, 3);
}

}  // namespace
