#include "frame/clocks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/numbers.h"

int32_t TickPlayTime() {
  // Statistics[0] is the moment the next second is due.
  if (pf::MilliSecsSince(Statistics[0]) > 0) {
    Statistics[1] = pf::AddSat(Statistics[1], 1);
    Statistics[0] = static_cast<int32_t>(static_cast<uint32_t>(pf::MilliSecs()) + 1000u);
  }
  return 0;
}

int32_t TickGameClock() {
  if (pf::MilliSecsSince(ClockStamp) >= 500) {
    ClockStamp = pf::MilliSecs();
    GameMinute = pf::AddSat(GameMinute, 1);
  }
  if (GameMinute > 59) {
    GameMinute = 0;
    GameHour = pf::AddSat(GameHour, 1);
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
  if (pf::MilliSecsSince(IdleStamp) > 750) InputIdle = 1;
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
  // The first second is stepped on its own: it brings seconds outside
  // 0..59 back into range the way one step does (past 59 they become 0 and
  // a minute is added; below 0 they become 59 and a minute is taken).
  const int64_t step = seconds < 0 ? -1 : 1;
  int64_t minutes = CountdownMinutes;
  int64_t secs = static_cast<int64_t>(CountdownSeconds) + step;
  if (secs < 0) {
    secs = 59;
    minutes -= 1;
  } else if (secs > 59) {
    secs = 0;
    minutes += 1;
  }
  // From there the count walks one second a step and stops at 0:00, so the
  // remaining steps are taken together. A count at or below 0:00 is held at
  // 0:00, also when seconds are added.
  int64_t total = minutes * 60 + secs;
  const int64_t rest = (seconds < 0 ? -static_cast<int64_t>(seconds) : static_cast<int64_t>(seconds)) - 1;
  if (total <= 0)
    total = 0;
  else if (step < 0)
    total = std::max<int64_t>(total - rest, 0);
  else
    total += rest;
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
