/*
 * Runs the options screen one UpdateOptionsScreen call at a time on the headless backend and
 * checks the drawn pictures, the sounds, the saved file and the global option variables.
 * MenuCursor is the shared selection: items 1 to 8 are the settings and buttons, 9 to 14 the key
 * and mouse rows. A test sets the globals, feeds a key or the pointer, runs a frame and reads the
 * result; the recording is cleared first where draw calls are counted. The key and button prompts
 * loop until they get an answer, so their input has to be planned in a poll hook before the call.
 */
#include "ui/options_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/display.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "frame/sound.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/menu_screens_fixture.h"
#include "support/saves_fixture.h"
#include "ui/key_glyphs.h"
#include "ui/menus.h"
#include "world/options_file.h"

namespace {

namespace hl = pf::headless;
using testsupport::DrawnText;
using testsupport::SfxFile;

// Windows virtual-key codes; the letters have their ASCII values, so kA is also the 65 expected in
// the key variables.
constexpr int kEnter = 13, kEsc = 27, kSpace = 32;
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kA = 65, kB = 66;

class OptionsScreen : public testsupport::MenuScreensTest {
 protected:
  void SetUp() override {
    MenuScreensTest::SetUp();
    SetScreen("options");
  }
  // One frame by a key tap in keyboard mode.
  void FrameAfterKey(int vk) {
    // The tests put an item number into MenuCursor and expect the key to act on that item, so the
    // frame has to run by keyboard and not by the pointer's position.
    InputMode = 3;
    TapKey(vk);
    UpdateOptionsScreen();
  }
  // The glyph calls of KeyGlyphImage in the frame being built.
  static std::vector<hl::DrawCall> Glyphs() { return CallsOf(hl::CurrentFrame(), KeyGlyphImage); }
};

// --- Drawing --------------------------------------------------------------------

TEST_F(OptionsScreen, TicksShowTheOptionsThatAreOn) {
  // Tick heights tell which option is meant: 295 is the sound, 345 full screen, 445 the own
  // pointer. The list is compared in drawing order, from the top down.
  const struct {
    int32_t sound, full, pointer;
    std::vector<float> ticks;
  } cases[] = {{1, 0, 1, {295.0f, 445.0f}},
               {0, 1, 0, {345.0f}},
               {0, 0, 2, {}},  // only 1 ticks the own pointer
               {1, 1, 1, {295.0f, 345.0f, 445.0f}}};
  InputMode = 3;
  for (const auto& c : cases) {
    SoundOn = c.sound;
    FullScreen = c.full;
    HideSystemCursor = c.pointer;
    // Drops the draw calls of the previous case, which would otherwise be counted with this one's
    // ticks.
    hl::ClearRecording();
    UpdateOptionsScreen();
    std::vector<float> ys;
    for (const auto& t : CallsOf(hl::CurrentFrame(), TickImage)) {
      ys.push_back(t.y);
      EXPECT_FLOAT_EQ(t.x, 830.0f);
    }
    EXPECT_EQ(ys, c.ticks) << c.sound << c.full << c.pointer;
    // The three boxes are drawn whether or not they hold a tick.
    EXPECT_EQ(CallsOf(hl::CurrentFrame(), ButtImage).size(), 3u);
  }
}

TEST_F(OptionsScreen, BindingRowsShowTheirGlyphsColouredBySelection) {
  KeyLeft = 37;
  KeyRight = 39;
  KeyJump = 65;
  KeyUse = 150;  // no glyph of its own
  MouseJumpButton = 1;
  MouseUseButton = 3;
  // Item 11 is the jump row. The binding rows are items 9 to 14 and their glyphs are drawn in that
  // order, so item n has glyph n - 9, here index 2, the red one below.
  MenuCursor = 11;
  InputMode = 3;
  hl::ClearRecording();
  UpdateOptionsScreen();
  const auto glyphs = Glyphs();
  ASSERT_EQ(glyphs.size(), 6u);
  // Glyph frames are not the key codes: 37 gives 12, 65 gives 32, and 150 falls back to 109. For
  // mouse buttons the frame is the button less one, so 1 and 3 give 0 and 2.
  const int frames[] = {12, 14, 32, 109, 0, 2};
  const float ys[] = {225, 250, 275, 300, 385, 410};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(glyphs[i].frame, frames[i]) << i;
    EXPECT_FLOAT_EQ(glyphs[i].x, 280.0f);
    EXPECT_FLOAT_EQ(glyphs[i].y, ys[i]);
    EXPECT_FLOAT_EQ(glyphs[i].scaleX, 1.0f);
    EXPECT_EQ(Rgb(glyphs[i]), (i == 2 ? std::vector<int>{255, 0, 0} : std::vector<int>{255, 255, 255}))
        << i;
  }
  const auto texts = TextsOf(hl::CurrentFrame());
  const DrawnText* jump = FindText(texts, "jump");
  ASSERT_TRUE(jump);
  EXPECT_EQ(Rgb(*jump), (std::vector<int>{255, 0, 0}));
  EXPECT_FLOAT_EQ(jump->scale, 0.64f);
  // Text is centred on 178: four letters at a pitch of 16 take 64, half of it goes to the left,
  // and the first glyph sits one pitch further on, 178 - 32 + 16 = 162.
  EXPECT_FLOAT_EQ(jump->x, 178.0f - 4 * 16 * 0.5f + 16.0f);
  EXPECT_FLOAT_EQ(jump->y, 275.0f);
  ASSERT_TRUE(FindText(texts, "left"));
  EXPECT_EQ(Rgb(*FindText(texts, "left")), (std::vector<int>{255, 255, 255}));
  // Six bars under the glyphs and the wide volume bar.
  const auto bars = CallsOf(hl::CurrentFrame(), Bar2Image);
  // The volume bar is drawn after the six row bars, which is why it is found at index 6. A change
  // of drawing order breaks the checks on it.
  ASSERT_EQ(bars.size(), 7u);
  EXPECT_FLOAT_EQ(bars[0].scaleX, 0.64f);
  EXPECT_FLOAT_EQ(bars[6].x, 780.0f);
  EXPECT_FLOAT_EQ(bars[6].scaleX, 1.25f);
  EXPECT_FLOAT_EQ(bars[6].scaleY, 0.75f);
  EXPECT_EQ(Rgb(bars[6]), (std::vector<int>{55, 200, 255}));
}

TEST_F(OptionsScreen, ItemLinesAndTheDisplaySize) {
  MenuCursor = 4;
  InputMode = 3;
  hl::ClearRecording();
  UpdateOptionsScreen();
  const auto texts = TextsOf(hl::CurrentFrame());
  const DrawnText* music = FindText(texts, "music");
  // The size follows the label on its line, in the same colour: one text.
  const DrawnText* size = FindText(texts, "size1024768");
  const DrawnText* players = FindText(texts, "players");
  const DrawnText* defaults = FindText(texts, "defaults");
  const DrawnText* back = FindText(texts, "exit");
  ASSERT_TRUE(music && size && players && defaults && back);
  EXPECT_FLOAT_EQ(music->x, 570.0f);  // left-aligned
  EXPECT_EQ(Rgb(*music), (std::vector<int>{0, 75, 255}));
  EXPECT_EQ(Rgb(*size), (std::vector<int>{255, 0, 0}));
  std::vector<float> ones;  // the glyphs of "1" on that line
  for (const auto& c : CallsOf(hl::CurrentFrame(), FontImage))
    if (c.frame == 28 && c.y == 400.0f) ones.push_back(c.x);
  // The size is centred by itself on 780, with eight characters at a pitch of 17: 780 - 68 + 17 =
  // 729. A single entry also proves that no other "1" stands on this line.
  EXPECT_EQ(ones, (std::vector<float>{780.0f - 8 * 17 * 0.5f + 17.0f}));
  EXPECT_FLOAT_EQ(players->x, 710.0f - 7 * 16 * 0.5f + 16.0f);
  EXPECT_FLOAT_EQ(defaults->scale, 1.0f);
  EXPECT_FLOAT_EQ(defaults->y, 550.0f);
  EXPECT_FLOAT_EQ(back->y, 670.0f);
  EXPECT_EQ(Rgb(*back), (std::vector<int>{0, 75, 255}));
  const auto magic = CallsOf(hl::CurrentFrame(), MagicPicture);
  ASSERT_EQ(magic.size(), 1u);
  EXPECT_FLOAT_EQ(magic[0].x, 512.0f);
}

TEST_F(OptionsScreen, TheKnobIsTheHeroRestingOverTheVolume) {
  MusicVolume = 40;
  InputMode = 3;
  ASSERT_EQ(HeroAct, 14);
  ASSERT_EQ(HeroMaxFrame, 30);
  std::vector<int> wraps;
  for (int frame = 1; frame <= 700; ++frame) {
    hl::ClearRecording();
    UpdateOptionsScreen();
    // The animation restarts at exactly 20, so equality marks the restart frames. They come 134
    // updates apart: 333, 467, 601.
    if (HeroFrame == 20.0f) wraps.push_back(frame);
    if (frame == 1) {
      const auto knob = CallsOf(hl::CurrentFrame(), HeroImage);
      ASSERT_EQ(knob.size(), 1u);
      // The knob stands at 730 + volume, so 40 gives 770. The dragging tests below use the same
      // relation the other way round.
      EXPECT_FLOAT_EQ(knob[0].x, 770.0f);
      EXPECT_FLOAT_EQ(knob[0].y, 245.0f);
      EXPECT_FLOAT_EQ(knob[0].scaleX, 0.7f);
      // With HeroAct at 14 the expected picture comes from row 15 of the table, not row 14.
      EXPECT_EQ(knob[0].frame, HeroAnimTable[15][1]);
    }
  }
  EXPECT_EQ(wraps, (std::vector<int>{333, 467, 601}));
  // The knob is drawn at scale 0.7; the global scale has to be back at 1 afterwards, or later
  // drawing would shrink too.
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f);
}

// --- Selection ------------------------------------------------------------------

struct BoxCase {
  const char* name;
  int resolution;
  int x, y;
  int32_t item;  // 0: none (the selection stays)
};
// GoogleTest finds this overload by the argument's type and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class OptionsHitBox : public OptionsScreen, public ::testing::WithParamInterface<BoxCase> {};

// The boxes include their far edge: 560 + 290 = 850 still hits the volume and 225 + 40 + 1 = 266
// misses. At scale 0.625 the width 181.25 is cut to 181, so x 531 hits and 532 misses.
TEST_P(OptionsHitBox, PointerSelects) {
  const BoxCase& c = GetParam();
  UseResolution(c.resolution);
  MenuCursor = 7;
  PointAt(c.x, c.y);
  UpdateOptionsScreen();
  EXPECT_EQ(MenuCursor, c.item != 0 ? c.item : 7);
}

// Item 1: (560, 225, 290, 40) at 1, (350, 140, 181, 25) at 0.625.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsHitBox,
    ::testing::Values(BoxCase{"VolumeTopLeft", 2, 560, 225, 1}, BoxCase{"VolumeFar", 2, 850, 265, 1},
                      BoxCase{"LeftOfVolume", 2, 559, 240, 0}, BoxCase{"BelowVolume", 2, 700, 266, 0},
                      BoxCase{"Effects", 2, 600, 300, 2}, BoxCase{"Defaults", 2, 600, 570, 7},
                      BoxCase{"LeftKey", 2, 240, 215, 9}, BoxCase{"MouseUse", 2, 315, 420, 14},
                      BoxCase{"BackButton", 2, 505, 670, 8},
                      BoxCase{"SmallVolumeTopLeft", 0, 350, 140, 1},
                      BoxCase{"SmallVolumeFar", 0, 531, 165, 1},
                      BoxCase{"SmallRightOfVolume", 0, 532, 150, 0},
                      BoxCase{"SmallBelowVolume", 0, 400, 166, 0}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// Up and down run through all 14 items as one ring, so 8 leads on to 9 and 14 to 1. Left goes to
// item 9 and right to item 1 from wherever the cursor is. Left on item 9 changes nothing but still
// plays the list sound.
TEST_F(OptionsScreen, ArrowKeysMoveWrapAndJump) {
  const struct {
    int32_t from;
    int key;
    int32_t to;
  } cases[] = {{1, kUp, 14}, {14, kDown, 1}, {8, kDown, 9}, {5, kUp, 4},
               {3, kLeft, 9}, {12, kRight, 1}, {9, kLeft, 9}};
  for (const auto& c : cases) {
    MenuCursor = c.from;
    PastSoundGuards();
    hl::ClearSoundLog();
    FrameAfterKey(c.key);
    EXPECT_EQ(MenuCursor, c.to) << c.from << " " << c.key;
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{SfxFile("list")}));
  }
}

// --- Activation -----------------------------------------------------------------

TEST_F(OptionsScreen, VolumeByKeySteps25AndWraps) {
  // A step past 100 goes to 0 and is not cut to 100: 90 + 25 = 115 gives 0, while 75 + 25 = 100
  // stays.
  const std::pair<int32_t, int32_t> cases[] = {{0, 25}, {75, 100}, {90, 0}, {100, 0}, {30, 55}};
  for (auto [before, after] : cases) {
    MenuCursor = 1;
    MusicVolume = before;
    PastSoundGuards();
    hl::ClearSoundLog();
    FrameAfterKey(kEnter);
    EXPECT_EQ(MusicVolume, after) << before;
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{SfxFile("select")}));
    EXPECT_EQ(HeroGrab, 0);  // the button is not held: the drag ends at once
  }
}

TEST_F(OptionsScreen, EffectsToggleWithTheTeleportSoundBothWays) {
  MenuCursor = 2;
  for (int32_t before : {1, 0}) {
    SoundOn = before;
    PastSoundGuards();
    hl::ClearSoundLog();
    FrameAfterKey(kSpace);
    EXPECT_EQ(SoundOn, 1 - before);
    const auto sounds = SoundsPlayed();
    // Counts the teleport sound alone, so other sounds of the same key press do not matter. It has
    // to be heard once even when the press turns the effects off.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SfxFile("teleport")), 1) << before;
  }
}

TEST_F(OptionsScreen, FullScreenAndResolutionReopenTheDisplay) {
  FullScreen = 0;
  MenuCursor = 3;
  FrameAfterKey(kEnter);
  EXPECT_EQ(FullScreen, 1);
  FrameAfterKey(kEnter);
  EXPECT_EQ(FullScreen, 0);

  FullScreen = 0;
  // Starts at the last size, so that the first step shows the wrap from 2 to 0.
  ResolutionIndex = 2;
  const struct {
    int32_t index;
    int width;
    float scale;
  } steps[] = {{0, 640, 0.625f}, {1, 800, 0.78125f}, {2, 1024, 1.0f}};
  for (const auto& s : steps) {
    MenuCursor = 4;
    FrameAfterKey(kEnter);
    EXPECT_EQ(ResolutionIndex, s.index);
    EXPECT_EQ(pf::DisplayWidth(), s.width);
    EXPECT_FLOAT_EQ(UIScale, s.scale);
  }
  // A value from outside steps as the formula gives.
  ResolutionIndex = -3;
  // The remainder keeps the sign in C++: (-3 + 1) % 3 is -2, not 1.
  FrameAfterKey(kEnter);
  EXPECT_EQ(ResolutionIndex, -2);
}

// A full-screen size that the desktop has no mode for, chosen on the options
// screen, covers the desktop with the frame scaled to fit between bars; a
// size with a mode, and a window, show the frame as it is.
TEST_F(OptionsScreen, AFullScreenSizeWithoutAModeIsShownScaledOnTheDesktop) {
  struct Shown {
    int32_t index;   // ResolutionIndex after the step
    int x, y, w, h;  // the frame in the window
  };
  // The frame keeps its 4:3 shape and is centred. On 1280 x 1024, 640 x 480 doubles to 1280 x 960,
  // leaving bars of (1024 - 960) / 2 = 32. On 1920 x 1080 the height limits it: 1440 x 1080, with
  // bars of (1920 - 1440) / 2 = 240.
  const struct {
    const char* desktop;
    int width, height;
    bool gameModes;
    std::vector<Shown> steps;  // 640 x 480, 800 x 600, 1024 x 768
  } cases[] = {
      {"1024 x 768 alone", 1024, 768, false,
       {{0, 0, 0, 1024, 768}, {1, 0, 0, 1024, 768}, {2, 0, 0, 1024, 768}}},
      {"1280 x 1024 alone", 1280, 1024, false,
       {{0, 0, 32, 1280, 960}, {1, 0, 32, 1280, 960}, {2, 0, 32, 1280, 960}}},
      {"1920 x 1080 alone", 1920, 1080, false,
       {{0, 240, 0, 1440, 1080}, {1, 240, 0, 1440, 1080}, {2, 240, 0, 1440, 1080}}},
      {"1280 x 1024 with the game's modes", 1280, 1024, true,
       {{0, 0, 0, 640, 480}, {1, 0, 0, 800, 600}, {2, 0, 0, 1024, 768}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.desktop);
    hl::SetDesktop(c.width, c.height, c.gameModes);
    FullScreen = 1;
    ResolutionIndex = 2;
    OpenGraphics();  // as at start-up
    for (const Shown& s : c.steps) {
      MenuCursor = 4;
      FrameAfterKey(kEnter);
      ASSERT_EQ(ResolutionIndex, s.index);
      const pf::FramePlacement f = pf::ShownFrame();
      // A shown width equal to the display's own means no scaling, and the window then has the
      // frame's size. Otherwise the window covers the whole desktop.
      const bool exact = s.w == pf::DisplayWidth();
      EXPECT_EQ(f.windowW, exact ? s.w : c.width) << s.index;
      EXPECT_EQ(f.windowH, exact ? s.h : c.height) << s.index;
      EXPECT_EQ(std::vector<int>({f.x, f.y, f.w, f.h}), std::vector<int>({s.x, s.y, s.w, s.h}))
          << s.index;
    }
    // Back to a window: the frame as it is, whatever the desktop.
    ResolutionIndex = 0;
    // Leaving full screen reopens the display, and that is when the index written directly above
    // takes effect: the window comes up at 640 x 480.
    MenuCursor = 3;
    FrameAfterKey(kEnter);
    ASSERT_EQ(FullScreen, 0);
    const pf::FramePlacement f = pf::ShownFrame();
    EXPECT_EQ(std::vector<int>({f.windowW, f.windowH, f.x, f.y, f.w, f.h}),
              std::vector<int>({640, 480, 0, 0, 640, 480}));
  }
}

TEST_F(OptionsScreen, OwnPointerOptionShowsOrHidesTheSystemPointer) {
  MenuCursor = 5;
  HideSystemCursor = 1;
  FrameAfterKey(kEnter);
  EXPECT_EQ(HideSystemCursor, 0);
  EXPECT_TRUE(hl::PointerVisible());
  FrameAfterKey(kEnter);
  EXPECT_EQ(HideSystemCursor, 1);
  EXPECT_FALSE(hl::PointerVisible());
  HideSystemCursor = 3;  // from outside: 1 - (3 mod 2)
  FrameAfterKey(kEnter);
  EXPECT_EQ(HideSystemCursor, 0);
  HideSystemCursor = -1;
  FrameAfterKey(kEnter);
  // -1 % 2 is -1 in C++, so the same formula gives 1 - (-1) = 2.
  EXPECT_EQ(HideSystemCursor, 2);
}

TEST_F(OptionsScreen, DefaultsKeepTheDisplayModeAndRestoreTheRest) {
  // The values that should be restored start away from their defaults, so that each check below
  // sees a real change.
  FullScreen = 0;
  HideSystemCursor = 0;
  ResolutionIndex = 0;
  KeyLeft = 65;
  KeyRight = 66;
  KeyJump = 67;
  KeyUse = 68;
  MouseJumpButton = 3;
  MouseUseButton = 3;
  MusicVolume = 10;
  SoundOn = 0;
  MenuCursor = 7;
  FrameAfterKey(kEnter);
  EXPECT_EQ(FullScreen, 0);
  EXPECT_EQ(HideSystemCursor, 1);
  EXPECT_EQ(ResolutionIndex, 2);
  EXPECT_EQ((std::vector<int32_t>{KeyLeft, KeyRight, KeyJump, KeyUse}),
            (std::vector<int32_t>{37, 39, 38, 40}));
  EXPECT_EQ(MouseJumpButton, 1);
  EXPECT_EQ(MouseUseButton, 2);
  EXPECT_EQ(MusicVolume, 50);
  EXPECT_EQ(SoundOn, 1);
  // Not just the index but the display itself has changed, from the smallest size to 1024 wide.
  EXPECT_EQ(pf::DisplayWidth(), 1024);
}

TEST_F(OptionsScreen, BackSavesTheOptionsAndProfilesOpenTheIntro) {
  MusicVolume = 35;
  MenuCursor = 8;
  hl::ClearSoundLog();
  FrameAfterKey(kEnter);
  EXPECT_EQ(ScreenName, "pretitle");
  EXPECT_EQ(Int32s(ReadUserFile("options.dat")).at(0), 35);
  const auto sounds = SoundsPlayed();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SfxFile("unselect")), 1);

  // The first half has left for "pretitle", so the screen is set again before the second item is
  // tried.
  SetScreen("options");
  MenuCursor = 6;
  FrameAfterKey(kEnter);
  EXPECT_EQ(ScreenName, "preplayers");
  EXPECT_EQ(FadeCounter, 200);
}

TEST_F(OptionsScreen, AClickOffEveryBoxActsOnTheLastHoveredItem) {
  FullScreen = 0;
  PointAt(600, 355);  // item 3
  UpdateOptionsScreen();
  ASSERT_EQ(MenuCursor, 3);
  // No box lies here, so the selection stays at 3 and the click acts on MenuCursor, not on what is
  // under the pointer.
  PointAt(20, 20);
  TapButton();
  UpdateOptionsScreen();
  EXPECT_EQ(FullScreen, 1);
  EXPECT_EQ(MenuCursor, 3);
}

// --- The volume drag ------------------------------------------------------------

TEST_F(OptionsScreen, DraggingTheKnobSetsPausesAndResumesTheMusic) {
  MusicVolume = 50;
  SetMusic(0);
  ASSERT_TRUE(MusicChannel);
  // The music's source identifies it in the log later on, when its last pause or resume is looked
  // up.
  const std::string music = hl::SoundLog().front().source;
  PointAt(600, 240);
  UpdateOptionsScreen();
  ASSERT_EQ(MenuCursor, 1);
  HoldButton(1, true);
  UpdateOptionsScreen();
  ASSERT_EQ(HeroGrab, 1);
  // The volume is x - 730, held within 0 to 100: 780 gives 50, 700 gives 0 and 2000 gives 100.
  // Reaching 0 pauses the music, and moving up again resumes it. The button stays down throughout.
  const struct {
    int x;
    int32_t volume;
    bool paused;
  } moves[] = {{830, 100, false}, {780, 50, false}, {700, 0, true}, {780, 50, false}, {2000, 100, false}};
  for (const auto& m : moves) {
    PointAt(m.x, 240);
    UpdateOptionsScreen();
    EXPECT_EQ(MusicVolume, m.volume) << m.x;
    EXPECT_EQ(testsupport::LastLeftPaused(music), m.paused) << m.x;
  }
  PointAt(780, 240);
  UpdateOptionsScreen();
  // The channel's volume runs from 0 to 1, so 50 arrives as 0.5.
  EXPECT_FLOAT_EQ(hl::SoundLog().back().volume, 0.5f);
  HoldButton(1, false);
  // The release is noticed by an update, so one has to run before the pointer moves on; the move
  // to 830 must then leave the volume at 50.
  UpdateOptionsScreen();
  EXPECT_EQ(HeroGrab, 0);
  PointAt(830, 240);
  UpdateOptionsScreen();
  EXPECT_EQ(MusicVolume, 50);  // no longer dragged
}

TEST_F(OptionsScreen, DragAtTheSmallestScale) {
  UseResolution(0);
  PointAt(400, 150);
  HoldButton(1, true);
  UpdateOptionsScreen();  // selects and grabs
  PointAt(500, 150);
  UpdateOptionsScreen();
  // The pointer is first scaled back to the 1024-wide layout: 500 / 0.625 = 800, and 800 - 730 =
  // 70.
  EXPECT_EQ(MusicVolume, 70);
}

// --- The key and button prompts ---------------------------------------------------

class Prompts : public OptionsScreen {
 protected:
  // Presses at the given polls of the next prompt.
  void PressAt(std::vector<std::pair<int, std::vector<int>>> plan) {
    // The plan is captured by copy, since the hook runs inside the later prompt, when PressAt has
    // returned and its argument is gone.
    OnEveryPoll([this, plan](int) {
      for (const auto& [poll, keys] : plan)
        if (PollsSinceStart() == poll)
          for (int vk : keys) hl::PressKey(vk);
    });
  }
};

TEST_F(Prompts, WaitForKeyTakesTheHighestKeyOfThePass) {
  // Of several keys in one pass the highest code wins, so A with B gives 66. Esc by itself keeps
  // the current binding, the third argument 37, but with A pressed too the 65 wins.
  const struct {
    std::vector<int> keys;
    int32_t result;
  } cases[] = {{{kA}, 65}, {{kA, kB}, 66}, {{kEsc}, 37}, {{150}, 150}, {{kEsc, kA}, 65}};
  for (const auto& c : cases) {
    PressAt({{0, c.keys}});
    EXPECT_EQ(WaitForKey(280, 225, 37), c.result);
    // The prompt must use up the key hits, or the same press would act again on the screen behind
    // it.
    EXPECT_EQ(pf::KeyHit(kA) + pf::KeyHit(kB), 0);
  }
}

TEST_F(Prompts, AKeyOutsideTheBindableCodesIsNotTaken) {
  // Code 230 is ignored and the prompt goes on waiting; the poll count shows that it was the later
  // A that ended it.
  PressAt({{0, {230}}, {5, {kA}}});
  EXPECT_EQ(WaitForKey(280, 225, 37), 65);
  EXPECT_GE(PollsSinceStart(), 6);
}

TEST_F(Prompts, ThePromptBlinksHalfASecondOnHalfOff) {
  std::vector<std::vector<int>> colours;
  std::vector<std::vector<int>> bars;
  OnEveryPoll([&](int) {
    for (const DrawnText& t : TextsOf(hl::LastPresentedFrame()))
      if (t.text == "presskey") colours.push_back(Rgb(t));
    for (const auto& c : CallsOf(hl::LastPresentedFrame(), Bar2Image))
      if (c.x == 100.0f && c.y == 200.0f) bars.push_back(Rgb(c));
    if (PollsSinceStart() == 3) hl::PressKey(kEsc);
  });
  // The colour changes at 1500, so this start puts two frames before the change and two after it.
  // Esc at poll 3 ends the prompt after the fourth.
  pf::SetManualTime(1480);  // frames at 1480, 1497, 1514, 1531
  WaitForKey(100, 200, 37);
  const std::vector<int> white{255, 255, 255}, black{0, 0, 0};
  EXPECT_EQ(colours, (std::vector<std::vector<int>>{white, white, black, black}));
  ASSERT_FALSE(bars.empty());
  EXPECT_EQ(bars[0], (std::vector<int>{255, 50, 50}));
}

TEST_F(Prompts, BindingAKeyFromTheScreenLeavesThePointerOnTheRowAndSavesTheCode) {
  UseResolution(0);
  MenuCursor = 11;
  InputMode = 3;
  TapKey(kEnter);
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 0) {
      hl::PressKey(150);
      // A stray click far from the row: the prompt has to move the pointer back and drop the
      // click, as checked below.
      hl::ClickMouse(1, 5, 5);
    }
  });
  UpdateOptionsScreen();
  EXPECT_EQ(KeyJump, 150);
  EXPECT_EQ(pf::MouseX(), 175);  // Int(280 * 0.625)
  EXPECT_EQ(pf::MouseY(), 171);  // Int(275 * 0.625)
  EXPECT_EQ(pf::MouseHit(1), 0);
  hl::ClearRecording();
  UpdateOptionsScreen();
  EXPECT_EQ(Glyphs().at(2).frame, 109);
  SaveOptions();
  EXPECT_EQ(Int32s(ReadUserFile("options.dat")).at(6), 150);
  // Wiped so that the 150 can come only from the file.
  KeyJump = 0;
  LoadOptions();
  EXPECT_EQ(KeyJump, 150);
}

TEST_F(Prompts, AClosedWindowInsideThePromptAsksToQuit) {
  bool asked = false;
  OnEveryPoll([&](int) {
    const int p = PollsSinceStart();
    if (p == 0) hl::RequestClose();
    // The question opens a few polls after the close request, so the hook waits for its text.
    // Answering no returns to the key prompt, which is still open and needs the Esc below to end.
    if (p > 0 && !asked && FindText(TextsOf(hl::LastPresentedFrame()), "quit?")) {
      asked = true;
      hl::PressKey(78);  // N
    } else if (asked && p > 4) {
      hl::PressKey(kEsc);
    }
  });
  EXPECT_EQ(WaitForKey(280, 225, 37), 37);
  EXPECT_TRUE(asked);
  EXPECT_EQ(QuitGame, 0);
}

TEST_F(Prompts, WaitForMouseButton) {
  // As with keys, the highest button wins, 3 over 1, and Esc keeps the current one. The pointer
  // ends on the prompt's own position, not where the click was made.
  const struct {
    std::vector<int> buttons;
    bool esc;
    int32_t result;
  } cases[] = {{{2}, false, 2}, {{1, 3}, false, 3}, {{}, true, 1}};
  for (const auto& c : cases) {
    OnEveryPoll([&](int) {
      if (PollsSinceStart() != 0) return;
      for (int b : c.buttons) hl::ClickMouse(b, 300, 300);
      if (c.esc) hl::PressKey(kEsc);
    });
    EXPECT_EQ(WaitForMouseButton(280, 385, 1), c.result);
    EXPECT_EQ(pf::MouseX(), 280);
    EXPECT_EQ(pf::MouseY(), 385);
  }
}

TEST_F(Prompts, MouseRowsOpenTheButtonPrompt) {
  MenuCursor = 14;
  std::vector<DrawnText> shown;
  InputMode = 3;
  TapKey(kEnter);
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 0) {
      // The prompt's first frame has already been presented at poll 0. The text is kept here
      // because the click ends the prompt.
      shown = TextsOf(hl::LastPresentedFrame());
      hl::ClickMouse(3, 5, 5);
    }
  });
  UpdateOptionsScreen();
  EXPECT_EQ(MouseUseButton, 3);
  EXPECT_TRUE(FindText(shown, "pressbutton"));
}

}  // namespace
