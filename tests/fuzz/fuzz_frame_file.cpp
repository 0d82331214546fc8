// A frame file (frame width, height, count and mode).
#include <cstddef>
#include <cstdint>

#include "support.h"
#include "world/world_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  fuzz::WriteGameFile("world/0/fz.dat", data, size);
  ReadFrameInfo("world\\0\\fz.dat");
  return 0;
}
