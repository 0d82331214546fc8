// A count file (init.dat of a world's picture folders).
#include <cstddef>
#include <cstdint>

#include "support.h"
#include "world/world_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  fuzz::WriteGameFile("world/0/blob/init.dat", data, size);
  ReadCountFile("world\\0\\blob\\");
  return 0;
}
