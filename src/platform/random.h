// The minimal standard generator (multiplier 16807, modulus 2^31 - 1).
#pragma once
#include <cstdint>

namespace pf {

void SeedRnd(int32_t seed);
int32_t RndState();
// Uniform integer from the smaller to the larger argument, both included.
int32_t Rand(int32_t a, int32_t b);
// Uniform real from the smaller argument up to the larger, the larger excluded.
float Rnd(float a, float b);

}  // namespace pf
