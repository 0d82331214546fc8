#include "world/high_scores.h"

// Placeholders until the high-score table lands.
int32_t LoadHighScores() { return 0; }
int32_t InsertHighScore(int32_t /*score*/) { return 0; }
