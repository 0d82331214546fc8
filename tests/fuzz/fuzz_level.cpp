// A level file: the body parser, then the whole load of a file that checks.
#include <cstddef>
#include <cstdint>

#include "support.h"
#include "world/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  LevelData level;
  ParseLevelBody(data, size, level);
  for (const pf::Bytes& file : {fuzz::AsIs(data, size), fuzz::WithTrailer(data, size)}) {
    fuzz::WriteGameFile("world/0/level/1.lvl", file.data(), file.size());
    LoadLevel(1);
  }
  return 0;
}
