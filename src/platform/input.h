// Polled input. Keys are Windows virtual-key codes 1..226 (Y 89, N 78, Enter
// 13, Esc 27, Space 32, arrows 37..40, shifts 160/161, controls 162/163, alts
// 164/165). Events are read only when the game polls (Flip or PollEvents).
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

void FlushKeys();   // hits, held states and typed characters
void FlushMouse();  // hits and held states
// The next typed character as a code page 1251 byte (Backspace is 8), or 0.
int GetChar();

// A close request of the window since the last read; reading clears it.
bool CloseRequested();
// The window has lost focus or is minimised.
bool AppInactive();

// The name of a virtual key ("" when unknown); used by tools and tests.
const char* KeyName(int vk);

}  // namespace pf
