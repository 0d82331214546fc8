// The creatures of Lake Road's lake and of the Depot in play, headless: the
// diver, the floater and the jumping fish of the lake, which never hurt the
// hero (only the fish bumps him); the embers that the depot's spawners bring in from
// every side, and the bats of its generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "frame/game_state.h"
#include "play/enemies.h"
#include "play/hero_controls.h"
#include "play/items.h"
#include "support/demo_fixture.h"
#include "support/world_fixture.h"

namespace {

class LakeCreatures : public testsupport::DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    // The creatures' pictures at the sizes the world's generated ones have.
    gameFolder.Write("world/0/monstr/diver.png", testsupport::PngBytes(80, 48));
    gameFolder.Write("world/0/monstr/floater.png", testsupport::PngBytes(56, 64));
    gameFolder.Write("world/0/monstr/fish.png", testsupport::PngBytes(64, 44));
    gameFolder.Write("world/0/monstr/ember.png", testsupport::PngBytes(44, 44));
    gameFolder.Write("world/0/monstr/bat.png", testsupport::PngBytes(64, 48));
    gameFolder.Write("world/0/monstr/bumper.png", testsupport::PngBytes(48, 48));
  }
  static std::shared_ptr<EType> FirstOfSlot(int32_t slot) {
    for (const auto& e : EnemyList)
      if (e->tip == slot) return e;
    return nullptr;
  }
};

// Under the lake's ice the whole area is water, and the creatures stay in
// it: the floater, the fish's leaps and the sweeping diver are never above
// the water line, the floater and the fish never in the bed (only the
// diver's dive at an area side takes it through the bed or the ice, off to
// the other edge and back).
TEST_F(LakeCreatures, TheLakesCreaturesMoveEachTheirWayStayInTheWaterAndNeverHurt) {
  StartDemoLevel(5);
  ASSERT_EQ(EnemyAI[2], EnemyAIKind::Diver);
  ASSERT_EQ(EnemyAI[3], EnemyAIKind::Floater);
  ASSERT_EQ(EnemyAI[4], EnemyAIKind::JumpingFish);
  PlaceHero(-4300.0f, 927.75f);  // on the lake bed by the way in, away from the floater
  ASSERT_LT(WaterLevel, AreaTop + 100) << "the water fills the area";
  const auto diver = FirstOfSlot(2), floater = FirstOfSlot(3), fish = FirstOfSlot(4);
  ASSERT_TRUE(diver && floater && fish);
  const int32_t hp = HeroHp;
  const float floaterY = floater->y;

  bool swept = false, dived = false, leapt = false, fishNear = false, drifted = false;
  float diverX = diver->x, diverY = diver->y;
  for (int frame = 0; frame < 1500; ++frame) {
    RunFrames(1);
    const float dx = std::fabs(diver->x - diverX), dy = std::fabs(diver->y - diverY);
    swept = swept || (dx == 5.0f && diver->aitime == 0);
    dived = dived || (dx == 0.0f && dy == 4.0f);
    diverX = diver->x;
    diverY = diver->y;
    leapt = leapt || (fish->y < 900.0f && fish->sy < 0.0f);
    fishNear = fishNear || std::fabs(fish->x - HeroX) < 150.0f;
    drifted = drifted || (floater->y > floaterY + 10.0f && floater->sy > 0.0f && floater->sy < 0.5f);
    EXPECT_GE(floater->x, static_cast<float>(AreaLeft) + 50.0f);
    EXPECT_LE(floater->x, static_cast<float>(AreaRight) - 50.0f);
    for (const auto& e : {diver, floater, fish}) {
      if (e == diver && diver->aitime != 0) continue;  // diving at a side
      if (e == fish && fish->y > 950.0f) continue;     // below the bed, to leap again
      EXPECT_GT(e->y, static_cast<float>(Water) + 20.0f) << "slot " << e->tip << " at frame " << frame;
      // The diver sweeps at the hero's height, so by a hero on the bed it
      // swims along the bed's edge.
      if (e != diver) {
        EXPECT_LT(e->y, 950.0f) << "slot " << e->tip << " in the bed at frame " << frame;
      }
    }
  }
  EXPECT_TRUE(swept) << "the diver sweeps sideways";
  EXPECT_TRUE(dived) << "and dives at the area's sides";
  EXPECT_TRUE(leapt) << "the fish leaps up from below";
  EXPECT_TRUE(fishNear) << "toward the hero";
  EXPECT_TRUE(drifted) << "the floater drifts down slowly";
  EXPECT_EQ(HeroHp, hp) << "none of them hurts";
}

// A hero who comes down through the hole in the ice and walks along the bed
// reaches the lake's air source soon, and standing on it he breathes: the
// fish may bump him off now and then, but he is back on it most of the time,
// the air never runs low and the floater's sting cannot reach him there.
TEST_F(LakeCreatures, TheAirSourceCanBeReachedAndStoodOn) {
  StartDemoLevel(5);
  PlaceHero(1000.0f, 727.75f);  // on the hole in the ice
  RunFrames(20);
  Hold(KeyUse);
  RunFrames(2);
  Release(KeyUse);
  for (int f = 0; f < 300 && (CurrentArea != 5 || HeroDoor != 0); ++f) RunFrames(1);
  ASSERT_EQ(CurrentArea, 5);
  const int32_t hp = HeroHp;
  const IType* source = nullptr;
  for (const auto& i : UseList)
    if (i->tip == ItemKind::AirSource) source = i.get();
  ASSERT_NE(source, nullptr);

  Hold(KeyRight);
  int walked = 0;
  for (; walked < 600 && std::fabs(HeroX - source->x) > 20.0f; ++walked) RunFrames(1);
  Release(KeyRight);
  EXPECT_LT(walked, 400) << "reached from the way in";
  const auto floater = FirstOfSlot(3);
  ASSERT_NE(floater, nullptr);
  int on = 0;
  int32_t most = 0;
  float nearest = 1.0e9f;
  for (int f = 0; f < 3000; ++f) {  // long enough for the floater to reach the bed
    // Bumped off, he walks back to it.
    const float off = HeroX - source->x;
    if (off < -20.0f)
      Hold(KeyRight);
    else
      Release(KeyRight);
    if (off > 20.0f)
      Hold(KeyLeft);
    else
      Release(KeyLeft);
    RunFrames(1);
    on += std::fabs(HeroX - source->x) < 30.0f ? 1 : 0;
    most = std::max(most, Oxygen);
    nearest = std::min(nearest, std::fabs(floater->x - source->x));
  }
  Release(KeyLeft);
  Release(KeyRight);
  EXPECT_GT(on, 2250) << "frames on the air source of 3000";
  EXPECT_LT(most, 400) << "the air never ran low";
  EXPECT_GT(nearest, 100.0f) << "the floater keeps away from the air source";
  EXPECT_EQ(HeroHp, hp) << "nothing hurt him there";
}

// Each spawner of the depot brings its embers in from the side that the
// slot's movement kind names (an enemy keeps its starting point as its home),
// moving inward; the generator makes bats at its place, never more than five
// at a time.
struct SideCase {
  int32_t slot;
  int32_t ai;
  bool (*startsAtItsSide)(const EType&);
  bool (*movesInward)(const EType&);  // a touch of the hero may bounce it back
};

TEST_F(LakeCreatures, TheDepotsEmbersComeFromEverySideAndItsGeneratorMakesBats) {
  StartDemoLevel(-1);
  InvulnerableTime = 5000;
  const SideCase cases[] = {
      {1, EnemyAIKind::RiseFromBottom, [](const EType& e) { return e.idy == 1040; },
       [](const EType& e) { return e.sy < 0.0f; }},
      {2, EnemyAIKind::DropFromTop, [](const EType& e) { return e.idy == AreaTop - 40; },
       [](const EType& e) { return e.sy > 0.0f; }},
      {3, EnemyAIKind::FromRight, [](const EType& e) { return e.idx == AreaRight + 40; },
       [](const EType& e) { return e.sx < 0.0f; }},
      {4, EnemyAIKind::FromLeft, [](const EType& e) { return e.idx == AreaLeft - 40; },
       [](const EType& e) { return e.sx > 0.0f; }},
  };
  int32_t seen[6] = {};
  bool inward[6] = {};
  int32_t mostBats = 0;
  for (int frame = 0; frame < 1500; ++frame) {
    RunFrames(1);
    int32_t bats = 0;
    for (const auto& e : EnemyList) {
      ASSERT_GE(e->tip, 1);
      ASSERT_LE(e->tip, 5);
      seen[e->tip] += 1;
      if (e->tip == 5) {
        ++bats;
        EXPECT_EQ(e->idx, 150) << "made at the generator";
        EXPECT_EQ(e->idy, 820);
        continue;
      }
      const SideCase& c = cases[e->tip - 1];
      EXPECT_TRUE(c.startsAtItsSide(*e)) << "slot " << c.slot << " from (" << e->idx << ", " << e->idy << ")";
      inward[c.slot] = inward[c.slot] || c.movesInward(*e);
    }
    mostBats = std::max(mostBats, bats);
  }
  for (const SideCase& c : cases) {
    EXPECT_EQ(EnemyAI[static_cast<size_t>(c.slot)], c.ai) << "slot " << c.slot;
    EXPECT_GT(seen[c.slot], 0) << "slot " << c.slot << " came";
    EXPECT_TRUE(inward[c.slot]) << "slot " << c.slot << " moves inward";
  }
  EXPECT_GE(mostBats, 3) << "a bat every 251 frames";
  EXPECT_LE(mostBats, 5);
}

TEST_F(LakeCreatures, ThePitchsBumperCaromsWhenKickedAndWearsDownAtTheWalls) {
  StartDemoLevel(5);
  ASSERT_EQ(EnemyAI[1], EnemyAIKind::Billiard);
  PlaceHero(-3100.0f, 927.75f);  // on the pitch, left of the bumper
  InvulnerableTime = 5000;
  const auto bumper = FirstOfSlot(1);
  ASSERT_NE(bumper, nullptr);
  const int32_t hp = bumper->hp;
  RunFrames(30);
  EXPECT_EQ(bumper->sx, 0.0f) << "it lies still until it is kicked";
  EXPECT_EQ(bumper->sy, 0.0f);
  Hold(KeyRight);
  for (int frame = 0; frame < 200 && bumper->sx == 0.0f; ++frame) RunFrames(1);
  Release(KeyRight);
  ASSERT_GT(bumper->sx, 0.0f) << "kicked, it flies off away from the hero";
  // On through the floor and the pitch (no wall stops it) to an edge of the
  // area, where it turns back one hit point the poorer.
  float sx = bumper->sx, sy = bumper->sy;
  int frame = 0;
  for (; frame < 1500 && bumper->hp == hp; ++frame) {
    sx = bumper->sx;
    sy = bumper->sy;
    RunFrames(1);
  }
  ASSERT_EQ(bumper->hp, hp - 1) << "a bounce off an edge costs it a hit point";
  EXPECT_TRUE(bumper->sx == -sx || bumper->sy == -sy) << "and turns it back";
  EXPECT_TRUE(EnemyList.Contains(bumper));
}

}  // namespace
