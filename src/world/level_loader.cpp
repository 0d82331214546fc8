#include "world/level_loader.h"

// Placeholder until the level loader lands.
int32_t LoadLevel(int32_t /*level*/) { return 0; }
