// Balls, rolling balls, loose pick-ups, tokens, the parked vehicle, the
// transport car and the finish line: their steps in the particle pass.
#include "play/pickups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "play/health.h"
#include "play/hero_controls.h"
#include "play/items.h"
#include "play/particles.h"
#include "play/vehicle.h"
#include "support/item_fixture.h"

namespace {

using testsupport::kSolidTile;

// Places particles by hand, runs the particle pass a counted number of times and checks the exact
// speeds, frames, scores and sounds that come out. Tests fill ParticleList, WallList and UseList,
// set the hero's global state, call UpdateParticles once per pass and read the same particle
// objects back. The lists and globals are shared by all steps of a test, so a test that runs
// several cases has to clear or reset what the previous case left. Many expected values depend on
// list order, because a particle can change or remove one that comes later in the same pass.
class Pickups : public testsupport::ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    EffectImages[4] = pf::CreatePicture(20, 20);   // ball box: 12 wide after the margin
    EffectImages[12] = pf::CreatePicture(40, 40);  // rolling ball box
    // Spawning a token raises this count and the "win 2" cue waits for it to reach 0, so a count
    // left over from another test would keep the cue from playing.
    PickupsPending = 0;
    HeroX = 100.0f;  // out of the way unless a test moves him
    HeroY = 100.0f;
  }
  void TearDown() override {
    PickupsPending = 0;
    ItemTest::TearDown();
  }

  // A particle of kind at (x, y) with the given speeds, appended as it stands
  // (no start values).
  static std::shared_ptr<PType> Put(int32_t kind, float x, float y, float xx = 0.0f, float yy = 0.0f) {
    return testsupport::PutParticle(kind, x, y, xx, yy);
  }
  static std::shared_ptr<PType> Spawned(int32_t kind, int32_t x, int32_t y, int32_t param = 0) {
    SpawnParticle(kind, x, y, param, "");
    // Relies on SpawnParticle appending at the end of the list; the coordinates are whole numbers
    // here, unlike those of Put.
    return ParticleList.Last();
  }
  // Asks for list membership, not for a live pointer: the test's own shared_ptr keeps a removed
  // particle readable, which the checks on removed particles need.
  static bool Alive(const std::shared_ptr<PType>& p) { return ParticleList.Contains(p); }
};

// --- Ball ------------------------------------------------------------------

TEST_F(Pickups, BallLandingBouncesBySpeed) {
  // Floor tile at y 500: a ball at 470 touches it once it moves 3 or more.
  testsupport::AddWall(kSolidTile, 700.0f, 500.0f);
  // The rebound is not a fixed share of the fall: 5.0 comes back with about 61 percent, 2.0 with
  // about 26. Nor does it shrink steadily, since 1.2 stops dead while the slower 0.5 still leaves
  // a small upward speed.
  const struct {
    float fall, after;
  } cases[] = {{5.0f, -3.0438f}, {6.4f, -4.7561f}, {2.0f, -0.5176f},
               {1.5f, -0.2926f}, {1.2f, 0.0f},     {0.5f, -0.0327f}};
  for (const auto& c : cases) {
    ParticleList.Clear();
    // A slow fall must start close enough to reach the floor.
    auto ball = Put(kParticleBall, 700.0f, c.fall >= 3.0f ? 470.0f : 473.0f - c.fall + 0.1f, 0.0f, c.fall);
    // One pass carries each case to the contact height of 473: the 2.0 fall starts at 473 - 2.0 +
    // 0.1 = 471.1 and gets to 473.1, while 5.0 would go from 470 to 475.
    UpdateParticles();
    EXPECT_NEAR(ball->yy, c.after, 1e-4f) << c.fall;
    // This bites for the 5.0 and 6.4 falls, which would end at 475 or lower on the screen if the
    // floor did not hold them.
    EXPECT_LT(ball->y, 475.0f) << "held above the floor, " << c.fall;
  }
}

TEST_F(Pickups, BallBouncesOffACeilingAndFallsFromRest) {
  testsupport::AddWall(kSolidTile, 700.0f, 440.0f);
  auto ball = Put(kParticleBall, 700.0f, 470.0f, 0.0f, -3.0f);
  UpdateParticles();
  EXPECT_FLOAT_EQ(ball->y, 470.0f);
  // The upward 3 is turned round and one pass of gravity, 0.1, is added on top.
  EXPECT_FLOAT_EQ(ball->yy, 3.1f);

  ParticleList.Clear();
  // Without the tile gone the second half would not be a free fall.
  WallList.Clear();
  ball = Put(kParticleBall, 300.0f, 50.0f);
  for (int pass = 1; pass <= 60; ++pass) {
    UpdateParticles();
    // Gravity adds 0.1 a pass while the speed is under 5. Fifty float additions end just short of
    // 5, so pass 51 adds once more and the speed settles at 5.0999975, not at 5.
    if (pass == 50) {
      EXPECT_LT(ball->yy, 5.0f);
    }
    if (pass == 51) {
      EXPECT_EQ(ball->yy, 5.0999975f);
    }
  }
  EXPECT_EQ(ball->yy, 5.0999975f) << "it stays at its falling speed";
}

TEST_F(Pickups, BallUnderWaterFloatsUp) {
  Water = 0;
  auto ball = Put(kParticleBall, 300.0f, 500.0f);
  // A rise of 2.1 in 14 passes is 0.15 a pass: pass 13 stands at about -1.95, still short of -2,
  // and pass 14 is the last to add anything.
  for (int pass = 1; pass <= 14; ++pass) {
    UpdateParticles();
    if (pass == 13) {
      EXPECT_GT(ball->yy, -2.0f);
    }
  }
  EXPECT_NEAR(ball->yy, -2.1f, 1e-5f);
  UpdateParticles();
  EXPECT_NEAR(ball->yy, -2.1f, 1e-5f) << "settled";
  ball->yy = 3.0f;
  UpdateParticles();
  // Exactly 1, not 1 less the upward pull, so the cut has to come after the pull within the pass.
  EXPECT_EQ(ball->yy, 1.0f) << "a fall is cut to 1";
}

TEST_F(Pickups, BallMovesSidewaysByWholePixelsWithinItsLimits) {
  auto ball = Put(kParticleBall, 300.0f, 500.0f, 0.9f);
  ball->a = 3.0f;
  ball->yy = -0.1f;  // no gravity pull worth speaking of within a pass
  UpdateParticles();
  EXPECT_EQ(ball->x, 300.0f);
  EXPECT_EQ(ball->a, 3.0f) << "the frame does not turn either";
  // The fraction of a step is dropped, not saved up: 0.9 moved the ball by 0 and 2.5 moves it by
  // 2, with the frame advancing 0.1 in the pass that moves.
  ball->xx = 2.5f;
  UpdateParticles();
  EXPECT_EQ(ball->x, 302.0f);
  EXPECT_FLOAT_EQ(ball->a, 3.1f);

  // Up and down have different bounds, 15 and 6.4, while both sides share 7.5. The exact results
  // show the limits applied after gravity; -30 would otherwise end at -14.9.
  const struct {
    float xx, yy, wantXX, wantYY;
  } limits[] = {{10.0f, 20.0f, 7.5f, 6.4f}, {-10.0f, -30.0f, -7.5f, -15.0f}};
  for (const auto& c : limits) {
    ball->x = 500.0f;
    ball->y = 500.0f;
    ball->xx = c.xx;
    ball->yy = c.yy;
    UpdateParticles();
    EXPECT_EQ(ball->xx, c.wantXX);
    EXPECT_EQ(ball->yy, c.wantYY);
  }
}

TEST_F(Pickups, HeroKicksTheBallOnFootAndRiding) {
  HeroX = 500.0f;
  HeroY = 500.0f;
  HeroSY = 0.0f;
  auto ball = Put(kParticleBall, 500.0f, 500.0f);
  UpdateParticles();
  EXPECT_EQ(ball->yy, -5.0f);
  // Ball and hero stand on the same point, so neither side is favoured and the test checks the
  // size of the push, leaving its sign open.
  EXPECT_GE(std::fabs(ball->xx), 4.5f);
  EXPECT_GE(std::fabs(HeroSY), 4.5f) << "he is pushed away too";
  EXPECT_TRUE(Played("ball 2"));

  Vehicle = 1;
  VehicleImages[1][2] = pf::CreatePicture(60, 40);
  HeroState = kHeroInVehicle;
  HeroSY = 0.0f;
  HeroSX = 0.0f;
  // The same ball is used again, so the place and speed from the first kick must be undone before
  // the riding case.
  ball->x = 500.0f;
  ball->y = 500.0f;
  ball->xx = 0.0f;
  ball->yy = 0.0f;
  // The kick has to come before the speed limits in the pass, or the -20 would survive it.
  UpdateParticles();
  EXPECT_EQ(ball->yy, -15.0f) << "-20 held by the limit";
}

TEST_F(Pickups, LostBallCostsThirtySeconds) {
  // The first case borrows from the minute: 1:10 less 30 seconds is 0:40. The second has only 20
  // seconds left and stops at 0:00 instead of going negative; with the countdown's alpha at 0 no
  // floating text appears.
  const struct {
    float alpha;
    int32_t minutes, seconds, wantMinutes, wantSeconds;
    int32_t texts;
  } cases[] = {{1.0f, 1, 10, 0, 40, 1}, {0.0f, 0, 20, 0, 0, 0}};
  for (const auto& c : cases) {
    ParticleList.Clear();
    ClearSounds();
    // Moves the clock on so that "fall" is not held back as a repeat of the previous case's sound.
    pf::AdvanceManualTime(200);
    CountdownAlpha = c.alpha;
    CountdownMinutes = c.minutes;
    CountdownSeconds = c.seconds;
    auto ball = Put(kParticleBall, 300.0f, 999.5f, 0.0f, 1.0f);
    UpdateParticles();
    EXPECT_FALSE(Alive(ball));
    EXPECT_EQ(CountdownMinutes, c.wantMinutes);
    EXPECT_EQ(CountdownSeconds, c.wantSeconds);
    EXPECT_EQ(Particles(kParticleFloatingText), c.texts);
    EXPECT_TRUE(Played("fall"));
  }
}

TEST_F(Pickups, BallRemovesAVehicleShotThatIsThenNotVisited) {
  auto ball = Put(kParticleBall, 500.0f, 500.0f);
  // Put after the ball on purpose: the ball's step removes the shot before its own turn comes, and
  // a visited shot would have left 505 at speed 9.
  auto shot = Put(kParticleVehicleShot, 505.0f, 500.0f, 9.0f);
  UpdateParticles();
  EXPECT_FALSE(Alive(shot));
  EXPECT_EQ(shot->x, 505.0f) << "the removed shot took no step";
  ASSERT_EQ(Particles(kParticleLaserBurst), 1);
  // New particles go to the end of the list, which is also why the running pass still reaches the
  // burst.
  const auto burst = ParticleList.Last();
  EXPECT_EQ(burst->a, 4.0f) << "the burst made in the pass took its first step";
  // The hit throws the ball up by 11; the 0.1 leaves room for a pass of gravity.
  EXPECT_LE(ball->yy, -11.0f + 0.1f);
}

TEST_F(Pickups, BallBreaksABlobAndReleasesItsContent) {
  BlobImages.assign(2, pf::CreatePicture(50, 50));
  // The blob's trig2 picks what comes out: 40 gives a key with id 1, 60 a super item with id 7,
  // and 0 a random item, so only its range of kinds can be checked.
  const struct {
    int32_t content, kind, id;
  } cases[] = {{40, ItemKind::Key, 1}, {60, ItemKind::SuperItem, 7}, {0, 0, 0}};
  for (const auto& c : cases) {
    UseList.Clear();
    ParticleList.Clear();
    Score = 0;
    auto blob = AddItem(ItemKind::Blob, 500.0f, 500.0f);
    blob->trig2 = c.content;
    Put(kParticleBall, 510.0f, 500.0f);
    UpdateParticles();
    EXPECT_FALSE(InUseList(blob));
    // One entry means that the blob has gone and its content has taken its place, so First is the
    // released item.
    ASSERT_EQ(UseList.Count(), 1u) << c.content;
    const auto item = UseList.First();
    if (c.kind != 0) {
      EXPECT_EQ(item->tip, c.kind);
      EXPECT_EQ(item->id, c.id);
    } else {
      EXPECT_GE(item->tip, 26);
      EXPECT_LE(item->tip, 34) << "a coin or a fruit";
    }
    EXPECT_GE(Particles(kParticleBlobDebris), 10);
    EXPECT_LE(Particles(kParticleBlobDebris), 20);
    EXPECT_EQ(Score, 100);
  }
}

TEST_F(Pickups, BallSpawnGivesItsBallInPass37) {
  auto spawn = Spawned(kParticleBallSpawn, 300, 200, 4);
  // Stops one pass short, so that both sides of the change are seen: nothing at 36, the ball at
  // 37.
  for (int pass = 1; pass <= 36; ++pass) UpdateParticles();
  EXPECT_TRUE(Alive(spawn));
  EXPECT_EQ(Particles(kParticleBall), 0);
  UpdateParticles();
  EXPECT_FALSE(Alive(spawn));
  ASSERT_EQ(Particles(kParticleBall), 1);
  EXPECT_EQ(ParticleList.Last()->vid, 4) << "the dispenser number";
}

// --- Rolling ball ----------------------------------------------------------

TEST_F(Pickups, RollingBallRollsTurnsAndBouncesWhatItMeets) {
  // Two passes bring 3 pixels, not 6, so one of them goes by without a step.
  auto rb = Spawned(kParticleRollingBall, 300, 300);
  UpdateParticles();
  UpdateParticles();
  EXPECT_EQ(rb->x, 303.0f) << "speed 3 by default";

  // From 1023 a step of 3 would reach 1026; the ball is held at 1024 and its speed changes sign.
  rb->x = 1023.0f;
  UpdateParticles();
  EXPECT_EQ(rb->x, 1024.0f);
  EXPECT_EQ(rb->xx, -3.0f) << "the right edge turns it";

  rb->x = 600.0f;
  testsupport::AddWall(kSolidTile, 630.0f, 300.0f);
  UpdateParticles();
  EXPECT_EQ(rb->xx, 3.0f) << "a wall turns it";
  WallList.Clear();

  // Both blobs touch the ball. If each turned it, the two turns would cancel out and the speed
  // would still be 3.
  AddItem(ItemKind::Blob, 610.0f, 300.0f);
  AddItem(ItemKind::Blob, 600.0f, 300.0f);
  UpdateParticles();
  EXPECT_EQ(rb->xx, -3.0f) << "only the first blob turns it";
  UseList.Clear();

  ParticleList.Clear();
  // The coin goes in ahead of the ball, so its own step of the pass is over by the time the ball
  // has its turn.
  auto coin = Put(26, 600.0f, 300.0f);
  coin->t = 1;
  rb = Put(kParticleRollingBall, 600.0f, 300.0f, 3.0f);
  UpdateParticles();
  EXPECT_EQ(coin->yy, -10.0f) << "a coin is knocked up";

  HeroX = rb->x;
  HeroY = rb->y;
  // A hero rising at 4 or faster keeps his speed; one who is slower is thrown up at 5.75.
  const struct {
    float sy, want;
  } bounce[] = {{0.0f, -5.75f}, {-3.9f, -5.75f}, {-4.0f, -4.0f}};
  for (const auto& c : bounce) {
    HeroSY = c.sy;
    UpdateParticles();
    // The ball rolls on every pass, so the hero is put back over it for the next case.
    HeroX = rb->x;
    EXPECT_EQ(HeroSY, c.want) << c.sy;
  }
}

// --- Loose pick-ups and tokens ---------------------------------------------

TEST_F(Pickups, LoosePickupGains) {
  // TvMode takes coins and great fairies with the usual sound and sparkles but counts nothing for
  // them, while gold counts regardless. A hiding hero leaves kind 30 lying, yet still takes a
  // great fairy or gold.
  const struct {
    int32_t kind, tv, state;
    bool taken;
    int32_t treasure, greatFairies, gold, sparkles;
    const char* sound;
  } cases[] = {
      {26, 0, kHeroNormal, true, 1, 0, 0, 7, "coin"},
      {26, 1, kHeroNormal, true, 0, 0, 0, 7, "coin"},
      {30, 0, kHeroHiding, false, 0, 0, 0, 0, nullptr},
      {26, 0, kHeroAbsent, true, 1, 0, 0, 7, "coin"},
      {kParticleLooseGreatFairy, 0, kHeroHiding, true, 0, 1, 0, 15, "key"},
      {kParticleLooseGreatFairy, 1, kHeroNormal, true, 0, 0, 0, 15, "key"},
      {kParticleLooseGold, 1, kHeroHiding, true, 0, 0, 1, 15, "coin 2"},
  };
  for (const auto& c : cases) {
    ParticleList.Clear();
    ClearSounds();
    pf::AdvanceManualTime(200);  // every sound may play again
    Treasure = GreatFairies = Gold = Score = 0;
    Statistics[6] = 0;
    TvMode = c.tv;
    HeroState = c.state;
    HeroX = 500.0f;
    HeroY = 500.0f;
    auto p = Put(c.kind, 500.0f, 500.0f);
    p->t = 1;
    UpdateParticles();
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " tv " << c.tv << " state " << c.state);
    EXPECT_EQ(Alive(p), !c.taken);
    EXPECT_EQ(Treasure, c.treasure);
    EXPECT_EQ(Statistics[6], c.treasure);
    EXPECT_EQ(GreatFairies, c.greatFairies);
    EXPECT_EQ(Gold, c.gold);
    EXPECT_EQ(Particles(kParticlePickupSparkle), c.sparkles);
    if (c.sound) {
      EXPECT_TRUE(Played(c.sound));
    }
    if (c.kind == 26 && c.treasure == 1) {
      EXPECT_GE(Score, 5);
      EXPECT_LE(Score, 25);
    }
    if (c.greatFairies == 1) {
      EXPECT_EQ(Score, 5000);
    }
    if (c.gold == 1) {
      EXPECT_EQ(Score, 50) << "gold also in TvMode";
    }
    // Only the pick-up left lying must show a score of 0; the TvMode rows pass here whatever the
    // score.
    if (!c.taken || c.tv == 1) {
      if (c.kind == 26 || c.kind == 30) {
        EXPECT_TRUE(c.tv == 1 || Score == 0);
      }
    }
  }
  TvMode = 0;
  HeroState = kHeroNormal;
}

TEST_F(Pickups, LoosePickupFramesAndFall) {
  for (int32_t kind : {26, 29}) {
    ParticleList.Clear();
    auto coin = Put(kind, 500.0f, 100.0f);
    coin->t = 1;
    // Kind 29 has one frame more than kind 26 and takes 5 passes longer to reach its last one, 7
    // against 6. After as many passes again both are back at frame 0.
    const int top = kind == 29 ? 36 : 31;
    for (int pass = 1; pass <= 2 * top; ++pass) {
      UpdateParticles();
      coin->y = 100.0f;  // keep it in the air
      if (pass == top) {
        EXPECT_EQ(coin->a, kind == 29 ? 7.0f : 6.0f) << kind;
      }
      if (pass == top - 1) {
        EXPECT_LT(coin->a, kind == 29 ? 7.0f : 6.0f) << kind;
      }
    }
    EXPECT_EQ(coin->a, 0.0f) << kind;
    EXPECT_EQ(coin->t, 1);
  }
  // Starting at 990 leaves two passes above the 1000 line, enough for both frame checks before the
  // third pass removes it.
  auto fairy = Spawned(kParticleLooseGreatFairy, 500, 990);
  UpdateParticles();
  EXPECT_EQ(fairy->a, 6.0f) << "from start t 125 the frame flips to the top";
  UpdateParticles();
  EXPECT_EQ(fairy->a, 0.0f);
  UpdateParticles();
  EXPECT_FALSE(Alive(fairy)) << "gone below 1000";
}

TEST_F(Pickups, TheLastTokenTakenPlaysTheCue) {
  auto first = Spawned(kParticleToken, 500, 500);
  auto second = Spawned(kParticleToken, 800, 500);
  EXPECT_EQ(PickupsPending, 2);
  // The second token is 300 pixels away, so this pass takes the first alone and the count drops to
  // 1, which must not play the cue.
  HeroX = 500.0f;
  HeroY = 500.0f;
  UpdateParticles();
  EXPECT_FALSE(Alive(first));
  EXPECT_FALSE(Played("win 2"));
  EXPECT_TRUE(Played("key"));
  HeroX = 800.0f;
  HeroState = kHeroHiding;  // any state takes a token
  UpdateParticles();
  EXPECT_FALSE(Alive(second));
  EXPECT_EQ(PickupsPending, 0);
  EXPECT_TRUE(Played("win 2"));
}

// --- Transport car and finish line -----------------------------------------

TEST_F(Pickups, TheCarTakesTheHeroAwayAndLoadsItsLevel) {
  HeroX = 2000.0f;
  HeroY = 500.0f;
  AreaRight = 2400;
  LevelNumber = 5;
  HeroState = kHeroAtVehicleStop;
  // The car starts 1024 pixels to the left of the hero, at x 976.
  auto car = Spawned(kParticleTransportCar, 2000 - 1024, 500);
  std::map<int, std::pair<int32_t, float>> seen;
  int gone = 0;
  for (int pass = 1; pass <= 200 && gone == 0; ++pass) {
    UpdateParticles();
    if (!Alive(car)) gone = pass;
    // Stage and place are kept for each pass so that the timetable can be checked after the run;
    // the loop ends with the pass that removes the car.
    seen[pass] = {car->t, car->x};
    if (pass == 101) {
      EXPECT_EQ(HeroState, kHeroAtVehicleStop);
    }
    if (pass == 102) {
      EXPECT_EQ(HeroState, kHeroAbsent) << "he gets in";
    }
  }
  // The stage t changes at passes 44 and 77, and stage 3 gives way to 4 between passes 113 and
  // 114. The car is at 1982 in pass 77, 18 short of the hero, and has moved back 16.5 by pass 114.
  EXPECT_EQ(seen[43].first, 0);
  EXPECT_EQ(seen[44].first, 1);
  EXPECT_EQ(seen[76].first, 1);
  EXPECT_EQ(seen[77].first, 2);
  EXPECT_EQ(seen[77].second, 1982.0f);
  EXPECT_EQ(seen[113].first, 3);
  EXPECT_EQ(seen[114].first, 4);
  EXPECT_EQ(seen[114].second, 1965.5f);
  EXPECT_EQ(gone, 156);
  EXPECT_EQ(LevelNumber, -1) << "the car's level was loaded";
}

TEST_F(Pickups, TheCarBringsTheHeroInAndLeavesTheLevelAsItIs) {
  HeroX = 2000.0f;
  HeroY = 500.0f;
  AreaRight = 2400;
  LevelNumber = 5;
  // Unlike the test before, the car comes from CallVehicle, which also hides the hero and marks
  // the transition as a drop-off. The timetable is the same, with pass 102 now setting him down.
  CallVehicle();
  EXPECT_EQ(HeroState, kHeroAbsent);
  EXPECT_EQ(TransitionKind, kTransitionVehicleDropOff);
  ASSERT_EQ(Particles(kParticleTransportCar), 1);
  auto car = ParticleList.Last();
  EXPECT_EQ(car->x, 976.0f);
  int gone = 0;
  for (int pass = 1; pass <= 200 && gone == 0; ++pass) {
    UpdateParticles();
    if (pass == 102) {
      EXPECT_EQ(HeroState, kHeroNormal) << "set down";
      EXPECT_EQ(Particles(kParticleFlash), 1);
    }
    if (!Alive(car)) gone = pass;
  }
  EXPECT_EQ(gone, 156);
  EXPECT_EQ(LevelNumber, 5);
  EXPECT_EQ(TransitionOn, 0) << "the drop-off is over";
}

TEST_F(Pickups, BoardingAParkedVehicle) {
  HeroX = 500.0f;
  HeroY = 500.0f;
  auto parked = Spawned(kParticleParkedVehicle, 510, 505, 3);
  UpdateParticles();
  EXPECT_TRUE(Alive(parked)) << "not without the use key";
  // Touching the vehicle is not enough; the same overlap works once the key is down. The hero then
  // moves to the vehicle's place, and the spawn parameter 3 becomes the vehicle he rides.
  HitUse = 1;
  UpdateParticles();
  EXPECT_FALSE(Alive(parked));
  EXPECT_EQ(HeroState, kHeroInVehicle);
  EXPECT_EQ(Vehicle, 3);
  EXPECT_EQ(HeroX, 510.0f);
  EXPECT_EQ(HeroY, 505.0f);
}

TEST_F(Pickups, TheFinishLineRidesTheRoadAndEndsThePass) {
  FinishImage = pf::CreatePicture(1000, 20);
  RoadSpeed = 2.0f;
  EndShowX = 700.0f;
  EndShowY = 650.0f;
  HeroX = 500.0f;
  HeroY = 500.0f;
  HeroState = kHeroInVehicle;
  Vehicle = 1;
  VehicleImages[1][2] = pf::CreatePicture(60, 40);
  auto line = Spawned(kParticleFinishLine, 0, 400);
  UpdateParticles();
  EXPECT_EQ(line->y, 402.0f);
  EXPECT_EQ(HeroState, kHeroInVehicle);
  // At 402 the line was 98 pixels above the hero and did nothing. From 485 the road carries it to
  // 487, close enough to touch him.
  line->y = 485.0f;
  auto after = Put(kParticleFlash, 10.0f, 10.0f);
  after->a = 1.0f;
  UpdateParticles();
  EXPECT_EQ(HeroX, 700.0f);
  EXPECT_EQ(HeroY, 650.0f);
  EXPECT_EQ(HeroState, kHeroNormal);
  EXPECT_EQ(HeroAct, 12);
  // Area entry empties the list in the middle of the pass, so the pass has to stop there; the
  // flash can still be read through the test's own pointer.
  EXPECT_EQ(after->a, 1.0f) << "particles after it are not visited";
  EXPECT_FALSE(Alive(line)) << "area entry emptied the list";
  FinishImage = nullptr;
}

}  // namespace
