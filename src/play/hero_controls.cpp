/*
 * Turns the player's keys and mouse, or the scripted flags, into the input flags that the physics
 * step reads. ReadHeroControls and AutoWalkHero do not lower the direction flags, so
 * ClearInputFlags has to run before them; ApplyScriptedControls calls it itself. Fall damage is
 * judged before the keys are read, from FallStartY, which lasts from frame to frame.
 */
#include "play/hero_controls.h"

#include <cstdlib>

#include "frame/game_state.h"
#include "frame/sound.h"
#include "frame/input_utils.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "play/health.h"
#include "play/particles.h"

namespace {

// FallStartY while no fall is being measured.
constexpr int32_t kNoFall = 4000;
// A landing more than this many pixels below the top of the fall hurts.
constexpr float kSafeDrop = 500.0f;

// y grows downwards. The start is taken once, on the first airborne frame without upward speed,
// because the last line drops it again while he rises. From a top at y 300, landing at 800 is
// harmless and landing at 801 hurts.
void JudgeFall() {
  if (SkillFallMaster != 0) return;
  if (HeroGrab != 0 || HeroInWater == 1 || HeroDoor != 0 || HeroIce != 0 || HeroState == kHeroHiding)
    FallStartY = kNoFall;
  if (HeroIce != 0) HitUse = 0;
  if (HeroJump != 0) {
    if (FallStartY == kNoFall) FallStartY = pf::ToInt(HeroY);
  } else if (FallStartY != kNoFall) {
    if (HeroY - static_cast<float>(FallStartY) > kSafeDrop) {
      HeroSY = 0.0f;
      HeroStar = 60;
      ChangeHeroHealth(-7, 30);
      SpawnParticle(52, pf::ToInt(HeroX), pf::ToInt(HeroY + 30.0f), 0, "");
      PlaySfx("crush", 0);
      if (QuakeTime == 0) {
        QuakeTime = 30;
        QuakePower = 15;
      }
    }
    FallStartY = kNoFall;
  }
  // Measured from the top of a jump.
  if (HeroSY < 0.0f) FallStartY = kNoFall;
}

}  // namespace

bool InNormalMode() { return HeroState < kHeroHiding || HeroState > kHeroRidingOut; }

void ClearInputFlags() {
  HitUse = 0;
  HitJump = 0;
  DownUse = 0;
  DownLeft = 0;
  DownRight = 0;
}

void ReadHeroControls() {
  JudgeFall();

  // The hits are used up whether or not a door transit lets them act.
  const int32_t hitLeft = pf::KeyHit(KeyLeft);
  const int32_t hitRight = pf::KeyHit(KeyRight);
  const int32_t hitUse = pf::KeyHit(KeyUse);
  const int32_t hitJump = pf::KeyHit(KeyJump);
  const int32_t mouseJump = pf::MouseHit(MouseJumpButton);
  const int32_t mouseUse = pf::MouseHit(MouseUseButton);
  if (HeroDoor != 0) return;

  if (hitLeft > 0 && HeroState == kHeroHiding) HeroState = HeroSavedState;
  if (hitRight > 0 && HeroState == kHeroHiding) HeroState = HeroSavedState;
  if (hitUse > 0 && InNormalMode()) HitUse = 1;
  if (hitJump > 0) {
    HitJump = 1;
    ResetIdleTimer();
  }
  if (pf::KeyDown(KeyUse)) {
    DownUse = 1;
    ResetIdleTimer();
  }
  if (pf::KeyDown(KeyLeft)) {
    DownLeft = 1;
    ResetIdleTimer();
  }
  if (pf::KeyDown(KeyRight)) {
    DownRight = 1;
    ResetIdleTimer();
  }
  // The pointer steers with a dead band of 16 pixels to each side: with the hero at screen x 400,
  // a pointer at 416 does nothing and one at 417 walks him right.
  if (DashTime == 0 && InputMode == kInputMouse) {
    const int64_t hx = pf::ToInt(HeroX - CameraX);
    const int64_t offset = static_cast<int64_t>(pf::MouseX()) - hx;
    if (offset > 16) DownRight = 1;
    if (offset < -16) DownLeft = 1;
    ResetIdleTimer();
  }
  if (mouseJump > 0) {
    HitJump = 1;
    ResetIdleTimer();
  }
  if (mouseUse > 0) {
    if (HeroState == kHeroHiding) {
      HeroState = kHeroNormal;
    } else {
      // The use button also lets go of a ledge.
      HitUse = 1;
      HeroGrab = 0;
      // TryLedgeGrab refuses for 512 ms after this stamp; without it he could catch the same ledge
      // again at once.
      JumpStamp = pf::MilliSecs();
    }
  }
}

void AutoWalkHero() {
  if (HeroY > static_cast<float>(AreaBottom - 50)) {
    HeroSY = -7.0f;
    HeroJump = 1;
    return;
  }
  const float centre = static_cast<float>(AreaLeft) +
                       static_cast<float>(std::llabs(static_cast<int64_t>(AreaLeft) - AreaRight)) * 0.5f;
  if (HeroX < centre) {
    DownRight = 1;
    HeroDir = 1;
    HeroSX = 2.0f;
  } else {
    DownLeft = 1;
    HeroDir = -1;
    HeroSX = -2.0f;
  }
}

void ApplyScriptedControls() {
  ClearInputFlags();
  // AutoHit is used up by one frame, while AutoLeft and AutoRight hold until ClearAutoInputFlags.
  if (AutoHit == 1) {
    HitUse = 1;
    AutoHit = 0;
  }
  if (AutoLeft == 1) DownLeft = 1;
  if (AutoRight == 1) DownRight = 1;
  if (ZoneStayCounter == 0) ResetIdleTimer();
  // The exact comparison works because EndAnimation sets HeroFrame to HeroMaxFrame when the hang
  // animation runs out.
  if (HeroFrame == static_cast<float>(HeroMaxFrame) && HeroGrab != 0) HitUse = 1;
}

void ClearAutoInputFlags() {
  AutoHit = 0;
  AutoUp = 0;
  AutoDown = 0;
  AutoLeft = 0;
  AutoRight = 0;
}
