/*
 * Moves balls, dropped pick-ups and vehicles by one frame and settles what they touch.
 * StepPickupParticle picks the step by the particle's tip, and a true result asks the caller to
 * take the particle out of the list. A ball is the busiest: it moves against the walls first, then
 * the hero, items, other particles and enemies may change its speed, and the limits come last. The
 * transport car and the finish line empty or reload lists themselves, so they return false and
 * must not touch their particle afterwards. TvMode keeps several rewards from counting.
 */
#include "play/pickups.h"

#include <cmath>
#include <memory>

#include "frame/builtin_images.h"
#include "frame/clocks.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/collision.h"
#include "play/enemies.h"
#include "play/health.h"
#include "play/hero_animation.h"
#include "play/hero_controls.h"
#include "play/items.h"
#include "play/particles.h"
#include "play/vehicle.h"
#include "world/area.h"
#include "world/level_file.h"

namespace {

constexpr float kLostBelow = 1000.0f;  // below the level floor a thing is gone
constexpr int32_t kCarWait = 25;       // frames the car stands at the hero
constexpr int32_t kCarLevel = -1;      // the level the car carries the hero to

// Where the ball's box and shots' box live in the effect pictures.
const pf::Picture& BallBox() { return EffectImages[4]; }
const pf::Picture& RollingBallBox() { return EffectImages[12]; }

int32_t I(float v) { return pf::ToInt(v); }
float F(int32_t v) { return static_cast<float>(v); }
int32_t HeroXi() { return I(HeroX); }
int32_t HeroYi() { return I(HeroY); }

// GetPushAwaySpeed without an offset, as a float.
float Push(int32_t self, int32_t other) { return F(GetPushAwaySpeed(self, other, 0, 0)); }

bool IsLooseCoin(int32_t kind) { return kind >= kParticleLooseCoinFirst && kind <= kParticleLooseCoinLast; }

// The sparkles start at the particle's place, so they are spawned before the caller removes it.
void Sparkles(const PType& p, int32_t count) {
  for (int32_t i = 0; i < count; ++i) SpawnParticle(kParticlePickupSparkle, I(p.x), I(p.y), 0, "");
}

// --- Ball ------------------------------------------------------------------

// What a blob holds comes out as an item.
void ReleaseBlobContent(const IType& blob) {
  // trig2 says what is inside. A value outside the ranges below is taken as the item kind itself,
  // with id 0.
  int32_t kind = blob.trig2;
  int32_t id = 0;
  if (blob.trig2 == 0) {
    kind = I(pf::Rnd(26.0f, 35.0f));  // a coin or a fruit
  } else if (blob.trig2 >= ItemKind::Key && blob.trig2 <= ItemKind::Key + 2) {
    kind = ItemKind::Key;
    id = blob.trig2 - ItemKind::Key;
  } else if (blob.trig2 >= ItemKind::SuperItem && blob.trig2 <= ItemKind::SuperItem + 20) {
    // Super items are packed the same way, with ids 0 to 20.
    kind = ItemKind::SuperItem;
    id = blob.trig2 - ItemKind::SuperItem;
  }
  SpawnItem(kind, I(blob.x), I(blob.y), ItemKind::Blob, id, 0, 0);
}

void BreakBlob(PType& ball, const std::shared_ptr<IType>& blob) {
  // The ball is thrown back from the blob on both axes, at three times the usual push.
  const float yy = 3.0f * Push(I(ball.y), I(blob->y));
  const float xx = 3.0f * Push(I(ball.x), I(blob->x));
  ball.yy = yy;
  ball.xx = xx;
  ReleaseBlobContent(*blob);
  const int32_t pieces = I(pf::Rnd(10.0f, 20.0f));
  for (int32_t i = 0; i < pieces; ++i) {
    const float dx = pf::Rnd(-25.0f, 25.0f);
    const float dy = pf::Rnd(-25.0f, 25.0f);
    SpawnParticle(kParticleBlobDebris, I(blob->x + dx), I(blob->y + dy), 0, "");
  }
  PlaySfx("unball", 0);
  if (TvMode == 0) Score = pf::AddSat(Score, 100);
  // Removed last, because the content, the debris and the push above read the blob's place.
  UseList.Remove(blob);
}

void KickBall(PType& p) {
  // The ball is tested where its speed would take it next, so a fast one is met before it has
  // passed through the hero.
  const int32_t bx = I(p.x + p.xx);
  const int32_t by = I(p.y + p.yy);
  if (HeroState == kHeroInVehicle) {
    const auto* pictures = ElementAt(VehicleImages, Vehicle);
    // A vehicle number without pictures gives no kick. Otherwise the third picture of the set
    // serves as the box.
    if (!pictures || !ImagesOverlap((*pictures)[2], HeroXi(), HeroYi(), RectBoxImage, bx, by, 8)) return;
    p.xx = 0.5f * Push(I(p.x), HeroXi()) + HeroSX * 7.0f;
    // Much of this is cut by the limit of -15 at the end of StepBall: with HeroSY at 0 the -20
    // becomes -15, while a vehicle moving down gives -13 and keeps it.
    p.yy = -20.0f + F(pf::Sgn(HeroSY)) * 7.0f;
    PlaySfx("ball 2", 0);
  } else if (HeroState == kHeroNormal) {
    if (!ImagesOverlap(HeroCollisionImage, HeroXi(), HeroYi(), RectBoxImage, bx, by, 8)) return;
    p.xx = 1.5f * Push(I(p.x), HeroXi());
    PlaySfx("ball 2", 0);
    // A hero without vertical speed lobs the ball up at -5; otherwise it flies off by the push.
    // This reads HeroSY, so it has to come before the next line, which throws the hero the
    // opposite way.
    p.yy = HeroSY == 0.0f ? -5.0f : 1.5f * Push(I(p.y), HeroYi());
    HeroSY = 1.5f * Push(HeroYi(), I(p.y));
  }
}

void BallMeetsItems(PType& p) {
  // The place is read once, as the items change the ball's speed but not its position. Where two
  // items touch it, the later one decides.
  const int32_t bx = I(p.x);
  const int32_t by = I(p.y);
  for (const std::shared_ptr<IType>& it : UseList) {
    const int32_t ix = I(it->x);
    const int32_t iy = I(it->y);
    switch (it->tip) {
      case ItemKind::SpringBoard:
        // The board's box is tested 14 pixels below its origin.
        if (ImagesOverlap(JumpBoxImage, ix, I(it->y + 14.0f), RectBoxImage, bx, by, 8)) {
          p.yy = -7.0f;
          p.xx = 0.5f * Push(bx, ix);
          PlaySfx("ball", 0);
        }
        break;
      case ItemKind::Cloud:
        if (ImagesOverlap(RectBoxImage, ix, iy, RectBoxImage, bx, by, 8)) {
          p.yy = -5.0f;
          p.xx = 0.5f * Push(bx, ix);
          PlaySfx("ball", 0);
        }
        break;
      case ItemKind::Blob: {
        const pf::Picture* picture = ElementAt(BlobImages, it->id);
        // A blob id without a picture can't be touched.
        if (picture && ImagesOverlap(*picture, ix, iy, BallBox(), bx, by, 8)) BreakBlob(p, it);
        break;
      }
      default:
        break;
    }
  }
}

void BallMeetsParticles(PType& p) {
  for (const std::shared_ptr<PType>& o : ParticleList) {
    // The ball is in the list it walks through and would otherwise collide with itself.
    if (o.get() == &p) continue;
    const int32_t bx = I(p.x);
    const int32_t by = I(p.y);
    const int32_t ox = I(o->x);
    const int32_t oy = I(o->y);
    switch (o->tip) {
      case kParticleRollingBall:
        if (ImagesOverlap(RollingBallBox(), ox, oy, BallBox(), bx, by, 8)) {
          // The ball takes over the rolling ball's speed on top of its own and of the push. The
          // rolling ball is not slowed by this.
          const float xx = Push(bx, ox) + p.xx + o->xx;
          const float yy = 2.5f * Push(by, oy);
          p.xx = xx;
          p.yy = yy;
          PlaySfx("ball 3", 0);
        }
        break;
      case kParticleVehicleShot:
        if (ImagesOverlap(BallBox(), ox, oy, BallBox(), bx, by, 8)) {
          p.xx = Push(bx, ox);
          p.yy = pf::Rnd(-14.0f, -11.0f);
          SpawnParticle(kParticleLaserBurst, ox, oy, 0, "");
          // The shot ends here, so it won't go on to hit a blob or an enemy. Its place was copied
          // to ox and oy beforehand for the burst.
          ParticleList.Remove(o);
          PlaySfx("ball", 0);
        }
        break;
      case kParticleBall:
        if (ImagesOverlap(BallBox(), ox, oy, BallBox(), bx, by, 8)) {
          // Just this ball's speed changes; the other one answers in its own step. The present
          // speeds go into the push as offsets.
          const float xx = F(GetPushAwaySpeed(bx, ox, I(p.xx), I(o->xx)));
          const float yy = F(GetPushAwaySpeed(by, oy, I(p.yy), I(o->yy)));
          p.xx = xx;
          p.yy = yy;
          PlaySfx("ball 3", 0);
        }
        break;
      default:
        break;
    }
  }
}

void BallMeetsEnemies(PType& p) {
  for (const auto& e : EnemyList) {
    const int32_t bx = I(p.x);
    const int32_t by = I(p.y);
    if (!ImagesOverlap(MonsterSlotPicture(e->tip), I(e->x), I(e->y), BallBox(), bx, by, 8)) continue;
    // Enemies throw the ball back at twice the push and take no harm from it.
    const float xx = 2.0f * Push(bx, I(e->x));
    const float yy = 2.0f * Push(by, I(e->y));
    p.xx = xx;
    p.yy = yy;
  }
}

bool StepBall(PType& p) {
  const float oldX = p.x;
  const float oldY = p.y;
  bool landed = false;
  // The axes move one after the other, so each wall test tells which direction was blocked and
  // just that one is undone.
  p.y += p.yy;
  if (CollideWithWalls(BallBox(), I(p.x), I(p.y), p.yy, 8, 0) != 0) {
    p.y = oldY;
    if (p.yy <= 0.0f)
      p.yy = -p.yy;  // a ceiling
    else
      landed = true;
  }
  if (p.y < F(Water)) {
    if (landed) {
      // A landing at about walking speed is stopped, which ends the endless small hops. Above that
      // the bounce depends on the speed: 6.4 gives a sine of 48 degrees, about 0.74, and so about
      // -4.8 back; 2 gives 15 degrees and barely -0.5.
      if (p.yy > 0.5f && p.yy < 1.5f) p.yy = 0.0f;
      // Fast falls bounce back nearly whole, slow ones barely.
      p.yy = p.yy * -pf::SinD(p.yy * 7.5f);
    } else if (p.yy < 5.0f) {
      p.yy += 0.1f;
    }
  } else {
    // Under the water line the ball gains upward speed down to about -2, and one that plunges in
    // is held to a sinking speed of 1.
    if (p.yy > -2.0f) p.yy -= 0.15f;  // it floats up
    if (p.yy > 1.0f) p.yy = 1.0f;
  }
  // A speed of 0.4 therefore doesn't move the ball at all, though it is kept and still fades.
  p.x += F(I(p.xx));  // whole pixels only
  if (CollideWithWalls(BallBox(), I(p.x), I(p.y), p.yy, 8, 0) != 0) {
    p.x = oldX;
    if (std::fabs(p.yy) > 1.5f) PlaySfx("ball", 0);
    // A ball that sinks slowly, with yy between 0 and 2, keeps its direction; otherwise it turns
    // back from the wall.
    if (!(p.yy > 0.0f && p.yy < 2.0f)) p.xx = -p.xx;
  }
  // Friction: after 100 frames about 61 percent of the sideways speed is left.
  p.xx *= 0.995f;
  KickBall(p);
  BallMeetsItems(p);
  BallMeetsParticles(p);
  BallMeetsEnemies(p);
  // The rolling frame follows the same whole speed as the movement and wraps between 0 and 7 in
  // either direction.
  p.a += F(I(p.xx)) * 0.05f;
  if (p.a > 7.0f) p.a = 0.0f;
  if (p.a < 0.0f) p.a = 7.0f;
  // At the area's edges the ball is put back on the edge before it turns, so it isn't still
  // outside on the next frame and turned again.
  if (p.y < F(AreaTop)) {
    p.y = F(AreaTop);
    p.yy = -p.yy;
    PlaySfx("ball 2", 0);
  }
  if (p.x < F(AreaLeft)) {
    p.x = F(AreaLeft);
    p.xx = -p.xx;
    PlaySfx("ball", 0);
  }
  if (p.x > F(AreaRight)) {
    p.x = F(AreaRight);
    p.xx = -p.xx;
    PlaySfx("ball", 0);
  }
  if (p.y > kLostBelow) {
    // The text belongs to the countdown and is left out while that is not visible.
    if (CountdownAlpha > 0.01f) SpawnParticle(kParticleFloatingText, I(p.x), I(p.y - 50.0f), 14, "text");
    PlaySfx("fall", 0);
    AdjustCountdown(-30);  // a lost ball costs thirty seconds
    return true;
  }
  // The limits come after the contacts, since their pushes can add up to far more. They bound what
  // the next step moves by.
  if (p.yy > 6.4f) p.yy = 6.4f;
  if (p.yy < -15.0f) p.yy = -15.0f;
  if (p.xx > 7.5f) p.xx = 7.5f;
  if (p.xx < -7.5f) p.xx = -7.5f;
  return false;
}

bool StepBallSpawn(PType& p) {
  // Here a is a delay, used up by 0.25 a frame. From 5, twenty steps lead to 0, which still waits,
  // and the next one releases the ball with the same vid.
  p.a -= 0.25f;
  if (p.a >= 0.0f) return false;
  SpawnParticle(kParticleBall, I(p.x), I(p.y), p.vid, "");
  return true;
}

bool StepRollingBall(PType& p) {
  p.x += p.xx;
  // A ball without speed takes it from vid and so begins to roll on the next frame.
  if (p.xx == 0.0f) p.xx = F(p.vid);
  if (p.x < F(AreaLeft)) {
    p.x = F(AreaLeft);
    p.xx = -p.xx;
  }
  if (p.x > F(AreaRight)) {
    p.x = F(AreaRight);
    p.xx = -p.xx;
  }
  const int32_t rx = I(p.x);
  const int32_t ry = I(p.y);
  for (const std::shared_ptr<PType>& coin : ParticleList) {
    if (!IsLooseCoin(coin->tip)) continue;
    if (!ImagesOverlap(RollingBallBox(), rx, ry, RectBoxImage, I(coin->x), I(coin->y), 8)) continue;
    // Coins are knocked up and aside, while the ball rolls on unchanged.
    coin->xx = Push(rx, I(coin->x));
    coin->yy = -10.0f;
  }
  for (const std::shared_ptr<IType>& it : UseList) {
    if (it->tip != ItemKind::Blob) continue;
    if (!ImagesOverlap(RollingBallBox(), rx, ry, RectBoxImage, I(it->x), I(it->y), 8)) continue;
    p.xx = -p.xx;
    break;  // only the first blob turns it
  }
  if (CollideWithWalls(RollingBallBox(), rx, ry, p.yy, 8, 0) != 0) p.xx = -p.xx;
  if (HeroState == kHeroNormal &&
      ImagesOverlap(HeroCollisionImage, HeroXi(), HeroYi(), RollingBallBox(), rx, ry, 8) &&
      HeroSY > -4.0f) {
    HeroSY = -5.75f;  // the hero bounces on it
    PlaySfx(pf::Rand(1, 10) > 5 ? "ball 3" : "ball 2", 0);
  }
  return false;
}

// --- Loose pick-ups --------------------------------------------------------

// The frame runs up to top and back down to 0.
void TurnFrame(PType& p, float step, float top) {
  // t holds the direction as 1 or -1. The frame is set back to the limit before t flips, so it
  // can't flip again while still outside; with t at 0 the frame stands still.
  p.a += step * F(p.t);
  if (p.a > top) {
    p.a = top;
    p.t = -p.t;
  }
  if (p.a < 0.0f) {
    p.a = 0.0f;
    p.t = -p.t;
  }
}

void PushCoinAwayFrom(PType& coin) {
  for (const std::shared_ptr<PType>& o : ParticleList) {
    // Just balls and vehicle shots move a coin. A ball pushes it away on both axes, a shot sends
    // it straight up at -10, and the last one that touches it decides.
    if (o->tip != kParticleBall && o->tip != kParticleVehicleShot) continue;
    if (!ImagesOverlap(BallBox(), I(o->x), I(o->y), RectBoxImage, I(coin.x), I(coin.y), 8)) continue;
    if (o->tip == kParticleBall) {
      const float xx = Push(I(coin.x), I(o->x));
      const float yy = Push(I(coin.y), I(o->y));
      coin.xx = xx;
      coin.yy = yy;
    } else {
      coin.xx = Push(I(coin.x), I(o->x));
      coin.yy = -10.0f;
    }
  }
}

bool StepLooseCoin(PType& p) {
  // Kind 29 has one more frame than the other coins.
  TurnFrame(p, 0.2f, p.tip == 29 ? 7.0f : 6.0f);
  // Outside the normal state, in a vehicle for instance, the bigger box makes coins easier to
  // catch. A hiding hero catches none.
  const pf::Picture& box = HeroState == kHeroNormal ? RectBoxImage : BigBoxImage;
  if (HeroState != kHeroHiding && ImagesOverlap(box, HeroXi(), HeroYi(), RectBoxImage, I(p.x), I(p.y), 8)) {
    // In TvMode the coin disappears with its sound and sparkles but isn't counted.
    if (TvMode == 0) {
      Treasure = pf::AddSat(Treasure, 1);
      Statistics[6] = pf::AddSat(Statistics[6], 1);
      Score = pf::AddSat(Score, I(pf::Rnd(5.0f, 25.0f)));
    }
    PlaySfx("coin", 0);
    Sparkles(p, 7);
    return true;
  }
  if (p.yy < 5.0f) p.yy += 0.25f;
  p.xx *= 0.975f;
  p.x += p.xx;
  p.y += p.yy;
  // The sign is set rather than flipped. A coin that is still outside on the next frame keeps
  // heading inwards instead of shaking at the edge.
  if (p.x > F(AreaRight)) p.xx = -std::fabs(p.xx);
  if (p.x < F(AreaLeft)) p.xx = std::fabs(p.xx);
  PushCoinAwayFrom(p);
  return p.y > kLostBelow;
}

bool StepLooseGreatFairy(PType& p) {
  TurnFrame(p, 0.2f, 6.0f);
  // Tested before the fall, like the other loose pick-ups, so one that would drop out on this
  // frame can still be caught.
  if (ImagesOverlap(RectBoxImage, HeroXi(), HeroYi(), RectBoxImage, I(p.x), I(p.y), 8)) {
    if (TvMode == 0) {
      GreatFairies = pf::AddSat(GreatFairies, 1);
      Score = pf::AddSat(Score, 5000);
    }
    PlaySfx("key", 0);
    Sparkles(p, 15);
    return true;
  }
  p.y += 4.0f;
  return p.y > kLostBelow;
}

bool StepLooseGold(PType& p) {
  TurnFrame(p, 0.25f, 11.0f);
  if (ImagesOverlap(BigBoxImage, HeroXi(), HeroYi(), RectBoxImage, I(p.x), I(p.y), 8)) {
    // Gold is counted in TvMode as well, unlike coins and fairies.
    Gold = pf::AddSat(Gold, 1);
    Score = pf::AddSat(Score, 50);
    PlaySfx("coin 2", 0);
    Sparkles(p, 15);
    return true;
  }
  // It falls at a steady 4 pixels a frame and is not tested against walls.
  p.y += 4.0f;
  return p.y > kLostBelow;
}

bool StepToken(PType& p) {
  p.t += 1;
  if (p.t > 27) p.t = 0;
  // The bob phase only feeds a sine: let it wrap.
  p.n = static_cast<int32_t>(static_cast<uint32_t>(p.n) - 16u);
  if (!ImagesOverlap(HeroCollisionImage, HeroXi(), HeroYi(), RectBoxImage, I(p.x), I(p.y), 8)) return false;
  PlaySfx("key", 0);
  Sparkles(p, 10);
  // PickupsPending counts the tokens still to be found, and the last one adds the winning sound.
  PickupsPending = pf::AddSat(PickupsPending, -1);
  if (PickupsPending == 0) PlaySfx("win 2", 0);
  return true;
}

// --- Vehicles and the finish line -----------------------------------------

bool StepParkedVehicle(PType& p) {
  // The press is tested first, so merely walking past a parked vehicle does nothing.
  if (HitUse != 1) return false;
  if (!ImagesOverlap(HeroCollisionImage, HeroXi(), HeroYi(), RectBoxImage, I(p.x), I(p.y), 8)) return false;
  EnterLeaveVehicle(1, p.vid, I(p.x), I(p.y));
  return true;
}

// The car's states (field t).
enum CarState : int32_t { kCarArriving = 0, kCarBraking, kCarWaiting, kCarStarting, kCarLeaving };

bool StepTransportCar(PType& p) {
  p.yy = 3.75f * pf::CosD(180.0f + F(pf::MilliSecs()) * 0.5f);  // a bob for the drawing
  p.x += p.xx;
  // The same car serves two trips: it fetches the hero from a stop, or it brings him in during a
  // drop-off transition. They differ in what happens after the wait and at the end.
  const bool dropOff = TransitionKind == kTransitionVehicleDropOff;
  switch (p.t) {
    case kCarArriving:
      if (p.xx <= 16.0f) p.xx += 0.5f;
      // Full speed is 16.5. Braking by 0.5 a frame from there takes 280.5 pixels, so a start 300
      // pixels before the hero lets the car halt close to him.
      if (p.x >= HeroX - 300.0f) p.t = kCarBraking;
      break;
    case kCarBraking:
      if (p.xx > 0.0f) p.xx -= 0.5f;
      if (p.xx <= 0.0f) {
        p.xx = 0.0f;
        p.t = kCarWaiting;
      }
      break;
    case kCarWaiting:
      p.vid += 1;
      // vid counts the frames of the wait. The test is for equality, so vid must be below 25 when
      // the wait begins, and the change of the hero's state happens exactly once.
      if (p.vid != kCarWait) break;
      p.t = kCarStarting;
      if (!dropOff) {
        HeroState = kHeroAbsent;  // he gets in
        HeroSavedState = kHeroAbsent;
      } else {
        HeroState = kHeroNormal;  // the car brought him: he gets out
        HeroSavedState = kHeroNormal;
        SpawnParticle(kParticleFlash, HeroXi(), HeroYi(), 45, "");
      }
      break;
    case kCarStarting:
      // Twelve steps of 0.25 lead from rest to -3, and then the car drives off forwards.
      if (p.xx > -3.0f) p.xx -= 0.25f;  // it rolls back a little
      if (p.xx <= -3.0f) p.t = kCarLeaving;
      break;
    case kCarLeaving:
      if (p.xx < 25.0f) p.xx += 0.75f;
      if (p.x > F(AreaRight) + 75.0f) {
        // Gone first: the load below empties the list and may nest passes.
        ParticleList.Remove(&p);
        // dropOff was read at the top. Neither the particle nor TransitionKind is looked at after
        // the removal, because both may have changed by then.
        if (!dropOff)
          LoadLevel(kCarLevel);
        else
          StartTransition(0, kTransitionNone);
        // False although the car is finished: it has already left the list, and the caller must
        // not remove it again.
        return false;
      }
      break;
    default:
      break;
  }
  return false;
}

bool StepFinishLine(PType& p, const pf::Picture& heroBox) {
  p.y += RoadSpeed;  // it rides the road
  // The line spans the road: it is tested at the hero's own x.
  if (!ImagesOverlap(FinishImage, HeroXi(), I(p.y), heroBox, HeroXi(), HeroYi(), 8)) return false;
  HeroGrab = 0;
  // Back to the place UpdateShowEntrance saved. It has to be set before EnterArea, which works on
  // the area that holds the hero.
  HeroX = EndShowX;
  HeroY = EndShowY;
  HeroState = kHeroNormal;
  HeroSavedState = kHeroNormal;
  AdjustRating(kResultWin);
  SetHeroAnimation(kAnimExitDoor, 1);
  EnterArea();  // empties the particle list: this pass ends here
  return false;
}

}  // namespace

// heroBox matters just to the finish line; the other steps choose their own box by what the hero
// is doing.
bool StepPickupParticle(PType& p, const pf::Picture& heroBox) {
  switch (p.tip) {
    case kParticleBall:
      return StepBall(p);
    case kParticleBallSpawn:
      return StepBallSpawn(p);
    case kParticleRollingBall:
      return StepRollingBall(p);
    case kParticleLooseGreatFairy:
      return StepLooseGreatFairy(p);
    case kParticleLooseGold:
      return StepLooseGold(p);
    case kParticleToken:
      return StepToken(p);
    case kParticleParkedVehicle:
      return StepParkedVehicle(p);
    case kParticleTransportCar:
      return StepTransportCar(p);
    case kParticleFinishLine:
      return StepFinishLine(p, heroBox);
    default:
      // The loose coins are a range of kinds and so are tested here rather than listed as cases.
      // An unknown kind stays in the list untouched.
      if (IsLooseCoin(p.tip)) return StepLooseCoin(p);
      return false;
  }
}
