// The hero's input for one frame: the player's keys and mouse, the scripted
// flags, the automatic walk off a teleporter; and the fall damage judged
// when he lands.
#pragma once
#include <cstdint>

// The values of HeroState.
enum HeroMode : int32_t {
  kHeroNormal = 0,  // also every value not listed
  kHeroHiding = 1,
  kHeroInVehicle = 2,
  kHeroAbsent = 3,
  kHeroWalkingOut = 4,
  kHeroAutoControlled = 5,
  kHeroAtVehicleStop = 6,
  kHeroFrozen = 7,
  kHeroEnteringExit = 8,
  kHeroRidingOut = 9,
};

// Normal play on foot: 0 and every value that names no other mode.
bool InNormalMode();

// Fall damage, then the bound keys and mouse buttons into the input flags.
void ReadHeroControls();
// Walks the hero off an automatic teleporter (or jumps him out of a pit).
void AutoWalkHero();
// The input flags from the scripted flags (walking out, scripted control).
void ApplyScriptedControls();
// Clears every scripted flag.
void ClearAutoInputFlags();
// Clears the five input flags of the frame.
void ClearInputFlags();
