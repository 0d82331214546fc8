// The ten save slots (player profiles) under the per-user folder.
#pragma once
#include <cstdint>

// Creates AppDataDir + "save" (with missing parents) when it is not a folder.
int32_t EnsureSaveFolder();
// Makes slot 1..10 current, asking for a name when it is empty.
int32_t SelectSlot(int32_t slot);
// Writes the current slot (only while SaveEnabled is 1).
int32_t SaveSlot();
// Reads the player names of all ten slots into SlotTitles.
int32_t ReadSlotTitles();
// Restores the current world's counters of the player.
int32_t RestoreWorldProgress();
