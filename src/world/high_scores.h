// The table of the ten best scores, HiScoreNames[1..10] and
// HiScoreValues[1..10] (row 1 the best), kept in AppDataDir + "save\HiScore.dat".
#pragma once
#include <cstdint>

// Reads the table; a missing or damaged file gives the default table, which
// is written at once.
int32_t LoadHighScores();
// Writes the table with its integrity trailer. A failed write is reported on
// standard error and the old file stays as it was.
int32_t SaveHighScores();
// Every row without a name gets its default name (line row + 1 of the game
// text set "score") and its default score; then the table is written (also
// when there is no such set, which leaves the rows as they are).
int32_t FillDefaultHighScores();
// Enters PlayerName with that score below every row of an equal or higher
// score; the last row drops out. A score that beats no row changes nothing.
int32_t InsertHighScore(int32_t score);
