/*
 * Finds picture dimensions by reading header bytes without decoding, and separately turns PNG data
 * into a Canvas through libpng.
 */
#include "image_info.h"

#include <png.h>

#include <cstring>

namespace ag {

// Returns width and height, or nullopt when the signature is unknown or the data too short.
std::optional<std::pair<int, int>> ImageSize(const Bytes& d) {
  auto be32 = [&](size_t i) { return int(d[i] << 24 | d[i + 1] << 16 | d[i + 2] << 8 | d[i + 3]); };
  auto le32 = [&](size_t i) { return int(d[i] | d[i + 1] << 8 | d[i + 2] << 16 | d[i + 3] << 24); };
  if (d.size() >= 24 && d[0] == 0x89 && d[1] == 'P' && d[2] == 'N' && d[3] == 'G') return std::make_pair(be32(16), be32(20));
  if (d.size() >= 26 && d[0] == 'B' && d[1] == 'M') return std::make_pair(le32(18), le32(22));
  if (d.size() >= 4 && d[0] == 0xFF && d[1] == 0xD8) {
    size_t i = 2;
    while (i + 9 < d.size()) {
      if (d[i] != 0xFF) return std::nullopt;
      uint8_t m = d[i + 1];
      size_t len = size_t(d[i + 2] << 8 | d[i + 3]);
      // These markers are the frame headers; C4, C8 and CC are left out because they carry no
      // size. Height is stored before width, hence the swapped offsets.
      if ((m >= 0xC0 && m <= 0xC3) || (m >= 0xC5 && m <= 0xC7) || (m >= 0xC9 && m <= 0xCB) || (m >= 0xCD && m <= 0xCF))
        return std::make_pair(int(d[i + 7] << 8 | d[i + 8]), int(d[i + 5] << 8 | d[i + 6]));
      i += 2 + len;
    }
  }
  return std::nullopt;
}

std::optional<Canvas> DecodePng(const Bytes& data) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, data.data(), data.size())) return std::nullopt;
  // Four bytes per pixel in the order of Rgba, so libpng can write straight into px.
  img.format = PNG_FORMAT_RGBA;
  Canvas c(int(img.width), int(img.height));
  if (!png_image_finish_read(&img, nullptr, c.px.data(), 0, nullptr)) {
    png_image_free(&img);
    return std::nullopt;
  }
  return c;
}

}  // namespace ag
