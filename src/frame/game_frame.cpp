/*
 * Advances play by one frame and draws it. Counters go first, then the hero, whose HeroState picks
 * a branch in UpdateHero, then the rest of the level, the scripts and the drawing. The steps work
 * on shared globals, so their order decides whether one sees this frame's values or the last
 * frame's. A change of screen does not cut the frame short: the remaining steps still run.
 */
#include "frame/game_frame.h"

#include "frame/clocks.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "frame/sound.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "play/bags.h"
#include "play/enemies.h"
#include "play/health.h"
#include "play/hero_animation.h"
#include "play/hero_controls.h"
#include "play/hero_movement.h"
#include "play/hero_physics.h"
#include "play/items.h"
#include "play/movers.h"
#include "play/particles.h"
#include "world/area.h"
#include "play/subjects.h"
#include "play/vehicle.h"
#include "play/weather.h"
#include "play/zones.h"
#include "script/runners.h"
#include "ui/level_drawing.h"

namespace {

constexpr int kVkEnter = 13;
constexpr int kVkEsc = 27;

std::vector<std::string>* gTrace = nullptr;

// Calls op, noting its name in the trace.
template <typename Op>
void Run(const char* name, Op op) {
  if (gTrace) gTrace->emplace_back(name);
  op();
}

// The lambda captures nothing, so op must name a function callable without arguments; other calls
// go through Run directly.
#define RUN(op) Run(#op, [] { op(); })

// Physics, then the move through the walls (or, while hanging, the probe of
// the wall in front), then the area edges.
void MoveHeroStep() {
  RUN(UpdateHeroPhysics);
  if (HeroGrab == 0)
    RUN(MoveHero);
  else
    RUN(ProbeHeroFront);
  RUN(ClampHeroToArea);
}

void LeaveLevelAfterExit(int32_t way) {
  RUN(TriggerExitZones);
  LastWay = way;
  Run("StartTransition", [] { StartTransition(1, kTransitionLeaveLevel); });
}

// At TeleportLatch 0 the input flags are cleared each frame and, unless the hero is stunned, read
// anew; at 1 AutoWalkHero runs instead. A HeroStar of 2 skips the controls for two frames, yet
// physics, movement and animation go on.
void UpdateHeroOnFoot() {
  if (TeleportLatch == 0) ClearInputFlags();
  if (TeleportLatch == 1) RUN(AutoWalkHero);
  if (HeroStar > 0) {
    // Stunned: every hit made meanwhile is dropped.
    HeroStar -= 1;
    pf::KeyHit(KeyLeft);
    pf::KeyHit(KeyRight);
    pf::KeyHit(KeyUse);
    pf::KeyHit(KeyJump);
    for (int button = 1; button <= 3; ++button) pf::MouseHit(button);
  } else if (TeleportLatch == 0) {
    RUN(ReadHeroControls);
  }
  MoveHeroStep();
  RUN(UpdateHeroAnimation);
}

void UpdateHero() {
  switch (HeroState) {
    case kHeroInVehicle:
      HeroStar = InvulnerableTime;
      RUN(UpdateVehicleControls);
      RUN(MoveVehicle);
      RUN(AnimateVehicle);
      break;
    case kHeroAbsent:
    case kHeroRidingOut:
      break;
    case kHeroWalkingOut:
      RUN(ApplyScriptedControls);
      RUN(UpdateHeroPhysics);
      // The hero has to be more than 20 pixels past an edge: with AreaRight at 1000 the transition
      // starts once HeroX exceeds 1020.
      if (HeroX + 20.0f < static_cast<float>(AreaLeft) || HeroX - 20.0f > static_cast<float>(AreaRight)) {
        LeaveLevelAfterExit(1);
        HeroSX = 0.0f;
        HeroSY = 0.0f;
      } else {
        RUN(MoveHero);
        RUN(ClampHeroToArea);
      }
      RUN(UpdateHeroAnimation);
      break;
    case kHeroAutoControlled:
      RUN(ApplyScriptedControls);
      MoveHeroStep();
      RUN(UpdateHeroAnimation);
      break;
    case kHeroAtVehicleStop:
      RUN(UpdateHeroAnimation);
      break;
    case kHeroFrozen:
      // The hero thaws when the count passes below 0: from 2 it goes 1, 0, -1, so the third frame
      // ends the freeze. Movement still runs in that frame.
      HeroIce = pf::AddSat(HeroIce, -1);
      if (HeroIce < 0) {
        HeroIce = 0;
        HeroState = kHeroNormal;
      }
      MoveHeroStep();
      break;
    case kHeroEnteringExit:
      HeroFrame = HeroFrame + 0.164f;
      if (HeroFrame > static_cast<float>(HeroMaxFrame)) LeaveLevelAfterExit(2);
      break;
    default:
      UpdateHeroOnFoot();
      break;
  }
}

// The ninja dash: on the ground a jump, in the air or under water a push
// down, and a burst of speed ahead.
void Dash() {
  PlaySfx("up", 0);
  // In the air and in water at once the two pushes add up to 18. HeroJump must be tested before it
  // is set to 1 below.
  if (HeroJump != 0) HeroSY = HeroSY + 11.0f;
  if (HeroInWater != 0) HeroSY = HeroSY + 7.0f;
  if (HeroJump == 0 && HeroInWater == 0) HeroSY = HeroSY - HeroJumpSpeed;
  HeroSX = 0.0f;
  HeroNSX = static_cast<float>(HeroDir) * HeroMaxSpeed * 2.5f;
  DashTime = 20;
  JumpForm = 1;
  HeroJump = 1;
}

// Esc or Enter: the pause menu, or out of a side room.
void PauseOrLeaveSideRoom() {
  if (TvMode == 0) {
    SetScreen("main");
    PlaySfx("unselect", 0);
    return;
  }
  PlaySfx("unselect", 0);
  HeroState = kHeroNormal;
  HeroSavedState = kHeroNormal;
  HeroX = static_cast<float>(TvReturnX);
  HeroY = static_cast<float>(TvReturnY);
  TvMode = 0;
  ClearAutoInputFlags();
  HeroDoor = 0;
  SetHeroAnimation(0, 1);
  RUN(EnterArea);
}

}  // namespace

void SetGameFrameTrace(std::vector<std::string>* trace) { gTrace = trace; }

int32_t RunGameFrame() {
  RUN(ClampProgress);
  RUN(TickPlayTime);
  RUN(TickGameClock);
  FadeCounter = 0;
  if (Lives < 1) Run("SetScreen", [] { SetScreen("gameover"); });
  UpdateHero();
  RUN(UpdateMovers);
  HeroColl = 0;
  RUN(UpdateHintFade);
  RUN(UpdateFallingWalls);
  if (ItemPause > 0) {
    ItemPause -= 1;
  } else {
    RUN(UpdateItems);
    RUN(RevealHiddenThings);
  }
  if (HeroState != kHeroAbsent) RUN(UpdateZones);
  // Has to follow UpdateZones: it uses the PromptDirection asked for in this frame and then sets
  // it back to -1, so without a new request the prompt fades out.
  RUN(UpdatePromptFade);
  RUN(UpdateParticles);
  RUN(LimitCounters);
  RUN(UpdateFades);
  RUN(UpdateEnemies);
  RUN(UpdateSubjects);
  Run("ChangeHeroHealth", [] { ChangeHeroHealth(0, 0); });
  RUN(TickQuake);
  RUN(UpdateWeather);
  if (PointerWarpPulse == 2) RUN(FollowHeroWithPointer);
  RUN(RunLevelScripts);
  if (DashTime <= 0 && SkillNinja == 1 && HitUse == 1 && HeroState == kHeroNormal && HeroDoor == 0 &&
      CarriedBag == -1)
    RUN(Dash);
  RUN(ThrowBag);
  RUN(DrawLevel);
  RUN(UpdateTransition);
  // Both keys are read even while WorldMapOn blocks their effect, so a press made then is used up
  // and does not act later.
  const bool esc = pf::KeyHit(kVkEsc) > 0;
  if (esc && WorldMapOn == 0) PauseOrLeaveSideRoom();
  const bool enter = pf::KeyHit(kVkEnter) > 0;
  if (enter && WorldMapOn == 0) PauseOrLeaveSideRoom();
  return 0;
}
