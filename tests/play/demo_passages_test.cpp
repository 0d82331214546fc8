// The passages of the demo world, played: the niche of level 1, the locked
// door of level 2, and the gate pair, teleporters and side room of level 3.
#include <gtest/gtest.h>

#include <cstdint>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "play/hero_controls.h"
#include "play/items.h"
#include "support/demo_fixture.h"

namespace {

constexpr int32_t kRing = 25;
constexpr int32_t kFloatingText = 45;
constexpr int kVkEsc = 27;

class DemoPassages : public testsupport::DemoItemsTest {
 protected:
  static void Press(int vk, int frames) {
    pf::headless::PressKey(vk);
    RunFrames(frames);
  }
  static int32_t Rings() {
    int32_t n = 0;
    for (const auto& p : ParticleList) n += p->tip == kRing ? 1 : 0;
    return n;
  }
};

TEST_F(DemoPassages, Level1NicheHidesTheHeroUntilHeWalks) {
  StartDemoLevel(1);
  InvulnerableTime = 5000;  // the slime that walks past is not what this shows
  StandAt(1790.0f);
  Press(KeyUse, 2);
  EXPECT_EQ(HeroState, kHeroHiding);
  Press(KeyLeft, 3);
  EXPECT_NE(HeroState, kHeroHiding);
}

TEST_F(DemoPassages, Level1ExitTakesTheHeroToTheMapOnceTheFairiesAreFound) {
  StartDemoLevel(1);
  StandAt(1960.0f);
  Hold(KeyRight);
  RunFrames(60);
  EXPECT_EQ(LevelNumber, 1) << "fairies still to find";
  FairiesLeft = 0;
  int frames = 0;
  while (LevelNumber == 1 && frames < 300) {
    RunFrames(1);
    ++frames;
  }
  Release(KeyRight);
  EXPECT_EQ(LevelNumber, 4) << "the world map";
  EXPECT_EQ(LastLevel, 1);
}

TEST_F(DemoPassages, Level2LockedDoorWantsTheGreyKey) {
  OpenTestDisplay();  // 1024 x 768, so the camera keeps to the area's edges
  StartDemoLevel(2);
  StandAt(-180.0f);
  Press(KeyUse, 1);
  EXPECT_EQ(HintNumber, 2) << "the grey key is asked for";
  EXPECT_EQ(Rings(), 1) << "a ring on the key";
  EXPECT_EQ(HeroKeys[0], 0);

  StandAt(-560.0f);  // the key
  RunFrames(2);
  EXPECT_EQ(HeroKeys[0], 1);

  StandAt(-180.0f);
  Press(KeyUse, 3);
  EXPECT_EQ(CurrentArea, 2) << "the first use breaks the lock";
  // Its word rises from the hero by the area's right edge and stays on the
  // screen (scale 0.75, spacing 12, each glyph half a scaled cell wide).
  const PType* word = nullptr;
  for (const auto& p : ParticleList)
    if (p->tip == kFloatingText) word = p.get();
  ASSERT_NE(word, nullptr);
  const float n = static_cast<float>(word->text.size());
  const float x = word->x - CameraX;
  const float firstCentre = x - n * 6.0f + 12.0f, lastCentre = x + n * 6.0f, half = 12.0f;
  EXPECT_GE(firstCentre - half, 0.0f) << word->text;
  EXPECT_LE(lastCentre + half, static_cast<float>(pf::DisplayWidth())) << word->text;
  Press(KeyUse, 200);
  EXPECT_EQ(CurrentArea, 3) << "the next takes him to the Deep Cellar";
  EXPECT_EQ(HeroDoor, 0);
}

TEST_F(DemoPassages, StandingByTheGrottoCrystalsBringsTheHeroBackToTheRidge) {
  StartDemoLevel(3);
  InvulnerableTime = 5000;  // the Grotto's wisp and icicle are not what this shows
  StandAt(1130.0f);         // at the tv entrance on the ridge
  Press(KeyUse, 2);
  ASSERT_EQ(TvMode, 1);
  ASSERT_EQ(CurrentArea, 3) << "in the Grotto";
  RunFrames(200);
  EXPECT_EQ(CurrentArea, 3) << "away from the crystals he stays";
  PlaceHero(-1330.0f, kOnFloor - 50.0f);  // the Grotto's floor is a row higher
  int frames = 0;
  while (CurrentArea == 3 && frames < 300) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(CurrentArea, 1) << "back on the ridge";
  EXPECT_GT(frames, 100) << "after a little while by the crystals";
  EXPECT_EQ(TvMode, 0);
  EXPECT_NEAR(HeroX, 1130.0f, 5.0f) << "where he went in";
}

TEST_F(DemoPassages, Level3GatesTeleportersAndTheGrotto) {
  StartDemoLevel(3);
  StandAt(760.0f);
  Press(KeyUse, 1);
  EXPECT_EQ(HeroX, 1000.0f) << "up to the summit";
  EXPECT_EQ(HeroY, 775.0f);

  StandAt(1130.0f);
  Press(KeyUse, 2);
  EXPECT_EQ(TvMode, 1);
  EXPECT_EQ(CurrentArea, 3) << "the Grotto";
  EXPECT_NE(TintRed, 255) << "in the side-room tint";
  Press(kVkEsc, 2);
  EXPECT_EQ(TvMode, 0);
  EXPECT_EQ(CurrentArea, 1);
  EXPECT_NEAR(HeroX, 1130.0f, 5.0f);

  // Invulnerable, he is not knocked away by whatever comes near the gate.
  InvulnerableTime = 5000;
  StandAt(2060.0f);
  Press(KeyUse, 1);
  EXPECT_EQ(HintNumber, 5) << "no ticket";
  EXPECT_EQ(Rings(), 2) << "rings on the ticket in the secret bump and on the ticket shop";

  PlaceHero(-1050.0f, kOnFloor);  // the den, a step behind its door
  RunFrames(20);
  EXPECT_NEAR(HeroX, -280.0f, 20.0f) << "to the other end of the den";
}

}  // namespace
