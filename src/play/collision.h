// The touch test of the whole game.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

// 1 when the boxes of the two pictures, centred on their points and each
// shrunk by margin, overlap or touch; else 0.
int32_t ImagesOverlap(const pf::Picture& image1, int32_t x1, int32_t y1,
                      const pf::Picture& image2, int32_t x2, int32_t y2, int32_t margin);

// The box that ImagesOverlap places for a picture at (x, y), for callers that
// test one box against many: BoxesTouch(BoxAt(a...), BoxAt(b...)) is
// ImagesOverlap(a..., b...).
struct TouchBox {
  int64_t left = 0;
  int64_t top = 0;
  int64_t width = 0;
  int64_t height = 0;
};
TouchBox BoxAt(const pf::Picture& image, int32_t x, int32_t y, int32_t margin);
inline bool BoxesTouch(const TouchBox& a, const TouchBox& b) {
  return !(a.left > b.left + b.width || a.left + a.width < b.left || a.top > b.top + b.height ||
           a.top + a.height < b.top);
}
