// Health, death and the level transitions; the rating change; the counters.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "frame/clocks.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "play/collision.h"
#include "play/health.h"
#include "play/hero_controls.h"
#include "support/hero_fixture.h"

namespace {

// Follows the hero's health from a single hit to the loss of a life and the reload of the level,
// then the rating, the exits, the counters and the quake. ChangeHeroHealth starts the death
// transition itself, and UpdateTransition finishes it once enough time has passed on a clock that
// the test sets by hand. Rating and exit rides depend on zones in TriggerList, picked by kind and
// by the hero's area, which is 1 here. All of it works on global state, so the tests set the
// globals they need and read them back after each call.
class Health : public testsupport::HeroTest {
 protected:
  // For kind 28 the id is also the number of points at stake: a zone with id 10 moves the rating
  // by up to 10.
  std::shared_ptr<ZType> AddZone(int32_t tip, int32_t id, int32_t area) {
    auto z = std::make_shared<ZType>();
    z->tip = tip;
    z->id = id;
    z->Area = area;
    TriggerList.Append(z);
    return z;
  }
};

TEST_F(Health, AHitWhileInvulnerableOnlyRenewsTheTimer) {
  InvulnerableTime = 10;
  // The timer gets five times the frames passed: 30 gives 150. It is set anew, not added to the 10
  // that were left.
  ChangeHeroHealth(-10, 30);
  EXPECT_EQ(HeroHp, 70);
  EXPECT_EQ(InvulnerableTime, 150);
  ChangeHeroHealth(-10, 0);
  EXPECT_EQ(HeroHp, 70);
  EXPECT_EQ(InvulnerableTime, 150) << "no frames: the timer is left";
}

TEST_F(Health, AHitHurtsAndGivesInvulnerability) {
  ChangeHeroHealth(-10, 30);
  EXPECT_EQ(HeroHp, 60);
  EXPECT_EQ(InvulnerableTime, 150);
  EXPECT_EQ(ParticleList.Count(), 1u) << "a hurt puff";
  // A call with no change and no frames is the countdown: each takes one off, so 150 calls reach 0
  // and one more stays there. Calls that carry a change leave the timer as it is.
  for (int i = 0; i < 150; ++i) ChangeHeroHealth(0, 0);
  EXPECT_EQ(InvulnerableTime, 0);
  ChangeHeroHealth(0, 0);
  EXPECT_EQ(InvulnerableTime, 0);
}

TEST_F(Health, HealingCapsAt70AndFullHealthWorksEvenWhileAbsent) {
  HeroHp = 60;
  InvulnerableTime = 50;
  // 60 + 25 = 85 is held at 70.
  ChangeHeroHealth(25, 0);
  EXPECT_EQ(HeroHp, 70) << "gains apply while invulnerable";
  EXPECT_EQ(InvulnerableTime, 50);

  HeroState = kHeroAbsent;
  HeroHp = 20;
  ChangeHeroHealth(5, 0);
  EXPECT_EQ(HeroHp, 20);
  // The full 70 is the one gain that reaches an absent hero; the 5 before it was ignored.
  ChangeHeroHealth(70, 0);
  EXPECT_EQ(HeroHp, 70);
  HeroHp = 20;
  ChangeHeroHealth(-5, 0);
  EXPECT_EQ(HeroHp, 20) << "no damage while absent";
}

TEST_F(Health, DeathCostsALifeAndReloadsTheLevelAfterMoreThan3000ms) {
  LevelNumber = 4;
  // Marks the reload: LevelNumber is 4 before and after, so only LastLevel going from 0 to 4 shows
  // that the level was loaded again.
  LastLevel = 0;
  HeroHp = 5;
  HeroSX = 1.0f;
  HeroNSX = 2.0f;
  RoadSpeed = 1.0f;
  CarriedBag = 3;
  HeroGrab = 1;
  // Read before the hit and compared with TransitionStart, so the clock must stand still between
  // the two.
  const int32_t start = pf::MilliSecs();
  ChangeHeroHealth(-7, 30);
  // The life is paid when the transition starts, not at the reload, where the count is still 2.
  EXPECT_EQ(Lives, 2);
  EXPECT_EQ(HeroState, kHeroAbsent);
  EXPECT_EQ(TransitionOn, 1);
  EXPECT_EQ(TransitionKind, kTransitionDeath);
  EXPECT_EQ(TransitionStart, start);
  EXPECT_EQ(HeroHp, 70) << "the death refills the health at once";
  EXPECT_EQ(InvulnerableTime, 150);
  EXPECT_EQ(CarriedBag, -1);
  EXPECT_EQ(HeroGrab, 0);
  EXPECT_EQ(HeroSX + HeroNSX + RoadSpeed, 0.0f);

  for (int32_t after : {2999, 3000}) {
    pf::SetManualTime(start + after);
    UpdateTransition();
    EXPECT_EQ(HeroState, kHeroAbsent) << after << " ms: not yet";
    EXPECT_EQ(LastLevel, 0) << after << " ms: not yet";
  }
  pf::SetManualTime(start + 3001);
  UpdateTransition();
  EXPECT_EQ(LevelNumber, 4) << "the same level again";
  EXPECT_EQ(LastLevel, 4);
  EXPECT_EQ(HeroState, kHeroNormal);
  EXPECT_EQ(Lives, 2);
}

TEST_F(Health, AnotherHitWhileDeadChangesNothing) {
  HeroHp = 1;
  ChangeHeroHealth(-5, 30);
  ASSERT_EQ(Lives, 2);
  // Clears the protection left by the first hit, so that only the absent state can stop the second
  // one.
  InvulnerableTime = 0;
  ChangeHeroHealth(-70, 30);
  EXPECT_EQ(Lives, 2) << "an absent hero cannot die twice";
}

TEST_F(Health, ADeathCountsAsALossWhereTheAreaRatesIt) {
  AddZone(28, 10, 1);
  Rating = 3;
  HeroHp = 5;
  ChangeHeroHealth(-7, 30);
  EXPECT_EQ(ScreenName, "rating");
  EXPECT_EQ(Rating, 0);
  EXPECT_EQ(Statistics[3], 1);
  const std::string& line = RatingLines[1];
  // Only the end of the line is compared. It must hold at least three characters, since a shorter
  // one would make the start position wrap and substr throw.
  EXPECT_EQ(line.substr(line.size() - 3), " -3");
}

// The change is the result times the zone's id, cut so that the rating stays within 0 and 100. A
// loss at 3 would give -7, so only 3 are taken; a win at 95 would give 105, so only 5 are added. A
// result of 2 gives 2 * 10 = 20 and counts as one win.
TEST_F(Health, RatingChanges) {
  struct Case {
    const char* what;
    int32_t rating, id, result;
    int32_t ratingAfter;
    const char* shown;
    int32_t wins, losses;
  };
  const Case cases[] = {
      {"a loss is raised so the rating stays at 0", 3, 10, -1, 0, " -3", 0, 1},
      {"a win is lowered so it stays at 100", 95, 10, 1, 100, " +5", 1, 0},
      {"a full win", 50, 10, 1, 60, " +10", 1, 0},
      {"a full loss", 50, 10, -1, 40, " -10", 0, 1},
      {"a draw shows 0", 50, 10, 0, 50, " 0", 0, 0},
      {"any other value counts as a win", 50, 10, 2, 70, " +20", 1, 0},
  };
  for (const Case& c : cases) {
    TriggerList.Clear();
    AddZone(28, c.id, 1);
    Statistics = {};
    ScreenName = "game";
    Rating = c.rating;
    // A leftover from an earlier screen, to show that lines the rating does not use are emptied.
    RatingLines[5] = "old";
    AdjustRating(c.result);
    EXPECT_EQ(Rating, c.ratingAfter) << c.what;
    EXPECT_EQ(RatingLines[1], std::string(c.shown)) << c.what;
    EXPECT_EQ(RatingLines[5], "") << c.what;
    EXPECT_EQ(Statistics[2], c.wins) << c.what;
    EXPECT_EQ(Statistics[3], c.losses) << c.what;
    EXPECT_EQ(ScreenName, "rating") << c.what;
  }
}

TEST_F(Health, NoRatingZoneInTheAreaMeansNoChange) {
  AddZone(28, 10, 2);  // another area
  AddZone(27, 10, 1);  // another kind
  ScreenName = "game";
  Rating = 50;
  AdjustRating(-1);
  EXPECT_EQ(Rating, 50);
  EXPECT_EQ(ScreenName, "game");
}

TEST_F(Health, OnlyTheFirstRatingZoneCounts) {
  AddZone(28, 10, 1);
  AddZone(28, 30, 1);
  Rating = 50;
  AdjustRating(1);
  // 50 + 10 = 60; the second zone alone would give 80 and both together 90.
  EXPECT_EQ(Rating, 60);
}

// This transition waits for ExitRideOn to fall to 0, not for the clock, so no time is set here.
// The first update must change nothing, and the second loads level 7 and ends the transition in
// the same call.
TEST_F(Health, LeavingTheLevelWaitsForTheRideOutThenLoadsTheTarget) {
  LevelNumber = 2;
  ExitTarget = 7;
  ExitRideOn = 1;
  StartTransition(1, kTransitionLeaveLevel);
  UpdateTransition();
  EXPECT_EQ(LevelNumber, 2) << "the exit ride still moves";
  ExitRideOn = 0;
  PromptAlpha = 0.5f;
  UpdateTransition();
  EXPECT_EQ(LevelNumber, 7);
  EXPECT_EQ(TransitionOn, 0) << "the reappearing ends the transition";
  EXPECT_EQ(TransitionKind, kTransitionNone);
  EXPECT_EQ(PromptAlpha, 0.0f);
  EXPECT_EQ(PromptDirection, -1);
  EXPECT_EQ(HeroState, kHeroNormal);
  EXPECT_EQ(HeroAct, 12) << "the reappearing pose (14) is replaced by the new level's area entry";
}

TEST_F(Health, ExitRideZonesOfTheAreaCarryTheHeroOut) {
  TriggerExitZones();
  EXPECT_EQ(ExitRideOn, 0) << "no zone: nothing";
  EXPECT_EQ(HeroState, kHeroNormal);
  AddZone(30, 3, 2);
  TriggerExitZones();
  EXPECT_EQ(ExitRideOn, 0) << "a zone of another area";
  AddZone(30, 3, 1);
  TriggerExitZones();
  EXPECT_EQ(ExitRideOn, 1);
  EXPECT_EQ(HeroState, kHeroRidingOut);
  EXPECT_EQ(HeroSavedState, kHeroRidingOut);
}

TEST_F(Health, EndingATransition) {
  StartTransition(1, kTransitionVehicleDropOff);
  EXPECT_EQ(TransitionOn, 1);
  EXPECT_EQ(TransitionKind, kTransitionVehicleDropOff);
  StartTransition(0, 0);
  EXPECT_EQ(TransitionOn, 0);
  EXPECT_EQ(TransitionKind, kTransitionNone);
  // With no transition on, an update must not load anything, so the level is still 1.
  UpdateTransition();
  EXPECT_EQ(LevelNumber, 1);
}

TEST_F(Health, CountersAndTheQuake) {
  Treasure = 100;
  Lives = 99;
  GreatFairies = 150;
  Gold = 100;
  LimitCounters();
  EXPECT_EQ(Treasure, 0);
  EXPECT_EQ(Lives, 100) << "the cap came first; it holds from the next frame";
  // A full hundred of Treasure is traded for a life after Lives was capped, so 99 becomes 100 for
  // one frame and the next call brings it back.
  EXPECT_EQ(GreatFairies, 99);
  EXPECT_EQ(Gold, 99);
  LimitCounters();
  EXPECT_EQ(Lives, 99);

  Treasure = 99;
  LimitCounters();
  EXPECT_EQ(Treasure, 99);

  QuakeTime = 2;
  TickQuake();
  TickQuake();
  // One tick more than the quake lasts, to show that the time stops at 0.
  TickQuake();
  EXPECT_EQ(QuakeTime, 0);
}

// Scripts and saves can put the counters at the int32 limits; the game's own
// changes hold there instead of wrapping.
TEST_F(Health, CountersAtTheLimitsHold) {
  Lives = std::numeric_limits<int32_t>::min();
  // Taking a life from the lowest int32 would wrap to a huge positive count; it must stay where it
  // is.
  StartTransition(1, kTransitionDeath);
  EXPECT_EQ(Lives, std::numeric_limits<int32_t>::min());

  GameMinute = std::numeric_limits<int32_t>::max();
  GameHour = 3;
  ClockStamp = 0;
  TickGameClock();
  EXPECT_EQ(GameMinute, 0) << "held at the limit, then past 59";
  EXPECT_EQ(GameHour, 4);

  // Leaves room for 50 points, so the broken wall must be worth at least that much for the score
  // to end exactly at the limit.
  Score = std::numeric_limits<int32_t>::max() - 50;
  SkillChi = 1;
  testsupport::AddWall(testsupport::kBreakableTile, 300.0f, 0.0f);
  CollideWithWalls(HeroCollisionImage, 300, 0, 0.0f, 8, 1);
  EXPECT_TRUE(WallList.Empty()) << "the wall broke";
  EXPECT_EQ(Score, std::numeric_limits<int32_t>::max());
}

}  // namespace
