// A save slot's copy, loaded (the profile list's titles read copies the same
// way).
#include <cstddef>
#include <cstdint>

#include "support.h"
#include "world/save_slots.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  for (const pf::Bytes& file : {fuzz::AsIs(data, size), fuzz::WithTrailer(data, size)}) {
    fuzz::WriteUserFile("save\\save 1\\save 0", file);
    LoadSlot(1);
  }
  return 0;
}
