// The per-frame work of the screen "game": one simulation step of the level,
// then its drawing.
#pragma once
#include <cstdint>

int32_t RunGameFrame();
