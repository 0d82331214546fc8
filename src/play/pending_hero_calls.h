// PENDING: calls of the hero and game-frame code into modules that are being
// written at the same time (level loading and area entry, screens, sound,
// text sets, level scripts, the built-in pictures). The declarations below
// and their stand-ins in pending_hero_calls.cpp go when those modules land;
// their own headers then take the place of this one.
#pragma once
#include <cstdint>
#include <string>

#include "platform/gfx.h"

// Level loading and area entry.
int32_t LoadLevel(int32_t level);
int32_t EnterArea();

// Screens.
int32_t SetScreen(const std::string& name);

// Sound effects.
int32_t PlaySfx(const std::string& name, int32_t force);

// Text sets.
std::string GetText(int32_t index, const std::string& setName);

// Level scripts.
int32_t RunLevelScripts();

// The built-in 10x10 probe picture (draw\sensore.bmp).
extern pf::Picture SensorImage;
