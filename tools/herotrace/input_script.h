// The input script of herotrace, the replay test and the timedemo: one line
// per stretch of frames, a frame count and the keys held during it, out of
// left, right, jump, use and enter (the Enter key, which leaves a cutscene or
// a message as a player would). A key not held in the line before is pressed
// anew. '#' starts a comment; a line without a count is skipped. For example:
//   30 right
//   1 right jump
//   60 right
#pragma once
#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace inputscript {

enum Key { kLeft, kRight, kJump, kUse, kEnter, kKeyCount };

// The script word of each key, in Key order.
inline constexpr std::array<const char*, kKeyCount> kKeyWords = {"left", "right", "jump", "use", "enter"};

// The most frames one line may hold; a larger count is cut to it.
inline constexpr int32_t kMaxStretchFrames = 1000000;

struct Stretch {
  int32_t frames = 0;  // 0..kMaxStretchFrames
  std::array<bool, kKeyCount> held{};
};

struct Script {
  std::vector<Stretch> stretches;
  std::vector<std::string> unknownWords;  // words that name no key, in order
};

Script ParseScript(std::istream& in);
Script ParseScriptText(const std::string& text);

// The frames of all stretches together.
int64_t TotalFrames(const Script& script);

// Calls change(key, down) for every key whose held state differs between
// stretch `from` and stretch `to`, in Key order.
template <typename Change>
void ForEachKeyChange(const Stretch& from, const Stretch& to, Change change) {
  for (int k = 0; k < kKeyCount; ++k)
    if (from.held[k] != to.held[k]) change(static_cast<Key>(k), to.held[k]);
}

}  // namespace inputscript
