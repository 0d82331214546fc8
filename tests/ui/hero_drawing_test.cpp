/*
 * Checks how the hero, his vehicle, his bag and the effects around him are drawn. A test sets the
 * global game state, calls DrawHero or DrawCarriedBag once per case and reads the recorded calls
 * back by picture. Drawing also works through global rotation, scale, alpha and colour, so several
 * tests check what is left in them afterwards. Loops clear the recording before each case, since
 * calls otherwise pile up in the same frame.
 */
#include "ui/hero_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/numbers.h"

namespace {

namespace hl = pf::headless;

// The camera at (488, 116): the hero at (1000, 500) is drawn at (512, 383).
class HeroDrawing : public drawtest::DrawTest {
 protected:
  // The base set-up comes first because it creates HeroImage and places the hero. The camera is
  // set by hand, as DrawHero is called without running a game frame: 1000 - 512 = 488 and 500 -
  // 384 = 116. The pictures are created here so that calls can be matched to them by identity.
  void SetUp() override {
    DrawTest::SetUp();
    CameraX = 488.0f;
    CameraY = 116.0f;
    HeroAct = 0;  // stand: sprite frame 19
    HeroFrame = 1.0f;
    StarsImage = pf::CreatePicture(80, 40, 8);
    ColdImage = pf::CreatePicture(60, 60);
    EffectImages[30] = pf::CreatePicture(100, 100);
    BagImages[0] = pf::CreatePicture(30, 30);
  }
  std::vector<hl::DrawCall> Hero() const { return CallsOf(HeroImage); }
};

// --- Stunned hero ----------------------------------------------------------

struct StunCase {
  // HeroStar is the stun time left, so a smaller star is a later moment of the fall.
  int32_t star, dir, chiAura;
  float rotation, y;
};

class StunnedHero : public HeroDrawing, public ::testing::WithParamInterface<StunCase> {};

TEST_P(StunnedHero, TipsOverWithTheStun) {
  const StunCase& c = GetParam();
  HeroAct = 17;
  HeroStar = c.star;
  HeroDir = c.dir;
  ChiAura = c.chiAura;
  DrawHero();
  const auto hero = Hero();
  ASSERT_EQ(hero.size(), 1u);
  EXPECT_FLOAT_EQ(hero[0].rotation, c.rotation);
  EXPECT_FLOAT_EQ(hero[0].y, c.y);
  EXPECT_FLOAT_EQ(hero[0].scaleX, static_cast<float>(c.dir));
  EXPECT_EQ(hero[0].frame, 16);
  // The tilt must not leak into whatever is drawn next.
  EXPECT_FLOAT_EQ(pf::GetRotation(), 0.0f);
}

// The angles fit 8 degrees for each step below 60, stopped at 90 and signed by the direction: 49
// gives 11 * 8 = 88, while 48 would give 96 and is held at 90. Without an aura the stunned hero
// lies 20 pixels lower, at 403 instead of 383.
INSTANTIATE_TEST_SUITE_P(Cases, StunnedHero,
                         ::testing::Values(StunCase{60, 1, 0, 0.0f, 403.0f},
                                           StunCase{49, 1, 0, 88.0f, 403.0f},
                                           StunCase{48, 1, 0, 90.0f, 403.0f},
                                           StunCase{5, 1, 0, 90.0f, 403.0f},
                                           StunCase{49, -1, 0, -88.0f, 403.0f},
                                           StunCase{48, -1, 0, -90.0f, 403.0f},
                                           // with an aura: the normal height
                                           StunCase{49, 1, 3, 88.0f, 383.0f}));

// The list includes modes 1, 3 and 9, which draw no hero: the stars depend on HeroStar and not on
// the hero being visible.
TEST_F(HeroDrawing, StunStarsAboveTheHeroInEveryMode) {
  pf::SetManualTime(200);  // frame trunc(fmod(5, 7)) = 5
  HeroStar = 10;
  for (int32_t mode : {0, 1, 2, 3, 7, 9}) {
    HeroState = mode;
    hl::ClearRecording();
    DrawHero();
    const auto stars = CallsOf(StarsImage);
    ASSERT_EQ(stars.size(), 1u) << "mode " << mode;
    EXPECT_EQ(stars[0].frame, 5);
    EXPECT_FLOAT_EQ(stars[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(stars[0].x, 512.0f);
    EXPECT_FLOAT_EQ(stars[0].y, 384.0f - 39.0f);
  }
  EXPECT_FLOAT_EQ(pf::GetAlpha(), 1.0f);
}

// --- Modes -----------------------------------------------------------------

TEST_F(HeroDrawing, ModesThatShowNoHero) {
  for (int32_t mode : {1, 3, 9}) {
    HeroState = mode;
    // A bag is carried so that the empty frame also proves that the bag is hidden along with the
    // hero.
    CarriedBag = 0;
    hl::ClearRecording();
    DrawHero();
    EXPECT_TRUE(hl::CurrentFrame().empty()) << "mode " << mode;
  }
}

TEST_F(HeroDrawing, DoorAndExitModesMirrorTheHeroOnly) {
  for (int32_t mode : {4, 6, 8}) {
    HeroState = mode;
    HeroDir = -1;
    InvulnerableTime = 5;  // no blink in these modes
    hl::ClearRecording();
    DrawHero();
    const auto hero = Hero();
    ASSERT_EQ(hero.size(), 1u);
    EXPECT_FLOAT_EQ(hero[0].scaleX, -1.0f);
    EXPECT_FLOAT_EQ(hero[0].alpha, 1.0f);
    EXPECT_FLOAT_EQ(hero[0].x, 512.0f);
    EXPECT_FLOAT_EQ(hero[0].y, 383.0f);
    EXPECT_EQ(hero[0].frame, 19);
  }
  // The mirroring is undone after the call, although the hero himself was drawn at scale -1.
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f);
}

// Hero and bag share the alpha of 0.75, while the cold picture over them has its own 0.7. The
// global alpha must be back at 1 afterwards.
TEST_F(HeroDrawing, FrozenHeroUnderTheColdPicture) {
  HeroState = 7;
  HeroIce = 20;
  CarriedBag = 0;
  DrawHero();
  const auto hero = Hero();
  const auto cold = CallsOf(ColdImage);
  const auto bag = CallsOf(BagImages[0]);
  ASSERT_EQ(hero.size(), 1u);
  ASSERT_EQ(cold.size(), 1u);
  ASSERT_EQ(bag.size(), 1u);
  EXPECT_FLOAT_EQ(hero[0].alpha, 0.75f);
  EXPECT_FLOAT_EQ(bag[0].alpha, 0.75f);
  EXPECT_FLOAT_EQ(cold[0].alpha, 0.7f);
  EXPECT_FLOAT_EQ(cold[0].scaleX, 1.0f);
  EXPECT_FLOAT_EQ(cold[0].y, 383.0f);
  EXPECT_FLOAT_EQ(pf::GetAlpha(), 1.0f);
}

// The alpha swings between 0.45 and 0.75 with the clock. At 0 ms the cosine is 1 and gives 0.75;
// at 250 ms the angle is 100 degrees, and the absolute value turns -0.174 into 0.174, which gives
// about 0.50.
TEST_F(HeroDrawing, InvulnerableHeroBlinksWithoutAura) {
  HeroState = 0;
  InvulnerableTime = 30;
  for (int32_t t : {0, 100, 250, 1000, 1234}) {
    pf::SetManualTime(t);
    hl::ClearRecording();
    DrawHero();
    const auto hero = Hero();
    ASSERT_EQ(hero.size(), 1u);
    EXPECT_NEAR(hero[0].alpha, 0.45f + 0.3f * std::fabs(pf::CosD(static_cast<float>(t) * 0.4f)),
                1e-5f);
  }
  // InvulnerableTime is still 30 here, so the full alpha shows that the aura alone stops the
  // blinking.
  ChiAura = 5;
  hl::ClearRecording();
  DrawHero();
  ASSERT_EQ(Hero().size(), 1u);
  EXPECT_FLOAT_EQ(Hero()[0].alpha, 1.0f);
}

TEST_F(HeroDrawing, ChiAuraShinesBehindTheColouredHero) {
  TintRed = 200;
  TintGreen = 210;
  TintBlue = 220;
  ChiAura = 10;
  HeroDir = -1;
  // The same time gives the turn of the shine: 180 * 0.1 = 18 degrees, with the second picture
  // turning the opposite way.
  pf::SetManualTime(180);  // sin(90) = 1 for the first colour's red
  DrawHero();
  const auto shine = CallsOf(EffectImages[30]);
  ASSERT_EQ(shine.size(), 2u);
  EXPECT_FLOAT_EQ(shine[0].scaleX, -1.75f);
  EXPECT_FLOAT_EQ(shine[0].alpha, 0.95f);
  EXPECT_FLOAT_EQ(shine[0].rotation, 18.0f);
  EXPECT_FLOAT_EQ(shine[1].rotation, -18.0f);
  EXPECT_EQ(shine[0].r, 240);
  EXPECT_EQ(shine[0].b, 255);
  const auto hero = Hero();
  ASSERT_EQ(hero.size(), 1u);
  EXPECT_EQ(hero[0].r, 255);  // 155 + 100
  // The shine is drawn at 1.75 times the size, and that scale must not carry over to the hero, who
  // keeps plain mirroring.
  EXPECT_FLOAT_EQ(hero[0].scaleX, -1.0f);
  EXPECT_FLOAT_EQ(hero[0].alpha, 1.0f);
  // The colour goes back to the scene's tint, not to white, so later drawing stays tinted.
  int r, g, b;
  pf::GetColor(r, g, b);
  EXPECT_EQ(r, 200);
  EXPECT_EQ(g, 210);
  EXPECT_EQ(b, 220);
}

// The angle is 0.75 degrees per millisecond times the direction, and it is not wrapped into one
// turn: 1000 * 0.75 * -1 = -750.
TEST_F(HeroDrawing, SpinTurnsWithTheClock) {
  HeroAct = 16;
  HeroDir = -1;
  pf::SetManualTime(1000);
  DrawHero();
  ASSERT_EQ(Hero().size(), 1u);
  EXPECT_FLOAT_EQ(Hero()[0].rotation, -750.0f);
  EXPECT_EQ(Hero()[0].frame, 55);
}

// --- Vehicle ---------------------------------------------------------------

TEST_F(HeroDrawing, VehicleBackHeroAndBody) {
  HeroState = 2;
  Vehicle = 3;
  VehicleImages[3][0] = pf::CreatePicture(120, 80, 4);
  VehicleImages[3][1] = pf::CreatePicture(120, 80);
  VehicleAngle = 15.0f;
  VehicleFrame = 2.6f;
  VehicleFrames[3] = 3;
  VehicleDrawHero = 1;
  VehicleHeroX = 10;
  VehicleHeroY = -20;
  CarriedBag = 0;
  HeroDir = -1;
  DrawHero();
  // Calls are compared in recorded order, since the hero has to sit between the back picture and
  // the body.
  std::vector<const pf::PictureData*> order;
  for (const hl::DrawCall& c : hl::CurrentFrame()) order.push_back(c.picture.get());
  ASSERT_EQ(order.size(), 3u);  // no bag
  EXPECT_EQ(order[0], VehicleImages[3][1].get());
  EXPECT_EQ(order[1], HeroImage.get());
  EXPECT_EQ(order[2], VehicleImages[3][0].get());
  const auto& calls = hl::CurrentFrame();
  for (const hl::DrawCall& c : calls) {
    EXPECT_FLOAT_EQ(c.rotation, 15.0f);
    EXPECT_FLOAT_EQ(c.scaleX, 1.0f);  // no mirror
  }
  // VehicleHeroX and VehicleHeroY are added to the vehicle's place at (512, 384), giving 522 and
  // 364. The hero's usual one-pixel lift to 383 does not apply here.
  EXPECT_FLOAT_EQ(calls[1].x, 522.0f);
  EXPECT_FLOAT_EQ(calls[1].y, 364.0f);
  EXPECT_FLOAT_EQ(calls[2].y, 384.0f);
  // The fractional VehicleFrame is cut, not rounded: 2.6 selects frame 2.
  EXPECT_EQ(calls[2].frame, 2);
  EXPECT_FLOAT_EQ(pf::GetRotation(), 0.0f);
}

TEST_F(HeroDrawing, VehicleWithoutBackPictureOrFrames) {
  HeroState = 2;
  Vehicle = 4;
  VehicleImages[4][0] = pf::CreatePicture(120, 80, 4);
  VehicleFrame = 2.6f;
  // With a frame count of 0 the body stays on frame 0, whatever VehicleFrame holds.
  VehicleFrames[4] = 0;
  DrawHero();
  const auto& calls = hl::CurrentFrame();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].picture, VehicleImages[4][0]);
  EXPECT_EQ(calls[0].frame, 0);
  // A vehicle number outside the bank draws nothing.
  for (int32_t v : {-1, 21, 1000}) {
    Vehicle = v;
    hl::ClearRecording();
    DrawHero();
    EXPECT_TRUE(hl::CurrentFrame().empty()) << v;
  }
}

// --- Carried bag -----------------------------------------------------------

struct BagCase {
  const char* name;
  int32_t act;
  int32_t dir;
  float rotation;  // the hero's rotation before the bag call
  bool behind, inFront;
  float x, y;  // where the bag is drawn (screen)
};
void PrintTo(const BagCase& c, std::ostream* os) { *os << c.name; }

// This class hides the global of the same name from here on, so the tests below must write
// ::CarriedBag to reach the bag id.
class CarriedBag : public HeroDrawing, public ::testing::WithParamInterface<BagCase> {};

TEST_P(CarriedBag, BehindTheHeroExceptAtDoors) {
  const BagCase& c = GetParam();
  ::CarriedBag = 0;  // id 0 is a bag
  HeroAct = c.act;
  HeroDir = c.dir;
  // DrawCarriedBag reads the current global rotation to place the bag, so it has to be set before
  // the call.
  pf::SetRotation(c.rotation);
  // The last argument selects the layer: 0 is the call behind the hero and 1 the call in front.
  // The bag may appear in only one of them.
  DrawCarriedBag(c.dir, 488, 116, 0);
  EXPECT_EQ(CallsOf(BagImages[0]).size(), c.behind ? 1u : 0u);
  hl::ClearRecording();
  DrawCarriedBag(c.dir, 488, 116, 1);
  EXPECT_EQ(CallsOf(BagImages[0]).size(), c.inFront ? 1u : 0u);
  hl::ClearRecording();
  DrawCarriedBag(c.dir, 488, 116, c.inFront ? 1 : 0);
  const auto bag = CallsOf(BagImages[0]);
  if (!bag.empty()) {
    EXPECT_NEAR(bag[0].x, c.x, 1e-3f);
    EXPECT_NEAR(bag[0].y, c.y, 1e-3f);
    EXPECT_FLOAT_EQ(bag[0].scaleX, static_cast<float>(-c.dir));
  }
  // The bag itself is mirrored against the hero, but the call leaves the scale at the hero's
  // direction and not at 1.
  EXPECT_FLOAT_EQ(pf::GetScaleX(), static_cast<float>(c.dir));
}

// The bag hangs 20 pixels behind the hero's middle: 512 - 20 = 492 facing right and 532 facing
// left. Turned by 90 degrees, the same offset points straight up, so y is 384 - 20 = 364. The two
// door animations have no offset.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarriedBag,
    ::testing::Values(BagCase{"Stand", 0, 1, 0.0f, true, false, 492.0f, 384.0f},
                      BagCase{"StandLeft", 0, -1, 0.0f, true, false, 532.0f, 384.0f},
                      // turned with the hero: rotation 90 gives r = -90
                      BagCase{"Turned", 17, 1, 90.0f, true, false, 512.0f, 364.0f},
                      BagCase{"EnterDoor", 10, 1, 0.0f, false, true, 512.0f, 384.0f},
                      BagCase{"ExitDoor", 12, 1, 0.0f, true, false, 512.0f, 384.0f}),
    [](const ::testing::TestParamInfo<BagCase>& info) { return std::string(info.param.name); });

// The value -1 means that no bag is carried; 21 and 500 lie past the bag pictures and must be
// skipped, not used as an index.
TEST_F(HeroDrawing, NoBagWhenNoneIsCarriedOrItsIdIsOutOfRange) {
  for (int32_t id : {-1, 21, 500}) {
    ::CarriedBag = id;
    hl::ClearRecording();
    DrawHero();
    for (const hl::DrawCall& c : hl::CurrentFrame()) EXPECT_EQ(c.picture, HeroImage) << id;
  }
}

// Each pair breaks one index and keeps the other valid: animations 101 and -1 with frame 1, then
// frames 31 and -2 of animation 0.
TEST_F(HeroDrawing, AnimationOutsideTheTableDrawsNoHero) {
  for (auto [act, frame] : {std::pair{101, 1.0f}, std::pair{-1, 1.0f}, std::pair{0, 31.0f},
                            std::pair{0, -2.0f}}) {
    HeroAct = act;
    HeroFrame = frame;
    hl::ClearRecording();
    DrawHero();
    EXPECT_TRUE(Hero().empty()) << act << " " << frame;
  }
}

}  // namespace
