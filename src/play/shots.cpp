/*
 * Moves the flying and exploding particles one step per particle pass: StepShotParticle picks the
 * routine by tip, and a true result tells the caller to drop the particle. Explosive shots do no
 * harm themselves but spawn an Explosion particle, which hurts in its own steps. A touch on the
 * hero goes through CheckShield, which can add a DeflectedShot that then hurts enemies. The kinds
 * use the same PType fields differently: xx is a speed for a shot but a turn count for a bomb, and
 * t is a rocket's age or a deflected shot's wear.
 */
#include "play/shots.h"

#include <cmath>
#include <memory>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/collision.h"
#include "play/enemy_contact.h"
#include "play/health.h"
#include "play/hero_controls.h"
#include "play/items.h"
#include "play/live_caps.h"
#include "play/particles.h"

namespace {

float Away(float self, float other) {
  return static_cast<float>(GetPushAwaySpeed(pf::ToInt(self), pf::ToInt(other), 0, 0));
}
// For a coordinate that is already whole, such as HitWallX or HitWallY.
float Away(float self, int32_t other) {
  return static_cast<float>(GetPushAwaySpeed(pf::ToInt(self), other, 0, 0));
}

int32_t X(const PType& p) { return pf::ToInt(p.x); }
int32_t Y(const PType& p) { return pf::ToInt(p.y); }

void Move(PType& p) {
  p.x += p.xx;
  p.y += p.yy;
}

// An Explosion where the shot is.
void Explode(const PType& p) {
  SpawnParticle(kParticleExplosion, X(p), Y(p), 0, "");
  PlaySfx("explode", 0);
}

void Burst(const PType& p) { SpawnParticle(kParticleLaserBurst, X(p), Y(p), 0, ""); }

// Tests the place the shot is at now, so a step has to call Move first.
bool HitsWall(const PType& p) {
  return CollideWithWalls(SensorImage, X(p), Y(p), static_cast<float>(pf::ToInt(p.yy)), 8, 0) != 0;
}

// A shot exactly on an edge is still inside. The caller gives the bottom limit: enemy shots use a
// fixed 1000, the aimed shot AreaBottom.
bool Leaving(const PType& p, float bottom) {
  return p.x < static_cast<float>(AreaLeft) || p.x > static_cast<float>(AreaRight) ||
         p.y < static_cast<float>(AreaTop) || p.y > bottom;
}

// The shot's box touches the hero; the shield decides whether it hits. The
// shot is done either way.
enum class HeroTouch { kNone, kHit, kSentBack };
// CheckShield comes last because it acts as well as answers: it draws a random number and may
// spawn the returning shot, so it may run only after a real overlap. Freezing shots pass false for
// inVehicleToo and so miss a hero in a vehicle.
HeroTouch TouchHero(const PType& p, const pf::Picture& box, const pf::Picture& heroBox, bool inVehicleToo) {
  if (HeroDoor != 0) return HeroTouch::kNone;
  if (HeroState != kHeroNormal && !(inVehicleToo && HeroState == kHeroInVehicle)) return HeroTouch::kNone;
  if (ImagesOverlap(box, X(p), Y(p), heroBox, pf::ToInt(HeroX), pf::ToInt(HeroY), 0) == 0) return HeroTouch::kNone;
  return CheckShield(X(p), Y(p), p.xx, p.yy) == 1 ? HeroTouch::kHit : HeroTouch::kSentBack;
}

// Null for an item that is not a bag and for a bag whose id has no picture; callers skip both.
const pf::Picture* BagPicture(const IType& bag) {
  if (bag.tip != ItemKind::Bag) return nullptr;
  return ElementAt(BagImages, bag.id);
}

// The first bag the shot touches is pushed by a quarter of its speed.
bool PushFirstBag(const PType& p) {
  for (const std::shared_ptr<IType>& bag : UseList) {
    const pf::Picture* pic = BagPicture(*bag);
    if (pic == nullptr) continue;
    if (ImagesOverlap(SensorImage, X(p), Y(p), *pic, pf::ToInt(bag->x), pf::ToInt(bag->y), 8) == 0) continue;
    // Added to the bag's speed, so several shots build up: a shot with xx 4 adds 1 to sx.
    bag->sx += p.xx * 0.25f;
    bag->sy += p.yy * 0.25f;
    return true;
  }
  return false;
}

void AnimateSpin(PType& p) {
  p.a += 0.2f;
  if (pf::ToInt(p.a) > 3) p.a = 0.0f;
}

// The rocket turns toward the hero by at most 1.25 degrees a frame and flies
// along its heading.
void SteerRocket(PType& p) {
  const float a = pf::ATan2D(p.x - HeroX, p.y - HeroY);
  const int32_t target = pf::ToInt(180.0f - a);
  p.vid = p.vid % 360;
  if (p.vid != target) {
    const float d = pf::ShortestTurnD(static_cast<float>(p.vid), static_cast<float>(target), 1.25f);
    p.vid = pf::ToInt(static_cast<float>(p.vid) + d);
  }
  // Heading 0 gives (0, 2.975), straight down; heading 90 gives (-2.975, 0), to the left.
  p.xx = -2.975f * pf::SinD(static_cast<float>(p.vid));
  p.yy = 2.975f * pf::CosD(static_cast<float>(p.vid));
}

// The enemy shots: 40, 41, 43, 44 and the rocket.
bool StepEnemyShot(PType& p, const pf::Picture& heroBox) {
  const int32_t kind = p.tip;
  // Freezing and laser shots act on the hero directly; for the other kinds the spawned explosion
  // does the damage.
  const bool explodes = kind != kParticleFreezingShot && kind != kParticleLaserShot;
  if (kind == kParticleHeavyShot || kind == kParticleLaserShot) AnimateSpin(p);
  // Steering sets xx and yy, so it has to come before Move.
  if (kind == kParticleRocket) SteerRocket(p);
  Move(p);
  // The end is only noted here: a shot that met a wall still goes through the hero and bag tests
  // of this step.
  bool done = false;
  if (HitsWall(p)) {
    if (explodes) Explode(p);
    done = true;
  }
  const pf::Picture& box = kind == kParticleHeavyShot ? RectBoxImage : SensorImage;
  const HeroTouch touch = TouchHero(p, box, heroBox, kind != kParticleFreezingShot);
  if (touch != HeroTouch::kNone) done = true;
  if (touch == HeroTouch::kHit) {
    if (kind == kParticleFreezingShot) {
      HeroIce = 100;
      HeroState = kHeroFrozen;
      PlaySfx("over", 0);
    } else if (kind == kParticleLaserShot) {
      ChangeHeroHealth(-10, 30);
    } else {
      Explode(p);
    }
  }
  // The heavy shot is not tested against bags and flies on through them.
  if (kind != kParticleHeavyShot && PushFirstBag(p)) {
    if (explodes) Explode(p);
    done = true;
  }
  if (kind == kParticleRocket) {
    // t is the rocket's age in steps: counted from 0, it blows up on step 301 if nothing ended it
    // earlier.
    p.t = pf::AddSat(p.t, 1);
    if (p.t > 300) {
      Explode(p);
      done = true;
    }
  }
  return Leaving(p, 1000.0f) || done;
}

// A bomb stays where it is: xx counts the finished turns of a. Counted from 0, the third turn
// takes xx past 2 and sets off the explosion.
bool StepBomb(PType& p) {
  p.a += 0.2f;
  if (pf::ToInt(p.a) > 7) {
    p.a = 0.0f;
    p.xx += 1.0f;  // one more turn of the fuse
  }
  if (p.xx <= 2.0f) return false;
  Explode(p);
  return true;
}

// a is the age, 0.25 a step. From 0, the blast reaches the hero and bags in steps 1 to 27 (a up to
// 6.75), and the particle stays until step 77, when a is 19.25.
bool StepExplosion(PType& p, const pf::Picture& heroBox) {
  p.a += 0.25f;
  if (p.a < 7.0f) {
    if ((HeroState == kHeroNormal || HeroState == kHeroInVehicle) && TransitionOn == 0 &&
        ImagesOverlap(BigBoxImage, X(p), Y(p), heroBox, pf::ToInt(HeroX), pf::ToInt(HeroY), 8) != 0 &&
        HeroStar <= 0 && InvulnerableTime <= 0) {
      const int32_t hx = pf::ToInt(HeroX);
      const int32_t hy = pf::ToInt(HeroY);
      SpawnParticle(kParticleImpactStar, hx, hy, 0, "");
      ChangeHeroHealth(-10, 30);
      // The test above wants HeroStar at 0 or less, so this keeps the next steps of the same blast
      // from hitting him again.
      HeroStar = 60;
      for (int i = 0; i < 4; ++i) SpawnParticle(kParticleHurtPuff, hx, hy, 0, "");
      HeroNSX = 1.5f * Away(HeroX, p.x);
      HeroSY = 1.5f * Away(HeroY, p.y);
    }
    for (const std::shared_ptr<IType>& bag : UseList) {
      const pf::Picture* pic = BagPicture(*bag);
      if (pic == nullptr) continue;
      if (ImagesOverlap(BigBoxImage, X(p), Y(p), *pic, pf::ToInt(bag->x), pf::ToInt(bag->y), 8) == 0) continue;
      // Set rather than added, so the repeated steps of one blast do not build up speed.
      bag->sx = 2.0f * Away(bag->x, p.x);
      bag->sy = 2.0f * Away(bag->y, p.y);
    }
  }
  return p.a > 19.0f;
}

// An enemy loses one hit point to a shot.
void HurtEnemy(EType& e) {
  // AddSat stops at the lowest value instead of wrapping. Reaching 0 removes nothing here; the
  // enemy stays in EnemyList.
  e.hp = pf::AddSat(e.hp, -1);
  UpdateBossBar(e.tip, e.hp);
}

const pf::Picture* EnemyPicture(const EType& e) { return ElementAt(EnemyImages, e.tip); }

// Only the stompable kinds are hurt by the aimed and the deflected shots, and
// not while they ignore touches.
bool Shootable(const EType& e) {
  const int32_t* kind = ElementAt(EnemyColl, e.tip);
  return kind != nullptr && (*kind == 4 || *kind == 5) && e.dont < 1;
}

bool ShotTouches(const PType& p, const EType& e) {
  const pf::Picture* pic = EnemyPicture(e);
  return pic != nullptr &&
         ImagesOverlap(EffectImages[4], X(p), Y(p), *pic, pf::ToInt(e.x), pf::ToInt(e.y), 8) != 0;
}

// The vehicle's shot: the first ball, blob or enemy it touches ends it.
bool StepVehicleShot(PType& p) {
  // t falls only while above 25, so it settles between 22 and 25: 30, 26, 22.
  if (p.t > 25) p.t -= 4;
  bool done = false;
  // All three searches use the place before this step's move, and a hit skips the later ones. The
  // loop is left right after Burst, which appends to this same list.
  for (const std::shared_ptr<PType>& ball : ParticleList) {
    if (ball->tip != kParticleRollingBall) continue;
    if (ImagesOverlap(EffectImages[4], X(p), Y(p), EffectImages[12], X(*ball), Y(*ball), 8) == 0) continue;
    Burst(p);
    done = true;
    break;
  }
  if (!done) {
    for (const std::shared_ptr<IType>& blob : UseList) {
      if (blob->tip != ItemKind::Blob) continue;
      if (ImagesOverlap(EffectImages[4], X(p), Y(p), EffectImages[4], pf::ToInt(blob->x), pf::ToInt(blob->y),
                        8) == 0)
        continue;
      Burst(p);
      done = true;
      break;
    }
  }
  if (!done) {
    // Hidden enemies too: only the enemy pass skips them.
    for (const std::shared_ptr<EType>& e : EnemyList) {
      // Shootable is not asked here, so enemies of any kind with a picture are hurt, even while
      // their dont is running.
      if (!ShotTouches(p, *e)) continue;
      HurtEnemy(*e);
      Burst(p);
      done = true;
      break;
    }
  }
  p.y -= 18.0f;
  return done || p.y < static_cast<float>(AreaTop) - 50.0f;
}

void Grow(PType& p) {
  if (p.a < 14.0f) p.a += 0.5f;
}

// There is no wall test: the shot passes through walls and ends at an enemy or outside the area.
bool StepAimedShot(PType& p) {
  Grow(p);
  Move(p);
  bool done = false;
  for (const std::shared_ptr<EType>& e : EnemyList) {
    if (!Shootable(*e) || !ShotTouches(p, *e)) continue;
    HurtEnemy(*e);
    // Shootable needs dont below 1, so these shots cannot hurt the enemy again until then.
    e->dont = 135;
    PlaySfx("unlaser", 0);
    SpawnParticle(kParticleExplosion, X(p), Y(p), 0, "");
    done = true;
    break;
  }
  return Leaving(p, static_cast<float>(AreaBottom)) || done;
}

void Bounce(PType& p) {
  p.t = pf::AddSat(p.t, 1);
  PlaySfx("unlaser", 0);
}

// The shot the shield sent back: it hurts every enemy it passes and bounces
// off walls and area edges until hits and bounces add up to five.
bool StepDeflectedShot(PType& p) {
  Grow(p);
  for (const std::shared_ptr<EType>& e : EnemyList) {
    if (!Shootable(*e) || !ShotTouches(p, *e)) continue;
    HurtEnemy(*e);
    e->dont = 135;
    // A hit weighs 3 and a bounce 1, and the shot ends once t is above 4: after two hits, one hit
    // and two bounces, or five bounces.
    p.t = pf::AddSat(p.t, 3);
    PlaySfx("crush", 0);
    SpawnParticle(kParticleSpark, X(p), Y(p), 0, "");
  }
  bool bounced = false;
  // x and y are moved and tested apart, so a wall turns back just the axis that met it. The
  // blocked step is undone first, and the new speed comes from the push-away, not from the old
  // speed.
  p.x += p.xx;
  if (CollideWithWalls(SensorImage, X(p), Y(p), static_cast<float>(pf::ToInt(p.yy)), 0, 0) != 0) {
    p.x -= p.xx;
    p.xx = 2.0f * Away(p.x, HitWallX);
    bounced = true;
  }
  p.y += p.yy;
  if (CollideWithWalls(SensorImage, X(p), Y(p), static_cast<float>(pf::ToInt(p.yy)), 0, 0) != 0) {
    p.y -= p.yy;
    p.yy = 2.0f * Away(p.y, HitWallY);
    bounced = true;
  }
  // A corner that stops both axes counts as one bounce; each area edge below counts its own.
  if (bounced) Bounce(p);
  if (p.x < static_cast<float>(AreaLeft)) {
    Bounce(p);
    p.yy += pf::Rnd(-2.0f, 2.0f);
    // fabs points the speed inward whatever its sign was, so a shot still outside on the next step
    // is not turned outward again.
    p.xx = std::fabs(p.xx);
  }
  if (p.x > static_cast<float>(AreaRight)) {
    Bounce(p);
    p.yy += pf::Rnd(-2.0f, 2.0f);
    p.xx = -std::fabs(p.xx);
  }
  if (p.y < static_cast<float>(AreaTop)) {
    Bounce(p);
    p.xx += pf::Rnd(-2.0f, 2.0f);
    p.yy = std::fabs(p.yy);
  }
  if (p.y > static_cast<float>(AreaBottom)) {
    Bounce(p);
    p.xx += pf::Rnd(-2.0f, 2.0f);
    p.yy = -std::fabs(p.yy);
  }
  if (p.t <= 4) return false;
  Burst(p);
  return true;
}

}  // namespace

int32_t CheckShield(int32_t x, int32_t y, float sx, float sy) {
  // At SkillShield 0 every shot hits and at 100 none does; at 30 the draws 0 to 29 send it back.
  if (pf::Rand(0, 99) >= SkillShield) return 1;
  SpawnParticle(kParticleDeflectFlash, x, y, 0, "");
  PlaySfx("discover", 0);
  // With no room for another particle the shot is still stopped, but nothing flies back.
  if (!RoomForParticle(kParticleDeflectedShot)) return 0;
  // Appended directly: the new shot starts with every other field at 0.
  auto shot = std::make_shared<PType>();
  shot->tip = kParticleDeflectedShot;
  shot->x = static_cast<float>(x);
  shot->y = static_cast<float>(y);
  shot->xx = -sx * 2.0f;
  shot->yy = -sy * 2.0f;
  // Has to come before the append, which moves shot away and leaves the pointer empty.
  CountInParticle(shot);
  ParticleList.Append(std::move(shot));
  return 0;
}

bool StepShotParticle(PType& p, const pf::Picture& heroBox) {
  switch (p.tip) {
    case kParticleVehicleShot:
      return StepVehicleShot(p);
    case kParticleExplosion:
      return StepExplosion(p, heroBox);
    case kParticleBomb:
      return StepBomb(p);
    case kParticleAimedShot:
      return StepAimedShot(p);
    case kParticleDeflectedShot:
      return StepDeflectedShot(p);
    case kParticleExplodingShot:
    case kParticleFreezingShot:
    case kParticleHeavyShot:
    case kParticleLaserShot:
    case kParticleRocket:
      return StepEnemyShot(p, heroBox);
    default:
      return false;
  }
}
