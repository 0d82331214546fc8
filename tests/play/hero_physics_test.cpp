// The hero's speeds in 32-bit float with the skills of a level start (jump
// speed 6.0, walking cap 1.64).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "play/hero_controls.h"
#include "play/hero_physics.h"
#include "play/hero_movement.h"
#include "support/hero_fixture.h"

namespace {

using testsupport::AddFloor;
using testsupport::RunFrame;
using testsupport::StandingY;
using testsupport::StepHero;

// Sets the hero's global state by hand, advances it and compares speeds, jump flags, air and lives
// with expected numbers. UpdateHeroPhysics is called alone where a single rule is tested; StepHero
// and RunFrame serve where the hero must also move, and RunFrame where a key held through the
// headless platform has to be read. Values a test does not set, such as the three lives, come from
// the fixture, so the tests depend on that start state.
class HeroPhysics : public testsupport::HeroTest {
 protected:
  // The hero standing on a floor at y 600 across the area.
  void StandOnFloor() {
    AddFloor(25.0f, 1000.0f, 600.0f);
    HeroX = 300.0f;
    HeroY = StandingY(600.0f);
    // Ten steps let the floor contact settle; clearing HeroJump afterwards makes the next jump
    // start from the ground.
    for (int i = 0; i < 10; ++i) StepHero();
    HeroJump = 0;
  }
};

// The speed gains 0.15 a frame: ten frames give 1.5, and the eleventh would give 1.65, which is
// cut to 1.64.
TEST_F(HeroPhysics, WalkingKeyHeldReachesTheCapInFrame11) {
  StandOnFloor();
  pf::headless::HoldKey(KeyRight);
  for (int frame = 1; frame <= 12; ++frame) {
    RunFrame();
    if (frame < 11) {
      EXPECT_LT(HeroSX, 1.64f) << "frame " << frame;
      EXPECT_FLOAT_EQ(HeroSX, 0.15f * static_cast<float>(frame)) << "frame " << frame;
    } else {
      EXPECT_EQ(HeroSX, 1.64f) << "frame " << frame;
    }
  }
  EXPECT_EQ(HeroDir, 1);
}

// Halving is exact in binary floating point, so exact comparison works although 1.6 itself is
// rounded.
TEST_F(HeroPhysics, WithNoKeyTheSpeedHalvesEveryFrame) {
  HeroSX = 1.6f;
  HeroY = 100.0f;
  UpdateHeroPhysics();
  EXPECT_EQ(HeroSX, 0.8f);
  UpdateHeroPhysics();
  EXPECT_EQ(HeroSX, 0.4f);
}

// A jump starts at -6.0 and loses 0.25 a frame, so the rise is 6.0 + 5.75 + ... + 0.25 = 75. These
// are multiples of 0.25, which floats add without rounding.
TEST_F(HeroPhysics, AGroundJumpRisesExactly75Pixels) {
  StandOnFloor();
  const float start = HeroY;
  pf::headless::PressKey(KeyJump);
  float top = start;
  for (int i = 0; i < 40; ++i) {
    RunFrame();
    top = std::min(top, HeroY);
  }
  EXPECT_EQ(start - top, 75.0f);
}

TEST_F(HeroPhysics, DryFallSettlesAt5_25AndWaterFallAt2) {
  HeroY = 0.0f;
  for (int i = 0; i < 40; ++i) StepHero();
  EXPECT_EQ(HeroSY, 5.25f);
  StepHero();
  EXPECT_EQ(HeroSY, 5.25f) << "capped to 5 before the 0.25 of each frame";

  Water = -100;  // the whole area under water
  HeroY = 100.0f;
  HeroSY = 0.0f;
  // HeroInWater is not set by hand here: the steps have to derive it from the water line.
  for (int i = 0; i < 40; ++i) StepHero();
  EXPECT_EQ(HeroInWater, 1);
  EXPECT_EQ(HeroSY, 2.0f);
}

TEST_F(HeroPhysics, ADashLiftsBothFallCapsAndIgnoresTheWalkingKeys) {
  HeroY = 100.0f;
  HeroSY = 8.0f;
  DashTime = 5;
  HeroDir = -1;
  DownRight = 1;
  UpdateHeroPhysics();
  EXPECT_EQ(HeroSY, 8.25f);
  EXPECT_EQ(HeroSX, -1.0f) << "the dash keeps HeroSX at the facing";
  EXPECT_EQ(HeroDir, -1);
  EXPECT_EQ(DashTime, 4);

  // DashTime is still 4 from the first half, so the water cap is lifted too, and 3.0 just gains
  // the 0.1 of a frame in water.
  HeroInWater = 1;
  HeroSY = 3.0f;
  UpdateHeroPhysics();
  EXPECT_FLOAT_EQ(HeroSY, 3.1f);
}

// A stroke sets the speed to -3.5 instead of adding to it, so repeated strokes do not build up
// speed.
TEST_F(HeroPhysics, UnderWaterEveryJumpHitIsAStroke) {
  HeroInWater = 1;
  HeroY = 400.0f;
  for (int i = 0; i < 3; ++i) {
    HitJump = 1;
    UpdateHeroPhysics();
    EXPECT_EQ(HeroSY, -3.5f);
    EXPECT_EQ(JumpForm, 1);
  }
}

TEST_F(HeroPhysics, TheDoubleJumpNeedsTheSkillAndWorksOncePerJump) {
  HeroY = 400.0f;
  HeroJump = 1;
  HeroSY = 2.0f;
  // The press is set once: refused without the skill, it is still there for the second call. In
  // the third call HeroDJump blocks another jump, so -6.0 only gains 0.25.
  HitJump = 1;
  UpdateHeroPhysics();
  EXPECT_EQ(HeroSY, 2.25f) << "no skill: nothing";

  SkillDoubleJump = 1;
  UpdateHeroPhysics();
  EXPECT_EQ(HeroSY, -6.0f);
  EXPECT_EQ(HeroDJump, 1);
  EXPECT_EQ(JumpForm, 1);
  UpdateHeroPhysics();
  EXPECT_EQ(HeroSY, -5.75f) << "the second one is used up";
}

TEST_F(HeroPhysics, OutOfAir) {
  HeroInWater = 1;
  HeroY = 400.0f;
  // Oxygen counts air used up, so MaxOxygen means none is left and 0 means full.
  Oxygen = MaxOxygen;
  int32_t lossEvents = 0;
  for (int frame = 0; frame < 600; ++frame) {
    const int32_t before = HeroHp;
    HitJump = 0;
    UpdateHeroPhysics();
    ASSERT_GE(HeroHp, before - 1);
    if (HeroHp < before) {
      ++lossEvents;
      ASSERT_EQ(frame % 6, 0) << "at most 1 health every sixth frame";
    }
  }
  EXPECT_GT(lossEvents, 0);
  // Frames 0, 6, ... 594 are the 100 frames in which a loss is allowed.
  EXPECT_LE(lossEvents, 100);
  EXPECT_LE(Oxygen, MaxOxygen);

  HeroInWater = 0;
  UpdateHeroPhysics();
  EXPECT_EQ(Oxygen, 0) << "the air refills at once out of the water";
}

TEST_F(HeroPhysics, LettingGoOfALedge) {
  HeroGrab = 1;
  DownUse = 1;
  HitUse = 1;
  HeroY = 400.0f;
  HeroSY = 0.0f;
  pf::SetManualTime(123456);
  UpdateHeroPhysics();
  EXPECT_EQ(HeroGrab, 0);
  EXPECT_EQ(HeroJump, 1);
  EXPECT_EQ(HitUse, 0) << "the press is used up";
  EXPECT_EQ(HeroSY, 0.0f);
  EXPECT_EQ(JumpStamp, 123456);
}

TEST_F(HeroPhysics, HangingHeroDoesNotWalk) {
  HeroGrab = 1;
  DownRight = 1;
  HeroDir = -1;
  UpdateHeroPhysics();
  EXPECT_EQ(HeroDir, -1);
  EXPECT_EQ(HeroSX, 0.0f);
}

// The way out of hiding is the key opposite to HeroDir; the first call must leave him hidden for
// the second to show it.
TEST_F(HeroPhysics, HidingHeroHoldsStillAndDropsOutTheOtherWay) {
  HeroState = kHeroHiding;
  HeroSavedState = kHeroNormal;
  HeroDir = 1;
  HeroSX = 1.0f;
  HeroSY = 1.0f;
  DownRight = 1;
  UpdateHeroPhysics();
  EXPECT_EQ(HeroSX, 0.0f);
  EXPECT_EQ(HeroSY, 0.0f);
  EXPECT_EQ(HeroJump, 0) << "the key of the way he faces does nothing";
  DownRight = 0;
  DownLeft = 1;
  UpdateHeroPhysics();
  EXPECT_EQ(HeroJump, 1);
  EXPECT_EQ(HeroSX, 0.0f) << "no acceleration out of his saved mode";
}

TEST_F(HeroPhysics, TheEnterDoorPoseStopsTheHeroAndTheRoad) {
  HeroAct = 10;
  RoadSpeed = 2.0f;
  HeroSX = 1.0f;
  HeroNSX = 3.0f;
  // The upward speed is zeroed first and the fall of 0.25 added after, hence 0.25 and not -3.75.
  HeroSY = -4.0f;
  UpdateHeroPhysics();
  EXPECT_EQ(RoadSpeed, 0.0f);
  EXPECT_EQ(HeroNSX, 0.0f);
  EXPECT_EQ(HeroSX, 0.0f);
  EXPECT_EQ(HeroSY, 0.25f);
}

TEST_F(HeroPhysics, PushDecaysAndStopsBelow0_15) {
  HeroNSX = 1.0f;
  UpdateHeroPhysics();
  EXPECT_EQ(HeroNSX, 0.925f);
  HeroNSX = 0.15f;
  UpdateHeroPhysics();
  EXPECT_EQ(HeroNSX, 0.0f);
}

TEST_F(HeroPhysics, ChiAuraGrowsToTenAndFadesInTheLastFrames) {
  HeroChi = 30;
  int32_t maxAura = 0;
  for (int i = 0; i < 20; ++i) {
    UpdateHeroPhysics();
    maxAura = std::max(maxAura, ChiAura);
  }
  EXPECT_EQ(maxAura, 10);
  for (int i = 0; i < 30; ++i) UpdateHeroPhysics();
  EXPECT_EQ(HeroChi, 0);
  EXPECT_EQ(ChiAura, 0);
}

TEST_F(HeroPhysics, FallingOutOfTheLevel) {
  HeroY = 1020.0f;
  UpdateHeroPhysics();
  EXPECT_EQ(HeroState, kHeroNormal) << "1020.0 is not yet out";

  HeroY = 1020.25f;
  UpdateHeroPhysics();
  EXPECT_EQ(HeroState, kHeroAbsent) << "a certain death";
  EXPECT_EQ(Lives, 2);
}

// Clearing both jump flags lets him jump again from the edge as if from a floor.
TEST_F(HeroPhysics, TheAbyssSkillHoldsHimAtTheBottomEdge) {
  SkillAbyss = 1;
  HeroY = 1030.0f;
  HeroJump = 1;
  HeroDJump = 1;
  UpdateHeroPhysics();
  EXPECT_EQ(HeroY, 1020.0f);
  EXPECT_EQ(HeroJump, 0);
  EXPECT_EQ(HeroDJump, 0);
  EXPECT_EQ(Lives, 3);
}

// The abyss skill is on as well, which shows that the checkpoint takes precedence over it.
TEST_F(HeroPhysics, ACheckpointPutsHimBackInstead) {
  CheckpointOn = 1;
  SkillAbyss = 1;
  EndShowX = 420.0f;
  EndShowY = 300.0f;
  HeroState = kHeroAutoControlled;
  HeroSavedState = kHeroAutoControlled;
  HeroY = 1030.0f;
  HeroGrab = 1;
  UpdateHeroPhysics();
  EXPECT_EQ(HeroX, 420.0f);
  EXPECT_EQ(HeroY, 300.0f);
  EXPECT_EQ(HeroState, kHeroNormal);
  EXPECT_EQ(HeroSavedState, kHeroNormal);
  EXPECT_EQ(HeroAct, 12);
  EXPECT_EQ(Lives, 3);
}

TEST_F(HeroPhysics, AHidingOrTeleportingHeroDoesNotFallOut) {
  HeroY = 1100.0f;
  TeleportLatch = 1;
  UpdateHeroPhysics();
  EXPECT_EQ(Lives, 3);
  // The latch is cleared so that the second check rests on the hiding state alone.
  TeleportLatch = 0;
  HeroState = kHeroHiding;
  UpdateHeroPhysics();
  EXPECT_EQ(Lives, 3);
}

}  // namespace
