#include "frame/game_main.h"

// The program entry: everything happens in GameMain.
int main() { return GameMain(); }
