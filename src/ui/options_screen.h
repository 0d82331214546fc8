// The options screen ("options") and its modal prompts for a key and a mouse
// button. The main loop draws the pointer after the screen and leaves it by
// Esc or the right mouse button.
#pragma once
#include <cstdint>

// Asks for a key at the screen point (x, y) until one is pressed: the new
// virtual-key code (the highest when several come at once), or current when
// Esc cancels. Esc itself cannot be bound. On leaving the pointer is at
// (x, y) and the key and mouse queues are empty.
int32_t WaitForKey(int32_t x, int32_t y, int32_t current);
// The same for a mouse button 1..3.
int32_t WaitForMouseButton(int32_t x, int32_t y, int32_t current);
