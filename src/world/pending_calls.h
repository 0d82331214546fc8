// Calls from the world code into modules that are still being written: the
// save slots, the text sets and the sound module (first block), and the
// start-up, display, screens, input and built-in pictures (second block).
// Each is a stand-in with the owner's name and signature, until the owner
// lands; then the declarations give way to the owners' headers.
#pragma once
#include <cstdint>
#include <string>

#include "platform/gfx.h"

// --- Save slots, text sets, sound -------------------------------------------
// Writes the current save slot.
int32_t SaveSlot();
// Empties the object lists of the level: BackList, WallList, UseList,
// EnemyList, ParticleList, AreaList, TriggerList, BackRecordList,
// WallRecordList, UseRecordList, EnemyRecordList, SubjectList.
int32_t ClearLevelObjects();
// Replaces the world text sets by those of the current world.
int32_t LoadWorldTexts();
// Plays the effect of that name (force not 0 plays it even with effects off).
int32_t PlaySfx(const std::string& name, int32_t force);
// Switches the music to track (0 menu, 1 game over, 2..20 the world's).
int32_t SetMusic(int32_t track);

// --- Start-up, display, screens, input --------------------------------------
// A modal message box; a warning when serious is not 0.
int32_t ShowMessage(const std::string& text, int32_t serious);
// The tint of the level and the hero.
int32_t SetTint(int32_t red, int32_t green, int32_t blue);
// The hero was just controlled.
int32_t ResetIdleTimer();

// Thrown by ExitProgram; main ends the process with status.
struct ProgramExit {
  int status = 0;
};
// Closes the display and ends the program with status.
[[noreturn]] void ExitProgram(int32_t status);

// Built-in pictures that start-up loads.
extern pf::Picture LoadBarImage;  // the loading bar, 10 cells
extern pf::Picture RectBoxImage;  // the common item touch box
extern pf::Picture SensorImage;   // the small probe box
