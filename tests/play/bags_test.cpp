// Bags: picking up, throwing, their motion; and the search for hidden things.
#include "play/bags.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "frame/game_state.h"
#include "platform/gfx.h"
#include "play/hero_controls.h"
#include "play/items.h"
#include "play/live_caps.h"
#include "support/hero_fixture.h"
#include "support/item_fixture.h"

namespace {

// Drives bags through the item pass frame by frame and checks their position and speed, the sounds
// and particles, and what happens to the enemies, balls and walls they meet. A live bag sits in
// UseList; picking it up takes it out and puts its id in CarriedBag, where -1 means none, and
// ThrowBag turns that id back into a flying item. Area records are separate from live items and
// decide what is there on re-entry. The last tests call RevealHiddenThings directly.
constexpr int32_t kStar = 1;
constexpr int32_t kBall = 5;
constexpr int32_t kText = 45;
constexpr int32_t kBumpPuff = 50;

class Bags : public testsupport::ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    HeroX = 100.0f;
    HeroY = 100.0f;
    CarriedBag = -1;
  }
  void TearDown() override {
    EnemyImages[1] = nullptr;
    ItemTest::TearDown();
  }
  static std::shared_ptr<IType> AddBag(float x, float y, float sx, float sy, int32_t id = 0) {
    auto bag = AddItem(ItemKind::Bag, x, y, id);
    bag->sx = sx;
    bag->sy = sy;
    return bag;
  }
  static std::shared_ptr<EType> AddEnemy(int32_t tip, float x, float y, int32_t hp) {
    auto e = std::make_shared<EType>();
    e->tip = tip;
    e->x = x;
    e->y = y;
    e->hp = hp;
    EnemyList.Append(e);
    return e;
  }
};

TEST_F(Bags, AThrownBagFliesInAnArc) {
  auto bag = AddBag(500.0f, 800.0f, 8.0f, -3.0f);
  // Sideways speed drops to 0.99 of itself each pass and positions lose their fraction: 500 + 8 =
  // 508, then 508 + 7.92 is stored as 515, and so on by 7.
  const std::pair<float, float> want[] = {
      {508, 797}, {515, 794}, {522, 791}, {529, 788}, {536, 785}};
  for (const auto& [x, y] : want) {
    Pass();
    EXPECT_EQ(bag->x, x);
    EXPECT_EQ(bag->y, y);
  }
  for (int frame = 6; frame <= 60; ++frame) Pass();
  // Drag alone leaves 8 * 0.99^60, about 4.4, of the sideways speed.
  EXPECT_GT(std::fabs(bag->sx) + std::fabs(bag->sy), 3.0f) << "still flying after 60 frames";
}

TEST_F(Bags, ABagTurnsBackOffAWall) {
  testsupport::AddWall(testsupport::kSolidTile, 575.0f, 500.0f);
  auto bag = AddBag(500.0f, 500.0f, 8.0f, 0.0f);
  float before = 0.0f;
  // before keeps the speed from just ahead of the bounce; the limit of 20 stops a bag that never
  // turns from looping forever.
  for (int frame = 0; frame < 20 && bag->sx > 0.0f; ++frame) {
    before = bag->sx;
    Pass();
  }
  ASSERT_LT(bag->sx, 0.0f);
  EXPECT_NEAR(bag->sx, -before * 0.99f, 1e-4f) << "the same speed, reversed";
}

TEST_F(Bags, ABagHitByAnotherTakesHalfItsSpeed) {
  auto thrown = AddBag(500.0f, 500.0f, 4.0f, 0.0f);
  auto hit = AddBag(545.0f, 500.0f, 0.0f, 0.0f);
  Pass();
  // The step to 504 is undone and the speed reversed. The other bag gets half, 4 / 2 = 2, and
  // moves by it in the same pass, 545 to 547, before drag takes both speeds down.
  EXPECT_EQ(thrown->x, 500.0f) << "back where it was";
  EXPECT_FLOAT_EQ(thrown->sx, -4.0f * 0.99f);
  EXPECT_EQ(hit->x, 547.0f);
  EXPECT_FLOAT_EQ(hit->sx, 2.0f * 0.99f);
  EXPECT_TRUE(Played("list"));
}

TEST_F(Bags, ABagFloatsInWater) {
  Water = 800;
  auto bag = AddBag(500.0f, 790.0f, 0.0f, 5.0f);
  // y grows downwards. The bag sinks 5 past the surface at 800, stays at 805 while its fall wears
  // off, then starts to rise.
  const float want[] = {795, 800, 805, 805, 805, 805, 805, 804, 803};
  for (float y : want) {
    Pass();
    EXPECT_EQ(bag->y, y);
  }
}

TEST_F(Bags, ABagFallenOutIsGoneWithoutARecord) {
  auto record = AddRecord(ItemKind::Bag, 500, 1000);
  auto bag = AddBag(500.0f, 1046.0f, 0.0f, 5.0f);
  Pass();
  // Falling out removes only the live bag. Its record stays, so the area has the bag again on
  // re-entry.
  EXPECT_FALSE(InUseList(bag));
  EXPECT_TRUE(Played("fall"));
  EXPECT_TRUE(InRecords(record));
}

TEST_F(Bags, AFlyingBagHurtsAStompableEnemyOnce) {
  EnemyColl[1] = 4;
  EnemyImages[1] = pf::CreatePicture(50, 50);
  SkillKungFu = 2;
  auto e = AddEnemy(1, 530.0f, 500.0f, 5);
  auto bag = AddBag(500.0f, 500.0f, 8.0f, 0.0f);
  Pass();
  EXPECT_EQ(e->hp, 3);
  EXPECT_EQ(e->dont, 135);
  EXPECT_GT(e->sx, 0.0f) << "pushed away from the bag";
  EXPECT_LT(bag->sx, 0.0f) << "the bag bounces back";
  EXPECT_EQ(Particles(kBumpPuff), 1);
  EXPECT_TRUE(Played("list"));
  // The bounce turned the bag round, so it is put back and thrown again; dont is what blocks the
  // second hit.
  bag->x = 500.0f;
  bag->sx = 8.0f;
  Pass();
  EXPECT_EQ(e->hp, 3) << "not again while dont lasts";
}

TEST_F(Bags, EnemiesThatAreNotStompableOrOfNoSlotAreLeftAlone) {
  EnemyColl[1] = 1;
  EnemyImages[1] = pf::CreatePicture(50, 50);
  auto harmful = AddEnemy(1, 530.0f, 500.0f, 5);
  auto strange = AddEnemy(9, 530.0f, 500.0f, 5);  // "enem-tip" may set any slot
  // tip is used as an index, so a value such as -1 has to be ruled out before any slot is read.
  auto below = AddEnemy(-1, 530.0f, 500.0f, 5);
  AddBag(500.0f, 500.0f, 8.0f, 0.0f);
  Pass();
  EXPECT_EQ(harmful->hp, 5);
  EXPECT_EQ(strange->hp, 5);
  EXPECT_EQ(below->hp, 5);
}

TEST_F(Bags, AFlyingBagKnocksABallAway) {
  // A ball is a particle and not a use-object, so the pass has to look through ParticleList for it
  // as well.
  auto ball = std::make_shared<PType>();
  ball->tip = kBall;
  ball->x = 530.0f;
  ball->y = 500.0f;
  ParticleList.Append(ball);
  auto bag = AddBag(500.0f, 500.0f, 8.0f, 0.0f);
  Pass();
  EXPECT_TRUE(Played("unball"));
  EXPECT_LT(bag->sx, 0.0f);
  EXPECT_GT(ball->xx, 0.0f);
  EXPECT_EQ(Particles(kBumpPuff), 1);
}

// --- Picking up and throwing ---------------------------------------------------

TEST_F(Bags, OnePressTakesTheFirstOfTwoBags) {
  auto record = AddRecord(ItemKind::Bag, 100, 100, 7);
  auto first = AddBag(100.0f, 100.0f, 0.0f, 0.0f, 7);
  auto second = AddBag(110.0f, 100.0f, 0.0f, 0.0f, 8);
  Pass(true);
  EXPECT_EQ(CarriedBag, 7);
  EXPECT_FALSE(InUseList(first));
  EXPECT_TRUE(InUseList(second));
  // Taking a bag uses up the press, which is why the second bag, only 10 pixels further on, stays.
  EXPECT_EQ(HitUse, 0);
  EXPECT_TRUE(Played("select"));
  EXPECT_TRUE(InRecords(record)) << "the bag is back on re-entry";
  Pass(true);
  EXPECT_EQ(CarriedBag, 7) << "none while carrying";
  EXPECT_TRUE(InUseList(second));
}

TEST_F(Bags, ADisabledBagIsNotTaken) {
  auto bag = AddBag(100.0f, 100.0f, 0.0f, 0.0f, 7);
  bag->hide = 2;
  Pass(true);
  EXPECT_EQ(CarriedBag, -1);
  EXPECT_EQ(HitUse, 1);
}

TEST_F(Bags, ADoorUnderTheBagDoesNotSeeThePress) {
  AddRecordedItem(ItemKind::Door, 100, 100, 1);
  AddRecord(ItemKind::Door, 800, 100, 1, 1);
  // The door is added first, yet the bag gets the press and uses it up before the door can act.
  AddBag(100.0f, 100.0f, 0.0f, 0.0f, 3);
  Pass(true);
  EXPECT_EQ(CarriedBag, 3);
  EXPECT_EQ(HeroDoor, 0);
}

TEST_F(Bags, ThrowingNeedsAFreeStandingHeroAndRoomForTheBag) {
  struct Case {
    int32_t grab, state, jump;
    bool throws;
    float sy;
    size_t others = 0;  // use-objects already in the area
  };
  // sy is the hero's speed after the call. Each case starts at 1.5, so -3 shows a hop and 1.5
  // shows none. A count equal to kMaxLiveItems refuses the throw; one fewer lets the bag fill the
  // last place.
  const Case cases[] = {
      {0, kHeroNormal, 0, true, -3.0f},
      {0, kHeroNormal, 1, true, 1.5f},  // in the air: no hop
      {1, kHeroNormal, 0, false, 1.5f},
      {0, kHeroHiding, 0, false, 1.5f},
      // With the use-objects at their cap the hero keeps the bag.
      {0, kHeroNormal, 0, false, 1.5f, kMaxLiveItems},
      {0, kHeroNormal, 0, true, -3.0f, kMaxLiveItems - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.grab << " " << c.state << " " << c.jump);
    // A bag thrown in the case before would upset the count below.
    UseList.Clear();
    for (size_t i = 0; i < c.others; ++i) AddItem(ItemKind::Coin, 5000.0f, 100.0f);
    CarriedBag = 4;
    HitUse = 1;
    HeroGrab = c.grab;
    HeroState = c.state;
    HeroJump = c.jump;
    HeroSY = 1.5f;
    HeroDir = -1;
    ThrowBag();
    EXPECT_EQ(HeroSY, c.sy);
    EXPECT_EQ(CarriedBag, c.throws ? -1 : 4);
    EXPECT_EQ(UseList.Count(), c.others + (c.throws ? 1u : 0u));
    EXPECT_EQ(HitUse, 1);
    if (c.throws) {
      auto bag = UseList.Last();
      EXPECT_EQ(bag->tip, ItemKind::Bag);
      EXPECT_EQ(bag->id, 4);
      EXPECT_EQ(bag->sx, -8.0f);
      EXPECT_EQ(bag->sy, -3.0f);
      EXPECT_EQ(HeroJump, 1);
      EXPECT_EQ(JumpForm, 1);
    }
  }
  HeroState = kHeroNormal;
  HeroGrab = 0;
}

// --- Hidden things -------------------------------------------------------------

TEST_F(Bags, AHiddenItemIsFoundAndStaysShown) {
  auto record = AddRecord(ItemKind::Coin, 190, 100);
  record->hide = 1;
  auto coin = AddItem(ItemKind::Coin, 190.0f, 100.0f);
  coin->hide = 1;
  // The hero is at 100, so the coin 90 away is within reach and this one, 94 away, is not.
  auto far = AddItem(ItemKind::Coin, 194.0f, 100.0f);
  far->hide = 1;
  RevealHiddenThings();
  EXPECT_EQ(coin->hide, 0);
  EXPECT_EQ(far->hide, 1) << "out of reach";
  EXPECT_EQ(record->hide, 0) << "shown after re-entry";
  EXPECT_TRUE(Played("discover"));
  EXPECT_EQ(Particles(kStar), 25);
  ASSERT_EQ(Particles(kText), 1);
  for (const auto& p : ParticleList) {
    if (p->tip == kText) {
      EXPECT_EQ(p->x, 190.0f);
    }
  }
}

TEST_F(Bags, HiddenWallsShowAndSecretWallsVanish) {
  auto hidden = testsupport::AddWall(testsupport::kSolidTile, 150.0f, 100.0f, 0, 1);
  auto secret = testsupport::AddWall(testsupport::kSolidTile, 100.0f, 150.0f, 3, 0);
  auto distant = testsupport::AddWall(testsupport::kSolidTile, 400.0f, 100.0f, 3, 0);
  RevealHiddenThings();
  EXPECT_EQ(hidden->hide, 0);
  EXPECT_FALSE(WallList.Contains(secret));
  EXPECT_TRUE(WallList.Contains(distant));
  // The two walls in reach give 25 stars each.
  EXPECT_EQ(Particles(kStar), 50);
  EXPECT_EQ(TimesPlayed("discover"), 1) << "one guard for the effect within a frame";
}

}  // namespace
