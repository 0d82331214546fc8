/*
 * Builds SDL events by hand and puts them in SDL's queue, where the code under test finds them as
 * if they came from a device. Each builder starts from a zeroed event, sets the type and the
 * fields it needs, and hands it to Push. SDL copies the event, so the local one may go out of
 * scope. Fields not set here, such as the window id, stay 0.
 */
#include "support/sdl_events.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace testsupport {
namespace {

void Push(SDL_Event& e) { SDL_PushEvent(&e); }

}  // namespace

int ScancodeNamed(const char* name) { return static_cast<int>(SDL_GetScancodeFromName(name)); }

void PushKeyEvent(int scancode, bool down, bool repeat) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
  // The key code is derived from the scancode through SDL's current key layout, so the two agree.
  e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
  Push(e);
}

void PushTextEvent(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // Copies at most one byte less than the buffer holds; the zeroed event keeps the last byte 0, so
  // longer text is cut but still terminated.
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  Push(e);
}

void PushMouseButtonEvent(int sdlButton, bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = static_cast<Uint8>(sdlButton);
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  Push(e);
}

void PushMouseMotionEvent(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  Push(e);
}

void PushQuitEvent() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  Push(e);
}

void PushWindowEvent(WindowChange change) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  switch (change) {
    case WindowChange::Close: e.window.event = SDL_WINDOWEVENT_CLOSE; break;
    case WindowChange::FocusLost: e.window.event = SDL_WINDOWEVENT_FOCUS_LOST; break;
    case WindowChange::FocusGained: e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED; break;
    case WindowChange::Minimized: e.window.event = SDL_WINDOWEVENT_MINIMIZED; break;
  }
  Push(e);
}

}  // namespace testsupport
