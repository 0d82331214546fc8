// The ten save slots (player profiles) under the per-user folder, the world
// counters they keep, and the progress resets that go with them.
//
// Slot N (1..10) is the folder AppDataDir + "save\save " + N holding four
// identical copies "save 0" .. "save 3" of the slot file, each ended by the
// integrity trailer. Every save rewrites all four; a load takes the first
// copy that checks and parses completely.
#pragma once
#include <cstdint>
#include <string>

#include "platform/stream.h"

// The current slot's folder, AppDataDir + "save\save " + N; "" until a slot
// is selected or loaded (and then nothing is saved).
extern std::string SlotFolder;

// Creates AppDataDir + "save" (with missing parents) when it is not a folder.
int32_t EnsureSaveFolder();

// Makes slot 1..10 current (a number outside that range selects slot 1): its
// name comes from its files or, for an empty slot, from the name entry; the
// progress is reset, the slot loaded, and saved at once. With a world loaded,
// its record in the slot gives the counters (lives, treasure, health ...), so
// the save keeps what the slot held.
int32_t SelectSlot(int32_t slot);
// Reads slot N's first good copy into the globals; nothing when none is good.
int32_t LoadSlot(int32_t slot);
// Writes the high scores and the four copies of the current slot (only while
// SaveEnabled is 1). A copy that cannot be written is reported on standard
// error and the old file stays as it was.
int32_t SaveSlot();
// SlotTitles[1..10] := the player name of each slot ("" for an empty one).
int32_t ReadSlotTitles();
// Removes slot 1..10's folder with all it holds, then reads its title anew,
// so the list shows what a restart would. 1 when the slot now reads as empty
// (the current slot then saves nowhere until one is selected); 0, with a line
// on standard error, when a good copy is still found.
int32_t DeleteSlot(int32_t slot);

// Copies the current world's counters into its PersType record (made when
// missing); nothing before a world is loaded.
int32_t StoreWorldProgress();
// Takes the current world's counters back from its record when play starts.
int32_t RestoreWorldProgress();

// Level 0, start level 1, three lives, no treasure, full health, no great
// fairies, no bag; with keepScore 0 also no score, gold or tickets.
int32_t ResetProgress(int32_t keepScore);
// Empties the lists of the level's live objects and records.
int32_t ClearLevelObjects();

// The name as the slot file keeps it: its length, then one 16-bit code unit
// (Cyrillic letters as their Unicode code) per 32-bit integer.
int32_t WriteStringAsInts(pf::ByteWriter& out, const std::string& text);
// Reads count such integers back into code page 1251 text. A count of 0 or
// less gives ""; a count larger than the bytes left fails the reader.
std::string ReadStringAsInts(pf::ByteReader& in, int32_t count);
