#include "ui/level_draw.h"

// The level drawing comes later; until then nothing is drawn.
int32_t DrawLevel() { return 0; }
