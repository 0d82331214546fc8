// The player's settings: fourteen little-endian 32-bit integers in
// "options.dat" of the per-user folder, no header and no trailer.
#pragma once
#include <array>
#include <cstdint>

// The ninth value of the file: kept and written back, read by nothing else.
extern int32_t ReservedOption;

// The values a first run writes, in file order.
inline constexpr std::array<int32_t, 14> kDefaultOptions = {50, 1, 1, 1, 37, 39, 38,
                                                            40, 1, 1, 2, 1, 2, 1};

// Reads the options file (writing the defaults first when there is none) and
// applies it, which opens the display.
int32_t LoadOptions();
// Writes the fourteen values back. A file that cannot be written is left as
// it was; the game goes on.
int32_t SaveOptions();
// Sets the music channel to MusicVolume: paused at 0, else resumed at that
// loudness.
void ApplyMusicVolume();
// Applies the settings in file order except the slot: keepScreenMode not 0
// keeps the full-screen setting as it is. Reopens the display.
int32_t ApplyOptions(int32_t musicVolume, int32_t soundOn, int32_t fullScreen, int32_t blend,
                     int32_t keyLeft, int32_t keyRight, int32_t keyJump, int32_t keyUse,
                     int32_t reserved, int32_t mouseJumpButton, int32_t mouseUseButton,
                     int32_t keepScreenMode, int32_t resolution, int32_t hideCursor);
