#include "platform/clock.h"

#include <gtest/gtest.h>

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
