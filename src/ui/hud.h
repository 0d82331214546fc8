// The head-up display over the level, and the goal arrow.
#pragma once
#include <cstdint>

// Everything of the head-up display, in its order; the caller has set the
// scale to (UIScale, UIScale).
int32_t DrawHud();
// The arrow towards the nearest fairy or the exit; pulse is its scale plus 0.1.
int32_t DrawGoalArrow(float pulse);
