// The SDL side of input: one fixed table from SDL scancodes (physical keys)
// to Windows virtual-key codes, and the reading of SDL's events.
#include <SDL.h>

#include <array>
#include <utility>

#include "platform/backend_internal.h"
#include "platform/input_internal.h"
#include "platform/text.h"

namespace pf::detail {
namespace {

// The scancode is the index into kKeyTable and the code is its entry. A code must fit in one byte,
// because MakeKeyTable narrows it to uint8_t.
struct KeyPair {
  SDL_Scancode scancode;
  int vk;
};

// Both Enter keys are 13; every other virtual key has one scancode.
constexpr KeyPair kKeyPairs[] = {
    {SDL_SCANCODE_A, 65}, {SDL_SCANCODE_B, 66}, {SDL_SCANCODE_C, 67}, {SDL_SCANCODE_D, 68},
    {SDL_SCANCODE_E, 69}, {SDL_SCANCODE_F, 70}, {SDL_SCANCODE_G, 71}, {SDL_SCANCODE_H, 72},
    {SDL_SCANCODE_I, 73}, {SDL_SCANCODE_J, 74}, {SDL_SCANCODE_K, 75}, {SDL_SCANCODE_L, 76},
    {SDL_SCANCODE_M, 77}, {SDL_SCANCODE_N, 78}, {SDL_SCANCODE_O, 79}, {SDL_SCANCODE_P, 80},
    {SDL_SCANCODE_Q, 81}, {SDL_SCANCODE_R, 82}, {SDL_SCANCODE_S, 83}, {SDL_SCANCODE_T, 84},
    {SDL_SCANCODE_U, 85}, {SDL_SCANCODE_V, 86}, {SDL_SCANCODE_W, 87}, {SDL_SCANCODE_X, 88},
    {SDL_SCANCODE_Y, 89}, {SDL_SCANCODE_Z, 90},
    {SDL_SCANCODE_0, 48}, {SDL_SCANCODE_1, 49}, {SDL_SCANCODE_2, 50}, {SDL_SCANCODE_3, 51},
    {SDL_SCANCODE_4, 52}, {SDL_SCANCODE_5, 53}, {SDL_SCANCODE_6, 54}, {SDL_SCANCODE_7, 55},
    {SDL_SCANCODE_8, 56}, {SDL_SCANCODE_9, 57},
    {SDL_SCANCODE_F1, 112}, {SDL_SCANCODE_F2, 113}, {SDL_SCANCODE_F3, 114}, {SDL_SCANCODE_F4, 115},
    {SDL_SCANCODE_F5, 116}, {SDL_SCANCODE_F6, 117}, {SDL_SCANCODE_F7, 118}, {SDL_SCANCODE_F8, 119},
    {SDL_SCANCODE_F9, 120}, {SDL_SCANCODE_F10, 121}, {SDL_SCANCODE_F11, 122}, {SDL_SCANCODE_F12, 123},
    {SDL_SCANCODE_LEFT, 37}, {SDL_SCANCODE_UP, 38}, {SDL_SCANCODE_RIGHT, 39}, {SDL_SCANCODE_DOWN, 40},
    {SDL_SCANCODE_KP_0, 96}, {SDL_SCANCODE_KP_1, 97}, {SDL_SCANCODE_KP_2, 98}, {SDL_SCANCODE_KP_3, 99},
    {SDL_SCANCODE_KP_4, 100}, {SDL_SCANCODE_KP_5, 101}, {SDL_SCANCODE_KP_6, 102},
    {SDL_SCANCODE_KP_7, 103}, {SDL_SCANCODE_KP_8, 104}, {SDL_SCANCODE_KP_9, 105},
    {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_PLUS, 107}, {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, 110}, {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_ESCAPE, 27}, {SDL_SCANCODE_SPACE, 32}, {SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_TAB, 9}, {SDL_SCANCODE_INSERT, 45}, {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_HOME, 36}, {SDL_SCANCODE_END, 35}, {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34}, {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_LSHIFT, 160}, {SDL_SCANCODE_RSHIFT, 161}, {SDL_SCANCODE_LCTRL, 162},
    {SDL_SCANCODE_RCTRL, 163}, {SDL_SCANCODE_LALT, 164}, {SDL_SCANCODE_RALT, 165},
    {SDL_SCANCODE_SEMICOLON, 186}, {SDL_SCANCODE_EQUALS, 187}, {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, 189}, {SDL_SCANCODE_PERIOD, 190}, {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192}, {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_APOSTROPHE, 222},
    // The rarer keys that the key glyphs of the options screen also show.
    {SDL_SCANCODE_CLEAR, 12}, {SDL_SCANCODE_PAUSE, 19}, {SDL_SCANCODE_PRINTSCREEN, 44},
    {SDL_SCANCODE_HELP, 47}, {SDL_SCANCODE_LGUI, 91}, {SDL_SCANCODE_RGUI, 92},
    {SDL_SCANCODE_APPLICATION, 93}, {SDL_SCANCODE_NUMLOCKCLEAR, 144},
    {SDL_SCANCODE_SCROLLLOCK, 145}, {SDL_SCANCODE_NONUSBACKSLASH, 226},
};

// Inverts the pair list into an array indexed by scancode, so a lookup needs no search. The array
// starts zeroed, which gives an unlisted scancode the code 0. If a scancode were listed twice, the
// later pair would win.
constexpr std::array<uint8_t, SDL_NUM_SCANCODES> MakeKeyTable() {
  std::array<uint8_t, SDL_NUM_SCANCODES> table{};
  for (const KeyPair& p : kKeyPairs) table[p.scancode] = static_cast<uint8_t>(p.vk);
  return table;
}

constexpr std::array<uint8_t, SDL_NUM_SCANCODES> kKeyTable = MakeKeyTable();

// Any further button, such as a side button, gives 0. OnEvent passes that 0 on without filtering
// it.
int ButtonOf(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
  }
}

// Handles both directions of a key. VirtualKeyOfScancode may give 0 here, and that 0 is still
// reported as a press or release.
void OnKey(const SDL_KeyboardEvent& key) {
  int vk = VirtualKeyOfScancode(key.keysym.scancode);
  if (key.type == SDL_KEYUP) {
    InputKeyRelease(vk);
    return;
  }
  // A held key's repeats are no new presses, but they do type again.
  if (!key.repeat) InputKeyPress(vk);
  // SDL sends no text event for Backspace, Tab and Enter, so their characters are made from the
  // key press. This stands outside the repeat test, so holding Backspace goes on typing 8. The
  // keypad Enter also types 13, since both keys share that code.
  if (vk == 8 || vk == 9 || vk == 13) InputChar(vk);
}

// One text event may carry several characters, and each converted byte is reported on its own. The
// cast keeps bytes from 128 up positive: 0xC0 arrives as 192, where a signed char would give -64.
void OnText(const char* utf8) {
  for (char c : Utf8ToCp1251(utf8)) InputChar(static_cast<uint8_t>(c));
}

// Losing the focus and being minimised both make the game inactive, but only regaining the focus
// makes it active again. A window that is restored without the focus therefore stays inactive.
void OnWindow(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_CLOSE: InputClose(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: InputActive(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: InputActive(true); break;
    default: break;
  }
}

// A pointer position of an event, in window coordinates, to display pixels.
void PointerAtWindow(int x, int y) {
  // Converts the local copies in place, so the next line reports display pixels.
  WindowToDisplay(x, y);
  InputPointerAt(x, y);
}

// Turns one SDL event into calls of the shared input functions. Kinds of event not listed here are
// dropped.
void OnEvent(const SDL_Event& e) {
  switch (e.type) {
    // When the last window is closed, SDL sends SDL_QUIT besides the window's own close event, so
    // a single click on the close box can reach InputClose twice.
    case SDL_QUIT: InputClose(); break;
    case SDL_WINDOWEVENT: OnWindow(e.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(e.key); break;
    case SDL_TEXTINPUT: OnText(e.text.text); break;
    case SDL_MOUSEMOTION: PointerAtWindow(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The position goes first, so that the pointer is already at the place of the click when the
      // button changes, even if no motion event came before.
      PointerAtWindow(e.button.x, e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) InputButtonPress(ButtonOf(e.button.button));
      else InputButtonRelease(ButtonOf(e.button.button));
      break;
    default: break;
  }
}

}  // namespace

// The bounds are tested before the cast, since a negative scancode would otherwise become a huge
// index.
int VirtualKeyOfScancode(int scancode) {
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
  return kKeyTable[static_cast<size_t>(scancode)];
}

int ScancodeLimit() { return SDL_NUM_SCANCODES; }

// Text input must be on for SDL_TEXTINPUT events to arrive, which OnText needs. SDL counts the
// starts of a subsystem, so each successful call needs one StopSdlInput.
bool StartSdlInput() {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return false;
  SDL_StartTextInput();
  return true;
}

// Undoes StartSdlInput in reverse order: text input ends while the event subsystem is still up.
void StopSdlInput() {
  SDL_StopTextInput();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

namespace {
// An empty function tests as false, so PollSdlInput skips it until a hook is set.
std::function<void()> gSdlPollHook;
}  // namespace

void SetSdlPollHook(std::function<void()> hook) { gSdlPollHook = std::move(hook); }

// Empties SDL's queue, applying the events in the order SDL gives them. SDL_PollEvent also pumps
// the system's window messages, so it belongs on the thread that set up video, and the window
// responds only as often as this is called.
void PollSdlInput() {
  if (gSdlPollHook) gSdlPollHook();
  SDL_Event e;
  while (SDL_PollEvent(&e)) OnEvent(e);
}

// Takes display pixels and converts the opposite way to PointerAtWindow, because SDL warps in
// window coordinates. Without a window the call does nothing.
void WarpSdlPointer(int x, int y) {
  if (SDL_Window* w = Window()) {
    DisplayToWindow(x, y);
    SDL_WarpMouseInWindow(w, x, y);
  }
}

// The cursor belongs to SDL's video subsystem, so a call made while that is down is dropped.
void ShowSdlPointer(bool shown) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace pf::detail
