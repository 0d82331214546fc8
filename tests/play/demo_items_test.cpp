// The pick-ups, containers, bags and active items of the demo world, played.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "frame/text_sets.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "play/health.h"
#include "play/hero_controls.h"
#include "play/items.h"
#include "play/particles.h"
#include "support/demo_fixture.h"

namespace {

class DemoItems : public testsupport::DemoItemsTest {
 protected:
  // Keeps the hero in the air at (x, y) until the entry pause is over and
  // the items had a frame.
  static void HoverAt(float x, float y) {
    PlaceHero(x, y);
    for (int frame = 0; frame < 17; ++frame) {
      HeroY = y;
      HeroSY = 0.0f;
      RunFrames(1);
    }
  }
  static void Press(int vk, int frames) {
    pf::headless::PressKey(vk);
    RunFrames(frames);
  }
  static std::shared_ptr<IType> FirstOfKind(int32_t tip) {
    for (const auto& item : UseList)
      if (item->tip == tip) return item;
    return nullptr;
  }
  static std::shared_ptr<RIType> RecordOfKind(int32_t tip) {
    for (const auto& r : UseRecordList)
      if (r->tip == tip) return r;
    return nullptr;
  }
};

TEST_F(DemoItems, Level1FairiesOpenTheExitToTheMap) {
  StartDemoLevel(1);
  InvulnerableTime = 5000;  // the level's enemies are not what this shows
  EXPECT_EQ(FairiesLeft, 2);
  HoverAt(1100.0f, 820.0f);
  EXPECT_EQ(FairiesLeft, 1);
  HoverAt(1850.0f, 880.0f);
  EXPECT_EQ(FairiesLeft, 0);
  EXPECT_EQ(FirstOfKind(ItemKind::Fairy), nullptr);
  StandAt(1960.0f);
  Hold(KeyRight);
  int frames = 0;
  while (LevelNumber == 1 && frames < 300) {
    RunFrames(1);
    ++frames;
  }
  Release(KeyRight);
  EXPECT_EQ(LevelNumber, 4) << "the world map";
}

TEST_F(DemoItems, Level2ChestGivesItsCoinAndTheBagIsThrownAtAWall) {
  StartDemoLevel(2);
  InvulnerableTime = 5000;  // the level's enemies are not what this shows
  StandAt(-620.0f);  // the bag lies under the ledge
  Press(KeyUse, 1);
  EXPECT_EQ(CarriedBag, 0) << "use picks the bag up";
  EXPECT_EQ(FirstOfKind(ItemKind::Bag), nullptr);

  // At the chest, facing the secret block: one press opens the chest and
  // throws the bag.
  StandAt(-800.0f);
  HeroDir = -1;
  const int32_t treasure = Treasure;
  Press(KeyUse, 1);
  EXPECT_EQ(CarriedBag, -1);
  auto chest = FirstOfKind(ItemKind::Chest);
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->trig, 1) << "opening";
  // The thrown bag is the newest item (placing the hero entered the area
  // again, which brought the level's bag back to its place).
  auto bag = UseList.Last();
  ASSERT_EQ(bag->tip, ItemKind::Bag);
  EXPECT_LT(bag->sx, 0.0f);
  bool turned = false;
  for (int frame = 0; frame < 30 && !turned; ++frame) {
    RunFrames(1);
    turned = bag->sx > 0.0f;
  }
  EXPECT_TRUE(turned) << "the bag came back off the block";

  // The coin comes out, rises, falls back and is taken by the hero there.
  RunFrames(120);
  EXPECT_EQ(Treasure, treasure + 1);
  auto record = RecordOfKind(ItemKind::Chest);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->trig2, 0) << "rebuilt open and empty";
}

TEST_F(DemoItems, Level2SecretsTheWorldItemAndTheGreatFairy) {
  StartDemoLevel(2);
  auto secretAt = [](float x, float y) {
    for (const auto& w : WallList)
      if (w->pro == 3 && w->x == x && w->y == y) return true;
    return false;
  };
  StandAt(-1050.0f);  // the cellar, by its door
  ASSERT_TRUE(secretAt(-900.0f, 925.0f));
  StandAt(-830.0f);
  EXPECT_FALSE(secretAt(-900.0f, 925.0f)) << "the secret block vanished";

  // The deep cellar: the bridge trigger, the great fairy, the world item.
  StandAt(-2000.0f);
  StandAt(-1773.0f);
  EXPECT_EQ(GreatFairies, 1);
  const int32_t score = Score;
  StandAt(-1600.0f);
  EXPECT_EQ(Score, score + 5000) << "the world item's script";
  EXPECT_EQ(FirstOfKind(ItemKind::SuperItem), nullptr) << "its script ends in \"!\": taken";
}

TEST_F(DemoItems, Level3ShopSellsATicketForTheCagedGold) {
  StartDemoLevel(3);
  InvulnerableTime = 5000;  // the level's enemies are not what this shows
  auto shop = FirstOfKind(ItemKind::Shop);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->trig2, ItemKind::Ticket);
  EXPECT_NE(FirstOfKind(ItemKind::Cloud), nullptr);
  EXPECT_EQ(FirstOfKind(ItemKind::Cloud)->trig2, ItemKind::Coin);
  Gold = 3;
  StandAt(1880.0f);
  const int32_t tickets = Tickets;
  Press(KeyUse, 1);
  EXPECT_EQ(Gold, 2);
  RunFrames(40);
  EXPECT_EQ(Tickets, tickets + 1) << "the ticket popped out and was taken";
}

// What the ridge gives it gives once: the extra life and the caged gold
// bag, taken and then lost with a death, are not there again when the
// ridge starts over, so dying leaves the player with no more lives or gold
// than he had before it.
TEST_F(DemoItems, Level3GivesItsExtraLifeAndGoldOnceAcrossADeath) {
  StartDemoLevel(3);
  InvulnerableTime = 5000;  // the ridge's slimes are not what this shows
  const int32_t lives = Lives, gold = Gold;
  const auto takeBoth = [] {
    HoverAt(1000.0f, 770.0f);  // the extra life on the summit
    HoverAt(250.0f, 920.0f);   // the gold bag in the ice cage
  };
  takeBoth();
  ASSERT_EQ(Lives, lives + 1);
  ASSERT_EQ(Gold, gold + 3);
  InvulnerableTime = 0;
  ChangeHeroHealth(-70, 0);
  int frames = 0;
  for (; frames < 600 && HeroState != kHeroNormal; ++frames) RunFrames(1);
  ASSERT_LT(frames, 600);
  // The ridge is rated: the death showed the rating screen; back to play.
  SetScreen("game");
  RunFrames(2);
  ASSERT_EQ(LevelNumber, 3) << "the ridge starts over";
  EXPECT_EQ(Lives, lives) << "one life lost";
  EXPECT_EQ(FirstOfKind(ItemKind::ExtraLife), nullptr);
  EXPECT_EQ(FirstOfKind(ItemKind::GoldBag), nullptr);
  InvulnerableTime = 5000;
  takeBoth();
  EXPECT_EQ(Lives, lives);
  EXPECT_EQ(Gold, gold + 3);
}

TEST_F(DemoItems, Level3GrottoIsUnderWaterAndItsBagFloatsUp) {
  StartDemoLevel(3);
  StandAt(1130.0f);
  Press(KeyUse, 2);
  ASSERT_EQ(CurrentArea, 3) << "the Grotto";
  EXPECT_EQ(Water, 808);
  auto bag = FirstOfKind(ItemKind::Bag);
  ASSERT_NE(bag, nullptr);
  const float start = bag->y;
  RunFrames(120);
  EXPECT_LT(bag->y, start - 50.0f) << "the bag rises in the water";
  EXPECT_GE(bag->y, 798.0f) << "and bobs at the surface";
  EXPECT_NE(FirstOfKind(ItemKind::AirSource), nullptr);
  EXPECT_NE(FirstOfKind(ItemKind::Geyser), nullptr);
  EXPECT_NE(FirstOfKind(ItemKind::Blob), nullptr);
}

// The burrow door's hint speaks once: walking off its trigger and back does
// not start a second bubble over the first.
TEST_F(DemoItems, Level1DoorHintSpeaksOnce) {
  StartDemoLevel(1);
  StandAt(1560.0f);  // past the trigger, by the door
  int32_t bubbles = 0;
  for (float x : {1440.0f, 1560.0f, 1440.0f, 1560.0f, 1440.0f}) {  // on, off, on, ...
    HeroX = x;
    RunFrames(4);
    bubbles = 0;
    // The hint's own bubbles: the level's welcome bubble may still be up.
    for (const auto& p : ParticleList)
      bubbles += p->tip == kParticleSpeechBubble && p->text == GetText(-3, "talk") ? 1 : 0;
  }
  EXPECT_FALSE(GetText(-3, "talk").empty());
  EXPECT_EQ(bubbles, 1);
}

}  // namespace
