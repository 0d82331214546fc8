#include "ui/hud.h"

// The head-up display comes with its own work; until then nothing is drawn.
int32_t DrawHud() { return 0; }

int32_t DrawGoalArrow(float /*pulse*/) { return 0; }
