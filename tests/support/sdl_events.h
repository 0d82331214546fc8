// SDL events pushed into SDL's queue, for tests of the SDL input backend
// under the dummy video driver. Plain ints in, so tests need no SDL header.
#pragma once

namespace testsupport {

// The scancode of SDL's name for a key ("Y", "Right Shift", "Keypad Enter"),
// 0 when SDL knows no such name.
int ScancodeNamed(const char* name);

void PushKeyEvent(int scancode, bool down, bool repeat = false);
void PushTextEvent(const char* utf8);
// SDL's button numbers: 1 left, 2 middle, 3 right.
void PushMouseButtonEvent(int sdlButton, bool down, int x, int y);
void PushMouseMotionEvent(int x, int y);
void PushQuitEvent();
enum class WindowChange { Close, FocusLost, FocusGained, Minimized };
void PushWindowEvent(WindowChange change);

}  // namespace testsupport
