// Drawing of the level and the head-up display.
#pragma once
#include <cstdint>

// Draws one whole frame of the level, the hero and the head-up display.
int32_t DrawLevel();
