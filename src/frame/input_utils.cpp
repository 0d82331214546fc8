/*
 * Decides whether the player is using the mouse or the keyboard, and whether a confirming input is
 * held. The tests work on a local copy of InputMode in a fixed order: pointer movement, mouse
 * buttons, then keys, so a held arrow, Space or Enter wins over the mouse. InputMode itself is
 * replaced last, after the comparison that shows or hides the pointer.
 */
#include "frame/input_utils.h"

#include <cstdint>

#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/input.h"

namespace {

constexpr int kVkEnter = 13;
constexpr int kVkEsc = 27;
constexpr int kVkSpace = 32;
constexpr int kVkLeft = 37;
constexpr int kVkUp = 38;
constexpr int kVkRight = 39;
constexpr int kVkDown = 40;
// A pointer movement of more than this from the remembered place means the
// player took the mouse.
constexpr int64_t kMouseWakeDistance = 50;

}  // namespace

int32_t PollInputMode(int32_t wantConfirm) {
  int32_t confirm = 0;
  int32_t mode = InputMode;

  if (mode != kInputMouse) {
    // Each test uses the reference as the test before it left it.
    const int64_t mx = pf::MouseX();
    const int64_t my = pf::MouseY();
    // With LastMouseX at 400, 450 changes nothing and 451 wakes the mouse. Smaller moves leave the
    // reference alone, so a slow drift adds up.
    if (mx > LastMouseX + kMouseWakeDistance) {
      LastMouseX = static_cast<int32_t>(mx);
      mode = kInputMouse;
    }
    if (mx < LastMouseX - kMouseWakeDistance) {
      LastMouseX = static_cast<int32_t>(mx);
      mode = kInputMouse;
    }
    if (my > LastMouseY + kMouseWakeDistance) {
      LastMouseY = static_cast<int32_t>(my);
      mode = kInputMouse;
    }
    if (my < LastMouseY - kMouseWakeDistance) {
      LastMouseY = static_cast<int32_t>(my);
      mode = kInputMouse;
    }
  }

  for (int button = 1; button <= 3; ++button) {
    if (pf::MouseDown(button)) {
      mode = kInputMouse;
      confirm = 1;
    }
  }

  if (mode != kInputKeyboard) {
    if (pf::KeyDown(kVkUp) || pf::KeyDown(kVkDown) || pf::KeyDown(kVkLeft) || pf::KeyDown(kVkRight))
      mode = kInputKeyboard;
  }
  if (pf::KeyDown(kVkSpace)) {
    mode = kInputKeyboard;
    confirm = 1;
  }
  if (pf::KeyDown(kVkEnter)) {
    mode = kInputKeyboard;
    confirm = 1;
  }
  // Esc confirms without changing the device.
  if (pf::KeyDown(kVkEsc)) confirm = 1;

  if (HideSystemCursor == 0 && mode != InputMode) {
    if (mode == kInputMouse)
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
  const int32_t x = pf::MouseX();
  const int32_t y = pf::MouseY();
  // The edges miss: with x1 10 and x2 20 only 11 to 19 hit, and swapped corners never do.
  return (x1 < x && x < x2 && y1 < y && y < y2) ? 1 : 0;
}
