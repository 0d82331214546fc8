/*
 * Encodes a canvas as an 8-bit RGBA PNG in memory: libpng hands over its output piece by piece and
 * WriteToBytes appends each piece to the result.
 */
#include <png.h>

#include <stdexcept>

#include "output.h"

namespace ag {
namespace {

void WriteToBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}
// Memory needs no flushing, but with a null callback libpng would fall back to its stdio flush.
void NoFlush(png_structp) {}

}  // namespace

Bytes EncodePng(const Canvas& c, bool interlaced) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) throw std::runtime_error("png: out of memory");
  // libpng reports errors by jumping back here, so this must be set before the writing calls.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("png: encoding failed");
  }
  png_set_write_fn(png, &out, WriteToBytes, NoFlush);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, png_uint_32(c.w), png_uint_32(c.h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_bytep> rows(size_t(c.h));
  // The rows point straight into the canvas without a copy, so Rgba must be four bytes in the
  // order r, g, b, a.
  for (int y = 0; y < c.h; ++y)
    rows[size_t(y)] = reinterpret_cast<png_bytep>(const_cast<Rgba*>(&c.px[size_t(y) * c.w]));
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace ag
