// The polled input state both backends feed: key and button hits and held
// states, the pointer, typed characters, the close request and the inactive
// window. Events change it only inside PollEvents.
#include "platform/input.h"

#include <algorithm>
#include <array>
#include <deque>

#include "platform/backend_internal.h"
#include "platform/input_internal.h"

namespace pf {
namespace {

// The backends report events through the Input functions, which update one shared gInput, and the
// game reads it through the query functions. Hits, characters and the close request are used up by
// reading, while held states, the pointer position and inactivity stay until something changes
// them. PollEvents chooses which backend delivers events.
constexpr int kVkShift = 16;
constexpr int kVkControl = 17;
constexpr int kVkAlt = 18;
constexpr int kButtonCount = 3;
// Typed characters wait here until read; a screen that never reads them
// must not let the queue grow, so beyond this the newest are dropped (as a
// full keyboard buffer does).
constexpr size_t kMaxPendingChars = 256;

struct InputState {
  std::array<int32_t, kKeyCount> keyHits{};
  std::array<bool, kKeyCount> keyHeld{};
  // One extra slot lets buttons 1 to 3 index directly; slot 0 stays unused.
  std::array<int32_t, kButtonCount + 1> buttonHits{};
  std::array<bool, kButtonCount + 1> buttonHeld{};
  int32_t mouseX = 0;
  int32_t mouseY = 0;
  std::deque<uint8_t> chars;
  bool closeRequested = false;
  bool inactive = false;
  bool pointerShown = true;
};

InputState gInput;
Backend gInputBackend = Backend::Headless;
bool gSdlInputStarted = false;

bool ValidKey(int vk) { return vk >= 1 && vk < kKeyCount; }
bool ValidButton(int b) { return b >= 1 && b <= kButtonCount; }

// Left and right Shift, Ctrl and Alt also count as the generic key.
int GenericKeyOf(int vk) {
  // Key 160 or 161 gives 16, for example; 0 means there is no generic key.
  switch (vk) {
    case 160: case 161: return kVkShift;
    case 162: case 163: return kVkControl;
    case 164: case 165: return kVkAlt;
    default: return 0;
  }
}

void CountHit(int32_t& hits) {
  // Stops at the maximum, because signed overflow is undefined.
  if (hits < INT32_MAX) ++hits;
}

void ClampPointer(int& x, int& y) {
  int w = detail::DisplayW();
  int h = detail::DisplayH();
  // With no display open both sizes are 0 and the position passes through unchanged. On a display
  // 640 wide, x = 700 becomes 639.
  if (w > 0 && h > 0) {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
  }
}

}  // namespace

namespace detail {

void InputKeyPress(int vk) {
  if (!ValidKey(vk)) return;
  CountHit(gInput.keyHits[vk]);
  gInput.keyHeld[vk] = true;
  // Key 160 counts a hit for 160 and for 16 but is held only as 160. KeyDown works out the generic
  // state from both sides, so letting go of one Shift while the other is down keeps 16 down.
  if (int generic = GenericKeyOf(vk)) CountHit(gInput.keyHits[generic]);
}

void InputKeyRelease(int vk) {
  // The hit count stays, so a key pressed and released within one poll is still seen by KeyHit.
  if (ValidKey(vk)) gInput.keyHeld[vk] = false;
}

void InputButtonPress(int button) {
  if (!ValidButton(button)) return;
  CountHit(gInput.buttonHits[button]);
  gInput.buttonHeld[button] = true;
}

void InputButtonRelease(int button) {
  if (ValidButton(button)) gInput.buttonHeld[button] = false;
}

void InputPointerAt(int x, int y) {
  ClampPointer(x, y);
  gInput.mouseX = x;
  gInput.mouseY = y;
}

void InputChar(int cp1251) {
  // Zero is refused because GetChar returns it for an empty queue.
  if (cp1251 <= 0 || cp1251 > 255) return;
  if (gInput.chars.size() >= kMaxPendingChars) return;
  gInput.chars.push_back(static_cast<uint8_t>(cp1251));
}

void InputClose() { gInput.closeRequested = true; }
void InputActive(bool active) { gInput.inactive = !active; }

bool PointerShown() { return gInput.pointerShown; }

bool InputInit(Backend backend) {
  gInputBackend = backend;
  gInput = InputState{};
  if (backend == Backend::Sdl) {
    // If starting fails the flag stays false, and PollEvents, MoveMouse and the pointer calls then
    // leave SDL input alone.
    gSdlInputStarted = StartSdlInput();
    return gSdlInputStarted;
  }
  ResetHeadlessQueue();
  return true;
}

void InputShutdown() {
  if (gSdlInputStarted) StopSdlInput();
  gSdlInputStarted = false;
  gInput = InputState{};
  ResetHeadlessQueue();
  gInputBackend = Backend::Headless;
}

// The chosen backend is kept; only the state and the queued events are cleared.
void ResetHeadlessInput() {
  gInput = InputState{};
  ResetHeadlessQueue();
}

}  // namespace detail

void PollEvents() {
  if (gInputBackend == Backend::Sdl) {
    if (gSdlInputStarted) detail::PollSdlInput();
  } else {
    detail::PollHeadlessInput();
  }
}

int KeyHit(int vk) {
  if (!ValidKey(vk)) return 0;
  // Reading clears this key's count only: after a press of 160, KeyHit(160) leaves the hit counted
  // for 16.
  int hits = gInput.keyHits[vk];
  gInput.keyHits[vk] = 0;
  return hits;
}

bool KeyDown(int vk) {
  if (!ValidKey(vk)) return false;
  if (gInput.keyHeld[vk]) return true;
  switch (vk) {
    case kVkShift: return gInput.keyHeld[160] || gInput.keyHeld[161];
    case kVkControl: return gInput.keyHeld[162] || gInput.keyHeld[163];
    case kVkAlt: return gInput.keyHeld[164] || gInput.keyHeld[165];
    default: return false;
  }
}

int MouseHit(int button) {
  if (!ValidButton(button)) return 0;
  int hits = gInput.buttonHits[button];
  gInput.buttonHits[button] = 0;
  return hits;
}

bool MouseDown(int button) { return ValidButton(button) && gInput.buttonHeld[button]; }

int MouseX() { return gInput.mouseX; }
int MouseY() { return gInput.mouseY; }

void MoveMouse(int x, int y) {
  ClampPointer(x, y);
  // The new position can be read at once, without waiting for a poll, and is clamped before the
  // system pointer is moved.
  gInput.mouseX = x;
  gInput.mouseY = y;
  if (gInputBackend == Backend::Sdl && gSdlInputStarted) detail::WarpSdlPointer(x, y);
}

void ShowPointer() {
  gInput.pointerShown = true;
  if (gInputBackend == Backend::Sdl && gSdlInputStarted) detail::ShowSdlPointer(true);
}

void HidePointer() {
  // Recorded for both backends, so PointerShown also answers headless.
  gInput.pointerShown = false;
  if (gInputBackend == Backend::Sdl && gSdlInputStarted) detail::ShowSdlPointer(false);
}

void FlushKeys() {
  gInput.keyHits.fill(0);
  // A key still physically down reads as up from here until another press is reported.
  gInput.keyHeld.fill(false);
  gInput.chars.clear();
}

void FlushMouse() {
  gInput.buttonHits.fill(0);
  gInput.buttonHeld.fill(false);
}

int GetChar() {
  if (gInput.chars.empty()) return 0;
  int c = gInput.chars.front();
  gInput.chars.pop_front();
  return c;
}

bool CloseRequested() {
  // Several requests made before this read count as one.
  bool requested = gInput.closeRequested;
  gInput.closeRequested = false;
  return requested;
}

bool AppInactive() { return gInput.inactive; }

}  // namespace pf
