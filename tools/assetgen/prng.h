// The generator's own seeded random numbers (xorshift32): the same seed gives
// the same pictures and sounds on every run.
#pragma once
#include <cstdint>

namespace ag {

class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  float Uniform() { return float(Next() >> 8) / 16777216.0f; }  // 0..1
  float Range(float a, float b) { return a + (b - a) * Uniform(); }
  int Int(int a, int b) { return a + int(Next() % uint32_t(b - a + 1)); }

 private:
  uint32_t s_;
};

}  // namespace ag
