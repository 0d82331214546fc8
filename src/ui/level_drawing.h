// Drawing of the level and the head-up display.
#pragma once
#include <cstdint>

int32_t DrawLevel();
