/*
 * Checks how GetKeyGlyphFrame turns a key code into a glyph frame, by sample pairs and by a sweep
 * over codes 0 to 255, with 109 as the frame for codes that have no glyph of their own.
 */
#include "ui/key_glyphs.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(KeyGlyphs, FramesOfTheTable) {
  struct Case {
    int32_t code, frame;
  };
  // Mostly the ends of runs, such as 65 to 90 giving 32 to 57, and codes just outside them.
  const Case cases[] = {
      {1, 0},     {3, 2},     {8, 3},     {9, 4},     {12, 5},    {13, 6},    {32, 7},
      {37, 12},   {46, 21},   {48, 22},   {57, 31},   {65, 32},   {90, 57},   {96, 58},
      {107, 69},  {109, 70},  {123, 84},  {192, 85},  {189, 86},  {187, 87},  {219, 88},
      {221, 89},  {226, 90},  {186, 91},  {222, 92},  {188, 93},  {190, 94},  {191, 95},
      {160, 96},  {165, 101}, {19, 102},  {20, 103},  {47, 104},  {108, 105}, {93, 106},
      {144, 107}, {145, 108}, {0, 109},   {4, 109},   {27, 109},  {150, 109}, {227, 109},
      {-5, 109},  {64, 109},  {124, 109},
  };
  for (const Case& c : cases) EXPECT_EQ(GetKeyGlyphFrame(c.code), c.frame) << c.code;
}

TEST(KeyGlyphs, EveryFrameHasOneCode) {
  std::set<int32_t> frames;
  int32_t glyphs = 0;
  for (int32_t code = 0; code <= 255; ++code) {
    const int32_t f = GetKeyGlyphFrame(code);
    ASSERT_GE(f, 0);
    ASSERT_LE(f, 109);
    // Many codes share 109, so it is left out of the uniqueness check.
    if (f == 109) continue;
    EXPECT_TRUE(frames.insert(f).second) << "frame " << f << " twice";
    ++glyphs;
  }
  // 109 different frames within 0..108 leave no gap.
  EXPECT_EQ(glyphs, 109);
}

}  // namespace
