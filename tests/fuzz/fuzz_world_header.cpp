// The header of an add-on world beside the main one.
#include <cstddef>
#include <cstdint>

#include "support.h"
#include "world/world_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  fuzz::WriteGameFile("world/1/data.pak", data, size);
  ScanWorlds();
  return 0;
}
