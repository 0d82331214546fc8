#include "frame/input_utils.h"

#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/input.h"

namespace {
constexpr int kVkEnter = 13, kVkEsc = 27, kVkSpace = 32;
constexpr int kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40;
}  // namespace

int32_t PollInputMode(int32_t wantConfirm) {
  int32_t confirm = 0;
  int32_t mode = InputMode;
  if (mode != 1) {
    // Each test uses the reference as the one before may have just moved it.
    const int32_t mx = pf::MouseX(), my = pf::MouseY();
    if (mx > LastMouseX + 50) { LastMouseX = mx; mode = 1; }
    if (mx < LastMouseX - 50) { LastMouseX = mx; mode = 1; }
    if (my > LastMouseY + 50) { LastMouseY = my; mode = 1; }
    if (my < LastMouseY - 50) { LastMouseY = my; mode = 1; }
  }
  for (int b = 1; b <= 3; ++b) {
    if (pf::MouseDown(b)) {
      mode = 1;
      confirm = 1;
    }
  }
  if (mode != 3) {
    if (pf::KeyDown(kVkUp) || pf::KeyDown(kVkDown) || pf::KeyDown(kVkLeft) ||
        pf::KeyDown(kVkRight))
      mode = 3;
  }
  if (pf::KeyDown(kVkSpace)) { mode = 3; confirm = 1; }
  if (pf::KeyDown(kVkEnter)) { mode = 3; confirm = 1; }
  if (pf::KeyDown(kVkEsc)) confirm = 1;
  if (HideSystemCursor == 0 && mode != InputMode) {
    if (mode == 1)
      pf::ShowPointer();
    else
      pf::HidePointer();
  }
  InputMode = mode;
  return wantConfirm == 1 ? confirm : 0;
}

int32_t ResetIdleTimer() {
  IdleStamp = pf::MilliSecs();
  InputIdle = 0;
  return 0;
}

int32_t IsMouseInRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int32_t x = pf::MouseX(), y = pf::MouseY();
  return (x1 < x && x < x2 && y1 < y && y < y2) ? 1 : 0;
}
