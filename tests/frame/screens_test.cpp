/*
 * Drives the screens without a real window and checks which screen follows which, after how many
 * passes and with what side effects. SetScreen runs a screen's entry action, RunMainLoopPass runs
 * one pass and presents the frame, and the tests read the outcome from globals such as ScreenName,
 * FadeCounter and MenuCursor or from the recorded draw calls. SetScreen drops pending input, so
 * tests that expect a key or click to work send it afterwards. Time comes from a manual clock that
 * the tests set or advance themselves.
 */
#include "frame/screens.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/game_fixture.h"

namespace {

namespace hl = pf::headless;
constexpr int kEnter = 13, kEsc = 27, kSpace = 32;

class Screens : public testsupport::GameTest {};

// --- Fades and timed screens ----------------------------------------------

struct FadeCase {
  const char* from;
  const char* to;
  int pass;  // the pass in which the screen changes
};
// GoogleTest finds this overload through the parameter type and prints the name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.from; }


// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class ScreenFade : public Screens, public ::testing::WithParamInterface<FadeCase> {};

// The fade loses 6 per pass. From 255 it is used up after 43 passes (42 * 6 = 252 is not enough)
// and the switch comes on pass 44; "preplayers" starts at 200, is used up after 34 and switches on
// pass 35.
TEST_P(ScreenFade, SwitchesOnItsPass) {
  const FadeCase& c = GetParam();
  SetScreen(c.from);
  const int pass = PassesUntil([&] { return ScreenName != c.from; }, 100);
  EXPECT_EQ(pass, c.pass);
  EXPECT_EQ(ScreenName, c.to);
  EXPECT_EQ(FadeCounter, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenFade,
                         ::testing::Values(FadeCase{"pretitle", "title", 44},
                                           FadeCase{"preplayers", "players", 35}),
                         [](const ::testing::TestParamInfo<FadeCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // suffixes, and they must be unique within the suite, so a new case
                           // needs a screen name that fits.
                           return std::string(info.param.from);
                         });

struct GameOverCase {
  const char* name;
  int key;     // held key, or 0
  int button;  // held mouse button, or 0
  int pass;    // the restart pass, 0 for none within 100
};
void PrintTo(const GameOverCase& c, std::ostream* os) { *os << c.name; }


class GameOverRestart : public Screens, public ::testing::WithParamInterface<GameOverCase> {};

// The restart comes on the same pass 44 as the end of a fade from 255, so a held input neither
// shortens the fade nor is lost during it. Without a confirming input the screen stays, and
// PassesUntil gives 0.
TEST_P(GameOverRestart, NeedsTheFadeAndAConfirmingInputHeld) {
  const GameOverCase& c = GetParam();
  Lives = 0;
  SetScreen("gameover");
  EXPECT_EQ(FadeCounter, 255);
  // The input must follow SetScreen, which would flush it. The button gets a press event without a
  // release, so it is still down when the fade ends.
  if (c.key != 0) hl::HoldKey(c.key);
  if (c.button != 0) hl::QueueInput({hl::InputEvent::ButtonPress, c.button, 10, 10});
  const int pass = PassesUntil([] { return ScreenName == "game"; }, 100);
  EXPECT_EQ(pass, c.pass);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameOverRestart,
    ::testing::Values(GameOverCase{"Space", kSpace, 0, 44}, GameOverCase{"Enter", kEnter, 0, 44},
                      GameOverCase{"Esc", kEsc, 0, 44}, GameOverCase{"LeftButton", 0, 1, 44},
                      GameOverCase{"MiddleButton", 0, 3, 44},
                      GameOverCase{"ArrowIsNoConfirm", 37, 0, 0},
                      GameOverCase{"Nothing", 0, 0, 0}),
    [](const ::testing::TestParamInfo<GameOverCase>& info) { return std::string(info.param.name); });

// What counts is whether the key is down once the fade is over, not whether it was hit earlier. A
// hit from the first pass must not be remembered and restart the game 43 passes later.
TEST_F(Screens, GameOverConfirmPressedAndReleasedDuringTheFadeDoesNotCount) {
  SetScreen("gameover");
  hl::PressKey(kSpace);  // down and up again within the first pass
  EXPECT_EQ(PassesUntil([] { return ScreenName == "game"; }, 100), 0);
}

// The change happens inside SetScreen itself, before any pass runs. TintRed starts at 1 so that
// the 255 proves the entry action of "game" ran too and not just the name was replaced.
TEST_F(Screens, SelectBecomesGameAtOnce) {
  TintRed = 1;
  SetScreen("select");
  EXPECT_EQ(ScreenName, "game");
  EXPECT_EQ(TintRed, 255);
  RunMainLoopPass();
  EXPECT_EQ(ScreenName, "game");
}

TEST_F(Screens, WindLastsItsTimeAndRestartsWhenEnteredAgain) {
  SetScreen("wind");
  const int32_t start = pf::MilliSecs();
  EXPECT_EQ(ScreenStartTime, start);
  // Halfway, the screen is entered again: its time starts over.
  hl::SetFlipAdvance(0);
  // With the flip advance at 0 a pass moves the clock only by its 1 ms sleep, so the second entry
  // falls at start + 2000 + 1.
  pf::AdvanceManualTime(2000);
  RunMainLoopPass();
  EXPECT_EQ(ScreenName, "wind");
  SetScreen("wind");
  EXPECT_EQ(ScreenStartTime, start + 2001);
  pf::AdvanceManualTime(3500);
  RunMainLoopPass();
  EXPECT_EQ(ScreenName, "wind");  // exactly 3500 ms is not yet over
  // The screen ends only when more than 3500 ms have passed. The previous pass slept 1 ms after
  // its check, so together with this step the next check sees 3502.
  pf::AdvanceManualTime(1);
  RunMainLoopPass();
  EXPECT_EQ(ScreenName, "game");
}

// The figure stands at (950 - fx) * UIScale and the cup at (fx + 50) * UIScale, so a falling fx
// moves them towards each other. After 100 ms fx is 974, which gives -12 for the figure and 512
// for the cup. From fx = 500 on they rest at 225 and 275.
TEST_F(Screens, WindDrawsTheFigureAndTheCupMeetingInTheMiddle) {
  UIScale = 0.5f;
  FlyImage = pf::CreatePicture(40, 40);
  WindPicture = pf::CreatePicture(64, 64);
  LastCup = 3;
  CupImages[3] = pf::CreatePicture(20, 20);
  SetScreen("wind");
  struct Step {
    int32_t after;  // ms since entry
    float figureX, cupX;
  };
  // fx = 1024 - elapsed / 2, at least 500.
  for (Step s : {Step{0, (950 - 1024) * 0.5f, (1024 + 50) * 0.5f},
                 Step{100, (950 - 974) * 0.5f, (974 + 50) * 0.5f},
                 Step{1047, (950 - 500) * 0.5f, (500 + 50) * 0.5f},
                 Step{3000, (950 - 500) * 0.5f, (500 + 50) * 0.5f}}) {
    // The clock is set relative to the entry time, and UpdateWindScreen is called directly, so no
    // sleep or flip shifts the elapsed time. Its calls are in the current frame because nothing
    // has presented it yet.
    pf::SetManualTime(ScreenStartTime + s.after);
    hl::ClearRecording();
    UpdateWindScreen();
    std::vector<hl::DrawCall> calls = hl::CurrentFrame();
    ASSERT_EQ(calls.size(), 3u) << s.after;
    EXPECT_EQ(calls[0].kind, hl::DrawKind::Tile);
    EXPECT_EQ(calls[1].picture, FlyImage);
    EXPECT_FLOAT_EQ(calls[1].x, s.figureX) << s.after;
    EXPECT_FLOAT_EQ(calls[1].y, 192.0f);
    EXPECT_FLOAT_EQ(calls[1].scaleX, 0.5f);
    EXPECT_EQ(calls[2].picture, CupImages[3]);
    EXPECT_FLOAT_EQ(calls[2].x, s.cupX) << s.after;
    // The cup is drawn at full size although UIScale is 0.5. The draw scale must be put back
    // afterwards, which the check after the loop covers; otherwise later drawing would come out
    // too large.
    EXPECT_FLOAT_EQ(calls[2].scaleX, 1.0f);
  }
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 0.5f);
}

// The background scrolls with the clock reading itself, not with the time since entry. At t = 1000
// the centre is (512 - 500) * 0.5 = 6 across and 384 * 0.5 = 192 down.
TEST_F(Screens, WindTilesItsBackgroundWithOneCopyCentredOnTheScrollPoint) {
  UIScale = 0.5f;
  WindPicture = pf::CreatePicture(64, 64);
  pf::MidHandlePicture(WindPicture);
  SetScreen("wind");
  // One copy is centred on ((512 - t / 2) * s, 384 * s): its handle lies there.
  for (int32_t t : {0, 1000, 4567}) {
    pf::SetManualTime(t);
    hl::ClearRecording();
    UpdateWindScreen();
    ASSERT_FALSE(hl::CurrentFrame().empty());
    const hl::DrawCall& tile = hl::CurrentFrame()[0];
    ASSERT_EQ(tile.kind, hl::DrawKind::Tile);
    EXPECT_FLOAT_EQ(tile.x, (512.0f - static_cast<float>(t) * 0.5f) * 0.5f) << t;
    EXPECT_FLOAT_EQ(tile.y, 192.0f) << t;
  }
}

// LastCup must be checked before it is used as an index into CupImages. No WindPicture is set
// here, so there is no background tile in the count and the figure is the single call.
TEST_F(Screens, WindWithACupOutOfRangeDrawsNoCup) {
  FlyImage = pf::CreatePicture(40, 40);
  LastCup = 400;
  SetScreen("wind");
  hl::ClearRecording();
  UpdateWindScreen();
  ASSERT_EQ(hl::CurrentFrame().size(), 1u);  // the figure only
  EXPECT_EQ(hl::CurrentFrame()[0].picture, FlyImage);
}

// --- Entry actions --------------------------------------------------------

TEST_F(Screens, EntryActionsSetTheirValues) {
  // Both values are set before the first entry so that later checks can tell a kept value from a
  // reset one: "mroom" leaves HeroGrab at 1 and "options" clears it.
  CurrentSlot = 6;
  HeroGrab = 1;
  SetScreen("mroom");
  EXPECT_EQ(HeroX, 500.0f);
  EXPECT_EQ(HeroY, 500.0f);
  EXPECT_EQ(HeroAct, 14);
  EXPECT_EQ(HeroMaxFrame, 30);
  EXPECT_EQ(HeroFrame, 1.0f);
  EXPECT_EQ(HeroGrab, 1);  // the magic room keeps it
  EXPECT_EQ(MenuCursor, 0);
  SetScreen("options");
  EXPECT_EQ(HeroGrab, 0);
  EXPECT_EQ(MenuCursor, 8);
  SetScreen("main");
  EXPECT_EQ(MenuCursor, 1);
  EXPECT_EQ(TintRed, 125);
  EXPECT_EQ(TintGreen, 125);
  EXPECT_EQ(TintBlue, 125);
  SetScreen("game");
  EXPECT_EQ(TintGreen, 255);
  SetScreen("players");
  // The 6 matches the CurrentSlot given at the top of the test.
  EXPECT_EQ(MenuCursor, 6);
  SetScreen("cups");
  EXPECT_EQ(MenuCursor, 0);
  SetScreen("title");
  EXPECT_EQ(MenuCursor, 1);
  // A name without an entry action is still stored, but nothing else changes: the fade stays at 3
  // and the cursor keeps the 1 that "title" gave it.
  FadeCounter = 3;
  SetScreen("nowhere");
  EXPECT_EQ(ScreenName, "nowhere");
  EXPECT_EQ(FadeCounter, 3);
  EXPECT_EQ(MenuCursor, 1);
  EXPECT_TRUE(RunMainLoopPass());  // a pass with no screen work
  EXPECT_EQ(ScreenName, "nowhere");
}

TEST_F(Screens, EntryActionsPlayTheirSoundsAndMusic) {
  // The sounds are recognised by the time stored in their guard slot. This needs SoundOn, since a
  // refused sound leaves its slot untouched, and a different clock value for each sound, so that
  // an old stamp cannot pass for a new one.
  SoundOn = 1;
  // Guard slots of the names: "logo" 1, "select" 19, "unselect" 25.
  pf::SetManualTime(5000);
  SetScreen("wind");
  EXPECT_EQ(SoundLastPlayed[1], 5000);
  SetScreen("pretitle");
  EXPECT_EQ(CurrentTrack, 0);
  EXPECT_EQ(FadeCounter, 255);
  PlayerName = "Ann";
  // Entering "gameover" also puts the current player and score into the high score table, where
  // they take entry 1.
  Score = 777;
  SetScreen("gameover");
  EXPECT_EQ(CurrentTrack, 1);
  EXPECT_EQ(HiScoreValues[1], 777);
  EXPECT_EQ(HiScoreNames[1], "Ann");
  SetScreen("preplayers");
  EXPECT_EQ(FadeCounter, 200);
  EXPECT_EQ(CurrentTrack, 1);  // the music goes on
  pf::SetManualTime(6000);
  SetScreen("select");
  EXPECT_EQ(SoundLastPlayed[19], 6000);
  pf::SetManualTime(7000);
  SetScreen("options");
  hl::PressKey(kEsc);
  pf::PollEvents();
  RunMainLoopPass();
  EXPECT_EQ(SoundLastPlayed[25], 7000);
}

// Both the held state and the counted hits are dropped on entry. Otherwise the key press that
// opened a screen could also confirm or leave it in its first pass.
TEST_F(Screens, SetScreenFlushesHeldKeysAndHits) {
  hl::HoldKey(kSpace);
  pf::PollEvents();
  ASSERT_TRUE(pf::KeyDown(kSpace));
  SetScreen("title");
  EXPECT_FALSE(pf::KeyDown(kSpace));
  EXPECT_EQ(pf::KeyHit(kSpace), 0);
}

// --- Exits ----------------------------------------------------------------

struct ExitCase {
  // The name becomes the test's suffix. A case whose target equals its screen, such as the left
  // click in "cups", states that the input must not leave.
  const char* name;
  const char* screen;
  int key;     // hit key, or 0
  int button;  // hit mouse button, or 0
  const char* to;
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }


class ScreenExit : public Screens, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ScreenExit, KeyOrButtonLeaves) {
  const ExitCase& c = GetParam();
  // The screen is entered before the input is queued, because entry flushes it. The click lands at
  // 5, 5, which for "cups" is off its buttons.
  SetScreen(c.screen);
  if (c.key != 0) hl::PressKey(c.key);
  if (c.button != 0) hl::ClickMouse(c.button, 5, 5);
  pf::PollEvents();
  RunMainLoopPass();
  EXPECT_EQ(ScreenName, c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenExit,
    ::testing::Values(ExitCase{"OptionsEsc", "options", kEsc, 0, "pretitle"},
                      ExitCase{"OptionsRightButton", "options", 0, 2, "pretitle"},
                      ExitCase{"CupsLeftButtonOffTheButtonsStays", "cups", 0, 1, "cups"},
                      ExitCase{"CupsSpace", "cups", kSpace, 0, "pretitle"},
                      ExitCase{"CupsRightButton", "cups", 0, 2, "pretitle"},
                      ExitCase{"MroomEnter", "mroom", kEnter, 0, "cups"},
                      ExitCase{"MroomSpace", "mroom", kSpace, 0, "cups"},
                      ExitCase{"MroomRightButton", "mroom", 0, 2, "cups"},
                      ExitCase{"PauseEsc", "main", kEsc, 0, "game"},
                      ExitCase{"PauseEnterResumes", "main", kEnter, 0, "game"}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

// The file is written on the way out, not when the value changes. The music volume is its first
// 32-bit value, hence index 0.
TEST_F(Screens, LeavingOptionsSavesThem) {
  SetScreen("options");
  MusicVolume = 70;
  hl::PressKey(kEsc);
  pf::PollEvents();
  RunMainLoopPass();
  EXPECT_EQ(Int32s(ReadUserFile("options.dat")).at(0), 70);
}

TEST_F(Screens, OptionsDrawsTheOwnPointerOnlyInMouseModeWithTheSystemPointerHidden) {
  CursorImage = pf::CreatePicture(16, 16);
  UIScale = 1.0f;  // the screen leaves the design scale 1
  SetScreen("options");
  for (auto [mode, hide, drawn] : {std::tuple{1, 1, true}, std::tuple{1, 0, false},
                                   std::tuple{3, 1, false}}) {
    // The mode is set afresh in each round because the pass may change InputMode when it sees
    // input from another device; the ASSERT below makes sure the draw check really ran in the
    // intended mode.
    hl::ClearRecording();
    HideSystemCursor = hide;
    InputMode = mode;
    // The pointer rests where it was last seen, so the device stays.
    LastMouseX = 200;
    LastMouseY = 100;
    pf::MoveMouse(200, 100);
    RunMainLoopPass();
    ASSERT_EQ(InputMode, mode);
    bool found = false;
    for (const auto& c : hl::LastPresentedFrame())
      if (c.picture == CursorImage) found = true;
    EXPECT_EQ(found, drawn) << mode << " " << hide;
  }
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f);
}

// --- The pass -------------------------------------------------------------

TEST_F(Screens, PointerWarpPulseReadsTwoForOnePass) {
  SetScreen("nowhere");
  // Each pass moves the pulse one step, 1 to 2 and then 2 to 0, and 0 stays. Code that looks for 2
  // therefore sees it for exactly one pass.
  PointerWarpPulse = 1;
  RunMainLoopPass();
  EXPECT_EQ(PointerWarpPulse, 2);
  RunMainLoopPass();
  EXPECT_EQ(PointerWarpPulse, 0);
  RunMainLoopPass();
  EXPECT_EQ(PointerWarpPulse, 0);
}

// QuitGame does not cut the pass short: the fade still drops from 255 to 249 and one frame is
// presented before the pass returns false.
TEST_F(Screens, QuitGameEndsTheLoopAfterThePass) {
  SetScreen("pretitle");
  QuitGame = 1;
  const int presents = hl::PresentCount();
  EXPECT_FALSE(RunMainLoopPass());
  EXPECT_EQ(hl::PresentCount(), presents + 1);
  EXPECT_EQ(FadeCounter, 249);  // the pass still ran the screen
}

TEST_F(Screens, EachPassPresentsAndSleeps) {
  // Without the flip advance, the 1 ms measured below can only be the sleep of the pass.
  hl::SetFlipAdvance(0);
  SetScreen("nowhere");
  const int32_t t = pf::MilliSecs();
  RunMainLoopPass();
  EXPECT_EQ(pf::MilliSecs(), t + 1);
}

// --- Cutscene and help ----------------------------------------------------

TEST_F(Screens, CutsceneLoadsTheWorldPictureOrTheFallback) {
  // This picture doubles as the fallback, so it has to be a real one for the comparisons to tell a
  // loaded picture from a missing one.
  HeroCollisionImage = pf::CreatePicture(8, 8);
  CurrentWorld = 0;
  // The first entry of the current world's row is the folder name, so scene 4 is looked for in
  // world/main/cutscene/4.jpg.
  WorldTable[0][0] = "main";
  // The decoder goes by the first bytes, so a small BMP serves as the ".jpg".
  gameFolder.Write("world/main/cutscene/4.jpg", testsupport::TinyBmp(6, 4));
  ShowCutscene(4);
  EXPECT_EQ(ScreenName, "cutscene");
  ASSERT_NE(CutscenePicture, nullptr);
  EXPECT_NE(CutscenePicture, HeroCollisionImage);
  EXPECT_EQ(pf::PictureWidth(CutscenePicture), 6);
  EXPECT_EQ(SceneFlags[4], 1);

  ShowCutscene(5);  // no picture: the fallback, still marked
  EXPECT_EQ(CutscenePicture, HeroCollisionImage);
  EXPECT_EQ(SceneFlags[5], 1);
}

// The number indexes SceneFlags, so it needs a range check on both sides before the mark is
// written. ScreenName is put back to "game" in each round to prove that every call switches the
// screen.
TEST_F(Screens, CutsceneOutsideTheTableIsShownButNotMarked) {
  HeroCollisionImage = pf::CreatePicture(8, 8);
  for (int32_t n : {-1, 250, 100000}) {
    ScreenName = "game";
    ShowCutscene(n);
    EXPECT_EQ(ScreenName, "cutscene");
    EXPECT_EQ(CutscenePicture, HeroCollisionImage);
  }
  for (int32_t flag : SceneFlags) EXPECT_EQ(flag, 0);
}

// A CurrentWorld of -1 must not be used as a row of WorldTable. The scene number is valid on its
// own, so the scene is still marked.
TEST_F(Screens, CutsceneBeforeAnyWorldShowsTheFallback) {
  HeroCollisionImage = pf::CreatePicture(8, 8);
  ASSERT_EQ(CurrentWorld, -1);
  ShowCutscene(1);
  EXPECT_EQ(CutscenePicture, HeroCollisionImage);
  EXPECT_EQ(SceneFlags[1], 1);
}

TEST_F(Screens, HelpStoresItsLabel) {
  ShowHelp("help3");
  EXPECT_EQ(HelpText, "help3");
  EXPECT_EQ(ScreenName, "help");
}

}  // namespace
