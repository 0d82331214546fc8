// Zones and moving groups of the demo world in play: the stage doors of the
// world map, the lift of the Burrow, and a show room's time limit that ends
// on the rating screen. Levels are loaded as a new game loads them and the
// main loop or the game frame runs them with held keys.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "levelkit.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "play/hero_controls.h"
#include "support/demo_fixture.h"
#include "world/level_file.h"

namespace {

constexpr int kVkRight = 39;
constexpr int kVkDown = 40;  // the use key of the demo set-up
// Where the hero's centre rests on a row of solid tiles centred at y.
constexpr float kOnFloor = 927.75f;   // row 975
constexpr float kOnRow925 = 877.75f;  // row 925
constexpr float kOnRow625 = 577.75f;  // row 625

class DemoZones : public testsupport::DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    RectBoxImage = pf::CreatePicture(50, 50);  // the size of the game's item box
  }
  void TearDown() override {
    RectBoxImage = nullptr;
    DemoGameTest::TearDown();
  }
  // Frames until pred holds, at most limit; the count, or 0.
  template <typename Pred>
  static int FramesUntil(Pred pred, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      RunFrames(1);
      if (pred()) return frame;
    }
    return 0;
  }
};

TEST_F(DemoZones, AtAStageSignOfTheMapThePromptShowsAndUseEntersTheStage) {
  StartDemoLevel(4);
  PlaceHero(512.0f, kOnFloor);  // the sign of stage 2
  RunFrames(20);
  EXPECT_FLOAT_EQ(PromptAlpha, 0.5f) << "the use-key prompt fades in, 0.025 a frame";
  EXPECT_EQ(LevelNumber, 4);
  Hold(kVkDown);
  RunFrames(1);
  Release(kVkDown);
  EXPECT_EQ(HeroState, kHeroEnteringExit) << "he walks in";
  EXPECT_GT(FramesUntil([] { return LevelNumber != 4; }, 100), 30);
  EXPECT_EQ(LevelNumber, 2);
  EXPECT_EQ(LastWay, 2);
}

TEST_F(DemoZones, UseAwayFromTheSignsDoesNothing) {
  StartDemoLevel(4);
  PlaceHero(380.0f, kOnFloor);
  RunFrames(5);
  Hold(kVkDown);
  RunFrames(60);
  Release(kVkDown);
  EXPECT_EQ(LevelNumber, 4);
  EXPECT_EQ(HeroState, kHeroNormal);
}

TEST_F(DemoZones, TheBurrowLiftCarriesTheHeroUpTheShaftToTheHighShelf) {
  StartDemoLevel(1);
  PlaceHero(-500.0f, kOnRow925);  // on the lift's plates, over its switch
  int plates = 0;
  for (const auto& w : WallList)
    if (w->on_num == 1) ++plates;
  ASSERT_EQ(plates, 2) << "the two plates form group 1";
  RunFrames(1);
  EXPECT_EQ(MoveOn[1], 0) << "the switch starts the lift after this frame's move";
  RunFrames(1);
  EXPECT_EQ(MoveOn[1], 1);
  RunFrames(59);
  EXPECT_NEAR(HeroY, kOnRow925 - 300.0f, 6.0f) << "up the shaft";
  EXPECT_NEAR(HeroX, -500.0f, 3.0f);
  RunFrames(120);
  EXPECT_EQ(MoveOn[1], 0) << "the lift has stopped";
  EXPECT_NEAR(HeroX, -350.0f, 3.0f) << "and across";
  EXPECT_NEAR(HeroY, kOnRow625, 1.0f);
  EXPECT_EQ(HeroState, kHeroNormal);
  EXPECT_EQ(Lives, 3);
  // He walks off onto the shelf and stays up there.
  Hold(kVkRight);
  RunFrames(40);
  Release(kVkRight);
  RunFrames(10);
  EXPECT_GT(HeroX, -290.0f);
  EXPECT_NEAR(HeroY, kOnRow625, 1.0f) << "on the shelf";
}

TEST_F(DemoZones, AShowRoomsTimeLimitEndsOnTheRatingScreenWithTheHeroBack) {
  const std::string level = R"(
header use-set=1
wall tip=1 x=275 y=975
wall tip=1 x=325 y=975
wall tip=1 x=375 y=975
wall tip=1 x=625 y=975
wall tip=1 x=675 y=975
item tip=hero-start x=325 y=900
zone tip=time-limit x=500 y=600 id=3
zone tip=rating-value x=520 y=600 id=10
area top=232 width=1024 name="Show room"
)";
  const pf::Bytes bytes = levelkit::CompileLevelText(level);
  gameFolder.Write("world/0/level/9.lvl", std::string(bytes.begin(), bytes.end()));
  StartDemoLevel(9);
  EndShowX = 650.0f;
  EndShowY = 900.0f;
  Rating = 50;
  // The level's entry frame has run. A main-loop pass takes 18 ms (the
  // present's 17 and the loop's 1 ms sleep): the third second runs out in
  // pass 168, the loss comes in 169.
  const int pass = PassesUntil([] { return ScreenName != "game"; }, 400);
  EXPECT_EQ(pass, 169);
  EXPECT_EQ(ScreenName, "rating");
  EXPECT_EQ(HeroX, 650.0f);
  EXPECT_EQ(HeroY, 900.0f);
  EXPECT_EQ(Rating, 40);
}

}  // namespace
