/*
 * Creates subjects and gives each visible one of the current area one update per pass.
 * UpdateSubject runs a fixed chain: animation, pushing neighbours, the move, damping and speed
 * limits, area edges, contact with the hero, and last the steering. Steering therefore sets speeds
 * that the next update moves by. Wall hits are read from the shared HitWallX and HitWallY, and
 * contact changes the hero's global position and speed directly.
 */
#include "play/subjects.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/collision.h"
#include "play/health.h"
#include "play/hero_animation.h"
#include "play/hero_controls.h"
#include "play/live_caps.h"
#include "play/particles.h"

namespace {

int32_t PushAway(float self, float other) {
  return GetPushAwaySpeed(pf::ToInt(self), pf::ToInt(other), 0, 0);
}

// Gives -1, 0 or 1; on equal positions it is 0, so a follower gets no step on that axis.
float Sign(float v) { return static_cast<float>(pf::Sgn(v)); }

bool TouchesHero(const SbType& s) {
  return ImagesOverlap(s.image, pf::ToInt(s.x), pf::ToInt(s.y), HeroCollisionImage, pf::ToInt(HeroX),
                       pf::ToInt(HeroY), 8) != 0;
}

// A particle half-way between the hero and the subject.
void SpawnHalfWay(int32_t kind, const SbType& s) {
  // With the hero at x 100 and the subject at 140 it appears at 120.
  SpawnParticle(kind, pf::ToInt(HeroX + (s.x - HeroX) * 0.5f), pf::ToInt(HeroY + (s.y - HeroY) * 0.5f), 0, "");
}

void AnimateSubject(SbType& s) {
  // CreateSubject leaves MaxFr at 0 when the type has no frame count; such a subject does not
  // animate.
  if (s.MaxFr <= 0) return;
  switch (s.AnimTip) {
    case SubjectAnimKind::Once:
      if (pf::ToInt(s.fr) < s.MaxFr) {
        s.fr = s.fr + s.AnimSp;
        if (pf::ToInt(s.fr) > s.MaxFr) s.fr = static_cast<float>(s.MaxFr);
      }
      break;
    case SubjectAnimKind::Loop:
      s.fr = s.fr + s.AnimSp;
      // A negative AnimSp runs the loop backwards, from below BeginFr on to MaxFr. With BeginFr 0,
      // MaxFr 3 and AnimSp 1 the frames run 0, 1, 2, 3, 0.
      if (pf::ToInt(s.fr) < s.BeginFr) s.fr = static_cast<float>(s.MaxFr);
      if (pf::ToInt(s.fr) > s.MaxFr) s.fr = static_cast<float>(s.BeginFr);
      break;
    case SubjectAnimKind::PingPong:
      s.fr = s.fr + s.AnimSp;
      // The low end turns on the frame itself, the high end on its whole part.
      if (s.fr < static_cast<float>(s.BeginFr)) {
        s.fr = static_cast<float>(s.BeginFr);
        s.AnimSp = -s.AnimSp;
      }
      if (pf::ToInt(s.fr) > s.MaxFr) {
        // The end frame is held for two updates. With MaxFr 3 and AnimSp 1, fr goes 2, 3, then 4
        // is set back to 3 and AnimSp becomes -1, then 2.
        s.fr = static_cast<float>(s.MaxFr);
        s.AnimSp = -s.AnimSp;
      }
      break;
    default:
      break;
  }
}

// A pusher (or anchor) knocks the balls and the other subjects it touches
// away.
void PushAround(SbType& s) {
  // One box serves both loops, since only speeds change here, not positions.
  const TouchBox own = BoxAt(s.image, pf::ToInt(s.x), pf::ToInt(s.y), 8);
  for (const std::shared_ptr<PType>& ball : ParticleList) {
    if (ball->tip != kParticleBall) continue;
    if (!BoxesTouch(BoxAt(RectBoxImage, pf::ToInt(ball->x), pf::ToInt(ball->y), 8), own)) continue;
    ball->xx = static_cast<float>(PushAway(ball->x, s.x));
    ball->yy = static_cast<float>(PushAway(ball->y, s.y));
  }
  for (const std::shared_ptr<SbType>& o : SubjectList) {
    if (o.get() == &s || o->Hide != 0 || o->Area != s.Area) continue;
    if (!BoxesTouch(BoxAt(o->image, pf::ToInt(o->x), pf::ToInt(o->y), 8), own)) continue;
    // Both get a speed from the push-away, assigned rather than added, so with several neighbours
    // the last one in the list decides where s goes.
    s.sy = static_cast<float>(PushAway(s.y, o->y));
    s.sx = static_cast<float>(PushAway(s.x, o->x));
    o->sy = static_cast<float>(PushAway(o->y, s.y));
    o->sx = static_cast<float>(PushAway(o->x, s.x));
  }
}

// Nonzero at a wall. Callers then read HitWallX and HitWallY, so no other wall test may come in
// between.
int32_t SubjectWallTest(const SbType& s) {
  return CollideWithWalls(s.image, pf::ToInt(s.x), pf::ToInt(s.y), static_cast<float>(pf::ToInt(s.sy)), 8, 0);
}

// The move with walls; returns 1 when the vertical move met a wall.
int32_t MoveWithWalls(SbType& s, int32_t oldX, int32_t oldY) {
  int32_t landed = 0;
  // Mass is added to the move but not to sy, so it pulls at a steady rate that does not grow.
  s.y = s.y + (s.sy + s.Mass);
  // y is settled before x: a subject that Mass pressed into the floor is put back first, so the
  // floor does not block its sideways move.
  if (SubjectWallTest(s) != 0) {
    s.y = static_cast<float>(oldY);
    s.sy = static_cast<float>(GetPushAwaySpeed(pf::ToInt(s.y), HitWallY, 0, 0));
    landed = 1;
    if (s.AI == SubjectAIKind::PatrolY) s.Dir = pf::Sgn(s.sy);
  }
  s.x = s.x + s.sx;
  if (SubjectWallTest(s) != 0) {
    s.x = static_cast<float>(oldX);
    s.sx = static_cast<float>(GetPushAwaySpeed(pf::ToInt(s.x), HitWallX, 0, 0));
    // A PatrolY subject keeps its Dir at a side wall, just as the others keep theirs at a floor or
    // ceiling.
    if (s.AI != SubjectAIKind::PatrolY) s.Dir = pf::Sgn(s.sx);
  }
  return landed;
}

// Tests the subject's position, not its picture box. Outside, it is put back on the edge with
// speed 2 inward; Dir turns only at the edges across its patrol axis.
void KeepSubjectInArea(SbType& s) {
  const bool vertical = s.AI == SubjectAIKind::PatrolY;
  if (s.y < static_cast<float>(AreaTop)) {
    s.y = static_cast<float>(AreaTop);
    s.sy = 2.0f;
    if (vertical) s.Dir = 1;
  }
  if (s.y > static_cast<float>(AreaBottom)) {
    s.y = static_cast<float>(AreaBottom);
    s.sy = -2.0f;
    if (vertical) s.Dir = -1;
  }
  if (s.x < static_cast<float>(AreaLeft)) {
    s.x = static_cast<float>(AreaLeft);
    s.sx = 2.0f;
    if (!vertical) s.Dir = 1;
  }
  if (s.x > static_cast<float>(AreaRight)) {
    s.x = static_cast<float>(AreaRight);
    s.sx = -2.0f;
    if (!vertical) s.Dir = -1;
  }
}

// The subject's contact with the hero; startX is its x at the start of this
// update.
void TouchHero(SbType& s, float startX) {
  if ((HeroState != kHeroNormal && HeroState != kHeroFrozen) || HeroDoor != 0) return;
  switch (s.ToHero) {
    case SubjectContactKind::Bump:
      if (!TouchesHero(s)) return;
      JumpForm = 1;
      PlaySfx("list", 0);
      s.sx = static_cast<float>(PushAway(s.x, HeroX));
      s.sy = static_cast<float>(PushAway(s.y, HeroY));
      HeroSX = static_cast<float>(PushAway(HeroX, s.x));
      HeroSY = static_cast<float>(PushAway(HeroY, s.y));
      SpawnHalfWay(kParticleBumpPuff, s);
      break;
    case SubjectContactKind::Hurt:
      if (!TouchesHero(s)) return;
      PlaySfx("list", 0);
      ChangeHeroHealth(-10, 30);
      SpawnHalfWay(kParticleBumpPuff, s);
      break;
    case SubjectContactKind::Platform:
      // A rising hero passes through the platform from below.
      if (HeroGrab != 0 || HeroSY < 0.0f) return;
      // The offsets match the riding height: with the platform at y 200 its box is at 180, and the
      // hero, placed at 170, has his box at 180 too. So he is found again on the next update.
      if (ImagesOverlap(JumpBoxImage, pf::ToInt(s.x), pf::ToInt(s.y - 20.0f), JumpBoxImage, pf::ToInt(HeroX),
                        pf::ToInt(HeroY + 10.0f), 8) == 0)
        return;
      JumpForm = 1;
      // He rides along by the platform's own move of this frame.
      HeroX = HeroX + (s.x - startX);
      HeroY = s.y - 30.0f;
      HeroColl = 1;
      SpawnHalfWay(kParticleBumpPuff, s);
      break;
    case SubjectContactKind::HopAway:
      if (!TouchesHero(s)) return;
      PlaySfx("list", 0);
      SpawnHalfWay(kParticleBumpPuff, s);
      s.sx = static_cast<float>(PushAway(s.x, HeroX));
      // Set after the speed limit, so the next move can use the full -7.
      s.sy = -7.0f;
      break;
    case SubjectContactKind::HurtBump:
      if (!TouchesHero(s)) return;
      PlaySfx("crush", 0);
      HeroNSX = static_cast<float>(PushAway(HeroX, s.x)) * 2.5f;
      HeroSY = static_cast<float>(PushAway(HeroY, s.y)) * 2.5f;
      HeroJump = 1;
      SpawnHalfWay(kParticleImpactStar, s);
      HeroStar = 60;
      ChangeHeroHealth(-5, 30);
      break;
    default:
      break;
  }
}

// A step of 0.25 toward (Follow 1) or away from (Follow 2) the hero on one
// axis, while the speed is below Maxs.
void FollowOnAxis(float& speed, float toHero, int32_t follow, float maxs) {
  // The speed can pass maxs by less than 0.25: with maxs 2, 1.9 becomes 2.15. No further step
  // comes, not even one the other way, until damping has brought it below 2.
  if (!(std::fabs(speed) < maxs)) return;
  if (follow == SubjectFollowKind::Toward) speed = speed + Sign(toHero) * 0.25f;
  if (follow == SubjectFollowKind::Away) speed = speed - Sign(toHero) * 0.25f;
}

void SteerSubject(SbType& s, int32_t landed) {
  switch (s.AI) {
    case SubjectAIKind::Halt:
      s.sx = 0.0f;
      s.sy = 0.0f;
      break;
    case SubjectAIKind::Follower:
      FollowOnAxis(s.sx, HeroX - s.x, s.Follow, s.Maxs);
      FollowOnAxis(s.sy, HeroY - s.y, s.Follow, s.Maxs);
      break;
    case SubjectAIKind::PatrolX:
      if (s.Follow == SubjectFollowKind::Toward) {
        if (std::fabs(s.sx) < s.Maxs) {
          s.sx = s.sx + Sign(HeroX - s.x) * 0.25f;
          s.Dir = pf::Sgn(s.sx);
        }
      } else if (s.Follow == SubjectFollowKind::Away) {
        // Away by a whole 1 a frame.
        if (std::fabs(s.sx) < s.Maxs) {
          s.sx = s.sx - Sign(HeroX - s.x);
          s.Dir = pf::Sgn(s.sx);
        }
      } else {
        // Without Follow, Dir alone drives the patrol: full Maxs until a wall or an area edge
        // turns it.
        s.sx = Sign(static_cast<float>(s.Dir)) * s.Maxs;
      }
      // Clears the vertical speed but not Mass, so a patroller that moves with walls is still
      // pulled by it.
      s.sy = 0.0f;
      break;
    case SubjectAIKind::PatrolY:
      if (s.Follow == SubjectFollowKind::Toward) {
        if (std::fabs(s.sy) < s.Maxs) s.sy = s.sy + Sign(HeroY - s.y) * 0.25f;
      } else if (s.Follow == SubjectFollowKind::Away) {
        if (std::fabs(s.sy) < s.Maxs) s.sy = s.sy - Sign(HeroY - s.y);
      } else {
        s.sy = Sign(static_cast<float>(s.Dir)) * s.Maxs;
      }
      s.sx = 0.0f;
      break;
    case SubjectAIKind::Wanderer:
      s.AITime = pf::AddSat(s.AITime, -1);
      if (s.AITime <= 0) {
        // Each course lasts up to 95 updates. With Maxs 2 each axis gets a speed between -4 and 4,
        // which damping then wears down.
        s.AITime = pf::ToInt(pf::Rnd(0.0f, 95.0f));
        s.sx = pf::Rnd(-s.Maxs, s.Maxs) * 2.0f;
        s.sy = pf::Rnd(-s.Maxs, s.Maxs) * 2.0f;
      }
      break;
    case SubjectAIKind::Jumper:
      if (s.Follow != SubjectFollowKind::Toward && s.Follow != SubjectFollowKind::Away) break;
      FollowOnAxis(s.sx, HeroX - s.x, s.Follow, s.Maxs);
      // Jumps again after a vertical wall contact. The jump starts at the full -7 because
      // UpdateSubject limits speeds to 5 only after the move.
      if (landed == 1 && s.sy >= -5.0f) s.sy = -7.0f;
      break;
    default:
      break;
  }
}

void UpdateSubject(SbType& s) {
  // Taken before the move, so that a platform carries the hero by the distance really covered,
  // after walls and area edges had their say.
  const float startX = s.x;
  AnimateSubject(s);
  const int32_t oldX = pf::ToInt(s.x);
  const int32_t oldY = pf::ToInt(s.y);
  int32_t landed = 0;
  // Pushing comes before the move, so the speeds it gives s already count in this update.
  if (s.Coll >= SubjectCollideKind::Anchor) PushAround(s);
  // Three outcomes: a move with walls and Mass, a free move without either, or no move at all for
  // a Coll that passes neither test.
  if (s.Coll == SubjectCollideKind::Solid || s.Coll >= SubjectCollideKind::SolidPusher) {
    landed = MoveWithWalls(s, oldX, oldY);
  } else if (s.Coll <= SubjectCollideKind::Free) {
    s.x = s.x + s.sx;
    s.y = s.y + s.sy;
  }
  // Steered or following subjects lose 5% of their speed per update; with AI and Follow both 0
  // they keep it.
  if (s.AI != 0 || s.Follow != 0) {
    s.sx = s.sx * 0.95f;
    s.sy = s.sy * 0.95f;
  }
  if (std::fabs(s.sx) > 5.0f) s.sx = Sign(s.sx) * 5.0f;
  if (std::fabs(s.sy) > 5.0f) s.sy = Sign(s.sy) * 5.0f;
  if (s.AREAIGNORE == 0) KeepSubjectInArea(s);
  TouchHero(s, startX);
  // Has to come before the steering, because a patrol with Dir 0 would stand still.
  if (s.Dir == 0) s.Dir = pf::Sgn(pf::Rnd(-100.0f, 100.0f));
  SteerSubject(s, landed);
}

}  // namespace

// Returns 0 whether or not a subject was made; with no room left nothing is added.
int32_t CreateSubject(int32_t type, int32_t x, int32_t y, const std::string& name) {
  if (!RoomForSubject()) return 0;
  auto s = std::make_shared<SbType>();
  s->x = static_cast<float>(x);
  s->y = static_cast<float>(y);
  s->idx = x;
  s->idy = y;
  s->Area = GetAreaOfX(x);
  s->name = name;
  // New subjects may leave the area; KeepSubjectInArea runs only once this is 0.
  s->AREAIGNORE = 1;
  s->Maxs = 2.0f;
  s->BeginFr = 0;
  s->SCALE_X = 1.0f;
  s->SCALE_Y = 1.0f;
  // A type outside 1 to SubjectImageCount never reaches the lookup and ends in the same branch as
  // an empty picture.
  const pf::Picture* picture = (type >= 1 && type <= SubjectImageCount)
                                   ? ElementAt(SubjectImages, type)
                                   : nullptr;
  if (picture != nullptr && *picture) {
    s->image = *picture;
    const int32_t* frames = ElementAt(SubjectFrames, type);
    s->MaxFr = frames != nullptr ? *frames : 0;
  } else {
    // Never in the current area: it neither acts nor is drawn.
    s->Area = 1000000;
    std::puts("ERRRRRRRORRRRR!!!!!!! SUBJECTO NOT FOUND");
  }
  // A subject without a picture is appended too, so it also takes up a place in the list.
  SubjectList.Append(std::move(s));
  return 0;
}

int32_t UpdateSubjects() {
  for (const std::shared_ptr<SbType>& s : SubjectList) {
    // The update never changes Area, so a subject that moves out of its area still acts with the
    // area it was created in.
    if (s->Hide != 0 || s->Area != CurrentArea) continue;
    UpdateSubject(*s);
  }
  return 0;
}
