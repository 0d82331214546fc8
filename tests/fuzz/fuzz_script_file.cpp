// A script file of the world's bin folder, run whole.
#include <cstddef>
#include <cstdint>

#include "support.h"
#include "script/runners.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  ForgetScriptFiles();
  fuzz::WriteGameFile("world/0/bin/fz.sss", data, size);
  RunBinScript("fz");
  return 0;
}
