// The title and signs drawn over a world-map area.
#pragma once
#include <cstdint>

int32_t DrawWorldMapOverlay();
