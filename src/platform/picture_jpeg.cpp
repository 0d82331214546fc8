// JPEG through libjpeg: baseline or progressive, grey or three components,
// into 8-bit RGBA. Any warning of the library (truncated or corrupt data
// included) refuses the picture, as an error does.
//
// libjpeg reports errors by longjmp; as with PNG, everything that owns memory
// lives in a heap context, and the frames the jump crosses hold plain values.
#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>

#include <csetjmp>
#include <cstdint>
#include <new>

#include "platform/picture_decode.h"

namespace pf::detail {
namespace {

// Bounds for damaged or hostile files: the library's own working memory
// (progressive pictures keep every coefficient) and the number of scans.
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;
constexpr int kMaxScans = 1000;

struct JpegContext {
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr err{};
  jpeg_progress_mgr progress{};
  std::jmp_buf jump{};
  std::vector<uint8_t> row;
};

JpegContext* ContextOf(j_common_ptr cinfo) { return static_cast<JpegContext*>(cinfo->client_data); }

void JpegErrorExit(j_common_ptr cinfo) { std::longjmp(ContextOf(cinfo)->jump, 1); }

void JpegEmitMessage(j_common_ptr cinfo, int level) {
  if (level < 0) std::longjmp(ContextOf(cinfo)->jump, 1);  // a warning: the data is damaged
}

void JpegOutputMessage(j_common_ptr) {}

void JpegProgress(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->input_scan_number > kMaxScans) std::longjmp(ContextOf(cinfo)->jump, 1);
}

bool ReadJpeg(JpegContext* ctx, const uint8_t* data, size_t size, DecodedPicture* out) {
  j_decompress_ptr cinfo = &ctx->cinfo;
  jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(cinfo, TRUE);
  if (cinfo->image_width == 0 || cinfo->image_height == 0 || cinfo->image_width > kMaxPictureSide ||
      cinfo->image_height > kMaxPictureSide) {
    return false;
  }
  if (cinfo->num_components != 1 && cinfo->num_components != 3) return false;
  cinfo->out_color_space = JCS_RGB;
  cinfo->mem->max_memory_to_use = kMaxDecoderMemory;
  jpeg_start_decompress(cinfo);
  if (cinfo->output_components != 3) return false;

  const size_t width = cinfo->output_width;
  const size_t height = cinfo->output_height;
  ctx->row.resize(width * 3);
  // The pixels grow row by row, so a damaged file stops before a large buffer.
  out->rgba.reserve(width * 4 * (height < 256 ? height : 256));
  while (cinfo->output_scanline < cinfo->output_height) {
    JSAMPROW rowPtr = ctx->row.data();
    if (jpeg_read_scanlines(cinfo, &rowPtr, 1) != 1) return false;
    const size_t at = out->rgba.size();
    out->rgba.resize(at + width * 4);
    uint8_t* dst = out->rgba.data() + at;
    const uint8_t* src = ctx->row.data();
    for (size_t x = 0; x < width; ++x) {
      dst[x * 4 + 0] = src[x * 3 + 0];
      dst[x * 4 + 1] = src[x * 3 + 1];
      dst[x * 4 + 2] = src[x * 3 + 2];
      dst[x * 4 + 3] = 255;
    }
  }
  jpeg_finish_decompress(cinfo);
  out->width = static_cast<int>(width);
  out->height = static_cast<int>(height);
  return true;
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, DecodedPicture& out) {
  out = DecodedPicture{};
  JpegContext* const ctx = new (std::nothrow) JpegContext;
  if (ctx == nullptr) return false;
  ctx->cinfo.err = jpeg_std_error(&ctx->err);
  ctx->err.error_exit = JpegErrorExit;
  ctx->err.emit_message = JpegEmitMessage;
  ctx->err.output_message = JpegOutputMessage;
  ctx->cinfo.client_data = ctx;
  volatile bool created = false;
  volatile bool ok = false;
  if (setjmp(ctx->jump) == 0) {
    jpeg_create_decompress(&ctx->cinfo);
    created = true;
    ctx->progress.progress_monitor = JpegProgress;
    ctx->cinfo.progress = &ctx->progress;
    try {
      ok = ReadJpeg(ctx, data, size, &out);
    } catch (const std::bad_alloc&) {
      ok = false;
    }
  }
  if (created) jpeg_destroy_decompress(&ctx->cinfo);
  delete ctx;
  if (!ok) out = DecodedPicture{};
  return ok;
}

}  // namespace pf::detail
