#include "play/particles.h"

#include <cmath>
#include <memory>

#include "frame/game_state.h"
#include "frame/input_utils.h"
#include "frame/sound.h"
#include "frame/text_sets.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/hero_controls.h"
#include "play/live_caps.h"
#include "play/pickups.h"
#include "play/shots.h"

int32_t PickupsPending = 0;
pf::Picture ParticleHeroBox;

namespace {

float Float(int32_t v) { return static_cast<float>(v); }

// The speed of an enemy shot: with a text (an aimed shot) param is the angle
// of the shooter seen from the target and the speed points back along it;
// without, param is a signed factor along one axis. The angle is formed in
// float, so a param near the int32 limit cannot overflow.
void AimShot(PType& p, int32_t param, const std::string& text, float speed, bool vertical) {
  if (text.empty()) {
    (vertical ? p.yy : p.xx) = Float(param) * speed;
    return;
  }
  const float angle = Float(param) + 180.0f;
  p.xx = pf::SinD(angle) * speed;
  p.yy = pf::CosD(angle) * speed;
}

// The start values of a particle's kind.
void StartParticle(PType& p, int32_t param, const std::string& text) {
  switch (p.tip) {
    case kParticleDeflectFlash:
      p.a = 3.0f;
      break;
    case kParticleDeflectedShot:
    case kParticleAimedShot: {
      const float speed = p.tip == kParticleDeflectedShot ? 10.0f : 5.75f;
      p.vid = param;
      const float angle = Float(param) + 180.0f;
      p.xx = pf::SinD(angle) * speed;
      p.yy = pf::CosD(angle) * speed;
      break;
    }
    case kParticleRocket:
      p.vid = param;  // heading in degrees
      break;
    case kParticleSplash:
      PlaySfx("water", 0);
      break;
    case kParticleSnowFlake:
      p.vid = pf::ToInt(pf::Rnd(4.0f, 10.0f));
      break;
    case kParticleRainDrop:
      p.vid = pf::ToInt(pf::Rnd(5.0f, 10.0f));
      break;
    case kParticleBubble:
      p.vid = param == 0 ? pf::ToInt(pf::Rnd(1.0f, 10.0f)) : pf::ToInt(pf::Rnd(7.0f, 11.0f));
      break;
    case kParticleSpark: {
      const float xx = pf::Rnd(-0.5f, 0.5f);
      const float yy = pf::Rnd(-0.5f, 0.5f);
      p.xx = xx;
      p.yy = yy;
      p.vid = pf::ToInt(pf::Rnd(0.0f, 360.0f));
      p.t = 75;
      break;
    }
    case kParticleSpeechBubble:
      ResetIdleTimer();
      p.text = GetText(param, text);
      p.a = 4.0f;
      break;
    case kParticleFinishLine:
    case kParticleBomb:
    case kParticleExplosion:
      break;
    case kParticleFloatingText:
      p.text = GetText(param, text);
      p.a = 2.0f;
      break;
    case kParticleExplodingShot:
      AimShot(p, param, text, 3.75f, false);
      break;
    case kParticleFreezingShot:
      AimShot(p, param, text, 4.0f, false);
      break;
    case kParticleHeavyShot:
      AimShot(p, param, text, 4.0f, true);
      break;
    case kParticleLaserShot:
      AimShot(p, param, text, 3.75f, true);
      // The drawing angle. A shot at rest has the angle 0: negating +0 would
      // give -0, whose arc tangent is 180.
      p.t = pf::ToInt(pf::ATan2D(p.xx, 0.0f - p.yy));
      break;
    case kParticleRing:
      p.ent = 0;
      p.t = 125;
      break;
    case kParticleBlobDebris: {
      const float xx = pf::Rnd(-5.0f, 5.0f);
      const float yy = pf::Rnd(-5.0f, 5.0f);
      p.xx = xx;
      p.yy = yy;
      p.a = pf::Rnd(5.0f, 9.0f);
      break;
    }
    case kParticleBallSpawn:
      p.vid = param;  // the dispenser number
      p.a = 9.0f;
      break;
    case kParticleTimeOutSlide:
      PlaySfx("time out", 0);
      p.xx = 30.0f;
      break;
    case kParticleTicketReward:
    case kParticleLifeReward:
      p.y -= 5.0f;
      p.yy = -12.0f;
      break;
    case kParticleWorldCritter:
      p.vid = 150;
      p.yy = -1.0f;
      break;
    case kParticleSlideShortStop:
    case kParticleSlideLeftStop:
      p.xx = 30.0f;
      break;
    case kParticleSlideRightStop:
      p.xx = -30.0f;
      break;
    case kParticleFadeTimer:
      p.a = 0.0f;
      p.xx = 0.05f;
      break;
    case kParticleTransportCar:
      if (Lives > 0) PlaySfx("car", 0);
      p.xx = 16.0f;
      break;
    case kParticleLaserBurst:
      PlaySfx("unlaser", 0);
      p.xx = 4.0f;
      break;
    case kParticleRollingBall:
      p.vid = param == 0 ? 3 : param;
      break;
    case kParticleVehicleShot:
      PlaySfx("laser", 0);
      p.t = 100;
      break;
    case kParticleParkedVehicle:
    case kParticleBall:
      p.vid = param;  // the vehicle or the ball's dispenser
      break;
    case kParticleLockDebris: {
      p.n = param;  // piece picture
      const float xx = pf::Rnd(-3.5f, 3.5f);
      const float yy = pf::Rnd(-5.0f, -3.0f);
      p.xx = xx;
      p.yy = yy;
      p.vid = pf::Rand(-5, 4);  // spin direction
      p.a = pf::Rnd(0.0f, 360.0f);
      p.t = pf::ToInt(pf::Rnd(50.0f, 75.0f));
      break;
    }
    case kParticleWallDebris: {
      const float xx = pf::Rnd(-1.5f, 1.5f) + HeroSX * 2.0f;
      const float yy = pf::Rnd(-1.5f, 1.5f) + HeroSY * 2.0f;
      p.xx = xx;
      p.yy = yy;
      p.t = pf::ToInt(pf::Rnd(20.0f, 30.0f));
      p.a = pf::Rnd(0.0f, 7.0f);
      break;
    }
    case kParticleHurtPuff: {
      const float xx = pf::Rnd(-2.0f, 2.0f);
      const float yy = pf::Rnd(-2.0f, 2.0f);
      p.xx = xx;
      p.yy = yy;
      p.t = 75;
      break;
    }
    case kParticleImpactStar:
    case kParticleFootDust:
    case kParticleLandingPuff:
    case kParticlePuff2:
    case kParticleBumpPuff:
    case kParticleJumpPuff:
    case kParticlePuff6:
      p.t = 75;
      break;
    case kParticleToken:
      p.ent = -2;
      p.t = pf::ToInt(pf::Rnd(0.0f, 9.0f));
      p.vid = param;
      p.n = pf::ToInt(pf::Rnd(-1000.0f, 1000.0f));
      // Counted, so that taking the last one plays the cue.
      PickupsPending = pf::AddSat(PickupsPending, 1);
      break;
    case kParticlePickupSparkle:
    case kParticleSparkle: {
      const bool pickup = p.tip == kParticlePickupSparkle;
      const float spread = pickup ? 15.0f : 10.0f;
      p.ent = 2;
      p.t = pf::ToInt(pickup ? pf::Rnd(25.0f, 75.0f) : pf::Rnd(25.0f, 125.0f));
      const float dx = pf::Rnd(-spread, spread);
      const float dy = pf::Rnd(-spread, spread);
      const float xx = pf::Rnd(-2.0f, 2.0f);
      const float yy = pf::Rnd(-2.0f, 2.0f);
      p.x += dx;
      p.y += dy;
      p.xx = xx;
      p.yy = yy;
      p.n = pf::ToInt(pf::Rnd(-10.0f, 10.0f));
      break;
    }
    case kParticleLooseGreatFairy:
    case kParticleLooseGold:
      // Like the default below, but at the given place: a pick-up a script
      // drops must appear where it was dropped.
      p.ent = 0;
      p.t = 125;
      p.vid = param;
      break;
    default:
      if (p.tip >= kParticleLooseCoinFirst && p.tip <= kParticleLooseCoinLast) {
        const float xx = pf::Rnd(-5.0f, 5.0f);
        const float yy = pf::Rnd(-5.0f, -3.0f);
        p.xx = xx;
        p.yy = yy;
        p.t = 1;
        break;
      }
      // The Flash and every kind without start values of its own: the given
      // position is not used (the drawing places the Flash at the hero).
      p.ent = 0;
      p.t = 125;
      p.vid = param;
      p.x = 0.0f;
      p.y = 0.0f;
      break;
  }
}

void Move(PType& p) {
  p.x += p.xx;
  p.y += p.yy;
}

// The sway of snow flakes and bubbles, by the clock.
float Sway(const PType& p) {
  return pf::SinD(Float(pf::MilliSecs()) * 0.15f + Float(p.vid)) * 0.005f;
}

// The flash step, shared by the Flash, the Ring and every kind without a step
// of its own: it turns, fades in while t is above 75, then out, and ends when
// t drops below 0.
bool StepFlash(PType& p) {
  p.n -= 5;
  if (p.n < 0) p.n = 360;
  if (p.t > 75) {
    if (p.a < 1.0f) p.a += 0.03f;
  } else if (p.a > 0.0f) {
    p.a -= 0.03f;
  }
  p.t -= 2;
  return p.t < 0;
}

// The hold of the script timers: from 1 it counts up each frame; at 100 it
// ends (t back to 0) and the timer gets its leaving speed.
void HoldTimer(PType& p, float& speed, float leaving) {
  if (p.t <= 0) return;
  p.t += 1;
  if (p.t == 100) {
    p.t = 0;
    speed = leaving;
  }
}

// A slide timer: x moves by xx; once past stop (above it, or below it for
// fromRight) it holds there, then leaves with the speed leaving.
void StepSlide(PType& p, float stop, bool fromRight, float leaving) {
  p.x += p.xx;
  if (fromRight ? p.x < stop : p.x > stop) {
    p.x = stop;
    p.xx = 0.0f;
    p.t = 1;
  }
  HoldTimer(p, p.xx, leaving);
}

bool StepScriptTimer(PType& p) {
  switch (p.tip) {
    case kParticleFadeTimer:
      p.a += p.xx;
      if (p.a > 1.0f) {
        p.a = 1.0f;
        p.t = 1;
        p.xx = 0.0f;
      }
      HoldTimer(p, p.xx, -0.05f);
      return p.a < 0.0f;
    case kParticleSlideLeftStop:
      StepSlide(p, 350.0f, false, -30.0f);
      return p.x < -300.0f;
    case kParticleSlideRightStop:
      StepSlide(p, 600.0f, true, 30.0f);
      return p.x > 1300.0f;
    default:  // SlideShortStop, TimeOutSlide
      StepSlide(p, 300.0f, false, -30.0f);
      return p.x < -300.0f;
  }
}

// The world's pack-item sprite: it animates and, by the world's pack-item
// count, stays, rises in a wobble, or rises straight and then drifts.
bool StepWorldCritter(PType& p) {
  p.a += 0.25f;
  if (pf::ToInt(p.a) > PackItemFrames[1]) p.a = 0.0f;
  if (PackItemCount == 0) return false;
  if (PackItemCount == 2) {
    p.y -= 2.0f;
    p.x += 2.0f * pf::SinD(Float(pf::MilliSecs()) * 0.5f);
    return p.y < Float(AreaTop);
  }
  Move(p);
  if (p.vid >= 1) {
    p.vid -= 1;
    return false;
  }
  const bool done = p.y < Float(AreaTop);
  p.xx *= 0.99f;
  p.yy *= 0.99f;
  if (std::fabs(p.xx + p.yy) < 1.0f && pf::Rnd(0.0f, 9.0f) > 5.0f) {
    const float xx = pf::Rnd(-5.0f, 5.0f);
    const float yy = pf::Rnd(-5.0f, -1.0f);
    p.xx = xx;
    p.yy = yy;
  }
  return done;
}

// The step of an effect particle; true when it is done.
bool StepEffect(PType& p) {
  switch (p.tip) {
    case kParticleDeflectFlash:
      p.a -= 0.1f;
      return p.a < 0.0f;
    case kParticleSplash:
      p.a += 0.2f;
      p.y = Float(Water) - 16.0f;  // it rides the water line
      return p.a > 7.0f;
    case kParticleSnowFlake:
      SnowCount += 1;
      Move(p);
      if (p.yy < 0.5f + Float(p.vid) * 0.1f) p.yy += 0.25f;
      p.xx += Sway(p);
      return p.y > Float(Water) || p.y > 1000.0f;
    case kParticleRainDrop:
      RainCount += 1;
      Move(p);
      if (p.yy < 7.0f + Float(p.vid) * 0.1f) p.yy += 0.5f;
      return p.y > Float(Water) || p.y > 1000.0f;
    case kParticleBubble:
      Move(p);
      if (p.yy > -0.5f - Float(p.vid) * 0.1f) p.yy -= 0.25f;
      p.xx += Sway(p);
      return p.y < Float(Water);
    case kParticleSpeechBubble:
      p.a -= 0.025f;
      return p.a < 0.0f;
    case kParticleFloatingText:
      p.y -= 1.0f;
      p.a -= 0.025f;
      return p.a < 0.0f;
    case kParticleBlobDebris:
      Move(p);
      p.xx *= 0.95f;
      p.yy += 0.25f;
      p.a -= 0.2f;
      return p.a < 0.0f;
    case kParticleTicketReward:
    case kParticleLifeReward:
      p.a += 0.25f;
      if (p.a > 4.0f) p.a = 0.0f;
      p.x = HeroX;
      p.y += p.yy;
      if (p.yy < 10.0f) p.yy += 0.5f;
      return p.y > HeroY - 5.0f;
    case kParticleLaserBurst:
      p.a += p.xx;
      p.y += 1.0f;
      if (p.a > 14.0f) {
        p.a = 14.0f;
        p.xx = -0.5f;
      }
      return p.a < 0.0f;
    case kParticleLockDebris:
      p.a += p.vid < 0 ? -7.0f : 7.0f;  // spin
      Move(p);
      p.yy += 0.2f;
      p.t -= 1;
      return p.t < 0;
    case kParticleWallDebris:
      p.a += 0.25f;
      if (p.a > 7.0f) p.a = 0.0f;
      Move(p);
      p.t -= 1;
      return p.t < 0;
    case kParticleImpactStar:
    case kParticlePuff6:
      p.t -= 2;
      return p.t < 0;
    case kParticleHurtPuff:
    case kParticleSpark:
      Move(p);
      p.t -= 1;
      return p.t < 0;
    case kParticleJumpPuff:
      // The position stays; the drawing rises by yy.
      p.t -= 2;
      p.yy -= 0.5f;
      return p.t < 0;
    case kParticleFootDust:
    case kParticleLandingPuff:
    case kParticlePuff2:
    case kParticleBumpPuff:
      // The position stays; the drawing sinks by yy.
      p.t -= 1;
      p.yy += 0.1f;
      return p.t < 0;
    case kParticlePickupSparkle:
      p.t -= 2;
      Move(p);
      return p.t < 0;
    default:  // Sparkle
      p.t -= 1;
      Move(p);
      return p.t < 0;
  }
}

// One particle's step by its kind; true when it is done.
bool StepParticle(PType& p, const pf::Picture& heroBox) {
  const int32_t kind = p.tip;
  switch (kind) {
    case kParticleVehicleShot:
    case kParticleExplosion:
    case kParticleExplodingShot:
    case kParticleFreezingShot:
    case kParticleBomb:
    case kParticleHeavyShot:
    case kParticleLaserShot:
    case kParticleRocket:
    case kParticleAimedShot:
    case kParticleDeflectedShot:
      return StepShotParticle(p, heroBox);
    case kParticleToken:
    case kParticleBall:
    case kParticleParkedVehicle:
    case kParticleRollingBall:
    case kParticleTransportCar:
    case kParticleBallSpawn:
    case kParticleLooseGreatFairy:
    case kParticleLooseGold:
    case kParticleFinishLine:
      return StepPickupParticle(p, heroBox);
    case kParticleFadeTimer:
    case kParticleSlideLeftStop:
    case kParticleSlideRightStop:
    case kParticleSlideShortStop:
    case kParticleTimeOutSlide:
      return StepScriptTimer(p);
    case kParticleWorldCritter:
      return StepWorldCritter(p);
    case kParticleDeflectFlash:
    case kParticleSplash:
    case kParticleSnowFlake:
    case kParticleRainDrop:
    case kParticleBubble:
    case kParticleSpeechBubble:
    case kParticleFloatingText:
    case kParticleBlobDebris:
    case kParticleTicketReward:
    case kParticleLifeReward:
    case kParticleLaserBurst:
    case kParticleLockDebris:
    case kParticleWallDebris:
    case kParticleImpactStar:
    case kParticlePuff6:
    case kParticleHurtPuff:
    case kParticleSpark:
    case kParticleJumpPuff:
    case kParticleFootDust:
    case kParticleLandingPuff:
    case kParticlePuff2:
    case kParticleBumpPuff:
    case kParticlePickupSparkle:
    case kParticleSparkle:
      return StepEffect(p);
    default:
      if (kind >= kParticleLooseCoinFirst && kind <= kParticleLooseCoinLast)
        return StepPickupParticle(p, heroBox);
      return StepFlash(p);  // the Flash, the Ring and every other kind
  }
}

// The hero's touch box for this pass.
pf::Picture ChooseHeroBox() {
  if (HeroState != kHeroInVehicle) return HeroCollisionImage;
  // A vehicle number without pictures has no shape: nothing touches it.
  const auto* pictures = ElementAt(VehicleImages, Vehicle);
  return pictures ? (*pictures)[2] : pf::Picture();
}

}  // namespace

int32_t SpawnParticle(int32_t kind, int32_t x, int32_t y, int32_t param, const std::string& text) {
  if (!RoomForParticle(kind)) return 0;
  auto p = std::make_shared<PType>();
  ParticleList.Append(p);
  p->tip = kind;
  CountInParticle(p);
  p->x = Float(x);
  p->y = Float(y);
  StartParticle(*p, param, text);
  return 0;
}

int32_t UpdateParticles() {
  RainCount = 0;
  SnowCount = 0;
  // Chosen once; a nested pass (a message box shown from a step) chooses its
  // own without changing this one's.
  const pf::Picture heroBox = ChooseHeroBox();
  ParticleHeroBox = heroBox;
  for (const std::shared_ptr<PType>& p : ParticleList) {
    const bool done = StepParticle(*p, heroBox);
    if (done) ParticleList.Remove(p.get());
  }
  return 0;
}
