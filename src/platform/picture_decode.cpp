/*
 * Recognises a picture by its first bytes and either decodes it to RGBA or reads just its width
 * and height. Both public paths start with SniffPictureFormat, so a file's name plays no part.
 * DecodePicture hands the bytes to the decoder of that format and then checks the result, while
 * ReadPictureSize takes the sides from the header without decoding pixels. Both refuse a side
 * below 1 or above kMaxPictureSide.
 */
#include "platform/picture_decode.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace pf::detail {

// Each test checks the length before it touches the bytes, so short or empty data gives Unknown.
PictureFormat SniffPictureFormat(const uint8_t* data, size_t size) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size >= 8 && std::memcmp(data, kPng, 8) == 0) return PictureFormat::Png;
  if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return PictureFormat::Jpeg;
  if (size >= 2 && data[0] == 'B' && data[1] == 'M') return PictureFormat::Bmp;
  return PictureFormat::Unknown;
}

bool DecodePicture(const uint8_t* data, size_t size, DecodedPicture& out) {
  out = DecodedPicture{};
  if (data == nullptr) return false;
  bool ok = false;
  switch (SniffPictureFormat(data, size)) {
    case PictureFormat::Png: ok = DecodePng(data, size, out); break;
    case PictureFormat::Jpeg: ok = DecodeJpeg(data, size, out); break;
    case PictureFormat::Bmp: ok = DecodeBmp(data, size, out); break;
    case PictureFormat::Unknown: break;
  }
  // Holds for every decoder: after success, rgba has exactly four bytes per pixel. The sides are
  // tested first, so the casts never see a negative number.
  if (ok && (out.width <= 0 || out.height <= 0 || out.width > kMaxPictureSide ||
             out.height > kMaxPictureSide ||
             out.rgba.size() != static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4)) {
    ok = false;
  }
  // Drops whatever a failed decoder may have left behind.
  if (!ok) out = DecodedPicture{};
  return ok;
}

namespace {

uint32_t Be16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) << 8 | p[1]; }
uint32_t Be32(const uint8_t* p) { return Be16(p) << 16 | Be16(p + 2); }
int32_t Le32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// The frame header (SOF0..SOF15, without DHT, JPG and DAC) of a JPEG file.
bool JpegSize(const uint8_t* data, size_t size, uint32_t& w, uint32_t& h) {
  // Starts after the two-byte start marker that SniffPictureFormat has already matched.
  size_t i = 2;
  while (i + 4 <= size) {
    if (data[i] != 0xFF) return false;
    const uint8_t marker = data[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      i += 2;
      continue;
    }
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // The height is at bytes 5 and 6 of the segment and the width at 7 and 8, so nine bytes are
      // needed.
      if (i + 9 > size) return false;
      h = Be16(data + i + 5);
      w = Be16(data + i + 7);
      return true;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // the end, or the scan before any frame
    // The length counts its own two bytes but not the marker: a length of 16 moves on by 18. Even
    // a length of 0 moves on by 2, so the loop ends.
    i += 2 + Be16(data + i + 2);
  }
  return false;
}

}  // namespace

bool ReadPictureSize(const uint8_t* data, size_t size, int& width, int& height) {
  if (data == nullptr) return false;
  uint32_t w = 0;
  uint32_t h = 0;
  switch (SniffPictureFormat(data, size)) {
    case PictureFormat::Png:
      // IHDR must be the first chunk: 8 signature bytes, 4 of length and 4 of type put the width
      // at 16 and the height at 20.
      if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
      w = Be32(data + 16);
      h = Be32(data + 20);
      break;
    case PictureFormat::Jpeg:
      if (!JpegSize(data, size, w, h)) return false;
      break;
    case PictureFormat::Bmp: {
      if (size < 26) return false;
      // Widened to 64 bits so that the lowest 32-bit value can be negated below.
      const int64_t bw = Le32(data + 18);
      const int64_t bh = Le32(data + 22);
      w = static_cast<uint32_t>(std::min<int64_t>(bw < 0 ? -bw : bw, UINT32_MAX));
      h = static_cast<uint32_t>(std::min<int64_t>(bh < 0 ? -bh : bh, UINT32_MAX));  // rows may run top-down
      break;
    }
    case PictureFormat::Unknown:
      return false;
  }
  const auto side = static_cast<uint32_t>(kMaxPictureSide);
  // The results are written only past this test, so on failure the caller's values stay unchanged.
  if (w < 1 || h < 1 || w > side || h > side) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace pf::detail
