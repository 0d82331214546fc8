// Vehicle mode: the heading, the move with the wall bounce and the road bump,
// the vehicle's frames, getting in and out, and vehicle numbers without
// pictures.
#include "play/vehicle.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "frame/game_state.h"
#include "platform/gfx.h"
#include "play/health.h"
#include "play/hero_controls.h"
#include "play/particles.h"
#include "support/item_fixture.h"

namespace {

using testsupport::kSolidTile;

// Each test starts with the hero already in vehicle 1 at (500, 500), and that vehicle has a
// picture in slot [1][2], so walls have a shape to touch. The tests then set just the values their
// own case depends on.
class Vehicles : public testsupport::ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    Vehicle = 1;
    VehicleImages[1][2] = pf::CreatePicture(40, 40);  // 32 wide after the margin
    HeroState = kHeroInVehicle;
    HeroX = 500.0f;
    HeroY = 500.0f;
  }
  // The controls run before the move. One such frame leaves nine tenths of a push, as the bounce
  // test below shows.
  static void Frame() {
    UpdateVehicleControls();
    MoveVehicle();
  }
};

TEST_F(Vehicles, HeadingIsKeptWithinOneTurn) {
  // Whole turns are taken off and the sign stays: 725 - 720 = 5 and -725 + 720 = -5, while -30 is
  // within a turn and does not become 330. An infinite or undefined angle has no remainder, so it
  // falls back to 0.
  const struct {
    float angle, want;
  } cases[] = {{725.0f, 5.0f},
               {-30.0f, -30.0f},
               {-725.0f, -5.0f},
               {std::numeric_limits<float>::infinity(), 0.0f},
               {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const auto& c : cases) {
    VehicleAngle = c.angle;
    UpdateVehicleControls();
    EXPECT_EQ(VehicleAngle, c.want) << c.angle;
  }
}

TEST_F(Vehicles, AWallBouncesTheVehicleBack) {
  testsupport::AddWall(kSolidTile, 538.0f, 500.0f);  // touched from x 501 on
  // The step would end at 502, inside the wall's reach, so the move is undone and the push points
  // against the speed: -1.5 * 2 = -3.
  HeroSX = 2.0f;
  MoveVehicle();
  EXPECT_EQ(HeroX, 500.0f);
  EXPECT_EQ(VehiclePushX, -3.0f);
  // Without its own speed the vehicle drifts away on the push alone, which fades by a tenth a
  // frame: -3 * 0.9 = -2.7, then -2.43, then -2.187.
  HeroSX = 0.0f;
  for (float want : {-2.7f, -2.43f, -2.187f}) {
    Frame();
    EXPECT_FLOAT_EQ(VehiclePushX, want);
  }
}

TEST_F(Vehicles, AVerticalHitBumpsAMovingRoad) {
  testsupport::AddWall(kSolidTile, 500.0f, 530.0f);  // already touching below
  auto rider = std::make_shared<EType>();
  // The bump is to jolt enemies by the movement kind of their slot: slot 2 gets kind 16 here, and
  // the enemy of slot 3 shows that others stay at rest.
  rider->tip = 2;
  EnemyAI[2] = 16;
  auto other = std::make_shared<EType>();
  other->tip = 3;
  EnemyList.Append(rider);
  EnemyList.Append(other);
  // The pushes fit 2 * road - 1.5 * sy: 2 for the first row, -2 - 3 = -5 for the second, 0.01 for
  // the third. A bump needs a road speed that is positive and not tiny, so -1 and 0.005 give a
  // push without one.
  const struct {
    float road, sy;
    bool bump;
    float push;
  } cases[] = {{1.0f, 0.0f, true, 2.0f}, {-1.0f, 2.0f, false, -5.0f}, {0.005f, 0.0f, false, 0.01f}};
  for (const auto& c : cases) {
    // A bump changes the health, the rider and the sign of the road speed, so every case sets them
    // afresh.
    ParticleList.Clear();
    HeroHp = 70;
    HeroStar = 0;
    rider->sy = 0.0f;
    RoadSpeed = c.road;
    HeroY = 500.0f;
    HeroSY = c.sy;
    MoveVehicle();
    SCOPED_TRACE(testing::Message() << "road " << c.road << " sy " << c.sy);
    EXPECT_EQ(HeroY, 500.0f);
    EXPECT_FLOAT_EQ(VehiclePushY, c.push);
    EXPECT_EQ(RoadSpeed, c.bump ? -c.road : c.road);
    EXPECT_EQ(HeroHp, c.bump ? 66 : 70);
    EXPECT_EQ(rider->sy, c.bump ? -7.0f : 0.0f);
    EXPECT_EQ(other->sy, 0.0f);
    EXPECT_EQ(Particles(kParticleBumpPuff), c.bump ? 7 : 0);
    EXPECT_EQ(Particles(kParticleSpark), c.bump ? 7 : 0);
    EXPECT_EQ(Particles(kParticleImpactStar), c.bump ? 1 : 0);
    if (c.bump) {
      // The star must be appended after the puffs and sparks, since it is looked up as the last
      // particle. It sits 50 above the hero's 500.
      EXPECT_EQ(ParticleList.Last()->tip, kParticleImpactStar);
      EXPECT_EQ(ParticleList.Last()->y, 450.0f);
    }
  }
}

TEST_F(Vehicles, TheVehicleStaysInTheArea) {
  // The hero's own position is held within 0 to 1024 across and 0 to 1000 down, each axis by
  // itself, so an x of 1100 ends at 1024 while y goes from -30 to 0.
  const struct {
    float x, y, wantX, wantY;
  } cases[] = {{-50.0f, 500.0f, 0.0f, 500.0f}, {1100.0f, -30.0f, 1024.0f, 0.0f}, {500.0f, 1200.0f, 500.0f, 1000.0f}};
  for (const auto& c : cases) {
    HeroX = c.x;
    HeroY = c.y;
    MoveVehicle();
    EXPECT_EQ(HeroX, c.wantX);
    EXPECT_EQ(HeroY, c.wantY);
  }
}

TEST_F(Vehicles, VehicleFramesLoopOrPingPong) {
  VehicleFrames[1] = 3;
  VehicleAnimModes[1] = 1;
  for (int frame = 1; frame <= 20; ++frame) {
    AnimateVehicle();
    // With 3 set as the frame count the value still climbs past 3.5 before it wraps, so a wrap at
    // 3 would fail here.
    if (frame == 19) {
      EXPECT_GT(VehicleFrame, 3.5f);
    }
  }
  EXPECT_EQ(VehicleFrame, 0.0f) << "the loop wraps in frame 20";

  // This part counts on the frame value of 0 that the loop has just left. It climbs to 3 in 20
  // frames and needs 20 more to come down, turning in the very frame that reaches either end.
  VehicleAnimModes[1] = 2;
  for (int frame = 1; frame <= 40; ++frame) {
    AnimateVehicle();
    if (frame == 19) {
      EXPECT_EQ(VehicleFrameBack, 0);
    }
    if (frame == 20) {
      EXPECT_EQ(VehicleFrame, 3.0f);
      EXPECT_EQ(VehicleFrameBack, 1);
    }
    if (frame == 39) {
      EXPECT_EQ(VehicleFrameBack, 1);
    }
  }
  EXPECT_EQ(VehicleFrame, 0.0f);
  EXPECT_EQ(VehicleFrameBack, 0) << "bottoms in frame 40";

  VehicleAnimModes[1] = 0;
  VehicleFrame = 1.5f;
  AnimateVehicle();
  EXPECT_EQ(VehicleFrame, 1.5f) << "still";
}

TEST_F(Vehicles, GettingOutLeavesTheVehicleParked) {
  Vehicle = 7;
  HeroSX = 3.0f;
  VehicleAngle = 40.0f;
  VehiclePushX = 1.0f;
  HeroSavedState = kHeroInVehicle;
  // A first argument of 0 gets the hero out and 1 puts him in. The vehicle number and the place
  // matter for boarding, so the ones passed here must leave no trace.
  EnterLeaveVehicle(0, 0, 1, 1);
  EXPECT_EQ(HeroState, kHeroNormal);
  EXPECT_EQ(HeroSavedState, kHeroNormal);
  EXPECT_EQ(HeroAct, 14);
  EXPECT_EQ(HeroFrame, 1.0f);
  EXPECT_EQ(HeroSX, 0.0f);
  EXPECT_EQ(VehicleAngle, 0.0f);
  EXPECT_EQ(VehiclePushX, 0.0f);
  EXPECT_EQ(HeroX, 500.0f) << "x and y are not used";
  // The parked vehicle is a particle that carries the vehicle number in vid and stands where the
  // hero got out.
  ASSERT_EQ(Particles(kParticleParkedVehicle), 1);
  EXPECT_EQ(ParticleList.Last()->vid, 7);
  EXPECT_EQ(ParticleList.Last()->x, 500.0f);

  // A saved state other than the vehicle one shows that boarding sets the current state and leaves
  // the saved one alone.
  HeroSavedState = kHeroHiding;
  EnterLeaveVehicle(1, 9, 200, 300);
  EXPECT_EQ(HeroState, kHeroInVehicle);
  EXPECT_EQ(HeroSavedState, kHeroHiding) << "kept on boarding";
  EXPECT_EQ(Vehicle, 9);
  EXPECT_EQ(HeroX, 200.0f);
  EXPECT_EQ(HeroY, 300.0f);
}

TEST_F(Vehicles, NumbersWithoutPicturesRideSafely) {
  testsupport::AddWall(kSolidTile, 500.0f, 500.0f);
  // Zero, a negative number and the largest 32-bit value are among these, so an unchecked table
  // lookup by the number would reach outside the table.
  for (int32_t v : {0, 21, -1, 2147483647}) {
    ParticleList.Clear();
    Vehicle = v;
    HeroState = kHeroInVehicle;
    HeroX = 500.0f;
    HeroY = 500.0f;
    HeroSX = 1.0f;
    VehicleFrame = 0.0f;
    // The ball lies on the hero, so the particle pass also has something near a vehicle that has
    // no picture.
    SpawnParticle(kParticleBall, 500, 500, 0, "");
    for (int i = 0; i < 30; ++i) {
      Frame();
      AnimateVehicle();
      UpdateParticles();
    }
    // Thirty frames at speed 1 make 500 + 30 = 530, although the wall stands right at the start.
    EXPECT_EQ(HeroX, 530.0f) << "the wall touches no shape: " << v;
    EXPECT_EQ(VehicleFrame, 0.0f) << v;
    EnterLeaveVehicle(0, 0, 0, 0);
    EXPECT_EQ(ParticleList.Last()->vid, v);
  }
}

}  // namespace
