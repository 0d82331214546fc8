// A use set of a world (use\init<n>.dat).
#include <cstddef>
#include <cstdint>

#include "support.h"
#include "world/use_slots.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  fuzz::WriteGameFile("world/0/use/init1.dat", data, size);
  LoadUseSet(1);
  return 0;
}
