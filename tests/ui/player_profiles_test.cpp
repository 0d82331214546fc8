// The player profiles: the intro, the list, choosing and deleting a slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/menu_screens_fixture.h"
#include "ui/menus.h"
#include "world/save_slots.h"

namespace {

namespace hl = pf::headless;
using testsupport::DrawnText;
using testsupport::RunOnePass;
using testsupport::SfxFile;

constexpr int kEnter = 13, kEsc = 27, kSpace = 32, kUp = 38, kDown = 40, kN = 78, kY = 89;
// The right shift key has a code of its own, separate from the general shift code 16.
constexpr int kRightShift = 161;

class PlayerProfiles : public testsupport::MenuScreensTest {
 protected:
  void SetUp() override {
    MenuScreensTest::SetUp();
    // A slot is kept on disk below the save folder, so the folder has to exist and saving has to
    // be on before a test writes one.
    EnsureSaveFolder();
    SaveEnabled = 1;
  }
  // AppDataDir is joined without a separator, so it has to end in one.
  std::string SlotPath(int n) const { return AppDataDir + "save/save " + std::to_string(n); }
  // The x of each empty-slot mark and of each name's text in a frame.
  static std::vector<float> MarkXs(const std::vector<hl::DrawCall>& frame) {
    std::vector<float> xs;
    for (const auto& c : CallsOf(frame, NewSlotImage)) xs.push_back(c.x);
    return xs;
  }
  // Reads the titles from disk before the screen opens. Tests write their slots first and call
  // this afterwards.
  void EnterList() {
    ReadSlotTitles();
    SetScreen("players");
  }
};

// --- The intro --------------------------------------------------------------------

TEST_F(PlayerProfiles, IntroSwingsTheRowsIntoPlace) {
  // The selection starts at 0 and the slot in use is 4, so the 4 expected at the end has to come
  // from CurrentSlot.
  CurrentSlot = 4;
  MenuCursor = 0;  // the intro keeps the selection of the screen before
  HideSystemCursor = 1;
  PointAt(100, 100);
  SetScreen("preplayers");
  ASSERT_EQ(FadeCounter, 200);
  std::vector<std::vector<hl::DrawCall>> frames;
  // The limit of 60 turns an intro that does not end into a failed count instead of an endless
  // loop.
  while (ScreenName == "preplayers" && frames.size() < 60) {
    RunOnePass();
    frames.push_back(hl::LastPresentedFrame());
  }
  ASSERT_EQ(frames.size(), 35u);
  EXPECT_EQ(ScreenName, "players");
  EXPECT_EQ(MenuCursor, 4);

  // The sideways offset repeats over four rows: 600, 0, -600, 0 around x = 920 in the first frame.
  // By the last frame it has shrunk and changed sides to -12, 0, 12, 0 around 716.
  const std::vector<float> first = MarkXs(frames[0]);
  ASSERT_EQ(first.size(), 10u);
  EXPECT_EQ(std::vector<float>(first.begin(), first.begin() + 4),
            (std::vector<float>{1520.0f, 920.0f, 320.0f, 920.0f}));
  const std::vector<float> last = MarkXs(frames[34]);
  ASSERT_EQ(last.size(), 10u);
  EXPECT_EQ(std::vector<float>(last.begin(), last.begin() + 4),
            (std::vector<float>{704.0f, 716.0f, 728.0f, 716.0f}));
  const auto rows = CallsOf(frames[0], NewSlotImage);
  // Ten rows 32 apart put the last one at 242 + 9 * 32 = 530.
  EXPECT_FLOAT_EQ(rows[0].y, 242.0f);
  EXPECT_FLOAT_EQ(rows[9].y, 530.0f);
  EXPECT_EQ(Rgb(rows[0]), (std::vector<int>{0, 75, 255}));

  // The heading's letters run 380 pixels apart from right to left; the hint
  // comes from below the screen.
  std::vector<float> headingXs, hintYs;
  // Heading and hint share the font picture, so their glyphs are told apart by colour and scale:
  // red at 1 for the heading, black at 0.5 for the hint.
  for (const auto& c : CallsOf(frames[0], FontImage)) {
    if (c.r == 255 && c.g == 0 && c.b == 0 && c.scaleX == 1.0f) headingXs.push_back(c.x);
    if (c.r == 0 && c.g == 0 && c.b == 0 && c.scaleX == 0.5f) hintYs.push_back(c.y);
  }
  ASSERT_EQ(headingXs.size(), 8u);  // "profiles"
  EXPECT_FLOAT_EQ(headingXs[1] - headingXs[0], -380.0f);
  ASSERT_EQ(hintYs.size(), 4u);  // "hint"
  // The hint starts at 1150 and stands at 750 once the list is shown.
  EXPECT_FLOAT_EQ(hintYs[0], 1150.0f);
  const auto picture = CallsOf(frames[0], MagicPicture);
  ASSERT_EQ(picture.size(), 1u);
  EXPECT_EQ(Rgb(picture[0]), (std::vector<int>{55, 55, 55}));
  // The own pointer is switched on and placed at the start of the test, yet the intro must not
  // draw it.
  for (const auto& frame : frames) EXPECT_TRUE(CallsOf(frame, CursorImage).empty());
  // The list itself draws the pointer.
  RunOnePass();
  EXPECT_FALSE(CallsOf(hl::LastPresentedFrame(), CursorImage).empty());
}

// --- The list ---------------------------------------------------------------------

TEST_F(PlayerProfiles, ListDrawsNamesMarksAndTheHighScores) {
  WriteSlot(2, "ann");
  EnterList();
  MenuCursor = 2;
  InputMode = 3;
  hl::ClearRecording();
  UpdatePlayerList();
  const auto& frame = hl::CurrentFrame();
  const auto texts = TextsOf(frame);
  const DrawnText* ann = FindText(texts, "ann");
  ASSERT_TRUE(ann);
  EXPECT_EQ(Rgb(*ann), (std::vector<int>{255, 0, 0}));
  // The name is centred on 720 with letters 20 wide: 720 - 30 + 20 = 710.
  EXPECT_FLOAT_EQ(ann->x, 720.0f - 3 * 20 * 0.5f + 20.0f);
  EXPECT_FLOAT_EQ(ann->y, 274.0f);
  // One of the ten rows shows a name, so nine show the empty-slot mark.
  EXPECT_EQ(CallsOf(frame, NewSlotImage).size(), 9u);
  EXPECT_TRUE(FindText(texts, "best"));
  const DrawnText* hint = FindText(texts, "hint");
  ASSERT_TRUE(hint);
  EXPECT_FLOAT_EQ(hint->y, 750.0f);
  EXPECT_EQ(Rgb(*hint), (std::vector<int>{0, 0, 0}));
}

struct RowCase {
  const char* name;
  int resolution;
  int x, y;
  int32_t row;  // 0: none
};
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class ProfileRowBox : public PlayerProfiles, public ::testing::WithParamInterface<RowCase> {};

// Row 1: (620, 227, 300, 32) at 1, (387, 141, 187, 20) at 0.625; row 2
// starts on row 1's bottom edge.
TEST_P(ProfileRowBox, PointerSelects) {
  const RowCase& c = GetParam();
  UseResolution(c.resolution);
  EnterList();
  // Row 7 is selected beforehand, so a pointer off the rows has to leave 7 standing.
  MenuCursor = 7;
  PointAt(c.x, c.y);
  UpdatePlayerList();
  EXPECT_EQ(MenuCursor, c.row != 0 ? c.row : 7);
}

// The edges count as inside, so row 1 ends at 227 + 32 = 259, where row 2 begins, and the upper
// row wins there. Row 10 spans 515 to 547. At 0.625 the cut corner and width give 387 + 187 = 574
// as the last x that hits, and 141 + 20 = 161 as the shared edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRowBox,
    ::testing::Values(RowCase{"TopLeft", 2, 620, 227, 1}, RowCase{"SharedEdgeIsTheUpperRow", 2, 700, 259, 1},
                      RowCase{"SecondRow", 2, 700, 260, 2}, RowCase{"FarRight", 2, 920, 240, 1},
                      RowCase{"RightOfTheRows", 2, 921, 240, 0}, RowCase{"AboveTheRows", 2, 700, 226, 0},
                      RowCase{"LastRow", 2, 700, 547, 10}, RowCase{"BelowTheRows", 2, 700, 548, 0},
                      RowCase{"SmallTopLeft", 0, 387, 141, 1},
                      RowCase{"SmallSharedEdge", 0, 500, 161, 1},
                      RowCase{"SmallSecondRow", 0, 500, 162, 2},
                      RowCase{"SmallRightEdge", 0, 574, 150, 1},
                      RowCase{"SmallRightOfTheRows", 0, 575, 150, 0}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerProfiles, UpAndDownWrapWithTheListSound) {
  EnterList();
  InputMode = 3;
  // The ten rows form a ring: up from 1 gives 10 and down from 10 gives 1.
  const struct {
    int32_t from;
    int key;
    int32_t to;
  } cases[] = {{1, kUp, 10}, {10, kDown, 1}, {4, kDown, 5}, {4, kUp, 3}};
  for (const auto& c : cases) {
    MenuCursor = c.from;
    PastSoundGuards();
    hl::ClearSoundLog();
    TapKey(c.key);
    UpdatePlayerList();
    EXPECT_EQ(MenuCursor, c.to);
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{SfxFile("list")}));
  }
}

struct ChooseCase {
  const char* name;
  // These keys are tapped before a single update, so two of them arrive in the same frame.
  std::vector<int> keys;
  bool click;
};
void PrintTo(const ChooseCase& c, std::ostream* os) { *os << c.name; }

class ChooseSlot : public PlayerProfiles, public ::testing::WithParamInterface<ChooseCase> {};

TEST_P(ChooseSlot, TheHighlightedSlotIsChosen) {
  const ChooseCase& c = GetParam();
  // A second filled slot makes sure that the highlighted one is taken and not simply the first
  // with a name.
  WriteSlot(3, "cid");
  WriteSlot(5, "eve");
  EnterList();
  MenuCursor = 5;
  InputMode = 3;
  if (c.click) {
    PointAt(20, 700);  // off every row
    TapButton();
  }
  for (int vk : c.keys) TapKey(vk);
  hl::ClearSoundLog();
  UpdatePlayerList();
  EXPECT_EQ(ScreenName, "pretitle");
  EXPECT_EQ(CurrentSlot, 5);
  EXPECT_EQ(PlayerName, "eve");
  const auto sounds = SoundsPlayed();
  // Enter and space in one frame must still choose once, which a single select sound shows.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SfxFile("select")), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChooseSlot,
                         ::testing::Values(ChooseCase{"Enter", {kEnter}, false},
                                           ChooseCase{"Space", {kSpace}, false},
                                           ChooseCase{"EnterAndSpace", {kEnter, kSpace}, false},
                                           ChooseCase{"ClickAnywhere", {}, true}),
                         [](const ::testing::TestParamInfo<ChooseCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(PlayerProfiles, AnEmptySlotAsksForANameFirst) {
  EnterList();
  MenuCursor = 6;
  InputMode = 3;
  TapKey(kEnter);
  // The name prompt loops inside the update, so the typing has to come from the poll handler: the
  // text at poll 0, then Enter at poll 3 to confirm it.
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 0) hl::TypeText("bob");
    if (PollsSinceStart() == 3) hl::PressKey(kEnter);
  });
  UpdatePlayerList();
  EXPECT_EQ(ScreenName, "pretitle");
  EXPECT_EQ(PlayerName, "bob");
  // The titles are read from disk again, which shows that the new profile was saved and not just
  // set in memory.
  ReadSlotTitles();
  EXPECT_EQ(SlotTitles[6], "bob");
}

TEST_F(PlayerProfiles, EscDoesNothing) {
  EnterList();
  InputMode = 3;
  hl::PressKey(kEsc);
  // The passes do the polling here, and the second one gives a late reaction to the key a chance
  // to show.
  RunOnePass();
  RunOnePass();
  EXPECT_EQ(ScreenName, "players");
}

// --- Deleting -------------------------------------------------------------------------

TEST_F(PlayerProfiles, RightShiftHeldEnterSelectsNothing) {
  WriteSlot(2, "ann");
  EnterList();
  MenuCursor = 2;
  InputMode = 3;
  hl::HoldKey(kRightShift);
  TapKey(kEnter);
  // Confirmation questions poll for their answer inside the update, so a poll during this update
  // would mean that one had opened.
  OnEveryPoll([](int) { FAIL() << "nothing asks"; });
  UpdatePlayerList();
  EXPECT_EQ(ScreenName, "players");
  EXPECT_TRUE(std::filesystem::exists(SlotPath(2)));
}

TEST_F(PlayerProfiles, RightShiftClickOnAnEmptySlotAsksNothing) {
  EnterList();
  PointAt(700, 300);  // row 3, empty
  hl::HoldKey(kRightShift);
  TapButton();
  int asked = 0;
  // The polls are counted instead of answered, and 0 means that no question was shown. An empty
  // slot has nothing to delete, and the shift click must not start a new profile either.
  OnEveryPoll([&](int) { ++asked; });
  UpdatePlayerList();
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(ScreenName, "players");
  EXPECT_FALSE(std::filesystem::exists(SlotPath(3)));
}

TEST_F(PlayerProfiles, DecliningTheDeleteKeepsTheSlotAcceptingShowsTheMarkAtOnce) {
  WriteSlot(2, "ann");
  EnterList();
  PointAt(700, 280);  // row 2
  // N has to come first, because Y removes the slot that the refusal needs.
  for (int answer : {kN, kY}) {
    hl::HoldKey(kRightShift);
    TapButton();
    std::vector<DrawnText> question;
    OnEveryPoll([&](int) {
      if (PollsSinceStart() == 0) {
        // The question is copied while it waits, since the update returns only after the answer.
        question = TextsOf(hl::LastPresentedFrame());
        hl::PressKey(answer);
      }
    });
    UpdatePlayerList();
    EXPECT_TRUE(FindText(question, "delete?"));
    EXPECT_EQ(ScreenName, "players");
    const bool kept = answer == kN;
    EXPECT_EQ(std::filesystem::exists(SlotPath(2)), kept);
    // The title in memory has to follow at once, without the titles being read again by the test.
    EXPECT_EQ(SlotTitles[2], kept ? "ann" : "");
    // The shift key is released and the release polled, so the next update is a plain list frame
    // whose marks can be counted: nine with the slot kept, ten without it.
    hl::ReleaseKey(kRightShift);
    pf::PollEvents();
    hl::ClearRecording();
    UpdatePlayerList();
    EXPECT_EQ(CallsOf(hl::CurrentFrame(), NewSlotImage).size(), kept ? 9u : 10u);
  }
}

TEST_F(PlayerProfiles, ADeleteThatLeavesAGoodCopyKeepsTheNameAndSaysSo) {
  // The copy made below needs a file system that tells upper from lower case; elsewhere both names
  // mean the same folder.
  WriteSlot(3, "cid");
  // A folder differing only in case, found once "save 3" is gone.
  std::filesystem::copy(SlotPath(3), AppDataDir + "save/Save 3");
  EnterList();
  PointAt(700, 310);  // row 3
  hl::HoldKey(kRightShift);
  TapButton();
  OnEveryPoll([&](int) { hl::PressKey(kY); });
  ::testing::internal::CaptureStderr();
  UpdatePlayerList();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(std::filesystem::exists(SlotPath(3)));
  // The row keeps its name because a good copy of the slot can still be found under the other
  // spelling.
  EXPECT_EQ(SlotTitles[3], "cid");
  // The player's request was not fully met, and exactly one line on the error stream says so.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(DeleteSlot(3), 1);  // the second folder goes too
  EXPECT_EQ(SlotTitles[3], "");
}

TEST_F(PlayerProfiles, TheDeletedSlotInUseStaysDeletedWhenTheWindowCloses) {
  WriteSlot(2, "ann");
  // Removes the poll handler, so nothing answers or presses keys while the slot is being selected.
  OnEveryPoll(nullptr);
  SelectSlot(2);
  ASSERT_EQ(PlayerName, "ann");
  // Goes through both screens as the game does, while slot 2 stays the profile in use.
  SetScreen("preplayers");
  SetScreen("players");
  PointAt(700, 280);
  hl::HoldKey(kRightShift);
  TapButton();
  int yesAt = -1;
  // Y is pressed at each poll, so this one handler confirms the delete and later also the question
  // that closing the window raises.
  OnEveryPoll([&](int) {
    hl::PressKey(kY);
    if (yesAt < 0) yesAt = PollsSinceStart();
  });
  UpdatePlayerList();
  ASSERT_FALSE(std::filesystem::exists(SlotPath(2)));
  hl::RequestClose();
  bool ended = false;
  ::testing::internal::CaptureStderr();
  try {
    // Leaving the program throws ProgramExit out of a pass. The limit of ten makes a missing exit
    // fail the check below instead of running on.
    for (int i = 0; i < 10; ++i) RunOnePass();
  } catch (const ProgramExit&) {
    ended = true;
  }
  // Nothing tried to write the deleted profile back.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(ended);
  EXPECT_FALSE(std::filesystem::exists(SlotPath(2)));
  // Closing still saves the options, so the slot's absence does not come from saving being skipped
  // altogether.
  EXPECT_TRUE(std::filesystem::exists(AppDataDir + "options.dat"));
}

}  // namespace
