// Pick-ups, the chest, the shop and world items in the item pass.
#include "play/collectables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "frame/game_state.h"
#include "frame/screens.h"
#include "frame/text_sets.h"
#include "play/items.h"
#include "play/zones.h"
#include "support/item_fixture.h"
#include "world/area.h"
#include "world/level_file.h"
#include "world/world_map.h"

namespace {

// The particle kinds these tests look for in the tip field of ParticleList entries: kText picks
// out the floating texts in LastText, the other three are counted with Particles.
constexpr int32_t kSparkle = 2;
constexpr int32_t kRing = 25;
constexpr int32_t kText = 45;
constexpr int32_t kImpactStar = 52;

// The fixture puts the hero at (500, 500) in area 1 on the game screen, so an item added at that
// spot is touched by the next Pass(). Pass(true) is the same pass with the use key pressed. Tests
// that need him out of reach move him to x 900 or put the item far off.
class Collectables : public testsupport::ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    HeroX = 500.0f;
    HeroY = 500.0f;
    CurrentArea = 1;
    ScreenName = "game";
    // The tests write their scripts under world/main, so the current world has to carry this name.
    WorldTable[0][0] = "main";
    CurrentWorld = 0;
    // The text set "text": line n reads "tn".
    std::string lines = "heading\n";
    // Twelve numbered lines after the heading, so an expected text such as "t5" or "+1 t10" tells
    // which line of the set was shown.
    for (int i = 1; i <= 12; ++i) lines += "t" + std::to_string(i) + "\n";
    // The list file names the set and the second file holds its lines; both have to be written
    // before LoadGameTexts runs.
    gameFolder.Write("lang/id.sss", "text\n");
    gameFolder.Write("lang/text.sss", lines);
    LoadGameTexts();
  }
  void WriteItemScript(int32_t id, const std::string& text) {
    gameFolder.Write("world/main/item/" + std::to_string(id) + ".sss", text);
  }
  // Walks the whole list and keeps the last match, so with several texts the one furthest back
  // counts. Null when there is none, so callers check it before they read the text.
  static std::shared_ptr<PType> LastText() {
    std::shared_ptr<PType> last;
    for (const auto& p : ParticleList)
      if (p->tip == kText) last = p;
    return last;
  }
  // Matches the exact kind: a coin of kind Coin + 4 is not found by asking for Coin. Null means
  // that no such item is there, which several tests use as their check.
  static std::shared_ptr<IType> FirstOfKind(int32_t tip) {
    for (const auto& item : UseList)
      if (item->tip == tip) return item;
    return nullptr;
  }
};

// --- Taking ------------------------------------------------------------------

TEST_F(Collectables, EachKindCountsSoundsAndRecordsAsItShould) {
  struct Case {
    int32_t tip;
    int32_t id;
    int32_t* counter;
    int32_t gain;
    // Equal bounds demand one exact score; 500 and 2500 accept a varying award, which must still
    // be a multiple of 100.
    int32_t scoreLow, scoreHigh;
    const char* sound;
    int32_t sparkles;
    // With 5 the text must read "t5"; with 0 some text must be shown but its wording is not
    // compared here.
    int32_t line;           // floating text line; -1 none, 0 a literal text
    bool countsInTv;        // counters and record also in a side room
    int32_t lineInTv;       // the text in a side room
  };
  const Case cases[] = {
      {ItemKind::ExtraLife, 0, &Lives, 1, 1000, 1000, "1 up", 17, 5, false, -1},
      {ItemKind::Ticket, 0, &Tickets, 1, 1000, 1000, "win 2", 17, 6, false, 6},
      {ItemKind::Coin, 0, &Treasure, 1, 500, 2500, "coin", 7, -1, false, -1},
      {ItemKind::Coin + 4, 0, &Treasure, 1, 500, 2500, "coin", 7, -1, false, -1},
      {ItemKind::Fruit + 2, 0, nullptr, 0, 500, 2500, "unball", 7, 0, false, -1},
      {ItemKind::GreatFairy, 0, &GreatFairies, 1, 50000, 50000, "fairy", 15, 9, false, -1},
      {ItemKind::GoldBag, 4, &Gold, 4, 5000, 5000, "coin 2", 15, 0, false, 0},
      {ItemKind::Cup, 3, &Cups[3], 1, 0, 0, "", 45, 4, true, 4},
  };
  // Each row runs twice, first with TvMode 0 and then with 1. Lists, sounds, score and the row's
  // counter are cleared every round, as they would otherwise carry over into the next check.
  for (const Case& c : cases) {
    for (int tv = 0; tv <= 1; ++tv) {
      SCOPED_TRACE(testing::Message() << "kind " << c.tip << (tv ? " in tv mode" : ""));
      UseList.Clear();
      UseRecordList.Clear();
      ParticleList.Clear();
      ClearSounds();
      Score = 0;
      TvMode = tv;
      if (c.counter != nullptr) *c.counter = 0;
      // Record and live item share kind, place and id; the round's last check asks whether taking
      // the item also dropped the record.
      auto record = AddRecord(c.tip, 500, 500, c.id);
      auto item = AddItem(c.tip, 500.0f, 500.0f, c.id);
      item->anim = 1;
      Pass();
      EXPECT_FALSE(InUseList(item));
      // A coin leaves its counter at 1 outside and at 0 in a side room; a cup raises its counter
      // in both.
      const bool counts = tv == 0 || c.countsInTv;
      if (c.counter != nullptr) {
        EXPECT_EQ(*c.counter, counts ? c.gain : 0);
      }
      if (tv == 1) {
        EXPECT_EQ(Score, 0);
      } else {
        EXPECT_GE(Score, c.scoreLow);
        EXPECT_LE(Score, c.scoreHigh);
        EXPECT_EQ(Score % 100, 0);
      }
      // An empty name, as in the cup's row, skips the check; it does not demand silence.
      if (c.sound[0] != '\0') {
        EXPECT_TRUE(Played(c.sound));
      }
      EXPECT_EQ(Particles(kSparkle), c.sparkles);
      const int32_t line = tv ? c.lineInTv : c.line;
      auto text = LastText();
      if (line < 0) {
        EXPECT_EQ(text, nullptr);
      } else {
        ASSERT_NE(text, nullptr);
        if (line > 0) {
          EXPECT_EQ(text->text, "t" + std::to_string(line));
        }
      }
      // A side room keeps its records, but a cup taken there is recorded.
      EXPECT_EQ(InRecords(record), tv == 1 && !c.countsInTv);
    }
  }
  // The last round leaves the mode at 1.
  TvMode = 0;
}

TEST_F(Collectables, AGreatFairyMakesTheLevelASecret) {
  LevelNumber = 2;
  EnsureWorldProgress();
  AddRecordedItem(ItemKind::GreatFairy, 500, 500);
  Pass();
  EXPECT_EQ(HasSecret(2), 1);
  EXPECT_EQ(Statistics[4], 1);
}

TEST_F(Collectables, NothingButFairyAndCupIsTakenWhileItStillRises) {
  // The item lies within the hero's reach, so what keeps it in the list is its rising state, set
  // by num 1 and trig -21. The fairy and the cup are taken in spite of it.
  for (int32_t tip : {ItemKind::ExtraLife, ItemKind::Ticket, ItemKind::Coin, ItemKind::Fruit,
                      ItemKind::GreatFairy, ItemKind::GoldBag, ItemKind::Key, ItemKind::Fairy,
                      ItemKind::Cup}) {
    SCOPED_TRACE(tip);
    UseList.Clear();
    auto item = AddItem(tip, 500.0f, 500.0f);
    item->num = 1;
    item->trig = -21;
    Pass();
    const bool takenAtOnce = tip == ItemKind::Fairy || tip == ItemKind::Cup;
    EXPECT_EQ(InUseList(item), !takenAtOnce);
  }
}

TEST_F(Collectables, FruitHealsByItsSize) {
  const struct {
    int32_t tip;
    int32_t heal;
    // The text is not the number of points healed: kind 32 gives 4 points and reads "+5%".
    const char* text;
  } cases[] = {{31, 2, "+2%"}, {32, 4, "+5%"}, {33, 7, "+10%"}, {34, 10, "+15%"}, {35, 15, "+20%"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tip);
    ParticleList.Clear();
    // Even the largest heal ends at 55, below the 70 that the arrival tests use as full health, so
    // no upper limit can hide a wrong amount.
    HeroHp = 40;
    // Off the hero's own spot but still in reach, so the check of x tells the fruit's place from
    // the hero's.
    AddItem(c.tip, 520.0f, 490.0f);
    Pass();
    EXPECT_EQ(HeroHp, 40 + c.heal);
    auto text = LastText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, c.text);
    EXPECT_EQ(text->vid, 0);
    EXPECT_EQ(text->x, 520.0f) << "shown at the fruit";
  }
}

TEST_F(Collectables, AGoldBagOfNoAmountGivesOne) {
  // The id of a gold bag is its amount, as with the bag of 4 in the table above; 0 still pays one
  // piece.
  AddItem(ItemKind::GoldBag, 500.0f, 500.0f, 0);
  Pass();
  EXPECT_EQ(Gold, 1);
  ASSERT_NE(LastText(), nullptr);
  EXPECT_EQ(LastText()->text, "+1 t10");
}

// A cup and a world item taken in a side room are not there on the next
// visit: the cup screen does not come again and the item's script (its
// reward) does not run again. A coin of the room comes back.
TEST_F(Collectables, ACupAndAWorldItemTakenInASideRoomStayTaken) {
  // The score counts the runs of the script, and the "!" line is what makes the item count as
  // taken.
  WriteItemScript(1, "score + 1\n!\n");
  AddArea(1, 0, 1024);
  AddArea(3, -2298, 1124);
  // The entrance and this entry share the number 7. The entry and the room's three records all lie
  // at (-1900, 500) in area 3, so the hero touches all three as soon as he is inside.
  AddZone(ZoneKind::RoomEntry, -1900, 500, 7, 3);
  AddRecord(ItemKind::TvEntrance, 500, 500, 7, 1);
  AddRecord(ItemKind::SuperItem, -1900, 500, 1, 3);
  AddRecord(ItemKind::Cup, -1900, 500, 7, 3);
  AddRecord(ItemKind::Coin, -1900, 500, 0, 3);
  // Only records were added so far; entering the area makes the live items from them, so it has to
  // come last.
  EnterArea();
  // Enters through the entrance and takes what lies there; the kinds that
  // were back in the room, a bit each: 1 world item, 2 cup, 4 coin.
  const auto visitSideRoom = [&] {
    // Taking the cup switches to the screen "wind", so a later visit has to start from the game
    // screen again.
    ScreenName = "game";
    Pass(true);
    EXPECT_EQ(TvMode, 1);
    EXPECT_EQ(CurrentArea, 3);
    // Counted between the two passes: the first brings the hero in, the second takes what is
    // there. All three give 1 + 2 + 4 = 7, the coin alone gives 4.
    const int there = (FirstOfKind(ItemKind::SuperItem) ? 1 : 0) +
                      (FirstOfKind(ItemKind::Cup) ? 2 : 0) + (FirstOfKind(ItemKind::Coin) ? 4 : 0);
    Pass();
    return there;
  };
  // Goes back without a passage: the mode is cleared, the hero is put at the stored return point,
  // and the area is built again from the records that are left.
  const auto leaveSideRoom = [&] {
    TvMode = 0;
    HeroX = static_cast<float>(TvReturnX);
    HeroY = static_cast<float>(TvReturnY);
    EnterArea();
  };

  EXPECT_EQ(visitSideRoom(), 7);
  EXPECT_EQ(Cups[7], 1);
  EXPECT_EQ(LastCup, 7);
  EXPECT_EQ(ScreenName, "wind");
  EXPECT_EQ(Score, 1) << "the world item's script ran; the coin counts nothing here";
  EXPECT_EQ(UseRecordList.Count(), 2u) << "the entrance and the room's coin";
  leaveSideRoom();

  // Cleared so that a second taking of the cup would show up in the checks after the next visit.
  Cups[7] = 0;
  LastCup = 0;
  EXPECT_EQ(visitSideRoom(), 4) << "only the coin is back";
  EXPECT_EQ(ScreenName, "game") << "no cup screen again";
  EXPECT_EQ(Cups[7], 0);
  EXPECT_EQ(LastCup, 0);
  EXPECT_EQ(Score, 1) << "the script did not run again";
}

TEST_F(Collectables, ACupOutsideTheTableWritesNothing) {
  // A copy of the whole table, so a stray write to any of its entries would be noticed.
  const auto before = Cups;
  AddItem(ItemKind::Cup, 500.0f, 500.0f, 30);
  AddItem(ItemKind::Cup, 500.0f, 500.0f, -4);
  Pass();
  EXPECT_EQ(Cups, before);
  // The number is stored even when the table has no such entry; -4 belongs to the cup added last.
  // Both cups leave the list as usual.
  EXPECT_EQ(LastCup, -4);
  EXPECT_TRUE(UseList.Empty());
}

// --- Goals ---------------------------------------------------------------------

TEST_F(Collectables, FairiesLowerTheGoalOnlyInTheFirstAreaOfAFairyQuest) {
  gameFolder.Write("world/main/bin/q.sss", "score + 7\n");
  const struct {
    int32_t quest, area, goalAfter, score;
  } cases[] = {{0, 1, 1, 7}, {0, 2, 2, 7}, {1, 1, 2, 0}, {2, 1, 2, 0}};
  // In quest 0 the script adds 7 in both areas, but the goal falls from 2 to 1 in area 1 alone. In
  // quests 1 and 2 the fairy changes neither goal nor score. Sparkles and the loss of the record
  // are the same in all four.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "quest " << c.quest << " area " << c.area);
    QuestMode = c.quest;
    CurrentArea = c.area;
    FairiesLeft = 2;
    Score = 0;
    ParticleList.Clear();
    AddRecordedItem(ItemKind::Fairy, 500, 500);
    Pass();
    EXPECT_EQ(FairiesLeft, c.goalAfter);
    EXPECT_EQ(Score, c.score) << "the fairy script runs in a fairy quest";
    EXPECT_EQ(Particles(kSparkle), 15);
    EXPECT_TRUE(UseRecordList.Empty());
  }
}

TEST_F(Collectables, CoinsMeetTheGoalAndThenEveryCoinRingsTheExit) {
  QuestMode = 1;
  FairiesLeft = 2;
  ExitX = 2000;
  ExitY = 900;
  struct Step {
    int32_t idtip;  // the kind the coin counts as: 8 came out of a chest
    int32_t area;
    int32_t goalAfter;
    bool rings;
  };
  // The steps share one running goal, so their order matters. From 2, the chest's coin and the
  // coin in area 2 change nothing; the next two bring it to 1 and 0. After that a chest's coin
  // leaves it at 0 yet still rings, and a plain coin takes it to -1: it is not held at zero.
  const Step steps[] = {{ItemKind::Chest, 1, 2, false}, {ItemKind::Coin, 2, 2, false},
                        {ItemKind::Coin, 1, 1, false},  {ItemKind::Coin, 1, 0, true},
                        {ItemKind::Chest, 1, 0, true},  {ItemKind::Coin, 1, -1, true}};
  for (const Step& s : steps) {
    ParticleList.Clear();
    ClearSounds();
    CurrentArea = s.area;
    auto coin = AddItem(ItemKind::Coin, 500.0f, 500.0f);
    coin->idtip = s.idtip;
    Pass();
    EXPECT_EQ(FairiesLeft, s.goalAfter);
    EXPECT_EQ(Particles(kRing), s.rings ? 1 : 0);
    EXPECT_EQ(Played("enter"), s.rings);
    // The ring has to appear at the exit, not where the coin was taken.
    if (s.rings) {
      for (const auto& p : ParticleList)
        if (p->tip == kRing) {
          EXPECT_TRUE(p->x == 2000.0f && p->y == 900.0f);
        }
      ASSERT_NE(LastText(), nullptr);
      EXPECT_EQ(LastText()->text, "t8");
    }
  }
}

// --- The chest -----------------------------------------------------------------

TEST_F(Collectables, AChestOpensReleasesItsCoinAndEmptiesItsRecord) {
  auto record = AddRecord(ItemKind::Chest, 500, 500);
  // trig2 holds the kind of the content. It is set on the record as well as on the live chest
  // because the record decides what a rebuilt chest contains.
  record->trig2 = ItemKind::Coin;
  auto chest = AddItem(ItemKind::Chest, 500.0f, 500.0f);
  chest->trig2 = ItemKind::Coin;
  HeroX = 900.0f;  // away, so the coin is not taken at once
  Pass();
  EXPECT_EQ(chest->trig, 0) << "not touched";
  HeroX = 500.0f;
  Pass(true);
  EXPECT_EQ(chest->trig, 1);
  EXPECT_EQ(HitUse, 1) << "the chest leaves the press";
  EXPECT_EQ(Score, 1000);
  EXPECT_TRUE(Played("lock"));
  EXPECT_EQ(HeroSY, 0.0f) << "used, not landed on: no bounce";
  HeroX = 900.0f;
  int coinAt = 0, openAt = 0;
  for (int frame = 1; frame <= 100; ++frame) {
    Pass();
    // Both frame numbers keep the first sighting, counted from the pass after the press: the coin
    // comes out at 51, and the chest's value a reaches 9 forty frames later.
    if (coinAt == 0 && FirstOfKind(ItemKind::Coin)) coinAt = frame;
    if (openAt == 0 && chest->a >= 9.0f) openAt = frame;
  }
  EXPECT_EQ(coinAt, 51);
  EXPECT_EQ(openAt, 91);
  auto coin = FirstOfKind(ItemKind::Coin);
  ASSERT_NE(coin, nullptr);
  // This mark is what keeps a coin from a chest out of the goal count.
  EXPECT_EQ(coin->idtip, ItemKind::Chest);
  // The coin landed beside the chest? Take it wherever it is.
  coin->trig = 0;
  HeroX = coin->x;
  HeroY = coin->y;
  Pass();
  EXPECT_FALSE(InUseList(coin));
  EXPECT_TRUE(InRecords(record));
  // The content has to be taken for this to become 0; content that falls out of the level leaves
  // the value as it was.
  EXPECT_EQ(record->trig2, 0) << "rebuilt open and empty";
}

TEST_F(Collectables, LandingOnAChestBouncesTheHero) {
  auto chest = AddItem(ItemKind::Chest, 500.0f, 500.0f);
  // A falling speed of 2 is too slow to press the chest and 3 is enough. The bounce is negative
  // because y grows downward.
  HeroSY = 2.0f;
  Pass();
  EXPECT_EQ(chest->trig, 0) << "not falling fast enough, no press";
  HeroSY = 3.0f;
  Pass();
  EXPECT_EQ(chest->trig, 1);
  EXPECT_EQ(HeroSY, -5.0f);
  EXPECT_EQ(JumpForm, 1);
  EXPECT_TRUE(Played("touch"));
  EXPECT_EQ(Particles(kImpactStar), 1);
}

TEST_F(Collectables, ContentLostBelowTheLevelLeavesTheChestFull) {
  auto record = AddRecord(ItemKind::Chest, 500, 900);
  record->trig2 = ItemKind::Coin;
  auto chest = AddItem(ItemKind::Chest, 500.0f, 990.0f);
  chest->trig2 = ItemKind::Coin;
  chest->trig = 1;
  // The chest starts partly open, so its content comes out without the usual wait from the first
  // press.
  chest->a = 5.05f;
  HeroX = 100.0f;
  for (int frame = 0; frame < 80 && UseList.Count() < 3; ++frame) Pass();
  EXPECT_EQ(FirstOfKind(ItemKind::Coin), nullptr) << "fell out of the level";
  EXPECT_EQ(record->trig2, ItemKind::Coin) << "the chest is full again on re-entry";
}

// --- The shop ------------------------------------------------------------------

TEST_F(Collectables, ShopPrices) {
  const struct {
    int32_t code, price;
  } cases[] = {{11, 5}, {26, 95}, {53, 25}, {73, 25}, {74, 1}, {12, 1}, {39, 1}, {0, 1}, {-5, 1}};
  // Codes without a price of their own cost 1, and so do 0 and the negative code.
  for (const auto& c : cases) EXPECT_EQ(GetShopPrice(c.code), c.price) << c.code;
}

TEST_F(Collectables, AShopSellsForGoldAndKeepsItsHintUp) {
  auto shop = AddRecordedItem(ItemKind::Shop, 500, 500);
  // The ware is coded as kind plus number: Key + 1 is sold as a Key item with id 1.
  shop->trig2 = ItemKind::Key + 1;
  shop->anim = 1;
  Gold = 3;
  HintNumber = 0;
  Pass(true);
  EXPECT_TRUE(Played("change"));
  EXPECT_EQ(HitUse, 0);
  EXPECT_EQ(Gold, 2);
  auto key = FirstOfKind(ItemKind::Key);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->id, 1);
  EXPECT_EQ(Particles(kSparkle), 25);
  ASSERT_NE(LastText(), nullptr);
  EXPECT_EQ(LastText()->text, "-1 t10");
  EXPECT_EQ(HintNumber, 1);
  EXPECT_EQ(HintValue, 1);
  EXPECT_EQ(shop->trig2, ItemKind::Key + 1) << "keys sell again";

  // Without enough gold: "no" and rings on the gold bags; the hint stays.
  Gold = 0;
  // The key already sold has to go, or the search for a key below would find it and not show that
  // the second sale failed.
  UseList.Remove(key);
  // Out of the hero's reach, so it is not picked up as gold; one bag in the list means one ring.
  AddItem(ItemKind::GoldBag, 100.0f, 100.0f);
  ParticleList.Clear();
  ClearSounds();
  Pass(true);
  EXPECT_TRUE(Played("no"));
  EXPECT_EQ(Particles(kRing), 1);
  EXPECT_EQ(FirstOfKind(ItemKind::Key), nullptr);
  Pass();
  EXPECT_EQ(HintShown, 1) << "standing at the shop keeps the hint";
}

TEST_F(Collectables, AGreatFairySellsOnce) {
  auto record = AddRecord(ItemKind::Shop, 500, 500);
  record->trig2 = ItemKind::GreatFairy;
  auto shop = AddItem(ItemKind::Shop, 500.0f, 500.0f);
  shop->trig2 = ItemKind::GreatFairy;
  Gold = 10;
  HeroX = 670.0f;
  HeroY = 500.0f;
  // The shop's x and idx and the record's x all move to 650, so item and record still name the
  // same place. The hero stands 20 to the right of it.
  shop->x = 650.0f;
  shop->idx = 650;
  record->x = 650;
  Pass(true);
  EXPECT_EQ(Gold, 9);
  EXPECT_EQ(shop->trig2, 0);
  EXPECT_EQ(record->trig2, 0) << "sold out for good";
  // There is gold enough for another purchase, so an unchanged 9 shows that the empty shop sells
  // nothing.
  Pass(true);
  EXPECT_EQ(Gold, 9);
}

// --- World items ---------------------------------------------------------------

TEST_F(Collectables, AWorldItemIsTakenWhenItsScriptSaysSo) {
  // Both items lie under the hero, so one pass runs both scripts: 1 + 10 = 11. The second script
  // has no "!" line, and its item stays.
  WriteItemScript(1, "score + 1\n!\n");
  WriteItemScript(2, "score + 10\n");
  auto takenRecord = AddRecord(ItemKind::SuperItem, 500, 500, 1);
  auto taken = AddItem(ItemKind::SuperItem, 500.0f, 500.0f, 1);
  auto stays = AddItem(ItemKind::SuperItem, 500.0f, 500.0f, 2);
  Pass();
  EXPECT_FALSE(InUseList(taken));
  EXPECT_FALSE(InRecords(takenRecord));
  EXPECT_TRUE(InUseList(stays));
  EXPECT_EQ(Score, 11);
  Pass();
  EXPECT_EQ(Score, 11) << "once per touch";
  // A pass with the hero away has to come in between, so that the touch ends; on his return the
  // script adds 10 once more, which makes 21.
  HeroX = 900.0f;
  Pass();
  HeroX = 500.0f;
  Pass();
  EXPECT_EQ(Score, 21) << "again on the next touch";
}

TEST_F(Collectables, AWorldItemThatNeedsTheUseKey) {
  WriteItemScript(3, "score + 1\n!\n");
  // Indexed by the item's id, the same number that names its script file.
  SuperItemNeedsUse[3] = 1;
  auto item = AddItem(ItemKind::SuperItem, 500.0f, 500.0f, 3);
  Pass();
  EXPECT_TRUE(InUseList(item));
  Pass(true);
  EXPECT_FALSE(InUseList(item));
  // The item uses up the press, unlike the chest, which leaves HitUse at 1.
  EXPECT_EQ(HitUse, 0);
  EXPECT_EQ(Score, 1);
}

TEST_F(Collectables, AWorldItemOutsideTheTablesReadsZero) {
  // The number lies outside the item tables, but the script is still found by it and run.
  WriteItemScript(25, "score + 1\n!\n");
  auto item = AddItem(ItemKind::SuperItem, 500.0f, 500.0f, 25);
  item->a = 3.0f;
  Pass();
  EXPECT_EQ(Score, 1) << "taken on touch, as a world item without the use key";
  // Far from the hero, so it is not touched and stays in the list for the check of its a value.
  auto far = AddItem(ItemKind::SuperItem, 100.0f, 100.0f, -3);
  Pass();
  EXPECT_EQ(far->a, 0.0f) << "no frames: it does not animate";
}

TEST_F(Collectables, AFairyScriptThatLoadsALevelLeavesTheNewLevelsRecord) {
  gameFolder.Write("world/main/bin/q.sss", "load-lvl 7\n");
  // In quest 1 or 2 the fairy's script would not run, and no level would be loaded.
  QuestMode = 0;
  AddRecordedItem(ItemKind::Fairy, 500, 500);
  // Read before the pass, so that the comparison afterwards shows whether the script really loaded
  // a level.
  const uint32_t loads = LevelLoadsSoFar();
  // The level that the script loads (missing here, so the old records stay)
  // has a fairy record at the same place; it must not be taken away.
  Pass();
  ASSERT_EQ(LevelLoadsSoFar(), loads + 1) << "the script loaded a level";
  // Without a level load the taken fairy's record is dropped and the list ends up empty, as in the
  // goal test; here it has to survive.
  EXPECT_EQ(UseRecordList.Count(), 1u);
}

}  // namespace
