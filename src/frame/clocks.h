// The game clock, play time, fades and hints.
#pragma once
#include <cstdint>

// Advances the game clock by one game minute per 500 ms.
int32_t TickGameClock();
