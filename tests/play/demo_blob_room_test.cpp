// The Blob Pit of Windy Ridge, played on the built world (its generated
// pictures give the ball, the blobs and the hero their real sizes): a side
// room behind a show entrance at the ridge's start, whose goal is to break
// the row of blobs at its far wall with the ball of its dispenser; the room stakes 5 on
// the rating.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "frame/game_state.h"
#include "frame/text_sets.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "play/hero_controls.h"
#include "play/items.h"
#include "play/particles.h"
#include "support/demo_fixture.h"

namespace {

class DemoBlobRoom : public testsupport::DemoItemsTest {
 protected:
  void SetUp() override {
    DemoItemsTest::SetUp();
    testsupport::LoadBuiltDemoWorld(VORLEN_GAME_DIR);
    StartDemoLevel(3);
    InvulnerableTime = 5000;  // the ridge's slime is not what this shows
  }
  static int Count(int32_t tip) {
    int n = 0;
    for (const auto& item : UseList)
      if (item->tip == tip) ++n;
    return n;
  }
  static const PType* Ball() {
    for (const auto& p : ParticleList)
      if (p->tip == kParticleBall) return p.get();
    return nullptr;
  }
  // Enters the Blob Pit from the show entrance at the ridge's start.
  static void EnterThePit() {
    StandAt(40.0f);
    pf::headless::PressKey(KeyUse);
    RunFrames(1);
  }
  // Frames until the dispenser's ball lies still on the floor, at most limit.
  static int UntilTheBallRests(int limit) {
    int frames = 0;
    float lastY = 0.0f;
    int still = 0;
    while (frames < limit && still < 30) {
      RunFrames(1);
      ++frames;
      const PType* ball = Ball();
      still = ball != nullptr && std::fabs(ball->y - lastY) < 0.2f ? still + 1 : 0;
      if (ball != nullptr) lastY = ball->y;
    }
    return frames;
  }
};

TEST_F(DemoBlobRoom, TheShowEntranceLeadsToThePitWhereTheDispenserDropsItsBall) {
  EnterThePit();
  ASSERT_EQ(CurrentArea, 4) << "the Blob Pit";
  EXPECT_NEAR(HeroX, -3270.0f, 3.0f) << "at the room's entry";
  EXPECT_EQ(EndShowX, 40.0f) << "the way back is where he stood";
  EXPECT_EQ(Count(ItemKind::Blob), 3);
  EXPECT_EQ(Ball(), nullptr);
  EXPECT_LT(UntilTheBallRests(400), 400);
  ASSERT_NE(Ball(), nullptr);
  EXPECT_NEAR(Ball()->x, -3050.0f, 1.0f) << "under the dispenser, between the hero and the blobs";
  EXPECT_EQ(Count(ItemKind::Blob), 3) << "a ball that only drops breaks nothing";
}

TEST_F(DemoBlobRoom, KickingTheBallAtTheBlobsBreaksThemAndWinsTheRoom) {
  // The kicks and the breaks throw the ball at random speeds; the fixture's
  // generator is seeded, so this is one run of the room, played the same
  // way each time.
  Rating = 50;
  EnterThePit();
  ASSERT_EQ(CurrentArea, 4);
  // The generator seeded anew in the pit, so that what the ridge outside
  // draws from it (its creatures, its pick-ups) does not change this run.
  pf::SeedRnd(2);
  UntilTheBallRests(400);
  Hold(KeyRight);
  int frames = 0;
  while (Count(ItemKind::Blob) > 0 && frames < 600) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(Count(ItemKind::Blob), 0) << "the kicked ball broke every blob";
  EXPECT_EQ(CurrentArea, 4) << "the goal is met; the ending follows";
  while (ScreenName == "game" && frames < 600) {
    RunFrames(1);
    ++frames;
  }
  Release(KeyRight);
  EXPECT_EQ(ScreenName, "rating");
  EXPECT_EQ(RatingLines[0], GetText(13, "other")) << "the win";
  EXPECT_EQ(Rating, 55) << "the room's stake";
  EXPECT_EQ(CurrentArea, 1) << "back on the ridge";
  EXPECT_EQ(HeroX, 40.0f);
}

}  // namespace
