// The world map's sign file.
#include <cstddef>
#include <cstdint>

#include "support.h"
#include "world/world_map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  fuzz::WriteGameFile("world/0/map.dat", data, size);
  ReadMapFile("world\\0\\map.dat");
  // Works on whatever the read left in the tables, so parsed values get used too.
  OpenSignsOfStage(1);
  return 0;
}
