#include "frame/game_main.h"

int GameMain() { return 0; }
