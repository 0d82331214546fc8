// The statistics room ("mroom") and the high-score table that it shares with
// the player-profile and cups screens. Rows of both are padded with dots so
// that label and value fill one column.
#pragma once
#include <cstdint>
#include <string>

// The table of the ten best scores: heading, then name, dots and score.
int32_t DrawHighScores();
// The sixteen rows of the current player's statistics, then the pointer.
int32_t DrawStatistics();
// The label of statistics row 1..16 from the game text set "stat", setting
// the drawing colour on the rows that start a group; "" (and no colour) when
// there is no such set.
std::string GetStatisticLabel(int32_t row);
// The value of statistics row 1..16; "" for the rows without one. Row 8, the
// play time, first counts the second that may have passed.
std::string GetStatisticText(int32_t row);
// text + (width - the lengths of text and tail) dots + tail; no dots when
// that count is 0 or less.
std::string PadWithDots(const std::string& text, const std::string& tail, int64_t width);
