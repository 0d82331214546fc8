/*
 * Drives the hero while he rides a vehicle and handles boarding, leaving and being dropped off.
 * The vehicle has no position of its own: it moves by HeroX, HeroY and the hero's speeds.
 * UpdateVehicleControls lets the scripts choose speeds and heading, MoveVehicle applies them
 * against walls, road and area edges, and AnimateVehicle steps the pictures. A wall contact leaves
 * its bounce in VehiclePushX and VehiclePushY, which MoveVehicle adds to the speeds and
 * UpdateVehicleControls lets fade.
 */
#include "play/vehicle.h"

#include <cmath>

#include "frame/game_state.h"
#include "frame/input_utils.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/collision.h"
#include "play/health.h"
#include "play/hero_animation.h"
#include "play/hero_controls.h"
#include "play/particles.h"
#include "script/runners.h"

namespace {

// Values of VehicleAnimModes.
enum VehicleFrameMode : int32_t { kVehicleStill = 0, kVehicleLoop = 1, kVehiclePingPong = 2 };

// Which vehicle script runs: the keyboard or the mouse one, then the one of
// every frame.
enum VehicleScriptKind : int32_t { kVehicleKeys = 0, kVehicleMouse = 1, kVehicleAlways = 3 };

constexpr int32_t kRoadBumpHurt = -4;
constexpr int32_t kRoadBumpPuffs = 7;
constexpr int32_t kRoadEnemyAI = 16;  // enemies that ride the road get bumped too

// The ridden vehicle's collision shape; a number without pictures has none.
pf::Picture VehicleShape() {
  const auto* pictures = ElementAt(VehicleImages, Vehicle);
  return pictures ? (*pictures)[2] : pf::Picture();
}

int32_t VehicleHighestFrame() {
  const int32_t* frames = ElementAt(VehicleFrames, Vehicle);
  return frames ? *frames : 0;
}

int32_t VehicleMode() {
  const int32_t* mode = ElementAt(VehicleAnimModes, Vehicle);
  return mode ? *mode : kVehicleStill;
}

// Tests the shape at the hero's present position, so the caller moves HeroX or HeroY first and
// puts it back on a hit.
bool HitsWall(const pf::Picture& shape) {
  return CollideWithWalls(shape, pf::ToInt(HeroX), pf::ToInt(HeroY), HeroSY, 8, 0) != 0;
}

// The road turns back when the vehicle hits it while it moves against the
// vehicle: the road riders are thrown, the hero is hurt and it sparks.
void BumpRoad() {
  for (const auto& e : EnemyList) {
    const int32_t* ai = ElementAt(EnemyAI, e->tip);
    // This needs the road's speed from before the turn below: at RoadSpeed 2 a rider's sy drops by
    // 14.
    if (ai && *ai == kRoadEnemyAI) e->sy -= RoadSpeed * 7.0f;
  }
  RoadSpeed = -RoadSpeed;
  ChangeHeroHealth(kRoadBumpHurt, 0);
  const int32_t x = pf::ToInt(HeroX);
  const int32_t y = pf::ToInt(HeroY - 50.0f);
  for (int32_t i = 0; i < kRoadBumpPuffs; ++i) SpawnParticle(kParticleBumpPuff, x, y, 0, "");
  for (int32_t i = 0; i < kRoadBumpPuffs; ++i) SpawnParticle(kParticleSpark, x, y, 0, "");
  SpawnParticle(kParticleImpactStar, x, y, 0, "");
}

// Drops waiting key and mouse hits, so that the press that boarded or left does not act again in
// the new state.
void FlushHits() {
  pf::FlushKeys();
  pf::FlushMouse();
}

}  // namespace

int32_t UpdateVehicleControls() {
  if (Oxygen > MaxOxygen) {
    // Falling back by 5 spaces out the losses: with MaxOxygen 100, a value of 101 becomes 95 and
    // must pass 100 again before the next one.
    Oxygen = pf::AddSat(MaxOxygen, -5);
    ChangeHeroHealth(pf::Rand(-1, 0), 0);
  }
  // The bounce fades by a tenth per call: 10, 9, 8.1 and so on.
  VehiclePushX *= 0.9f;
  VehiclePushY *= 0.9f;
  ClearInputFlags();
  ResetIdleTimer();
  HeroJump = 0;
  HeroDJump = 0;
  // The script of the input device runs first, so the one of every frame sees its result and has
  // the last word on speeds and heading.
  RunVehicleScript(Vehicle, InputMode == 1 ? kVehicleMouse : kVehicleKeys);
  RunVehicleScript(Vehicle, kVehicleAlways);
  // fmod keeps the sign; a heading that is not finite would stay NaN forever.
  VehicleAngle = std::isfinite(VehicleAngle) ? std::fmod(VehicleAngle, 360.0f) : 0.0f;
  ResetIdleTimer();
  return 0;
}

int32_t MoveVehicle() {
  const pf::Picture shape = VehicleShape();
  const float oldX = HeroX;
  const float oldY = HeroY;
  // Each axis is moved and tested alone, so a vehicle blocked on one can still slide along the
  // other.
  HeroX += HeroSX + VehiclePushX;
  if (HitsWall(shape)) {
    HeroX = oldX;
    // The bounce replaces the old push and comes from the script's speed alone: HeroSX 4 gives -6.
    VehiclePushX = -HeroSX * 1.5f;
  }
  HeroY += HeroSY + VehiclePushY;
  if (HitsWall(shape)) {
    HeroY = oldY;
    VehiclePushY = -HeroSY * 1.5f + RoadSpeed * 2.0f;
    // A positive sign must exceed that of HeroSY, so only a road running down can bump a vehicle
    // that climbs or holds still. BumpRoad makes the speed negative, which keeps the next contact
    // from bumping again. VehiclePushY is already set by then, from the speed before the turn.
    if (pf::ToInt(RoadSpeed * 100.0f) != 0 && pf::Sgn(RoadSpeed) > pf::Sgn(HeroSY)) BumpRoad();
  }
  if (HeroX < static_cast<float>(AreaLeft)) HeroX = static_cast<float>(AreaLeft);
  if (HeroX > static_cast<float>(AreaRight)) HeroX = static_cast<float>(AreaRight);
  if (HeroY < static_cast<float>(AreaTop)) HeroY = static_cast<float>(AreaTop);
  if (HeroY > 1000.0f) HeroY = 1000.0f;
  return 0;
}

int32_t AnimateVehicle() {
  HeroFrame += 0.175f;
  // After the first run only the tail of the rest animation repeats, from a random frame between
  // 15 and 20.
  if (HeroFrame > static_cast<float>(HeroMaxFrame)) HeroFrame = pf::Rnd(15.0f, 20.0f);
  const int32_t top = VehicleHighestFrame();
  switch (VehicleMode()) {
    case kVehicleStill:
      break;
    case kVehicleLoop:
      VehicleFrame += 0.2f;
      if (pf::ToInt(VehicleFrame) > top) VehicleFrame = 0.0f;
      break;
    // Any mode other than still and loop lands here, not just kVehiclePingPong.
    default:  // PingPong
      if (VehicleFrameBack == 0) {
        VehicleFrame += 0.2f;
        if (pf::ToInt(VehicleFrame) > top) {
          VehicleFrame = static_cast<float>(top);
          VehicleFrameBack = 1;
        }
      } else {
        VehicleFrame -= 0.2f;
        if (pf::ToInt(VehicleFrame) < 0) {
          VehicleFrame = 0.0f;
          VehicleFrameBack = 0;
        }
      }
      break;
  }
  return 0;
}

int32_t EnterLeaveVehicle(int32_t enter, int32_t vehicle, int32_t x, int32_t y) {
  // Boarding and leaving both start from rest, so no speed, push or heading carries over.
  HeroAct = kAnimRest;
  HeroMaxFrame = HeroAnimTable[kAnimRest][0];
  HeroFrame = 1.0f;
  HeroSX = 0.0f;
  HeroSY = 0.0f;
  VehicleAngle = 0.0f;
  VehiclePushX = 0.0f;
  VehiclePushY = 0.0f;
  VehicleFrame = 0.0f;
  if (enter == 1) {
    Vehicle = vehicle;
    HeroState = kHeroInVehicle;
    FlushHits();
    HeroX = static_cast<float>(x);
    HeroY = static_cast<float>(y);
    return 0;
  }
  HeroState = kHeroNormal;
  HeroSavedState = kHeroNormal;
  // The vehicle stays behind, to be boarded again.
  SpawnParticle(kParticleParkedVehicle, pf::ToInt(HeroX), pf::ToInt(HeroY), Vehicle, "");
  FlushHits();
  return 0;
}

int32_t CallVehicle() {
  HeroState = kHeroAbsent;
  SpawnParticle(kParticleTransportCar, pf::ToInt(HeroX - 1024.0f), pf::ToInt(HeroY), 0, "");
  HeroSX = 0.0f;
  HeroSY = 0.0f;
  SetHeroAnimation(kAnimRest, 1);
  StartTransition(1, kTransitionVehicleDropOff);
  return 0;
}
