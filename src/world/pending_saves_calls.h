// STAND-INS: functions that the save slots use but that other modules own.
// Each is the smallest form that lets this code link and run; delete an entry
// here (and its body in pending_saves_calls.cpp) once its owner lands, and
// include the owner's header instead.
#pragma once
#include <cstdint>
#include <string>

// Owned by the hero's health and transitions. Stand-in: a delta of 70 gives
// full health; nothing else.
int32_t ChangeHeroHealth(int32_t delta, int32_t invulnFrames);

// Owned by the world progress. Stand-in with the whole behaviour (it is
// small): zeroes and removes every world-progress record, then every sign.
int32_t ClearProgress();
