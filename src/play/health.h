// The hero's health and death, the level transitions (death, leaving the
// level, reappearing), the ride out through exit-ride zones, the rating
// change after a challenge, the counter caps, the earthquake count and the
// pieces of a broken lock.
#pragma once
#include <cstdint>

// The values of TransitionKind.
enum TransitionType : int32_t {
  kTransitionVehicleDropOff = -2,
  kTransitionDeath = -1,
  kTransitionNone = 0,
  kTransitionLeaveLevel = 2,
  kTransitionReappear = 3,
};

// The argument of AdjustRating.
enum GameResult : int32_t { kResultLose = -1, kResultDraw = 0, kResultWin = 1 };

// Changes the hero's health by delta (70 heals fully, whatever the mode); a
// loss is ignored while invulnerable, but a non-zero invulnFrames always
// renews the invulnerability (invulnFrames * 5 frames). Health 0 starts the
// death. ChangeHeroHealth(0, 0) once a frame counts the invulnerability down.
// Returns 0.
int32_t ChangeHeroHealth(int32_t delta, int32_t invulnFrames);
// on 1 starts a transition of `kind` (replacing any pending one), on 0 ends
// it; applies the kind's start effect.
void StartTransition(int32_t on, int32_t kind);
// Carries out the pending transition; once a game frame.
void UpdateTransition();
// Starts the ride out through the exit-ride zones of the current area.
void TriggerExitZones();
// The rating screen and the rating change after a won, drawn or lost
// challenge; only in an area with a rating zone.
void AdjustRating(int32_t result);
// Caps the counters; 100 coins become a life.
void LimitCounters();
// Counts the earthquake down.
void TickQuake();
// Three pieces of a broken lock of colour 0..2 at the hero.
void SpawnLockPieces(int32_t colour);
