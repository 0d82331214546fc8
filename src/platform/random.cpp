#include "platform/random.h"

#include <cmath>
#include <limits>

namespace pf {
namespace {

constexpr int64_t kModulus = 2147483647;  // 2^31 - 1
constexpr int64_t kMultiplier = 16807;

int32_t gRndState = 1;

// Advances the generator and gives the new state's place in [0, 1).
double NextBase() {
  gRndState = static_cast<int32_t>((static_cast<int64_t>(gRndState) * kMultiplier) % kModulus);
  return static_cast<double>(gRndState - 1) / 2147483646.0;
}

}  // namespace

void SeedRnd(int32_t seed) {
  int64_t s = static_cast<int64_t>(seed);  // wide, so that -INT32_MIN fits
  if (s < 0) s = -s;
  s %= kModulus;
  gRndState = static_cast<int32_t>(s == 0 ? 1 : s);
}

int32_t RndState() { return gRndState; }

int32_t Rand(int32_t a, int32_t b) {
  int64_t lo = a < b ? a : b;
  int64_t hi = a < b ? b : a;
  double f = NextBase();
  int64_t span = hi - lo + 1;
  int64_t step = static_cast<int64_t>(std::floor(f * static_cast<double>(span)));
  if (step >= span) step = span - 1;  // f < 1 already keeps it below; kept as a guard
  return static_cast<int32_t>(lo + step);
}

float Rnd(float a, float b) {
  float lo = a < b ? a : b;
  float hi = a < b ? b : a;
  double f = NextBase();
  if (!(lo < hi)) return lo;
  float v = static_cast<float>(static_cast<double>(lo) + (static_cast<double>(hi) - static_cast<double>(lo)) * f);
  if (v >= hi) v = std::nextafter(hi, -std::numeric_limits<float>::infinity());
  return v;
}

}  // namespace pf
