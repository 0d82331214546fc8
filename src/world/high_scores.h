// The high-score table "save\HiScore.dat" of the per-user folder.
#pragma once
#include <cstdint>

int32_t LoadHighScores();
// Enters PlayerName with that score.
int32_t InsertHighScore(int32_t score);
