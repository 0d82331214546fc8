// The touch test of the whole game.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

// 1 when the boxes of the two pictures, centred on their points and each
// shrunk by margin, overlap or touch; else 0.
int32_t ImagesOverlap(const pf::Picture& image1, int32_t x1, int32_t y1,
                      const pf::Picture& image2, int32_t x2, int32_t y2, int32_t margin);
