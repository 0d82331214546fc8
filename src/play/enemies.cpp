/*
 * Runs the enemies of the area: SpawnEnemy appends one to EnemyList, and UpdateEnemies takes each
 * shown one through a single frame. A living enemy is moved, tested against the hero, held to the
 * area, animated, steered and given its chance to shoot, in that order, so the speeds steering
 * sets are mostly used by the next frame's move. Each kind is a case in the move, area and
 * steering switches, and a kind without its own case shares the default there. EnemyPass carries
 * what one enemy leaves for later ones in the same pass, such as the chain's step. EnemyVisit
 * lives for one enemy and holds its old position and its removal flag.
 */
#include "play/enemies.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>

#include "frame/builtin_images.h"
#include "frame/clocks.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/collision.h"
#include "play/enemy_contact.h"
#include "play/live_caps.h"
#include "play/particles.h"
#include "play/wall_index.h"

namespace {

// An area edge moved by offset, as a float (summed in 64 bits, since the
// edges come from level data).
float Edge(int32_t edge, int32_t offset) { return static_cast<float>(int64_t{edge} + offset); }

// -v without overflow (a script may set a direction to the int32 bottom).
int32_t Negated(int32_t v) { return v == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -v; }

// Gives a whole number, 3 to 5 when self is greater and -5 to -3 otherwise, equal positions
// included. It is never 0, so a direction taken from its sign is always 1 or -1.
float PushAway(float self, float other) {
  return static_cast<float>(GetPushAwaySpeed(pf::ToInt(self), pf::ToInt(other), 0, 0));
}
float PushAway(float self, int32_t other) {
  return static_cast<float>(GetPushAwaySpeed(pf::ToInt(self), other, 0, 0));
}

// Every wall test of an enemy: its truncated position, its truncated vertical
// speed and no breaking.
int32_t EnemyWallTest(const pf::Picture& image, float x, float y, const EType& e, int32_t margin) {
  // The truncated speed decides whether a one-way platform holds: at sy 0.9 the test sees 0 and
  // the enemy passes through, at 1.0 it is held.
  return CollideWithWalls(image, pf::ToInt(x), pf::ToInt(y), static_cast<float>(pf::ToInt(e.sy)), margin, 0);
}

// A blocked step is undone to visit.oldY, so the enemy doesn't stay inside the wall, and the speed
// becomes a bounce scaled by factor. Above a wall, factor 2.5 gives -7.5 to -12.5 and factor 10
// gives -30 to -50.
void VerticalWallStep(EType& e, EnemyVisit& visit, const pf::Picture& image, int32_t margin, float factor) {
  e.y = e.y + e.sy;
  if (EnemyWallTest(image, e.x, e.y, e, margin) == 0) return;
  e.y = visit.oldY;
  e.sy = PushAway(e.y, HitWallY) * factor;
  visit.bouncedVertically = 1;
}

// Where both steps are used this one comes second, so it tests the height the vertical step
// settled on. The direction follows the bounce, or WalkPush would drive the enemy back into the
// wall.
void HorizontalWallStep(EType& e, EnemyVisit& visit, const pf::Picture& image, int32_t margin) {
  e.x = e.x + e.sx;
  if (EnemyWallTest(image, e.x, e.y, e, margin) == 0) return;
  e.x = visit.oldX;
  e.sx = PushAway(e.x, HitWallX);
  e.dir = pf::Sgn(e.sx);
}

// Makes up for the damping in KeepEnemyInArea: 2.5 is damped to 2.25, which is below the limit,
// and a push along dir gives 2.75. A dir of 0 gives no push.
void WalkPush(EType& e, float limit) {
  if (std::fabs(e.sx) < limit) e.sx = e.sx + static_cast<float>(pf::Sgn(static_cast<float>(e.dir))) * 0.5f;
}

// The turret turns CellEye one degree a frame toward the hero.
void TurnTurret(EType& e) {
  const float a = pf::ATan2D(e.x - HeroX, e.y - HeroY);
  const int32_t target = pf::ToInt(-a - 90.0f);
  e.CellEye = e.CellEye % 360;
  if (e.CellEye == target) return;
  // The raw difference can span the point where the angle wraps. With CellEye 80 and target -260
  // it is -340, which becomes 20, so the turret turns up to 81 instead of down.
  float d = static_cast<float>(target - e.CellEye);
  if (d >= 360.0f)
    d -= 360.0f;
  else if (d <= 0.0f)
    d += 360.0f;
  d = std::fmod(d, 360.0f);
  if (d > 180.0f) d = d - 360.0f;
  // Both angles are whole numbers, so a difference of 1 lands exactly on the target and a larger
  // one is cut to a single degree.
  if (std::fabs(d) > 1.0f) d = static_cast<float>(pf::Sgn(d));
  e.CellEye = pf::ToInt(static_cast<float>(e.CellEye) + d);
}

// The billiard moves freely and knocks every touching enemy away.
void MoveBilliard(EType& e) {
  e.x = e.x + e.sx;
  e.y = e.y + e.sy;
  // Just the contact values 0, 4 and 5 knock other enemies; with another value the billiard only
  // drifts. No walls are tested for it in either case.
  const int32_t contact = MonsterSlotValue(EnemyColl, e.tip);
  if (contact != 0 && contact != 4 && contact != 5) return;
  const pf::Picture& pic = MonsterSlotPicture(e.tip);
  for (const std::shared_ptr<EType>& o : EnemyList) {
    if (o.get() == &e || o->dont > 0) continue;
    if (ImagesOverlap(pic, pf::ToInt(e.x), pf::ToInt(e.y), MonsterSlotPicture(o->tip), pf::ToInt(o->x),
                      pf::ToInt(o->y), 20) == 0)
      continue;
    // Both partners get new speeds of 6 to 10 on each axis, pointing away from each other. The old
    // speeds play no part.
    e.sx = 2.0f * PushAway(e.x, o->x);
    e.sy = 2.0f * PushAway(e.y, o->y);
    o->sx = 2.0f * PushAway(o->x, e.x);
    o->sy = 2.0f * PushAway(o->y, e.y);
    PlaySfx("crush", 0);
    e.hp = pf::AddSat(e.hp, -1);
    UpdateBossBar(o->tip, o->hp);
    o->hp = pf::AddSat(o->hp, -1);
    // Without this pause a pair that still overlaps would lose a hit point every frame.
    // UpdateEnemies counts it down by one for each living visit.
    o->dont = 135;
  }
}

// Step 3 of the pass: the move of the enemy's kind.
void MoveEnemy(EType& e, int32_t ai, EnemyPass& pass, EnemyVisit& visit) {
  const pf::Picture& pic = MonsterSlotPicture(e.tip);
  switch (ai) {
    case EnemyAIKind::Idle:
    case EnemyAIKind::Watcher:
    case EnemyAIKind::Diver:
    case EnemyAIKind::JumpingFish:
      break;
    case EnemyAIKind::Walker:
    case EnemyAIKind::LedgeWalker:
      HorizontalWallStep(e, visit, RectBoxImage, 8);
      break;
    case EnemyAIKind::UpDown:
      e.y = e.y + e.sy;
      if (EnemyWallTest(pic, e.x, e.y, e, 8) != 0) {
        e.y = visit.oldY;
        e.sy = PushAway(e.y, HitWallY);
        // SteerEnemy pushes along diry, so it has to turn together with the speed.
        e.diry = pf::Sgn(e.sy);
        visit.bouncedVertically = 1;
      }
      break;
    case EnemyAIKind::Crusher:
      // A waiting crusher has no downward speed and skips the wall test. On landing, ai 2 makes
      // SteerEnemy clear the speed in the same visit, so the landing and its sound happen once.
      if (e.sy > 0.0f) {
        e.y = e.y + e.sy;
        if (EnemyWallTest(SensorImage, e.x, e.y + 20.0f, e, 8) != 0) {
          e.ai = 2;
          e.y = visit.oldY;
          PlaySfx("crush", 0);
          visit.bouncedVertically = 1;
        }
      }
      break;
    case EnemyAIKind::ChainHead:
      VerticalWallStep(e, visit, HeroCollisionImage, 8, 1.0f);
      HorizontalWallStep(e, visit, HeroCollisionImage, 8);
      // This is the distance really covered, 0 on an axis where a wall blocked the head. Chain
      // bodies repeat it without wall tests of their own, so they must come after their head in
      // EnemyList.
      pass.chainStepX = e.x - visit.oldX;
      pass.chainStepY = e.y - visit.oldY;
      break;
    case EnemyAIKind::ChainBody:
      e.x = e.x + pass.chainStepX;
      e.y = e.y + pass.chainStepY;
      break;
    case EnemyAIKind::RiseFromBottom:
    case EnemyAIKind::DropFromTop:
    case EnemyAIKind::FromRight:
    case EnemyAIKind::FromLeft:
      e.y = e.y + e.sy;
      e.x = e.x + e.sx;
      if (EnemyWallTest(SensorImage, e.x, e.y, e, 8) != 0) {
        SpawnParticle(22, pf::ToInt(e.x), pf::ToInt(e.y), 0, "");
        PlaySfx("crush", 0);
        visit.remove = 1;
      }
      break;
    case EnemyAIKind::Bouncer:
      VerticalWallStep(e, visit, pic, 20, 10.0f);
      // A quake with 50 or more frames left is not cut short by a landing.
      if (visit.bouncedVertically != 0 && QuakeTime < 50) {
        QuakeTime = 50;
        QuakePower = 10;
      }
      HorizontalWallStep(e, visit, pic, 20);
      break;
    case EnemyAIKind::Turret:
      TurnTurret(e);
      break;
    case EnemyAIKind::Billiard:
      MoveBilliard(e);
      break;
    default:
      VerticalWallStep(e, visit, pic, 20, 2.5f);
      HorizontalWallStep(e, visit, pic, 20);
      break;
  }
}

// Area keeping at the sides and the top for most kinds: a turn at the sides.
void TurnAtSides(EType& e, int32_t inset) {
  const float left = Edge(AreaLeft, inset);
  const float right = Edge(AreaRight, -inset);
  if (e.x < left) {
    // Setting x on the bound before turning keeps the enemy from counting as outside again and
    // turning back. dir turns too, so that WalkPush drives it inwards.
    e.x = left;
    e.dir = Negated(e.dir);
    e.sx = -e.sx;
  }
  if (e.x > right) {
    e.x = right;
    e.dir = Negated(e.dir);
    e.sx = -e.sx;
  }
}

// Step 6 of the pass.
void KeepEnemyInArea(EType& e, int32_t ai, EnemyVisit& visit) {
  const float left = static_cast<float>(AreaLeft);
  const float right = static_cast<float>(AreaRight);
  const float top = static_cast<float>(AreaTop);
  const float bottom = static_cast<float>(AreaBottom);
  switch (ai) {
    case EnemyAIKind::Idle:
    case EnemyAIKind::ChainBody:
      break;
    case EnemyAIKind::FallingWalker:
      e.sx = e.sx * 0.9f;
      e.sy = e.sy * 0.9f;
      TurnAtSides(e, 10);
      if (e.y < Edge(AreaTop, -100)) {
        // This kind wraps between 100 above the area's top and the fixed height 1100. Both tests
        // are strict, so an enemy just placed on one limit is not sent back by the other.
        e.y = 1100.0f;
        e.sy = -10.0f;
      }
      if (e.y > 1100.0f) e.y = Edge(AreaTop, -100);
      break;
    case EnemyAIKind::Wanderer:
      e.sx = e.sx * 0.95f;
      e.sy = e.sy * 0.95f;
      if (e.x < left) {
        e.x = left;
        e.sx = -e.sx;
      }
      if (e.x > right) {
        e.x = right;
        e.sx = -e.sx;
      }
      if (e.y < top) {
        e.y = top;
        e.sy = 10.0f;
      }
      if (e.y > bottom) {
        e.y = bottom;
        e.sy = -10.0f;
      }
      break;
    case EnemyAIKind::ChainHead:
      e.sx = e.sx * 0.95f;
      e.sy = e.sy * 0.95f;
      // Only the speed is changed here. Moving the head would tear it from its bodies, which copy
      // the step already recorded in MoveEnemy.
      if (e.x < Edge(AreaLeft, 10) || e.x > Edge(AreaRight, -10)) e.sx = -e.sx;
      if (e.y < top) e.sy = 10.0f;
      if (e.y > bottom) e.sy = -10.0f;
      break;
    case EnemyAIKind::RiseFromBottom:
    case EnemyAIKind::DropFromTop:
    case EnemyAIKind::FromRight:
    case EnemyAIKind::FromLeft:
      if (e.x < Edge(AreaLeft, -50) || e.x > Edge(AreaRight, 50) || e.y < Edge(AreaTop, -50) ||
          e.y > Edge(AreaBottom, 50))
        visit.remove = 1;
      break;
    case EnemyAIKind::Diver:
      if (e.x < Edge(AreaLeft, 50)) {
        e.aitime = pf::Rand(1, 2);
        e.x = Edge(AreaLeft, 50);
      }
      if (e.x > Edge(AreaRight, -50)) {
        e.aitime = pf::Rand(1, 2);
        e.x = Edge(AreaRight, -50);
      }
      // The wrap puts the diver 40 beyond the opposite edge, inside the limit of 50, so it doesn't
      // wrap straight back. trig notes that a wrap has happened, which SteerDiver waits for.
      if (e.y < Edge(AreaTop, -50)) {
        e.trig = 1;
        e.y = Edge(AreaBottom, 40);
      }
      if (e.y > Edge(AreaBottom, 50)) {
        e.trig = 1;
        e.y = Edge(AreaTop, -40);
      }
      break;
    case EnemyAIKind::Floater:
      // Two tests, the left bound first: a narrow area's bounds cross.
      if (e.x < Edge(AreaLeft, 50)) e.x = Edge(AreaLeft, 50);
      if (e.x > Edge(AreaRight, -50)) e.x = Edge(AreaRight, -50);
      if (e.x < Edge(AreaLeft, 350)) e.sx = e.sx + 0.1f;
      if (e.x > Edge(AreaRight, -350)) e.sx = e.sx - 0.1f;
      break;
    case EnemyAIKind::JumpingFish:
      if (e.y > Edge(AreaBottom, 200)) {
        e.y = Edge(AreaBottom, 200);
        e.ai = 1;
      }
      break;
    case EnemyAIKind::Billiard:
      if (MonsterSlotValue(EnemyColl, e.tip) == 3) break;
      if (e.x < left) {
        // Taking the absolute value instead of flipping the sign keeps the speed inward even if
        // the billiard is still outside on the next frame. Each frame spent outside costs a hit
        // point.
        e.sx = std::fabs(e.sx);
        e.hp = pf::AddSat(e.hp, -1);
      }
      if (e.x > right) {
        e.sx = -std::fabs(e.sx);
        e.hp = pf::AddSat(e.hp, -1);
      }
      if (e.y < top) {
        e.sy = std::fabs(e.sy);
        e.hp = pf::AddSat(e.hp, -1);
      }
      if (e.y > bottom) {
        e.sy = -std::fabs(e.sy);
        e.hp = pf::AddSat(e.hp, -1);
      }
      break;
    default:
      e.sx = e.sx * 0.9f;
      e.sy = e.sy * 0.9f;
      TurnAtSides(e, 10);
      if (e.y < top) {
        e.y = top;
        e.sy = 10.0f;
      }
      // The limit is a fixed height, not AreaBottom. With hp at 0 the next pass takes the dying
      // branch.
      if (e.y > 1050.0f) e.hp = 0;
      break;
  }
}

// Step 7 of the pass: the frame animation.
void AnimateEnemy(EType& e, int32_t ai, EnemyVisit& visit) {
  if (e.freeze == 1) return;
  const int32_t maxFrame = MonsterSlotValue(EnemyMaxFrames, e.tip);
  if (ai == EnemyAIKind::Crusher) {
    if (e.ai != 2) return;
    e.frame = e.frame + 0.35f;
    // The landed crusher crumbles away at the end of its strip.
    if (pf::ToInt(e.frame) > maxFrame) visit.remove = 1;
    return;
  }
  if (MonsterSlotValue(EnemyAnimModes, e.tip) == 0) {
    e.frame = e.frame + 0.2f;
    if (pf::ToInt(e.frame) > maxFrame) e.frame = 0.0f;
    return;
  }
  // The strip runs to its end and back by flipping speedfr. Truncation goes toward zero, so -0.75
  // still counts as frame 0 and the lower turn comes at -1.
  e.frame = e.frame + e.speedfr;
  if (pf::ToInt(e.frame) > maxFrame) {
    e.frame = static_cast<float>(maxFrame);
    e.speedfr = -e.speedfr;
  }
  if (pf::ToInt(e.frame) < 0) {
    e.frame = 0.0f;
    e.speedfr = -e.speedfr;
  }
}

// New random speeds when the timer runs out (the wanderers).
void Wander(EType& e, float top) {
  e.aitime = pf::AddSat(e.aitime, -1);
  if (e.aitime > 0) return;
  e.aitime = pf::ToInt(pf::Rnd(0.0f, 95.0f));
  e.sx = pf::Rnd(-top, top);
  e.sy = pf::Rnd(-top, top);
}

// After a new timer of 75 or more the backing away is held off until it has counted below 75,
// which lets a dash get under way first.
void SteerChainHead(EType& e) {
  if (e.aitime < 75 &&
      GetManhattanDistance(pf::ToInt(e.x), pf::ToInt(e.y), pf::ToInt(HeroX), pf::ToInt(HeroY)) < 400) {
    // Too close: it backs away from the hero.
    e.sx = e.sx + static_cast<float>(pf::Sgn(e.x - HeroX));
    e.sy = e.sy + static_cast<float>(pf::Sgn(e.y - HeroY));
  }
  e.aitime = pf::AddSat(e.aitime, -1);
  if (e.aitime > 0) return;
  e.aitime = pf::ToInt(pf::Rnd(0.0f, 95.0f));
  if (pf::Rand(1, 100) > 50) {
    e.sx = pf::Rnd(-5.0f, 5.0f);
    e.sy = pf::Rnd(-5.0f, 5.0f);
  } else {
    // A dash at the hero.
    e.sx = static_cast<float>(pf::Sgn(HeroX - e.x)) * 4.0f;
    e.sy = static_cast<float>(pf::Sgn(HeroY - e.y)) * 4.0f;
  }
}

// aitime picks the mode: 1 climbs, 2 sinks, and otherwise it sweeps sideways. KeepEnemyInArea sets
// 1 or 2 when a sweep reaches a side, and the dive must wrap once before the next sweep.
void SteerDiver(EType& e) {
  if (e.aitime == 1 || e.aitime == 2) {
    e.y = e.y + (e.aitime == 2 ? 4.0f : -4.0f);
    e.dir = pf::Sgn(HeroX - e.x);
    // After a wrap it sweeps again once level with the hero.
    if (e.trig != 0 && std::fabs(HeroY - e.y) < 20.0f) e.aitime = 0;
    return;
  }
  e.trig = 0;
  e.x = e.x + static_cast<float>(e.dir) * 5.0f;
  // The wave follows the clock, not the enemy: half a degree per millisecond makes a full swing in
  // 720 ms, and divers sweeping together bob in step.
  e.y = e.y + 4.0f * pf::SinD(static_cast<float>(pf::MilliSecs()) * 0.5f);
}

void SteerFloater(EType& e) {
  e.sx = e.sx * 0.75f;
  e.sy = e.sy * 0.995f;
  if (e.sy < 0.2f) e.sy = e.sy + pf::Rnd(0.0f, 0.1f);
  const float halfOwn = static_cast<float>(pf::PictureWidth(MonsterSlotPicture(e.tip))) * 0.5f;
  // Only walls whose centre lies within reach push: the wall grid gives them
  // in list order (a position out of range asks for every wall).
  const double reach = static_cast<double>(WidestWallPicture()) * 0.5 + halfOwn + 2.0;
  // Lies within the int64 range, so the clamped cast below is defined even for huge positions.
  static constexpr double kFar = 4.0e18;
  double left = -kFar, right = kFar, top = -kFar, bottom = kFar;
  if (std::isfinite(e.x) && std::isfinite(e.y)) {
    left = std::floor(e.x - reach);
    right = std::ceil(e.x + reach);
    top = std::floor(e.y - 302.0);
    bottom = std::ceil(e.y + 2.0);
  }
  auto whole = [](double v) { return static_cast<int64_t>(std::clamp(v, -kFar, kFar)); };
  // The query box is slightly wider than the float test inside the loop, so rounding can't lose a
  // wall; that test makes the decision.
  for (const IndexedWall* c : WallsWithCentreIn(whole(left), whole(right), whole(top), whole(bottom))) {
    const WType& w = *c->wall;
    const float halfTile = static_cast<float>(c->width) * 0.5f;
    // A wall above it pushes it out sideways.
    if (std::fabs(e.x - w.x) < halfTile + halfOwn && std::fabs(e.y - w.y) < 300.0f && e.y > w.y)
      e.sx = e.sx + static_cast<float>(pf::Sgn(e.x - w.x)) * 2.0f;
  }
}

// ai 1 means a new leap is due, which KeepEnemyInArea asks for once the fish is 200 below the
// area. Starting at 100 below with speed -10 and gaining 0.1 a frame, it rises about 505, to some
// 405 above the bottom edge.
void SteerJumpingFish(EType& e) {
  if (e.ai == 1) {
    e.x = pf::Rnd(static_cast<float>(AreaLeft), static_cast<float>(AreaRight));
    e.y = Edge(AreaBottom, 100);
    e.ai = 0;
    e.dir = pf::Sgn(HeroX - e.x);
    e.sx = 5.5f * static_cast<float>(e.dir);
    e.sy = -10.0f;
    if (Water > -10) PlaySfx("bulp", 0);
  } else if (e.ai == 0 || e.ai == 2) {
    e.sy = e.sy + 0.1f;
    const int32_t inWater = e.y > static_cast<float>(Water) ? 1 : 0;
    // Comparing with the remembered side gives one splash per crossing of the surface, going up or
    // down.
    if (inWater != e.CellWater) {
      e.CellWater = inWater;
      const int32_t h = pf::ToInt(static_cast<float>(pf::PictureWidth(MonsterSlotPicture(e.tip))) * 0.5f);
      for (int i = 0; i < 3; ++i)
        SpawnParticle(59, pf::ToInt(e.x + static_cast<float>(pf::Rand(-h, h))), pf::AddSat(Water, -16), 0,
                      "");
    }
  }
  e.x = e.x + e.sx;
  e.y = e.y + e.sy;
}

// Step 8 of the pass: the speeds for the next frame.
void SteerEnemy(EType& e, int32_t ai, const EnemyPass& pass) {
  switch (ai) {
    case EnemyAIKind::Walker:
      WalkPush(e, 2.5f);
      break;
    case EnemyAIKind::UpDown:
      if (std::fabs(e.sy) < 2.5f) e.sy = e.sy + static_cast<float>(pf::Sgn(static_cast<float>(e.diry))) * 0.5f;
      break;
    case EnemyAIKind::LedgeWalker: {
      // The probe ahead and below: no ground there turns it.
      const float px = e.x + static_cast<float>(pf::Sgn(static_cast<float>(e.dir))) * 75.0f;
      // Only dir turns here and the speed follows gradually: 2.5 against the new direction goes
      // 1.75, 1.08, 0.47 and then below 0 on the fourth frame.
      if (EnemyWallTest(HeroCollisionImage, px, e.y + 50.0f, e, 8) == 0) e.dir = Negated(e.dir);
      WalkPush(e, 2.5f);
      break;
    }
    case EnemyAIKind::FallingWalker:
      // With the 0.9 damping the fall settles near 2, since 2 * 0.9 + 0.2 is 2 again.
      if (e.sy < 2.4f) e.sy = e.sy + 0.2f;
      WalkPush(e, 2.5f);
      break;
    case EnemyAIKind::Watcher:
      e.dir = pf::Sgn(HeroX - e.x);
      break;
    case EnemyAIKind::Wanderer:
      Wander(e, 7.0f);
      break;
    case EnemyAIKind::Crusher:
      if (e.ai == 0) {
        if (HeroY > e.y && std::fabs(HeroX - e.x) < 75.0f) {
          e.ai = 1;
          PlaySfx("fall", 0);
        }
      } else if (e.ai == 1) {
        // From rest, the damping keeps the fall below 5, so the limit of 6 is not what ends the
        // speeding up.
        if (e.sy < 6.0f) e.sy = e.sy + 0.5f;
      } else {
        e.sy = 0.0f;
      }
      break;
    case EnemyAIKind::SlowWanderer:
      Wander(e, 5.0f);
      break;
    case EnemyAIKind::ChainHead:
      SteerChainHead(e);
      break;
    case EnemyAIKind::ChainBody:
      // Bodies visited after chainBroken is set fly apart with random speeds, and at hp 0 they
      // enter the dying branch in the next pass.
      if (pass.chainBroken != 0) {
        e.hp = 0;
        e.sx = static_cast<float>(pf::Rand(-10, 10));
        e.sy = static_cast<float>(pf::Rand(-10, 0));
      }
      break;
    case EnemyAIKind::Diver:
      SteerDiver(e);
      break;
    case EnemyAIKind::Floater:
      SteerFloater(e);
      break;
    case EnemyAIKind::JumpingFish:
      SteerJumpingFish(e);
      break;
    case EnemyAIKind::Bouncer:
      if (e.sy < 12.0f) e.sy = e.sy + 0.4f;
      WalkPush(e, 3.0f);
      break;
    default:
      break;
  }
}

}  // namespace

// The slot tables have six entries, and entry 0 is not a valid slot.
bool IsMonsterSlot(int32_t tip) { return tip >= 1 && tip <= 5; }

// An invalid slot reads as 0, so a caller can't tell it from a stored 0.
int32_t MonsterSlotValue(const std::array<int32_t, 6>& table, int32_t tip) {
  return IsMonsterSlot(tip) ? table[static_cast<size_t>(tip)] : 0;
}

// The empty picture is static because a reference to it is returned.
const pf::Picture& MonsterSlotPicture(int32_t tip) {
  static const pf::Picture kNone;
  return IsMonsterSlot(tip) ? EnemyImages[static_cast<size_t>(tip)] : kNone;
}

// Returns 0 whether or not an enemy was made, so the result can't be used to check for success.
int32_t SpawnEnemy(int32_t x, int32_t y, int32_t kind, int32_t hp, int32_t hide) {
  if (!RoomForEnemy()) return 0;
  if (!IsMonsterSlot(kind)) {
    std::printf("enemies: monster slot %d is out of range; no enemy at %d, %d\n", kind, x, y);
    return 0;
  }
  auto e = std::make_shared<EType>();
  e->speedfr = 0.25f;
  e->tip = kind;
  e->hp = hp;
  e->hide = hide;
  e->act = pf::ToInt(pf::Rnd(-50.0f, 25.0f));
  e->dir = pf::Rnd(0.0f, 100.0f) >= 50.0f ? 1 : -1;
  e->diry = 1;
  e->x = static_cast<float>(x);
  e->y = static_cast<float>(y);
  e->idx = x;
  e->idy = y;
  switch (MonsterSlotValue(EnemyAI, kind)) {
    case EnemyAIKind::Walker:
    case EnemyAIKind::LedgeWalker:
    case EnemyAIKind::FallingWalker:
      e->sx = 2.5f;  // rightwards, whatever dir is
      break;
    case EnemyAIKind::UpDown:
      e->sy = 2.5f;
      break;
    case EnemyAIKind::Crusher:
      e->ai = 0;
      break;
    case EnemyAIKind::RiseFromBottom:
      e->sy = -4.0f;
      e->sx = pf::Rnd(-2.0f, 2.0f);
      break;
    case EnemyAIKind::DropFromTop:
      e->sy = 4.0f;
      e->sx = pf::Rnd(-2.0f, 2.0f);
      break;
    case EnemyAIKind::FromRight:
      e->sx = -4.0f;
      e->sy = pf::Rnd(-2.0f, 2.0f);
      break;
    case EnemyAIKind::FromLeft:
      e->sx = 4.0f;
      e->sy = pf::Rnd(-2.0f, 2.0f);
      break;
    default:
      break;
  }
  EnemyList.Append(std::move(e));
  return 0;
}

// A hidden enemy is skipped entirely, its countdowns and dying included. The old position has to
// be stored before the move, since the wall steps fall back to it.
int32_t UpdateEnemies() {
  EnemyPass pass;
  for (const std::shared_ptr<EType>& e : EnemyList) {
    if (e->hide != 0) continue;
    EnemyVisit visit;
    visit.oldX = e->x;
    visit.oldY = e->y;
    if (e->hp <= 0) {
      DyingEnemyStep(*e, pass, visit);
    } else {
      const int32_t ai = MonsterSlotValue(EnemyAI, e->tip);
      MoveEnemy(*e, ai, pass, visit);
      if (e->dont > 0) e->dont -= 1;
      TouchHeroByEnemy(*e, pass, visit);
      KeepEnemyInArea(*e, ai, visit);
      AnimateEnemy(*e, ai, visit);
      SteerEnemy(*e, ai, pass);
      FireEnemyShot(*e, pass, visit);
    }
    // Steps only set the flag, so the remaining steps of the visit still work on the enemy and it
    // leaves the list last.
    if (visit.remove != 0) RemoveEnemy(e);
  }
  ApplyHeavyHit(pass);
  return 0;
}
