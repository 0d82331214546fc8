/*
 * Pins down the numeric helpers of pf: trigonometry in degrees, conversion to int32, lenient
 * parsing of leading numbers, sign, saturating addition and limited turns. The tests share
 * constants but no state, so they can run in any order. Tables hold most of the cases, and the
 * loops stream the input into the check so that a failure names its row. Out-of-range input is
 * expected to end at the nearest limit, and NaN to count as zero.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// kMax has no exact float form, the nearest float being 2147483648, so tables that hold it compare
// as int32_t.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

}  // namespace

TEST(Numbers, SineAndCosineAreExactAtRightAngles) {
  struct Case {
    float deg, sin, cos;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 1.0f},    {90.0f, 1.0f, 0.0f},    {180.0f, 0.0f, -1.0f}, {270.0f, -1.0f, 0.0f},
      {360.0f, 0.0f, 1.0f},  {-90.0f, -1.0f, 0.0f},  {450.0f, 1.0f, 0.0f},  {-180.0f, 0.0f, -1.0f},
      {720.0f, 0.0f, 1.0f},  {-360.0f, 0.0f, 1.0f},
  };
  for (const Case& c : cases) {
    // Exact comparison is meant: a plain float sine of pi gives a tiny non-zero value, which would
    // fail here. The sign of a zero is not checked, since -0.0f equals 0.0f.
    EXPECT_EQ(pf::SinD(c.deg), c.sin) << c.deg;
    EXPECT_EQ(pf::CosD(c.deg), c.cos) << c.deg;
  }
  // A tiny negative angle rounds to a full turn when brought into [0, 360).
  EXPECT_EQ(pf::SinD(-1e-30f), 0.0f);
  EXPECT_EQ(pf::CosD(-1e-30f), 1.0f);
}

TEST(Numbers, SineCosineAndArcTangentInDegrees) {
  EXPECT_EQ(pf::SinD(30.0f), 0.5f);
  EXPECT_EQ(pf::CosD(60.0f), 0.5f);
  // The square root of one half has no exact float form, so these allow the few units in the last
  // place that EXPECT_FLOAT_EQ grants.
  EXPECT_FLOAT_EQ(pf::SinD(45.0f), std::sqrt(0.5f));
  EXPECT_FLOAT_EQ(pf::CosD(-135.0f), -std::sqrt(0.5f));
  EXPECT_FLOAT_EQ(pf::SinD(3630.0f), 0.5f);  // ten turns and 30 degrees

  struct Case {
    float y, x, deg;
  };
  // The fields are y before x, as in atan2. The negative x axis gives 180, not -180, and the
  // undefined point (0, 0) gives 0.
  const Case cases[] = {{0, 1, 0},   {1, 0, 90},    {0, -1, 180}, {-1, 0, -90},
                        {1, 1, 45},  {-1, -1, -135}, {2, 0, 90},   {0, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(pf::ATan2D(c.y, c.x), c.deg) << c.y << "," << c.x;
}

TEST(Numbers, ToIntTruncatesAndSaturates) {
  struct Case {
    double v;
    int32_t want;
  };
  // Converting an out-of-range double or a NaN with a plain cast is undefined in C++, so these
  // rows fix the result. 2147483647.9 still truncates to kMax, while 2147483648.0 is already
  // beyond it and is clamped.
  const Case cases[] = {
      {0.0, 0},          {1.9, 1},           {-1.9, -1},          {-0.5, 0},
      {2147483647.0, kMax}, {2147483647.9, kMax}, {2147483648.0, kMax}, {1e20, kMax},
      {-2147483648.0, kMin}, {-2147483648.9, kMin}, {-1e20, kMin},
      {static_cast<double>(kInf), kMax}, {static_cast<double>(-kInf), kMin}, {static_cast<double>(kNaN), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(pf::ToInt(c.v), c.want) << c.v;

  // Paired by index with fwant, so both arrays need the same length. Floats just below 2^31 lie
  // 128 apart, which makes 2147483520 the largest one that converts without clamping.
  const float fcases[] = {0.0f, 2.75f, -2.75f, 3e9f, -3e9f, 2147483520.0f, -2147483648.0f, kInf, -kInf, kNaN};
  const int32_t fwant[] = {0, 2, -2, kMax, kMin, 2147483520, kMin, kMax, kMin, 0};
  for (size_t i = 0; i < std::size(fcases); ++i) EXPECT_EQ(pf::ToInt(fcases[i]), fwant[i]) << fcases[i];
}

TEST(Numbers, ParseLeadingInt) {
  struct Case {
    const char* text;
    int32_t want;
  };
  // A sign counts only when a digit follows it directly, so "- 5" gives 0. Digits are read up to
  // the first other character, and a value too large for int32_t stops at the limit on its side.
  const Case cases[] = {
      {"42", 42},          {"  \t-17xyz", -17},      {"+8", 8},
      {"007", 7},          {"", 0},                  {"abc", 0},
      {"-", 0},            {"- 5", 0},               {"\n5", 0},  // only blanks and tabs are skipped
      {"12.9", 12},        {"2147483647", kMax},     {"2147483648", kMax},
      {"-2147483648", kMin}, {"-2147483649", kMin},  {"99999999999999999999999", kMax},
      {"-99999999999999999999999", kMin},
  };
  for (const Case& c : cases) EXPECT_EQ(pf::ParseLeadingInt(c.text), c.want) << '"' << c.text << '"';
}

TEST(Numbers, ParseLeadingFloat) {
  struct Case {
    const char* text;
    float want;
  };
  // An exponent counts only when it has digits: "1e+" is 1, but "2E-2x" is 0.02. Overflow gives
  // the largest finite float, never infinity, and "0x10" ends at the x.
  const Case cases[] = {
      {"12.5abc", 12.5f}, {".5", 0.5f},     {"-3.", -3.0f},       {"1e3", 1000.0f},
      {"abc", 0.0f},      {"", 0.0f},       {".", 0.0f},          {"-.", 0.0f},
      {" \t+2.25", 2.25f}, {"1e", 1.0f},    {"1e+", 1.0f},        {"2E-2x", 0.02f},
      {"0.1", 0.1f},      {"inf", 0.0f},    {"nan", 0.0f},        {"0x10", 0.0f},
      {"1e999", std::numeric_limits<float>::max()}, {"-1e999", -std::numeric_limits<float>::max()},
      {"1e-999", 0.0f},   {"5,5", 5.0f},    {"e5", 0.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(pf::ParseLeadingFloat(c.text), c.want) << '"' << c.text << '"';
  // A long run of zeros before the digits is still read in full.
  EXPECT_EQ(pf::ParseLeadingFloat("0." + std::string(400, '0') + "1e401"), 1.0f);
}

TEST(Numbers, Sgn) {
  EXPECT_EQ(pf::Sgn(3.5f), 1);
  EXPECT_EQ(pf::Sgn(-0.001f), -1);
  EXPECT_EQ(pf::Sgn(0.0f), 0);
  EXPECT_EQ(pf::Sgn(-0.0f), 0);
  EXPECT_EQ(pf::Sgn(kNaN), 0);
  EXPECT_EQ(pf::Sgn(-kInf), -1);
}

TEST(Numbers, AddSatHoldsAtTheInt32Limits) {
  struct Case {
    int32_t value;
    int64_t delta;
    int32_t sum;
  };
  // The int64_t extremes are paired with the opposite int32_t limit, so the exact sum still fits
  // in 64 bits. The braces in int64_t{kMax} widen before the multiplication, which would overflow
  // in 32 bits.
  const Case cases[] = {
      {5, 3, 8},
      {5, -8, -3},
      {kMax - 10, 25000, kMax},
      {kMax, 1, kMax},
      {kMax, -1, kMax - 1},
      {kMin, -1, kMin},
      {kMin, 1, kMin + 1},
      {kMin + 5, -10, kMin},
      {kMax, std::numeric_limits<int64_t>::min(), kMin},
      {kMin, std::numeric_limits<int64_t>::max(), kMax},
      {0, int64_t{kMax} * 4, kMax},
      {-7, 0, -7},
  };
  for (const Case& c : cases) EXPECT_EQ(pf::AddSat(c.value, c.delta), c.sum) << c.value << " + " << c.delta;
}

namespace {

TEST(Numbers, ShortestTurnGoesTheShortWayAndHoldsToTheLimit) {
  struct Case {
    float from, to, limit, turn;
  };
  // From 350 to 10 the plain difference is -340, and a full turn added makes it 20. The limit then
  // cuts the size but keeps the sign: 90 to 0 with limit 1.25 gives -1.25. An exact half turn from
  // 0 to 180 comes out positive.
  const Case cases[] = {
      {10.0f, 20.0f, 90.0f, 10.0f},   {20.0f, 10.0f, 90.0f, -10.0f}, {350.0f, 10.0f, 90.0f, 20.0f},
      {10.0f, 350.0f, 90.0f, -20.0f}, {0.0f, 180.0f, 360.0f, 180.0f}, {0.0f, 90.0f, 1.25f, 1.25f},
      {90.0f, 0.0f, 1.25f, -1.25f},   {30.0f, 30.0f, 5.0f, 0.0f},    {-30.0f, 30.0f, 90.0f, 60.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(pf::ShortestTurnD(c.from, c.to, c.limit), c.turn) << c.from << " to " << c.to;
}

}  // namespace
