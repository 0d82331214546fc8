#include "frame/game_frame.h"

// Placeholder until the game frame lands: does nothing.
int32_t RunGameFrame() { return 0; }
