// Enemies and subjects of the demo world in play, headless: the turret that
// turns to the hero, the den's bouncing boss, the ferry over the ridge's wide
// gap and the cellar's villager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "play/enemies.h"
#include "play/hero_controls.h"
#include "support/demo_fixture.h"
#include "support/world_fixture.h"

namespace {

// The hero's centre standing on a floor row at 975.
constexpr float kOnFloor = 927.75f;

class DemoEnemies : public testsupport::DemoGameTest {
 protected:
  static std::shared_ptr<EType> FirstEnemyOfSlot(int32_t slot) {
    for (const auto& e : EnemyList)
      if (e->tip == slot) return e;
    return nullptr;
  }
  static std::shared_ptr<SbType> SubjectNamed(const std::string& name) {
    for (const auto& s : SubjectList)
      if (s->name == name) return s;
    return nullptr;
  }
};

TEST_F(DemoEnemies, TheRidgeTurretTurnsOneDegreeAFrameTowardTheHero) {
  StartDemoLevel(3);
  PlaceHero(1000.0f, kOnFloor - 150.0f);  // on the summit, left of the turret
  const auto turret = FirstEnemyOfSlot(4);
  ASSERT_NE(turret, nullptr);
  ASSERT_EQ(EnemyAI[4], EnemyAIKind::Turret);
  ASSERT_EQ(turret->CellEye, 0);
  // The hero is to the left and a little below: the short way round is
  // upwards from 0.
  for (int frame = 1; frame <= 40; ++frame) {
    RunFrames(1);
    ASSERT_EQ(turret->CellEye, frame);
  }
  EXPECT_EQ(turret->x, 1720.0f) << "it never moves";
}

TEST_F(DemoEnemies, TheDenBossBouncesAndShakesTheScreen) {
  gameFolder.Write("world/0/monstr/boss.png", testsupport::PngBytes(160, 160));
  StartDemoLevel(3);
  PlaceHero(-1000.0f, kOnFloor);
  const auto boss = FirstEnemyOfSlot(5);
  ASSERT_NE(boss, nullptr);
  int landing = 0;
  int32_t strongest = 0;
  for (int frame = 1; frame <= 200; ++frame) {
    RunFrames(1);
    strongest = std::max(strongest, QuakeTime);
    if (landing == 0 && QuakeTime > 0) landing = frame;
  }
  EXPECT_GT(landing, 0) << "the boss lands within 200 frames";
  EXPECT_EQ(strongest, 49) << "50, counted down once in the same frame";
  EXPECT_LT(boss->y, 975.0f - 25.0f) << "it stays above the den floor";
  EXPECT_GT(boss->hp, 0);
}

// The ferry waits at the edge of the wide gap on the hero's side. Boarded,
// it carries him over while he rides still, even with the walking key held
// all the way, stops at the other edge and lets him walk off. A hero who
// jumps off on the way drops into the gap, is put back on its near edge, and
// the ferry goes back for him.
TEST_F(DemoEnemies, TheFerryWaitsForTheHeroAndCarriesHimOverTheWideGap) {
  for (const bool jumpOff : {false, true}) {
    SCOPED_TRACE(jumpOff ? "jumping off mid-way" : "riding to the far edge");
    StartDemoLevel(3);
    const auto ferry = SubjectNamed("ferry");
    ASSERT_NE(ferry, nullptr);
    ASSERT_EQ(ferry->ToHero, 3);
    PlaceHero(1100.0f, kOnFloor);
    InvulnerableTime = 5000;  // neither rockets nor slimes are what this shows
    RunFrames(150);
    EXPECT_EQ(ferry->AI, -1) << "it waits";
    EXPECT_LT(ferry->x, 1206.0f) << "at the near edge";
    Hold(KeyRight);
    float lowest = HeroY;
    int frame = 0;
    for (; frame < 600 && HeroX < 1470.0f; ++frame) {
      RunFrames(1);
      lowest = std::max(lowest, HeroY);
      if (jumpOff && ferry->x > 1300.0f) break;
    }
    ASSERT_LT(frame, 600);
    if (!jumpOff) {
      Release(KeyRight);
      EXPECT_LT(lowest, 935.0f) << "he never dropped into the gap";
      RunFrames(30);
      EXPECT_NEAR(HeroY, kOnFloor, 1.0f) << "on the far floor";
      EXPECT_GT(ferry->x, 1394.0f) << "it stopped at the far edge";
      RunFrames(300);
      EXPECT_GT(ferry->x, 1394.0f) << "and waits there while he is on the far side";
    } else {
      EXPECT_NEAR(HeroY, ferry->y - 30.0f, 0.01f) << "he rides it";
      // Standing on a platform he is not on the ground: only the double
      // jump (the cellar's shrine gives it) takes him up off it.
      SkillDoubleJump = 1;
      Hold(KeyJump);
      RunFrames(1);
      Release(KeyJump);
      Release(KeyRight);
      for (frame = 0; frame < 300 && HeroX > 1101.0f; ++frame) RunFrames(1);
      EXPECT_NEAR(HeroX, 1100.0f, 1.0f) << "put back on the near edge";
      for (frame = 0; frame < 600 && !(ferry->AI == -1 && ferry->x < 1206.0f); ++frame) RunFrames(1);
      EXPECT_LT(frame, 600) << "the ferry is back at the near edge, waiting";
    }
    EXPECT_EQ(HeroHp, 70);
  }
}

TEST_F(DemoEnemies, TheVillagerWalksTheCellarFloorBetweenTheStepAndTheCrate) {
  StartDemoLevel(2);
  const auto villager = SubjectNamed("villager");
  ASSERT_NE(villager, nullptr);
  const float startX = villager->x;
  float lowest = villager->x, highest = villager->x;
  bool left = false, right = false;
  for (int i = 0; i < 300; ++i) {
    RunFrames(1);
    lowest = std::min(lowest, villager->x);
    highest = std::max(highest, villager->x);
    left |= villager->Dir == -1;
    right |= villager->Dir == 1;
  }
  EXPECT_NE(villager->x, startX);
  EXPECT_TRUE(left && right) << "it turned at a wall";
  // Between the step (its right edge at 396) and the crate (left edge 554),
  // with a box 56 wide.
  EXPECT_GE(lowest, 420.0f);
  EXPECT_LE(highest, 530.0f);
  // On the floor: the box bottom (y + 36) just above the floor's top (954).
  EXPECT_GT(villager->y, 914.0f);
  EXPECT_LT(villager->y, 918.0f);
}

// The villager is no obstacle: a hero dropped onto his head with no key
// held comes down to the floor and stays there, and one walking right is
// not held back by him on the way to the crate.
TEST_F(DemoEnemies, TheCellarVillagerNeitherBouncesNorBlocksTheHero) {
  StartDemoLevel(2);
  const auto villager = SubjectNamed("villager");
  ASSERT_NE(villager, nullptr);
  PlaceHero(villager->x, villager->y - 80.0f);
  int frame = 0;
  for (; frame < 120 && HeroY < kOnFloor - 0.5f; ++frame) RunFrames(1);
  ASSERT_LT(frame, 120) << "he reached the floor";
  float highest = HeroY;
  for (frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    highest = std::min(highest, HeroY);
  }
  EXPECT_NEAR(highest, kOnFloor, 0.5f) << "no bounce off the villager";

  PlaceHero(430.0f, kOnFloor);
  Hold(KeyRight);
  float farthest = HeroX;
  for (frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    farthest = std::max(farthest, HeroX);
  }
  Release(KeyRight);
  EXPECT_GT(farthest, 520.0f) << "walked past him up to the crate";
}

TEST_F(DemoEnemies, TheMeadowSlimesTurnAtWallsAndTheBurrowBatFliesUpAndDown) {
  StartDemoLevel(1);
  PlaceHero(100.0f, kOnFloor);
  std::vector<std::shared_ptr<EType>> slimes;
  for (const auto& e : EnemyList)
    if (e->tip == 1) slimes.push_back(e);  // monster slot 1; the meadow's other creatures aside
  ASSERT_EQ(slimes.size(), 2u);
  std::vector<int> turns(slimes.size(), 0);
  for (int frame = 0; frame < 1000; ++frame) {
    std::vector<int32_t> dirs;
    for (const auto& e : slimes) dirs.push_back(e->dir);
    RunFrames(1);
    for (size_t i = 0; i < slimes.size(); ++i) {
      turns[i] += slimes[i]->dir != dirs[i] ? 1 : 0;
      ASSERT_EQ(slimes[i]->y, 920.0f) << "a slime keeps to the floor";
    }
  }
  for (size_t i = 0; i < slimes.size(); ++i) EXPECT_GE(turns[i], 2) << "slime " << i;

  PlaceHero(-1000.0f, kOnFloor);  // the burrow
  ASSERT_EQ(EnemyList.Count(), 1u);
  const auto bat = EnemyList.First();
  float top = bat->y, bottom = bat->y;
  int flips = 0;
  for (int frame = 0; frame < 900; ++frame) {
    const int32_t diry = bat->diry;
    RunFrames(1);
    flips += bat->diry != diry ? 1 : 0;
    top = std::min(top, bat->y);
    bottom = std::max(bottom, bat->y);
  }
  EXPECT_GE(flips, 4) << "it bounces between the roof rock and the floor";
  EXPECT_LT(top, 560.0f);
  EXPECT_GT(bottom, 880.0f);
  EXPECT_EQ(bat->x, -600.0f);
}

}  // namespace
