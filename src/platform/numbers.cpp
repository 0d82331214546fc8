#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace pf {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The angle reduced to [0, 360), exactly (fmod does not round).
double ReduceDegrees(double deg) {
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  if (r >= 360.0) r = 0;  // a tiny negative angle rounds up to 360
  return r;
}

size_t SkipBlanks(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return i;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

float SinD(float deg) {
  double r = ReduceDegrees(deg);
  if (r == 0 || r == 180) return 0.0f;
  if (r == 90) return 1.0f;
  if (r == 270) return -1.0f;
  return static_cast<float>(std::sin(r * kPi / 180.0));
}

float CosD(float deg) {
  double r = ReduceDegrees(deg);
  if (r == 90 || r == 270) return 0.0f;
  if (r == 0) return 1.0f;
  if (r == 180) return -1.0f;
  return static_cast<float>(std::cos(r * kPi / 180.0));
}

float ATan2D(float y, float x) { return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)) * 180.0 / kPi); }

float ShortestTurnD(float from, float to, float limit) {
  float d = to - from;
  if (d >= 360.0f)
    d -= 360.0f;
  else if (d <= 0.0f)
    d += 360.0f;
  d = std::fmod(d, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (std::fabs(d) > limit) d = d < 0.0f ? -limit : limit;
  return d;
}

int32_t AddSat(int32_t value, int64_t delta) {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  // Held first, so the sum itself cannot leave the 64-bit range.
  const int64_t d = std::clamp<int64_t>(delta, kMin - kMax, kMax - kMin);
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + d, kMin, kMax));
}

int32_t ParseLeadingInt(std::string_view s) {
  size_t i = SkipBlanks(s);
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int64_t magnitude = 0;
  constexpr int64_t kLimit = int64_t{1} << 31;  // enough to saturate either way
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    magnitude = magnitude * 10 + (s[i] - '0');
    if (magnitude > kLimit) magnitude = kLimit;
  }
  int64_t v = negative ? -magnitude : magnitude;
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

float ParseLeadingFloat(std::string_view s) {
  size_t i = SkipBlanks(s);
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  const size_t start = i;

  // Scan the number by hand so only plain decimal forms count ("inf", "nan"
  // and hex floats give 0), and note its rough size for overflow.
  int64_t magnitudeExp = 0;  // decimal exponent of the first significant digit, roughly
  bool seenSignificant = false;
  size_t digits = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) {
    if (s[i] != '0') seenSignificant = true;
    if (seenSignificant) ++magnitudeExp;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) {
      if (s[i] != '0') seenSignificant = true;
      if (!seenSignificant) --magnitudeExp;
    }
  }
  if (digits == 0) return 0.0f;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    bool expNegative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
    if (j < s.size() && IsDigit(s[j])) {
      int64_t e = 0;
      for (; j < s.size() && IsDigit(s[j]); ++j) {
        if (e < 100000) e = e * 10 + (s[j] - '0');
      }
      magnitudeExp += expNegative ? -e : e;
      i = j;
    }
  }

  float v = 0.0f;
  auto [end, ec] = std::from_chars(s.data() + start, s.data() + i, v, std::chars_format::general);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Too large saturates at the largest float; too small is zero.
    v = magnitudeExp > 0 ? std::numeric_limits<float>::max() : 0.0f;
  } else if (ec != std::errc()) {
    v = 0.0f;
  }
  return negative ? -v : v;
}

int Sgn(float v) {
  if (v > 0) return 1;
  if (v < 0) return -1;
  return 0;
}

}  // namespace pf
