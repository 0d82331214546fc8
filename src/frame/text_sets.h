// The program's and the current world's text sets.
#pragma once
#include <cstdint>
#include <string>

// Reads the game index and every game text set.
int32_t LoadGameTexts();
// Line index of the set setName: positive from the game's sets, negative from
// the current world's; index 0 gives setName itself.
std::string GetText(int32_t index, const std::string& setName);
