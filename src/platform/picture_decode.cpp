#include "platform/picture_decode.h"

#include <cstring>

namespace pf::detail {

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
  if (ok && (out.width <= 0 || out.height <= 0 || out.width > kMaxPictureSide ||
             out.height > kMaxPictureSide ||
             out.rgba.size() != static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4)) {
    ok = false;
  }
  if (!ok) out = DecodedPicture{};
  return ok;
}

}  // namespace pf::detail
