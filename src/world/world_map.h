// The signs of the world map and the progress of each world: the levels
// reached that have a sign (islands), the levels whose great fairy was found
// (secrets) and the world script variables.
#pragma once
#include <cstdint>
#include <string>

// Reads the signs from a map file (Int32 n, then n records of x, y, stage,
// tip) into SignList, closed, then opens those of the islands reached.
int32_t ReadMapFile(const std::string& path);
// Opens every sign of that stage.
int32_t OpenSignsOfStage(int32_t stage);
// Finds the current world's progress record or appends an empty one.
int32_t EnsureWorldProgress();
// Adds a level to the current world's secret or island set. Only levels that
// have a sign become islands.
int32_t AddSecret(int32_t level);
int32_t AddIsle(int32_t level);
// 1 when the level is in the current world's set, else 0. The value 0 marks
// an empty entry, so level 0 counts as present while any entry is empty.
int32_t HasSecret(int32_t level);
int32_t HasIsle(int32_t level);
// Opens every sign whose stage is an island of the current world.
int32_t OpenSignsFromProgress();
// Removes the progress of every world, then every sign.
int32_t ClearProgress();

// The id of the current world (line 2 of its header); "" when none is loaded.
std::string CurrentWorldKey();
