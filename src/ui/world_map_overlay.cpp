#include "ui/world_map_overlay.h"

// The world-map title comes with its own work; until then nothing is drawn.
int32_t DrawWorldMapOverlay() { return 0; }
