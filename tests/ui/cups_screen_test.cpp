/*
 * Drives the cup collection screen one update at a time on the headless platform and compares the
 * recorded draw calls, texts, sounds and globals with exact values. A test sets the globals the
 * screen works on, such as Cups, CupImages, MenuCursor and FadeCounter, runs an update directly or
 * through Frame(), and reads back what was drawn or changed. FadeCounter holds the number of the
 * selected cup here, 1 to 25, or 0 for none. Tests that place the pointer leave InputMode as the
 * fixture set it; the others that update the screen set it to 3.
 */
#include "ui/cups_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/menu_screens_fixture.h"
#include "ui/menus.h"

namespace {

namespace hl = pf::headless;
using testsupport::DrawnText;
using testsupport::SfxFile;

constexpr int kEnter = 13, kEsc = 27, kLeft = 37, kRight = 39;

class CupsScreen : public testsupport::MenuScreensTest {
 protected:
  // The base set-up runs first so that nothing it does can overwrite the two values set here. A
  // FadeCounter left over from another test would count as a selected cup and put its panel in
  // place of the high scores.
  void SetUp() override {
    MenuScreensTest::SetUp();
    SetScreen("cups");
    FadeCounter = 0;
  }
  // Clearing the recording first means the current frame holds the calls of this one update and
  // nothing older. The frame is not presented, so a test can call this and then still look up
  // pictures in hl::CurrentFrame().
  std::vector<DrawnText> Frame() {
    hl::ClearRecording();
    UpdateCupsScreen();
    return TextsOf(hl::CurrentFrame());
  }
};

// --- The grid -----------------------------------------------------------------

TEST_F(CupsScreen, OwnedCupsShowTheirPicturesTheOthersTheSocket) {
  // Three mixed cases share the frame: cup 3 is owned and has a picture, cup 5 is owned without
  // one, and cup 7 has a picture but is not owned. Only cup 3 loses its socket, which leaves 25 -
  // 1 = 24 of them.
  CupImages[3] = pf::CreatePicture(40, 40);
  CupImages[7] = pf::CreatePicture(40, 40);  // loaded but not owned
  Cups[3] = 1;
  Cups[5] = 1;  // owned but without a picture
  InputMode = 3;
  Frame();
  const auto& frame = hl::CurrentFrame();
  const auto sockets = CallsOf(frame, ColonImage);
  ASSERT_EQ(sockets.size(), 24u);
  // The grid has five columns 70 apart and five rows 64 apart, starting at (575, 250). Cup 25 is
  // in column 4 and row 4 counted from 0, so it lies at 575 + 4 * 70 = 855 and 250 + 4 * 64 = 506;
  // cup 3 lies at 575 + 2 * 70 = 715.
  EXPECT_FLOAT_EQ(sockets.front().x, 575.0f);  // cup 1
  EXPECT_FLOAT_EQ(sockets.front().y, 250.0f);
  EXPECT_FLOAT_EQ(sockets.back().x, 855.0f);  // cup 25
  EXPECT_FLOAT_EQ(sockets.back().y, 506.0f);
  const auto cup3 = CallsOf(frame, CupImages[3]);
  ASSERT_EQ(cup3.size(), 1u);
  EXPECT_FLOAT_EQ(cup3[0].x, 715.0f);
  EXPECT_FLOAT_EQ(cup3[0].y, 250.0f);
  EXPECT_EQ(Rgb(cup3[0]), (std::vector<int>{255, 255, 255}));
  EXPECT_TRUE(CallsOf(frame, CupImages[7]).empty());
  EXPECT_TRUE(CallsOf(frame, PhotoImage).empty());
}

// Resolution 0 scales by 0.625. The products are cut to whole pixels, not rounded, and the sockets
// themselves shrink by the same factor.
TEST_F(CupsScreen, GridPointsAreTruncatedAtTheSmallestScale) {
  UseResolution(0);
  InputMode = 3;
  Frame();
  const auto sockets = CallsOf(hl::CurrentFrame(), ColonImage);
  ASSERT_EQ(sockets.size(), 25u);
  EXPECT_FLOAT_EQ(sockets[0].x, 359.0f);  // Int(359.375)
  EXPECT_FLOAT_EQ(sockets[0].y, 156.0f);  // Int(156.25)
  EXPECT_FLOAT_EQ(sockets[0].scaleX, 0.625f);
}

struct CupBoxCase {
  // Doubles as the last part of the test's name, so it must be unique within the suite and made of
  // plain letters and digits.
  const char* name;
  int resolution;
  int x, y;
  int32_t selected;  // 0: none
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const CupBoxCase& c, std::ostream* os) { *os << c.name; }

class CupHitBox : public CupsScreen, public ::testing::WithParamInterface<CupBoxCase> {};

// Cup 1: 541..609 x 216..279 at 1; (337, 134, 42, 39) at 0.625.
TEST_P(CupHitBox, HoldingTheButtonSelects) {
  // The button is held, not clicked, and a single update has to be enough to select the cup under
  // the pointer.
  const CupBoxCase& c = GetParam();
  UseResolution(c.resolution);
  PointAt(c.x, c.y);
  HoldButton(1, true);
  UpdateCupsScreen();
  EXPECT_EQ(FadeCounter, c.selected);
}

// Both ends of a box belong to it: (609, 279) is still cup 1. The boxes of two rows touch, so y
// 280 is already cup 6, the first of the second row. At 0.625 the right end is 337 + 42 = 379 and
// the lower end 134 + 39 = 173, so x 380 selects nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CupHitBox,
    ::testing::Values(CupBoxCase{"TopLeft", 2, 541, 216, 1}, CupBoxCase{"BottomRight", 2, 609, 279, 1},
                      CupBoxCase{"LeftOfIt", 2, 540, 250, 0}, CupBoxCase{"NextRowFromTheNextPixel", 2, 575, 280, 6},
                      CupBoxCase{"SmallTopLeft", 0, 337, 134, 1},
                      CupBoxCase{"SmallBottomRight", 0, 379, 173, 1},
                      CupBoxCase{"SmallRightOfIt", 0, 380, 150, 0},
                      CupBoxCase{"SmallAboveIt", 0, 350, 133, 0}),
    [](const ::testing::TestParamInfo<CupBoxCase>& info) { return std::string(info.param.name); });

TEST_F(CupsScreen, SweepingWithTheButtonHeldSelectsEachCupAndReleaseKeepsTheLast) {
  PointAt(575, 250);
  HoldButton(1, true);
  std::vector<int32_t> selected;
  // The three points are the centres of cups 1 to 3. The log is emptied before each move, so a cup
  // has to play its own "touch" and cannot pass on the sound of the one before.
  for (int x : {575, 645, 715}) {
    PastSoundGuards();
    hl::ClearSoundLog();
    PointAt(x, 250);
    UpdateCupsScreen();
    selected.push_back(FadeCounter);
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{SfxFile("touch")})) << x;
  }
  EXPECT_EQ(selected, (std::vector<int32_t>{1, 2, 3}));
  // Staying on the cup plays nothing more.
  PastSoundGuards();
  hl::ClearSoundLog();
  UpdateCupsScreen();
  EXPECT_TRUE(SoundsPlayed().empty());
  // With the button up, pointing back at cup 1 must not change the selection, which stays at cup
  // 3.
  HoldButton(1, false);
  PointAt(575, 250);
  UpdateCupsScreen();
  EXPECT_EQ(FadeCounter, 3);
}

TEST_F(CupsScreen, TheSelectionIsHeldToTheCups) {
  InputMode = 3;
  // Pairs of the value before and after one update. Anything above 25 drops to 25 and a negative
  // value rises to 0, so the number can be used as a cup number without leaving the grid.
  const std::pair<int32_t, int32_t> cases[] = {{40, 25}, {26, 25}, {-3, 0}, {12, 12}};
  for (auto [before, after] : cases) {
    FadeCounter = before;
    UpdateCupsScreen();
    EXPECT_EQ(FadeCounter, after) << before;
  }
}

TEST_F(CupsScreen, HighScoresOnlyWhileNoCupIsSelected) {
  InputMode = 3;
  EXPECT_TRUE(FindText(Frame(), "best"));
  FadeCounter = 4;
  const auto texts = Frame();
  EXPECT_FALSE(FindText(texts, "best"));
  const auto photo = CallsOf(hl::CurrentFrame(), PhotoImage);
  // The photo marks the selected cup: cup 4 lies at 575 + 3 * 70 = 785 in the first row. With
  // nothing selected it is not drawn.
  ASSERT_EQ(photo.size(), 1u);
  EXPECT_FLOAT_EQ(photo[0].x, 785.0f);
  EXPECT_FLOAT_EQ(photo[0].y, 250.0f);
}

TEST_F(CupsScreen, ACupNotOwnedShowsTwoLinesAndNoName) {
  InputMode = 3;
  // The file exists on purpose. Its line would read "dj" in the panel, so the missing text shows
  // that owning the cup decides, not whether it has a file.
  gameFolder.Write("cup/1.sss", "d-jump 1\n");
  FadeCounter = 1;
  const auto texts = Frame();
  const DrawnText* first = FindText(texts, "notyours");
  const DrawnText* second = FindText(texts, "findit");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Rgb(*first), (std::vector<int>{0, 0, 0}));
  EXPECT_FLOAT_EQ(first->scale, 0.55f);
  // The first line moves up and down a little with the clock, hence the tolerance of 2 pixels; the
  // second stands still and is compared exactly.
  EXPECT_NEAR(first->y, 250.0f, 2.0f);  // wavy
  EXPECT_FLOAT_EQ(second->y, 290.0f);
  EXPECT_FALSE(FindText(texts, "doublecup"));
  EXPECT_FALSE(FindText(texts, "skills"));
  EXPECT_FALSE(FindText(texts, "dj"));
}

TEST_F(CupsScreen, CupsDrawnAfterAPanelKeepTheirColourAndSize) {
  InputMode = 3;
  FadeCounter = 1;  // not owned: the short panel
  Frame();
  const auto sockets = CallsOf(hl::CurrentFrame(), ColonImage);
  ASSERT_EQ(sockets.size(), 25u);
  // The panel's text is black and drawn at 0.55. sockets[1] is cup 2, the one right after the
  // selected cup, so colour or scale left behind by the panel would show there first. No cup is
  // owned, so all 25 sockets are drawn.
  EXPECT_EQ(Rgb(sockets[1]), (std::vector<int>{255, 255, 255}));
  EXPECT_FLOAT_EQ(sockets[1].scaleX, 1.0f);
}

// --- The skill panel ------------------------------------------------------------

TEST_F(CupsScreen, SkillLinesAreDescribedByTheirFirstSixCharacters) {
  // The first six characters pick the description, so the blank is part of the word "ninja ". A
  // bare "ninja" and "ninjas 1" both miss it and come back unchanged. "shield" has no blank, so
  // the whole line serves as the value as well, giving "shield shield".
  const std::pair<const char*, const char*> cases[] = {
      {"d-jump 1", "dj"},
      {"max-ox 1000", "1000 air"},
      {"shield 25", "25 shield"},
      {"shield + 10", "+ 10 shield"},
      {"kung-fu 2", "2 kungfu"},
      {"eye-skill 1", "eye"},
      {"mich-speed 2", "2 speed"},
      {"mich-jump + 0.25", "+ 0.25 jump"},
      {"chi-skill 1", "chi"},
      {"ninja 1", "ninja"},
      {"ninja", "ninja"},  // no blank: not the ninja word, the line itself
      {"ninjas 1", "ninjas 1"},
      {"fall-master 1", "fall"},
      {"hop 3", "hop 3"},
      {"", ""},
      {"shield", "shield shield"}};
  for (const auto& [line, text] : cases) EXPECT_EQ(DescribeSkillLine(line), text) << line;
  // The value is everything after the first blank, with one blank added at the end. Without a
  // blank it is the whole line, and a second blank in a row is kept: "a  b" gives " b ".
  EXPECT_EQ(GetSkillValueText("shield 25"), "25 ");
  EXPECT_EQ(GetSkillValueText("nothing"), "nothing ");
  EXPECT_EQ(GetSkillValueText("a  b"), " b ");
}

TEST_F(CupsScreen, AnOwnedCupListsItsFileLinesSwayingTogether) {
  // One line ends in CR LF and the other in LF alone; neither ending may reach the drawn text.
  gameFolder.Write("cup/13.sss", "d-jump 1\r\nshield 25\n");
  SetTextLine("rare", 13, "bigcup");
  Cups[13] = 1;
  // Each pair is a clock time and the x around which the lines are centred at that time. The clock
  // is set by hand, so the swing of 10 pixels between 0 and 300 ms can be checked exactly.
  for (auto [ms, x] : {std::pair{0, 235.0f}, std::pair{300, 245.0f}}) {
    pf::SetManualTime(ms);
    hl::ClearRecording();
    DrawCupSkills(13);
    const auto texts = TextsOf(hl::CurrentFrame());
    const DrawnText* name = FindText(texts, "bigcup");
    const DrawnText* heading = FindText(texts, "skills");
    const DrawnText* first = FindText(texts, "dj");
    const DrawnText* second = FindText(texts, "25shield");
    ASSERT_TRUE(name && heading && first && second) << ms;
    EXPECT_EQ(Rgb(*name), (std::vector<int>{255, 0, 200}));
    EXPECT_FLOAT_EQ(name->scale, 1.0f);
    EXPECT_EQ(Rgb(*heading), (std::vector<int>{0, 0, 0}));
    EXPECT_FLOAT_EQ(heading->y, 250.0f);
    EXPECT_EQ(Rgb(*first), (std::vector<int>{0, 0, 255}));
    EXPECT_FLOAT_EQ(first->scale, 0.55f);
    EXPECT_FLOAT_EQ(first->y, 315.0f);
    EXPECT_FLOAT_EQ(second->y, 340.0f);
    // A line is centred by its character count at 13 pixels each, then moved right by one advance.
    // At 0 ms "dj" starts at 235 - 13 + 13 = 235. "25 shield" counts 9 characters, blank included,
    // and starts at 235 - 58.5 + 13 = 189.5. Both use the same x, so they sway together.
    EXPECT_NEAR(first->x, x - 2 * 13 * 0.5f + 13.0f, 1e-3f) << ms;
    EXPECT_NEAR(second->x, x - 9 * 13 * 0.5f + 13.0f, 1e-3f) << ms;
  }
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f);
}

TEST_F(CupsScreen, AnOwnedCupWithoutAFileShowsItsNameAndHeadingOnly) {
  Cups[1] = 1;
  hl::ClearRecording();
  DrawCupSkills(1);
  const auto texts = TextsOf(hl::CurrentFrame());
  // A missing file is not an error: the panel simply has no lines under its heading.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "doublecup");
  EXPECT_EQ(texts[1].text, "skills");
}

// --- The buttons -------------------------------------------------------------------

TEST_F(CupsScreen, ArrowKeysHeldMoveBetweenTheButtons) {
  InputMode = 3;
  hl::HoldKey(kRight);
  pf::PollEvents();
  hl::ClearSoundLog();
  UpdateCupsScreen();
  EXPECT_EQ(MenuCursor, 1);
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{SfxFile("list")}));
  PastSoundGuards();
  hl::ClearSoundLog();
  // Right goes to button 1 and does not wrap or toggle, so holding the key leaves the cursor there
  // and plays nothing more.
  UpdateCupsScreen();  // still held: already there
  EXPECT_EQ(MenuCursor, 1);
  EXPECT_TRUE(SoundsPlayed().empty());
  hl::ReleaseKey(kRight);
  hl::HoldKey(kLeft);
  pf::PollEvents();
  UpdateCupsScreen();
  EXPECT_EQ(MenuCursor, 0);
}

TEST_F(CupsScreen, ButtonColoursFollowTheSelection) {
  InputMode = 3;
  auto texts = Frame();
  ASSERT_TRUE(FindText(texts, "exit") && FindText(texts, "magicroom"));
  EXPECT_EQ(Rgb(*FindText(texts, "exit")), (std::vector<int>{255, 0, 0}));
  // Unselected, this button has a red part of 1 where the exit button below has 0. The two blues
  // are different values and should not be merged into one constant.
  EXPECT_EQ(Rgb(*FindText(texts, "magicroom")), (std::vector<int>{1, 75, 255}));
  EXPECT_FLOAT_EQ(FindText(texts, "magicroom")->y, 670.0f);
  MenuCursor = 1;
  texts = Frame();
  EXPECT_EQ(Rgb(*FindText(texts, "exit")), (std::vector<int>{0, 75, 255}));
  EXPECT_EQ(Rgb(*FindText(texts, "magicroom")), (std::vector<int>{255, 0, 0}));
  const DrawnText* hint = FindText(texts, "holdacup");
  ASSERT_TRUE(hint);
  EXPECT_FLOAT_EQ(hint->scale, 0.5f);
  EXPECT_EQ(Rgb(*hint), (std::vector<int>{255, 0, 0}));
}

struct ButtonCase {
  const char* name;
  int32_t cursor;
  bool click, enter;
  int px, py;  // the pointer
  const char* screen;
  bool select;  // "select" played
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class CupsButtons : public CupsScreen, public ::testing::WithParamInterface<ButtonCase> {};

// One update handles the click or key. Clicks count only with the pointer over a button: at (100,
// 100) the screen stays "cups" even though the cursor is on a button. Enter follows the cursor
// wherever the pointer is.
TEST_P(CupsButtons, Activation) {
  const ButtonCase& c = GetParam();
  PointAt(c.px, c.py);
  MenuCursor = c.cursor;
  if (c.click) TapButton();
  if (c.enter) TapKey(kEnter);
  hl::ClearSoundLog();
  UpdateCupsScreen();
  EXPECT_EQ(ScreenName, c.screen);
  const auto sounds = SoundsPlayed();
  // Only "select" is counted, so another sound in the log does not decide the result. With Enter
  // and a click in the same update it must still play once, not twice.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SfxFile("select")), c.select ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CupsButtons,
    ::testing::Values(ButtonCase{"EnterOnBack", 0, false, true, 100, 100, "pretitle", true},
                      ButtonCase{"EnterOnMagicRoom", 1, false, true, 100, 100, "mroom", true},
                      ButtonCase{"ClickOnBack", 0, true, false, 505, 670, "pretitle", true},
                      ButtonCase{"ClickOnMagicRoom", 1, true, false, 750, 670, "mroom", true},
                      ButtonCase{"ClickOverNeither", 1, true, false, 100, 100, "cups", false},
                      ButtonCase{"EnterWinsOverAClick", 1, true, true, 100, 100, "mroom", true}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// Hovering is enough to move the cursor, with no button pressed, and it plays the same "list"
// sound as the arrow keys.
TEST_F(CupsScreen, HoveringAButtonSelectsIt) {
  PointAt(750, 670);
  hl::ClearSoundLog();
  UpdateCupsScreen();
  EXPECT_EQ(MenuCursor, 1);
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{SfxFile("list")}));
  PointAt(505, 670);
  UpdateCupsScreen();
  EXPECT_EQ(MenuCursor, 0);
}

// Esc goes to the same screen as the exit button but without its "select" sound.
TEST_F(CupsScreen, EscLeavesSilently) {
  InputMode = 3;
  TapKey(kEsc);
  hl::ClearSoundLog();
  UpdateCupsScreen();
  EXPECT_EQ(ScreenName, "pretitle");
  EXPECT_TRUE(SoundsPlayed().empty());
}

}  // namespace
