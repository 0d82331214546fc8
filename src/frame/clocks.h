// Small per-frame counters of play: play time, the game clock, the use-key
// prompt fade, the rating clamp, the idle dot and the wobble, the hint overlay
// and its fade, the level countdown adjustment, and the Manhattan distance.
#pragma once
#include <cstdint>

// The values of HintNumber.
enum HintKind : int32_t {
  kHintShopPrice = 1,
  kHintGrayLock = 2,
  kHintYellowLock = 3,
  kHintBlueLock = 4,
  kHintTicketGate = 5,
};

// One second of play counted per 1000 ms; at most one per call.
int32_t TickPlayTime();
// One game minute per 500 ms; at most one per call; minutes and hours wrap.
int32_t TickGameClock();
// Fades the use-key prompt in while a prompt zone asked for it this frame.
int32_t UpdatePromptFade();
// Rating into 0..100.
int32_t ClampProgress();
// The idle flag, the idle dot's alpha and the wobble value.
int32_t UpdateFades();
// Asks for hint hintNo; a value of 0 keeps the previous HintValue.
int32_t ShowHint(int32_t hintNo, int32_t value);
int32_t HideHint();
// Fades the hint in or out by 0.05 a frame.
int32_t UpdateHintFade();
// Adds `seconds` (either sign) to the level countdown; it never goes below
// 0:00.
int32_t AdjustCountdown(int32_t seconds);
// |x1 - x2| + |y1 - y2|, saturated to the int32 range.
int32_t GetManhattanDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
