// Script lines: run one after another, then as a level's script block (label
// "fz", up to 24 lines) through the block runners.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "frame/game_state.h"
#include "script/runners.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  auto block = std::make_shared<SCType>();
  block->name[0] = "fz";
  size_t next = 1;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    RunScriptLine(line);
    if (next < block->name.size()) block->name[next++] = std::string(line);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  ScriptList.Append(block);
  RunNamedScript("fz");
  RunLevelScripts();
  return 0;
}
