// STAND-INS for operations owned elsewhere; see pending_calls.h.
#include "script/pending_calls.h"

#include "platform/numbers.h"

int32_t ImagesOverlap(const pf::Picture& image1, int32_t x1, int32_t y1,
                      const pf::Picture& image2, int32_t x2, int32_t y2, int32_t margin) {
  // The margin comes off the whole size, so each side loses half of it. Widths of 20 with margin 4
  // become 16: centred at 100 and 116, the boxes span 92 to 108 and 108 to 124 and count as
  // touching; at 117 they don't.
  const int64_t w1 = pf::PictureWidth(image1) - margin;
  const int64_t w2 = pf::PictureWidth(image2) - margin;
  const int64_t left1 = pf::ToInt(static_cast<float>(x1) - static_cast<float>(w1) * 0.5f);
  const int64_t left2 = pf::ToInt(static_cast<float>(x2) - static_cast<float>(w2) * 0.5f);
  // Strict comparisons let shared edges count, and 64 bits keep the sums from overflowing.
  if (left1 > left2 + w2 || left1 + w1 < left2) return 0;
  const int64_t h1 = pf::PictureHeight(image1) - margin;
  const int64_t h2 = pf::PictureHeight(image2) - margin;
  const int64_t top1 = pf::ToInt(static_cast<float>(y1) - static_cast<float>(h1) * 0.5f);
  const int64_t top2 = pf::ToInt(static_cast<float>(y2) - static_cast<float>(h2) * 0.5f);
  if (top1 > top2 + h2 || top1 + h1 < top2) return 0;
  return 1;
}
