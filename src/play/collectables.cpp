/*
 * Gives one frame's turn to the things the hero collects, opens or buys. The usual turn advances
 * the picture, lets the item fall and, on a touch, pays out, records the item as taken, removes it
 * and returns at once, so that one which also fell out is not removed twice. Chests and shops hand
 * over goods through ReleaseContent, which spawns them as new items. HitUse carries the use-key
 * press between these turns, and TvMode, when not 0, holds back lasting rewards and records for
 * many of the pick-ups.
 */
#include "play/collectables.h"

#include <array>
#include <cstdint>
#include <string>

#include "frame/builtin_images.h"
#include "frame/clocks.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "frame/sound.h"
#include "frame/text_sets.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/health.h"
#include "play/particles.h"
#include "script/runners.h"
#include "world/level_file.h"
#include "world/world_map.h"

namespace {

constexpr int32_t kStatArt = 4;
constexpr int32_t kStatGold = 5;
constexpr int32_t kStatTreasure = 6;
constexpr int32_t kFirstKeyCode = ItemKind::Key;      // 39..41: keys of colour 0..2
constexpr int32_t kLastKeyCode = ItemKind::Key + 2;
constexpr int32_t kFirstWorldItemCode = ItemKind::SuperItem;  // 53..73: world items 0..20
constexpr int32_t kLastWorldItemCode = ItemKind::SuperItem + 20;
constexpr int32_t kGoldWordLine = 10;

bool IsKeyCode(int32_t code) { return code >= kFirstKeyCode && code <= kLastKeyCode; }
bool IsWorldItemCode(int32_t code) {
  return code >= kFirstWorldItemCode && code <= kLastWorldItemCode;
}

// A pick-up that waits while it still rises out of its container.
bool Ready(const IType& item) { return item.trig >= 0; }

// Score for a coin or a fruit: a multiple of 100 from 500 to 2500.
int32_t PickupScore() { return pf::Rand(5, 25) * 100; }

// Stops at the 32-bit limits, so a counter does not wrap; a negative amount counts down and may
// take it below 0.
void AddTo(int32_t& counter, int32_t amount) { counter = pf::AddSat(counter, amount); }

// The record is named by the idx, idy and idtip the item carries, not by x and y, which change as
// it falls.
void MarkTaken(const IType& item) { MarkItemTaken(item.idx, item.idy, item.idtip, item.tip); }
// Recorded in a side room as well.
void RecordTaken(const IType& item) { RecordItemTaken(item.idx, item.idy, item.idtip, item.tip); }

// A floating text made of `text` itself, rising at (x, y).
void SpawnLiteralText(int32_t x, int32_t y, const std::string& text) {
  SpawnParticle(kParticleFloatingText, x, y, 0, text);
}
void SpawnLiteralTextAtHero(const std::string& text) {
  SpawnLiteralText(pf::ToInt(HeroX), pf::ToInt(HeroY), text);
}

// The world-item picture tables read 0 for an id outside the table.
int32_t SuperItemEntry(const std::array<int32_t, 21>& table, int32_t id) {
  const int32_t* entry = ElementAt(table, id);
  return entry != nullptr ? *entry : 0;
}

// Runs a script for the item's turn; false when the script loaded a level,
// so nothing of the old level's records may be touched after it.
template <typename Run>
bool RunStaysInLevel(Run run) {
  const uint32_t loads = LevelLoadsSoFar();
  run();
  return LevelLoadsSoFar() == loads;
}

// The common end of a touch on a falling kind: removal once fallen out.
void RemoveIfFallen(IType& item, bool fellOut) {
  if (fellOut) UseList.Remove(&item);
}

}  // namespace

// A code without a price of its own costs 1 gold, keys among them.
int32_t GetShopPrice(int32_t code) {
  if (code == ItemKind::ExtraLife) return 5;
  if (code == ItemKind::Coin) return 95;
  if (IsWorldItemCode(code)) return 25;
  return 1;
}

// One number holds kind and variant: 40 is a key with id 1 (40 - 39), and 60 is world item 7 (60 -
// 53). Any other code is itself the kind and gets id 0. Code 0 means there is nothing inside.
void ReleaseContent(int32_t code, int32_t x, int32_t y, int32_t loadKind) {
  if (code == 0) return;
  if (IsKeyCode(code)) {
    SpawnItem(ItemKind::Key, x, y, loadKind, code - kFirstKeyCode, 0, 0);
  } else if (IsWorldItemCode(code)) {
    SpawnItem(ItemKind::SuperItem, x, y, loadKind, code - kFirstWorldItemCode, 0, 0);
  } else {
    SpawnItem(code, x, y, loadKind, 0, 0, 0);
  }
}

void UpdateFairy(IType& fairy, ItemPass& pass) {
  fairy.a += 0.1f;
  if (pf::ToInt(fairy.a) > PackItemFrames[0]) fairy.a = 0.0f;
  const bool fellOut = ItemFallStep(fairy, 0.4f);
  if (HeroTouchesItem(pass, fairy)) {
    bool sameLevel = true;
    if (QuestMode == 0) {
      // The count goes down before the script runs, so the script meets the new value. A fairy
      // taken outside area 1 still runs the script but does not count.
      if (CurrentArea == 1) AddTo(FairiesLeft, -1);
      sameLevel = RunStaysInLevel([&] { RunQScript(pf::ToInt(fairy.x), pf::ToInt(fairy.y)); });
    }
    SpawnPickupSparkles(fairy, 15);
    if (TvMode == 0 && sameLevel) MarkTaken(fairy);
    UseList.Remove(&fairy);
    return;
  }
  RemoveIfFallen(fairy, fellOut);
}

// trig is 1 once the chest is opened, and num is 1 once its content is out, which prevents a
// second release. Opening then runs by itself: a rises 0.1 a frame, the content appears when it
// passes 5, roughly 50 frames from 0, and at 9 the first block stops running.
void UpdateChest(IType& chest, ItemPass& pass) {
  if (chest.a < 9.0f) {
    if (chest.trig == 1) {
      chest.a += 0.1f;
      if (chest.a > 9.0f) chest.a = 9.0f;
    }
    if (chest.num == 0 && chest.a > 5.0f) {
      chest.num = 1;
      PlaySfx("ball 2", 0);
      ReleaseContent(chest.trig2, pf::ToInt(chest.x), pf::ToInt(chest.y), ItemKind::Chest);
    }
  }
  // Opens on the use key or on a fall faster than 2. The bounce below depends on the fall alone,
  // so a hero standing there and pressing use opens it without being thrown up.
  if (chest.trig == 1 || (HitUse == 0 && HeroSY <= 2.0f) || !HeroTouchesItem(pass, chest)) return;
  if (HeroSY > 2.0f) {  // landed on it
    HeroSY = -5.0f;
    PlaySfx("touch", 0);
    SpawnParticle(kParticleImpactStar, pf::ToInt(chest.x), pf::ToInt(chest.y), 0, "");
    JumpForm = 1;
  }
  chest.trig = 1;
  AddTo(Score, 1000);
  PlaySfx("lock", 0);
}

void UpdateCup(IType& cup) {
  ItemFallStep(cup, 0.4f);  // a cup never falls out of the level
  if (!HeroRectTouchesItem(cup)) return;
  // An id outside the table marks no cup, yet the rest of the award still runs.
  if (int32_t* owned = ElementAt(Cups, cup.id)) *owned = 1;
  LastCup = cup.id;
  RecordTaken(cup);
  SpawnPickupSparkles(cup, 45);
  UseList.Remove(&cup);
  SpawnFloatingText(4);
  SetScreen("wind");
  ApplyCupSkills();
}

void UpdateExtraLife(IType& life, ItemPass& pass) {
  life.a += 0.15f;
  if (life.a > 4.0f) life.a = 0.0f;
  const bool fellOut = ItemFallStep(life, 0.4f);
  // An item that is not ready still animates and falls; it just cannot be taken yet.
  if (Ready(life) && HeroTouchesItem(pass, life)) {
    if (TvMode == 0) {
      AddTo(Lives, 1);
      AddTo(Score, 1000);
      SpawnFloatingText(5);
      MarkTaken(life);
    }
    SpawnPickupSparkles(life, 17);
    PlaySfx("1 up", 0);
    UseList.Remove(&life);
    return;
  }
  RemoveIfFallen(life, fellOut);
}

void UpdateTicket(IType& ticket, ItemPass& pass) {
  ticket.a += 0.15f;
  if (ticket.a > 4.0f) ticket.a = 0.0f;
  const bool fellOut = ItemFallStep(ticket, 0.4f);
  if (Ready(ticket) && HeroTouchesItem(pass, ticket)) {
    // Shown whatever TvMode is, unlike the extra life's text.
    SpawnFloatingText(6);
    if (TvMode == 0) {
      AddTo(Tickets, 1);
      AddTo(Score, 1000);
      MarkTaken(ticket);
    }
    SpawnPickupSparkles(ticket, 17);
    PlaySfx("win 2", 0);
    UseList.Remove(&ticket);
    return;
  }
  RemoveIfFallen(ticket, fellOut);
}

void UpdateCoin(IType& coin, ItemPass& pass) {
  // The last frame is one below the count, as frames start at 0: a kind with 8 frames passes 7.
  BounceItemFrame(coin, 0.2f, static_cast<float>(UseMaxFrames[static_cast<size_t>(coin.tip)] - 1));
  const bool fellOut = ItemFallStep(coin, 0.4f);
  if (Ready(coin) && HeroTouchesItem(pass, coin)) {
    if (TvMode == 0) {
      AddTo(Treasure, 1);
      AddTo(Statistics[kStatTreasure], 1);
      AddTo(Score, PickupScore());
      MarkTaken(coin);
      // In this mode FairiesLeft counts the coins still to be found, not fairies.
      if (QuestMode == 1) {
        // Only coins placed in the level's first area count for the goal.
        if (coin.idtip == coin.tip && CurrentArea == 1) AddTo(FairiesLeft, -1);
        // Stays true once the goal is met, so a later coin taken in area 1 shows the ring at the
        // exit again.
        if (FairiesLeft <= 0 && CurrentArea == 1) {
          SpawnParticle(kParticleRing, ExitX, ExitY, 0, "");
          PlaySfx("enter", 0);
          SpawnFloatingText(8);
        }
      }
    }
    SpawnPickupSparkles(coin, 7);
    PlaySfx("coin", 0);
    UseList.Remove(&coin);
    return;
  }
  RemoveIfFallen(coin, fellOut);
}

void UpdateFruit(IType& fruit, ItemPass& pass) {
  struct Heal {
    int32_t health;
    const char* text;
  };
  // The row is fruit.tip - ItemKind::Fruit, with no range check, so the five fruit codes must stay
  // consecutive and in this order. The text is a literal of its own: changing health does not
  // change it.
  static constexpr std::array<Heal, 5> kHeals = {
      {{2, "+2%"}, {4, "+5%"}, {7, "+10%"}, {10, "+15%"}, {15, "+20%"}}};
  BounceItemFrame(fruit, 0.15f,
                  static_cast<float>(UseMaxFrames[static_cast<size_t>(fruit.tip)] - 1));
  const bool fellOut = ItemFallStep(fruit, 0.4f);
  if (Ready(fruit) && HeroTouchesItem(pass, fruit)) {
    if (TvMode == 0) {
      AddTo(Score, PickupScore());
      MarkTaken(fruit);
      const Heal& heal = kHeals[static_cast<size_t>(fruit.tip - ItemKind::Fruit)];
      ChangeHeroHealth(heal.health, 0);
      SpawnLiteralText(pf::ToInt(fruit.x), pf::ToInt(fruit.y), heal.text);
    }
    SpawnPickupSparkles(fruit, 7);
    PlaySfx("unball", 0);
    UseList.Remove(&fruit);
    return;
  }
  RemoveIfFallen(fruit, fellOut);
}

void UpdateGreatFairy(IType& fairy, ItemPass& pass) {
  BounceItemFrame(fairy, 0.2f, 6.0f);
  const bool fellOut = ItemFallStep(fairy, 0.4f);
  if (Ready(fairy) && HeroTouchesItem(pass, fairy)) {
    // What lasts is inside this test; the sound, the sparkles and the removal happen in either
    // mode.
    if (TvMode == 0) {
      AddTo(GreatFairies, 1);
      SpawnFloatingText(9);
      AddTo(Score, 50000);
      AddTo(Statistics[kStatArt], 1);
      MarkTaken(fairy);
      AddSecret(LevelNumber);
    }
    PlaySfx("fairy", 0);
    SpawnPickupSparkles(fairy, 15);
    UseList.Remove(&fairy);
    return;
  }
  RemoveIfFallen(fairy, fellOut);
}

void UpdateGoldBag(IType& bag, ItemPass& pass) {
  BounceItemFrame(bag, 0.25f, 11.0f);
  const bool fellOut = ItemFallStep(bag, 0.25f);
  if (Ready(bag) && HeroTouchesItem(pass, bag)) {
    // Set before the text and the payment, so both use the same amount. ReleaseContent spawns a
    // plain kind with id 0, so a gold bag from there is worth 1.
    if (bag.id == 0) bag.id = 1;
    SpawnLiteralTextAtHero("+" + std::to_string(bag.id) + " " + GetText(kGoldWordLine, "text"));
    if (TvMode == 0) {
      AddTo(Gold, bag.id);
      AddTo(Score, 5000);
      AddTo(Statistics[kStatGold], 1);
      MarkTaken(bag);
    }
    PlaySfx("coin 2", 0);
    SpawnPickupSparkles(bag, 15);
    UseList.Remove(&bag);
    return;
  }
  RemoveIfFallen(bag, fellOut);
}

void UpdateShop(IType& shop, ItemPass& pass) {
  // A stocked shop swings a between 0 and 9, an empty one between 0 and 6; anim is the direction,
  // turned at each end.
  const float top = shop.trig2 > 0 ? 9.0f : 6.0f;
  shop.a += 0.25f * static_cast<float>(shop.anim);
  if (shop.a > top) {
    shop.a = top;
    shop.anim = -1;
  } else if (shop.a < 0.0f) {
    shop.a = 0.0f;
    shop.anim = 1;
  }
  if (shop.trig2 <= 0 || !HeroTouchesItem(pass, shop)) return;
  const int32_t code = shop.trig2;
  const int32_t price = GetShopPrice(code);
  if (HitUse != 0) {
    // Gold equal to the price is enough: with 100, a coin at 95 leaves 5. Only a sale uses up the
    // press.
    if (Gold >= price) {
      PlaySfx("change", 0);
      HitUse = 0;
      const int32_t x = pf::ToInt(shop.x);
      const int32_t y = pf::ToInt(shop.y);
      // A bought world item counts as the shop's, which records nothing.
      ReleaseContent(code, x, y, IsWorldItemCode(code) ? ItemKind::Shop : 0);
      AddTo(Gold, -price);
      SpawnLiteralTextAtHero("-" + std::to_string(price) + " " + GetText(kGoldWordLine, "text"));
      SpawnPickupSparkles(shop, 25);
      if (code == ItemKind::GreatFairy) {  // sold once, for good
        shop.a = 0.0f;
        shop.anim = 1;
        // Stops further sales at once; the state recorded below carries the same 0.
        shop.trig2 = 0;
        SetItemRecordState(x, y, ItemKind::Shop, 0, -1);
      }
    } else {
      PlaySfx("no", 0);
      HighlightItems(ItemKind::GoldBag, 0);
    }
  }
  // Reached on each frame of contact with a stocked shop, sale or not. The price was read before
  // the sale, so it is still right when the shop has just been emptied.
  ShowHint(kHintShopPrice, price);
  pass.keepHint = 1;
}

// A kind whose SuperItemNeedsUse entry is 0 runs its script on touch, and trig2 holds it to one
// run until the hero steps off. Other kinds run it once per use press, which they use up. A script
// result of 0 leaves the item in place.
void UpdateSuperItem(IType& item, ItemPass& pass) {
  const int32_t frames = SuperItemEntry(SuperItemFrames, item.id);
  if (frames > 0) {
    item.a += 0.25f;
    if (pf::ToInt(item.a) > frames) item.a = 0.0f;
  }
  const bool fellOut = ItemFallStep(item, 0.25f);
  // While the item still rises, even falling out is not acted on.
  if (!Ready(item)) return;
  int32_t taken = 0;
  bool sameLevel = true;
  if (HeroTouchesItem(pass, item)) {
    if (SuperItemEntry(SuperItemNeedsUse, item.id) == 0) {
      if (item.trig2 == 0) {
        item.trig2 = 1;
        sameLevel = RunStaysInLevel([&] { taken = RunItemScript(item.id); });
      }
    } else if (HitUse != 0) {
      HitUse = 0;
      sameLevel = RunStaysInLevel([&] { taken = RunItemScript(item.id); });
    }
  } else {
    item.trig2 = 0;
  }
  if (taken == 0 && !fellOut) return;
  // An item that fell out comes here too, with taken still 0, and is recorded like one the hero
  // took.
  if (sameLevel) RecordTaken(item);
  UseList.Remove(&item);
}
