// The hero's animation and the area rule for x positions.
#pragma once
#include <cstdint>

// The area that holds x: 1 from -50 on, else |x - 1073| / 1124 + 1 (integer
// division), so areas lie side by side to the left of area 1.
int32_t GetAreaOfX(int32_t x, int32_t spare = 0);

// Starts animation anim (a row of HeroAnimTable) at frame.
int32_t SetHeroAnimation(int32_t anim, int32_t frame);
