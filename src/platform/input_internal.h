// Shared by the input module's own files (the SDL event reader, the headless
// queue) and by the platform's tests; game code never includes it.
#pragma once

#include <functional>

namespace pf::detail {

// What either backend reports; each call is one event, applied at once.
void InputKeyPress(int vk);
void InputKeyRelease(int vk);
void InputButtonPress(int button);    // 1 left, 2 right, 3 middle
void InputButtonRelease(int button);
void InputPointerAt(int x, int y);    // display pixels, clamped to the display
void InputChar(int cp1251);           // one typed code page 1251 byte
void InputClose();
void InputActive(bool active);

// The SDL backend (input_sdl.cpp).
bool StartSdlInput();
void StopSdlInput();
void PollSdlInput();
// Tests on a real display: called at the start of every SDL poll, before the
// pending events are read, so that the events it pushes apply in that poll
// (the headless backend's poll hook, for the SDL one). Nothing by default.
void SetSdlPollHook(std::function<void()> hook);
void WarpSdlPointer(int x, int y);
void ShowSdlPointer(bool shown);

// The virtual-key code of an SDL scancode, 0 for a key the game does not
// know. Scancodes run from 0 to ScancodeLimit() - 1.
int VirtualKeyOfScancode(int scancode);
int ScancodeLimit();

// The headless backend (input_headless.cpp): applies what is queued for this
// poll and counts the poll.
void PollHeadlessInput();
void ResetHeadlessQueue();

// Whether the system pointer is shown (tracked on both backends).
bool PointerShown();

}  // namespace pf::detail
