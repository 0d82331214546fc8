// Which input device the player is using, the idle timer of the hero's
// controls and the pointer hit test of the menus.
#pragma once
#include <cstdint>

// The values of InputMode.
enum InputDevice : int32_t { kInputNone = 0, kInputMouse = 1, kInputKeyboard = 3 };

// Decides the device in use (InputMode) from this pass's pointer movement,
// buttons and keys, and shows the system pointer for the mouse (unless
// HideSystemCursor). With wantConfirm 1 the result is 1 when a confirming
// input is held (Space, Enter, Esc or a mouse button), else 0. Reads held
// states only, so no hit is used up.
int32_t PollInputMode(int32_t wantConfirm);

// Marks that the hero was just controlled: IdleStamp := now, InputIdle := 0.
int32_t ResetIdleTimer();

// 1 when the pointer is strictly inside (x1, y1)-(x2, y2), display pixels.
int32_t IsMouseInRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
