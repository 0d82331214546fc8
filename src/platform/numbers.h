// Maths in degrees, the checked float-to-int conversion and locale-free parsing.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace pf {

float SinD(float deg);
float CosD(float deg);
float ATan2D(float y, float x);  // arc tangent of y over x, in degrees
// The turn from heading `from` toward heading `to` the short way round, in
// degrees (-180..180), held to at most `limit` either way.
float ShortestTurnD(float from, float to, float limit);

// Truncates toward zero; saturates at the int32 range; NaN gives 0. Inline:
// every position test of the game goes through it.
inline int32_t ToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483649.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);  // in range: truncates toward zero
}
inline int32_t ToInt(float v) { return ToInt(static_cast<double>(v)); }

// value + delta, held at the int32 range instead of wrapping: counters that
// scripts and saves may set to the limits change only through this.
int32_t AddSat(int32_t value, int64_t delta);

// The leading integer of a text (optional blanks, sign, digits); 0 when there
// is none; saturates.
int32_t ParseLeadingInt(std::string_view s);
// The leading decimal number (sign, digits, point, digits, exponent); 0 when
// there is none.
float ParseLeadingFloat(std::string_view s);

int Sgn(float v);

}  // namespace pf
