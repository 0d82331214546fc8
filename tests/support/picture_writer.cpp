/*
 * Encodes a TestImage in memory, PNG through libpng, JPEG through libjpeg and BMP byte by byte.
 * The palette forms make two passes over the pixels: the first gives each distinct colour an index
 * through its packed key, the second looks every pixel up. PatchPngSize edits finished PNG bytes.
 * SaveArgbPng turns packed pixels into a TestImage and encodes it completely before it opens the
 * file.
 */
#include "support/picture_writer.h"

#include <png.h>

#include <cstdio>
#include <jpeglib.h>

#include <zlib.h>

#include <csetjmp>
#include <map>
#include <stdexcept>

namespace testsupport {
namespace {

// Low byte first, whatever the host's byte order: 0x1234 becomes 34 12. Bits above the sixteenth
// are dropped.
void Put16(std::string& s, uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

// libpng calls this many times with pieces of the file; the pointer it returns is the string given
// to png_set_write_fn.
void PngWriteToString(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}
// Nothing is buffered here, but a function must be given: with a null one libpng would fall back
// to its own flush, which takes the pointer for a FILE.
void PngFlush(png_structp) {}

// Each channel has its own byte, so two keys are equal only when all four channels are: {1, 2, 3,
// 255} gives 0x010203FF.
uint32_t Key(const Rgba& c) {
  return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}

}  // namespace

TestImage::TestImage(int w, int h, Rgba fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

// The rectangle must lie inside the image. At does not check, and a column past the right edge
// would land in the next row. A width or height of zero or less fills nothing.
void TestImage::Fill(int x, int y, int w, int h, Rgba c) {
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) At(i, j) = c;
  }
}

std::string WritePng(const TestImage& image, PngForm form, bool interlaced) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here, where its structures are freed before the
  // exception is thrown.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("png write failed");
  }
  png_set_write_fn(png, &out, PngWriteToString, PngFlush);
  const int w = image.width;
  const int h = image.height;
  std::vector<std::vector<uint8_t>> rows(static_cast<size_t>(h));
  int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
  int depth = 8;
  std::vector<png_color> palette;
  std::vector<png_byte> trans;
  std::map<uint32_t, int> indices;
  // Indices follow first appearance: red, blue, red becomes 0, 1, 0. The key includes alpha, so
  // one colour with two alphas takes two entries. The palette and trans lists grow together, so
  // the same index serves both. An index must fit one byte, hence the limit of 256.
  if (form == PngForm::Palette) {
    colorType = PNG_COLOR_TYPE_PALETTE;
    for (const Rgba& c : image.pixels) {
      if (indices.count(Key(c)) != 0) continue;
      // Read before the assignment below, which adds the new key and so changes the map's size.
      const int index = static_cast<int>(indices.size());
      indices[Key(c)] = index;
      palette.push_back({c.r, c.g, c.b});
      trans.push_back(c.a);
    }
    if (palette.size() > 256) throw std::runtime_error("too many colours for a palette");
  } else if (form == PngForm::Rgb) {
    colorType = PNG_COLOR_TYPE_RGB;
  } else if (form == PngForm::Grey16) {
    colorType = PNG_COLOR_TYPE_GRAY_ALPHA;
    depth = 16;
  }
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), depth, colorType,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Both tables must be in info before png_write_info, which writes them ahead of the pixels.
  if (form == PngForm::Palette) {
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_set_tRNS(png, info, trans.data(), static_cast<int>(trans.size()), nullptr);
  }
  for (int y = 0; y < h; ++y) {
    std::vector<uint8_t>& row = rows[static_cast<size_t>(y)];
    for (int x = 0; x < w; ++x) {
      const Rgba& c = image.At(x, y);
      switch (form) {
        case PngForm::Rgba: row.insert(row.end(), {c.r, c.g, c.b, c.a}); break;
        case PngForm::Rgb: row.insert(row.end(), {c.r, c.g, c.b}); break;
        case PngForm::Palette: row.push_back(static_cast<uint8_t>(indices[Key(c)])); break;
        // Doubling the byte scales 8 bits exactly to 16: 128 becomes 0x8080 and 255 becomes
        // 0xFFFF.
        case PngForm::Grey16: row.insert(row.end(), {c.r, c.r, c.a, c.a}); break;  // big-endian 16-bit
      }
    }
  }
  // Pointers are taken only once every row is complete, because a growing row may move its bytes.
  std::vector<png_bytep> pointers;
  for (auto& r : rows) pointers.push_back(r.data());
  png_write_info(png, info);
  if (interlaced) png_set_interlace_handling(png);
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::string WriteJpeg(const TestImage& image, bool progressive, int quality) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  // The error handler must be in place before jpeg_create_compress, which can already report
  // errors.
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  // Starting from null and zero makes libjpeg allocate the buffer itself and enlarge it as needed.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(image.width);
  cinfo.image_height = static_cast<JDIMENSION>(image.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on the colour space set above. Quality and progression change those
  // defaults, so they come after.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  if (progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(image.width) * 3);
  // jpeg_write_scanlines advances next_scanline, so the loop needs no counter of its own.
  while (cinfo.next_scanline < cinfo.image_height) {
    for (int x = 0; x < image.width; ++x) {
      const Rgba& c = image.At(x, static_cast<int>(cinfo.next_scanline));
      row[x * 3 + 0] = c.r;
      row[x * 3 + 1] = c.g;
      row[x * 3 + 2] = c.b;
    }
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&cinfo, &p, 1);
  }
  jpeg_finish_compress(&cinfo);
  // The buffer and size are final only after jpeg_finish_compress. The bytes are copied before the
  // buffer, which the caller of libjpeg owns, is freed.
  std::string out(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&cinfo);
  free(buffer);
  return out;
}

std::string WriteBmp(const TestImage& image, int bits, bool topDown) {
  if (bits != 8 && bits != 24 && bits != 32) throw std::runtime_error("unsupported bmp depth");
  const int w = image.width;
  const int h = image.height;
  std::vector<Rgba> palette;
  std::map<uint32_t, int> indices;
  if (bits == 8) {
    for (const Rgba& c : image.pixels) {
      // BMP entries have no alpha here, so colours that differ only in alpha share one. The lookup
      // in the row loop must force 255 in the same way to find its key.
      const Rgba opaque{c.r, c.g, c.b, 255};
      if (indices.count(Key(opaque)) != 0) continue;
      indices[Key(opaque)] = static_cast<int>(palette.size());
      palette.push_back(opaque);
    }
    if (palette.size() > 256) throw std::runtime_error("too many colours for a palette");
  }
  // Rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 =
  // 4 words, so 16 bytes for 15 of colour.
  const uint32_t stride = ((static_cast<uint32_t>(w) * bits + 31) / 32) * 4;
  const uint32_t paletteBytes = static_cast<uint32_t>(palette.size()) * 4;
  // The pixels follow the 14-byte file header, the 40-byte info header and the palette: with two
  // colours they start at 14 + 40 + 8 = 62.
  const uint32_t offset = 14 + 40 + paletteBytes;
  const uint32_t imageBytes = stride * static_cast<uint32_t>(h);
  std::string s;
  s += "BM";
  Put32(s, offset + imageBytes);
  Put32(s, 0);
  Put32(s, offset);
  Put32(s, 40);
  Put32(s, static_cast<uint32_t>(w));
  // A negative height tells the reader that the top row comes first; a height of 2 is then stored
  // as 0xFFFFFFFE.
  Put32(s, static_cast<uint32_t>(topDown ? -h : h));
  Put16(s, 1);
  Put16(s, static_cast<uint32_t>(bits));
  Put32(s, 0);  // uncompressed
  Put32(s, imageBytes);
  Put32(s, 2835);
  Put32(s, 2835);
  Put32(s, static_cast<uint32_t>(palette.size()));
  Put32(s, 0);
  for (const Rgba& c : palette) {
    s += static_cast<char>(c.b);
    s += static_cast<char>(c.g);
    s += static_cast<char>(c.r);
    s += '\0';
  }
  for (int i = 0; i < h; ++i) {
    // Without topDown the last row is stored first: with h = 3, i = 0 reads row 2.
    const int y = topDown ? i : h - 1 - i;
    std::string row;
    for (int x = 0; x < w; ++x) {
      const Rgba& c = image.At(x, y);
      if (bits == 8) {
        row += static_cast<char>(indices[Key(Rgba{c.r, c.g, c.b, 255})]);
      } else {
        row += static_cast<char>(c.b);
        row += static_cast<char>(c.g);
        row += static_cast<char>(c.r);
        if (bits == 32) row += static_cast<char>(c.a);
      }
    }
    row.resize(stride, '\0');
    s += row;
  }
  return s;
}

std::string PatchPngSize(std::string png, uint32_t width, uint32_t height) {
  // Signature (8), then the header chunk: length (4), "IHDR", 13 data bytes, CRC.
  if (png.size() < 33 || png.compare(12, 4, "IHDR") != 0) throw std::runtime_error("not a png");
  auto put = [&png](size_t at, uint32_t v) {
    // PNG numbers have the high byte first: 300 becomes 00 00 01 2C.
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
  };
  put(16, width);
  put(20, height);
  // The check sum covers the chunk's type and data but not its length, so 4 + 13 = 17 bytes from
  // offset 12. It must be computed after both sizes are in place, and it belongs right behind
  // them, at 12 + 17 = 29.
  const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
  put(29, static_cast<uint32_t>(crc));
  return png;
}

bool SaveArgbPng(const std::string& path, const std::vector<uint32_t>& argb, int width, int height) {
  if (width <= 0 || height <= 0 || argb.size() != static_cast<size_t>(width) * height) return false;
  TestImage image(width, height);
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint32_t v = argb[i];
    // The casts keep the low 8 bits of each shift: 0xFF102030 gives r 0x10, g 0x20 and b 0x30. The
    // incoming alpha is not used.
    image.pixels[i] = Rgba{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 255};
  }
  const std::string bytes = WritePng(image, PngForm::Rgb);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first so that the file is closed even after a short write. Its result counts too,
  // since buffered bytes may fail only then.
  return std::fclose(f) == 0 && ok;
}

}  // namespace testsupport
