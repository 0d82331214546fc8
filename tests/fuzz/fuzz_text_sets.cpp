// The text sets: a set file under a fixed index, then the input as the index.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/text_sets.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  const std::string index = "fz\n";
  fuzz::WriteGameFile("lang/id.sss", reinterpret_cast<const uint8_t*>(index.data()), index.size());
  fuzz::WriteGameFile("lang/fz.sss", data, size);
  fuzz::WriteGameFile("world/0/lang/id.sss", data, size);
  LoadGameTexts();
  LoadWorldTexts();
  for (int32_t line : {0, 1, 2, 50, 1000}) GetText(line, "fz");
  fuzz::WriteGameFile("lang/id.sss", data, size);
  LoadGameTexts();
  return 0;
}
