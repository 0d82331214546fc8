// The item pass and what every item kind shares: the touch reach, the fall of
// a dropped item, taking records, making items, the rings.
#include "play/items.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/gfx.h"
#include "play/collision.h"
#include "play/zones.h"
#include "support/item_fixture.h"
#include "world/area.h"

namespace {

// Runs the rules that items have in common and reads the results back from the global lists. A
// thing in the level exists twice: as a live item in UseList and as a record in UseRecordList,
// from which EnterArea makes the live items. Removing a live item therefore does not make it gone
// for good; MarkItemTaken has to deal with its record too. Pass runs the whole item pass, while
// the smaller tests call one step, such as ItemFallStep or BounceItemFrame, on a single item. The
// constant is the particle kind that HighlightItems adds for a ring.
constexpr int32_t kRing = 25;

class Items : public testsupport::ItemTest {};

TEST_F(Items, TouchReachWithTheGamesBoxes) {
  const pf::Picture item = RectBoxImage;
  const pf::Picture big = BigBoxImage;
  struct Case {
    const char* what;
    const pf::Picture* a;
    const pf::Picture* b;
    int32_t dx, dy;
    int32_t touch;
  };
  // Rows for one axis stand on either side of the edge: hero and item still touch 41 apart in x
  // and miss at 42. A change of a single pixel in a box or in the overlap test fails here.
  const Case cases[] = {
      {"hero/item x", &HeroCollisionImage, &item, 41, 0, 1},
      {"hero/item x", &HeroCollisionImage, &item, 42, 0, 0},
      {"hero/item x left", &HeroCollisionImage, &item, -41, 0, 1},
      {"hero/item y", &HeroCollisionImage, &item, 0, 47, 1},
      {"hero/item y", &HeroCollisionImage, &item, 0, 48, 0},
      {"hero/item y above", &HeroCollisionImage, &item, 0, -47, 1},
      {"hero/big x", &HeroCollisionImage, &big, 66, 0, 1},
      {"hero/big x", &HeroCollisionImage, &big, 67, 0, 0},
      {"hero/big y", &HeroCollisionImage, &big, 0, 72, 1},
      {"hero/big y", &HeroCollisionImage, &big, 0, 73, 0},
      {"item/big", &item, &big, 67, 0, 1},
      {"item/big", &item, &big, 68, 0, 0},
      {"item/item", &item, &item, 42, 0, 1},
      {"item/item", &item, &item, 43, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ImagesOverlap(*c.a, 500, 500, *c.b, 500 + c.dx, 500 + c.dy, 8), c.touch)
        << c.what << " " << c.dx << "," << c.dy;

  // The pass's own test gives the same reach.
  ItemPass pass;
  // The pass object is made before the hero is placed, so HeroTouchesItem has to use his position
  // at the time of the call.
  HeroX = 500.0f;
  HeroY = 500.0f;
  // This one is 41 away in x and 47 in y, the limit on both axes at once; the next is 42 away in
  // x, one too many.
  auto near = AddItem(0, 541.0f, 547.0f);
  auto far = AddItem(0, 542.0f, 500.0f);
  EXPECT_TRUE(HeroTouchesItem(pass, *near));
  EXPECT_FALSE(HeroTouchesItem(pass, *far));
  HeroX = 501.0f;  // the box follows the hero
  EXPECT_TRUE(HeroTouchesItem(pass, *far));
}

// The speed is trig * 0.4, and trig counts up from -21 before each move. Pass 1 moves -20 * 0.4 =
// -8, to 892; after pass 20 the sum is -84, to 816; pass 21 has trig 0 and stands still; pass 22
// falls by 0.4.
TEST_F(Items, AKeyPopsOutRisesStandsAndFalls) {
  HeroX = 500.0f;
  // From 860 the start at 900 is 40 away and the top at 816 is 44 away, both inside the reach of
  // 47, so only the rise itself can keep the key from being taken.
  HeroY = 860.0f;  // within reach over the whole rise
  SpawnItem(ItemKind::Key, 500, 900, ItemKind::Chest, 0, 0, 0);
  const std::shared_ptr<IType> key = UseList.Last();
  struct Check {
    int pass;
    float y;
  };
  const Check checks[] = {{1, 892.0f}, {20, 816.0f}, {21, 816.0f}, {22, 816.4f}};
  int pass = 0;
  for (const Check& c : checks) {
    while (pass < c.pass) {
      ++pass;
      if (pass == 21) {
        EXPECT_TRUE(InUseList(key)) << "not taken while it still rises";
        HeroKeys[0] = 1;  // held: the key is not taken and goes on falling
      }
      Pass();
    }
    EXPECT_FLOAT_EQ(key->y, c.y) << "pass " << c.pass;
  }
  EXPECT_EQ(key->idtip, ItemKind::Chest);
  EXPECT_EQ(key->num, 1);

  // The same key taken in pass 21, the first with trig 0.
  ResetGameState();
  // The second run needs an empty list and no held key, so the state is reset and the fixture
  // prepared again.
  SetUp();
  HeroX = 500.0f;
  HeroY = 860.0f;
  SpawnItem(ItemKind::Key, 500, 900, 0, 0, 0, 0);
  for (int i = 1; i <= 20; ++i) Pass();
  EXPECT_EQ(UseList.Count(), 1u) << "not taken in passes 1 to 20";
  Pass();
  EXPECT_TRUE(UseList.Empty()) << "taken in pass 21";
}

TEST_F(Items, TheHeavyKindsFallAtAQuarter) {
  IType bag;
  bag.num = 1;
  bag.trig = -21;
  bag.y = 900.0f;
  for (int i = 0; i < 21; ++i) ItemFallStep(bag, 0.25f);
  EXPECT_FLOAT_EQ(bag.y, 847.5f);
}

// num runs through the states of a fall: 1 while falling, -1 after the first contact, 0 at rest.
// The item stops at the first contact, so the step that turns -1 into 0 must not move it again.
TEST_F(Items, FloorContactLandsThenRests) {
  testsupport::AddFloor(400.0f, 600.0f, 700.0f);
  IType key;
  key.x = 500.0f;
  key.y = 600.0f;
  key.num = 1;
  key.trig = 4;
  int passes = 0;
  // The limit of 100 ends the loop if the key misses the floor, and the checks below then fail.
  while (key.num == 1 && passes < 100) {
    ItemFallStep(key, 0.4f);
    ++passes;
  }
  EXPECT_EQ(key.num, -1) << "first contact";
  EXPECT_EQ(key.trig, 5);
  const float landedAt = key.y;
  ItemFallStep(key, 0.4f);
  EXPECT_EQ(key.num, 0) << "the next contact: resting";
  EXPECT_FLOAT_EQ(key.y, landedAt) << "a resting item does not move";
  // At y 2000 there is no floor, so the probe hands back the state it was given as its second
  // argument.
  EXPECT_EQ(ProbeItemFloor(5, 0, 500, 2000), 0) << "no wall: the state stays";
  EXPECT_EQ(ProbeItemFloor(5, 1, 500, 2000), 1);
}

TEST_F(Items, AKeyFallenOutOfTheLevelIsBackOnReentry) {
  AddArea(1, 0, 1024);
  AddRecord(ItemKind::Key, 500, 998, 1);
  EnterArea();
  ASSERT_EQ(UseList.Count(), 1u);
  // The record gives a key at rest, so it is put into its fall by hand. The next pass counts trig
  // to 11 and moves it 4.4 down, from 998 to 1002.4, past the limit.
  UseList.First()->num = 1;
  UseList.First()->trig = 10;
  Pass();
  EXPECT_TRUE(UseList.Empty()) << "below y 1000 it is gone";
  EXPECT_EQ(UseRecordList.Count(), 1u) << "not recorded as taken";
  EnterArea();
  EXPECT_EQ(UseList.Count(), 1u);
}

// Dropped kinds start with num 1 and trig -21, ready to pop up, while doors and bags start still.
// A loadKind of 0 makes idtip the item's own kind; another value is stored as it is, as with the
// ticket from a chest.
TEST_F(Items, SpawnItemByKind) {
  UseMaxFrames[26] = 6;
  struct Case {
    int32_t kind, loadKind;
    int32_t num, trig, anim, idtip;
    float maxFrame;  // a is drawn in 0..maxFrame
  };
  const Case cases[] = {
      {ItemKind::ExtraLife, 0, 1, -21, 1, ItemKind::ExtraLife, 0.0f},
      {ItemKind::Ticket, ItemKind::Chest, 1, -21, 1, ItemKind::Chest, 0.0f},
      {ItemKind::SuperItem, 0, 1, -21, 1, ItemKind::SuperItem, 0.0f},
      {ItemKind::Coin, 0, 1, -21, 1, ItemKind::Coin, 5.0f},
      {ItemKind::GoldBag, 0, 1, -21, 1, ItemKind::GoldBag, 11.0f},
      {ItemKind::Key, 0, 1, -21, 1, ItemKind::Key, 7.0f},
      {ItemKind::Door, 0, 0, 0, 0, ItemKind::Door, 0.0f},
      {ItemKind::Bag, 0, 0, 0, 0, ItemKind::Bag, 0.0f},
  };
  for (const Case& c : cases) {
    UseList.Clear();
    SpawnItem(c.kind, 120, -40, c.loadKind, 3, 4, -5);
    const std::shared_ptr<IType> item = UseList.Last();
    ASSERT_TRUE(item) << c.kind;
    EXPECT_EQ(item->tip, c.kind);
    EXPECT_EQ(item->x, 120.0f);
    EXPECT_EQ(item->y, -40.0f);
    EXPECT_EQ(item->idx, 120);
    EXPECT_EQ(item->idy, -40);
    EXPECT_EQ(item->id, 3);
    EXPECT_EQ(item->idtip, c.idtip) << c.kind;
    EXPECT_EQ(item->num, c.num) << c.kind;
    EXPECT_EQ(item->trig, c.trig) << c.kind;
    EXPECT_EQ(item->anim, c.anim) << c.kind;
    EXPECT_GE(item->a, 0.0f);
    EXPECT_LE(item->a, c.maxFrame) << c.kind;
    // The last two arguments become a speed for a bag alone; the other kinds in the table start
    // with none.
    const bool bag = c.kind == ItemKind::Bag;
    EXPECT_EQ(item->sx, bag ? 4.0f : 0.0f);
    EXPECT_EQ(item->sy, bag ? -5.0f : 0.0f);
  }
}

// When idtip equals tip, the item came straight from its record, which is removed unless
// KeepRecords, TvMode or a shop prevents it. When they differ, the item came out of a container:
// its record stays but trig2 becomes 0, in tv mode as well.
TEST_F(Items, MarkItemTakenRecordsByTheItemsOrigin) {
  struct Case {
    const char* what;
    int32_t keepRecords, tvMode, idtip, tip;
    bool removed;     // the first matching record goes
    int32_t trig2;    // what is left in the first record
  };
  const Case cases[] = {
      {"taken", 0, 0, ItemKind::Coin, ItemKind::Coin, true, 7},
      {"the area keeps its records", 1, 0, ItemKind::Coin, ItemKind::Coin, false, 7},
      {"out of a shop", 0, 0, ItemKind::Shop, ItemKind::Coin, false, 7},
      {"out of a container", 0, 0, ItemKind::Coin, ItemKind::Key, false, 0},
      {"out of a container in tv mode", 0, 1, ItemKind::Coin, ItemKind::Key, false, 0},
      {"tv mode", 0, 1, ItemKind::Coin, ItemKind::Coin, false, 7},
  };
  for (const Case& c : cases) {
    UseRecordList.Clear();
    KeepRecords = c.keepRecords;
    TvMode = c.tvMode;
    // Two equal records and a neighbour one pixel away show that one exact match is changed per
    // call.
    auto first = AddRecord(c.idtip, 10, 20);
    auto second = AddRecord(c.idtip, 10, 20);
    auto other = AddRecord(c.idtip, 11, 20);
    first->trig2 = second->trig2 = 7;
    first->hide = 1;
    MarkItemTaken(10, 20, c.idtip, c.tip);
    EXPECT_EQ(InRecords(first), !c.removed) << c.what;
    EXPECT_TRUE(InRecords(second)) << c.what << ": only the first of two equal records";
    EXPECT_TRUE(InRecords(other));
    // The test's own pointer keeps a removed record readable, and removal leaves its trig2 at 7.
    EXPECT_EQ(first->trig2, c.trig2) << c.what;
    EXPECT_EQ(first->hide, 1) << c.what << ": hide kept";
    EXPECT_EQ(second->trig2, 7) << c.what;
  }
  KeepRecords = 0;
  TvMode = 0;
  MarkItemTaken(99, 99, ItemKind::Coin, ItemKind::Coin);  // no such record: nothing
  EXPECT_EQ(UseRecordList.Count(), 3u);

  // The last row of the table removed nothing, so the first record at this place is still there to
  // be written.
  SetItemRecordState(10, 20, ItemKind::Coin, 41, 2);
  EXPECT_EQ(UseRecordList.First()->trig2, 41);
  EXPECT_EQ(UseRecordList.First()->hide, 2);
}

// Shops are found by what trig2 says they hold: 41 answers to key id 2. The id matters for keys,
// but not for tickets or chests, since a chest with id 2 is found when 7 is asked for.
TEST_F(Items, HighlightRingsWhereAThingIsFound) {
  auto bag = AddItem(ItemKind::GoldBag, 10.0f, 10.0f);
  auto grayKey = AddItem(ItemKind::Key, 20.0f, 10.0f, 0);
  auto blueKey = AddItem(ItemKind::Key, 30.0f, 10.0f, 2);
  auto blueShop = AddItem(ItemKind::Shop, 40.0f, 10.0f);
  blueShop->trig2 = 41;
  auto ticketShop = AddItem(ItemKind::Shop, 50.0f, 10.0f);
  ticketShop->trig2 = ItemKind::Ticket;
  auto ticket = AddItem(ItemKind::Ticket, 60.0f, 10.0f, 2);
  auto oddShop = AddItem(ItemKind::Shop, 70.0f, 10.0f);
  oddShop->trig2 = std::numeric_limits<int32_t>::min();  // no overflow
  auto chest = AddItem(ItemKind::Chest, 80.0f, 10.0f, 2);
  struct Case {
    int32_t kind, id;
    std::vector<float> rings;  // the x of every ring, in list order
  };
  const Case cases[] = {
      {ItemKind::GoldBag, 0, {10.0f}},
      {ItemKind::Key, 2, {30.0f, 40.0f}},
      {ItemKind::Key, 0, {20.0f}},
      {ItemKind::Ticket, 0, {50.0f, 60.0f}},
      {ItemKind::Chest, 7, {80.0f}},
  };
  for (const Case& c : cases) {
    ParticleList.Clear();
    HighlightItems(c.kind, c.id);
    std::vector<float> rings;
    for (const auto& p : ParticleList) {
      EXPECT_EQ(p->tip, kRing);
      rings.push_back(p->x);
    }
    EXPECT_EQ(rings, c.rings) << c.kind << "," << c.id;
  }
}

// An overshoot is cut to the end it passed: 4.9 + 0.25 becomes 5.0 and 0.1 - 0.25 becomes 0.0.
// Each end also turns anim, the direction of the next step.
TEST_F(Items, BounceTurnsAtBothEnds) {
  IType lock;
  lock.anim = 1;
  lock.a = 4.9f;
  BounceItemFrame(lock, 0.25f, 5.0f);
  EXPECT_EQ(lock.a, 5.0f);
  EXPECT_EQ(lock.anim, -1);
  lock.a = 0.1f;
  BounceItemFrame(lock, 0.25f, 5.0f);
  EXPECT_EQ(lock.a, 0.0f);
  EXPECT_EQ(lock.anim, 1);
}

TEST_F(Items, ThePassSkipsDisabledItemsAndEntersTheAreaOnce) {
  HeroX = 500.0f;
  HeroY = 500.0f;
  auto door = AddRecordedItem(ItemKind::Door, 500, 500, 1);
  door->hide = kHideDisabled;
  Pass(true);
  EXPECT_EQ(door->trig, 0) << "a disabled door does nothing";
  // The press is left unused, so a disabled door cannot swallow it from something else.
  EXPECT_EQ(HitUse, 1);
  door->hide = 0;
  Pass(true);
  EXPECT_EQ(door->trig, 1);
  EXPECT_TRUE(Played("open"));
}

TEST_F(Items, TheHintGoesUnlessSomethingKeepsIt) {
  HeroX = 500.0f;
  HeroY = 500.0f;
  struct Case {
    const char* what;
    int32_t kind, id;
    int32_t keep;
  };
  const Case cases[] = {
      {"nothing", 0, 0, 0},
      {"a locked door", ItemKind::Door, 0, 1},
      {"a closed ticket gate", ItemKind::TicketGate, 0, 1},
      {"the stop without gold", ItemKind::VehicleStop, 0, 1},
      {"a lock of an unknown colour", ItemKind::Door, 3, 0},
      {"a lock whose key is held", ItemKind::Door, 1, 0},
  };
  for (const Case& c : cases) {
    UseList.Clear();
    // The hero holds key 1 alone. A door with lock 0 therefore keeps the hint, lock 1 does not,
    // and lock 3 matches none of the three keys.
    HeroKeys = {0, 1, 0};
    if (c.kind != 0) AddItem(c.kind, 500.0f, 500.0f);
    if (c.kind == ItemKind::Door) AddItem(ItemKind::Lock, 500.0f, 480.0f, c.id);
    // The hint is switched on before the pass, so a 1 afterwards means that some item kept it.
    HintShown = 1;
    Pass();
    EXPECT_EQ(HintShown, c.keep) << c.what;
  }
}

}  // namespace
