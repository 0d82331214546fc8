// The text sets: every text the game shows is a set name and a line 1..30.
// The game's own sets (GameTextSets) come from "lang\id.sss" and the sets it
// names; the current world's (WorldTextSets) from the same files under
// "world\" + the world's folder + "\lang\". A set file's first line is a
// heading; its next 30 lines are the set's lines 1..30.
#pragma once
#include <cstdint>
#include <string>

// Reads the game index and every game set (once, at start-up).
int32_t LoadGameTexts();
// Replaces the world sets by those of the current world.
int32_t LoadWorldTexts();
// index 1..30: that line of the first game set named setName; -30..-1: line
// -index of the first world set of that name; 0: setName itself. "" for no
// such set and for any other index.
std::string GetText(int32_t index, const std::string& setName);
