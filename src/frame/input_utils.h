// Which input device the player is using, the idle timer and the pointer
// hit test.
#pragma once
#include <cstdint>

// Updates InputMode (1 mouse, 3 keyboard) and shows or hides the system
// pointer with it. With wantConfirm 1, returns 1 while a confirming input is
// held (Space, Enter, Esc or a mouse button), else 0.
int32_t PollInputMode(int32_t wantConfirm);
// The hero was just controlled.
int32_t ResetIdleTimer();
// 1 when the pointer is strictly inside the rectangle (display pixels).
int32_t IsMouseInRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
