// Play across the wrap of the 32-bit millisecond count (after some 24.8 days
// of running): the game clock, the play time, the sound guards, the idle dot
// and the countdown go on as before it.
#include <gtest/gtest.h>

#include <cstdint>

#include "frame/clocks.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/clock.h"
#include "support/demo_fixture.h"

namespace {

constexpr int kLeft = 37, kRight = 39, kJump = 38;

class ClockWrap : public testsupport::DemoGameTest {};

TEST_F(ClockWrap, SixHundredFramesOfPlayAcrossTheWrap) {
  // Some 300 frames (17 ms each) before the count turns over.
  pf::SetManualTime(INT32_MAX - 5000);
  SoundOn = 1;
  StartDemoLevel(1);
  const int32_t minutesBefore = GameHour * 60 + GameMinute;
  const int32_t secondsBefore = Statistics[1];
  int jumpsAfterWrap = 0;
  int jumpGuardMovesAfterWrap = 0;
  bool wrapped = false;
  for (int frame = 0; frame < 600; ++frame) {
    // Steps to and fro near the start and jumps every 40 frames, then stands for the
    // last 100.
    if (frame < 500) {
      const bool right = (frame / 20) % 2 == 0;
      Hold(right ? kRight : kLeft);
      Release(right ? kLeft : kRight);
      if (frame % 40 == 0) Hold(kJump);
      if (frame % 40 == 2) Release(kJump);
    } else if (frame == 500) {
      Release(kLeft);
      Release(kRight);
      Release(kJump);
    }
    const int32_t guardBefore = SoundLastPlayed[5];
    RunFrames(1);
    if (pf::MilliSecs() < 0) wrapped = true;
    if (wrapped && frame % 40 == 1 && frame < 500) ++jumpsAfterWrap;
    if (wrapped && SoundLastPlayed[5] != guardBefore) ++jumpGuardMovesAfterWrap;
    ASSERT_EQ(ScreenName, "game") << frame;
  }
  ASSERT_TRUE(wrapped);
  // 600 frames of 17 ms: 10 200 ms, so 20 game minutes and 10 seconds of play.
  const int32_t minutesAfter = GameHour * 60 + GameMinute;
  EXPECT_NEAR((minutesAfter - minutesBefore + 24 * 60) % (24 * 60), 20, 1);
  EXPECT_NEAR(Statistics[1] - secondsBefore, 10, 1);
  // The jump sound's guard let the jumps after the wrap be heard.
  EXPECT_GT(jumpsAfterWrap, 0);
  EXPECT_GT(jumpGuardMovesAfterWrap, 0);
  // The hero stood for the last 100 frames (1.7 s): the idle dot shows.
  EXPECT_EQ(InputIdle, 1);
}

// The guards and stamps read one at a time with the count just past the wrap
// and the stamp just before it.
TEST_F(ClockWrap, StampsFromBeforeTheWrapAgeAsTheyShould) {
  StartDemoLevel(1);
  SoundOn = 1;
  // 100 ms before the wrap, then 100 ms after it.
  pf::SetManualTime(INT32_MAX - 99);
  PlaySfx("jump", 0);
  const int32_t stamp = SoundLastPlayed[5];
  pf::SetManualTime(INT32_MIN + 20);  // 120 ms later: within the 150 ms guard
  PlaySfx("jump", 0);
  EXPECT_EQ(SoundLastPlayed[5], stamp);
  pf::SetManualTime(INT32_MIN + 60);  // 160 ms later: heard again
  PlaySfx("jump", 0);
  EXPECT_EQ(SoundLastPlayed[5], INT32_MIN + 60);

  // The idle dot: 750 ms without control since the last.
  IdleStamp = INT32_MAX - 399;
  InputIdle = 0;
  pf::SetManualTime(INT32_MIN + 300);  // 700 ms on
  UpdateFades();
  EXPECT_EQ(InputIdle, 0);
  pf::SetManualTime(INT32_MIN + 400);  // 800 ms on
  UpdateFades();
  EXPECT_EQ(InputIdle, 1);

  // The game clock's minute comes 500 ms after the last.
  ClockStamp = INT32_MAX - 199;
  GameMinute = 10;
  pf::SetManualTime(INT32_MIN + 200);  // 400 ms on
  TickGameClock();
  EXPECT_EQ(GameMinute, 10);
  pf::SetManualTime(INT32_MIN + 300);  // 500 ms on
  TickGameClock();
  EXPECT_EQ(GameMinute, 11);
}

}  // namespace
