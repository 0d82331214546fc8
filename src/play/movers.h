// Moving platform groups.
#pragma once
#include <cstdint>

// Starts group `group` towards its waypoint number n (0 the first).
int32_t StartMoverGroup(int32_t group, int32_t n);
// Moves the running groups one frame.
int32_t UpdateMovers();
