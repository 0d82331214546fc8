/*
 * Carries out what enemies do to the hero and the level: falling once dead, touching, shooting and
 * being removed. Two records link the steps: EnemyPass carries facts from enemy to enemy,
 * EnemyVisit from step to step for a single enemy. A touch sets visit.touched, which the bomb
 * shooter reads, so the touch must run before the shot. The dying step asks for removal through
 * visit.remove instead of erasing the enemy itself. Heavy contacts only raise a flag in the pass,
 * which ApplyHeavyHit later turns into one loss of health.
 */
#include "play/enemy_contact.h"

#include <cmath>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/gfx.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/collision.h"
#include "play/enemies.h"
#include "play/health.h"
#include "play/hero_controls.h"
#include "play/particles.h"

namespace {

// How an enemy acts on touching the hero (the slot's EnemyColl).
enum ContactKind : int32_t {
  // TouchHeroByEnemy checks the table value against the first and last entries here, so a new kind
  // has to stay inside that range or move its upper bound.
  kPusher = 0,
  kHarmful = 1,
  kHeavyHarmful = 2,
  kIntangible = 3,
  kStompable = 4,
  kStompableGuarded = 5,
};

// What an enemy fires (the slot's EnemyShot).
enum ShotKind : int32_t {
  kShotNone = 0,
  kShootLevel = 1,
  kFreezeLevel = 2,
  kDropBomb = 3,
  kShootDown = 4,
  kLaserDown = 5,
  // The four aimed kinds must stay consecutive and in this order, because FireEnemyShot subtracts
  // kAimExploding to index its particle table.
  kAimExploding = 6,
  kAimFreezing = 7,
  kAimHeavy = 8,
  kAimLaser = 9,
  kRocket = 10,
};

// A random speed away from `other`, both positions truncated.
float Away(float self, float other) {
  return static_cast<float>(GetPushAwaySpeed(pf::ToInt(self), pf::ToInt(other), 0, 0));
}

// The point half-way between the hero and the enemy, where the contact
// effects show.
void SpawnAtMidpoint(int32_t kind, const EType& e) {
  SpawnParticle(kind, pf::ToInt(HeroX + (e.x - HeroX) * 0.5f), pf::ToInt(HeroY + (e.y - HeroY) * 0.5f), 0, "");
}

int32_t FacingAway(const EType& e) { return pf::Sgn(e.x - HeroX); }

// A jump onto a stompable enemy, or the touch that hurts the hero instead.
void TouchStompable(EType& e, int32_t kind, EnemyPass& pass, EnemyVisit& visit) {
  // After a stomp e.dont is 135, and while it is above 0 the enemy neither hurts the hero nor can
  // be stomped again.
  if (e.dont > 0) return;
  visit.touched = 1;
  e.ai = 2;
  HeroGrab = 0;
  JumpForm = 1;
  if (InvulnerableTime <= 0) SpawnAtMidpoint(kParticleBumpPuff, e);
  // A stomp needs the hero above the enemy (y grows downwards) and in a jump. It is tested before
  // invulnerability, so an invulnerable hero can still stomp.
  if (HeroY < e.y && HeroJump == 1) {
    PlaySfx("list", 0);
    HeroSY = -5.0f;
    e.hp = pf::AddSat(e.hp, -int64_t{SkillKungFu});
    UpdateBossBar(e.tip, e.hp);
    e.sx = 2.0f * Away(e.x, HeroX);
    e.dont = 135;
    HeroNSX = Away(HeroX, e.x);
    e.dir = FacingAway(e);
    // Uses the hit points left after the stomp: a killed enemy gets a small fixed hop, which
    // DyingEnemyStep then bends into a fall. At -2 with 0.2 added per frame it rises for about ten
    // frames.
    e.sy = e.hp < 1 ? -2.0f : 2.0f * Away(e.y, HeroY);
    return;
  }
  if (InvulnerableTime > 0) return;
  // Only a flag, so several heavy contacts in one pass cost the hero a single hit, and the first
  // one does not make him invulnerable to the throw of the next.
  pass.heavyHitPending = 1;
  HeroNSX = 2.0f * Away(HeroX, e.x);
  if (kind == kStompable) {
    // Measured from a point 10 above the enemy: a hero at 95 against an enemy at 100 counts as
    // below 90 and is pushed down.
    HeroSY = 2.0f * Away(HeroY, e.y - 10.0f);
    e.sx = Away(e.x, HeroX);
    e.sy = Away(e.y, HeroY);
  } else {
    // The guarded kind stuns the hero and throws him harder.
    PlaySfx("crush", 0);
    JumpForm = 1;
    SpawnAtMidpoint(kParticleImpactStar, e);
    HeroStar = 60;
    // Measured from a point 20 below the enemy, so even a hero at 110 against an enemy at 100
    // counts as above 120 and is thrown up.
    HeroSY = 2.0f * Away(HeroY, e.y + 20.0f);
    e.ai = 2;
    HeroGrab = 0;
  }
  e.dir = FacingAway(e);
}

// Fires one particle of `kind` from the enemy with its sound.
void Fire(const char* sound, int32_t kind, int32_t x, int32_t y, int32_t param, const char* text) {
  PlaySfx(sound, 0);
  SpawnParticle(kind, x, y, param, text);
}

// The result is a start value for e.act, which counts up to a firing threshold, so a negative
// value means a longer wait. With the threshold 350, -250 gives 600 calls until ready and 250
// gives 100.
int32_t RandomTimer(float low, float high) { return pf::ToInt(pf::Rnd(low, high)); }

}  // namespace

void DyingEnemyStep(EType& e, EnemyPass& pass, EnemyVisit& visit) {
  const int32_t* ai = ElementAt(EnemyAI, e.tip);
  // -1 matches no AI kind, so an enemy with an unknown slot just falls.
  const int32_t kind = ai != nullptr ? *ai : -1;
  // Raised for the rest of the pass, so enemies visited after the head can see that it is dying.
  if (kind == EnemyAIKind::ChainHead) pass.chainBroken = 1;
  if (kind == EnemyAIKind::ChainHead || kind == EnemyAIKind::ChainBody) {
    // A falling chain enemy bursts on the hero.
    const pf::Picture* heroBox = HeroState == kHeroInVehicle ? &BigBoxImage
                                 : HeroState == kHeroNormal  ? &HeroCollisionImage
                                                             : nullptr;
    const pf::Picture* pic = ElementAt(EnemyImages, e.tip);
    if (heroBox != nullptr && pic != nullptr &&
        ImagesOverlap(*heroBox, pf::ToInt(HeroX), pf::ToInt(HeroY), *pic, pf::ToInt(e.x), pf::ToInt(e.y), 8) != 0) {
      SpawnParticle(kParticleExplosion, pf::ToInt(e.x), pf::ToInt(e.y), 0, "");
      // Only marks the enemy; the move below still runs on it this frame.
      visit.remove = 1;
    }
  }
  // The position moves with the old speed before drag and gravity change it. The sideways speed
  // loses 2.5 percent a frame while the fall keeps gaining 0.2.
  e.x = e.x + e.sx;
  e.y = e.y + e.sy;
  e.sx = e.sx * 0.975f;
  e.sy = e.sy + 0.2f;
  if (e.y > 1000.0f) {
    visit.remove = 1;
    PlaySfx("fall", 0);
  }
}

// Filters out every case without contact first, then lets the slot's kind decide who is thrown
// where. Apart from a stomp, throws use random speeds pointing away from the other party. Setting
// e.ai to 2 and clearing HeroGrab are common to all kinds that act.
void TouchHeroByEnemy(EType& e, EnemyPass& pass, EnemyVisit& visit) {
  if (HeroState != kHeroNormal && HeroState != kHeroInVehicle && HeroState != kHeroFrozen) return;
  if (HeroDoor != 0) return;
  const int32_t* kind = ElementAt(EnemyColl, e.tip);
  const pf::Picture* pic = ElementAt(EnemyImages, e.tip);
  if (kind == nullptr || pic == nullptr) return;
  // Leaves only values 0, 1, 2, 4 and 5, so the default branch of the switch receives nothing but
  // the two stompable kinds.
  if (*kind == kIntangible || *kind < kPusher || *kind > kStompableGuarded) return;
  if ((*kind == kStompable || *kind == kStompableGuarded) && e.dont > 0) return;
  if (ImagesOverlap(*pic, pf::ToInt(e.x), pf::ToInt(e.y), HeroCollisionImage, pf::ToInt(HeroX), pf::ToInt(HeroY),
                    8) == 0)
    return;
  switch (*kind) {
    case kPusher:
      visit.touched = 1;
      e.ai = 2;
      HeroSX = Away(HeroX, e.x);
      HeroSY = Away(HeroY, e.y);
      JumpForm = 1;
      e.sx = Away(e.x, HeroX);
      e.sy = Away(e.y, HeroY);
      SpawnAtMidpoint(kParticleBumpPuff, e);
      HeroGrab = 0;
      PlaySfx("list", 0);
      // Tests the push just drawn for the hero, so it has to follow the assignment of HeroSY.
      // Downward means the enemy takes the hop; otherwise the hero is launched and the enemy
      // slides off at triple speed.
      if (HeroSY > 0.0f) {
        // The hero is below its centre: the enemy hops up.
        HeroNSX = HeroSX * 1.5f;
        e.sy = -7.0f;
      } else {
        e.sx = e.sx * 3.0f;
        HeroSY = -6.0f;
      }
      e.dir = FacingAway(e);
      break;
    case kHarmful:
      // Stuns and throws even an invulnerable hero; only the loss is refused.
      PlaySfx("crush", 0);
      JumpForm = 1;
      SpawnAtMidpoint(kParticleImpactStar, e);
      HeroStar = 60;
      // Applied at once, unlike the heavy hit. The 35 becomes an invulnerability count of 175, and
      // it is set again even when the loss is refused.
      ChangeHeroHealth(-5, 35);
      visit.touched = 1;
      HeroNSX = 2.0f * Away(HeroX, e.x);
      HeroSY = 2.0f * Away(HeroY, e.y + 20.0f);
      e.ai = 2;
      HeroGrab = 0;
      e.dir = FacingAway(e);
      break;
    case kHeavyHarmful:
      // Invulnerability drops the star and the hit, but the throw below happens regardless.
      if (InvulnerableTime <= 0) {
        SpawnAtMidpoint(kParticleImpactStar, e);
        pass.heavyHitPending = 1;
      }
      HeroNSX = Away(HeroX, e.x);
      HeroSY = Away(HeroY, e.y) * 1.4f;
      JumpForm = 1;
      visit.touched = 1;
      e.ai = 2;
      HeroGrab = 0;
      break;
    default:
      TouchStompable(e, *kind, pass, visit);
      break;
  }
}

void FireEnemyShot(EType& e, EnemyPass& /*pass*/, EnemyVisit& visit) {
  const int32_t* kindPtr = ElementAt(EnemyShot, e.tip);
  if (kindPtr == nullptr) return;
  const int32_t kind = *kindPtr;
  if (kind < kShootLevel || kind > kRocket) return;
  // Counts every call for a shooting slot, also when the hero is out of reach, so an enemy that
  // has waited long enough fires as soon as he comes into range.
  e.act = pf::AddSat(e.act, 1);
  const int32_t x = pf::ToInt(e.x);
  const int32_t y = pf::ToInt(e.y);
  const int32_t below = pf::ToInt(e.y + 5.0f);
  const bool level = std::fabs(HeroY - e.y) < 75.0f;
  const bool heroBelow = HeroY > e.y && std::fabs(HeroX - e.x) < 75.0f;
  // The horizontal gap goes first, so the angle is counted from the vertical: 0 with the hero
  // straight above, 90 with him level on the left.
  const int32_t aim = pf::ToInt(pf::ATan2D(e.x - HeroX, e.y - HeroY));
  const bool ready = e.act >= 350;
  switch (kind) {
    case kShootLevel:
    case kFreezeLevel:
      if (!ready || !level) return;
      if (kind == kShootLevel)
        Fire("laser", kParticleExplodingShot, x, below, e.dir, "");
      else
        Fire("unlaser", kParticleFreezingShot, x, below, e.dir, "");
      e.act = RandomTimer(-250.0f, 250.0f);
      return;
    case kDropBomb: {
      const pf::Picture* pic = ElementAt(EnemyImages, e.tip);
      const float half = static_cast<float>(pic != nullptr ? pf::PictureHeight(*pic) : 0) * 0.5f;
      // The bomb starts 30 above the picture's lower edge: an 80 high picture at y 200 gives 210.
      const int32_t bombY = pf::ToInt(e.y + half - 30.0f);
      if (visit.touched != 0 && e.act >= 42) {
        Fire("drop", kParticleBomb, x, bombY, 0, "");
        // Zeroing the counter also makes the bounce test below fail, so a touch and a bounce in
        // the same frame drop one bomb, not two.
        e.act = 0;
      }
      if (visit.bouncedVertically != 0 && e.act >= 400) {
        Fire("drop", kParticleBomb, x, bombY, 0, "");
        e.act = RandomTimer(-250.0f, 250.0f);
      }
      return;
    }
    case kShootDown:
    case kLaserDown:
      if (!ready || !heroBelow) return;
      if (kind == kShootDown)
        Fire("fall", kParticleHeavyShot, x, below, 0, "");
      else
        Fire("unlaser", kParticleLaserShot, x, below, 0, "");
      e.act = RandomTimer(-250.0f, 0.0f);
      return;
    case kAimExploding:
    case kAimFreezing:
    case kAimHeavy:
    case kAimLaser: {
      if (!ready) return;
      static constexpr int32_t kParticles[] = {kParticleExplodingShot, kParticleFreezingShot, kParticleHeavyShot,
                                               kParticleLaserShot};
      const bool exploding = kind == kAimExploding || kind == kAimHeavy;
      Fire(exploding ? "laser" : "unlaser", kParticles[kind - kAimExploding], x, y, aim, "a");
      e.act = RandomTimer(-250.0f, 250.0f);
      return;
    }
    default:  // the rocket, along the turret's angle
      // The rocket has its own threshold: restarting between -50 and 50 puts 500 to 600 calls
      // between launches.
      if (e.act < 550) return;
      Fire("enemy", kParticleRocket, x, y, pf::AddSat(e.CellEye, -90), "");
      e.act = RandomTimer(-50.0f, 50.0f);
      return;
  }
}

void RemoveEnemy(const std::shared_ptr<EType>& e) {
  // The level goal.
  if (QuestMode == 2) {
    const int32_t* kind = ElementAt(EnemyColl, e->tip);
    if (kind != nullptr && (*kind == kStompable || *kind == kStompableGuarded)) {
      if (CurrentArea == 1) FairiesLeft = pf::AddSat(FairiesLeft, -1);
      if (FairiesLeft <= 0 && CurrentArea == 1) {
        SpawnParticle(kParticleRing, ExitX, ExitY, 0, "");
        PlaySfx("enter", 0);
        SpawnParticle(kParticleFloatingText, pf::ToInt(HeroX), pf::ToInt(HeroY), 8, "text");
      }
    }
  } else if (QuestMode == 3) {
    const int32_t* place = ElementAt(BossPlace, e->tip);
    if (place != nullptr && *place == 1) {
      FairiesLeft = pf::AddSat(FairiesLeft, -1);
      PlaySfx("bigfall", 0);
      if (FairiesLeft <= 0) {
        SpawnParticle(kParticleRing, ExitX, ExitY, 0, "");
        SpawnParticle(kParticleFloatingText, pf::ToInt(HeroX), pf::ToInt(HeroY), 12, "text");
      }
    }
  }
  // The level records: a killed enemy does not come back.
  if (KeepRecords == 0) {
    const int32_t* aiPtr = ElementAt(EnemyAI, e->tip);
    const int32_t ai = aiPtr != nullptr ? *aiPtr : -1;
    // A chain body removed on its own leaves its record in place; the records of bodies go when
    // the head is removed.
    if (ai != EnemyAIKind::ChainBody) {
      const float homeX = static_cast<float>(e->idx);
      const float homeY = static_cast<float>(e->idy);
      for (const std::shared_ptr<REType>& r : EnemyRecordList) {
        // Matches on idx and idy, not on the current position, since the enemy has usually moved
        // by now. The comparison is exact.
        bool gone = r->x == homeX && r->y == homeY;
        if (ai == EnemyAIKind::ChainHead) {
          // The head takes every chain body of the level with it.
          const int32_t* recordAi = ElementAt(EnemyAI, r->tip);
          gone = gone || (recordAi != nullptr && *recordAi == EnemyAIKind::ChainBody);
        }
        if (gone) EnemyRecordList.Remove(r);
      }
    }
  }
  EnemyList.Remove(e);
}

void ApplyHeavyHit(const EnemyPass& pass) {
  if (pass.heavyHitPending != 0) ChangeHeroHealth(-10, 30);
}

int32_t UpdateBossBar(int32_t kind, int32_t hp) {
  const int32_t* place = ElementAt(BossPlace, kind);
  // Any nonzero place shows the bar, whereas the goal in RemoveEnemy counts only place 1.
  if (place == nullptr || *place == 0) return 0;
  PlaySfx("explode", 0);
  BossKind = kind;
  BossHp = hp;
  return 0;
}
