#include "play/hero_animation.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/collision.h"
#include "play/health.h"
#include "play/particles.h"
#include "world/area.h"
#include "play/items.h"

int32_t LastFootFrame = 0;

namespace {

// The frame count of animation row anim; 0 for a row outside the table.
int32_t FrameCountOf(int32_t anim) {
  const auto* row = ElementAt(HeroAnimTable, anim);
  return row ? (*row)[0] : 0;
}

// How far the animation advances in one game frame.
float AdvanceOf(int32_t anim) {
  switch (anim) {
    case kAnimStillPose:
      return 0.0f;
    case kAnimHang:
      return 0.125f;
    case kAnimJump:
    case kAnimSwim:
      return 0.15f;
    case kAnimRest:
      return HeroFrame < 9.0f ? 0.15f : 0.075f;
    default:
      return 0.3f;
  }
}

void RestartFrom(float frame) {
  HeroFrame = frame;
  HeroMaxFrame = FrameCountOf(HeroAct);
}

void ReturnToStand() {
  HeroAct = kAnimStand;
  RestartFrom(1.0f);
}

// What happens when the frame passes the animation's count. During a door
// transit nothing is reset; the idle flag makes the next frame pick the door
// animation again.
void EndAnimation() {
  if (HeroDoor != 0) {
    InputIdle = 1;
    return;
  }
  switch (HeroAct) {
    case kAnimHang:
      HeroFrame = static_cast<float>(HeroMaxFrame);  // holds the last frame
      break;
    case kAnimWalk:
    case kAnimEnterDoor:
    case kAnimExitDoor:
    case kAnimSpin:
    case kAnimStunned:
      ReturnToStand();
      break;
    case kAnimRest:  // loops its end; the frame count stays as it is
      HeroFrame = pf::Rnd(15.0f, 20.0f);
      break;
    default:  // stand, still pose, jump, swim and the script's rows loop
      RestartFrom(1.0f);
      break;
  }
}

// The end of the door-in animation during a transit: the hero is at the
// partner door, a lock he arrives at breaks and the partner door opens.
void ArriveThroughDoor() {
  HeroDoor = 2;
  HeroX = static_cast<float>(DoorTargetX);
  HeroY = static_cast<float>(DoorTargetY);
  SpawnParticle(kParticleFlash, pf::ToInt(HeroX), pf::ToInt(HeroY), 0, "");
  PointerWarpPulse = 1;
  float opening = 0.0f;
  if (DoorTargetArea != CurrentArea) {
    EnterArea();
    opening = 7.0f;
  }
  const int32_t hx = pf::ToInt(HeroX);
  const int32_t hy = pf::ToInt(HeroY);
  for (const std::shared_ptr<IType>& item : UseList) {
    if (item->tip == ItemKind::Lock &&
        ImagesOverlap(RectBoxImage, pf::ToInt(item->x), pf::ToInt(item->y), RectBoxImage, hx, hy,
                      8) == 1) {
      UseList.Remove(item);
      SpawnLockPieces(item->id);
    } else if (item->kind == "door" && item->x == HeroX && item->y == HeroY) {
      item->trig = 1;
      item->a = opening;
    }
  }
}

void PlayFootstep(int32_t x, int32_t y) {
  PlaySfx("foot", 0);
  SpawnParticle(kParticleFootDust, x, y, 0, "");
}

}  // namespace

void SetHeroAnimation(int32_t anim, int32_t frame) {
  HeroAct = anim;
  HeroMaxFrame = FrameCountOf(anim);
  HeroFrame = static_cast<float>(frame);
  if (HeroJump == 1 && JumpForm == 1) {
    HeroAct = kAnimSpin;
    HeroFrame = 1.0f;
  }
  if (HeroStar != 0) {
    HeroAct = kAnimStunned;
    HeroFrame = 1.0f;
  }
}

void UpdateHeroAnimation() {
  int32_t c = HeroAct;
  if (HeroInWater == 0) {
    const bool moved = pf::ToInt(HeroX) != HeroLastWholeX;
    if (HeroWalking == 1 && HeroColl == 1 && moved) {
      c = kAnimWalk;
      HeroJump = HeroDJump = 0;
    }
    if (HeroAct == kAnimWalk && HeroWalking == 0) {
      c = kAnimStand;
      HeroJump = HeroDJump = 0;
      LastFootFrame = 0;
    }
    if (HeroAct == kAnimStillPose && (DownLeft == 1 || DownRight == 1)) c = kAnimJump;
    if (HeroAct != kAnimRest && HeroWalking == 0) c = kAnimStand;
    if (HeroJump == 1) c = kAnimJump;
    if (HeroAct == kAnimJump && HeroColl == 1) {  // landed
      c = kAnimStand;
      HeroJump = HeroDJump = 0;
      if (HeroSY < 0.0f)
        PlayFootstep(pf::ToInt(HeroX), pf::ToInt(HeroY + pf::Rnd(-10.0f, 10.0f) + 10.0f));
    }
    if (HeroSY > 2.0f && HeroColl == 0 && HeroGrab == 0) {  // falling
      c = kAnimJump;
      HeroJump = 1;
    }
    if (HeroAct == kAnimStand && InputIdle == 1) c = kAnimRest;
    if (HeroGrab == 0 && (std::fabs(HeroSX) > 5.0f || std::fabs(HeroSY) > 5.0f)) {  // thrown
      c = kAnimJump;
      HeroJump = 1;
    }
    if (HeroJump == 1 && JumpForm == 1) {
      HeroAct = kAnimSpin;
      HeroFrame = 1.0f;
    }
  }
  if (HeroGrab == 1) {
    c = kAnimHang;
    HeroJump = HeroDJump = 0;
  }
  if (HeroDoor == 1) c = kAnimEnterDoor;
  if (HeroDoor == 2) c = kAnimExitDoor;
  if (HeroInWater != 0 && HeroGrab == 0 && HeroDoor == 0) c = kAnimSwim;
  if (HeroStar != 0) {
    HeroAct = kAnimStunned;
    HeroFrame = 1.0f;
  }
  const int32_t whole = pf::ToInt(HeroFrame);
  if (HeroAct == kAnimWalk && (whole == 1 || whole == 9) && whole != LastFootFrame) {
    LastFootFrame = whole;
    const int32_t x = pf::ToInt(HeroX + pf::Rnd(-5.0f, 5.0f));
    const int32_t y = pf::ToInt(HeroY + pf::Rnd(15.0f, 25.0f) + 10.0f);
    PlayFootstep(x, y);
  }
  if (c != HeroAct)
    SetHeroAnimation(c, 1);
  else
    HeroFrame += AdvanceOf(HeroAct);
  if (HeroFrame > static_cast<float>(HeroMaxFrame)) {
    EndAnimation();
    if (HeroAct == kAnimEnterDoor) ArriveThroughDoor();
    if (HeroAct == kAnimExitDoor) HeroDoor = 0;
  }
  HeroWalking = 0;
}

void FollowHeroWithPointer() {
  const int32_t w = pf::DisplayWidth();
  const int32_t h = pf::DisplayHeight();
  int32_t px = pf::ToInt(HeroX - CameraX + static_cast<float>(HeroDir) * 20.0f);
  int32_t py = pf::ToInt(HeroY - CameraY);
  // Off the screen's edge the pointer goes to the centre instead.
  if (px < 5 || px > w - 5) px = w / 2;
  if (py < 5 || py > h - 5) py = h / 2;
  if (InputMode == 1) pf::MoveMouse(px, py);
}

int32_t GetAreaOfX(int32_t x, int32_t /*spare*/) {
  if (x >= -50) return 1;
  const int64_t d = std::llabs(static_cast<int64_t>(x) - 1073);
  return static_cast<int32_t>(d / 1124 + 1);
}
