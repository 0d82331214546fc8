// Level 5 of the demo world, Lake Road, in play: the lake, the snow and the
// balls of the shore, the buggy by keys and by mouse, the road race (its
// scrolling band, the finish line and the time limit), the ball pitch's
// match, and the car from the vehicle stop to the depot (level -1) and back
// out of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "script/runners.h"
#include "platform/gfx.h"
#include "play/health.h"
#include "play/hero_controls.h"
#include "platform/headless.h"
#include "platform/numbers.h"
#include "play/particles.h"
#include "script/statements.h"
#include "support/demo_fixture.h"
#include "world/area.h"

namespace {

class LakeRoad : public testsupport::DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    // The game's own boxes that the demo folder does not hold.
    FinishImage = pf::CreatePicture(48, 40);
    BigBoxImage = pf::CreatePicture(100, 100);
    EffectImages[12] = pf::CreatePicture(40, 40);  // the rolling ball
    StartDemoLevel(5);
    // The buggy's shape as the world's picture has it.
    VehicleImages[1][2] = pf::CreatePicture(100, 60);
  }
  void TearDown() override {
    FinishImage = nullptr;
    BigBoxImage = nullptr;
    EffectImages[12] = nullptr;
    DemoGameTest::TearDown();
  }
  static int32_t Count(int32_t kind) {
    int32_t n = 0;
    for (const auto& p : ParticleList) n += p->tip == kind ? 1 : 0;
    return n;
  }
  // From the west shore the hero walks up to the shore's buggy and gets in.
  static void GetIntoTheShoreBuggy() {
    PlaceHero(330.0f, 700.0f);
    RunFrames(20);
    Hold(KeyRight);
    for (int frame = 0; frame < 100 && HeroX < 430.0f; ++frame) RunFrames(1);
    Release(KeyRight);
    RunFrames(20);
    Hold(KeyUse);
    RunFrames(2);
    Release(KeyUse);
  }
};

TEST_F(LakeRoad, TheShoreHasSnowAndBallsAndTheLakeLiesUnderItsIce) {
  EXPECT_GE(WaterLevel, 1100) << "the shore is dry";
  EXPECT_EQ(Snow, 40);
  EXPECT_FLOAT_EQ(BackSX, -0.3f) << "the sky drifts";
  RunFrames(600);
  EXPECT_GT(SnowCount, 30);
  EXPECT_LE(SnowCount, 40);
  EXPECT_EQ(Count(kParticleRollingBall), 1);
  EXPECT_EQ(Count(kParticleParkedVehicle), 1);
  // Under the ice: water to the ice's underside, still, with bubbles.
  PlaceHero(-4300.0f, 927.75f);
  EXPECT_EQ(WaterLevel, 282);
  EXPECT_FLOAT_EQ(WavePower, 0.0f);
  EXPECT_EQ(Snow, 0);
  RunFrames(60);
  EXPECT_EQ(Water, 282);
  EXPECT_GT(Count(kParticleBubble), 0);
  EXPECT_EQ(MaxOxygen, 1500) << "air for the long swim";
}

// The shore's ball rolls to and fro in the hollow at the west end, off the
// way: it never reaches the boards or the hole in the ice, so a hero waiting
// on the hole to go down is never thrown off it.
TEST_F(LakeRoad, TheShoresBallRollsInItsHollowOffTheWay) {
  PlaceHero(1000.0f, 727.75f);  // on the hole in the ice
  const PType* ball = nullptr;
  for (const auto& p : ParticleList)
    if (p->tip == kParticleRollingBall) ball = p.get();
  ASSERT_NE(ball, nullptr);
  float least = ball->x, most = ball->x;
  bool thrown = false;
  for (int f = 0; f < 2000; ++f) {
    RunFrames(1);
    least = std::min(least, ball->x);
    most = std::max(most, ball->x);
    thrown = thrown || HeroSY < -1.0f;
  }
  EXPECT_GT(most - least, 50.0f) << "it rolls";
  EXPECT_GE(least, 0.0f);
  EXPECT_LT(most, 110.0f) << "short of the hero's start (150) and the buggy's board (330)";
  EXPECT_GT(ball->y, 750.0f) << "below the shore's top, in the hollow";
  EXPECT_FALSE(thrown) << "the hero stays on the hole in the ice";
  EXPECT_NEAR(HeroX, 1000.0f, 1.0f);
}

// Under the ice the hero has at least 1500 frames of air however he comes
// down: straight there on the first visit, through the hole in the ice, or
// after a death has started the level again (a level's start gives back the
// air of the cups alone, 900 without any). A cup's greater air is kept.
// Standing still he breathes 1400 frames without choking.
struct AirCase {
  const char* name;
  bool dieFirst;       // lose a life on the shore first
  bool byDoor;         // go down through the hole in the ice
  bool cupOfAir;       // owns a cup worth 700 more air
  int32_t expectedAir;
};

class LakeAir : public LakeRoad, public ::testing::WithParamInterface<AirCase> {};

TEST_P(LakeAir, UnderTheIceTheAirLasts) {
  if (GetParam().cupOfAir) {
    gameFolder.Write("cup/21.sss", "max-oxid + 700\n");
    Cups[21] = 1;
    ApplyCupSkills();
  }
  if (GetParam().dieFirst) {
    RunFrames(30);
    InvulnerableTime = 0;
    ChangeHeroHealth(-70, 30);
    for (int f = 0; f < 240; ++f) RunFrames(1);
    ASSERT_EQ(Lives, 2) << "the death cost a life";
    ASSERT_EQ(CurrentArea, 1) << "the level began again on the shore";
    ASSERT_EQ(ScreenName, "game");
  }
  if (GetParam().byDoor) {
    PlaceHero(1000.0f, 727.75f);  // on the hole in the ice
    RunFrames(20);
    Hold(KeyUse);
    RunFrames(2);
    Release(KeyUse);
    for (int f = 0; f < 200 && CurrentArea != 5; ++f) RunFrames(1);
  } else {
    PlaceHero(-4300.0f, 927.75f);
  }
  ASSERT_EQ(CurrentArea, 5) << "under the ice";
  for (int f = 0; f < 60 && (HeroDoor != 0 || HeroInWater == 0); ++f) RunFrames(1);
  ASSERT_NE(HeroInWater, 0);
  int32_t air = Oxygen;
  bool choked = false;
  for (int f = 0; f < 1400; ++f) {
    RunFrames(1);
    choked = choked || (air == MaxOxygen && Oxygen < air);  // past the most air
    air = Oxygen;
  }
  EXPECT_EQ(MaxOxygen, GetParam().expectedAir);
  EXPECT_FALSE(choked) << "the air ran out (" << MaxOxygen << ")";
  EXPECT_EQ(CurrentArea, 5);
}

INSTANTIATE_TEST_SUITE_P(LakeRoad, LakeAir,
                         ::testing::Values(AirCase{"FirstVisit", false, false, false, 1500},
                                           AirCase{"ThroughTheIceHole", false, true, false, 1500},
                                           AirCase{"AfterADeath", true, true, false, 1500},
                                           AirCase{"StraightThereAfterADeath", true, false, false, 1500},
                                           AirCase{"WithACupOfAir", false, true, true, 1600},
                                           AirCase{"WithACupOfAirAfterADeath", true, true, true, 1600}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LakeRoad, TheHeroDrivesTheBuggyAndGetsOut) {
  GetIntoTheShoreBuggy();
  ASSERT_EQ(HeroState, kHeroInVehicle);
  EXPECT_EQ(Vehicle, 1);
  const float start = HeroX;
  Hold(KeyRight);
  RunFrames(60);
  Release(KeyRight);
  EXPECT_GT(HeroX, start + 100.0f) << "the keyboard script drives it";
  EXPECT_LT(HeroY, 760.0f) << "it rides on the land";
  RunFrames(60);
  Hold(KeyUse);
  RunFrames(2);
  Release(KeyUse);
  EXPECT_EQ(HeroState, kHeroNormal);
  EXPECT_EQ(Count(kParticleParkedVehicle), 1) << "the buggy stays behind";
}

// With the mouse, the buggy drives toward the pointer while the left button
// is held, and the right button makes it jump.
TEST_F(LakeRoad, TheBuggyFollowsThePointerWithTheMouse) {
  namespace hl = pf::headless;
  GetIntoTheShoreBuggy();
  ASSERT_EQ(HeroState, kHeroInVehicle);
  RunFrames(30);  // settled on the land
  InputMode = 1;  // the mouse is the input device (the main loop's own choice)
  const auto pointAt = [](float worldX, float worldY) {
    hl::InputEvent move;
    move.type = hl::InputEvent::MouseMove;
    move.x = pf::ToInt(worldX - CameraX);
    move.y = pf::ToInt(worldY - CameraY);
    hl::QueueInput(move);
  };
  const auto drive = [&](float dx, int frames) {
    for (int f = 0; f < frames; ++f) {
      pointAt(HeroX + dx, HeroY);
      RunFrames(1);
    }
  };
  pointAt(HeroX + 300.0f, HeroY);
  RunFrames(1);
  const float start = HeroX;
  drive(300.0f, 40);
  EXPECT_EQ(HeroX, start) << "no button, no drive";
  const auto button = [](hl::InputEvent::Type type) {
    hl::InputEvent e;
    e.type = type;
    e.code = 1;
    hl::QueueInput(e);
  };
  button(hl::InputEvent::ButtonPress);
  drive(300.0f, 60);
  EXPECT_GT(HeroX, start + 60.0f) << "toward the pointer on the right";
  const float right = HeroX;
  drive(-300.0f, 90);
  EXPECT_LT(HeroX, right - 30.0f) << "and back toward it on the left";
  button(hl::InputEvent::ButtonRelease);
  drive(0.0f, 60);
  const float ground = HeroY;
  hl::ClickMouse(2, pf::ToInt(HeroX - CameraX), pf::ToInt(HeroY - CameraY));
  RunFrames(10);
  EXPECT_LT(HeroY, ground - 30.0f) << "the right button jumps";
}

// The road race: through the show entrance of the shore the hero sits in the
// road buggy; the road's walls and marks scroll down in their band, rows of
// rocks over one part of the road after the other. A driver who swings to
// the free side of each coming row meets the finish line within the minute
// (a win); with too little time left the time runs out first (a loss).
// Either way the hero is back at the entrance and the rating shows.
struct RaceCase {
  const char* name;
  int32_t secondsLeft;  // set on the countdown at the start; 0: the road's own minute
  int32_t result;       // the rating change
};

class RoadRace : public LakeRoad, public ::testing::WithParamInterface<RaceCase> {
 protected:
  void SetUp() override {
    LakeRoad::SetUp();
    VehicleImages[3][2] = pf::CreatePicture(60, 92);  // the road buggy's shape
  }
  // Through the show entrance onto the road, in the road buggy.
  static void EnterTheRoad() {
    PlaceHero(1850.0f, 700.0f);
    RunFrames(20);
    Hold(KeyUse);
    RunFrames(2);
    Release(KeyUse);
  }
  // The row of rocks (tile 3) nearest above the buggy lies over the left part
  // of the road: steer right of the middle, else left of it.
  static void SteerToTheFreeSide() {
    float nearest = -1.0e9f, rowX = 0.0f;
    for (const auto& w : WallList)
      if (w->tip == 3 && w->y < HeroY && w->y > nearest) {
        nearest = w->y;
        rowX = w->x;
      }
    const bool goRight = rowX < -612.0f;
    const bool there = goRight ? HeroX > -420.0f : HeroX < -800.0f;
    Release(goRight ? KeyLeft : KeyRight);
    if (there)
      Release(goRight ? KeyRight : KeyLeft);
    else
      Hold(goRight ? KeyRight : KeyLeft);
  }
};

TEST_P(RoadRace, TheFinishLineWinsAndTheTimeLimitLoses) {
  Rating = 50;  // room both ways
  EnterTheRoad();
  const float backX = EndShowX;
  ASSERT_EQ(CurrentArea, 2) << "on the road";
  ASSERT_EQ(HeroState, kHeroInVehicle) << "in the road buggy";
  EXPECT_EQ(Vehicle, 3);
  EXPECT_EQ(CountdownMinutes, 1) << "a minute to reach the finish";
  if (GetParam().secondsLeft != 0) {
    CountdownMinutes = 0;
    CountdownSeconds = GetParam().secondsLeft;
  }

  const float markY = BackList.Last()->y;  // the lowest mark
  bool finish = false, bumped = false, wrapped = false;
  int frames = 0;
  for (; frames < 4000 && CurrentArea == 2 && ScreenName == "game"; ++frames) {
    SteerToTheFreeSide();
    RunFrames(1);
    finish = finish || Count(kParticleFinishLine) > 0;
    bumped = bumped || RoadSpeed < 0.0f;
    for (const auto& w : WallList) {
      EXPECT_GE(w->y, 198.0f);
      EXPECT_LE(w->y, 1202.0f);
    }
    wrapped = wrapped || (!BackList.Empty() && BackList.Last()->y < markY);
  }
  Release(KeyLeft);
  Release(KeyRight);
  EXPECT_TRUE(wrapped) << "a lane mark went past the band and came back at its top";
  EXPECT_FALSE(bumped) << "the free side never bumps";
  EXPECT_EQ(ScreenName, "rating");
  EXPECT_EQ(CurrentArea, 1);
  EXPECT_EQ(HeroX, backX) << "back at the entrance";
  EXPECT_EQ(HeroState, kHeroNormal);
  EXPECT_EQ(Rating - 50, GetParam().result);
  EXPECT_LT(frames, 60 * 1000 / 17) << "within the minute";
  if (GetParam().result > 0) {
    EXPECT_TRUE(finish) << "the finish line came down";
  }
}

INSTANTIATE_TEST_SUITE_P(LakeRoad, RoadRace,
                         ::testing::Values(RaceCase{"InTime", 0, 1}, RaceCase{"TimeRunsOut", 8, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A buggy left to run into the rocks bumps, four to five seconds after the
// road began: the road turns back and the hero loses health.
TEST_F(RoadRace, ABuggyThatDoesNotSteerBumpsIntoTheRocks) {
  EnterTheRoad();
  ASSERT_EQ(HeroState, kHeroInVehicle);
  const int32_t hp = HeroHp;
  bool turned = false;
  int frame = 0;
  for (; frame < 600 && !turned; ++frame) {
    RunFrames(1);
    turned = RoadSpeed < 0.0f;
  }
  EXPECT_TRUE(turned) << "the road turned back";
  // A new player has a few seconds to find the keys before the first row.
  EXPECT_GE(frame * 17, 4000) << "the first row comes after four seconds or more";
  EXPECT_LE(frame * 17, 5000) << "and within five";
  EXPECT_EQ(HeroHp, hp - 4);
}

// With the mouse, the road buggy steers toward the pointer's side of the
// road and keeps its line across the road.
TEST_F(RoadRace, WithTheMouseTheRoadBuggySteersTowardThePointer) {
  namespace hl = pf::headless;
  EnterTheRoad();
  ASSERT_EQ(HeroState, kHeroInVehicle);
  InputMode = 1;
  hl::InputEvent press;
  press.type = hl::InputEvent::ButtonPress;
  press.code = 1;
  hl::QueueInput(press);
  const float start = HeroX;
  for (int frame = 0; frame < 60; ++frame) {
    hl::InputEvent move;
    move.type = hl::InputEvent::MouseMove;
    move.x = pf::ToInt(HeroX + 400.0f - CameraX);
    move.y = pf::ToInt(HeroY - 200.0f - CameraY);  // ahead on the road, to the right
    hl::QueueInput(move);
    RunFrames(1);
    EXPECT_GE(HeroY, 859.0f) << "it keeps its line";
    EXPECT_LE(HeroY, 871.0f);
  }
  EXPECT_GT(HeroX, start + 150.0f);
}

// The ball pitch behind the second show entrance of the shore: entering it
// starts the match's countdown; a ball in a goal counts for its side; when
// the time is out the goals decide (win, draw or loss, each with its rating)
// and the hero is back on the shore. The pitch's own rival and dispenser are
// taken away so that only the balls of the case score.
struct MatchCase {
  const char* name;
  int32_t playerBalls;
  int32_t rivalBalls;
  int32_t result;  // the rating change, the pitch's rating zone being 2
};

class BallPitch : public LakeRoad, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(BallPitch, TheGoalsDecideTheMatchWhenTheTimeIsOut) {
  Rating = 50;
  PlaceHero(700.0f, 700.0f);  // at the pitch's entrance
  RunFrames(20);
  const float backX = HeroX;
  Hold(KeyUse);
  RunFrames(2);
  Release(KeyUse);
  ASSERT_EQ(CurrentArea, 4) << "on the pitch";
  EXPECT_EQ(CountdownMinutes * 60 + CountdownSeconds, 45) << "the match's countdown";
  EXPECT_EQ(PlayerGoals, 0);
  EnemyList.Clear();
  for (const auto& i : UseList)
    if (i->tip == 25) UseList.Remove(i);  // the dispenser
  for (const auto& p : ParticleList)
    if (p->tip == kParticleBall) ParticleList.Remove(p);

  const auto& c = GetParam();
  for (int32_t k = 0; k < c.playerBalls; ++k) {
    SpawnParticle(kParticleBall, -2398, 925, 0, "");
    RunFrames(1);
  }
  for (int32_t k = 0; k < c.rivalBalls; ++k) {
    SpawnParticle(kParticleBall, -3322, 925, 0, "");
    RunFrames(1);
  }
  EXPECT_EQ(PlayerGoals, c.playerBalls) << "each ball in the blue goal counts";
  EXPECT_EQ(RivalGoals, c.rivalBalls);
  RunFrames(60);
  EXPECT_EQ(CurrentArea, 4) << "the match goes on until the time is out";
  CountdownMinutes = 0;
  CountdownSeconds = 2;
  for (int frame = 0; frame < 200 && CurrentArea == 4; ++frame) RunFrames(1);
  EXPECT_EQ(CurrentArea, 1);
  EXPECT_EQ(HeroX, backX) << "back on the shore";
  EXPECT_EQ(ScreenName, "rating");
  EXPECT_EQ(Rating - 50, c.result);
}

INSTANTIATE_TEST_SUITE_P(LakeRoad, BallPitch,
                         ::testing::Values(MatchCase{"Won", 2, 1, 2}, MatchCase{"Drawn", 1, 1, 0},
                                           MatchCase{"Lost", 0, 1, -2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LakeRoad, TheCarTakesTheHeroToTheDepotAndBringsHimIn) {
  PlaceHero(-1700.0f, 920.0f);
  RunFrames(20);
  Hold(KeyUse);
  RunFrames(2);
  Release(KeyUse);
  EXPECT_EQ(HeroState, kHeroAtVehicleStop);
  for (int frame = 0; frame < 400 && LevelNumber != -1; ++frame) RunFrames(1);
  ASSERT_EQ(LevelNumber, -1);
  EXPECT_EQ(Rain, 30);
  RunFrames(2);
  EXPECT_EQ(HeroState, kHeroAbsent) << "the car brings him";
  for (int frame = 0; frame < 300 && HeroState == kHeroAbsent; ++frame) RunFrames(1);
  // Set down on the stop, he walks off it by himself (no key is held) and is
  // his own master again a few steps on.
  for (int frame = 0; frame < 10 && HeroState != kHeroAutoControlled; ++frame) RunFrames(1);
  EXPECT_EQ(HeroState, kHeroAutoControlled) << "set down, he walks on";
  const float setDown = HeroX;
  for (int frame = 0; frame < 200 && HeroState != kHeroNormal; ++frame) RunFrames(1);
  EXPECT_EQ(HeroState, kHeroNormal);
  EXPECT_GT(HeroX, setDown + 100.0f) << "off the stop, on the right";
  RunFrames(60);
  EXPECT_LT(HeroX, 820.0f) << "and stops there, short of the exit";
  EXPECT_EQ(Count(kParticleTransportCar), 0) << "the car is gone";
  EXPECT_EQ(LevelNumber, -1);
  EXPECT_GT(RainCount, 20);
}

// A message box opened while the car drives off: the box's own passes move
// the car, which loads the depot inside the box; the box then closes on a key
// and play goes on in the new level.
TEST_F(LakeRoad, TheCarLeavesWhileAMessageBoxIsOpen) {
  PlaceHero(-1700.0f, 920.0f);
  RunFrames(5);
  SpawnParticle(kParticleTransportCar, AreaRight + 60, 900, 0, "");
  auto car = ParticleList.Last();
  car->t = 4;  // leaving
  car->xx = 25.0f;
  HeroState = kHeroAbsent;  // he is in it
  pf::headless::SetPollHook([](int) { pf::headless::PressKey(13); });
  ExecStatement("talk-pause", "1", "talk", "hx", "hy");
  pf::headless::SetPollHook(nullptr);
  EXPECT_EQ(LevelNumber, -1) << "loaded inside the box";
  EXPECT_EQ(ScreenName, "game");
  RunFrames(300);
  EXPECT_EQ(HeroState, kHeroNormal) << "the depot's car set him down";
}

// The finish line's area entry runs the "know" script, whose message box runs
// passes of its own inside the pass that met the line.
TEST_F(LakeRoad, TheFinishLineEntryMayOpenAMessageBox) {
  // On the depot road, which has no rating zone: the screen stays "game".
  PlaceHero(-1500.0f, 920.0f);
  RunFrames(5);
  gameFolder.Write("world/0/bin/know.sss", "talk-pause 1 talk hx hy\n");
  ForgetScriptFiles();  // written after the world was loaded
  EndShowX = 1850.0f;
  EndShowY = 700.0f;
  SpawnParticle(kParticleFinishLine, -1700, static_cast<int32_t>(HeroY), 0, "");
  SpawnParticle(kParticleBall, -1400, 800, 0, "");
  int polls = 0;
  pf::headless::SetPollHook([&](int) {
    ++polls;
    pf::headless::PressKey(13);
  });
  UpdateParticles();
  pf::headless::SetPollHook(nullptr);
  EXPECT_GT(polls, 0) << "the box was open";
  EXPECT_EQ(HeroX, 1850.0f);
  EXPECT_EQ(CurrentArea, 1);
  EXPECT_EQ(Count(kParticleBall), 0) << "the entry emptied the list";
}

}  // namespace
