#include "play/collision.h"

#include "platform/numbers.h"

namespace {

// The left (or top) edge of a box of size s centred on c.
int64_t BoxStart(int32_t c, int64_t s) {
  return pf::ToInt(static_cast<float>(c) - static_cast<float>(s) * 0.5f);
}

}  // namespace

TouchBox BoxAt(const pf::Picture& image, int32_t x, int32_t y, int32_t margin) {
  // Edge sums in 64 bits: positions from level data may lie anywhere.
  TouchBox box;
  box.width = int64_t{pf::PictureWidth(image)} - margin;
  box.height = int64_t{pf::PictureHeight(image)} - margin;
  box.left = BoxStart(x, box.width);
  box.top = BoxStart(y, box.height);
  return box;
}

int32_t ImagesOverlap(const pf::Picture& image1, int32_t x1, int32_t y1,
                      const pf::Picture& image2, int32_t x2, int32_t y2, int32_t margin) {
  return BoxesTouch(BoxAt(image1, x1, y1, margin), BoxAt(image2, x2, y2, margin)) ? 1 : 0;
}
