// Reading a level file and setting the level up.
#pragma once
#include <cstdint>

// Loads level (0: the one after LevelNumber).
int32_t LoadLevel(int32_t level);
