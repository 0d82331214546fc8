/*
 * Turns the frame's input flags and timers into the speeds that MoveHero applies afterwards.
 * Friction and gravity come first, so that a jump can then set its full speed; walking comes
 * before the dash timer, which holds HeroSX to HeroMaxSpeed outside a dash. HeroSX is the speed he
 * walks with, HeroNSX a second horizontal speed that fades by itself. The check for falling out of
 * the level runs last and may relocate the hero or start his death.
 */
#include "play/hero_physics.h"

#include <cmath>
#include <cstdint>

#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/health.h"
#include "play/hero_animation.h"
#include "play/hero_controls.h"
#include "play/particles.h"
#include "world/area.h"

namespace {

// Below this y the hero has fallen out of the level.
constexpr float kLevelBottom = 1020.0f;

void ApplyFriction() {
  if (HeroState == kHeroFrozen)
    HeroSX = HeroSX * 0.985f;
  else if (DashTime != 0)
    HeroSX = HeroSX * 0.95f;
  else if (DownLeft == 0 && DownRight == 0)
    HeroSX = HeroSX * 0.5f;

  if (std::fabs(HeroNSX) > 0.15f)
    HeroNSX = HeroNSX * 0.925f;
  else
    HeroNSX = 0.0f;
}

void ApplyGravityAndAir() {
  if (HeroInWater == 0) {
    // The cap acts before gravity is added, so a long fall runs at up to 5.25; under water it acts
    // last and holds him to 2.
    if (DashTime <= 0 && HeroSY > 5.0f) HeroSY = 5.0f;
    if (HeroAct != kAnimStillPose) HeroSY = HeroSY + 0.25f;
    Oxygen = 0;
    return;
  }
  Oxygen = pf::AddSat(Oxygen, 1);
  if (Oxygen > MaxOxygen) {
    // Stepping back by 5 spaces the losses: with MaxOxygen 100 the count goes from 101 to 95 and
    // exceeds 100 again six frames later.
    Oxygen = pf::AddSat(MaxOxygen, -5);
    ChangeHeroHealth(pf::Rand(-1, 0), 0);
  }
  if (pf::Rand(-116, 116) > 114) {
    PlaySfx("bulp", 0);
    const int32_t bx = pf::ToInt(HeroX + static_cast<float>(HeroDir) * 15.0f + pf::Rnd(-5.0f, 5.0f));
    const int32_t by = pf::ToInt(HeroY + pf::Rnd(-3.0f, 3.0f));
    SpawnParticle(56, bx, by, 0, "");
  }
  HeroSY = HeroSY + 0.1f;
  if (DashTime <= 0 && HeroSY > 2.0f) HeroSY = 2.0f;
}

// The walking key of one direction (-1 left, +1 right).
void Walk(int32_t dir) {
  if (HeroState == HeroSavedState) {
    HeroSX = HeroSX + static_cast<float>(dir) * 0.15f;
    HeroDir = dir;
    HeroWalking = 1;
  } else if (HeroDir == -dir) {
    // Out of a hiding place the other way: he drops out of it.
    HeroJump = 1;
    HeroSY = 0.0f;
  }
}

void LeaveHiding() {
  if (HeroState == kHeroHiding) HeroState = HeroSavedState;
}

void Jump() {
  if (HeroInWater != 0) {
    // A swim stroke, as often as the key is hit.
    JumpForm = 1;
    HeroGrab = 0;
    PlaySfx("bulp", 0);
    HeroSY = -3.5f;
    LeaveHiding();
    return;
  }
  if (HeroJump == 0) {
    HeroGrab = 0;
    PlaySfx("select", 0);
    HeroSY = -HeroJumpSpeed;
    HeroJump = 1;
    LeaveHiding();
  } else if (HeroJump == 1 && SkillDoubleJump != 0 && HeroDJump == 0) {
    HeroDJump = 1;
    JumpForm = 1;
    HeroGrab = 0;
    PlaySfx("up", 0);
    HeroJump = 1;
    LeaveHiding();
    HeroSY = -HeroJumpSpeed;
  }
}

void RunDashTimer() {
  if (DashTime > 0) {
    // Unsigned, because a negative clock value would give a remainder of 0 or below and the trail
    // would stop.
    if (static_cast<uint32_t>(pf::MilliSecs()) % 3 == 1) SpawnParticle(55, pf::ToInt(HeroX), pf::ToInt(HeroY), 0, "");
    DashTime -= 1;
    // The dash itself is carried by HeroNSX.
    if (StreamRide == 0) HeroSX = static_cast<float>(HeroDir);
  } else {
    StreamRide = 0;
    if (HeroSX > HeroMaxSpeed) HeroSX = HeroMaxSpeed;
    if (HeroSX < -HeroMaxSpeed) HeroSX = -HeroMaxSpeed;
  }
}

void RunChi() {
  if (HeroChi > 0) {
    HeroChi -= 1;
    if (ChiAura < 10) ChiAura += 1;
  }
  // Over the last frames of HeroChi the rise above and this fall cancel out, so ChiAura holds at
  // 9; once HeroChi is 0 it fades to 0 in nine frames.
  if (HeroChi < 10 && ChiAura > 0) ChiAura -= 1;
}

void CheckFallOut() {
  if (HeroState == kHeroHiding || TeleportLatch != 0 || !(HeroY > kLevelBottom)) return;
  if (CheckpointOn != 0) {
    HeroGrab = 0;
    HeroX = EndShowX;
    HeroY = EndShowY;
    HeroState = kHeroNormal;
    HeroSavedState = kHeroNormal;
    SetHeroAnimation(kAnimExitDoor, 1);
    AdjustRating(kResultLose);
    EnterArea();
  } else if (SkillAbyss != 0) {
    HeroY = kLevelBottom;
    HeroJump = 0;
    HeroDJump = 0;
  } else {
    // A loss is ignored while he is invulnerable, so the protection has to go first for the fall
    // to kill.
    InvulnerableTime = 0;
    ChangeHeroHealth(-70, 30);
  }
}

}  // namespace

void UpdateHeroPhysics() {
  // Taken before the move, so that UpdateHeroAnimation can tell whether he changed his whole
  // pixel.
  HeroLastWholeX = pf::ToInt(HeroX);
  if (HeroAct == kAnimEnterDoor) {
    RoadSpeed = 0.0f;
    HeroNSX = 0.0f;
    HeroSX = 0.0f;
    HeroSY = 0.0f;
  }
  ApplyFriction();
  ApplyGravityAndAir();
  // After gravity but before the jump: he hangs still in the niche, yet a jump can still set
  // HeroSY and take him out.
  if (HeroState == kHeroHiding) {
    HeroSX = 0.0f;
    HeroSY = 0.0f;
  }
  if (HeroDoor != 0 && HeroSY < 0.0f) HeroSY = 0.0f;
  if (DashTime == 0) {
    if (DownLeft == 1 && HeroDoor == 0 && HeroGrab == 0) Walk(-1);
    if (DownRight == 1 && HeroDoor == 0 && HeroGrab == 0) Walk(1);
  }
  if (HitJump == 1) Jump();
  if (DownUse == 1 && HeroGrab == 1) {
    // Uses up the key hit, so that it does not also count as a use of something else.
    HitUse = 0;
    HeroSY = 0.0f;
    HeroGrab = 0;
    HeroJump = 1;
    JumpStamp = pf::MilliSecs();
    PlaySfx("up", 0);
  }
  RunDashTimer();
  RunChi();
  CheckFallOut();
}
