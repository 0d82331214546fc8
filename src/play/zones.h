// Trigger zones of the current area.
#pragma once
#include <cstdint>

// One pass over the zones of the current area.
int32_t UpdateZones();
