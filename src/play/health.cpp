/*
 * Keeps the hero's health and lives, the transitions around death and leaving a level, the rating
 * and a few counters. ChangeHeroHealth is the way in for damage: when health runs out it books the
 * lost rating and starts the death transition, which takes a life and hides the hero.
 * UpdateTransition then polls until the delay or the exit ride is over and loads the level. These
 * steps work together through global state, mainly HeroState, InvulnerableTime and the Transition
 * values.
 */
#include "play/health.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "frame/game_state.h"
#include "frame/screens.h"
#include "frame/sound.h"
#include "frame/text_sets.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/hero_animation.h"
#include "play/hero_controls.h"
#include "play/movers.h"
#include "play/particles.h"
#include "world/level_file.h"

namespace {

// Both the upper limit of HeroHp and a special delta: passing exactly this amount to
// ChangeHeroHealth refills the hero in any state.
constexpr int32_t kFullHealth = 70;
constexpr int32_t kZoneRating = 28;
constexpr int32_t kZoneExitRide = 30;
// How long the dead hero waits before the level restarts.
constexpr int64_t kDeathDelayMs = 3000;

void StartDeath() {
  HeroSX = 0.0f;
  HeroSY = 0.0f;
  HeroNSX = 0.0f;
  RoadSpeed = 0.0f;
  HeroGrab = 0;
  CarriedBag = -1;
  Lives = pf::AddSat(Lives, -1);
  // Must come before the refill: the absent state makes ChangeHeroHealth skip its damage and death
  // part, and keeps later hits from costing another life during the delay.
  HeroState = kHeroAbsent;
  ChangeHeroHealth(kFullHealth, 30);
  for (int i = 0; i < 55; ++i) {
    const int32_t x = pf::ToInt(HeroX + pf::Rnd(-5.0f, 5.0f));
    const int32_t y = pf::ToInt(HeroY + pf::Rnd(-5.0f, 5.0f));
    SpawnParticle(1, x, y, 0, "");
  }
}

void StartReappear() {
  HeroState = kHeroNormal;
  HeroSavedState = kHeroNormal;
  PromptAlpha = 0.0f;
  PromptDirection = -1;
  TransitionKind = kTransitionNone;
  TransitionOn = 0;
  HeroSX = 0.0f;
  HeroSY = 0.0f;
  SpawnParticle(0, pf::ToInt(HeroX), pf::ToInt(HeroY), 45, "");
  SetHeroAnimation(14, 1);
}

}  // namespace

// A loss counts only while the hero is present and not invulnerable; a gain needs only his
// presence. A call with 0, 0 acts as the tick that runs invulnerability down by one.
int32_t ChangeHeroHealth(int32_t delta, int32_t invulnFrames) {
  // Stands outside the test below because StartDeath refills a hero who is already absent.
  if (delta == kFullHealth) HeroHp = kFullHealth;
  if ((delta > 0 || InvulnerableTime <= 0) && HeroState != kHeroAbsent) {
    HeroHp = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(HeroHp) + delta, INT32_MIN, INT32_MAX));
    if (delta < 0) {
      if (HeroInWater == 0) {
        SpawnParticle(54, pf::ToInt(HeroX), pf::ToInt(HeroY), 0, "");
      } else {
        const int32_t x = pf::ToInt(HeroX + static_cast<float>(HeroDir) * 15.0f + pf::Rnd(-5.0f, 5.0f));
        const int32_t y = pf::ToInt(HeroY + pf::Rnd(-3.0f, 3.0f));
        SpawnParticle(56, x, y, 0, "");
      }
    }
    if (HeroHp > kFullHealth) HeroHp = kFullHealth;
    if (delta < 0) PlaySfx("over", 0);
    if (HeroHp <= 0) {
      AdjustRating(kResultLose);
      // Has to precede StartTransition, which refills health to 70 through StartDeath; zeroing
      // afterwards would undo that.
      HeroHp = 0;
      StartTransition(1, kTransitionDeath);
      PlaySfx("over", 0);
    }
  }
  // Runs even when the loss was refused, so a hit can restart the count. 30 becomes 150, which
  // takes 150 calls with delta 0 to run out.
  if (invulnFrames != 0)
    InvulnerableTime = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(invulnFrames) * 5, INT32_MIN, INT32_MAX));
  if (delta == 0 && InvulnerableTime > 0) InvulnerableTime -= 1;
  return 0;
}

void StartTransition(int32_t on, int32_t kind) {
  if (on == 1) {
    TransitionStart = pf::MilliSecs();
    TransitionKind = kind;
  } else {
    TransitionKind = kTransitionNone;
  }
  TransitionOn = on;
  // Comes after the fields are set because StartReappear clears TransitionKind and TransitionOn
  // again: reappearing is done at once and leaves nothing to poll.
  if (kind == kTransitionDeath)
    StartDeath();
  else if (kind == kTransitionReappear)
    StartReappear();
}

void UpdateTransition() {
  if (TransitionOn != 1) return;
  if (TransitionKind == kTransitionDeath) {
    if (pf::MilliSecsSince(TransitionStart) > kDeathDelayMs) LoadLevel(LevelNumber);
  } else if (TransitionKind == kTransitionLeaveLevel) {
    // The ride started by TriggerExitZones holds the level change back until ExitRideOn is 0
    // again.
    if (ExitRideOn == 0) {
      StartTransition(1, kTransitionReappear);
      LoadLevel(ExitTarget);
    }
  }
}

void TriggerExitZones() {
  for (const std::shared_ptr<ZType>& z : TriggerList) {
    // There is no break, so each exit zone of the current area starts its own mover group.
    if (z->tip != kZoneExitRide || z->Area != CurrentArea) continue;
    ExitRideOn = 1;
    HeroState = kHeroRidingOut;
    HeroSavedState = kHeroRidingOut;
    StartMoverGroup(z->id, 0);
  }
}

void AdjustRating(int32_t result) {
  std::shared_ptr<ZType> zone;
  for (const std::shared_ptr<ZType>& z : TriggerList) {
    if (z->tip == kZoneRating && z->Area == CurrentArea) {
      zone = z;
      break;
    }
  }
  // Without a rating zone in the current area the result changes neither the rating, the
  // statistics nor the screen.
  if (!zone) return;
  RatingLines.fill(std::string());
  SetScreen("rating");
  if (result == kResultLose) {
    RatingLines[0] = GetText(11, "other");
    Statistics[3] = pf::AddSat(Statistics[3], 1);
  } else if (result == kResultDraw) {
    RatingLines[0] = GetText(12, "other");
  } else {
    RatingLines[0] = GetText(13, "other");
    Statistics[2] = pf::AddSat(Statistics[2], 1);
  }
  // The zone's id is the stake. The change is cut so that a loss stops at 0 and a win at 100: a
  // win worth 10 at rating 95 adds only 5.
  int64_t delta = static_cast<int64_t>(zone->id) * result;
  if (result == kResultLose && Rating + delta < 0) delta = -static_cast<int64_t>(Rating);
  if (result == kResultWin && Rating + delta > 100) delta = 100 - static_cast<int64_t>(Rating);
  const int64_t rating = std::clamp<int64_t>(Rating + delta, INT32_MIN, INT32_MAX);
  // Taken again after clamping, so the line shown to the player is the change really applied.
  delta = rating - Rating;
  Rating = static_cast<int32_t>(rating);
  RatingLines[1] = GetText(14, "other") + " " + (delta > 0 ? "+" : "") + std::to_string(delta);
}

void LimitCounters() {
  if (Lives > 99) Lives = 99;
  if (Treasure > 99) {
    // Starts over from 0 instead of subtracting 100, so one call gives one life however large the
    // count was.
    Treasure = 0;
    Lives = pf::AddSat(Lives, 1);
    PlaySfx("1 up", 0);
    SpawnParticle(45, pf::ToInt(HeroX), pf::ToInt(HeroY), 5, "text");
  }
  if (GreatFairies > 99) GreatFairies = 99;
  if (Gold > 99) Gold = 99;
}

void TickQuake() {
  if (QuakeTime > 0) QuakeTime -= 1;
}

void SpawnLockPieces(int32_t colour) {
  // These values serve every colour other than 1 and 2. Each entry yields one piece at the hero's
  // position.
  int32_t params[3] = {0, 1, 1};
  if (colour == 1) {
    params[0] = 3;
    params[1] = 5;
    params[2] = 5;
  } else if (colour == 2) {
    params[0] = 2;
    params[1] = 4;
    params[2] = 4;
  }
  for (int32_t param : params) SpawnParticle(7, pf::ToInt(HeroX), pf::ToInt(HeroY), param, "");
}
