// PENDING: calls of the hero and game-frame code into modules that are being
// written at the same time (area entry). The declarations
// below and their stand-ins in pending_hero_calls.cpp go when those modules
// land; their own headers then take the place of this one.
#pragma once
#include <cstdint>

// Area entry: rebuilds the live lists of the area that holds the hero.
int32_t EnterArea();
