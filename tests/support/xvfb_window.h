// For the play-throughs on the SDL backend under Xvfb: a player folder of
// their own with the options of a windowed game, and the window read back.
#pragma once
#include <cstdint>
#include <vector>

#include "support/platform_fixture.h"

namespace testsupport {

// Points the per-user folder (APPDATA) at folder and writes the game's
// default options there, but windowed (1024 x 768), so the game starts in a
// window of the display's own size.
void UseWindowedPlayerFolder(const TempFolder& folder);

// The window as it shows now; empty when it cannot be read whole.
std::vector<uint32_t> ReadWholeWindow();

}  // namespace testsupport
