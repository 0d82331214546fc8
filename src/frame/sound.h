// Sound effects by name and the one music track.
//
// Each effect name plays one of the built-in sounds (Sounds[1..44]) and has a
// repeat guard: a name asked for again within its guard time plays nothing.
// Some names share one guard slot, so that one of them silences the other.
#pragma once
#include <cstdint>
#include <string>

// One row of the table of effect names.
struct SfxEntry {
  const char* name;
  int32_t sound;      // the element of Sounds that plays
  int32_t guardMs;    // the least time between two plays
  int32_t guardSlot;  // the element of SoundLastPlayed that keeps the last play
};

// The effect of that name, or nullptr (names match exactly, case included).
const SfxEntry* FindSfx(const std::string& name);

// Plays the effect of that name unless its guard time has not passed since
// its slot last played. With the sound option off only force 1 plays.
int32_t PlaySfx(const std::string& name, int32_t force);

// Switches the music to track 0..20 (0 menu, 1 game over, 2..20 the world's)
// unless that track is the current one, then applies the music volume
// (volume 0 pauses the channel). Track -1 only applies the volume; any other
// number is ignored.
int32_t SetMusic(int32_t track);
