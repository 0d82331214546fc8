#include "frame/text_sets.h"

// Placeholder until the text sets land: no set is read, so every line is "".
int32_t LoadGameTexts() { return 0; }

std::string GetText(int32_t index, const std::string& setName) {
  return index == 0 ? setName : std::string();
}
