#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Clock, ManualClockMovesOnlyWhenTold) {
  pf::UseManualClock(true);
  pf::SetManualTime(1000);
  EXPECT_EQ(pf::MilliSecs(), 1000);
  pf::Delay(16);  // a delay advances the manual clock instead of sleeping
  EXPECT_EQ(pf::MilliSecs(), 1016);
  pf::AdvanceManualTime(4);
  EXPECT_EQ(pf::MilliSecs(), 1020);
  pf::UseManualClock(false);
  EXPECT_GE(pf::MilliSecs(), 0);
}

// The span between two readings, taken modulo 2^32: right across the wrap of
// the 32-bit count, negative for a reading ahead of the other.
TEST(Clock, SpansAreRightAcrossTheWrap) {
  constexpr int32_t kMax = INT32_MAX;
  constexpr int32_t kMin = INT32_MIN;
  const struct {
    int32_t from, to, span;
  } cases[] = {
      {1000, 1017, 17},      {1017, 1000, -17},  {kMax - 10, kMin + 6, 17},
      {kMin + 6, kMax - 10, -17}, {-1, 0, 1},     {kMax, kMin, 1},
      {0, kMax, kMax},       {5, 5, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pf::MilliSecsBetween(c.from, c.to), c.span) << c.from << " " << c.to;
    pf::UseManualClock(true);
    pf::SetManualTime(c.to);
    EXPECT_EQ(pf::MilliSecsSince(c.from), c.span) << c.from << " " << c.to;
  }
  // The manual clock itself wraps as the real count does.
  pf::SetManualTime(kMax - 3);
  pf::AdvanceManualTime(10);
  EXPECT_EQ(pf::MilliSecs(), kMin + 6);
  pf::UseManualClock(false);
}
