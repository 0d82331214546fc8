#include "ui/key_glyphs.h"

#include <array>
#include <cstddef>

namespace {

// A run of codes a..b shown by the frames from `frame` on.
struct GlyphRun {
  int32_t first, last, frame;
};

constexpr std::array<GlyphRun, 9> kRuns = {{
    {1, 3, 0},       // mouse buttons
    {8, 9, 3},       // backspace, tab
    {12, 13, 5},     // clear, enter
    {32, 46, 7},     // space, page and arrow keys, insert, delete
    {48, 57, 22},    // digits
    {65, 90, 32},    // letters
    {96, 107, 58},   // number pad up to its plus
    {109, 123, 70},  // number pad minus to F12
    {160, 165, 96},  // left and right shift, control, alt
}};

// Single codes in the order of their frames.
constexpr std::array<int32_t, 11> kPunctuation = {192, 189, 187, 219, 221, 226,
                                                  186, 222, 188, 190, 191};
constexpr int32_t kPunctuationFrame = 85;
constexpr std::array<int32_t, 7> kLocks = {19, 20, 47, 108, 93, 144, 145};
constexpr int32_t kLocksFrame = 102;
constexpr int32_t kBlankFrame = 109;

}  // namespace

int32_t GetKeyGlyphFrame(int32_t code) {
  for (const GlyphRun& run : kRuns) {
    if (code >= run.first && code <= run.last) return run.frame + (code - run.first);
  }
  for (std::size_t i = 0; i < kPunctuation.size(); ++i)
    if (kPunctuation[i] == code) return kPunctuationFrame + static_cast<int32_t>(i);
  for (std::size_t i = 0; i < kLocks.size(); ++i)
    if (kLocks[i] == code) return kLocksFrame + static_cast<int32_t>(i);
  return kBlankFrame;
}
