/*
 * Checks what entering an area does to the global state: it finds the area from the hero's
 * position, takes its bounds, resets per-area values, applies the trigger zones and rebuilds the
 * live lists from the record lists. The tests place records first, then call EnterArea and read
 * the globals and live lists. Records outlive the call while live objects are replaced, so a
 * lasting change has to be made in the records.
 */
#include "world/area.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "support/item_fixture.h"
#include "support/world_fixture.h"
#include "world/level_file.h"
#include "world/world_map.h"

namespace {

// Copies the list's pointers so that tests can index the objects in list order; the objects
// themselves stay shared with the list.
template <typename T>
std::vector<std::shared_ptr<T>> All(ObjectList<T>& list) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& p : list) out.push_back(p);
  return out;
}

class EnterAreaTest : public testsupport::WorldTest {
 protected:
  // The base setup has to run first, as the areas and the hero's place are added on top of it. The
  // hero starts in area 1, which spans x 0 to 2000.
  void SetUp() override {
    WorldTest::SetUp();
    AddAreaRecord(1, 0, 200, 2000);
    AddArea("second");  // x -1124, y 232, width 1024
    HeroX = 300.0f;
    HeroY = 100.0f;
  }

  static void AddAreaRecord(int32_t n, int32_t x, int32_t y, int32_t size) {
    auto a = std::make_shared<SType>();
    a->n = n;
    a->x = x;
    a->y = y;
    a->size = size;
    AreaList.Append(a);
  }
  // Returns the same object that is in the trigger list, so a test can read what EnterArea wrote
  // into it. The meaning of id depends on tip: seconds for a time limit, strength for rain.
  static std::shared_ptr<ZType> AddZone(int32_t tip, int32_t x, int32_t y, int32_t id,
                                        int32_t area = 1) {
    auto z = std::make_shared<ZType>();
    z->tip = tip;
    z->x = x;
    z->y = y;
    z->id = id;
    z->Area = area;
    TriggerList.Append(z);
    return z;
  }
  // Adds a record, not a live item. Fields changed through the result count from the next
  // EnterArea on.
  static std::shared_ptr<RIType> AddItem(int32_t tip, int32_t x, int32_t y, int32_t id = 0,
                                         int32_t area = 1) {
    return testsupport::AddItemRecord(tip, x, y, id, area);
  }
};

TEST_F(EnterAreaTest, BoundsOfTheHerosAreaOrThePreviousOnes) {
  EnterArea();
  EXPECT_EQ(CurrentArea, 1);
  EXPECT_EQ(AreaTop, 200);
  EXPECT_EQ(AreaBottom, 1000);
  EXPECT_EQ(AreaLeft, 0);
  EXPECT_EQ(AreaRight, 2000);

  HeroX = -600.0f;
  EnterArea();
  EXPECT_EQ(CurrentArea, 2);
  EXPECT_EQ(AreaTop, 232);
  EXPECT_EQ(AreaLeft, -1124);
  EXPECT_EQ(AreaRight, -100);

  // With no record to read, the bounds of area 2 stay in force although the area number changes.
  HeroX = -3000.0f;  // area 4 has no record
  EnterArea();
  EXPECT_EQ(CurrentArea, 4);
  EXPECT_EQ(AreaTop, 232);
  EXPECT_EQ(AreaLeft, -1124);
  EXPECT_EQ(AreaRight, -100);
}

TEST_F(EnterAreaTest, CountdownOfATimeLimit) {
  const std::pair<int32_t, std::pair<int32_t, int32_t>> cases[] = {
      {125, {2, 5}}, {59, {0, 59}}, {60, {1, 0}}, {0, {0, 0}}};
  // The id is the limit in seconds, split by 60: 125 gives 2 and 5. The clock differs per case, so
  // a stamp left from the previous pass would be noticed.
  for (auto [id, time] : cases) {
    TriggerList.Clear();
    AddZone(12, 10, 10, id);
    pf::SetManualTime(5000 + id);
    EnterArea();
    EXPECT_EQ(CountdownMinutes, time.first) << id;
    EXPECT_EQ(CountdownSeconds, time.second) << id;
    EXPECT_EQ(CountdownStamp, 5000 + id);
  }
  TriggerList.Clear();
  AddZone(19, 10, 10, 90);  // a ball match counts down the same way
  EnterArea();
  EXPECT_EQ(CountdownMinutes, 1);
  EXPECT_EQ(CountdownSeconds, 30);
}

TEST_F(EnterAreaTest, PerAreaStateStartsFreshAndZonesOfTheAreaApply) {
  // Leftovers from another area. With no zones present they must all give way to the defaults.
  Water = 3;
  WaterLevel = 3;
  WavePower = 2.0f;
  PlayerGoals = 5;
  KeepRecords = 1;
  Rain = 9;
  Oxygen = 40;
  EnterArea();
  EXPECT_EQ(Water, 1500);
  EXPECT_EQ(WaterLevel, 1500);
  EXPECT_EQ(WavePower, 0.0f);
  EXPECT_EQ(PlayerGoals, -1);
  EXPECT_EQ(KeepRecords, 0);
  EXPECT_EQ(Rain, 0);
  EXPECT_EQ(Oxygen, 0);  // above the water surface
  EXPECT_EQ(ItemPause, 15);
  EXPECT_EQ(FallStartY, 4000);
  EXPECT_EQ(ExitX, 0);
  EXPECT_EQ(ExitY, 1500);

  // A water zone gives the surface by its y and the wave power by a tenth of its id: y 50 and id 5
  // make 50 and 0.5. The background speeds are tenths of the id too, so 7 and -2 become 0.7 and
  // -0.2.
  auto water = AddZone(41, 0, 50, 5);
  auto rain = AddZone(42, 0, 0, 3);
  AddZone(32, 0, 0, 0);
  AddZone(26, 0, 0, 0);
  AddZone(39, 0, 0, 7);
  AddZone(40, 0, 0, -2);
  AddZone(22, 0, 0, -4);
  auto spawner = AddZone(18, 0, 0, 1);
  auto mover = AddZone(31, 0, 0, 2);
  mover->on = 9;
  auto elsewhere = AddZone(43, 0, 0, 8, 2);
  // Refilled because the first entry emptied it. Y grows downwards, so the hero at 100 is below a
  // surface at 50 and the oxygen is kept.
  Oxygen = 40;
  EnterArea();
  EXPECT_EQ(Water, 50);
  EXPECT_EQ(WaterLevel, 50);
  EXPECT_FLOAT_EQ(WavePower, 0.5f);
  EXPECT_EQ(Oxygen, 40);  // the hero at y 100 is under the surface
  EXPECT_EQ(Rain, 3);
  EXPECT_EQ(Snow, 0);  // its zone lies in area 2
  EXPECT_EQ(KeepRecords, 1);
  EXPECT_EQ(PlayerGoals, 0);
  EXPECT_FLOAT_EQ(BackSX, 0.7f);
  EXPECT_FLOAT_EQ(BackSY, -0.2f);
  EXPECT_EQ(RoadDirection, -4.0f);
  // The start time is random, so only its range can be checked.
  EXPECT_GE(spawner->time, 1);
  EXPECT_LE(spawner->time, 500);
  EXPECT_EQ(mover->on, 0);
  EXPECT_EQ(water->trig, 1);
  EXPECT_EQ(rain->trig, 1);
  EXPECT_EQ(elsewhere->trig, 0);
}

TEST_F(EnterAreaTest, ItemsAreRebuiltByKind) {
  // Bounds the coin's random start frame, which is expected from 0 to below 6.
  UseMaxFrames[27] = 7;
  AddItem(3, 10, 10);                   // door
  AddItem(14, 20, 10);                  // hiding niche
  AddItem(8, 30, 10)->trig2 = 0;        // empty chest: open
  AddItem(8, 40, 10)->trig2 = 31;       // chest with a fruit
  AddItem(9, 1500, 400, 3);             // exit right of the middle (1000)
  AddItem(25, 60, 10);                  // ball dispenser: the 6th item made
  AddItem(27, 70, 10);                  // coin
  AddItem(54, 80, 10, 12)->hide = 1;    // map sign of an opened island
  AddItem(54, 90, 10, 13)->hide = 1;    // map sign of a closed one
  AddItem(26, 100, 10, 0, 2);           // in area 2: not rebuilt
  Sign::Create(0, 0, 12);
  EnsureWorldProgress();
  AddIsle(12);
  EnterArea();

  auto items = All(UseList);
  // Ten records but nine live items, in record order, as the one in area 2 is left out.
  ASSERT_EQ(items.size(), 9u);
  EXPECT_EQ(items[0]->kind, "door");
  EXPECT_EQ(items[1]->kind, "hole");
  EXPECT_EQ(items[2]->trig, 1);
  EXPECT_EQ(items[2]->a, 9.0f);
  EXPECT_EQ(items[3]->trig, 0);
  EXPECT_EQ(items[3]->trig2, 31);
  EXPECT_EQ(items[4]->a, 1.0f);
  EXPECT_EQ(ExitX, 1500);
  EXPECT_EQ(ExitY, 400);
  EXPECT_EQ(items[5]->id, 6);
  EXPECT_EQ(items[6]->anim, 1);
  EXPECT_GE(items[6]->a, 0.0f);
  EXPECT_LT(items[6]->a, 6.0f);
  EXPECT_EQ(items[7]->hide, 0);
  EXPECT_EQ(items[8]->hide, 1);
  for (const auto& i : items) {
    EXPECT_EQ(i->idx, pf::ToInt(i->x));
    EXPECT_EQ(i->idtip, i->tip);
  }
}

TEST_F(EnterAreaTest, ExitSideInAFarAreaWhoseEdgesSumBeyondTheIntRange) {
  // An area this far left has edges whose sum leaves the 32-bit range.
  HeroX = -2000000000.0f;
  // Entered once without a record just to learn the number of this area, which the records below
  // need.
  EnterArea();
  const int32_t n = CurrentArea;
  // The edges add up to -4000000976, below the smallest 32-bit value of -2147483648, so a middle
  // taken from an int sum would put the exits on the wrong side.
  AddAreaRecord(n, -2000001000, 232, 1024);  // middle -2000000488
  AddItem(9, -1999999990, 400, 1, n);        // right of the middle
  AddItem(9, -2000000990, 400, 2, n);        // left of it
  EnterArea();
  EXPECT_EQ(AreaLeft, -2000001000);
  EXPECT_EQ(AreaRight, -1999999976);
  auto items = All(UseList);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->a, 1.0f);
  EXPECT_EQ(items[1]->a, 0.0f);
}

TEST_F(EnterAreaTest, TakenItemsStayGoneAndKeptRecordsComeBack) {
  auto coin = AddItem(26, 100, 10);
  AddItem(27, 200, 10);
  EnterArea();
  ASSERT_EQ(UseList.Count(), 2u);
  // Removing the record is what makes the loss last, since the next entry rebuilds the live list
  // from the records.
  UseRecordList.Remove(coin);  // taken
  EnterArea();
  ASSERT_EQ(UseList.Count(), 1u);
  EXPECT_EQ(UseList.First()->tip, 27);
  // A further entry must replace the live items, not add to them.
  EnterArea();
  EXPECT_EQ(UseList.Count(), 1u);
}

TEST_F(EnterAreaTest, ParkedVehiclesAndBallStartsBecomeParticles) {
  // RectBoxImage is 50 x 50: boxes within 42 pixels touch.
  AddItem(40, 320, 100, 4);   // under the hero: boarded
  AddItem(40, 900, 100, 5);   // elsewhere: a waiting vehicle
  AddItem(41, 700, 100, 2);   // a rolling ball
  EnterArea();
  EXPECT_TRUE(UseList.Empty());
  EXPECT_EQ(Vehicle, 4);
  auto particles = All(ParticleList);
  ASSERT_EQ(particles.size(), 2u);
  EXPECT_EQ(particles[0]->tip, 8);
  EXPECT_EQ(particles[0]->vid, 5);
  EXPECT_EQ(particles[1]->tip, 10);
  EXPECT_EQ(particles[1]->x, 700.0f);
  EXPECT_EQ(UseRecordList.Count(), 3u);  // the records stay
}

TEST_F(EnterAreaTest, LiveListsHoldOnlyTheNewArea) {
  ParticleList.Append(std::make_shared<PType>());
  auto wall = std::make_shared<RWType>();
  wall->tip = 3;
  wall->x = 5;
  wall->pro = 2;
  wall->name = "w";
  wall->Area = 1;
  WallRecordList.Append(wall);
  auto back = std::make_shared<RBType>();
  back->tip = 4;
  back->Area = 2;
  BackRecordList.Append(back);
  auto enemy = std::make_shared<REType>();
  enemy->tip = 2;
  enemy->x = 50.7f;
  enemy->y = 60.2f;
  enemy->hide = 1;
  enemy->Area = 1;
  EnemyRecordList.Append(enemy);
  // Hit points come from this table by the enemy's tip, not from the record.
  EnemyHp[2] = 9;
  EnterArea();
  EXPECT_TRUE(ParticleList.Empty());
  EXPECT_TRUE(BackList.Empty());
  ASSERT_EQ(WallList.Count(), 1u);
  EXPECT_EQ(WallList.First()->pro, 2);
  EXPECT_EQ(WallList.First()->name, "w");
  ASSERT_EQ(EnemyList.Count(), 1u);
  // The record's 50.7 loses its fraction on the way to the live enemy.
  EXPECT_EQ(EnemyList.First()->x, 50.0f);
  EXPECT_EQ(EnemyList.First()->hp, 9);
  EXPECT_EQ(EnemyList.First()->hide, 1);

  HeroX = -600.0f;
  EnterArea();
  EXPECT_TRUE(WallList.Empty());
  EXPECT_TRUE(EnemyList.Empty());
  EXPECT_EQ(BackList.Count(), 1u);
}

TEST_F(EnterAreaTest, GroupZonesOfAnyAreaNumberTheObjectsTheyTouch) {
  // Sensor 20 x 20 at the zone, the item box 50 x 50 at the object, no margin:
  // they touch within 35 pixels.
  AddZone(33, 100, 10, 7, 2);
  AddZone(33, 500, 10, 8);
  AddItem(26, 130, 10);
  AddItem(26, 140, 10);
  AddItem(26, 520, 10);
  auto subject = std::make_shared<SbType>();
  subject->x = 480.0f;
  subject->y = 20.0f;
  // Being numbered by a zone also has to bring this back to 0.
  subject->Hide = -1;
  SubjectList.Append(subject);
  EnterArea();
  auto items = All(UseList);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->on_num, 7);
  EXPECT_EQ(items[1]->on_num, 0);
  EXPECT_EQ(items[2]->on_num, 8);
  EXPECT_EQ(subject->on_num, 8);
  EXPECT_EQ(subject->Hide, 0);
}

TEST_F(EnterAreaTest, TintFlashAndHeroAnimation) {
  // The frame limit of animation 12, which the hero is given on a normal entry.
  HeroAnimTable[12][0] = 6;
  TvMode = 1;
  LastWay = 1;
  EnterArea();
  EXPECT_EQ(TintRed, 155);
  EXPECT_EQ(TintGreen, 200);
  EXPECT_EQ(TintBlue, 255);
  EXPECT_EQ(HeroAct, 12);
  EXPECT_EQ(HeroMaxFrame, 6);
  ASSERT_EQ(ParticleList.Count(), 1u);
  EXPECT_EQ(ParticleList.First()->tip, 0);
  EXPECT_EQ(ParticleList.First()->vid, 45);

  // Both switches off: the tint returns to full and the flash particle of the first entry is gone
  // without a new one.
  TvMode = 0;
  LastWay = 0;
  HeroDoor = 1;  // a door transit keeps its animation
  HeroAct = 10;
  EnterArea();
  EXPECT_EQ(TintRed, 255);
  EXPECT_EQ(HeroAct, 10);
  EXPECT_TRUE(ParticleList.Empty());
}

}  // namespace
