// Present pacing: 60 frames a second on the wall clock; late frames are
// caught up on the schedule, a long stall starts it anew.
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

TEST(FramePacer, ALateFrameIsShownAtOnceAndTheScheduleIsKept) {
  FramePacer p;
  PacerPresented(p, 0);
  EXPECT_EQ(PacerWait(p, 40), 0);  // due at 16.7: late
  PacerPresented(p, 40);
  EXPECT_EQ(PacerWait(p, 40), 0) << "the frame due at 33.3 is late too";
  PacerPresented(p, 40);
  EXPECT_EQ(PacerWait(p, 40), 10) << "back on the beat: due at 50";
  EXPECT_EQ(PresentTimes(p, 40, 3), (std::vector<int32_t>{50, 67, 84}));
}

// Presents after frames whose work takes the given times by turns, each
// shown as soon as the pacer allows; the time of the last present.
int32_t TimeOfPresents(FramePacer& p, int count, const std::vector<int32_t>& work) {
  int32_t now = 1000;
  PacerPresented(p, now);
  for (int i = 0; i < count; ++i) {
    now += work[static_cast<size_t>(i) % work.size()];
    now += PacerWait(p, now);
    PacerPresented(p, now);
  }
  return now - 1000;
}

TEST(FramePacer, UnevenFramesKeepSixtyASecondOnTheWallClock) {
  const std::vector<std::vector<int32_t>> patterns = {
      {5, 16, 17, 18, 30, 5}, {16}, {1, 30}, {40, 10, 10, 10, 10}, {0}};
  for (const std::vector<int32_t>& work : patterns) {
    SCOPED_TRACE(testing::PrintToString(work));
    FramePacer p;
    const int32_t took = TimeOfPresents(p, 600, work);
    EXPECT_GE(took, 10000 - 17);
    EXPECT_LE(took, 10000 + 17);
  }
}

TEST(FramePacer, FramesSlowerThanTheBeatRunAtTheirOwnPace) {
  // Work of 5, 16, 17, 18 and 30 ms is 17.2 ms a frame on average: more
  // than a sixtieth, so the frames come about as fast as they are made.
  FramePacer p;
  const int32_t took = TimeOfPresents(p, 600, {5, 16, 17, 18, 30});
  EXPECT_GE(took, 600 * 86 / 5);
  EXPECT_LE(took, 600 * 86 / 5 + 100);
}

TEST(FramePacer, ALongStallStartsTheScheduleAnewOnce) {
  FramePacer p;
  std::vector<int32_t> times = PresentTimes(p, 0, 10);
  int32_t now = times.back() + 2000;  // a modal wait
  EXPECT_EQ(PacerWait(p, now), 0);
  PacerPresented(p, now);
  const std::vector<int32_t> after = PresentTimes(p, now, 60);
  EXPECT_EQ(after.front(), now + 17) << "no burst of catching up after the stall";
  EXPECT_EQ(after.back() - now, 1000);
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
