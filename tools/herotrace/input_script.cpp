/*
 * Turns script text into stretches of frames with their held keys, line by line, and adds up their
 * lengths.
 */
#include "input_script.h"

#include <sstream>

namespace inputscript {

Script ParseScript(std::istream& in) {
  Script out;
  for (std::string line; std::getline(in, line);) {
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    long count = 0;
    // Blank lines and pure comments fail here too.
    if (!(words >> count)) continue;
    Stretch s;
    // Clamped before the cast, so the value fits; -5 gives a stretch of 0 frames, which is still
    // stored.
    s.frames = count < 0 ? 0 : (count > kMaxStretchFrames ? kMaxStretchFrames : static_cast<int32_t>(count));
    for (std::string w; words >> w;) {
      bool known = false;
      for (int k = 0; k < kKeyCount; ++k) {
        if (w == kKeyWords[k]) {
          s.held[k] = true;
          known = true;
        }
      }
      if (!known) out.unknownWords.push_back(w);
    }
    out.stretches.push_back(s);
  }
  return out;
}

Script ParseScriptText(const std::string& text) {
  std::istringstream in(text);
  return ParseScript(in);
}

int64_t TotalFrames(const Script& script) {
  // 64 bits, because 2148 full stretches already exceed int32_t.
  int64_t n = 0;
  for (const Stretch& s : script.stretches) n += s.frames;
  return n;
}

}  // namespace inputscript
