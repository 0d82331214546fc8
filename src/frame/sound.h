// Named sound effects and the music track.
#pragma once
#include <cstdint>
#include <string>

// Plays the effect of that name (force not 0 plays it even with effects off).
int32_t PlaySfx(const std::string& name, int32_t force);
// Switches the music to track (0 menu, 1 game over, 2..20 the world's).
int32_t SetMusic(int32_t track);
