#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

// Expected values below come from a separate calculation of the same
// recurrence: s = s * 16807 mod (2^31 - 1), f = (s - 1) / 2147483646,
// Rand = lo + floor(f * (hi - lo + 1)), Rnd = float(lo + (hi - lo) * f).

TEST(Random, StatesFollowTheMinimalStandardSequence) {
  pf::SeedRnd(1);
  const std::vector<int32_t> expected = {16807,     282475249, 1622650073, 984943658,  1144108930,
                                         470211272, 101027544, 1457850878, 1458777923, 2007237709};
  for (int32_t state : expected) {
    pf::Rand(0, 1);
    EXPECT_EQ(pf::RndState(), state);
  }
  // The usual check of this generator: from seed 1, the 10000th state.
  pf::SeedRnd(1);
  for (int i = 0; i < 10000; ++i) pf::Rnd(0.0f, 1.0f);
  EXPECT_EQ(pf::RndState(), 1043618065);
}

TEST(Random, SeedsMapIntoTheGeneratorRange) {
  struct Case {
    int32_t seed;
    int32_t state;
  };
  const Case cases[] = {
      {0, 1},                                          // zero would stick at zero
      {1, 1},           {12345, 12345},
      {-5, 5},                                         // absolute value
      {std::numeric_limits<int32_t>::max(), 1},        // the modulus itself
      {std::numeric_limits<int32_t>::min(), 1},        // 2^31 mod (2^31 - 1)
      {std::numeric_limits<int32_t>::min() + 1, 1},    // -(2^31 - 1)
      {2147483646, 2147483646},
  };
  for (const Case& c : cases) {
    pf::SeedRnd(c.seed);
    EXPECT_EQ(pf::RndState(), c.state) << "seed " << c.seed;
  }
}

TEST(Random, PinnedDrawsForFixedSeeds) {
  pf::SeedRnd(1);
  for (int32_t v : {1, 1, 5, 3, 4, 2}) EXPECT_EQ(pf::Rand(1, 6), v);

  pf::SeedRnd(12345);
  for (int32_t v : {-41, 34, 45, -47, -49, -45}) EXPECT_EQ(pf::Rand(50, -50), v);  // order of ends does not matter

  pf::SeedRnd(12345);
  for (float v : {0.96616530418396f, 8.339946746826172f, 9.477025032043457f, 0.3587859570980072f})
    EXPECT_EQ(pf::Rnd(0.0f, 10.0f), v);

  pf::SeedRnd(12345);
  const int32_t lo = std::numeric_limits<int32_t>::min();
  const int32_t hi = std::numeric_limits<int32_t>::max();
  for (int32_t v : {-1732518820, 1434496001, 1922867585}) EXPECT_EQ(pf::Rand(lo, hi), v);
}

TEST(Random, EndsOfTheRange) {
  // Seed 739806647 makes the next state 2^31 - 2, the largest draw; seed
  // 1407677000 makes it 1, the smallest.
  const int32_t kTopSeed = 739806647;
  const int32_t kBottomSeed = 1407677000;

  pf::SeedRnd(kTopSeed);
  EXPECT_EQ(pf::Rand(0, 9), 9);  // the top is included
  pf::SeedRnd(kTopSeed);
  // lo + (hi - lo) * f rounds to 1.0f here; the top stays excluded.
  EXPECT_EQ(pf::Rnd(0.0f, 1.0f), 0.99999994f);
  pf::SeedRnd(kTopSeed);
  EXPECT_EQ(pf::Rand(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()),
            std::numeric_limits<int32_t>::max() - 1);

  pf::SeedRnd(kBottomSeed);
  EXPECT_EQ(pf::Rand(3, 7), 3);
  pf::SeedRnd(kBottomSeed);
  EXPECT_EQ(pf::Rnd(-2.5f, 4.0f), -2.5f);

  pf::SeedRnd(5);
  EXPECT_EQ(pf::Rand(4, 4), 4);
  EXPECT_EQ(pf::Rnd(1.5f, 1.5f), 1.5f);
  EXPECT_EQ(pf::RndState(), 5 * 16807 * 16807 % 2147483647);  // both still drew
}

TEST(Random, DrawsStayInRange) {
  pf::SeedRnd(777);
  for (int i = 0; i < 20000; ++i) {
    int32_t n = pf::Rand(-3, 3);
    ASSERT_GE(n, -3);
    ASSERT_LE(n, 3);
    float f = pf::Rnd(100.0f, 100.5f);
    ASSERT_GE(f, 100.0f);
    ASSERT_LT(f, 100.5f);
  }
}
