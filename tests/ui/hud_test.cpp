/*
 * Draws the head-up display into a recording and checks the draw calls and the counters it leaves
 * behind. A test sets the game's global state, calls DrawHud through Frame, and reads the calls
 * back by picture with CallsOf or as text for the golden scenes with FrameLines. DrawHud also
 * moves state on: the panel's slide, the air bar, the countdown's alpha and the key bob change
 * from frame to frame. The number of Frame calls therefore matters, and a test that looks at one
 * frame clears the recording just before it. GoalArrow calls DrawGoalArrow directly, without the
 * rest of the display.
 */
#include "ui/hud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "hud_fixture.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "world/level_setup.h"

namespace {

namespace hl = pf::headless;
using drawtest::AddItem;
using hudtest::GoldenFile;

class Hud : public hudtest::HudTest {
 protected:
  // A level in play with every part of the display on show.
  static void FillCounters() {
    Lives = 3;
    Treasure = 125;
    Score = 4500;
    HeroHp = 52;
    Gold = 7;
    Tickets = 2;
    GreatFairies = 1;
    HeroKeys = {1, 0, 1};
    Oxygen = 300;
    AirBarX = 24;
    StatusPanelSide = 1;
    // One step short of the end: the next frame takes it to 64, where the panel stands fully in.
    StatusPanelSlide = 63;
    FadeCounter = 1;
    CountdownAlpha = 0.5f;
    CountdownMinutes = 1;
    CountdownSeconds = 5;
    QuestMode = QuestType::Fairies;
    FairiesLeft = 3;
    LevelNumber = 2;
    IdleDotAlpha = 50;
    Wobble = 2;
  }

  // The camera that puts the hero (1000, 500) in the middle of the view.
  static void CentreCamera() {
    // Reads the display size, so UseResolution must come first. 1024 x 768 gives (1000 - 512, 500
    // - 384) = (488, 116), and 640 x 480 gives (680, 260); the expected screen positions in the
    // tests are worked out from these.
    CameraX = HeroX - static_cast<float>(pf::DisplayWidth()) * 0.5f;
    CameraY = HeroY - static_cast<float>(pf::DisplayHeight()) * 0.5f;
  }

  // One frame of the display, as the level drawing calls it.
  static void Frame() {
    // Set anew on each call, so a frame starts at the interface scale whatever the drawing before
    // it left.
    pf::SetScale(UIScale, UIScale);
    DrawHud();
  }

  // Clearing first limits the text to a single frame. The counters still move on by one step, so
  // two calls in a row need not give the same lines.
  std::string FrameLines() {
    hl::ClearRecording();
    Frame();
    return Recorded();
  }
};

// --- Golden scenes -----------------------------------------------------------

TEST_F(Hud, FullDisplayGolden) {
  // The air caption blinks by the clock, so the golden text is stable only at a fixed time.
  pf::SetManualTime(1000);
  for (int res : {2, 0}) {
    UseResolution(res);
    CentreCamera();
    // Filled again for each resolution, because the frame of the previous pass has already moved
    // the slides and fades.
    FillCounters();
    testsupport::ExpectGoldenFile(GoldenFile(res == 2 ? "hud_full_1024" : "hud_full_640"),
                                  FrameLines());
  }
}

TEST_F(Hud, TvRoomGolden) {
  FillCounters();
  TvMode = 1;
  testsupport::ExpectGoldenFile(GoldenFile("hud_tv"), FrameLines());
}

TEST_F(Hud, PauseScreenGolden) {
  FillCounters();
  ScreenName = "main";
  Rating = 80;
  SkillShield = 25;
  SkillKungFu = 2;
  testsupport::ExpectGoldenFile(GoldenFile("hud_pause"), FrameLines());
  // The panel goes on sliding behind the pause screen: 63 becomes 64 and the side stays.
  EXPECT_EQ(StatusPanelSide, 1);
  EXPECT_EQ(StatusPanelSlide, 64);
}

TEST_F(Hud, GoalBoxGolden) {
  struct Case {
    const char* name;
    int32_t quest, left, boss, hp;
  };
  // The quest number picks the goal's wording, and the rows cover its edges: a boss without hit
  // points, a goal already met with nothing left, and a quest number of -1.
  const Case cases[] = {
      {"fairies", 0, 3, 0, 0},       {"coins", 1, 12, 0, 0},     {"enemies", 2, 4, 0, 0},
      {"boss", 3, 1, 5, 30},         {"boss without hit points", 3, 1, 5, 0},
      {"met", 3, 0, 5, 30},          {"named quest", 4, 0, 0, 0}, {"unknown", -1, 2, 0, 0},
  };
  BossMax[5] = 60;
  BossName[5] = "Mole King";
  QuestName1 = "Find Ida";
  QuestName2 = "she hides";
  std::string text;
  for (const Case& c : cases) {
    QuestMode = c.quest;
    FairiesLeft = c.left;
    BossKind = c.boss;
    BossHp = c.hp;
    // Keeps the air meter out of sight. It is set for each case because drawing a frame can move
    // it.
    AirBarX = -10;
    // All cases go into one golden text, each under a heading with its name, so a difference can
    // be traced to its case.
    text += std::string("# ") + c.name + "\n" + FrameLines();
  }
  testsupport::ExpectGoldenFile(GoldenFile("hud_goal_box"), text);
}

// --- Counters panel ----------------------------------------------------------

struct PanelCase {
  // Expected screen positions for one resolution and side. The rows are the y values of the first
  // panels in drawing order, and the scale is 0.75 times UIScale, so 0.46875 at 640.
  const char* name;
  int res;
  int32_t side;
  float panelX, iconX, numberX;
  std::vector<float> rows;
  float scale;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of PanelCase.
// Failures then print the case name instead of raw bytes.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class StatusPanel : public Hud, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(StatusPanel, StandsFullyInAtItsSide) {
  const PanelCase& c = GetParam();
  UseResolution(c.res);
  CentreCamera();
  // The hero in the half away from the panel, so it stays fully in.
  HeroX += c.side > 0 ? 10.0f : -10.0f;
  StatusPanelSide = c.side;
  StatusPanelSlide = 64;
  GreatFairies = 2;
  Gold = 5;
  Frame();
  const auto panels = CallsOf(Bar2Image);
  // The counter rows are the first calls with this picture and are compared by index; further
  // calls with it are allowed.
  ASSERT_GE(panels.size(), 3u);
  for (size_t k = 0; k < c.rows.size(); ++k) {
    EXPECT_FLOAT_EQ(panels[k].x, c.panelX) << k;
    EXPECT_FLOAT_EQ(panels[k].y, c.rows[k]) << k;
    EXPECT_FLOAT_EQ(panels[k].scaleX, c.scale);
    EXPECT_FLOAT_EQ(panels[k].alpha, 1.0f);  // 64 * 0.0175 = 1.12, clamped
  }
  const auto bag = CallsOf(ImageLib[3][37]);
  ASSERT_EQ(bag.size(), 1u);
  EXPECT_FLOAT_EQ(bag[0].x, c.iconX);
  EXPECT_EQ(bag[0].frame, 4);
  ASSERT_EQ(CallsOf(EffectImages[19]).size(), 1u);
  ASSERT_EQ(CallsOf(ImageLib[3][36]).size(), 1u);
  // The gold's one digit, half an advance right of the number's x.
  const auto glyphs = CallsOf(FontImage);
  ASSERT_FALSE(glyphs.empty());
  // A text of n glyphs starts at x - n * advance / 2 + advance, which for one glyph is half an
  // advance right. The advance is cut to a whole number first: 12 at 1024 puts the glyph at 22 + 6
  // = 28, while 7.5 becomes 7 at 640 and gives 13.5 + 3.5 = 17.
  EXPECT_FLOAT_EQ(glyphs[0].x, c.numberX + static_cast<float>(static_cast<int>(12 * UIScale)) * 0.5f);
  EXPECT_FLOAT_EQ(glyphs[0].y, c.rows[0]);
}

// At 640 the panel's own point is cut to whole pixels, 34 * 0.625 = 21.25 to 21 and 90 * 0.625 =
// 56.25 to 56. The offsets of the icon and the number from it are not: 25 * 0.625 = 15.625 and 12
// * 0.625 = 7.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatusPanel,
    ::testing::Values(PanelCase{"LeftAt1024", 2, 1, 34, 59, 22, {90, 125, 160}, 0.75f},
                      PanelCase{"RightAt1024", 2, -1, 990, 965, 995, {90, 125, 160}, 0.75f},
                      PanelCase{"LeftAt640", 0, 1, 21, 21 + 15.625f, 21 - 7.5f, {56, 78, 100},
                                0.46875f}),
    [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

TEST_F(Hud, PanelChangesSidesAwayFromTheHero) {
  StatusPanelSide = 1;
  StatusPanelSlide = 0;
  CameraX = HeroX - 600.0f;  // the hero's screen x 600: the right half
  HeroX = CameraX + 400.0f;  // left of the middle
  // From a slide of 0 the first frame reaches -1 and flips the side. Each later frame adds one, so
  // slides[i] is i - 1: 0 at index 1, 63 at 64 and 64 at 65, which is why 66 frames are run.
  std::vector<int32_t> sides, slides;
  for (int frame = 1; frame <= 66; ++frame) {
    Frame();
    sides.push_back(StatusPanelSide);
    slides.push_back(StatusPanelSlide);
  }
  EXPECT_EQ(sides[0], -1);
  EXPECT_EQ(slides[0], -1);  // one frame below 0: the side changes
  EXPECT_EQ(slides[1], 0);
  EXPECT_EQ(slides[64], 63);
  EXPECT_EQ(slides[65], 64);
  hl::ClearRecording();
  Frame();
  EXPECT_EQ(StatusPanelSlide, 64);  // stays in
  EXPECT_FLOAT_EQ(CallsOf(Bar2Image)[0].x, 990.0f);
}

TEST_F(Hud, HeroAtTheMiddleCountsAsRight) {
  // Puts the hero at screen x 512, exactly half of 1024. The right-hand panel then gives way, 10
  // to 9, and the left-hand one comes in, 9 to 10, going on from the slide the first frame left.
  CameraX = HeroX - 512.0f;
  StatusPanelSide = -1;
  StatusPanelSlide = 10;
  Frame();
  EXPECT_EQ(StatusPanelSlide, 9);
  StatusPanelSide = 1;
  Frame();
  EXPECT_EQ(StatusPanelSlide, 10);
}

TEST_F(Hud, PanelShowsTheGreatFairiesRowOnlyWithSome) {
  // The value doubles as the expected number of draws. That works for 0 and 1 only, since the row
  // is drawn once however many there are.
  for (int32_t great : {0, 1}) {
    GreatFairies = great;
    hl::ClearRecording();
    Frame();
    EXPECT_EQ(CallsOf(ImageLib[3][36]).size(), static_cast<size_t>(great));
  }
}

TEST_F(Hud, OneFrameGoldBagDrawsItsOnlyFrame) {
  // The StatusPanel cases see the bag at frame 4, an index this one-frame picture does not have,
  // so frame 0 must be drawn instead.
  ImageLib[3][37] = pf::CreatePicture(40, 40, 1);
  Frame();
  const auto bag = CallsOf(ImageLib[3][37]);
  ASSERT_EQ(bag.size(), 1u);
  EXPECT_EQ(bag[0].frame, 0);
}

// --- Air meter ---------------------------------------------------------------

struct AirCase {
  int32_t oxygen, maxOxygen, fill;
};

TEST_F(Hud, AirMeterFillsByTheLimit) {
  // The heights match whole-number division in two steps, limit / 70 and then oxygen / that unit,
  // held to 0..70. 900 / 70 gives 12, so 300 is 25 high and 895 would be 74 but stops at 70. A
  // limit below 70 gives a unit of 0: any air then fills the meter and none leaves it empty. A
  // negative limit counts by its size, and the smallest int32_t, whose size does not fit the type,
  // must still give 0.
  const AirCase cases[] = {
      {300, 900, 25}, {660, 900, 55}, {672, 900, 56}, {895, 900, 70}, {0, 900, 0},
      {100, 140, 50}, {30, 69, 70},   {0, 69, 0},     {300, -900, 25}, {-50, 900, 0},
      {-5, 40, 0},    {5, std::numeric_limits<int32_t>::min(), 0},
  };
  for (const AirCase& c : cases) {
    Oxygen = c.oxygen;
    MaxOxygen = c.maxOxygen;
    // Put back for each case, since the previous frame slid the meter by a step.
    AirBarX = 24;
    hl::ClearRecording();
    Frame();
    const auto fill = CallsOf(OxygenFillImage);
    ASSERT_EQ(fill.size(), 1u) << c.oxygen << " of " << c.maxOxygen;
    EXPECT_FLOAT_EQ(fill[0].h, static_cast<float>(c.fill)) << c.oxygen << " of " << c.maxOxygen;
    EXPECT_FLOAT_EQ(fill[0].w, 12.0f);
    // The lower edge stays at 410 and the fill grows upwards from it.
    EXPECT_FLOAT_EQ(fill[0].y, 410.0f - static_cast<float>(c.fill));
  }
}

TEST_F(Hud, AirCaptionRedUntilTheMeterIsNearlyFullThenBlinks) {
  MaxOxygen = 900;
  AirBarX = 24;
  struct Case {
    int32_t oxygen, ms, g;
  };
  // 660 of 900 fills 55 and stays red at both times; 672 fills 56 and changes between white and
  // red. Red is 255 in both colours, so the green part alone tells them apart.
  for (const Case& c : {Case{660, 100, 0}, Case{660, 200, 0}, Case{672, 100, 255}, Case{672, 200, 0}}) {
    Oxygen = c.oxygen;
    pf::SetManualTime(c.ms);
    hl::ClearRecording();
    Frame();
    const auto glyphs = CallsOf(FontImage);
    // The caption "AIR" comes first, at scale 0.5 whatever the resolution.
    ASSERT_GE(glyphs.size(), 3u);
    // The loop checks only glyphs near the caption's line at y 300. Without this flag a missing
    // caption would pass unnoticed.
    bool found = false;
    for (const hl::DrawCall& g : glyphs) {
      if (std::fabs(g.y - 300.0f) > 3.0f) continue;
      EXPECT_FLOAT_EQ(g.scaleX, 0.5f);
      EXPECT_EQ(g.r, 255);
      EXPECT_EQ(g.g, c.g) << c.oxygen << " at " << c.ms;
      found = true;
    }
    EXPECT_TRUE(found);
  }
}

TEST_F(Hud, AirMeterSlidesInAndOut) {
  AirBarX = 0;
  Oxygen = 5;
  int in = 0;
  // The limit of 40 frames ends the loop if the meter never arrives, and the count then fails the
  // check. Going from 0 to 25 in 25 frames means one unit a frame.
  for (int frame = 1; frame <= 40 && AirBarX < 25; ++frame) {
    Frame();
    in = frame;
  }
  EXPECT_EQ(in, 25);
  Oxygen = 0;
  int drawn = 0;
  // At one unit a frame the way from 25 to -10 takes 35 frames, so 40 also show that the bar rests
  // at -10. It stops being drawn before it gets there, after frame 31.
  for (int frame = 1; frame <= 40; ++frame) {
    hl::ClearRecording();
    Frame();
    if (!CallsOf(OxygenBarImage).empty()) drawn = frame;
  }
  EXPECT_EQ(drawn, 31);
  EXPECT_EQ(AirBarX, -10);
}

// --- Countdown, keys, top bar and caption -----------------------------------

TEST_F(Hud, CountdownFadesInAndOut) {
  CountdownMinutes = 1;
  CountdownSeconds = 5;
  FadeCounter = 1;
  int full = 0;
  for (int frame = 1; frame <= 30 && full == 0; ++frame) {
    Frame();
    if (CountdownAlpha >= 1.0f) full = frame;
  }
  // Twenty frames fit a step of 0.05 from nothing to full. On the way out the twentieth step uses
  // up the last of the alpha, so frame 19 is the last to show the panel.
  EXPECT_EQ(full, 20);
  FadeCounter = 0;
  int shown = 0;
  for (int frame = 1; frame <= 30; ++frame) {
    hl::ClearRecording();
    Frame();
    if (!CallsOf(CountdownPanelImage).empty()) shown = frame;
  }
  EXPECT_EQ(shown, 19);
}

TEST_F(Hud, CountdownWritesSecondsWithTwoDigits) {
  FontImage = pf::CreatePicture(32, 32, 83);
  CountdownAlpha = 1.0f;
  FadeCounter = 1;
  CountdownMinutes = 1;
  CountdownSeconds = 5;
  HeroKeys = {0, 0, 0};
  Frame();
  // Glyph frames: digits from 27; the minutes at 910, the seconds at 962.
  std::vector<std::pair<float, int>> digits;
  for (const hl::DrawCall& g : CallsOf(FontImage))
    if (g.y == 739.0f) digits.emplace_back(g.x, g.frame);
  ASSERT_EQ(digits.size(), 3u);
  // The glyphs are 18 apart. The single minute digit is centred half an advance right of 910,
  // while the first of two second digits falls on 962 itself; 5 is written as 0 and 5, frames 27
  // and 32.
  EXPECT_EQ(digits[0], (std::pair<float, int>{910.0f + 9.0f, 28}));
  EXPECT_EQ(digits[1], (std::pair<float, int>{962.0f, 27}));
  EXPECT_EQ(digits[2], (std::pair<float, int>{962.0f + 18.0f, 32}));
}

TEST_F(Hud, KeysBobWhileOneIsHeld) {
  HeroKeys = {0, 1, 0};
  std::vector<float> frames;
  // At 0.25 a frame the bob reaches 7 on frame 28, is held there on frame 29 while the step turns,
  // and is back at 0 on frame 57. Frame 58 holds it again and turns the step upwards, so the frame
  // drawn afterwards leaves 0.25.
  for (int frame = 1; frame <= 58; ++frame) {
    Frame();
    frames.push_back(KeyBobFrame);
  }
  EXPECT_FLOAT_EQ(frames[27], 7.0f);
  EXPECT_FLOAT_EQ(frames[28], 7.0f);
  EXPECT_FLOAT_EQ(KeyBobStep, 0.25f);
  EXPECT_FLOAT_EQ(frames[56], 0.0f);
  EXPECT_FLOAT_EQ(frames[57], 0.0f);
  hl::ClearRecording();
  Frame();
  const auto key = CallsOf(KeyImages[1]);
  ASSERT_EQ(key.size(), 1u);
  EXPECT_FLOAT_EQ(key[0].x, 75.0f);
  EXPECT_FLOAT_EQ(key[0].y, 726.0f);
  // Two keys of one colour show the key but leave the bob and the panel.
  HeroKeys = {2, 0, 0};
  hl::ClearRecording();
  Frame();
  EXPECT_TRUE(CallsOf(KeyImages[0]).empty());
  // Still the value the last frame with one key left.
  EXPECT_FLOAT_EQ(KeyBobFrame, 0.25f);
}

TEST_F(Hud, HealthBarIsTheHitPointsWide) {
  HeroHp = 70;
  Frame();
  const auto health = CallsOf(HealthImage);
  ASSERT_EQ(health.size(), 1u);
  EXPECT_EQ(health[0].kind, hl::DrawKind::PictureRect);
  EXPECT_FLOAT_EQ(health[0].x, 60.0f);
  EXPECT_FLOAT_EQ(health[0].y, 58.0f);
  EXPECT_FLOAT_EQ(health[0].w, 70.0f);
  EXPECT_FLOAT_EQ(health[0].h, 12.0f);
}

TEST_F(Hud, BossBarIsThePercentOfTheFullHitPoints) {
  QuestMode = QuestType::Bosses;
  FairiesLeft = 1;
  // Six names, so the kinds 6 and -1 below are just outside the table and must give neither bar
  // nor name.
  BossName = {"", "", "Mole", "", "", ""};
  struct Case {
    int32_t kind, hp, max;
    float width;  // < 0: no bar
    bool name;
  };
  // The width is hp * 100 / max, held to 100: 30 of 60 is 50, and 90 of 60 would be 150. With a
  // full value of 0 or less there is no percentage to draw, yet the name stays; with no hit points
  // left both go.
  for (const Case& c : {Case{2, 30, 60, 50.0f, true}, Case{2, 90, 60, 100.0f, true},
                        Case{2, 30, 0, -1.0f, true}, Case{2, 30, -5, -1.0f, true},
                        Case{2, 0, 60, -1.0f, false}, Case{6, 30, 60, -1.0f, false},
                        Case{-1, 30, 60, -1.0f, false}}) {
    BossKind = c.kind;
    BossHp = c.hp;
    BossMax[2] = c.max;
    hl::ClearRecording();
    Frame();
    const auto bar = CallsOf(BossGoalImage);
    if (c.width < 0.0f) {
      EXPECT_TRUE(bar.empty()) << c.hp << " of " << c.max;
    } else {
      ASSERT_EQ(bar.size(), 1u);
      EXPECT_NEAR(bar[0].w, c.width, 1e-4f);
      EXPECT_FLOAT_EQ(bar[0].h, 33.0f);
    }
    bool small = false;
    // The boss name is the text at y 64, so one glyph on that line is enough to show it was
    // written.
    for (const hl::DrawCall& g : CallsOf(FontImage)) small = small || g.y == 64.0f;
    EXPECT_EQ(small, c.name) << c.kind << " " << c.hp << " of " << c.max;
  }
}

TEST_F(Hud, CaptionShowsTheAreaTextOrTheLevelInTheFirstArea) {
  FontImage = pf::CreatePicture(32, 32, 83);
  LevelNumber = 3;
  struct Case {
    const char* areaText;
    int32_t area, ms;
    size_t glyphs;  // on the caption's line
    int r;
  };
  // "Level 3": six glyphs; "Hi": two, red part 55 + 200 * sin(0.3 ms).
  for (const Case& c : {Case{"", 1, 0, 6, 255}, Case{"", 2, 0, 0, 0}, Case{"Hi", 2, 0, 2, 55},
                        Case{"Hi", 1, 300, 2, 255}}) {
    AreaText = c.areaText;
    CurrentArea = c.area;
    pf::SetManualTime(c.ms);
    hl::ClearRecording();
    Frame();
    std::vector<hl::DrawCall> caption;
    for (const hl::DrawCall& g : CallsOf(FontImage))
      if (std::fabs(g.y - 740.0f) < 3.0f) caption.push_back(g);
    ASSERT_EQ(caption.size(), c.glyphs) << c.areaText << " in " << c.area;
    if (caption.empty()) continue;
    EXPECT_EQ(caption[0].r, c.r);
    EXPECT_FLOAT_EQ(caption[0].scaleX, 0.75f);
  }
}

// --- Goal arrow ----------------------------------------------------------------

class GoalArrow : public Hud {
 protected:
  void SetUp() override {
    Hud::SetUp();
    // Set after the base SetUp so that this value stands: while a fairy is left, the arrow's
    // target is an item of kind 7.
    FairiesLeft = 1;
  }
  // Gives back the arrow's calls from this one draw, so an empty list means that no arrow was
  // shown.
  std::vector<hl::DrawCall> Arrow(float pulse = 1.0f) {
    hl::ClearRecording();
    DrawGoalArrow(pulse);
    return CallsOf(ArrowImage);
  }
};

TEST_F(GoalArrow, PointsAtTheFairy) {
  struct Case {
    float x, y, rotation, screenX, screenY;
  };
  // The hero at (1000, 500), the camera at (488, 116).
  for (const Case& c : {Case{1200, 500, 90, 712, 384}, Case{1000, 700, 180, 512, 584},
                        Case{800, 500, 270, 312, 384}, Case{1000, 300, 0, 512, 184},
                        Case{3000, 500, 90, 984, 384}, Case{1000, 1500, 180, 512, 728}}) {
    UseList.Clear();
    AddItem(7, c.x, c.y);
    const auto arrow = Arrow();
    ASSERT_EQ(arrow.size(), 1u) << c.x << "," << c.y;
    // Brings negative angles into the same range, so -90 counts as 270.
    EXPECT_NEAR(std::fmod(arrow[0].rotation + 360.0f, 360.0f), c.rotation, 1e-3f) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(arrow[0].x, c.screenX);
    EXPECT_FLOAT_EQ(arrow[0].y, c.screenY);
  }
}

TEST_F(GoalArrow, TakesALaterFairyOnlyWhenMuchNearer) {
  struct Case {
    float first, second, shownX;
  };
  // Fairies 200 below and right, at these distances; the arrow stands at the
  // target.
  for (const Case& c : {Case{500, 460, 1300 - 488}, Case{500, 440, 1240 - 488}}) {
    UseList.Clear();
    AddItem(7, 800.0f + c.first, 700);
    AddItem(7, 800.0f + c.second, 700);
    const auto arrow = Arrow();
    ASSERT_EQ(arrow.size(), 1u);
    EXPECT_FLOAT_EQ(arrow[0].x, c.shownX) << c.second;
  }
}

TEST_F(GoalArrow, LeadsToTheExitOnceTheFairiesAreFound) {
  FairiesLeft = 0;
  AddItem(7, 1200, 500);  // a fairy left over is no target
  struct Case {
    float distance;
    size_t arrows;
  };
  // The arrow is dropped close to the exit: none at 124, one from 125 on.
  for (const Case& c : {Case{100, 0}, Case{124, 0}, Case{125, 1}, Case{200, 1}}) {
    UseList.Clear();
    AddItem(9, 1000.0f - c.distance, 500);
    EXPECT_EQ(Arrow().size(), c.arrows) << c.distance;
  }
  UseList.Clear();
  EXPECT_TRUE(Arrow().empty());
}

TEST_F(GoalArrow, PulsesFromBlueToWhite) {
  AddItem(7, 1200, 500);
  struct Case {
    int32_t ms;
    int r, g, b;
  };
  // Blue stays at 255 while red and green rise together. The scale drawn is 0.1 below the pulse
  // passed in.
  for (const Case& c : {Case{0, 0, 0, 255}, Case{360, 255, 255, 255}}) {
    pf::SetManualTime(c.ms);
    const auto arrow = Arrow(1.125f);
    ASSERT_EQ(arrow.size(), 1u);
    EXPECT_EQ(arrow[0].r, c.r) << c.ms;
    EXPECT_EQ(arrow[0].g, c.g) << c.ms;
    EXPECT_EQ(arrow[0].b, c.b) << c.ms;
    EXPECT_FLOAT_EQ(arrow[0].scaleX, 1.025f);
  }
  // The arrow changes colour, scale and rotation, and must hand back the tint, scale 1 and no
  // rotation to whatever is drawn next.
  TintRed = 30;
  Arrow();
  int r, g, b;
  pf::GetColor(r, g, b);
  EXPECT_EQ(r, 30);
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(pf::GetRotation(), 0.0f);
}

TEST_F(GoalArrow, KeepsInsideTheSmallerView) {
  UseResolution(0);  // 640 x 480: a margin of trunc(40 * 0.625) = 25
  CameraX = 680.0f;
  CameraY = 260.0f;
  // The fairy's screen x is 100 - 680 = -580, so the arrow is held at the left margin and points
  // left.
  AddItem(7, 100, 500);
  const auto arrow = Arrow();
  ASSERT_EQ(arrow.size(), 1u);
  EXPECT_FLOAT_EQ(arrow[0].x, 25.0f);
  EXPECT_NEAR(std::fmod(arrow[0].rotation + 360.0f, 360.0f), 270.0f, 1e-3f);
}

TEST_F(Hud, MapLabelSitsBelowAndLeftOfThePoint) {
  FontImage = pf::CreatePicture(32, 32, 83);
  // The two fonts get separate pictures, so the count below proves that the label uses the small
  // one.
  SmallFontImage = pf::CreatePicture(16, 16, 83);
  DrawMapLabel("ab", 700, 300);
  const auto glyphs = CallsOf(SmallFontImage);
  ASSERT_EQ(glyphs.size(), 2u);
  // Centred on 700 - 488 - 100 = 112 (half an advance right), at 300 - 116 + 50.
  EXPECT_FLOAT_EQ(glyphs[0].x, 112.0f);
  EXPECT_FLOAT_EQ(glyphs[0].y, 234.0f);
}

TEST_F(Hud, StateStartsAndResets) {
  // Each value differs from its starting value, so a field the reset missed would show.
  StatusPanelSide = -1;
  StatusPanelSlide = 40;
  AirBarX = 20;
  KeyBobFrame = 3.0f;
  KeyBobStep = -0.25f;
  ResetGameState();
  EXPECT_EQ(StatusPanelSide, 1);
  EXPECT_EQ(StatusPanelSlide, 0);
  EXPECT_EQ(AirBarX, 0);
  EXPECT_FLOAT_EQ(KeyBobFrame, 0.0f);
  EXPECT_FLOAT_EQ(KeyBobStep, 0.25f);
}

}  // namespace
