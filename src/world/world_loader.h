// Discovery of the worlds and loading of a world's assets.
#pragma once
#include <cstdint>

// Fills WorldTable from the folder "world" and loads the cup pictures.
int32_t ScanWorlds();
// Loads world w (a row of WorldTable).
int32_t LoadWorld(int32_t w);
// Adds step to the load percentage (at most 100) and redraws the bar.
int32_t DrawLoadingBar(int32_t step);
