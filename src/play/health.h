// The hero's health, death and level transitions.
#pragma once
#include <cstdint>

// Changes the hero's health by delta (70 heals fully).
int32_t ChangeHeroHealth(int32_t delta, int32_t invulnFrames);
