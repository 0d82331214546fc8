// Play time, the game clock, the fades, the hint, the countdown adjustment
// and the Manhattan distance.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "frame/clocks.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "support/hero_fixture.h"

namespace {

class Clocks : public testsupport::HeroTest {};

// Statistics[1] counts the seconds and Statistics[0] holds the time to be passed for the next one.
// Counting at 1000 sets it to 2000; at exactly 2000 nothing is counted yet. At 9000 one second is
// added and the mark becomes 10000, so the second call there adds nothing.
TEST_F(Clocks, PlayTimeCountsOneSecondPerCallWithoutCatchingUp) {
  pf::SetManualTime(1000);
  TickPlayTime();
  EXPECT_EQ(Statistics[1], 1);
  EXPECT_EQ(Statistics[0], 2000);
  pf::SetManualTime(2000);
  TickPlayTime();
  EXPECT_EQ(Statistics[1], 1) << "not before the next second";
  pf::SetManualTime(9000);  // seconds on another screen
  TickPlayTime();
  TickPlayTime();
  EXPECT_EQ(Statistics[1], 2);
  EXPECT_EQ(Statistics[0], 10000);
}

TEST_F(Clocks, GameClockOneMinutePer500msAtMostOncePerCall) {
  pf::SetManualTime(10000);
  // 10000 - 9500 is exactly 500 ms, which is enough for a minute. The stamp then moves to the
  // present time, so 10499 is one millisecond too early.
  ClockStamp = 9500;
  TickGameClock();
  EXPECT_EQ(GameMinute, 1);
  EXPECT_EQ(ClockStamp, 10000);
  pf::SetManualTime(10499);
  TickGameClock();
  EXPECT_EQ(GameMinute, 1);
  pf::SetManualTime(20000);
  TickGameClock();
  TickGameClock();
  EXPECT_EQ(GameMinute, 2) << "a missed tick is not made up";

  GameHour = 23;
  GameMinute = 59;
  pf::SetManualTime(20500);
  TickGameClock();
  EXPECT_EQ(GameHour, 0);
  EXPECT_EQ(GameMinute, 0);

  // The time still stands at 20500, so no minute is due in this call: the turnover past 59 works
  // without a tick. The minute becomes 0, not 15, and the hour goes up by one.
  GameMinute = 75;  // a script's value
  GameHour = 5;
  TickGameClock();
  EXPECT_EQ(GameMinute, 0);
  EXPECT_EQ(GameHour, 6);
}

TEST_F(Clocks, PromptFadesInWhileAskedAndOutOtherwise) {
  int frames = 0;
  while (PromptAlpha < 0.75f && frames < 100) {
    // UpdatePromptFade leaves the direction at -1, so the request has to be renewed before each
    // call or the prompt fades out again.
    PromptDirection = 1;
    UpdatePromptFade();
    ++frames;
  }
  // 30 steps of 0.025 in float fall just short of 0.75: one more step.
  EXPECT_GE(frames, 30);
  EXPECT_LE(frames, 31);
  EXPECT_LT(PromptAlpha, 0.75f + 0.025f);
  EXPECT_EQ(PromptDirection, -1) << "asked for again every frame";
  const float top = PromptAlpha;
  PromptDirection = 1;
  UpdatePromptFade();
  EXPECT_EQ(PromptAlpha, top) << "held at the top";

  HeroState = 4;  // not on foot: fades out even if asked
  // 40 steps of 0.025 make 1.0, more than the 0.75 to be removed. The last step may pass below 0,
  // though by less than one step.
  for (int i = 0; i < 40; ++i) {
    PromptDirection = 1;
    UpdatePromptFade();
  }
  EXPECT_LE(PromptAlpha, 0.0f);
  EXPECT_GT(PromptAlpha, -0.025f);
}

TEST_F(Clocks, RatingClamp) {
  Rating = 130;
  ClampProgress();
  EXPECT_EQ(Rating, 100);
  Rating = -4;
  ClampProgress();
  EXPECT_EQ(Rating, 0);
}

TEST_F(Clocks, IdleDotFadesInOnlyForAHiddenIdleHero) {
  pf::SetManualTime(1000);
  IdleStamp = 250;
  HeroState = 1;
  UpdateFades();
  EXPECT_EQ(InputIdle, 0) << "750 ms exactly is not yet idle";
  EXPECT_EQ(IdleDotAlpha, 0);
  // 1001 - 250 is 751 ms, the first value that counts as idle. The 25 calls are enough to reach
  // 100, where the alpha is held; a visible hero then takes off 5 per call.
  pf::SetManualTime(1001);
  for (int i = 0; i < 25; ++i) UpdateFades();
  EXPECT_EQ(InputIdle, 1);
  EXPECT_EQ(IdleDotAlpha, 100);
  HeroState = 0;
  UpdateFades();
  EXPECT_EQ(IdleDotAlpha, 95);
}

TEST_F(Clocks, WobbleStaysWithinATurnAndDrawsAsTheUnboundedPhaseWould) {
  int32_t unbounded = 0;
  for (int frame = 0; frame < 2000; ++frame) {
    UpdateFades();
    unbounded -= 11;
    ASSERT_GE(WobblePhase, 0);
    ASSERT_LT(WobblePhase, 360);
    // The % operator keeps the sign of a negative number, so 360 is added before the second %.
    // After the first frame -11 becomes 349.
    ASSERT_EQ(((unbounded % 360) + 360) % 360, WobblePhase);
    const int32_t expected = pf::ToInt(pf::CosD(static_cast<float>(unbounded + 180)) * 5.0f);
    ASSERT_EQ(Wobble, expected) << "frame " << frame;
    ASSERT_GE(Wobble, -5);
    ASSERT_LE(Wobble, 5);
  }
}

TEST_F(Clocks, HintFadesInAndOutIn20Frames) {
  ShowHint(kHintYellowLock, 0);
  EXPECT_EQ(HintNumber, kHintYellowLock);
  EXPECT_EQ(HintShown, 1);
  int frames = 0;
  while (HintAlpha < 1.0f) {
    UpdateHintFade();
    ++frames;
  }
  // One frame more than 20 is allowed for float rounding, yet the end values 1 and 0 must be met
  // exactly.
  EXPECT_GE(frames, 20);
  EXPECT_LE(frames, 21);
  EXPECT_EQ(HintAlpha, 1.0f);
  HideHint();
  frames = 0;
  while (HintAlpha > 0.0f) {
    UpdateHintFade();
    ++frames;
  }
  EXPECT_GE(frames, 20);
  EXPECT_LE(frames, 21);
  EXPECT_EQ(HintAlpha, 0.0f);

  ShowHint(kHintShopPrice, 25);
  EXPECT_EQ(HintValue, 25);
  ShowHint(kHintShopPrice, 0);
  EXPECT_EQ(HintValue, 25) << "a value of 0 keeps the price";
}

TEST_F(Clocks, AdjustCountdown) {
  struct Case {
    int32_t minutes, seconds, adjust;
    int32_t minutesAfter, secondsAfter;
  };
  // 2147483647 seconds are 35791394 minutes and 7 seconds, the result expected when this is added
  // to 0:00.
  const int32_t big = std::numeric_limits<int32_t>::max();
  // Example: 0:58 plus 5 is 63 seconds, so 1:03. Taking 1 from 2:00 borrows a minute and gives
  // 1:59.
  const Case cases[] = {
      {1, 0, -90, 0, 0},    // stops at 0:00
      {0, 58, 5, 1, 3},     // across a minute
      {2, 30, -30, 2, 0},   //
      {2, 0, -1, 1, 59},    // borrows a minute
      {0, 10, -10, 0, 0},   //
      {0, 0, -5, 0, 0},     // never below 0:00
      {0, 0, 5, 0, 5},      //
      {5, 0, 0, 5, 0},      // 0 changes nothing
      {0, 0, 3600, 60, 0},  //
      {0, 0, big, big / 60, big % 60},
      {0, 30, -big, 0, 0},
      {0, 75, 0, 0, 75},    // 0 leaves even an odd value
      {big, 59, big, big, 59},  // held at the largest count
  };
  for (const Case& c : cases) {
    CountdownMinutes = c.minutes;
    CountdownSeconds = c.seconds;
    EXPECT_EQ(AdjustCountdown(c.adjust), 0);
    EXPECT_EQ(CountdownMinutes, c.minutesAfter) << c.minutes << ":" << c.seconds << " " << c.adjust;
    EXPECT_EQ(CountdownSeconds, c.secondsAfter) << c.minutes << ":" << c.seconds << " " << c.adjust;
  }
}

// Seconds outside 0..59 (a level's negative time limit gives them) are put
// back in range by the first step as a single step would; a count below
// 0:00 ends at 0:00 whichever way it is adjusted.
TEST_F(Clocks, AdjustCountdownFromAnOddCount) {
  struct Case {
    int32_t minutes, seconds, adjust;
    int32_t minutesAfter, secondsAfter;
  };
  // In 0:75 with -16 the first step reaches 74, which is past 59 and becomes 1:00; the other 15
  // steps lead to 0:45. In 0:-30 with 100 the first step reaches -29, which borrows a minute; the
  // minutes are then below 0, so the count ends at 0:00.
  const Case cases[] = {
      {0, 75, 1, 1, 0},      // past 59: a minute and 0
      {0, 75, -1, 1, 0},     // even a step down passes 59 first
      {0, 75, -16, 0, 45},   //
      {0, 60, -1, 0, 59},    //
      {0, 60, 1, 1, 0},      //
      {0, -30, -30, 0, 0},   // below 0:00
      {0, -30, 100, 0, 0},   // stops at 0:00 on the way up
      {-1, 59, 5, 0, 0},     //
      {-2, 30, 3, 0, 0},     //
      {0, -1, 1, 0, 0},      //
  };
  for (const Case& c : cases) {
    CountdownMinutes = c.minutes;
    CountdownSeconds = c.seconds;
    AdjustCountdown(c.adjust);
    EXPECT_EQ(CountdownMinutes, c.minutesAfter) << c.minutes << ":" << c.seconds << " " << c.adjust;
    EXPECT_EQ(CountdownSeconds, c.secondsAfter) << c.minutes << ":" << c.seconds << " " << c.adjust;
  }
}

// The countdown adjusted one second at a time, as the rule is written, held
// at 0:00 once it would go below it.
void AdjustCountdownStepByStep(int32_t seconds) {
  // The number of steps is the absolute value. The test below stays within 250 either way, so the
  // negation cannot overflow.
  for (int32_t i = 0; i < (seconds < 0 ? -seconds : seconds); ++i) {
    CountdownSeconds += seconds < 0 ? -1 : 1;
    if (CountdownSeconds < 0) {
      CountdownSeconds = 59;
      CountdownMinutes -= 1;
    } else if (CountdownSeconds > 59) {
      CountdownSeconds = 0;
      CountdownMinutes += 1;
    }
    // Checked after the carry or borrow, so that a step from 2:00 to 1:59 is not taken for the
    // end. The return drops the remaining steps: once stopped at 0:00, the count does not rise
    // again.
    if ((CountdownMinutes <= 0 && CountdownSeconds <= 0) || CountdownMinutes < 0) {
      CountdownMinutes = 0;
      CountdownSeconds = 0;
      return;
    }
  }
}

TEST_F(Clocks, AdjustCountdownAgreesWithTheSecondBySecondRule) {
  // The ranges take in negative minutes and seconds on both sides of 0..59. The strides of 3 and 7
  // keep it to 7 * 51 * 72 = 25704 combinations.
  for (int32_t minutes = -3; minutes <= 3; ++minutes) {
    for (int32_t seconds = -70; seconds <= 80; seconds += 3) {
      for (int32_t adjust = -250; adjust <= 250; adjust += 7) {
        CountdownMinutes = minutes;
        CountdownSeconds = seconds;
        AdjustCountdownStepByStep(adjust);
        const int32_t wantMinutes = CountdownMinutes;
        const int32_t wantSeconds = CountdownSeconds;
        // Both ways work on the same globals, so the start values are put back before the second
        // run.
        CountdownMinutes = minutes;
        CountdownSeconds = seconds;
        AdjustCountdown(adjust);
        ASSERT_EQ(CountdownMinutes, wantMinutes) << minutes << ":" << seconds << " " << adjust;
        ASSERT_EQ(CountdownSeconds, wantSeconds) << minutes << ":" << seconds << " " << adjust;
      }
    }
  }
}

TEST_F(Clocks, ManhattanDistance) {
  EXPECT_EQ(GetManhattanDistance(0, 0, 3, -4), 7);
  EXPECT_EQ(GetManhattanDistance(-10, 5, -10, 5), 0);
  // The true distance, 4294967295, does not fit an int32, so the largest int32 is expected.
  EXPECT_EQ(GetManhattanDistance(std::numeric_limits<int32_t>::min(), 0, std::numeric_limits<int32_t>::max(), 0),
            std::numeric_limits<int32_t>::max());
}

}  // namespace
