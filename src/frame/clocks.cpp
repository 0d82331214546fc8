#include "frame/clocks.h"

// Placeholder until the clocks land.
int32_t TickGameClock() { return 0; }
