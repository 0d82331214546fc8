// Present pacing: 60 frames a second on average, late frames not made up.
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using pf::detail::FramePacer;
using pf::detail::PacerPresented;
using pf::detail::PacerWait;

// Presents as soon as allowed, starting at `start`; the times of the presents.
std::vector<int32_t> PresentTimes(FramePacer& p, int32_t start, int count) {
  std::vector<int32_t> times;
  int32_t now = start;
  for (int i = 0; i < count; ++i) {
    // The clock wraps like a 32-bit counter.
    now = static_cast<int32_t>(static_cast<uint32_t>(now) + static_cast<uint32_t>(PacerWait(p, now)));
    PacerPresented(p, now);
    times.push_back(now);
  }
  return times;
}

TEST(FramePacer, AveragesExactlySixtyAFrameAtATime) {
  FramePacer p;
  const std::vector<int32_t> t = PresentTimes(p, 500, 61);
  EXPECT_EQ(t[0], 500);  // the first present waits for nothing
  const std::vector<int32_t> first = {500, 517, 534, 550, 567, 584, 600};
  EXPECT_EQ(std::vector<int32_t>(t.begin(), t.begin() + 7), first);
  EXPECT_EQ(t[60], 1500);  // 60 frames, exactly one second
}

TEST(FramePacer, WaitsOnlyForWhatRemains) {
  FramePacer p;
  PacerPresented(p, 0);
  EXPECT_EQ(PacerWait(p, 0), 17);
  EXPECT_EQ(PacerWait(p, 10), 7);
  EXPECT_EQ(PacerWait(p, 16), 1);
  EXPECT_EQ(PacerWait(p, 17), 0);
  EXPECT_EQ(PacerWait(p, 500), 0);
}

TEST(FramePacer, ALateFrameIsShownAtOnceAndTheLossIsNotMadeUp) {
  FramePacer p;
  PacerPresented(p, 0);
  EXPECT_EQ(PacerWait(p, 40), 0);  // due at 16.7: late
  PacerPresented(p, 40);
  EXPECT_EQ(PacerWait(p, 40), 17);  // the next is due a whole frame after the late one
  EXPECT_EQ(PresentTimes(p, 40, 3), (std::vector<int32_t>{57, 74, 90}));
}

TEST(FramePacer, UnderAMillisecondLateStillKeepsTheBeat) {
  FramePacer p;
  PacerPresented(p, 0);
  PacerPresented(p, 17);  // due at 16.67
  EXPECT_EQ(PacerWait(p, 17), 17);  // next due at 33.33
  PacerPresented(p, 34);
  EXPECT_EQ(PacerWait(p, 34), 16);  // next due at 50
}

TEST(FramePacer, SurvivesTheClockWrappingAndGoingBack) {
  FramePacer p;
  PresentTimes(p, 2147483600, 10);  // crosses the 32-bit wrap
  int32_t now = static_cast<int32_t>(2147483600u + 150u);
  EXPECT_GE(PacerWait(p, now), 0);
  EXPECT_LE(PacerWait(p, now), 17);
  PacerPresented(p, 0);  // the clock set back: starts again from there
  EXPECT_EQ(PacerWait(p, 0), 17);
}

}  // namespace
