// Bmp pictures: the size from the header, and the whole decode.
#include <cstddef>
#include <cstdint>

#include "platform/picture_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int width = 0, height = 0;
  pf::detail::ReadPictureSize(data, size, width, height);
  pf::detail::DecodedPicture picture;
  pf::detail::DecodeBmp(data, size, picture);
  return 0;
}
