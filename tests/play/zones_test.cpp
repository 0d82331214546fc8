// The per-frame zone pass: touch zones, level goals and countdowns, spawners,
// the road, ball goals, exit doors and switches.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "play/health.h"
#include "play/hero_animation.h"
#include "play/hero_controls.h"
#include "play/items.h"
#include "play/zones.h"
#include "support/hero_fixture.h"
#include "world/area.h"

namespace {

constexpr float kHeroX = 500.0f;
constexpr float kHeroY = 500.0f;

// The hero stands where AddZone puts its zones by default, so a new zone is touched at once unless
// a test moves one of them. Tests keep the shared pointers they get back to read and change
// entries that are also in the global lists.
class Zones : public testsupport::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    RectBoxImage = pf::CreatePicture(50, 50);
    SoundOn = 1;
    // This is the value a mover's on takes when a switch starts its group, which is why the tests
    // look for 60.
    SpeedOn.fill(60);
    HeroX = kHeroX;
    HeroY = kHeroY;
    // This is the return point that Ended() compares the hero with. It is far from (500, 500), so
    // he cannot be there by chance.
    EndShowX = 120.0f;
    EndShowY = 340.0f;
  }
  void TearDown() override {
    // The picture is held by a global that outlives the test, so it is let go here, before the
    // base class cleans up.
    RectBoxImage = nullptr;
    HeroTest::TearDown();
  }

  // A zone at the hero (so he touches it) in area 1, armed.
  static std::shared_ptr<ZType> AddZone(int32_t tip, int32_t id = 0, int32_t area = 1,
                                        int32_t x = 500, int32_t y = 500) {
    auto z = std::make_shared<ZType>();
    z->tip = tip;
    z->id = id;
    z->Area = area;
    z->x = x;
    z->y = y;
    // In these tests trig is 1 for an armed zone, 2 for a goal whose result is due in the next
    // pass, and 0 for a disarmed zone.
    z->trig = 1;
    TriggerList.Append(z);
    return z;
  }
  // The default place is well away from the hero, so an item is there to be counted and not picked
  // up.
  static std::shared_ptr<IType> AddItem(int32_t tip, float x = 800.0f, float y = 800.0f) {
    auto i = std::make_shared<IType>();
    i->tip = tip;
    i->x = x;
    i->y = y;
    UseList.Append(i);
    return i;
  }
  static std::shared_ptr<EType> AddEnemy(int32_t tip, float x, float y, int32_t hp = 1) {
    auto e = std::make_shared<EType>();
    e->tip = tip;
    e->x = x;
    e->y = y;
    e->hp = hp;
    EnemyList.Append(e);
    return e;
  }
  static int32_t CountParticles(int32_t tip) {
    int32_t n = 0;
    for (const auto& p : ParticleList)
      if (p->tip == tip) ++n;
    return n;
  }
  // Whether the effect of that name played at the present time.
  static bool PlayedNow(const std::string& name) {
    // A sound counts as played now if its stamp equals the clock. A test that checks the same
    // effect twice must move the clock in between, or the earlier play would count again.
    const SfxEntry* e = FindSfx(name);
    return e != nullptr && SoundLastPlayed[static_cast<size_t>(e->guardSlot)] == pf::MilliSecs();
  }
  // One frame later (17 ms), one zone pass.
  static void Pass() {
    pf::AdvanceManualTime(17);
    UpdateZones();
  }
  // The hero was sent to the return point of a challenge.
  static bool Ended() { return HeroX == 120.0f && HeroY == 340.0f && HeroAct == kAnimExitDoor; }
};

TEST_F(Zones, TouchZonesClearTheScriptedFlagsFirstAndSteerTheHeroWhereverTheyLie) {
  struct Case {
    int32_t tip;
    int32_t right, left, up, down, mode;
  };
  const Case cases[] = {
      {ZoneKind::HoldHero, 0, 0, 0, 0, kHeroAutoControlled},
      {ZoneKind::AutoWalkRight, 1, 0, 0, 0, kHeroAutoControlled},
      {ZoneKind::AutoWalkLeft, 0, 1, 0, 0, kHeroAutoControlled},
      {ZoneKind::ReleaseHero, 0, 0, 0, 0, kHeroNormal},
      {ZoneKind::AutoUp, 0, 0, 1, 0, kHeroFrozen},
      {ZoneKind::AutoDown, 0, 0, 0, 1, kHeroFrozen},
  };
  for (const Case& c : cases) {
    TriggerList.Clear();
    AddZone(c.tip, 0, 7);  // not the current area: touch zones act anyway
    // All the flags start set, so those a zone does not want must really be cleared. Starting
    // frozen also means that a row expecting another mode needs the zone to change it.
    AutoHit = AutoUp = AutoDown = AutoLeft = AutoRight = 1;
    HeroState = HeroSavedState = kHeroFrozen;
    UpdateZones();
    EXPECT_EQ(AutoHit, 0) << c.tip;
    EXPECT_EQ(AutoRight, c.right) << c.tip;
    EXPECT_EQ(AutoLeft, c.left) << c.tip;
    EXPECT_EQ(AutoUp, c.up) << c.tip;
    EXPECT_EQ(AutoDown, c.down) << c.tip;
    EXPECT_EQ(HeroState, c.mode) << c.tip;
    EXPECT_EQ(HeroSavedState, c.mode) << c.tip;

    HeroX = kHeroX + 100.0f;  // out of reach: nothing changes
    AutoRight = 1;
    HeroState = kHeroFrozen;
    UpdateZones();
    EXPECT_EQ(AutoRight, 1) << c.tip;
    EXPECT_EQ(HeroState, kHeroFrozen) << c.tip;
    HeroX = kHeroX;
  }
}

TEST_F(Zones, UseKeyPromptFadesInOnlyWhileTouched) {
  AddZone(ZoneKind::UseKeyPrompt);
  // The direction is -1 while the prompt fades out and 1 while it fades in, and just the touch
  // turns it round.
  PromptDirection = -1;
  HeroX = kHeroX + 100.0f;
  UpdateZones();
  EXPECT_EQ(PromptDirection, -1);
  HeroX = kHeroX;
  UpdateZones();
  EXPECT_EQ(PromptDirection, 1);
}

TEST_F(Zones, AutoUsePressesEvery76FramesStartingAtOnce) {
  AddZone(ZoneKind::AutoUse);
  std::vector<int> presses;
  for (int frame = 1; frame <= 160; ++frame) {
    // The flag is cleared before each pass, so a press is noted in the frame that made it: 1, 1 +
    // 76 = 77 and 77 + 76 = 153.
    AutoHit = 0;
    UpdateZones();
    if (AutoHit == 1) presses.push_back(frame);
  }
  EXPECT_EQ(presses, (std::vector<int>{1, 77, 153}));
}

TEST_F(Zones, SideRoomExitRestsThenReturnsTheHeroAfter150FramesSummedOverVisits) {
  AddZone(ZoneKind::TvExit);
  TvReturnX = 900;
  TvReturnY = 410;
  TvMode = 1;
  HeroState = HeroSavedState = kHeroAutoControlled;
  UpdateZones();
  EXPECT_NE(HeroAct, kAnimRest) << "frame 1: not yet";
  UpdateZones();
  EXPECT_EQ(HeroAct, kAnimRest) << "frame 2: the rest pose";
  for (int frame = 3; frame <= 100; ++frame) UpdateZones();
  // He steps out for a while: the count is kept.
  HeroX = kHeroX + 100.0f;
  // The 30 frames outside neither add to the count nor reset it, so the stay goes on from 100 when
  // he comes back.
  for (int i = 0; i < 30; ++i) UpdateZones();
  EXPECT_EQ(ZoneStayCounter, 100);
  HeroX = kHeroX;
  // These 50 passes bring the stay to 150, and the return comes in the pass after that. It also
  // sets the count back to 0 for the next visit.
  for (int frame = 101; frame <= 150; ++frame) UpdateZones();
  EXPECT_EQ(HeroX, kHeroX) << "frame 150: still in the room";
  UpdateZones();
  EXPECT_EQ(HeroX, 900.0f) << "frame 151";
  EXPECT_EQ(HeroY, 410.0f);
  EXPECT_EQ(HeroState, kHeroNormal);
  EXPECT_EQ(HeroSavedState, kHeroNormal);
  EXPECT_EQ(TvMode, 0);
  EXPECT_EQ(ZoneStayCounter, 0);
}

TEST_F(Zones, ExitDoorTakesUseOnlyWhileTouchedAndLoadsItsLevelInThe37thFrame) {
  FillHeroAnimTable();  // the door animation's 8 frames
  AddZone(ZoneKind::ExitDoor, 6);
  HeroX = kHeroX + 100.0f;
  // The use press must stay set away from the door, so that something else can still take it.
  HitUse = 1;
  UpdateZones();
  EXPECT_EQ(HeroState, kHeroNormal) << "use away from the door does nothing";
  EXPECT_EQ(HitUse, 1);

  HeroX = kHeroX;
  // Speeds and scripted walking are set so that the press has something to stop. Otherwise the
  // hero could slide off while the door animation plays.
  HeroSX = HeroSY = HeroNSX = 2.0f;
  AutoLeft = AutoRight = 1;
  UpdateZones();  // the press
  EXPECT_EQ(HeroState, kHeroEnteringExit);
  EXPECT_EQ(HeroSavedState, kHeroEnteringExit);
  EXPECT_EQ(HitUse, 0);
  EXPECT_EQ(ExitTarget, 6);
  EXPECT_EQ(AutoLeft + AutoRight, 0);
  EXPECT_EQ(HeroSX + HeroSY + HeroNSX, 0.0f);
  EXPECT_EQ(HeroAct, kAnimEnterDoor);
  EXPECT_EQ(HeroFrame, 2.0f);
  int frame = 0;
  // The bound of 100 ends the loop if the level never loads. The count starts after the pass that
  // took the press.
  while (LevelNumber != 6 && frame < 100) {
    testsupport::RunFrame();
    ++frame;
  }
  EXPECT_EQ(frame, 37);
  EXPECT_EQ(LastWay, 2);
}

TEST_F(Zones, ExitDoorAlsoTakesAScriptedDoorEntryInItsFirstFrames) {
  AddZone(ZoneKind::ExitDoor, 3);
  // A door animation begun by a script is taken at frame 1.5 and no longer at 2.0. The state is
  // set back to normal each time, so the second result is not left over from the first.
  for (float frame : {1.5f, 2.0f}) {
    HeroState = kHeroNormal;
    SetHeroAnimation(kAnimEnterDoor, 1);
    HeroFrame = frame;
    UpdateZones();
    EXPECT_EQ(HeroState, frame < 2.0f ? kHeroEnteringExit : kHeroNormal) << frame;
  }
}

TEST_F(Zones, SwitchesFireOncePerVisitAndUseSwitchesOnlyWithUse) {
  AddZone(ZoneKind::Switch, 2);
  AddZone(ZoneKind::UseSwitch, 3);
  // The movers stand away from the hero, so nothing but the switch with the same id can start
  // them.
  auto mover2 = AddZone(ZoneKind::Mover, 2, 1, 100, 100);
  auto mover3 = AddZone(ZoneKind::Mover, 3, 1, 100, 100);
  Pass();
  EXPECT_EQ(mover2->on, 60) << "a switch starts its group on touch";
  EXPECT_EQ(mover3->on, 0) << "a use switch waits for use";

  // Setting on back to 0 would reveal a second start. The hero has not left, so the touch switch
  // stays spent while the use switch takes the press.
  mover2->on = 0;
  HitUse = 1;
  UpdateZones();
  EXPECT_EQ(mover2->on, 0) << "once per visit";
  EXPECT_EQ(mover3->on, 60);
  EXPECT_EQ(HitUse, 0);
  EXPECT_TRUE(PlayedNow("select"));
  pf::AdvanceManualTime(500);
  mover3->on = 0;
  // A spent use switch must not swallow the press: on stays 0 and HitUse stays 1.
  HitUse = 1;
  UpdateZones();
  EXPECT_EQ(mover3->on, 0);
  EXPECT_EQ(HitUse, 1);

  EnterArea();  // re-entry arms both
  HitUse = 1;
  UpdateZones();
  EXPECT_EQ(mover2->on, 60);
  EXPECT_EQ(mover3->on, 60);
}

TEST_F(Zones, AreaZonesActOnlyInTheirArea) {
  // All three zones belong to area 2 while the hero is in area 1. With no enemies about, the goal
  // would be won at once if its area were ignored.
  auto mover = AddZone(ZoneKind::Mover, 2, 2, 100, 100);
  AddZone(ZoneKind::Switch, 2, 2);
  AddZone(ZoneKind::ClearEnemies, 0, 2);
  UpdateZones();
  EXPECT_EQ(mover->on, 0);
  EXPECT_FALSE(Ended());
}

// --- Goals -----------------------------------------------------------------

TEST_F(Zones, TimeLimitTicksEverySecondRunsOutRemovesBallDispensersAndLosesAFrameLater) {
  AddZone(ZoneKind::TimeLimit, 3);
  AddZone(ZoneKind::RatingValue, 10);
  AddItem(ItemKind::BallDispenser);
  AddItem(ItemKind::Coin);
  EnterArea();  // arms the zones and starts the count at 0:03
  // Entering the area empties the item list, so the items are added again. Of the four, just the
  // second coin is left at the end.
  AddItem(ItemKind::BallDispenser);
  AddItem(ItemKind::Coin);
  Rating = 50;
  ASSERT_EQ(CountdownMinutes, 0);
  ASSERT_EQ(CountdownSeconds, 3);
  std::vector<int> ticks;
  int out = 0;
  for (int frame = 1; frame <= 200 && out == 0; ++frame) {
    const int32_t before = CountdownSeconds;
    // The counter is cleared before each pass, so a 1 shows that this very pass set it.
    FadeCounter = 0;
    Pass();
    EXPECT_EQ(FadeCounter, 1) << frame;
    if (CountdownSeconds != before) ticks.push_back(frame);
    if (TriggerList.First()->trig == 2) out = frame;
  }
  // At 17 ms a pass, 58 passes make 986 ms and fall short of a second, while 59 make 1003. Three
  // seconds therefore run out in pass 177.
  EXPECT_EQ(ticks, (std::vector<int>{59, 118, 177}));
  EXPECT_EQ(out, 177);
  EXPECT_EQ(UseList.Count(), 1u) << "the ball dispenser is gone, the coin stays";
  EXPECT_EQ(TriggerList.First()->time, 250);
  EXPECT_EQ(TriggerList.Last()->trig, 0) << "every zone is disarmed";
  EXPECT_FALSE(Ended());
  Pass();
  EXPECT_TRUE(Ended()) << "the loss one frame later";
  EXPECT_EQ(ScreenName, "rating");
  // A loss takes the rating value off, 50 - 10 = 40, and is counted in Statistics[3]. Wins go to
  // Statistics[2].
  EXPECT_EQ(Rating, 40);
  EXPECT_EQ(Statistics[3], 1);
}

TEST_F(Zones, CountdownShowsTheNextMinuteAndDropsEachOfTheLast16Seconds) {
  auto z = AddZone(ZoneKind::TimeLimit, 60);
  EnterArea();
  pf::AdvanceManualTime(1000);
  UpdateZones();
  EXPECT_EQ(CountdownMinutes, 0);
  EXPECT_EQ(CountdownSeconds, 59);

  CountdownSeconds = 17;
  int drops = 0;
  // Each pass is exactly one second. The step from 17 to 16 is silent, and those that arrive at 15
  // down to 0 make the 16 sounds.
  for (int second = 17; second > 0; --second) {
    pf::AdvanceManualTime(1000);
    UpdateZones();
    if (PlayedNow("drop")) ++drops;
    EXPECT_EQ(PlayedNow("drop"), CountdownSeconds <= 15) << CountdownSeconds;
  }
  EXPECT_EQ(drops, 16) << "from 0:15 down to 0:00";
  EXPECT_EQ(z->trig, 2);
}

TEST_F(Zones, CountdownStampNearTheClockTopDoesNotOverflow) {
  auto z = AddZone(ZoneKind::TimeLimit, 30);
  CountdownMinutes = 0;
  CountdownSeconds = 30;
  // Adding 1000 to this stamp would exceed a signed 32-bit integer, so the check for a due second
  // must not form that sum in 32 bits.
  CountdownStamp = INT32_MAX - 10;
  UpdateZones();
  EXPECT_EQ(CountdownSeconds, 30) << "a stamp ahead of the clock is not due";
  // A difference of exactly 1000 ms is already due, so one second goes.
  CountdownStamp = pf::MilliSecs() - 1000;
  UpdateZones();
  EXPECT_EQ(CountdownSeconds, 29);
  EXPECT_EQ(z->trig, 1);
}

TEST_F(Zones, ClearBlobsSaysWellDoneStopsATimeLimitAndWinsTheNextFrame) {
  // The goal stands before the time limit in the list. When it is reached it disarms the limit,
  // which then does not take the second that is due in the same pass.
  auto blobs = AddZone(ZoneKind::ClearBlobs);
  auto limit = AddZone(ZoneKind::TimeLimit, 100);
  auto blob = AddItem(ItemKind::Blob);
  CountdownMinutes = 1;
  CountdownSeconds = 40;
  // With a fresh stamp the 17 ms of the next pass make no second due, so the countdown is still at
  // 1:40 when the last blob goes.
  CountdownStamp = pf::MilliSecs();
  Pass();
  EXPECT_EQ(blobs->trig, 1) << "a blob is left";
  UseList.Remove(blob);
  CountdownStamp = pf::MilliSecs() - 1000;  // a second is due
  UpdateZones();
  EXPECT_TRUE(PlayedNow("well done"));
  EXPECT_EQ(blobs->trig, 2);
  EXPECT_EQ(blobs->time, 250);
  EXPECT_EQ(limit->trig, 0);
  EXPECT_EQ(CountdownSeconds, 40) << "the time limit has stopped";
  EXPECT_FALSE(Ended());
  Pass();
  EXPECT_TRUE(Ended()) << "the win on the next frame";
}

TEST_F(Zones, ClearBlobsLeavesABallMatchCounting) {
  AddZone(ZoneKind::ClearBlobs);
  auto match = AddZone(ZoneKind::BallMatch, 100);
  CountdownMinutes = 1;
  CountdownSeconds = 40;
  // A second is due, and the match takes it although the cleared blobs have just set its trig to
  // 0. A time limit in the same place would stop.
  CountdownStamp = pf::MilliSecs() - 1000;
  UpdateZones();
  EXPECT_EQ(match->trig, 0);
  EXPECT_EQ(CountdownSeconds, 39) << "a ball match counts whatever its trig";
}

TEST_F(Zones, DisarmedTimeLimitNoLongerCounts) {
  auto limit = AddZone(ZoneKind::TimeLimit, 100);
  CountdownMinutes = 1;
  CountdownSeconds = 40;
  CountdownStamp = pf::MilliSecs() - 1000;
  limit->trig = 0;
  // A disarmed limit leaves the fade counter alone too, whereas an armed one sets it in every
  // pass.
  FadeCounter = 0;
  UpdateZones();
  EXPECT_EQ(CountdownSeconds, 40);
  EXPECT_EQ(FadeCounter, 0);
}

TEST_F(Zones, ClearGoalsWinWhileTheirConditionHoldsWhateverTrig) {
  struct Case {
    int32_t tip;
    const char* what;
  };
  for (const Case& c : {Case{ZoneKind::ClearEnemies, "enemies"}, Case{ZoneKind::ClearSubjects, "subjects"},
                        Case{ZoneKind::ClearCoins, "coins"}}) {
    TriggerList.Clear();
    auto z = AddZone(c.tip);
    z->trig = 0;
    // Something is left: a hidden enemy, a shown subject of this area, a fruit.
    auto enemy = AddEnemy(1, 900.0f, 900.0f);
    enemy->hide = 1;
    auto subject = std::make_shared<SbType>();
    subject->Area = 1;
    SubjectList.Append(subject);
    // The hidden subject and the one of area 2 stay in the list when the goal is won, so neither
    // of them holds it up.
    auto hiddenSubject = std::make_shared<SbType>();
    hiddenSubject->Area = 1;
    hiddenSubject->Hide = 1;
    SubjectList.Append(hiddenSubject);
    auto elsewhere = std::make_shared<SbType>();
    elsewhere->Area = 2;
    SubjectList.Append(elsewhere);
    // The coin goal waits for fruit as well, including a kind numbered above the first.
    auto fruit = AddItem(ItemKind::Fruit + 4);
    // The win of the case before has moved the hero to the return point, where Ended() would be
    // true from the start.
    HeroX = kHeroX;
    HeroY = kHeroY;
    UpdateZones();
    EXPECT_FALSE(Ended()) << c.what;
    EnemyList.Remove(enemy);
    SubjectList.Remove(subject);
    UseList.Remove(fruit);
    UpdateZones();
    EXPECT_TRUE(Ended()) << c.what << ": a win at once, armed or not";
    EXPECT_EQ(HeroState, kHeroNormal);
    EnemyList.Clear();
    SubjectList.Clear();
    UseList.Clear();
  }
}

TEST_F(Zones, TwoEndingsInOnePassBothCount) {
  AddZone(ZoneKind::ClearEnemies);
  AddZone(ZoneKind::ClearCoins);
  AddZone(ZoneKind::RatingValue, 5);
  Rating = 50;
  UpdateZones();
  // The first ending does not stop the pass: each win adds 5, so 50 becomes 60, and both are
  // counted in the statistics.
  EXPECT_EQ(Rating, 60);
  EXPECT_EQ(Statistics[2], 2);
}

TEST_F(Zones, BallMatchAtTimeOutWinsDrawsOrLosesByTheGoals) {
  struct Case {
    int32_t player, rival;
    int32_t rating;  // from 50 with a rating value of 10
  };
  // At the end of the match a draw leaves the rating at 50, 1:2 takes 10 off and 3:1 adds 10.
  const Case cases[] = {{-1, 0, 60}, {2, 2, 50}, {1, 2, 40}, {3, 1, 60}};
  for (const Case& c : cases) {
    TriggerList.Clear();
    AddZone(ZoneKind::BallMatch, 0);
    AddZone(ZoneKind::RatingValue, 10);
    Rating = 50;
    RatingLines.fill("");
    HeroX = kHeroX;
    HeroY = kHeroY;
    CountdownMinutes = 0;
    // The first pass finds a fresh stamp and does nothing. The second takes the last second and
    // settles the match in the same pass, without the extra frame a time limit needs.
    CountdownSeconds = 1;
    CountdownStamp = pf::MilliSecs();
    PlayerGoals = c.player;
    RivalGoals = c.rival;
    UpdateZones();
    EXPECT_FALSE(Ended()) << c.player << ":" << c.rival;
    pf::AdvanceManualTime(1000);
    UpdateZones();
    EXPECT_TRUE(Ended()) << c.player << ":" << c.rival;
    EXPECT_EQ(Rating, c.rating) << c.player << ":" << c.rival;
    EXPECT_EQ(ScreenName, "rating");
    // The rating screen has taken over, and the zone pass does nothing outside play, so the next
    // case needs the game screen back.
    ScreenName = "game";
  }
}

TEST_F(Zones, NoRatingScreenWithoutARatingValueZone) {
  // The win still sends the hero to the return point. Without a rating value there is nothing to
  // score, so play goes on with no screen in between.
  AddZone(ZoneKind::ClearEnemies);
  Rating = 50;
  UpdateZones();
  EXPECT_TRUE(Ended());
  EXPECT_EQ(ScreenName, "game");
  EXPECT_EQ(Rating, 50);
}

TEST_F(Zones, NothingActsOnceTheFrameHasLeftPlay) {
  // With no enemies this goal would be won in the first pass, so an unmoved hero shows that the
  // pass was left alone on these screens.
  AddZone(ZoneKind::ClearEnemies);
  AddZone(ZoneKind::TimeLimit, 10);
  AddZone(ZoneKind::RatingValue, 10);
  for (const char* screen : {"gameover", "cutscene", "wind"}) {
    ScreenName = screen;
    FadeCounter = 255;
    UpdateZones();
    EXPECT_EQ(ScreenName, screen);
    EXPECT_EQ(FadeCounter, 255) << screen;
    EXPECT_FALSE(Ended()) << screen;
  }
}

TEST_F(Zones, GameOverAskedForByTheFrameStaysWithItsFadeAndOneScore) {
  Lives = 0;
  Score = 987654;
  HeroState = kHeroNormal;
  AddZone(ZoneKind::BallMatch, 30);
  // A trig of 2 is a loss waiting for the next zone pass. It would replace the game over screen if
  // the zones still acted in this frame.
  AddZone(ZoneKind::TimeLimit, 30)->trig = 2;
  AddZone(ZoneKind::RatingValue, 10);
  CountdownMinutes = 0;
  CountdownSeconds = 30;
  CountdownStamp = pf::MilliSecs();
  ScreenName = "game";
  pf::headless::HoldKey(32);  // a key held all along: the screen takes it once it may
  testsupport::RunOnePass();
  EXPECT_EQ(ScreenName, "gameover");
  EXPECT_EQ(FadeCounter, 255);
  int entered = 0;
  // The score is an unusual number, so finding it once in the table means that the game over
  // entered it a single time.
  for (int32_t v : HiScoreValues)
    if (v == Score) ++entered;
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(PassesUntil([] { return ScreenName != "gameover"; }, 100), 44)
      << "the glow fades out before the restart";
  EXPECT_EQ(ScreenName, "game");
}

// --- Spawners and repelling -----------------------------------------------------

TEST_F(Zones, SpawnerGivesAnEnemyAbove100FramesPlacedByItsSlotsMovement) {
  AreaLeft = 1000;
  AreaRight = 2000;
  AreaTop = 200;
  struct Case {
    int32_t ai;
    int32_t xMin, xMax, yMin, yMax;
  };
  // New enemies start 40 outside one edge: kind 11 below at 1000 + 40, kind 12 above at 200 - 40,
  // kind 13 on the right at 2000 + 40 and kind 14 on the left at 1000 - 40. The other coordinate
  // is random, hence a range.
  const Case cases[] = {
      {11, 1000, 1999, 1040, 1040},
      {12, 1000, 1999, 160, 160},
      {13, 2040, 2040, 200, 999},
      {14, 960, 960, 200, 999},
  };
  for (const Case& c : cases) {
    TriggerList.Clear();
    EnemyList.Clear();
    EnemyAI[3] = c.ai;
    EnemyHp[3] = 7;
    auto z = AddZone(ZoneKind::EnemySpawner, 3);
    // The timer must pass 100. From 1 it gets to 101 in frame 100, and from the reset to 0 it
    // needs 101 frames, which gives 201 and 302.
    z->time = 1;
    std::vector<int> spawns;
    for (int frame = 1; frame <= 302; ++frame) {
      const size_t before = EnemyList.Count();
      UpdateZones();
      if (EnemyList.Count() != before) spawns.push_back(frame);
    }
    EXPECT_EQ(spawns, (std::vector<int>{100, 201, 302})) << c.ai;
    for (const auto& e : EnemyList) {
      EXPECT_EQ(e->tip, 3);
      EXPECT_EQ(e->hp, 7);
      EXPECT_GE(e->x, c.xMin) << c.ai;
      EXPECT_LE(e->x, c.xMax) << c.ai;
      EXPECT_GE(e->y, c.yMin) << c.ai;
      EXPECT_LE(e->y, c.yMax) << c.ai;
    }
  }
}

TEST_F(Zones, SpawnerOfAnotherMovementOrNoSlotOnlyCountsItsTimer) {
  // Every slot gets a movement that spawns except slot 2. Id 2 therefore fails by its movement,
  // and the other ids because they name no slot from 1 to 5.
  EnemyAI.fill(11);
  EnemyAI[2] = 3;
  for (int32_t id : {2, 0, 6, -1, 1000}) {
    TriggerList.Clear();
    auto z = AddZone(ZoneKind::EnemySpawner, id);
    // The timer is one step from due, so this single pass must reset it even though no enemy can
    // be made.
    z->time = 100;
    UpdateZones();
    EXPECT_EQ(z->time, 0) << id;
    EXPECT_TRUE(EnemyList.Empty()) << id;
  }
  auto gen = AddZone(ZoneKind::EnemyGenerator, 9);
  // A generator is due after 250, so this pass resets it. With no slot 9 it makes neither an enemy
  // nor the stars that go with one.
  gen->time = 250;
  UpdateZones();
  EXPECT_EQ(gen->time, 0);
  EXPECT_TRUE(EnemyList.Empty());
  EXPECT_TRUE(ParticleList.Empty()) << "no stars either";
}

TEST_F(Zones, GeneratorMakesAnEnemyAndStarsEvery251FramesWhileFewerThan5OfItsSlotLive) {
  EnemyHp[4] = 3;
  auto z = AddZone(ZoneKind::EnemyGenerator, 4, 1, 600, 300);
  z->time = 0;
  std::vector<int> spawns;
  for (int frame = 1; frame <= 502; ++frame) {
    const size_t before = EnemyList.Count();
    UpdateZones();
    if (EnemyList.Count() != before) spawns.push_back(frame);
  }
  EXPECT_EQ(spawns, (std::vector<int>{251, 502}));
  // Two enemies with 25 stars each make 50, as no particle pass removes any in between.
  EXPECT_EQ(CountParticles(1), 50);
  const auto e = EnemyList.First();
  EXPECT_EQ(e->x, 600.0f);
  EXPECT_EQ(e->y, 300.0f);
  EXPECT_EQ(e->hp, 3);
  // Within 15 of the zone, and a sparkle spreads by up to 10 more itself.
  for (const auto& p : ParticleList) {
    EXPECT_GE(p->x, 575.0f);
    EXPECT_LE(p->x, 625.0f);
  }
  AddEnemy(5, 0.0f, 0.0f);  // another slot does not count
  AddEnemy(4, 0.0f, 0.0f);
  AddEnemy(4, 0.0f, 0.0f);
  // Slot 4 now has the two generated enemies and these three. With the one of slot 5 the list
  // holds six, and a due timer must not add a seventh.
  AddEnemy(4, 0.0f, 0.0f);  // five of slot 4
  z->time = 250;
  UpdateZones();
  EXPECT_EQ(EnemyList.Count(), 6u);
  EXPECT_EQ(z->time, 0) << "the timer is reset all the same";
  // The last in the list is of slot 4, so four of that slot are left. The count of 6 afterwards is
  // five plus a new enemy.
  EnemyList.Remove(EnemyList.Last());
  z->time = 250;
  UpdateZones();
  EXPECT_EQ(EnemyList.Count(), 6u) << "one died: it resumes";
}

TEST_F(Zones, EnemyRepelPushesTouchingEnemiesAway) {
  // The enemies need pictures to have a shape that can touch the zone.
  for (int slot = 1; slot <= 5; ++slot) EnemyImages[static_cast<size_t>(slot)] = pf::CreatePicture(40, 40);
  EnemyAI[2] = 15;  // a diver
  AddZone(ZoneKind::EnemyRepel, 0, 9, 500, 500);  // acts in any area
  // This one stands right of and above the zone, so it is sent right and up. The next stands on
  // the other side and gets both signs reversed. The strength varies between 3 and 5.
  auto right = AddEnemy(1, 525.0f, 490.0f);
  auto left = AddEnemy(1, 475.0f, 510.0f);
  auto diver = AddEnemy(2, 525.0f, 500.0f);
  auto dead = AddEnemy(1, 525.0f, 500.0f, 0);
  auto far = AddEnemy(1, 700.0f, 500.0f);
  auto moved = AddEnemy(7, 525.0f, 500.0f);
  UpdateZones();
  EXPECT_GE(right->sx, 3.0f);
  EXPECT_LE(right->sx, 5.0f);
  EXPECT_LE(right->sy, -3.0f);
  EXPECT_GE(right->sy, -5.0f);
  EXPECT_EQ(right->dir, 1);
  EXPECT_EQ(right->diry, -1);
  EXPECT_LE(left->sx, -3.0f);
  EXPECT_GE(left->sy, 3.0f);
  EXPECT_EQ(left->dir, -1);
  EXPECT_EQ(left->diry, 1);
  // None of these is pushed: the diver because of its movement, the dead one with no health, the
  // far one out of reach, and the last with a kind outside the five slots.
  for (const auto& e : {diver, dead, far, moved}) {
    EXPECT_EQ(e->sx, 0.0f);
    EXPECT_EQ(e->dir, 0);
  }
  // The picture table is global, so the pictures are dropped here to keep them out of later tests.
  for (auto& p : EnemyImages) p = nullptr;
}

// --- The road and ball goals ---------------------------------------------------

TEST_F(Zones, RoadBandScrollsAndWrapsEverythingAndAHiddenHero) {
  // The id is the length of the band, which reaches from 1200 - 1000 = 200 to 1200. A wall at 1199
  // moves by 3 to 1202 and comes back at 200, while the background at 100 is above the band and
  // goes to 1200.
  AddZone(ZoneKind::RoadBand, 1000);
  RoadSpeed = 3.0f;
  auto w1 = testsupport::AddWall(testsupport::kSolidTile, 0.0f, 1199.0f);
  auto w2 = testsupport::AddWall(testsupport::kSolidTile, 0.0f, 500.0f);
  auto b = std::make_shared<BType>();
  b->y = 100.0f;
  BackList.Append(b);
  auto i = AddItem(ItemKind::Coin, 0.0f, 1198.0f);
  // A hidden hero above the band is wrapped like the rest, but the road's 3 are not added to him.
  // In the normal state he stays at 150.
  HeroState = kHeroHiding;
  HeroY = 150.0f;
  UpdateZones();
  EXPECT_EQ(w1->y, 200.0f) << "past 1200: back to 1200 - id";
  EXPECT_EQ(w2->y, 503.0f);
  EXPECT_EQ(b->y, 1200.0f) << "above 1200 - id: to 1200";
  EXPECT_EQ(i->y, 200.0f);
  EXPECT_EQ(HeroY, 1200.0f) << "wrapped without the move";

  HeroState = kHeroNormal;
  HeroY = 150.0f;
  UpdateZones();
  EXPECT_EQ(HeroY, 150.0f);
}

TEST_F(Zones, RoadSpeedSteersTowardItsTenthAndCarriesAHangingHero) {
  // An id of 30 aims at 3.0, and the speed gains about 0.1 a frame, so it gets there in frame 30.
  AddZone(ZoneKind::RoadSpeed, 30);
  RoadSpeed = 0.0f;
  float at29 = 0.0f;
  for (int frame = 1; frame <= 30; ++frame) {
    UpdateZones();
    if (frame == 29) at29 = RoadSpeed;
  }
  EXPECT_LT(at29, 2.95f);
  // Thirty additions of 0.1 in single precision end just under 3. The speed must settle on that
  // value and not step past the target and back.
  EXPECT_EQ(RoadSpeed, 2.9999993f) << "frame 30";
  for (int frame = 31; frame <= 40; ++frame) UpdateZones();
  EXPECT_EQ(RoadSpeed, 2.9999993f) << "it holds";
  // A hanging hero moves with the road, by its speed in each frame.
  HeroGrab = 1;
  HeroY = 100.0f;
  UpdateZones();
  EXPECT_EQ(HeroY, 100.0f + 2.9999993f);

  TriggerList.Clear();
  // A negative id steers the other way: -0.5 is five steps of 0.1 from rest.
  AddZone(ZoneKind::RoadSpeed, -5);
  RoadSpeed = 0.0f;
  HeroGrab = 0;
  for (int frame = 1; frame <= 5; ++frame) UpdateZones();
  EXPECT_NEAR(RoadSpeed, -0.5f, 1e-5f);
}

TEST_F(Zones, FinishDistanceCountsTheRoadAndPlacesOneFinishLine) {
  AddZone(ZoneKind::FinishDistance);
  AreaLeft = 1000;
  AreaRight = 2000;
  AreaTop = 300;
  for (float direction : {1.0f, -1.0f}) {
    ParticleList.Clear();
    RoadDistance = 10.0f;
    RoadSpeed = -4.0f;
    RoadDirection = direction;
    // The distance goes 10, 6, 2, -2 and then stays, although ten frames run. The finish line is
    // placed once, on passing zero, and not again in the frames after.
    for (int frame = 1; frame <= 10; ++frame) UpdateZones();
    EXPECT_EQ(RoadDistance, -2.0f);
    ASSERT_EQ(CountParticles(46), 1) << direction;
    // The line is centred between 1000 and 2000. Depending on the direction it starts 40 above the
    // top, 300 - 40 = 260, or 40 below the bottom, 1000 + 40 = 1040.
    EXPECT_EQ(ParticleList.First()->x, 1500.0f);
    EXPECT_EQ(ParticleList.First()->y, direction > 0.0f ? 260.0f : 1040.0f);
  }
}

TEST_F(Zones, GoalZonesTakeOneBallPerZonePerFrame) {
  AddZone(ZoneKind::PlayerGoal, 0, 1, 200, 200);
  AddZone(ZoneKind::OpponentGoal, 0, 1, 800, 200);
  PlayerGoals = 0;
  RivalGoals = 0;
  auto addBall = [](float x) {
    auto p = std::make_shared<PType>();
    p->tip = 5;
    p->x = x;
    p->y = 210.0f;
    ParticleList.Append(p);
  };
  // Two balls lie in the player's goal and one in the other. The first pass takes one from each,
  // so two of the four are left, and the second ball scores in the next pass.
  addBall(205.0f);
  addBall(195.0f);
  addBall(800.0f);
  addBall(500.0f);  // in neither goal
  UpdateZones();
  EXPECT_EQ(PlayerGoals, 1);
  EXPECT_EQ(RivalGoals, 1);
  EXPECT_EQ(CountParticles(5), 2);
  EXPECT_EQ(CountParticles(1), 50) << "stars at both goals";
  EXPECT_TRUE(PlayedNow("unball"));
  pf::AdvanceManualTime(500);
  UpdateZones();
  EXPECT_EQ(PlayerGoals, 2);
  EXPECT_EQ(RivalGoals, 1);
  // The ball between the goals is the one that remains.
  EXPECT_EQ(CountParticles(5), 1);
}

}  // namespace
