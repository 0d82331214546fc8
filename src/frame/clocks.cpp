#include "frame/clocks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/numbers.h"

int32_t TickPlayTime() {
  const int32_t now = pf::MilliSecs();
  if (Statistics[0] < now) {
    Statistics[1] += 1;
    Statistics[0] = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(now) + 1000,
                                                            std::numeric_limits<int32_t>::max()));
  }
  return 0;
}

int32_t TickGameClock() {
  const int32_t now = pf::MilliSecs();
  if (static_cast<int64_t>(ClockStamp) + 500 <= now) {
    ClockStamp = now;
    GameMinute += 1;
  }
  if (GameMinute > 59) {
    GameMinute = 0;
    GameHour += 1;
  }
  if (GameHour > 23) GameHour = 0;
  return 0;
}

int32_t UpdatePromptFade() {
  if (HeroState != 0) PromptDirection = -1;
  if (PromptDirection == 1) {
    if (PromptAlpha < 0.75f) PromptAlpha += 0.025f;
  } else if (PromptAlpha > 0.0f) {
    PromptAlpha += 0.025f * static_cast<float>(PromptDirection);
  }
  PromptDirection = -1;
  return 0;
}

int32_t ClampProgress() {
  Rating = std::clamp(Rating, 0, 100);
  return 0;
}

int32_t UpdateFades() {
  if (static_cast<int64_t>(IdleStamp) + 750 < pf::MilliSecs()) InputIdle = 1;
  if (InputIdle == 1 && HeroState == 1) {
    if (IdleDotAlpha < 100) IdleDotAlpha += 5;
  } else if (IdleDotAlpha > 0) {
    IdleDotAlpha -= 5;
  }
  // Kept within one turn so it never runs out of range; the cosine is the
  // same.
  WobblePhase = ((WobblePhase - 11) % 360 + 360) % 360;
  Wobble = pf::ToInt(pf::CosD(static_cast<float>(WobblePhase + 180)) * 5.0f);
  return 0;
}

int32_t ShowHint(int32_t hintNo, int32_t value) {
  if (value != 0) HintValue = value;
  HintNumber = hintNo;
  HintShown = 1;
  return 0;
}

int32_t HideHint() {
  HintShown = 0;
  return 0;
}

int32_t UpdateHintFade() {
  if (HintShown == 0) {
    if (HintAlpha > 0.0f) HintAlpha -= 0.05f;
    if (HintAlpha <= 0.0f) HintAlpha = 0.0f;
  } else if (HintShown == 1) {
    if (HintAlpha < 1.0f) HintAlpha += 0.05f;
    if (HintAlpha >= 1.0f) HintAlpha = 1.0f;
  }
  return 0;
}

int32_t AdjustCountdown(int32_t seconds) {
  if (seconds == 0) return 0;
  // One step per second taken together: the total in seconds, held at 0:00.
  int64_t total = static_cast<int64_t>(CountdownMinutes) * 60 + CountdownSeconds + seconds;
  if (total < 0) total = 0;
  const int64_t maxTotal = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) * 60 + 59;
  total = std::min(total, maxTotal);
  CountdownMinutes = static_cast<int32_t>(total / 60);
  CountdownSeconds = static_cast<int32_t>(total % 60);
  return 0;
}

int32_t GetManhattanDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int64_t d = std::llabs(static_cast<int64_t>(x1) - x2) + std::llabs(static_cast<int64_t>(y1) - y2);
  return static_cast<int32_t>(std::min<int64_t>(d, std::numeric_limits<int32_t>::max()));
}
