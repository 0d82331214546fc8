// Polled input. Keys are Windows virtual-key codes 1..226 (Y 89, N 78, Enter
// 13, Esc 27, Space 32, arrows 37..40, shifts 160/161, controls 162/163, alts
// 164/165), given by the key's place on the keyboard, whatever its layout.
// The generic Shift, Ctrl and Alt (16, 17, 18) are down while either side is,
// and a press of either side is also a hit of the generic key. Events are
// read only when the game polls (Flip or PollEvents).
#pragma once
#include <cstdint>
#include <string>

namespace pf {

inline constexpr int kKeyCount = 256;

void PollEvents();

int KeyHit(int vk);     // presses since the last read; reading clears them
bool KeyDown(int vk);
int MouseHit(int button);  // 1 left, 2 right, 3 middle
bool MouseDown(int button);
int MouseX();  // display pixels
int MouseY();
void MoveMouse(int x, int y);
void ShowPointer();
void HidePointer();

// Forget hits, held states and typed characters (FlushMouse: the buttons'
// hits and held states). A key or button still held counts as down again
// only when it is pressed anew; a held key's repeats are no new presses.
void FlushKeys();
void FlushMouse();
// The next typed character as a code page 1251 byte, or 0. Backspace types
// 8, Enter 13 and Tab 9; a character without a 1251 form types '?'. At most
// 256 wait unread; further ones are dropped.
int GetChar();

// A close request of the window since the last read; reading clears it.
bool CloseRequested();
// The window has lost focus or is minimised (until the focus comes back).
bool AppInactive();

// The name of a virtual key ("" when unknown); used by tools and tests.
const char* KeyName(int vk);

}  // namespace pf
