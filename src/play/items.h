// The update pass over the live items of the area.
#pragma once
#include <cstdint>

// One pass over UseList: item motion, touching and taking.
int32_t UpdateItems();
