// STAND-INS: functions and pictures that the save slots, the score table and
// the font text use but that other modules own. Each is the smallest form
// that lets this code link and run; delete an entry here (and its body in
// pending_saves_calls.cpp) once its owner lands, and include the owner's
// header instead.
#pragma once
#include <cstdint>
#include <string>

#include "platform/gfx.h"

// Owned by the built-in pictures loaded at start-up.
extern pf::Picture FontImage;       // 83 glyphs of 32 x 32
extern pf::Picture SmallFontImage;  // 83 glyphs of 16 x 16

// Owned by the hero's health and transitions. Stand-in: a delta of 70 gives
// full health; nothing else.
int32_t ChangeHeroHealth(int32_t delta, int32_t invulnFrames);

// Owned by the world progress. Stand-in with the whole behaviour (it is
// small): zeroes and removes every world-progress record, then every sign.
int32_t ClearProgress();

// Owned by the modal dialogs. Stand-in: the name that confirming an empty
// entry gives, "player " + the slot number; no dialog is shown.
std::string EnterPlayerName(int32_t slot);
