/*
 * Lets the hero take a bag out of the item list, hold it as a bare id in CarriedBag and throw it
 * back in as a new item; also moves loose bags and uncovers hidden items and walls. Taking and
 * throwing share the use key through HitUse: a pick-up sets it to 0, so a throw tried later in the
 * same frame does nothing. A thrown bag then moves by its turn in the item pass, which settles x,
 * then y, then gravity, and only after that tests what a fast bag strikes.
 */
#include "play/bags.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/collision.h"
#include "play/enemies.h"
#include "play/enemy_contact.h"
#include "play/hero_controls.h"
#include "play/live_caps.h"
#include "play/particles.h"
#include "play/wall_index.h"

namespace {

constexpr int32_t kTouchMargin = 8;
constexpr int32_t kBagCooldown = 135;  // frames an enemy hit by a bag is safe from bags
constexpr float kLostBelow = 1050.0f;
constexpr int32_t kThrowSpeed = 8;  // pixels a frame in the facing direction

TouchBox BagBox(const IType& bag) {
  return BoxAt(RectBoxImage, pf::ToInt(bag.x), pf::ToInt(bag.y), kTouchMargin);
}

bool IsStompable(int32_t tip) {
  const int32_t coll = MonsterSlotValue(EnemyColl, tip);
  return coll == 4 || coll == 5;
}

// Works on one axis at a time: callers pass two x values or two y values.
float PushAway(float self, float other) {
  return static_cast<float>(GetPushAwaySpeed(pf::ToInt(self), pf::ToInt(other), 0, 0));
}

// The puff sits at the midpoint: a bag at x 100 and a target at 140 give 120.
void SpawnBumpPuffBetween(const IType& bag, float x, float y) {
  SpawnParticle(kParticleBumpPuff, pf::ToInt(bag.x + (x - bag.x) * 0.5f),
                pf::ToInt(bag.y + (y - bag.y) * 0.5f), 0, "");
}

// A bag that hits a wall or lands on something stops falling and loses
// speed along the ground.
void StopFalling(IType& bag, int32_t oldY) {
  bag.y = static_cast<float>(oldY);
  bag.sy = 0.0f;
  // Halved while above 1, else a full stop, so the bag does not creep on: 3 gives 1.5, then 0.75,
  // then 0.
  bag.sx = std::fabs(bag.sx) > 1.0f ? bag.sx * 0.5f : 0.0f;
}

// Every other bag whose box touches this one's, lower ones only when asked.
template <typename Visit>
void ForOtherBags(const IType& bag, bool lowerOnly, Visit visit) {
  // Measured once, before the first visit, so a visitor that moves the bag back does not change
  // which others count as touching.
  const TouchBox box = BagBox(bag);
  for (const std::shared_ptr<IType>& other : UseList) {
    if (other.get() == &bag || other->tip != ItemKind::Bag || other->hide == kHideDisabled)
      continue;
    // Without this a bag would be stopped by one resting on top of it.
    if (lowerOnly && !(other->y > bag.y)) continue;
    if (BoxesTouch(BagBox(*other), box)) visit(*other);
  }
}

void HitEnemies(IType& bag) {
  for (const std::shared_ptr<EType>& e : EnemyList) {
    // An enemy with dont still above 0 is passed over; otherwise a bag in contact would take
    // health every frame.
    if (!IsStompable(e->tip) || e->hide != 0 || e->dont > 0) continue;
    const TouchBox enemy =
        BoxAt(MonsterSlotPicture(e->tip), pf::ToInt(e->x), pf::ToInt(e->y), kTouchMargin);
    if (!BoxesTouch(enemy, BagBox(bag))) continue;
    PlaySfx("list", 0);
    // Stops at the 32-bit limit instead of wrapping; the skill is widened first so that negating
    // it cannot overflow.
    e->hp = pf::AddSat(e->hp, -int64_t{SkillKungFu});
    UpdateBossBar(e->tip, e->hp);
    e->sx = PushAway(e->x, bag.x);
    e->dont = kBagCooldown;
    e->sy = PushAway(e->y, bag.y);
    bag.sx = PushAway(bag.x, e->x);
    bag.sy = PushAway(bag.y, e->y);
    SpawnBumpPuffBetween(bag, e->x, e->y);
  }
}

void KnockBalls(IType& bag) {
  for (const std::shared_ptr<PType>& ball : ParticleList) {
    if (ball->tip != kParticleBall) continue;
    const TouchBox box = BoxAt(RectBoxImage, pf::ToInt(ball->x), pf::ToInt(ball->y), kTouchMargin);
    if (!BoxesTouch(box, BagBox(bag))) continue;
    PlaySfx("unball", 0);
    bag.sx = PushAway(bag.x, ball->x);
    bag.sy = PushAway(bag.y, ball->y);
    // Uses the speed the bag was given just above, so that must come first: a rebound of 6
    // multiplies the ball's push by 3, and one of 0 leaves the ball still on that axis.
    ball->xx = PushAway(ball->x, bag.x) * std::fabs(bag.sx * 0.5f);
    ball->yy = PushAway(ball->y, bag.y) * std::fabs(bag.sy * 0.5f);
    SpawnBumpPuffBetween(bag, ball->x, ball->y);
  }
}

bool WallAt(const IType& bag) {
  return CollideWithWalls(RectBoxImage, pf::ToInt(bag.x), pf::ToInt(bag.y),
                          static_cast<float>(pf::ToInt(bag.sy)), kTouchMargin, 0) != 0;
}

}  // namespace

int32_t PickUpBag() {
  std::shared_ptr<IType> chosen;
  for (const std::shared_ptr<IType>& item : UseList) {
    if (item->tip != ItemKind::Bag || item->hide == kHideDisabled) continue;
    if (CarriedBag != -1 || HitUse == 0) break;
    if (!HeroRectTouchesItem(*item)) continue;
    HitUse = 0;  // the press is used up: only this bag is taken
    chosen = item;
  }
  // Removed only after the walk, so the list does not change under the loop.
  if (chosen) {
    CarriedBag = chosen->id;
    UseList.Remove(chosen);  // its record stays: the bag is back on re-entry
    PlaySfx("select", 0);
  }
  return 0;
}

int32_t ThrowBag() {
  if (CarriedBag == -1 || HitUse != 1 || HeroGrab == 1 || HeroState != kHeroNormal) return 0;
  if (!RoomForItem()) return 0;  // the hero keeps it rather than lose it
  if (HeroJump == 0) HeroSY = -3.0f;  // a small hop
  HeroJump = 1;
  JumpForm = 1;
  const int32_t sx = pf::AddSat(0, int64_t{HeroDir} * kThrowSpeed);
  // The id must be read before CarriedBag is cleared below. A HeroDir of -1 gives a sideways speed
  // of -8.
  SpawnItem(ItemKind::Bag, pf::ToInt(HeroX), pf::ToInt(HeroY), 0, CarriedBag, sx, -3);
  CarriedBag = -1;
  PlaySfx("unlaser", 0);
  return 0;
}

// Each axis is moved and tested by itself, so a wall hit sideways puts back x alone and the bag
// can still fall beside it.
void UpdateBag(IType& bag) {
  const int32_t oldX = pf::ToInt(bag.x);
  const int32_t oldY = pf::ToInt(bag.y);

  bag.x = static_cast<float>(pf::ToInt(bag.x + bag.sx));
  if (WallAt(bag)) {
    bag.x = static_cast<float>(oldX);
    bag.sx = -bag.sx;
  }
  // At speed 8 a touched bag gets 4, and this one goes back to its old x and leaves at -8.
  ForOtherBags(bag, false, [&](IType& other) {
    other.sx = bag.sx * 0.5f;
    bag.x = static_cast<float>(oldX);
    bag.sx = -bag.sx;
    if (std::fabs(bag.sx) > 1.0f) PlaySfx("list", 0);
  });
  bag.sx *= 0.99f;

  bag.y += bag.sy;
  if (WallAt(bag)) {
    if (bag.sy > 2.0f) PlaySfx("ball 2", 0);
    StopFalling(bag, oldY);
  }
  // A bag that has just landed has sy 0 and is tested too; a rising one is not, so it can leave
  // the bag beneath it.
  if (bag.sy >= 0.0f) ForOtherBags(bag, true, [&](IType&) { StopFalling(bag, oldY); });

  // y grows downward. In the air the fall gains 0.2 a frame up to 5. Below the water line it is
  // cut to 0.2 and loses 0.05 a frame until about -0.2, a slow rise back to the line, where
  // gravity takes over again.
  if (bag.y <= static_cast<float>(Water)) {
    if (bag.sy < 5.0f)
      bag.sy += 0.2f;
    else
      bag.sy = 5.0f;
  } else {  // in the water it sinks slowly, then floats up
    if (bag.sy > 0.2f) bag.sy = 0.2f;
    if (bag.sy > -0.2f) bag.sy -= 0.05f;
  }

  // A fresh throw starts near 8 + 3 = 11; a bag dropping straight down at 5 also hits, one sliding
  // at 3 does not.
  if (std::fabs(bag.sx) + std::fabs(bag.sy) > 3.0f) {  // flying
    HitEnemies(bag);
    KnockBalls(bag);
  }

  bag.x = static_cast<float>(pf::ToInt(bag.x));
  bag.y = static_cast<float>(pf::ToInt(bag.y));
  if (bag.y < static_cast<float>(AreaTop)) bag.y = static_cast<float>(AreaTop);
  bool lost = false;
  if (bag.y > kLostBelow) {
    PlaySfx("fall", 0);
    lost = true;
  }
  if (bag.x < static_cast<float>(AreaLeft)) {
    bag.x = static_cast<float>(AreaLeft);
    // Set to point inward rather than flipped, so a bag at the edge for two frames does not turn
    // outward again.
    bag.sx = std::fabs(bag.sx);
  } else if (bag.x > static_cast<float>(AreaRight)) {
    bag.x = static_cast<float>(AreaRight);
    bag.sx = -std::fabs(bag.sx);
  }
  if (lost) UseList.Remove(&bag);  // not recorded: a level bag is back on re-entry
}

int32_t RevealHiddenThings() {
  const TouchBox hero = BoxAt(BigBoxImage, pf::ToInt(HeroX), pf::ToInt(HeroY), kTouchMargin);
  auto near = [&](float x, float y) {
    return BoxesTouch(hero, BoxAt(BigBoxImage, pf::ToInt(x), pf::ToInt(y), kTouchMargin));
  };
  for (const std::shared_ptr<IType>& item : UseList) {
    if (item->hide != kHideHidden || !near(item->x, item->y)) continue;
    item->hide = kHideShown;
    PlaySfx("discover", 0);
    const int32_t x = pf::ToInt(item->x);
    const int32_t y = pf::ToInt(item->y);
    for (int32_t i = 0; i < 25; ++i) SpawnParticle(kParticleSparkle, x, y, 0, "");
    SetItemRecordState(x, y, item->tip, item->trig2, kHideShown);  // shown from now on
    SpawnParticle(kParticleFloatingText, x, y, 2, "text");
  }
  auto stars = [](const WType& wall) {
    for (int32_t i = 0; i < 25; ++i) {
      SpawnParticle(kParticleSparkle, pf::ToInt(wall.x + static_cast<float>(pf::Rand(-20, 20))),
                    pf::ToInt(wall.y + static_cast<float>(pf::Rand(-20, 20))), 0, "");
    }
  };
  // Only walls about the hero can be found: the wall grid gives those in list
  // order, and they are taken first (the finds below change the list).
  if (hero.empty) return 0;
  // Walls are tested with the same box image as the hero, so the search goes one box size past his
  // box, plus 2 pixels. It only narrows the choice; near() decides.
  const int64_t reachX = std::abs(hero.width) + 2;
  const int64_t reachY = std::abs(hero.height) + 2;
  std::vector<std::shared_ptr<WType>> found;
  for (const IndexedWall* c : WallsWithCentreIn(hero.left - reachX, hero.left + hero.width + reachX,
                                                hero.top - reachY, hero.top + hero.height + reachY)) {
    const WType& w = *c->wall;
    if ((w.hide == kHideHidden || w.pro == kWallSecret) && near(w.x, w.y)) found.push_back(c->wall);
  }
  for (const std::shared_ptr<WType>& wall : found) {
    const bool hidden = wall->hide == kHideHidden;
    if (hidden) {  // walls are not recorded: hidden again on re-entry
      wall->hide = kHideShown;
      PlaySfx("discover", 0);
      stars(*wall);
    }
    // A wall both hidden and secret goes through both steps in one call: shown, then removed.
    if (wall->pro == kWallSecret) {  // gone until the area is entered again
      stars(*wall);
      PlaySfx("discover", 0);
      WallList.Remove(wall);
      NoteWallsChanged();
    }
  }
  return 0;
}
