#include "play/movers.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/gfx.h"
#include "platform/numbers.h"
#include "play/collision.h"
#include "play/health.h"
#include "play/hero_controls.h"
#include "play/items.h"
#include "play/particles.h"
#include "play/zones.h"
#include "play/wall_index.h"

namespace {

constexpr int32_t kTouchMargin = 8;
constexpr int32_t kGroupCount = 11;
// How far a moving wall shoves a bag or a ball, per frame.
constexpr float kShove = 4.0f;
// The hero counts as standing on a wall whose box is lifted by this much.
constexpr int32_t kStandLift = 10;
// Below this much under half the two heights the hero is beside the wall.
constexpr float kBesideSlack = 20.0f;

bool IsMover(const ZType& z, int32_t group) { return z.tip == ZoneKind::Mover && z.id == group; }

// The shove away from the wall's centre, per axis: -4, 0 or 4.
int32_t ShoveAway(float self, float wall) { return pf::ToInt(static_cast<float>(pf::Sgn(self - wall)) * kShove); }

// The hero on foot or in the vehicle rides the wall when his box touches it
// lifted a little; touching it from the side pushes him away too.
bool CarryHero(const WType& w, const pf::Picture& picture, float dx, float dy) {
  if (HeroState != kHeroNormal && HeroState != kHeroInVehicle) return false;
  if (ImagesOverlap(HeroCollisionImage, pf::ToInt(HeroX), pf::ToInt(HeroY), picture, pf::ToInt(w.x),
                    pf::ToInt(w.y - static_cast<float>(kStandLift)), kTouchMargin) != 1)
    return false;
  const float reach = static_cast<float>(pf::PictureHeight(picture)) * 0.5f +
                      static_cast<float>(pf::PictureHeight(HeroCollisionImage)) * 0.5f;
  if (std::fabs(HeroY - w.y) < reach - kBesideSlack)
    HeroNSX = static_cast<float>(GetPushAwaySpeed(pf::ToInt(HeroX), pf::ToInt(w.x), 0, 0));
  HeroX += dx;
  HeroY += dy;
  return true;
}

// Bags and balls that the moving wall touches are shoved off it.
void ShoveLooseThings(const WType& w, const pf::Picture& picture) {
  const TouchBox wall = BoxAt(picture, pf::ToInt(w.x), pf::ToInt(w.y), kTouchMargin);
  if (wall.empty) return;
  for (const auto& bag : UseList) {
    if (bag->tip != ItemKind::Bag) continue;
    if (!BoxesTouch(BoxAt(HeroCollisionImage, pf::ToInt(bag->x), pf::ToInt(bag->y), kTouchMargin), wall))
      continue;
    const int32_t px = ShoveAway(bag->x, w.x);
    const int32_t py = ShoveAway(bag->y, w.y);
    bag->x += static_cast<float>(px);
    bag->y += static_cast<float>(py);
    bag->sx = static_cast<float>(px);
    bag->sy = static_cast<float>(py);
  }
  for (const auto& ball : ParticleList) {
    if (ball->tip != kParticleBall) continue;
    if (!BoxesTouch(BoxAt(RectBoxImage, pf::ToInt(ball->x), pf::ToInt(ball->y), kTouchMargin), wall))
      continue;
    const int32_t px = ShoveAway(ball->x, w.x);
    const int32_t py = ShoveAway(ball->y, w.y);
    ball->x += static_cast<float>(px);
    ball->y += static_cast<float>(py);
    ball->xx = static_cast<float>(2 * px);
    ball->yy = static_cast<float>(2 * py);
  }
}

// A carried hero pressed into any wall of another group is crushed.
void CrushHero(int32_t group) {
  const TouchBox hero = BoxAt(HeroCollisionImage, pf::ToInt(HeroX), pf::ToInt(HeroY), kTouchMargin);
  for (const auto& w : WallList) {
    if (w->on_num == group) continue;
    if (BoxesTouch(BoxAt(WallPicture(w->tip), pf::ToInt(w->x), pf::ToInt(w->y), kTouchMargin), hero))
      ChangeHeroHealth(-70, 30);
  }
}

template <typename T>
void MoveMembers(ObjectList<T>& list, int32_t group, float dx, float dy) {
  for (const auto& o : list) {
    if (o->on_num != group) continue;
    o->x += dx;
    o->y += dy;
  }
}

// Every member of the group moves one step of waypoint zone z.
void StepGroup(int32_t group, const ZType& z) {
  const float angle = static_cast<float>(z.ang);
  const float dx = -pf::SinD(angle) * z.dist;
  const float dy = -pf::CosD(angle) * z.dist;
  bool carried = false;
  for (const auto& w : WallList) {
    if (w->on_num != group) continue;
    w->x += dx;
    w->y += dy;
    NoteWallsChanged();
    const pf::Picture picture = WallPicture(w->tip);
    if (!carried) carried = CarryHero(*w, picture, dx, dy);
    ShoveLooseThings(*w, picture);
  }
  if (carried) CrushHero(group);
  MoveMembers(BackList, group, dx, dy);
  MoveMembers(UseList, group, dx, dy);
  MoveMembers(SubjectList, group, dx, dy);
  MoveMembers(EnemyList, group, dx, dy);
}

}  // namespace

int32_t StartMoverGroup(int32_t group, int32_t n) {
  const int32_t* frames = ElementAt(SpeedOn, group);
  if (frames == nullptr) return 0;
  for (const auto& z : TriggerList)
    if (IsMover(*z, group)) z->on = 0;
  int32_t index = 0;
  for (const auto& z : TriggerList) {
    if (!IsMover(*z, group)) continue;
    if (index == n) {
      z->on = *frames;
      break;
    }
    ++index;
  }
  return 0;
}

int32_t UpdateMovers() {
  ExitRideOn = 0;
  MoveOn.fill(0);
  // Most frames every waypoint is idle: one look over the zones saves a walk
  // per group.
  bool running = false;
  for (const auto& z : TriggerList) running = running || (z->tip == ZoneKind::Mover && z->on != 0);
  if (!running) return 0;
  for (int32_t group = 0; group < kGroupCount; ++group) {
    int32_t count = 0;
    for (const auto& zp : TriggerList) {
      ZType& z = *zp;
      if (!IsMover(z, group)) continue;
      ++count;
      if (z.on == 0) continue;
      MoveOn[static_cast<size_t>(group)] = 1;
      if (HeroState == kHeroRidingOut) ExitRideOn = 1;
      StepGroup(group, z);
      z.on = z.on > 0 ? z.on - 1 : 0;
      // The next waypoint in the list takes over and, lying further on,
      // moves the group once more in this pass.
      if (z.on <= 0) StartMoverGroup(group, count);
    }
  }
  return 0;
}
