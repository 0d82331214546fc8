// The hero's movement through the walls: standing, the step-up, the ledge
// grab, the water surface, the area edges and the crumbling walls.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "frame/game_state.h"
#include "platform/clock.h"
#include "play/hero_controls.h"
#include "play/hero_movement.h"
#include "support/hero_fixture.h"

namespace {

using testsupport::AddFloor;
using testsupport::AddWall;
using testsupport::kOneWayTile;
using testsupport::kSolidTile;
using testsupport::StandingY;
using testsupport::StepHero;

class HeroMovement : public testsupport::HeroTest {};

TEST_F(HeroMovement, StandsOnSolidGroundJustAboveTheTiles) {
  AddFloor(25.0f, 975.0f, 600.0f);
  HeroY = 500.0f;
  for (int i = 0; i < 120; ++i) StepHero();
  EXPECT_GE(HeroY, StandingY(600.0f));
  EXPECT_LT(HeroY, StandingY(600.0f) + 1.0f);
  EXPECT_EQ(HeroColl, 1);
}

TEST_F(HeroMovement, AOneWayTileHoldsAStandingHeroFor600Frames) {
  for (float x = 25.0f; x <= 975.0f; x += 50.0f) AddWall(kOneWayTile, x, 600.0f);
  HeroY = 500.0f;
  for (int i = 0; i < 60; ++i) StepHero();
  for (int i = 0; i < 600; ++i) {
    StepHero();
    ASSERT_GE(HeroY, StandingY(600.0f)) << "frame " << i;
    ASSERT_LT(HeroY, StandingY(600.0f) + 1.0f) << "frame " << i << ": he sinks into the platform";
  }
}

TEST_F(HeroMovement, ARisingHeroPassesUpThroughAOneWayTile) {
  AddWall(kOneWayTile, 300.0f, 480.0f);
  HeroX = 300.0f;
  HeroY = 520.0f;
  HeroSY = -6.0f;
  MoveHero();
  EXPECT_FLOAT_EQ(HeroY, 514.0f);
  EXPECT_EQ(HeroSY, -6.0f);
}

// MoveHero alone with a wall just ahead of the hero (x 100 -> box 80..120,
// the tile at 142 spans 121..163 with the margin). The hero walks right at
// 1 pixel a frame: his probes at 102 and, after a block, 101 reach the tile.
struct StepCase {
  const char* what;
  float wallY;      // the tile ahead
  float roadSpeed;
  float heroX, heroY, heroSX;
};

TEST_F(HeroMovement, StepUpProbesLiftsZeroThreeSixAndNine) {
  const StepCase cases[] = {
      // Hero box bottom at y 500 is 526; at lifts 3, 6, 9: 523, 520, 517.
      {"open ground: two steps of speed", 900.0f, 0.0f, 102.0f, 500.0f, 1.0f},
      {"open ground on a moving road", 900.0f, 2.0f, 102.0f, 502.0f, 1.0f},
      {"tile top 519: lifts 0, 3, 6 blocked, 9 free", 540.0f, 0.0f, 101.0f, 491.0f, 1.0f},
      {"lift 9 on a moving road", 540.0f, 2.0f, 101.0f, 493.0f, 1.0f},
      {"tile top 524: lift 3 free", 545.0f, 0.0f, 101.0f, 497.0f, 1.0f},
      {"tile top 516: all four blocked", 537.0f, 0.0f, 100.0f, 500.0f, 0.0f},
      {"all blocked on a road: carried down", 537.0f, 2.0f, 100.0f, 502.0f, 0.0f},
  };
  for (const StepCase& c : cases) {
    WallList.Clear();
    AddWall(kSolidTile, 142.0f, c.wallY);
    HeroX = 100.0f;
    HeroY = 500.0f;
    HeroSX = 1.0f;
    HeroSY = 0.0f;
    HeroNSX = 0.0f;
    RoadSpeed = c.roadSpeed;
    MoveHero();
    EXPECT_FLOAT_EQ(HeroX, c.heroX) << c.what;
    EXPECT_FLOAT_EQ(HeroY, c.heroY) << c.what;
    EXPECT_FLOAT_EQ(HeroSX, c.heroSX) << c.what;
  }
}

TEST_F(HeroMovement, ARisingHeroKeepsHisHeightOnTheStep) {
  AddWall(kSolidTile, 142.0f, 900.0f);
  HeroX = 100.0f;
  HeroY = 500.0f;
  HeroSX = 1.0f;
  HeroSY = -2.0f;
  RoadSpeed = 2.0f;
  MoveHero();
  EXPECT_FLOAT_EQ(HeroY, 498.0f) << "only the vertical move; no road while rising";
  EXPECT_FLOAT_EQ(HeroX, 102.0f);
}

// Walking right on the floor at y 600 into tiles whose top is higher.
float WalkIntoStep(float stepY) {
  AddFloor(25.0f, 475.0f, 600.0f);
  for (float x = 525.0f; x <= 975.0f; x += 50.0f) AddWall(kSolidTile, x, stepY);
  HeroX = 400.0f;
  HeroY = 500.0f;
  for (int i = 0; i < 60; ++i) StepHero();
  for (int i = 0; i < 150; ++i) {
    DownRight = 1;
    StepHero();
  }
  return HeroX;
}

TEST_F(HeroMovement, ANinePixelRiseIsClimbedWithoutAJump) {
  EXPECT_GT(WalkIntoStep(591.0f), 600.0f);
  EXPECT_GE(HeroY, StandingY(591.0f));
  EXPECT_LT(HeroY, StandingY(591.0f) + 1.0f);
}

// A blocked probe retries one step from the old x, which can already lift
// him 3 pixels short of the rise; the next frame lifts 9 more. So walking
// takes rises up to 13 pixels, and 14 stops him.
TEST_F(HeroMovement, AThirteenPixelRiseIsTakenInTwoStepsAndFourteenStopsTheHero) {
  EXPECT_GT(WalkIntoStep(587.0f), 600.0f);
  EXPECT_LT(HeroY, StandingY(587.0f) + 1.0f);
  WallList.Clear();
  // The step tiles start at 504 with the margin; his box reaches 20 ahead.
  EXPECT_LT(WalkIntoStep(586.0f), 485.0f);
  EXPECT_EQ(HeroSX, 0.0f);
}

TEST_F(HeroMovement, CeilingBumpOnlyForAWallAbove) {
  AddWall(kSolidTile, 100.0f, 430.0f);  // spans 409..451; hero top at 474 - 6
  HeroX = 100.0f;
  HeroY = 480.0f;
  HeroSY = -6.0f;
  MoveHero();
  EXPECT_FLOAT_EQ(HeroY, 480.0f);
  EXPECT_EQ(HeroSY, 1.0f);
  EXPECT_EQ(HeroJump, 1);

  // A wall beside him whose centre is below his own does not stop the rise.
  WallList.Clear();
  AddWall(kSolidTile, 130.0f, 490.0f);
  HeroX = 100.0f;
  HeroY = 480.0f;
  HeroSY = -2.0f;
  HeroSX = 0.0f;
  MoveHero();
  EXPECT_FLOAT_EQ(HeroY, 478.0f);
}

TEST_F(HeroMovement, LandingStopsTheFallAndMarksGround) {
  AddFloor(25.0f, 975.0f, 600.0f);
  HeroY = 550.0f;
  HeroSY = 5.25f;
  JumpForm = 1;
  MoveHero();
  EXPECT_FLOAT_EQ(HeroY, 550.0f);
  EXPECT_EQ(HeroSY, 0.0f);
  EXPECT_EQ(HeroColl, 1);
  EXPECT_EQ(JumpForm, 0);
  EXPECT_EQ(ParticleList.Count(), 1u) << "a landing puff after a fast fall";
}

// A ledge: the tile at (142, 511) spans 121..163 and 490..532; the hero at
// x 100 is flush beside it (box 80..120). His probe 4 ahead at y - 30 (box
// 444..496) reaches the ledge top, the one at y - 40 (434..486) does not.
struct GrabCase {
  const char* what;
  float heroSY;
  int32_t downUse;
  int32_t sinceRelease;  // ms since JumpStamp
  int32_t state;
  bool wallAbove;
  int32_t ledgeTile;
  int32_t expected;
};

TEST_F(HeroMovement, LedgeGrab) {
  const GrabCase cases[] = {
      {"falling past a ledge", 1.0f, 0, 1000, 0, false, kSolidTile, 1},
      {"not falling", 0.0f, 0, 1000, 0, false, kSolidTile, 0},
      {"rising", -1.0f, 0, 1000, 0, false, kSolidTile, 0},
      {"use key held", 1.0f, 1, 1000, 0, false, kSolidTile, 0},
      {"512 ms after letting go", 1.0f, 0, 512, 0, false, kSolidTile, 0},
      {"513 ms after letting go", 1.0f, 0, 513, 0, false, kSolidTile, 1},
      {"a wall also 40 up", 1.0f, 0, 1000, 0, true, kSolidTile, 0},
      {"frozen", 1.0f, 0, 1000, kHeroFrozen, false, kSolidTile, 0},
      {"a one-way ledge reports 2", 1.0f, 0, 1000, 0, false, kOneWayTile, 0},
  };
  for (const GrabCase& c : cases) {
    WallList.Clear();
    AddWall(c.ledgeTile, 142.0f, 511.0f);
    if (c.wallAbove) AddWall(kSolidTile, 142.0f, 461.0f);
    HeroX = 100.0f;
    HeroY = 500.0f - c.heroSY;
    HeroSX = 0.0f;
    HeroSY = c.heroSY;
    HeroDir = 1;
    HeroGrab = 0;
    HeroState = c.state;
    DownUse = c.downUse;
    JumpStamp = pf::MilliSecs() - c.sinceRelease;
    MoveHero();
    EXPECT_FLOAT_EQ(HeroY, 500.0f) << c.what;
    EXPECT_EQ(HeroGrab, c.expected) << c.what;
  }
}

TEST_F(HeroMovement, HangingHeroLetsGoWhenTheWallInFrontGoes) {
  auto ledge = AddWall(kSolidTile, 142.0f, 511.0f);
  HeroX = 100.0f;
  HeroY = 500.0f;
  HeroDir = 1;
  HeroGrab = 1;
  ProbeHeroFront();
  EXPECT_EQ(HeroGrab, 1) << "the probe 20 ahead touches the wall";
  WallList.Remove(ledge);
  ProbeHeroFront();
  EXPECT_EQ(HeroGrab, 0);
}

TEST_F(HeroMovement, WaterSurface) {
  struct Case {
    const char* what;
    int32_t inWater;
    float y, sy;
    int32_t inWaterAfter;
    float syAfter;
  };
  const Case cases[] = {
      {"leaving upwards at -4", 1, 480.0f, -4.0f, 0, -7.0f},
      {"leaving upwards at -2", 1, 480.0f, -2.0f, 0, -5.0f},
      {"leaving slowly", 1, 480.0f, -0.4f, 0, -1.0f},
      {"diving in", 0, 520.0f, 2.0f, 1, 2.0f},
      {"staying dry", 0, 480.0f, 2.0f, 0, 2.0f},
  };
  for (const Case& c : cases) {
    Water = 500;
    HeroInWater = c.inWater;
    HeroY = c.y;
    HeroSY = c.sy;
    HeroJump = 1 - c.inWater;
    HeroDJump = 1;
    MoveHero();
    EXPECT_EQ(HeroInWater, c.inWaterAfter) << c.what;
    EXPECT_FLOAT_EQ(HeroSY, c.syAfter) << c.what;
    EXPECT_EQ(HeroJump, c.inWaterAfter == 1 ? 0 : 1) << c.what;
  }
}

TEST_F(HeroMovement, AreaEdges) {
  AreaLeft = 0;
  AreaRight = 1024;
  AreaTop = 232;
  HeroX = 10.0f;
  HeroY = 240.0f;
  HeroSX = -1.0f;
  HeroSY = -3.0f;
  HeroGrab = 1;
  ClampHeroToArea();
  EXPECT_FLOAT_EQ(HeroX, 20.0f);
  EXPECT_FLOAT_EQ(HeroY, 252.0f);
  EXPECT_EQ(HeroSX, 0.0f);
  EXPECT_EQ(HeroSY, 0.0f) << "no road: the top edge stops him";
  EXPECT_EQ(HeroGrab, 0);
  EXPECT_EQ(HeroHp, 70);

  HeroX = 1010.0f;
  HeroSX = 1.0f;
  ClampHeroToArea();
  EXPECT_FLOAT_EQ(HeroX, 1004.0f);
  EXPECT_EQ(HeroSX, 0.0f);

  // Walking out and on a teleporter the edges do not hold him.
  HeroState = kHeroWalkingOut;
  HeroX = 1030.0f;
  ClampHeroToArea();
  EXPECT_FLOAT_EQ(HeroX, 1030.0f);
  HeroState = kHeroNormal;
  TeleportLatch = 1;
  ClampHeroToArea();
  EXPECT_FLOAT_EQ(HeroX, 1030.0f);
}

TEST_F(HeroMovement, ARisingRoadSquashesTheHeroAgainstAWallAtTheTop) {
  AreaTop = 232;
  AddWall(kSolidTile, 300.0f, 262.0f);
  HeroX = 300.0f;
  HeroY = 240.0f;
  RoadSpeed = -1.5f;
  ClampHeroToArea();
  EXPECT_EQ(HeroState, kHeroAbsent) << "a certain death";
  EXPECT_EQ(Lives, 2);
}

TEST_F(HeroMovement, AtTheTopARoadPushesTheHeroDownWithTwiceItsSpeed) {
  AreaTop = 232;
  HeroY = 240.0f;
  RoadSpeed = -1.5f;
  ClampHeroToArea();
  EXPECT_FLOAT_EQ(HeroSY, 3.0f);
  EXPECT_EQ(HeroHp, 70) << "no wall: no squash";
}

TEST_F(HeroMovement, CrumblingWallFallsFasterAndBecomesPassable) {
  auto w = AddWall(kSolidTile, 600.0f, 300.0f, 2);
  w->fall = 0.1f;
  int frames = 0;
  while (w->pro == 2 && frames < 1000) {
    UpdateFallingWalls();
    ++frames;
  }
  EXPECT_GT(w->fall, 1.75f);
  EXPECT_EQ(w->pro, 1);
  while (WallList.Contains(w) && frames < 5000) {
    UpdateFallingWalls();
    ++frames;
    ASSERT_LE(w->fall, 15.0f * 1.04f);
  }
  EXPECT_FALSE(WallList.Contains(w)) << "removed below y 1100";
  EXPECT_GT(w->y, 1100.0f);
}

TEST_F(HeroMovement, AFallingWallCrushesTheHeroBelowIt) {
  auto w = AddWall(kSolidTile, 300.0f, 480.0f, 1);
  w->fall = 2.0f;
  HeroX = 300.0f;
  HeroY = 525.0f;  // box from 499 up; the wall reaches 503 after its move
  HeroGrab = 1;
  UpdateFallingWalls();
  EXPECT_EQ(HeroStar, 60);
  EXPECT_EQ(HeroHp, 65);
  EXPECT_EQ(InvulnerableTime, 150);
  EXPECT_EQ(HeroGrab, 0);
  EXPECT_EQ(JumpStamp, pf::MilliSecs());
  // While invulnerable it passes without a second hit.
  HeroStar = 0;
  UpdateFallingWalls();
  EXPECT_EQ(HeroStar, 0);
  EXPECT_EQ(HeroHp, 65);
}

TEST_F(HeroMovement, AWallStillResting_orBesideTheHero_DoesNotCrush) {
  auto resting = AddWall(kSolidTile, 300.0f, 480.0f, 2);
  auto slow = AddWall(kSolidTile, 300.0f, 481.0f, 2);
  slow->fall = 0.5f;  // moves, but below 1 a frame it does not crush
  HeroX = 300.0f;
  HeroY = 530.0f;
  UpdateFallingWalls();
  EXPECT_EQ(resting->y, 480.0f);
  EXPECT_EQ(HeroHp, 70);
  auto below = AddWall(kSolidTile, 300.0f, 560.0f, 1);
  below->fall = 3.0f;
  UpdateFallingWalls();
  EXPECT_EQ(HeroHp, 70) << "a wall below the hero's centre does not crush";
}

}  // namespace
