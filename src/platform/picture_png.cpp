// PNG through libpng. Every form (palette, grey, 16-bit, with or without
// alpha, interlaced or not) comes out as 8-bit RGBA.
//
// libpng reports errors by longjmp. So that no destructor is ever skipped, all
// state that owns memory lives in a heap context that the setjmp frame frees,
// and the functions libpng calls back or runs through hold only plain values.
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <new>

#include "platform/picture_decode.h"

namespace pf::detail {
namespace {

// Deflate cannot expand data more than about 1032 times, so image data larger
// than this many times the file is certainly not in it.
constexpr uint64_t kMaxInflateRatio = 1100;

struct PngContext {
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
  DecodedPicture* out = nullptr;
  std::vector<png_bytep> rows;
};

void PngRead(png_structp png, png_bytep dest, png_size_t length) {
  auto* ctx = static_cast<PngContext*>(png_get_io_ptr(png));
  if (length > ctx->size - ctx->pos) png_error(png, "truncated");
  for (png_size_t i = 0; i < length; ++i) dest[i] = ctx->data[ctx->pos + i];
  ctx->pos += length;
}

void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarning(png_structp, png_const_charp) {}

int PngChannels(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY: return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    case PNG_COLOR_TYPE_PALETTE: return 1;
    default: return 0;
  }
}

// Runs inside the setjmp frame; may longjmp out at any libpng call. May throw
// std::bad_alloc from the vector growth, which happens outside libpng.
bool ReadPng(png_structp png, png_infop info, PngContext* ctx) {
  png_set_read_fn(png, ctx, PngRead);
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  png_read_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int bitDepth = png_get_bit_depth(png, info);
  const int colorType = png_get_color_type(png, info);
  const int channels = PngChannels(colorType);
  if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide || channels == 0) {
    return false;
  }
  const uint64_t rawRow = (static_cast<uint64_t>(width) * channels * bitDepth + 7) / 8 + 1;
  if (rawRow * height > kMaxInflateRatio * static_cast<uint64_t>(ctx->size)) return false;

  png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, transparency chunk to alpha
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) return false;

  DecodedPicture* out = ctx->out;
  out->width = static_cast<int>(width);
  out->height = static_cast<int>(height);
  out->rgba.resize(static_cast<size_t>(width) * height * 4);
  ctx->rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) ctx->rows[y] = out->rgba.data() + static_cast<size_t>(y) * width * 4;
  png_read_image(png, ctx->rows.data());
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

bool DecodePng(const uint8_t* data, size_t size, DecodedPicture& out) {
  out = DecodedPicture{};
  PngContext* const ctx = new (std::nothrow) PngContext;
  if (ctx == nullptr) return false;
  ctx->data = data;
  ctx->size = size;
  ctx->out = &out;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_read_struct(&png, &info, nullptr);
    delete ctx;
    return false;
  }
  volatile bool ok = false;
  if (setjmp(png_jmpbuf(png)) == 0) {
    try {
      ok = ReadPng(png, info, ctx);
    } catch (const std::bad_alloc&) {
      ok = false;
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  delete ctx;
  if (!ok) out = DecodedPicture{};
  return ok;
}

}  // namespace pf::detail
