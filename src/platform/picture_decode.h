// Picture decoders: PNG, JPEG and BMP bytes into 8-bit RGBA pixels. Shared
// between the platform's own modules only; the codecs stay behind this header.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pf::detail {

// No picture may be larger than this on either side.
inline constexpr int kMaxPictureSide = 16384;

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

enum class PictureFormat { Unknown, Png, Jpeg, Bmp };

// The format named by the first bytes of the data.
PictureFormat SniffPictureFormat(const uint8_t* data, size_t size);

// The size a PNG, JPEG or BMP file's header gives, without decoding its
// pixels; false when the header is not one of those or gives a size outside
// 1..kMaxPictureSide. Only for the program's own embedded pictures, whose
// bodies are known to be whole.
bool ReadPictureSize(const uint8_t* data, size_t size, int& width, int& height);

// Each gives false (and leaves out empty) for damaged or unsupported data, or
// a picture over kMaxPictureSide on a side. None of them prints anything.
bool DecodePicture(const uint8_t* data, size_t size, DecodedPicture& out);
bool DecodePng(const uint8_t* data, size_t size, DecodedPicture& out);
bool DecodeJpeg(const uint8_t* data, size_t size, DecodedPicture& out);
bool DecodeBmp(const uint8_t* data, size_t size, DecodedPicture& out);

}  // namespace pf::detail
