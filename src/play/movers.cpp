#include "play/movers.h"

// Movers come later; until then no group moves.
int32_t StartMoverGroup(int32_t, int32_t) { return 0; }
int32_t UpdateMovers() { return 0; }
