#include "ui/level_drawing.h"

// Placeholder until the level drawing lands: draws nothing.
int32_t DrawLevel() { return 0; }
