// STAND-INS: operations that other parts of the game own and that the script
// calls. They are declared here with the smallest working stand-ins in
// pending_calls.cpp until their owners exist; then each declaration moves to
// the owner's header and its stand-in goes.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

// STAND-IN (touch test): 1 when the boxes of two pictures centred on their
// points, each shrunk by margin, overlap or touch.
int32_t ImagesOverlap(const pf::Picture& image1, int32_t x1, int32_t y1,
                      const pf::Picture& image2, int32_t x2, int32_t y2, int32_t margin);
