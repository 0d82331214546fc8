// The options file, read and applied (which opens the display).
#include <cstddef>
#include <cstdint>

#include "support.h"
#include "world/options_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  fuzz::WriteUserFile("options.dat", fuzz::AsIs(data, size));
  LoadOptions();
  return 0;
}
