#include "play/collision.h"

#include "platform/numbers.h"

namespace {

// The left (or top) edge of a box of size s centred on c.
int64_t BoxStart(int32_t c, int32_t s) {
  return pf::ToInt(static_cast<float>(c) - static_cast<float>(s) * 0.5f);
}

}  // namespace

int32_t ImagesOverlap(const pf::Picture& image1, int32_t x1, int32_t y1,
                      const pf::Picture& image2, int32_t x2, int32_t y2, int32_t margin) {
  // Edge sums in 64 bits: positions from level data may lie anywhere.
  const int64_t w1 = int64_t{pf::PictureWidth(image1)} - margin;
  const int64_t w2 = int64_t{pf::PictureWidth(image2)} - margin;
  const int64_t left1 = BoxStart(x1, static_cast<int32_t>(w1));
  const int64_t left2 = BoxStart(x2, static_cast<int32_t>(w2));
  if (left1 > left2 + w2 || left1 + w1 < left2) return 0;
  const int64_t h1 = int64_t{pf::PictureHeight(image1)} - margin;
  const int64_t h2 = int64_t{pf::PictureHeight(image2)} - margin;
  const int64_t top1 = BoxStart(y1, static_cast<int32_t>(h1));
  const int64_t top2 = BoxStart(y2, static_cast<int32_t>(h2));
  if (top1 > top2 + h2 || top1 + h1 < top2) return 0;
  return 1;
}
