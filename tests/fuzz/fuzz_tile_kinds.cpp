// The tile kinds of a world (tile\pro.dat).
#include <cstddef>
#include <cstdint>

#include "support.h"
#include "world/world_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  fuzz::WriteGameFile("world/0/tile/pro.dat", data, size);
  LoadTileProps();
  return 0;
}
