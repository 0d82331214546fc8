/*
 * Drives the title, the fade that leads into it and the pause menu, and checks selection,
 * activation, sounds, saved files and drawing. Most tests set a screen, a selection and an input
 * device through globals, feed one tap or click to the headless backend, call a single update and
 * read the globals, sound log or recorded frame back. Input has to be polled before the update
 * that should see it, which is why the tap helpers poll themselves. The last group runs whole
 * passes of the main loop instead, where the loop does the polling and input acts one pass later.
 */
#include "ui/menus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/menu_fixture.h"
#include "world/save_slots.h"

namespace {

namespace hl = pf::headless;
using testsupport::DrawnText;
using testsupport::RunOnePass;
using testsupport::SfxFile;

constexpr int kEnter = 13, kSpace = 32, kUp = 38, kDown = 40, kN = 78, kY = 89;

// Three channels in one vector let a single EXPECT_EQ compare a colour and print it whole when it
// differs.
std::vector<int> Rgb(const DrawnText& t) { return {t.r, t.g, t.b}; }
std::vector<int> Rgb(const hl::DrawCall& c) { return {c.r, c.g, c.b}; }

// A key press and release seen by the next poll only as a hit: the key is not
// held when the frame runs, so the device stays as it was.
void TapKey(int vk) {
  // Press and release are both queued before the one poll at the end; a poll between them would
  // let a frame see the key as held.
  hl::InputEvent e;
  e.type = hl::InputEvent::KeyPress;
  e.code = vk;
  hl::QueueInput(e);
  e.type = hl::InputEvent::KeyRelease;
  hl::QueueInput(e);
  pf::PollEvents();
}

// A left click at the pointer's place, seen as a hit.
void TapButton() {
  hl::InputEvent e;
  e.type = hl::InputEvent::ButtonPress;
  e.code = 1;
  // The event carries its own position, so it is taken from the present pointer to keep the click
  // from moving it. PointAt therefore has to come before TapButton.
  e.x = pf::MouseX();
  e.y = pf::MouseY();
  hl::QueueInput(e);
  e.type = hl::InputEvent::ButtonRelease;
  hl::QueueInput(e);
  pf::PollEvents();
}

class Menus : public testsupport::MenuTest {
 protected:
  void SetUp() override {
    // The base set-up runs first and the save folder is made next, since the slot's folder lies
    // inside it.
    MenuTest::SetUp();
    EnsureSaveFolder();
    SaveEnabled = 1;
    // Slot 1 is current, so that saving writes its files.
    SlotFolder = AppDataDir + "save\\save 1";
    pf::CreateFolder(SlotFolder);
  }
  // The name is joined straight onto AppDataDir, which already ends in a separator, so pass a
  // relative path without a leading slash.
  bool UserFileExists(const std::string& name) const {
    return std::filesystem::exists(AppDataDir + name);
  }
};

// --- Title: selection ---------------------------------------------------------

struct HitCase {
  const char* name;
  int x, y;
  int32_t item;  // 0: no item under the pointer
};
// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// bytes of the struct.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class TitleHitBoxes : public Menus, public ::testing::WithParamInterface<HitCase> {};

// At 0.625 the items' boxes are x 262..482 and y 249..279, 269..299,
// 289..319, 309..339: 30 pixels high every 20, so they overlap.
TEST_P(TitleHitBoxes, AtTheSmallestScale) {
  const HitCase& c = GetParam();
  UseResolution(0);
  SetScreen("title");
  // Two starting selections show that a miss keeps whatever was selected, and that a hit really
  // moves the selection: item 1 is reached from 4, not just kept from 1.
  for (int32_t start : {1, 4}) {
    MenuCursor = start;
    PointAt(c.x, c.y);
    UpdateTitleMenu();
    EXPECT_EQ(MenuCursor, c.item != 0 ? c.item : start) << "from " << start;
  }
}

// Edges count as inside, and where two boxes share a row the later item wins: y 269 lies in
// 249..279 and in 269..299 and gives item 2, y 299 gives item 3 and y 310 gives item 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, TitleHitBoxes,
    ::testing::Values(HitCase{"TopLeftCorner", 262, 249, 1}, HitCase{"AboveTheFirst", 300, 248, 0},
                      HitCase{"FirstOnly", 300, 268, 1}, HitCase{"OverlapTakesTheLower", 300, 269, 2},
                      HitCase{"OverlapBottomOfTheFirst", 300, 279, 2},
                      HitCase{"SecondOnly", 300, 285, 2}, HitCase{"ThirdOverlap", 300, 299, 3},
                      HitCase{"FourthOverlap", 300, 310, 4}, HitCase{"FourthBottom", 482, 339, 4},
                      HitCase{"BelowTheLast", 300, 340, 0}, HitCase{"LeftOfTheItems", 261, 260, 0},
                      HitCase{"RightEdge", 482, 260, 1}, HitCase{"RightOfTheItems", 483, 260, 0}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(Menus, TitleHitBoxesKeepTheirPixelSizeAtEveryScale) {
  UseResolution(2);  // x 420..640, item 1 y 399..429
  SetScreen("title");
  MenuCursor = 3;
  // The far corner of a box that is still 220 x 30 pixels, the size it has at 0.625; only its
  // place follows the scale. One pixel further right, at 641, is a miss.
  PointAt(640, 429);
  UpdateTitleMenu();
  EXPECT_EQ(MenuCursor, 1);
  PointAt(641, 420);
  MenuCursor = 3;
  UpdateTitleMenu();
  EXPECT_EQ(MenuCursor, 3);
}

struct KeyMoveCase {
  int32_t from;
  int key;
  int32_t to;
};

TEST_F(Menus, TitleKeysMoveAndWrap) {
  SetScreen("title");
  // Mode 3 is the keyboard. With it the pointer's place does not select, so the arrow key alone
  // decides the result.
  InputMode = 3;
  const KeyMoveCase cases[] = {{1, kDown, 2}, {3, kDown, 4}, {4, kDown, 1}, {1, kUp, 4}, {3, kUp, 2}};
  for (const KeyMoveCase& c : cases) {
    MenuCursor = c.from;
    // The log is emptied for each case, so the check below demands exactly one sound per move,
    // wrapping moves included.
    hl::ClearSoundLog();
    pf::SetManualTime(pf::MilliSecs() + 1000);  // past the sound's repeat guard
    TapKey(c.key);
    UpdateTitleMenu();
    EXPECT_EQ(MenuCursor, c.to) << c.from << " " << c.key;
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{SfxFile("list")}));
  }
}

TEST_F(Menus, TitleHoverWinsOverTheArrowKeys) {
  SetScreen("title");
  PointAt(500, 440);  // item 2
  // Were the key applied after the hover, the selection would end on item 3.
  TapKey(kDown);
  UpdateTitleMenu();
  EXPECT_EQ(MenuCursor, 2);
}

TEST_F(Menus, TitleWithoutInputKeepsTheSelectionQuietly) {
  SetScreen("title");
  MenuCursor = 3;
  InputMode = 3;
  // The log is cleared just before the update, so a sound found afterwards would come from a pass
  // in which nothing moved.
  hl::ClearSoundLog();
  UpdateTitleMenu();
  EXPECT_EQ(MenuCursor, 3);
  EXPECT_TRUE(SoundsPlayed().empty());
}

// --- Title: activation ------------------------------------------------------------

struct ActivateCase {
  const char* name;
  int32_t item;
  int key;
  const char* screen;
};
void PrintTo(const ActivateCase& c, std::ostream* os) { *os << c.name; }

class TitleActivation : public Menus, public ::testing::WithParamInterface<ActivateCase> {};

TEST_P(TitleActivation, ByKey) {
  const ActivateCase& c = GetParam();
  SetScreen("title");
  InputMode = 3;
  MenuCursor = c.item;
  hl::ClearSoundLog();
  TapKey(c.key);
  UpdateTitleMenu();
  EXPECT_EQ(ScreenName, c.screen);
  // Starting play loads the level, which has sounds of its own.
  const std::vector<std::string> sounds = SoundsPlayed();
  // A fatal check, because front() on an empty vector is undefined.
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.front(), SfxFile("select"));
  // Exactly one select sound means that one tap activates the item once, however many sounds the
  // level load adds after it.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SfxFile("select")), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TitleActivation,
    ::testing::Values(ActivateCase{"PlayStartsTheGame", 1, kEnter, "game"},
                      ActivateCase{"PlayBySpace", 1, kSpace, "game"},
                      ActivateCase{"Cups", 2, kEnter, "cups"},
                      ActivateCase{"Options", 3, kSpace, "options"}),
    [](const ::testing::TestParamInfo<ActivateCase>& info) { return std::string(info.param.name); });

TEST_F(Menus, TitleClickActivatesTheItemUnderThePointer) {
  SetScreen("title");
  PointAt(500, 470);  // item 3
  TapButton();
  // One update does both steps: the hover selects item 3, then the click activates that new
  // selection.
  UpdateTitleMenu();
  EXPECT_EQ(ScreenName, "options");
}

TEST_F(Menus, TitleClickOutsideTheItemsActivatesNothing) {
  SetScreen("title");
  MenuCursor = 2;
  // x 10 is far left of the items, so neither hover nor click may touch the selection.
  PointAt(10, 600);
  TapButton();
  UpdateTitleMenu();
  EXPECT_EQ(ScreenName, "title");
  EXPECT_EQ(MenuCursor, 2);
}

TEST_F(Menus, TitleClickOnTheSelectedItemInKeyboardModeNeedsThePointerOnIt) {
  // The keyboard is in use: no hover, so a click on item 3 finds item 1
  // selected and the pointer not on it.
  SetScreen("title");
  PointAt(500, 470);
  InputMode = 3;
  TapButton();
  UpdateTitleMenu();
  EXPECT_EQ(ScreenName, "title");
}

TEST_F(Menus, TitleNamePanelOpensThePlayerProfiles) {
  UseResolution(0);  // the panel: 375..609 x 28..93
  // The third number tells whether the click should open the profiles. The first two points are
  // opposite corners, which belong to the panel; the other two lie one pixel outside it.
  const int points[][3] = {{375, 28, 1}, {609, 93, 1}, {374, 50, 0}, {500, 94, 0}};
  for (const auto& p : points) {
    // Set again for each point, since a hit leaves the title and the next click would then start
    // from another screen.
    SetScreen("title");
    PointAt(p[0], p[1]);
    TapButton();
    UpdateTitleMenu();
    EXPECT_EQ(ScreenName, p[2] ? "preplayers" : "title") << p[0] << "," << p[1];
  }
  EXPECT_EQ(FadeCounter, 200);
}

TEST_F(Menus, DecliningTheQuitQuestionLeavesTheTitleAsItWas) {
  SetScreen("title");
  InputMode = 3;
  MenuCursor = 4;
  bool asked = false;
  // The question waits for its answer inside UpdateTitleMenu, so the test cannot press a key
  // between the two; the poll hook has to supply it.
  OnEveryPoll([&](int) {
    asked = true;
    hl::PressKey(kN);
  });
  TapKey(kEnter);
  UpdateTitleMenu();
  EXPECT_TRUE(asked);
  EXPECT_EQ(ScreenName, "title");
  EXPECT_EQ(MenuCursor, 4);
  EXPECT_EQ(QuitGame, 0);
  // The options are written on the way out, so after a refusal the file must still be absent.
  EXPECT_FALSE(UserFileExists("options.dat"));
  // The question's keys are gone: the next frame activates nothing.
  UpdateTitleMenu();
  EXPECT_EQ(ScreenName, "title");
}

TEST_F(Menus, YesToTheQuitQuestionSavesAndEnds) {
  SetScreen("title");
  // SelectSlot also waits inside the call while the name is entered. The letters go in at the
  // first poll and Enter five polls later, so that the name is complete before it is confirmed.
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 0) hl::TypeText("ann");
    if (PollsSinceStart() == 5) hl::PressKey(kEnter);
  });
  SelectSlot(2);  // empty: asks for the name
  ASSERT_EQ(PlayerName, "ann");
  // Removed so that finding the file at the end proves that quitting wrote it, not the slot
  // selection above.
  std::filesystem::remove(AppDataDir + "save/HiScore.dat");
  InputMode = 3;
  MenuCursor = 4;
  // Captured by reference and refilled at each poll, so it ends up holding the texts that were on
  // display at the last one.
  std::vector<DrawnText> question;
  OnEveryPoll([&](int) {
    question = TextsOf(hl::LastPresentedFrame());
    hl::PressKey(kY);
  });
  TapKey(kEnter);
  UpdateTitleMenu();
  EXPECT_EQ(QuitGame, 1);
  EXPECT_TRUE(FindText(question, "quit?"));
  EXPECT_TRUE(UserFileExists("options.dat"));
  EXPECT_TRUE(UserFileExists("save/HiScore.dat"));
  // Read back through the slot code, to check that the saved slot carries the name typed above.
  ReadSlotTitles();
  EXPECT_EQ(SlotTitles[2], "ann");
}

// --- Title: drawing ---------------------------------------------------------------

TEST_F(Menus, TitleDrawsTheGreetingTheSubtitleAndTheItems) {
  SetScreen("title");
  PlayerName = "ann";
  MenuCursor = 1;
  InputMode = 3;
  hl::ClearRecording();
  UpdateTitleMenu();
  const auto& frame = hl::CurrentFrame();
  const auto texts = TextsOf(frame);

  const DrawnText* greeting = FindText(texts, "hiann");
  ASSERT_TRUE(greeting);
  EXPECT_EQ(Rgb(*greeting), (std::vector<int>{255, 0, 0}));
  EXPECT_FLOAT_EQ(greeting->scale, 0.9f);
  // Text is centred at 795 by length times spacing, and x is that of the first letter: 795 - 48 +
  // 16 = 763. The length is 6 although five letters are recorded, as the space takes up a place
  // without drawing a glyph.
  EXPECT_FLOAT_EQ(greeting->x, 795.0f - 6 * 16 * 0.5f + 16.0f);
  EXPECT_NEAR(greeting->y, 80.0f, 2.0f);  // wavy
  const DrawnText* subtitle = FindText(texts, "sub");
  ASSERT_TRUE(subtitle);
  EXPECT_EQ(Rgb(*subtitle), (std::vector<int>{0, 255, 0}));
  EXPECT_FLOAT_EQ(subtitle->scale, 0.75f);
  EXPECT_FLOAT_EQ(subtitle->x, 795.0f - 3 * 13 * 0.5f + 13.0f);
  EXPECT_FLOAT_EQ(subtitle->y, 120.0f);

  const DrawnText* play = FindText(texts, "play");
  ASSERT_TRUE(play);
  EXPECT_EQ(Rgb(*play), (std::vector<int>{255, 0, 175}));  // selected
  // The selected item is larger and more widely spaced than the rest, 1.2 and 22 against 0.95 and
  // 19 for "cups" below. It also waves, hence the tolerance on its y.
  EXPECT_FLOAT_EQ(play->scale, 1.2f);
  EXPECT_FLOAT_EQ(play->x, 512.0f - 4 * 22 * 0.5f + 22.0f);
  EXPECT_NEAR(play->y, 416.0f, 2.0f);
  const DrawnText* cups = FindText(texts, "cups");
  ASSERT_TRUE(cups);
  EXPECT_EQ(Rgb(*cups), (std::vector<int>{255, 255, 55}));
  EXPECT_FLOAT_EQ(cups->scale, 0.95f);
  EXPECT_FLOAT_EQ(cups->x, 512.0f - 4 * 19 * 0.5f + 19.0f);
  EXPECT_FLOAT_EQ(cups->y, 453.0f);
  ASSERT_TRUE(FindText(texts, "options"));
  EXPECT_FLOAT_EQ(FindText(texts, "options")->y, 485.0f);
  ASSERT_TRUE(FindText(texts, "exit"));
  EXPECT_FLOAT_EQ(FindText(texts, "exit")->y, 517.0f);

  const auto title = CallsOf(frame, TitlePicture);
  ASSERT_EQ(title.size(), 1u);
  EXPECT_FLOAT_EQ(title[0].x, 512.0f);
  const auto panels = CallsOf(frame, TalkImage);
  // The same picture backs two places, and the calls are told apart by drawing order: first the
  // panel behind the name, then the one behind the items.
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_FLOAT_EQ(panels[0].alpha, 0.5f);
  EXPECT_FLOAT_EQ(panels[0].x, 800.0f);
  EXPECT_FLOAT_EQ(panels[1].scaleX, 0.64f);
  EXPECT_FLOAT_EQ(panels[1].scaleY, 0.37f);
  EXPECT_FLOAT_EQ(panels[1].y, 415.0f);
  const auto logo = CallsOf(frame, LogoImage);
  ASSERT_EQ(logo.size(), 1u);
  EXPECT_FLOAT_EQ(logo[0].x, 506.0f);
  EXPECT_FLOAT_EQ(logo[0].y, 395.0f);
  EXPECT_TRUE(CallsOf(frame, CursorImage).empty());  // the keyboard is in use
}

TEST_F(Menus, TitleItemColoursFollowTheSelection) {
  SetScreen("title");
  MenuCursor = 3;
  InputMode = 3;
  hl::ClearRecording();
  UpdateTitleMenu();
  const auto texts = TextsOf(hl::CurrentFrame());
  ASSERT_TRUE(FindText(texts, "play") && FindText(texts, "options"));
  // The first item has a colour of its own when it is not selected: green, where "cups" in the
  // test above is yellow. The selected colour is the same for both items tested.
  EXPECT_EQ(Rgb(*FindText(texts, "play")), (std::vector<int>{0, 255, 0}));
  EXPECT_EQ(Rgb(*FindText(texts, "options")), (std::vector<int>{255, 0, 175}));
}

TEST_F(Menus, TitleIsLaidOutInTheDesignSpace) {
  UseResolution(0);
  SetScreen("title");
  // Left of the item boxes, which start at x 262 at this scale, so "play" stays selected and keeps
  // its larger size.
  PointAt(100, 120);
  HideSystemCursor = 1;
  hl::ClearRecording();
  UpdateTitleMenu();
  const auto& frame = hl::CurrentFrame();
  const auto texts = TextsOf(frame);
  const DrawnText* play = FindText(texts, "play");
  ASSERT_TRUE(play);
  // Sizes shrink with the layout: 1.2 * 0.625 = 0.75, and the y of 416 becomes 260.
  EXPECT_FLOAT_EQ(play->scale, 0.75f);
  // Spacing Int(22 * 0.625) = 13.
  EXPECT_FLOAT_EQ(play->x, 320.0f - 4 * 13 * 0.5f + 13.0f);
  EXPECT_NEAR(play->y, 260.0f, 2.0f);
  const auto logo = CallsOf(frame, LogoImage);
  ASSERT_EQ(logo.size(), 1u);
  EXPECT_FLOAT_EQ(logo[0].x, 316.25f);
  EXPECT_FLOAT_EQ(logo[0].scaleX, 0.625f);
  // The pointer comes last, at the raw pointer position.
  ASSERT_FALSE(frame.empty());
  EXPECT_EQ(frame.back().picture, CursorImage);
  EXPECT_FLOAT_EQ(frame.back().x, 100.0f);
  // The scale is global, so the menu has to leave it at 1 for whatever is drawn next.
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f);
}

// --- Pre-title ---------------------------------------------------------------------

TEST_F(Menus, PretitleFadesFromBlackAndFliesTheItemsIn) {
  FadeCounter = 255;
  hl::ClearRecording();
  DrawPretitle();
  // A copy, not a reference, because the recording is cleared and the variable is filled again
  // further down.
  auto frame = hl::CurrentFrame();
  auto title = CallsOf(frame, TitlePicture);
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(Rgb(title[0]), (std::vector<int>{0, 0, 0}));
  const auto logo = CallsOf(frame, LogoImage);
  ASSERT_EQ(logo.size(), 1u);
  // That is -120, above the top of the screen, so the logo starts out of sight.
  EXPECT_FLOAT_EQ(logo[0].y, 390.0f - 510.0f);

  // Halfway: item 1 ("play", k = -1) at 512 - cos(50) * 100, 416 + sin(50) * 100,
  // its letters 30 pixels apart from right to left.
  FadeCounter = 100;
  hl::ClearRecording();
  DrawPretitle();
  frame = hl::CurrentFrame();
  const auto glyphs = CallsOf(frame, FontImage);
  ASSERT_GE(glyphs.size(), 4u);
  EXPECT_EQ(glyphs[0].frame, 16);  // p
  // std::cos takes radians, hence the conversion from 50 degrees. The item's centre comes to about
  // (447.7, 492.6).
  const float x = 512.0f - std::cos(50.0f * 3.14159265f / 180.0f) * 100.0f;
  // The usual centring with a spacing of -30: 447.7 + 60 - 30 puts the "p" at about 477.7, and the
  // next letter 30 pixels to its left.
  EXPECT_NEAR(glyphs[0].x, x - 4 * -30 * 0.5f - 30.0f, 0.01f);
  EXPECT_NEAR(glyphs[0].y, 416.0f + std::sin(50.0f * 3.14159265f / 180.0f) * 100.0f, 0.01f);
  EXPECT_NEAR(glyphs[1].x - glyphs[0].x, -30.0f, 0.01f);
  EXPECT_EQ(Rgb(glyphs[0]), (std::vector<int>{155, 155, 155}));

  // The last drawn value, -3, is clamped to white; the items are in place.
  FadeCounter = -3;
  hl::ClearRecording();
  DrawPretitle();
  const auto texts = TextsOf(hl::CurrentFrame());
  // Fatal, since the loop below indexes four texts; they are also expected in menu order.
  ASSERT_EQ(texts.size(), 4u);
  const char* const names[4] = {"play", "cups", "options", "exit"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(texts[i].text, names[i]);
    EXPECT_EQ(Rgb(texts[i]), (std::vector<int>{255, 255, 255}));
  }
  // Item 2 stays on the turning point: 512, 448, spacing Int(21.5) = 21.
  EXPECT_FLOAT_EQ(texts[1].x, 512.0f - 4 * 21 * 0.5f + 21.0f);
  EXPECT_FLOAT_EQ(texts[1].y, 448.0f);
}

TEST_F(Menus, PretitleBecomesTheTitleInItsFortyFourthPass) {
  SetScreen("pretitle");
  // The counter falls by 6 a pass from 255, and its last drawn value is 255 - 43 * 6 = -3, the
  // 44th in the row. The 60 is just a limit that ends the wait if the title never comes.
  EXPECT_EQ(PassesUntil([] { return ScreenName == "title"; }, 60), 44);
  EXPECT_EQ(FadeCounter, 0);
  EXPECT_EQ(MenuCursor, 1);
}

// --- Pause ---------------------------------------------------------------------------

class PauseHitBoxes : public Menus, public ::testing::WithParamInterface<HitCase> {};

// At 1.0: item 1 (420, 405)-(600, 435), item 2 (420, 441)-(600, 471),
// item 3 (420, 477)-(600, 507); the pointer must be strictly inside.
TEST_P(PauseHitBoxes, StrictlyInside) {
  const HitCase& c = GetParam();
  SetScreen("main");
  // As with the title, two starts tell a kept selection from one that was really set.
  for (int32_t start : {1, 3}) {
    MenuCursor = start;
    PointAt(c.x, c.y);
    UpdatePauseMenu();
    EXPECT_EQ(MenuCursor, c.item != 0 ? c.item : start) << "from " << start;
  }
}

// Unlike on the title, an edge is a miss: x 420 and 600 fail while 421 and 599 hit. The boxes are
// 30 high and 36 apart, so y 438 falls in the gap between items 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PauseHitBoxes,
    ::testing::Values(HitCase{"FirstInside", 421, 406, 1}, HitCase{"FirstFarCorner", 599, 434, 1},
                      HitCase{"LeftEdge", 420, 420, 0}, HitCase{"RightEdge", 600, 420, 0},
                      HitCase{"TopEdge", 500, 405, 0}, HitCase{"BottomEdge", 500, 435, 0},
                      HitCase{"Second", 500, 456, 2}, HitCase{"SecondTopEdge", 500, 441, 0},
                      HitCase{"Third", 500, 492, 3}, HitCase{"BetweenItems", 500, 438, 0}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(Menus, PauseKeysMoveAndWrap) {
  SetScreen("main");
  InputMode = 3;
  // Three items here, so Down from 3 returns to 1 and Up from 1 goes to 3.
  const KeyMoveCase cases[] = {{1, kDown, 2}, {3, kDown, 1}, {1, kUp, 3}, {2, kUp, 1}};
  for (const KeyMoveCase& c : cases) {
    MenuCursor = c.from;
    hl::ClearSoundLog();
    // Moves the clock on so that the list sound of the previous case does not suppress this one.
    pf::SetManualTime(pf::MilliSecs() + 1000);
    TapKey(c.key);
    UpdatePauseMenu();
    EXPECT_EQ(MenuCursor, c.to) << c.from << " " << c.key;
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{SfxFile("list")}));
  }
}

struct PauseActivateCase {
  const char* name;
  int32_t item;
  const char* screen;
  // The first sound expected in the log; later ones may come from the level load.
  const char* sound;
};
void PrintTo(const PauseActivateCase& c, std::ostream* os) { *os << c.name; }

class PauseActivation : public Menus, public ::testing::WithParamInterface<PauseActivateCase> {};

TEST_P(PauseActivation, ByEnter) {
  const PauseActivateCase& c = GetParam();
  SetScreen("main");
  InputMode = 3;
  MenuCursor = c.item;
  // Deleted beforehand, so that the file's presence afterwards shows whether this activation saved
  // the slot.
  std::filesystem::remove(AppDataDir + "save/save 1/save 0");
  hl::ClearSoundLog();
  TapKey(kEnter);
  UpdatePauseMenu();
  EXPECT_EQ(ScreenName, c.screen);
  const std::vector<std::string> sounds = SoundsPlayed();
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.front(), SfxFile(c.sound));
  // Quitting saves the slot; so does the restart's level load. Resuming does not.
  EXPECT_EQ(UserFileExists("save/save 1/save 0"), c.item != 1);
  // Quitting goes to the pre-title instead of back into play, so the tint is checked for resume
  // and restart alone.
  if (c.item != 3) {
    EXPECT_EQ(TintRed, 255);  // back in play
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PauseActivation,
    ::testing::Values(PauseActivateCase{"Resume", 1, "game", "select"},
                      PauseActivateCase{"Restart", 2, "game", "fall"},
                      PauseActivateCase{"Quit", 3, "pretitle", "select"}),
    [](const ::testing::TestParamInfo<PauseActivateCase>& info) { return std::string(info.param.name); });

TEST_F(Menus, PauseClickOnAnEdgeDoesNotActivate) {
  SetScreen("main");
  PointAt(420, 420);
  TapButton();
  UpdatePauseMenu();
  EXPECT_EQ(ScreenName, "main");
  // One pixel further in, the same click resumes play.
  PointAt(421, 420);
  TapButton();
  UpdatePauseMenu();
  EXPECT_EQ(ScreenName, "game");
}

TEST_F(Menus, PauseSpaceActivatesToo) {
  SetScreen("main");
  InputMode = 3;
  TapKey(kSpace);
  UpdatePauseMenu();
  EXPECT_EQ(ScreenName, "game");
}

TEST_F(Menus, PauseDrawsTheLogoAndTheItems) {
  SetScreen("main");
  MenuCursor = 2;
  // Clear of the items, so the hover does not replace the selection of item 2 set above.
  PointAt(900, 700);
  HideSystemCursor = 1;
  hl::ClearRecording();
  UpdatePauseMenu();
  const auto& frame = hl::CurrentFrame();
  const auto logo = CallsOf(frame, LogoImage);
  ASSERT_EQ(logo.size(), 1u);
  EXPECT_FLOAT_EQ(logo[0].y, 400.0f);
  const auto texts = TextsOf(frame);
  const DrawnText* resume = FindText(texts, "resume");
  const DrawnText* restart = FindText(texts, "restart");
  const DrawnText* exit = FindText(texts, "exit");
  ASSERT_TRUE(resume && restart && exit);
  EXPECT_FLOAT_EQ(resume->x, 512.0f - 6 * 20 * 0.5f + 20.0f);
  // Each text is centred on its hit box: 420 is the middle of 405..435, 456 of 441..471 and 492 of
  // 477..507. Moving a row means moving both.
  EXPECT_FLOAT_EQ(resume->y, 420.0f);
  EXPECT_EQ(Rgb(*resume), (std::vector<int>{255, 255, 55}));
  EXPECT_FLOAT_EQ(restart->y, 456.0f);
  EXPECT_EQ(Rgb(*restart), (std::vector<int>{255, 0, 175}));
  EXPECT_FLOAT_EQ(exit->x, 512.0f - 4 * 18 * 0.5f + 18.0f);
  EXPECT_FLOAT_EQ(exit->y, 492.0f);
  EXPECT_EQ(frame.back().picture, CursorImage);
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f);
}

// --- Through the main loop ------------------------------------------------------------

struct ResolutionCase {
  const char* name;
  int index;
};
void PrintTo(const ResolutionCase& c, std::ostream* os) { *os << c.name; }

class MenusInTheLoop : public Menus, public ::testing::WithParamInterface<ResolutionCase> {
 protected:
  // The design point (x, y) in display pixels.
  static int Px(float v) { return static_cast<int>(v * UIScale); }
};

// Input queued now arrives with the poll at the end of the next pass, so the
// pass after that acts on it.
TEST_P(MenusInTheLoop, KeysAndMouseDriveTheTitleAndThePause) {
  UseResolution(GetParam().index);
  HideSystemCursor = 1;
  SetScreen("pretitle");
  ASSERT_EQ(PassesUntil([] { return ScreenName == "title"; }, 60), 44);
  // Keys: Down twice, then Enter opens the options.
  hl::PressKey(kDown);
  // The first pass polls the key in at its end, the second acts on it. A second Down queued
  // without these passes would reach the same frame as the first.
  RunOnePass();
  RunOnePass();
  hl::PressKey(kDown);
  RunOnePass();
  RunOnePass();
  EXPECT_EQ(MenuCursor, 3);
  hl::PressKey(kEnter);
  // Two passes again, one to deliver and one to act; 3 is the limit, so a late reaction fails the
  // check instead of looping on.
  EXPECT_EQ(PassesUntil([] { return ScreenName != "title"; }, 3), 2);
  EXPECT_EQ(ScreenName, "options");

  // Mouse: moved onto "cups" and clicked.
  SetScreen("title");
  hl::ClickMouse(1, Px(512), Px(453));
  EXPECT_EQ(PassesUntil([] { return ScreenName != "title"; }, 3), 2);
  EXPECT_EQ(ScreenName, "cups");
  // The click has switched the device back from the keyboard to the mouse.
  EXPECT_EQ(InputMode, 1);

  // Play, then the pause menu: restart by the mouse, Esc back to play, quit
  // by the keys. The pointer is first moved off the items, where it would
  // select.
  PointAt(5, 5);
  SetScreen("title");
  hl::PressKey(kEnter);
  RunOnePass();
  RunOnePass();
  EXPECT_EQ(ScreenName, "game");
  SetScreen("main");
  // The middle of the second pause item, which restarts the level.
  hl::ClickMouse(1, Px(512), Px(456));
  EXPECT_EQ(PassesUntil([] { return ScreenName == "game"; }, 3), 2);
  SetScreen("main");
  hl::PressKey(27);
  EXPECT_EQ(PassesUntil([] { return ScreenName == "game"; }, 3), 2);
  // The restart click left the pointer on an item, where a hover could override the key press that
  // follows.
  PointAt(5, 5);
  SetScreen("main");
  hl::PressKey(kUp);
  RunOnePass();
  RunOnePass();
  // Up arrives at 3 by wrapping from 1, so this also shows that the pause menu opened with its
  // first item selected.
  EXPECT_EQ(MenuCursor, 3);
  hl::PressKey(kEnter);
  EXPECT_EQ(PassesUntil([] { return ScreenName == "pretitle"; }, 3), 2);
}

// The same script runs at all three scales, so an item drawn in one place and hit-tested in
// another would make a click miss in at least one of them.
INSTANTIATE_TEST_SUITE_P(Cases, MenusInTheLoop,
                         ::testing::Values(ResolutionCase{"At640x480", 0},
                                           ResolutionCase{"At800x600", 1},
                                           ResolutionCase{"At1024x768", 2}),
                         [](const ::testing::TestParamInfo<ResolutionCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
