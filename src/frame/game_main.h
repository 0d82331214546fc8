// The program entry of the game.
#pragma once

// Prepares the run, then runs the main loop until the game is quit. Returns
// the process exit status.
int GameMain();
