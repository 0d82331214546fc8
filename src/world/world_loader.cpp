#include "world/world_loader.h"

// Placeholders until the world loader lands: no world is found or loaded.
int32_t ScanWorlds() { return 0; }
int32_t LoadWorld(int32_t /*w*/) { return 0; }
int32_t DrawLoadingBar(int32_t /*step*/) { return 0; }
