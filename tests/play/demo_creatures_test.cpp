// The creatures of Meadow Path and of Windy Ridge's Grotto, played on the
// built world (the monster pictures give them their real sizes): the owl
// that watches the hero, the sleeping hedgehog, the butterfly, the icicle
// that drops on a hero below it and the wisp drifting about.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "frame/game_state.h"
#include "platform/headless.h"
#include "play/enemies.h"
#include "play/hero_controls.h"
#include "play/particles.h"
#include "support/demo_fixture.h"

namespace {

constexpr float kOnFloor = 927.75f;  // the hero's centre on a floor row at 975
constexpr int32_t kHedgehog = 3, kOwl = 4, kButterfly = 5;  // level 1's slots
constexpr int32_t kIcicle = 2, kWisp = 3;                   // level 3's slots

class DemoCreatures : public testsupport::DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    testsupport::LoadBuiltDemoWorld(VORLEN_GAME_DIR);
  }
  static std::shared_ptr<EType> OfSlot(int32_t slot) {
    for (const auto& e : EnemyList)
      if (e->tip == slot) return e;
    return nullptr;
  }
};

TEST_F(DemoCreatures, TheOwlOnTheStepTurnsToWatchTheHeroAndStaysPut) {
  StartDemoLevel(1);
  InvulnerableTime = 5000;  // the slimes are not what this shows
  ASSERT_EQ(EnemyAI[kOwl], EnemyAIKind::Watcher);
  struct Case {
    float heroX;
    int32_t facing;
  };
  for (const Case& c : {Case{150.0f, -1}, Case{700.0f, 1}, Case{250.0f, -1}}) {
    PlaceHero(c.heroX, kOnFloor);
    RunFrames(3);
    const auto owl = OfSlot(kOwl);
    ASSERT_NE(owl, nullptr);
    EXPECT_EQ(owl->dir, c.facing) << "hero at " << c.heroX;
    RunFrames(60);
    EXPECT_EQ(owl->x, 350.0f) << "it never leaves its step";
    EXPECT_EQ(owl->y, 872.0f);
  }
}

TEST_F(DemoCreatures, TheHedgehogSleepsWhereItLiesUntilAJumpLandsOnIt) {
  StartDemoLevel(1);
  InvulnerableTime = 5000;
  PlaceHero(1700.0f, kOnFloor);
  const auto hedgehog = OfSlot(kHedgehog);
  ASSERT_NE(hedgehog, nullptr);
  ASSERT_EQ(EnemyAI[kHedgehog], EnemyAIKind::Idle);
  RunFrames(200);
  EXPECT_EQ(hedgehog->x, 1940.0f) << "idle: it does not move";
  EXPECT_EQ(hedgehog->y, 932.0f);
  // Dropped onto it from above.
  HeroX = 1940.0f;
  HeroY = 860.0f;
  HeroSX = HeroSY = HeroNSX = 0.0f;
  HeroJump = 1;
  int frames = 0;
  while (hedgehog->hp > 0 && frames < 40) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_LE(hedgehog->hp, 0) << "stomped";
}

TEST_F(DemoCreatures, TheButterflyWandersTheMeadowWithinItsBounds) {
  StartDemoLevel(1);
  InvulnerableTime = 5000;
  PlaceHero(100.0f, kOnFloor);
  const auto butterfly = OfSlot(kButterfly);
  ASSERT_NE(butterfly, nullptr);
  ASSERT_EQ(EnemyAI[kButterfly], EnemyAIKind::Wanderer);
  float far = 0.0f, fastest = 0.0f;
  float lastX = butterfly->x, lastY = butterfly->y;
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames(1);
    far = std::max(far, std::hypot(butterfly->x - 1100.0f, butterfly->y - 650.0f));
    fastest = std::max(fastest, std::max(std::fabs(butterfly->x - lastX), std::fabs(butterfly->y - lastY)));
    lastX = butterfly->x;
    lastY = butterfly->y;
    ASSERT_GE(butterfly->x, static_cast<float>(AreaLeft));
    ASSERT_LE(butterfly->x, static_cast<float>(AreaRight));
    ASSERT_GE(butterfly->y, static_cast<float>(AreaTop));
  }
  EXPECT_GT(far, 100.0f) << "it flits away from where it started";
  // Its speeds are drawn up to 7; a bounce off a wall (2.5 times a push of 3
  // to 5) throws it at up to 12.5 for a few frames.
  EXPECT_LE(fastest, 12.5f) << "its speeds are drawn up to 7, a wall bounce up to 12.5";
  EXPECT_TRUE(EnemyList.Contains(butterfly)) << "harmless and untouched, it stays";
}

TEST_F(DemoCreatures, TheGrottoIcicleDropsOnAHeroBelowItAndCrumbles) {
  StartDemoLevel(3);
  InvulnerableTime = 5000;
  ASSERT_EQ(EnemyAI[kIcicle], EnemyAIKind::Crusher);
  PlaceHero(-1950.0f, kOnFloor);  // the Grotto, 200 pixels off
  const auto icicle = OfSlot(kIcicle);
  ASSERT_NE(icicle, nullptr);
  RunFrames(60);
  EXPECT_EQ(icicle->ai, 0) << "it waits while the hero is not below it";
  EXPECT_EQ(icicle->y, 657.0f);
  // Under it (within 75 pixels to the side): it comes down.
  HeroX = -2100.0f;
  RunFrames(2);
  EXPECT_EQ(icicle->ai, 1);
  float lowest = icicle->y;
  int frames = 0;
  while (EnemyList.Contains(icicle) && frames < 200) {
    lowest = std::max(lowest, icicle->y);
    RunFrames(1);
    ++frames;
  }
  EXPECT_FALSE(EnemyList.Contains(icicle)) << "landed, it crumbles away";
  EXPECT_GT(lowest, 880.0f) << "it fell to the Grotto's floor";
}

TEST_F(DemoCreatures, TheGrottoWispDriftsSlowly) {
  StartDemoLevel(3);
  InvulnerableTime = 5000;
  ASSERT_EQ(EnemyAI[kWisp], EnemyAIKind::SlowWanderer);
  PlaceHero(-1750.0f, kOnFloor);  // where the Grotto is entered, away from its way out
  const auto wisp = OfSlot(kWisp);
  ASSERT_NE(wisp, nullptr);
  float fastest = 0.0f, far = 0.0f;
  float lastX = wisp->x, lastY = wisp->y;
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames(1);
    fastest = std::max(fastest, std::max(std::fabs(wisp->x - lastX), std::fabs(wisp->y - lastY)));
    far = std::max(far, std::hypot(wisp->x + 1950.0f, wisp->y - 700.0f));
    lastX = wisp->x;
    lastY = wisp->y;
  }
  EXPECT_GT(far, 50.0f) << "it drifts";
  EXPECT_LE(fastest, 5.0f) << "its speeds are drawn up to 5";
}

// The world's shooters off the road: each fires its own kind of shot at a
// hero who stays where it aims (beside or below it, in its own area), the
// first after its shot timer fills. The hero is put back each frame so that
// neither walking nor the shots' hits move him.
struct ShooterCase {
  int32_t level, slot;
  float x, y;    // a place in the creature's area
  float dx, dy;  // where the hero stands from the creature
  int32_t particle;
  const char* what;
};

TEST_F(DemoCreatures, TheShootersFireTheirOwnShots) {
  const ShooterCase cases[] = {
      {3, kWisp, -1900.0f, kOnFloor, 60.0f, 0.0f, kParticleFreezingShot, "the Grotto wisp throws freezing shots"},
      {2, 4, -3800.0f, kOnFloor, 60.0f, 0.0f, kParticleHeavyShot, "the vault worm spits stones"},
      {5, 3, -3990.0f, 900.0f, 0.0f, 60.0f, kParticleLaserShot, "the lake floater stings down"},
  };
  for (const ShooterCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartDemoLevel(c.level);
    PlaceHero(c.x, c.y);  // into the creature's area, where its enemies are
    const auto shooter = OfSlot(c.slot);
    ASSERT_NE(shooter, nullptr);
    bool fired = false;
    for (int frame = 0; frame < 900 && !fired; ++frame) {
      InvulnerableTime = 5000;
      HeroX = shooter->x + c.dx;
      HeroY = shooter->y + c.dy;
      RunFrames(1);
      for (const auto& p : ParticleList) fired = fired || p->tip == c.particle;
    }
    EXPECT_TRUE(fired);
  }
}

TEST_F(DemoCreatures, TheFallingIcicleHitsHard) {
  // A heavy harmful touch: 10 at once, where the wisp's harmful touch takes 5.
  StartDemoLevel(3);
  PlaceHero(-2150.0f, kOnFloor);  // right under it
  const int32_t before = HeroHp;
  for (int frame = 0; frame < 200 && HeroHp == before; ++frame) {
    HeroX = -2150.0f;
    RunFrames(1);
  }
  EXPECT_EQ(before - HeroHp, 10);
}

}  // namespace
