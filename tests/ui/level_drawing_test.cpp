/*
 * Draws whole level frames with DrawLevel into a recording and checks the camera, the order of the
 * layers and what each kind of object leaves there. Tests fill the object lists and picture banks
 * through the draw fixture, draw, and read back the calls by picture. DrawLevel also updates state
 * as it runs: it eases the camera, moves tiles and the background, and counts the blinking of the
 * eyes. A second draw therefore starts from other values than the first. Several tests also check
 * that colour, alpha, scale, rotation and blend are restored for later drawing.
 */
#include "ui/level_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "ui/hud.h"
#include "ui/key_glyphs.h"

namespace {

using drawtest::AddBackTile;
using drawtest::AddEnemy;
using drawtest::AddItem;
using drawtest::AddParticle;
using drawtest::AddWall;
namespace hl = pf::headless;

class LevelDrawing : public drawtest::DrawTest {};

// --- Camera ----------------------------------------------------------------

struct CameraCase {
  // The area's right and bottom limits and the camera corner they should lead to. The name becomes
  // part of the test's name.
  const char* name;
  int32_t right, bottom;
  float cameraX, cameraY;
};
void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class Camera : public LevelDrawing, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(Camera, EasesTowardsTheHeroAndStaysInTheArea) {
  const CameraCase& c = GetParam();
  AreaRight = c.right;
  AreaBottom = c.bottom;
  HeroX = 2000.0f;
  HeroY = 500.0f;
  DrawLevel();
  // One frame covers 15 percent of the way from the old centre: 1000 + 0.15 * (2000 - 1000) =
  // 1150. The centre is the same in all three cases, so the limits act on the camera corner and
  // not on the eased centre.
  EXPECT_FLOAT_EQ(CameraCentreX, 1150.0f);
  EXPECT_FLOAT_EQ(CameraCentreY, 500.0f);
  EXPECT_FLOAT_EQ(CameraX, c.cameraX);
  EXPECT_FLOAT_EQ(CameraY, c.cameraY);
}

INSTANTIATE_TEST_SUITE_P(Cases, Camera,
                         ::testing::Values(CameraCase{"Inside", 3000, 1000, 638.0f, 116.0f},
                                           CameraCase{"RightEdge", 800, 1000, -224.0f, 116.0f},
                                           CameraCase{"Bottom", 3000, 600, 638.0f, -168.0f}),
                         [](const ::testing::TestParamInfo<CameraCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(LevelDrawing, CameraClampsTopAndLeftWhenTheHeroIsNearThem) {
  HeroX = 0.0f;
  HeroY = 0.0f;
  // Starting the centre at the hero leaves nothing to ease. The corner would be (-512, -384) and
  // is held at 0.
  CameraCentreX = 0.0f;
  CameraCentreY = 0.0f;
  DrawLevel();
  EXPECT_FLOAT_EQ(CameraX, 0.0f);
  EXPECT_FLOAT_EQ(CameraY, 0.0f);
}

TEST_F(LevelDrawing, QuakeShakesAfterTheClamp) {
  AreaBottom = 600;  // the clamp puts CameraY at -168
  QuakeTime = 20;
  QuakePower = 3;
  // The power multiplies the time and so sets the speed, while QuakeTime sets the size: 0.05 * 20
  // = 1 pixel. sin(300) is about -0.87, which takes the camera below the limit and proves that the
  // shake is added after the clamp.
  pf::SetManualTime(1000);  // product 3000: sin(300 degrees)
  DrawLevel();
  EXPECT_NEAR(CameraY, -168.0f + 0.05f * 20.0f * pf::SinD(300.0f), 1e-3f);
  EXPECT_LT(CameraY, -168.0f);
}

TEST_F(LevelDrawing, QuakeProductWrapsWithoutOverflow) {
  QuakeTime = 10;
  QuakePower = 2147483647;
  pf::SetManualTime(123456);
  DrawLevel();
  // The product is reduced to 32 bits in unsigned arithmetic, where wrapping is defined. 123456 *
  // (2^31 - 1) leaves -123456, because an even multiple of 2^31 vanishes, so the angle is -12345.6
  // degrees.
  const auto wrapped = static_cast<int32_t>(
      static_cast<uint32_t>(static_cast<int64_t>(123456) * int64_t{2147483647}));
  EXPECT_NEAR(CameraY, 116.0f + 0.5f * pf::SinD(static_cast<float>(wrapped) * 0.1f), 1e-3f);
}

// --- Layers ----------------------------------------------------------------

TEST_F(LevelDrawing, LayersInTheirOrder) {
  // Recorded calls carry their picture, so giving each layer its own picture is enough to name it.
  // Calls with other pictures, such as those of the head-up display, are skipped below.
  std::map<const pf::PictureData*, std::string> names;
  auto make = [&](pf::Picture& slot, const char* name) {
    slot = pf::CreatePicture(40, 40, 8);
    names[slot.get()] = name;
  };
  make(ImageLib[2][1], "back tile");
  make(ImageLib[3][26], "item");
  make(BagImages[2], "bag");
  make(EffectImages[4], "ball");
  names[HeroImage.get()] = "hero";
  make(ImageLib[1][1], "wall");
  make(EnemyImages[1], "enemy");
  make(WaveImage, "water");
  make(EffectImages[25], "explosion");
  // Lists filled against the drawing order, so only the layers decide.
  AddParticle(22, 1000, 500);
  AddParticle(5, 1000, 500);
  AddEnemy(1, 1000, 500);
  AddWall(1, 1000, 500);
  AddItem(50, 1000, 500, 0, 2);
  AddItem(26, 1000, 500);
  AddBackTile(1, 1000, 500);
  DrawLevel();
  std::vector<std::string> order;
  for (const hl::DrawCall& c : hl::CurrentFrame()) {
    auto it = names.find(c.picture.get());
    if (it == names.end()) continue;
    // Repeats in a row count once, because a layer can draw its picture several times, as the
    // water does. A layer that came back later would still show up as a second entry.
    if (order.empty() || order.back() != it->second) order.push_back(it->second);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"back tile", "item", "bag", "ball", "hero", "wall",
                                             "enemy", "water", "explosion"}));
}

TEST_F(LevelDrawing, ObjectsAtTheirScreenPoints) {
  ImageLib[1][3] = pf::CreatePicture(64, 64);
  AddWall(3, 600.0f, 300.0f);
  DrawLevel();  // camera at (488, 116)
  const auto calls = CallsOf(ImageLib[1][3]);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].x, 112.0f);
  EXPECT_FLOAT_EQ(calls[0].y, 184.0f);
}

// --- Hidden things ---------------------------------------------------------

struct HiddenCase {
  const char* name;
  // The value of SkillEye and the hide values that should then be visible: 0 in both cases, 1 only
  // with the skill, 2 in neither.
  int32_t skillEye;
  std::vector<int32_t> drawnHides;
};
void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.name; }

class HiddenThings : public LevelDrawing, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenThings, ShowOnlyWithTheEyeSkill) {
  const HiddenCase& c = GetParam();
  SkillEye = c.skillEye;
  for (int32_t hide = 0; hide <= 2; ++hide) {
    // Each hide value gets an item and a wall with pictures of their own, so all three can stand
    // at one point and still be told apart.
    ImageLib[3][26 + hide] = pf::CreatePicture(20, 20);
    ImageLib[1][10 + hide] = pf::CreatePicture(20, 20);
    AddItem(26 + hide, 1000, 500, hide);
    AddWall(10 + hide, 1000, 500, hide);
  }
  DrawLevel();
  for (int32_t hide = 0; hide <= 2; ++hide) {
    const bool drawn = std::find(c.drawnHides.begin(), c.drawnHides.end(), hide) != c.drawnHides.end();
    for (const pf::Picture& p : {ImageLib[3][26 + hide], ImageLib[1][10 + hide]}) {
      const auto calls = CallsOf(p);
      ASSERT_EQ(calls.size(), drawn ? 1u : 0u) << "hide " << hide;
      if (!drawn) continue;
      if (hide == 0) {
        EXPECT_FLOAT_EQ(calls[0].alpha, 1.0f);
      } else {
        EXPECT_GE(calls[0].alpha, 0.40f);
        EXPECT_LE(calls[0].alpha, 0.70f);
        // Hidden things pulse around 0.55 by 0.15 either way. At 1000 ms the angle is 300 degrees
        // and the alpha about 0.42.
        EXPECT_NEAR(calls[0].alpha, 0.55f + 0.15f * pf::SinD(1000.0f * 0.3f), 1e-5f);
      }
    }
  }
  // The half-clear alpha of hidden things must not carry over into later drawing.
  EXPECT_FLOAT_EQ(pf::GetAlpha(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, HiddenThings,
                         ::testing::Values(HiddenCase{"WithoutSkill", 0, {0}},
                                           HiddenCase{"WithSkill", 1, {0, 1}}),
                         [](const ::testing::TestParamInfo<HiddenCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(LevelDrawing, BagsShowWhateverTheirHideAndOnlyWithAPicture) {
  BagImages[1] = pf::CreatePicture(30, 30);
  // The fourth argument is the hide value and the fifth the bag's number. Hide 2, which keeps
  // other items out of sight, has no effect on a bag.
  AddItem(50, 1000, 500, 2, 1);
  AddItem(50, 1000, 500, 0, 3);   // no picture
  AddItem(50, 1000, 500, 0, 99);  // out of the bank
  DrawLevel();
  EXPECT_EQ(CallsOf(BagImages[1]).size(), 1u);
}

// --- Background ------------------------------------------------------------

TEST_F(LevelDrawing, NoBackgroundClearsTheScreen) {
  for (int32_t mode : {0, 3, 99}) {  // none, not loaded, outside the bank
    BackMode = mode;
    hl::ClearRecording();
    DrawLevel();
    ASSERT_FALSE(hl::CurrentFrame().empty());
    // The clear must be the first call of the frame, since it would wipe anything drawn before it.
    EXPECT_EQ(hl::CurrentFrame().front().kind, hl::DrawKind::Cls) << mode;
  }
}

TEST_F(LevelDrawing, ScrollingBackgroundTilesAndMoves) {
  BackMode = 2;
  BackImages[2] = pf::CreatePicture(256, 256);
  UIScale = 0.625f;
  BackSX = 2.0f;
  BackOffsetX = 10.0f;
  DrawLevel();
  auto calls = CallsOf(BackImages[2]);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, hl::DrawKind::Tile);
  // The offset moves the tiling in design units and is scaled with the centre: 522 * 0.625 =
  // 326.25. It is drawn with the old value of 10 and then moved by BackSX to 12.
  EXPECT_FLOAT_EQ(calls[0].x, (512.0f + 10.0f) * 0.625f);
  EXPECT_FLOAT_EQ(calls[0].y, 384.0f * 0.625f);
  EXPECT_EQ(calls[0].blend, pf::kBlendSolid);
  EXPECT_FLOAT_EQ(BackOffsetX, 12.0f);
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f);
  EXPECT_EQ(pf::GetBlend(), pf::kBlendMask);  // the options' blend again

  // Without movement the picture is drawn once at the centre, 512 * 0.625 = 320, even though
  // BackOffsetX still holds 12.
  BackSX = 0.0f;
  hl::ClearRecording();
  DrawLevel();
  calls = CallsOf(BackImages[2]);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, hl::DrawKind::Picture);
  EXPECT_FLOAT_EQ(calls[0].x, 320.0f);
  EXPECT_FLOAT_EQ(calls[0].scaleX, 0.625f);
}

TEST_F(LevelDrawing, WorldMapBackgroundScrollsWithTheLevel) {
  BackMode = 1;
  BackImages[1] = pf::CreatePicture(3000, 1000);
  WorldMapOn = 1;
  DrawLevel();  // camera at (488, 116)
  const auto calls = CallsOf(BackImages[1]);
  ASSERT_EQ(calls.size(), 1u);
  // The middle of the 3000 x 1000 area less the camera: x is 1012 and y, with its fixed shift of
  // 232, is 616.
  EXPECT_FLOAT_EQ(calls[0].x, 1500.0f - 488.0f);
  EXPECT_FLOAT_EQ(calls[0].y, 500.0f + 232.0f - 116.0f);
  EXPECT_FLOAT_EQ(calls[0].scaleX, 1.0f);
}

TEST_F(LevelDrawing, WorldMapBackgroundIsDrawnAtScaleOneWhateverTheScaleBefore) {
  BackMode = 1;
  BackImages[1] = pf::CreatePicture(3000, 1000);
  WorldMapOn = 1;
  pf::SetScale(0.625f, 0.625f);  // as a menu drawn over the level may leave it
  DrawLevel();
  const auto calls = CallsOf(BackImages[1]);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].scaleX, 1.0f);
  EXPECT_FLOAT_EQ(calls[0].scaleY, 1.0f);
}

TEST_F(LevelDrawing, WorldMapBackgroundOfAFarReachingAreaIsCentredOnIt) {
  BackMode = 1;
  BackImages[1] = pf::CreatePicture(3000, 1000);
  WorldMapOn = 1;
  // The width of 4000000000 and the height of 1000 + 2147483000 are both beyond int32_t, so a
  // plain 32-bit subtraction would overflow before the halving. The expected positions need the
  // true sizes.
  AreaLeft = -2000000000;
  AreaRight = 2000000000;
  AreaTop = -2147483000;
  DrawLevel();  // camera at (488, 116)
  const auto calls = CallsOf(BackImages[1]);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].x, 4000000000.0f * 0.5f - 488.0f);
  EXPECT_FLOAT_EQ(calls[0].y, 2147484000.0f * 0.5f + 232.0f - 116.0f);
}

// --- Moving back tiles -----------------------------------------------------

TEST_F(LevelDrawing, TrainTileWrapsAndShowsACopyOnTheEdge) {
  ImageLib[2][4] = pf::CreatePicture(100, 60);
  Train = 5;
  // The half width of 50 carries the tile to 3010. The copy 1024 further left fills the part that
  // has gone over the edge.
  auto t = AddBackTile(4, 2960.0f, 500.0f);  // its right half reaches past 3000
  DrawLevel();
  auto calls = CallsOf(ImageLib[2][4]);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FLOAT_EQ(calls[0].x, 2960.0f - 488.0f);
  EXPECT_FLOAT_EQ(calls[1].x, 2960.0f - 488.0f - 1024.0f);
  // The tile is drawn first and moved afterwards, so the recorded x is 2960 while the stored one
  // is already 2965.
  EXPECT_FLOAT_EQ(t->x, 2965.0f);
  t->x = 2998.0f;
  DrawLevel();
  EXPECT_FLOAT_EQ(t->x, 3003.0f - 1024.0f);  // past the right edge: back by 1024
  // In the middle: one copy.
  t->x = 1500.0f;
  hl::ClearRecording();
  DrawLevel();
  EXPECT_EQ(CallsOf(ImageLib[2][4]).size(), 1u);
}

TEST_F(LevelDrawing, LiftTileWrapsVertically) {
  ImageLib[2][4] = pf::CreatePicture(100, 60);
  Lift = -4;
  // The half height of 30 reaches up to -10, so a copy stands one view height of 768 lower, at 672
  // on the screen. The step of -4 follows the drawing: 20 becomes 16, and later 2 becomes -2 and
  // wraps to 766.
  auto t = AddBackTile(4, 1500.0f, 20.0f);  // its top half reaches above 0
  DrawLevel();
  const auto calls = CallsOf(ImageLib[2][4]);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FLOAT_EQ(calls[1].y, 20.0f - 116.0f + 768.0f);
  EXPECT_FLOAT_EQ(t->y, 16.0f);
  t->y = 2.0f;
  DrawLevel();
  EXPECT_FLOAT_EQ(t->y, -2.0f + 768.0f);
}

// --- Enemies ---------------------------------------------------------------

TEST_F(LevelDrawing, EnemiesByTheirMovementKind) {
  // One picture for each enemy slot in use, so the drawing of each enemy can be found by its slot.
  for (int32_t slot = 1; slot <= 4; ++slot) EnemyImages[slot] = pf::CreatePicture(50, 40, 4);
  EnemyAI[1] = 20;  // upside down
  EnemyAI[2] = 19;  // turned to its aim
  EnemyAI[3] = 0;
  EnemyAI[4] = 0;
  AddEnemy(1, 1000, 500);
  AddEnemy(2, 1000, 500)->CellEye = 45;
  auto left = AddEnemy(3, 1000, 500);
  left->dir = -1;
  // Fractions are cut off, not rounded: 2.7 draws frame 2.
  left->frame = 2.7f;
  AddEnemy(4, 1000, 500)->hide = 1;  // hidden
  AddEnemy(9, 1000, 500);            // outside the monster slots
  DrawLevel();
  auto one = CallsOf(EnemyImages[1]);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_FLOAT_EQ(one[0].scaleY, -1.0f);
  auto two = CallsOf(EnemyImages[2]);
  ASSERT_EQ(two.size(), 1u);
  EXPECT_FLOAT_EQ(two[0].rotation, 45.0f);
  // An enemy turned to its aim is rotated and not mirrored. The ordinary one facing left is
  // mirrored by a scale of -1 instead.
  EXPECT_FLOAT_EQ(two[0].scaleX, 1.0f);
  auto three = CallsOf(EnemyImages[3]);
  ASSERT_EQ(three.size(), 1u);
  EXPECT_FLOAT_EQ(three[0].scaleX, -1.0f);
  EXPECT_EQ(three[0].frame, 2);
  EXPECT_TRUE(CallsOf(EnemyImages[4]).empty());
  // The rotation of one enemy must not carry over to what follows.
  EXPECT_FLOAT_EQ(pf::GetRotation(), 0.0f);
}

TEST_F(LevelDrawing, StunnedEnemyShowsStars) {
  StarsImage = pf::CreatePicture(80, 40, 8);
  EnemyImages[1] = pf::CreatePicture(50, 40);
  AddEnemy(1, 1000, 500)->dont = 10;
  pf::SetManualTime(200);  // frame trunc(fmod(5, 7)) = 5
  DrawLevel();
  const auto stars = CallsOf(StarsImage);
  ASSERT_EQ(stars.size(), 1u);
  EXPECT_EQ(stars[0].frame, 5);
  EXPECT_FLOAT_EQ(stars[0].alpha, 0.75f);
  // The stars sit 20 above the enemy's centre, which equals half of its 40-high picture.
  EXPECT_FLOAT_EQ(stars[0].y, 500.0f - 116.0f - 20.0f);
}

// --- Water -----------------------------------------------------------------

TEST_F(LevelDrawing, WaterCopiesFollowTheAreaWidth) {
  WaveImage = pf::CreatePicture(256, 32);
  Water = 700;
  AreaRight = 1100;  // 1100 div 256 = 4: five copies
  // Hero and centre are set together so that the camera does not ease. 500 - 512 is below zero, so
  // CameraX is held at 0.
  CameraCentreX = HeroX = 500.0f;
  pf::SetManualTime(1000);
  DrawLevel();
  const auto calls = CallsOf(WaveImage);
  ASSERT_EQ(calls.size(), 5u);
  // The waves drift with the clock and the camera, wrapped to one picture width. Here that is 50 +
  // 0, so the copies are centred on 128 - 50 = 78, then 334 and so on, 256 apart.
  const int32_t o = pf::ToInt(std::fmod(1000.0f * 0.05f + CameraX, 256.0f));
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_FLOAT_EQ(calls[i].x, static_cast<float>(static_cast<int32_t>(i) * 256 + 128 - o));
    EXPECT_FLOAT_EQ(calls[i].y, 700.0f - CameraY + 45.0f);
  }
}

TEST_F(LevelDrawing, WaterCopiesAreBoundedByTheDisplay) {
  WaveImage = pf::CreatePicture(256, 32);
  // By its width of 4000000000 alone this area would ask for over 15 million copies. Covering the
  // display takes only a few.
  AreaLeft = -2000000000;
  AreaRight = 2000000000;
  DrawLevel();
  const auto calls = CallsOf(WaveImage);
  ASSERT_FALSE(calls.empty());
  EXPECT_LE(calls.size(), 8u);
  // The left edge of the last copy is at 768 or beyond, so its 256 pixels reach the right side of
  // the view.
  EXPECT_GE(calls.back().x - 128.0f, 1024.0f - 256.0f);  // the screen is covered
}

// --- Eyes of the hidden hero -----------------------------------------------

TEST_F(LevelDrawing, HiddenHeroEyesBlink) {
  EyesImage = pf::CreatePicture(20, 10);
  HeroState = 1;
  // The blink limits are random, and a fixed seed makes the run repeatable.
  pf::SeedRnd(1234);
  int shown = 0, shut = 0;
  // A limit stays below 100, so 300 frames hold several blinks and both states are sure to occur.
  // The eyes are shut while the counter is at 11 or less and open until it reaches its limit.
  for (int frame = 0; frame < 300; ++frame) {
    hl::ClearRecording();
    DrawLevel();
    const bool open = !CallsOf(EyesImage).empty();
    EXPECT_EQ(open, EyesBlinkCounter > 11);
    EXPECT_LE(EyesBlinkCounter, EyesBlinkLimit);
    EXPECT_GE(EyesBlinkLimit, 20);
    EXPECT_LT(EyesBlinkLimit, 100);
    (open ? shown : shut) += 1;
  }
  EXPECT_GT(shown, 0);
  EXPECT_GT(shut, 0);
  // Not hiding: the counters stand still.
  HeroState = 0;
  const int32_t counter = EyesBlinkCounter;
  hl::ClearRecording();
  DrawLevel();
  EXPECT_EQ(EyesBlinkCounter, counter);
  EXPECT_TRUE(CallsOf(EyesImage).empty());
}

// --- Prompt and hints ------------------------------------------------------

TEST_F(LevelDrawing, UsePromptShowsTheKeyAndLeavesWhite) {
  HelpSignImage = pf::CreatePicture(60, 60, 2);
  KeyGlyphImage = pf::CreatePicture(48, 18, 110);
  TintRed = 100;
  PromptAlpha = 0.5f;
  // Different codes for key and mouse, so the glyph shows which of the two was used: mode 1 takes
  // the mouse button, mode 3 the key.
  KeyUse = 40;
  MouseUseButton = 2;
  for (int32_t mode : {3, 1}) {
    InputMode = mode;
    hl::ClearRecording();
    DrawLevel();
    const auto sign = CallsOf(HelpSignImage);
    const auto glyph = CallsOf(KeyGlyphImage);
    ASSERT_EQ(sign.size(), 1u);
    ASSERT_EQ(glyph.size(), 1u);
    EXPECT_EQ(sign[0].frame, mode == 1 ? 0 : 1);
    EXPECT_FLOAT_EQ(sign[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(sign[0].y, 500.0f - 116.0f - 125.0f);
    EXPECT_EQ(glyph[0].frame, GetKeyGlyphFrame(mode == 1 ? 2 : 40));
    EXPECT_FLOAT_EQ(glyph[0].alpha, 0.6f);
    EXPECT_EQ(glyph[0].r, 255);
    EXPECT_FLOAT_EQ(glyph[0].x, 1000.0f - 488.0f - 11.0f);
    EXPECT_FLOAT_EQ(glyph[0].y, 500.0f - 116.0f - 93.0f);
  }
  int r, g, b;
  pf::GetColor(r, g, b);
  EXPECT_EQ(r, 255);  // white, not the tint
  // At this low alpha the sign is not drawn at all, instead of being drawn very faintly.
  PromptAlpha = 0.1f;
  hl::ClearRecording();
  DrawLevel();
  EXPECT_TRUE(CallsOf(HelpSignImage).empty());
}

TEST_F(LevelDrawing, HintPicturesByNumber) {
  NeedCoinImage = pf::CreatePicture(40, 40);
  NeedGrayImage = pf::CreatePicture(40, 40);
  NeedYellowImage = pf::CreatePicture(40, 40);
  NeedBlueImage = pf::CreatePicture(40, 40);
  NeedTicketImage = pf::CreatePicture(40, 40);
  const pf::Picture pictures[] = {NeedCoinImage, NeedGrayImage, NeedYellowImage, NeedBlueImage,
                                  NeedTicketImage};
  HintAlpha = 0.8f;
  pf::SetManualTime(0);  // bob trunc(cos(180) * 3.75) = -3
  // Runs one past each end of the five pictures. The numbers 0 and 6 must show none of them, and
  // each number between shows its own picture and no other.
  for (int32_t n = 0; n <= 6; ++n) {
    HintNumber = n;
    hl::ClearRecording();
    DrawLevel();
    for (int32_t k = 1; k <= 5; ++k) {
      const auto calls = CallsOf(pictures[k - 1]);
      ASSERT_EQ(calls.size(), k == n ? 1u : 0u) << "hint " << n;
      if (k != n) continue;
      EXPECT_FLOAT_EQ(calls[0].alpha, 0.8f);
      EXPECT_FLOAT_EQ(calls[0].x, 1000.0f + 40.0f - 488.0f);
      // The hint follows the hero: 40 to the right and 50 up, with the bob, which makes (552, 331)
      // on the screen.
      EXPECT_FLOAT_EQ(calls[0].y, 500.0f - 116.0f - 50.0f - 3.0f);
    }
  }
  EXPECT_FLOAT_EQ(pf::GetAlpha(), 1.0f);
}

// --- Play overlay ----------------------------------------------------------

TEST_F(LevelDrawing, OwnPointerOnlyInPlayWithTheMouse) {
  CursorImage = pf::CreatePicture(16, 16);
  pf::MoveMouse(300, 200);
  InputMode = 1;
  HideSystemCursor = 1;
  struct Case {
    const char* screen;
    int32_t inputMode, hideCursor;
    bool drawn;
  };
  // The pointer needs all three conditions. Each of the later cases breaks just one of them.
  for (const Case& c : {Case{"game", 1, 1, true}, Case{"main", 1, 1, false},
                        Case{"game", 3, 1, false}, Case{"game", 1, 0, false}}) {
    ScreenName = c.screen;
    InputMode = c.inputMode;
    HideSystemCursor = c.hideCursor;
    hl::ClearRecording();
    DrawLevel();
    const auto calls = CallsOf(CursorImage);
    ASSERT_EQ(calls.size(), c.drawn ? 1u : 0u) << c.screen << c.inputMode << c.hideCursor;
    if (!c.drawn) continue;
    EXPECT_FLOAT_EQ(calls[0].x, 300.0f);
    EXPECT_FLOAT_EQ(calls[0].y, 200.0f);
    // The pointer's size pulses with the clock. At 1000 ms the angle is 680 degrees, the same as
    // 320, and the scale about 1.096.
    EXPECT_NEAR(calls[0].scaleX, 1.0f + 0.125f * pf::CosD(180.0f + 1000.0f * 0.5f), 1e-5f);
  }
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f);
}

TEST_F(LevelDrawing, CoinHintWritesTheNumberBySize) {
  NeedCoinImage = pf::CreatePicture(40, 40);
  FontImage = pf::CreatePicture(32, 32, 83);
  TintGreen = 90;
  HintNumber = 1;
  HintAlpha = 1.0f;
  AirBarX = -10;  // the air meter, out of sight, leaves the colour alone
  pf::SetManualTime(0);  // bob -3
  const float y = 500.0f - 116.0f - 50.0f - 3.0f;
  struct Case {
    int32_t value;
    std::vector<float> xs;  // glyph centres: half an advance right of x
  };
  // One digit starts from 530 with an advance of 23, so its centre is at 541.5. Two digits start
  // from 537 with an advance of 16, which puts them at 537 and 553. The pair 9 and 10 is the
  // border between the layouts.
  for (const Case& c : {Case{9, {1000.0f + 18.0f - 488.0f + 11.5f}},
                        Case{10, {1000.0f + 25.0f - 488.0f, 1000.0f + 25.0f - 488.0f + 16.0f}}}) {
    HintValue = c.value;
    hl::ClearRecording();
    DrawLevel();
    // The glyphs on the hint's line (the head-up display writes its own).
    std::vector<hl::DrawCall> glyphs;
    for (const hl::DrawCall& g : CallsOf(FontImage))
      if (std::fabs(g.y - y) < 1.0f) glyphs.push_back(g);
    ASSERT_EQ(glyphs.size(), c.xs.size()) << c.value;
    for (size_t i = 0; i < glyphs.size(); ++i) {
      EXPECT_FLOAT_EQ(glyphs[i].x, c.xs[i]) << c.value;
      EXPECT_FLOAT_EQ(glyphs[i].y, y);
      EXPECT_FLOAT_EQ(glyphs[i].scaleX, 0.8f);
      EXPECT_EQ(glyphs[i].r, 255);
      EXPECT_EQ(glyphs[i].g, 0);
      EXPECT_EQ(glyphs[i].b, 255);
    }
  }
  int r, g, b;
  pf::GetColor(r, g, b);
  EXPECT_EQ(g, 90);  // the tint again
}

TEST_F(LevelDrawing, DrawScriptRunsOnlyInPlay) {
  // The script is looked up under the current world's folder name, so the file and the WorldTable
  // entry must agree. Each run adds one to Gold, which counts the runs.
  gameFolder.Write("world/demo/bin/draw.sss", "gold + 1\n");
  WorldTable[0][0] = "demo";
  CurrentWorld = 0;
  for (const char* screen : {"game", "main", "game", ""}) {
    ScreenName = screen;
    DrawLevel();
  }
  // Two of the four draws were on the game screen.
  EXPECT_EQ(Gold, 2);
}

// --- Subjects --------------------------------------------------------------

TEST_F(LevelDrawing, SubjectsInTheirLayersWithParallax) {
  std::map<const pf::PictureData*, std::string> names;
  // Each subject gets a picture of its own for the name lookup. They are added with the topmost
  // first, so the order found below comes from Backdraw and not from the list.
  auto add = [&](const char* name, int32_t layer, int32_t area, int32_t hide) {
    auto s = std::make_shared<SbType>();
    s->image = pf::CreatePicture(30, 30, 4);
    names[s->image.get()] = name;
    s->Backdraw = layer;
    s->Area = area;
    s->Hide = hide;
    s->x = 1000.0f;
    s->y = 500.0f;
    s->SCALE_X = 2.0f;
    s->SCALE_Y = 0.5f;
    s->ANGLE = 30.0f;
    s->fr = 2.9f;
    SubjectList.Append(s);
    return s;
  };
  add("top", -1, 1, 0);
  add("front", 0, 1, 0);
  auto back = add("back", 1, 1, 0);
  back->PlaneTrig = 1;
  back->PlaneCf = 0.5f;
  // This one belongs to another area and the next is hidden, so neither may appear in the order
  // below.
  add("elsewhere", 0, 2, 0);
  add("hidden", 0, 1, 1);
  ImageLib[1][1] = pf::CreatePicture(40, 40);
  names[ImageLib[1][1].get()] = "wall";
  names[HeroImage.get()] = "hero";
  AddWall(1, 1000, 500);
  DrawLevel();
  std::vector<std::string> order;
  for (const hl::DrawCall& c : hl::CurrentFrame()) {
    auto it = names.find(c.picture.get());
    if (it != names.end()) order.push_back(it->second);
  }
  // Backdraw 1 lies behind everything, 0 still behind the hero, and -1 above the walls.
  EXPECT_EQ(order, (std::vector<std::string>{"back", "front", "hero", "wall", "top"}));
  const auto calls = CallsOf(back->image);
  ASSERT_EQ(calls.size(), 1u);
  // With PlaneTrig on, PlaneCf scales the camera's share: 1000 - 244 = 756 and 500 - 58 = 442. The
  // subject moves half as fast as the level.
  EXPECT_FLOAT_EQ(calls[0].x, 1000.0f - 488.0f * 0.5f);
  EXPECT_FLOAT_EQ(calls[0].y, 500.0f - 116.0f * 0.5f);
  EXPECT_FLOAT_EQ(calls[0].scaleX, 2.0f);
  EXPECT_FLOAT_EQ(calls[0].rotation, 30.0f);
  EXPECT_EQ(calls[0].frame, 2);
  EXPECT_FLOAT_EQ(pf::GetRotation(), 0.0f);
}

// --- Banks out of range ----------------------------------------------------

TEST_F(LevelDrawing, IndicesOutsideTheirBanksDrawNothing) {
  AddBackTile(-1, 1000, 500);
  AddBackTile(5000, 1000, 500);
  AddWall(201, 1000, 500);
  AddItem(-7, 1000, 500);
  AddItem(50, 1000, 500, 0, -1);
  AddEnemy(-1, 1000, 500);
  BackMode = 21;
  // A moving train makes the wrapping of back tiles run too, on tiles that have no picture to
  // measure.
  Train = 3;
  // The hero's own picture is put out of range as well, because it would otherwise count as a
  // Picture call in the check below.
  HeroAct = 300;
  DrawLevel();
  for (const hl::DrawCall& c : hl::CurrentFrame()) EXPECT_NE(c.kind, hl::DrawKind::Picture);
}

TEST_F(LevelDrawing, StartsWithTheTintAndEndsAtScaleOne) {
  TintRed = 10;
  TintGreen = 20;
  TintBlue = 30;
  UIScale = 0.78125f;
  ImageLib[1][1] = pf::CreatePicture(40, 40);
  AddWall(1, 1000, 500);
  // White is set beforehand, so the tint on the wall can only come from DrawLevel itself.
  pf::SetColor(255, 255, 255);
  DrawLevel();
  const auto calls = CallsOf(ImageLib[1][1]);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].r, 10);
  EXPECT_EQ(calls[0].g, 20);
  EXPECT_EQ(calls[0].b, 30);
  // UIScale is not 1 here, so this shows that the scale is put back at the end.
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(pf::GetScaleY(), 1.0f);
}

}  // namespace
