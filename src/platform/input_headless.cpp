// Scripted input of the headless backend: events queued for numbered polls.
// Polls count from 0 after a reset; PollCount() is the number of the next
// poll. Each poll first calls the poll hook, then applies, in the order they
// were queued, the events queued for that poll or for one already past.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/input_internal.h"

namespace pf {
namespace {

struct QueuedInput {
  int poll;
  headless::InputEvent event;
};

std::vector<QueuedInput> gQueue;
int gPollCount = 0;
std::function<void(int)> gPollHook;

headless::InputEvent MakeEvent(headless::InputEvent::Type type, int code = 0, int x = 0, int y = 0) {
  headless::InputEvent e;
  e.type = type;
  e.code = code;
  e.x = x;
  e.y = y;
  return e;
}

void Apply(const headless::InputEvent& e) {
  using E = headless::InputEvent;
  switch (e.type) {
    case E::KeyPress: detail::InputKeyPress(e.code); break;
    case E::KeyRelease: detail::InputKeyRelease(e.code); break;
    case E::MouseMove: detail::InputPointerAt(e.x, e.y); break;
    case E::ButtonPress: detail::InputButtonPress(e.code); break;
    case E::ButtonRelease: detail::InputButtonRelease(e.code); break;
    case E::Char: detail::InputChar(e.code); break;
    case E::Close: detail::InputClose(); break;
    case E::Focus: detail::InputActive(true); break;
    case E::Blur: detail::InputActive(false); break;
  }
}

}  // namespace

namespace detail {

void PollHeadlessInput() {
  const int poll = gPollCount;
  if (gPollHook) {
    // A copy, so that a hook that replaces or clears itself stays alive.
    std::function<void(int)> hook = gPollHook;
    hook(poll);
  }
  std::vector<headless::InputEvent> due;
  auto firstLater = std::stable_partition(gQueue.begin(), gQueue.end(),
                                          [poll](const QueuedInput& q) { return q.poll <= poll; });
  for (auto it = gQueue.begin(); it != firstLater; ++it) due.push_back(it->event);
  gQueue.erase(gQueue.begin(), firstLater);
  gPollCount = poll + 1;
  for (const headless::InputEvent& e : due) Apply(e);
}

void ResetHeadlessQueue() {
  gQueue.clear();
  gPollCount = 0;
  gPollHook = nullptr;
}

}  // namespace detail

namespace headless {

void QueueInputAt(int poll, const InputEvent& e) { gQueue.push_back({poll, e}); }
void QueueInput(const InputEvent& e) { QueueInputAt(gPollCount, e); }

void PressKey(int vk) {
  QueueInputAt(gPollCount, MakeEvent(InputEvent::KeyPress, vk));
  QueueInputAt(gPollCount + 1, MakeEvent(InputEvent::KeyRelease, vk));
}

void HoldKey(int vk) { QueueInput(MakeEvent(InputEvent::KeyPress, vk)); }
void ReleaseKey(int vk) { QueueInput(MakeEvent(InputEvent::KeyRelease, vk)); }

void ClickMouse(int button, int x, int y) {
  QueueInputAt(gPollCount, MakeEvent(InputEvent::MouseMove, 0, x, y));
  QueueInputAt(gPollCount, MakeEvent(InputEvent::ButtonPress, button, x, y));
  QueueInputAt(gPollCount + 1, MakeEvent(InputEvent::ButtonRelease, button, x, y));
}

void TypeText(const std::string& cp1251) {
  for (char c : cp1251) QueueInput(MakeEvent(InputEvent::Char, static_cast<uint8_t>(c)));
}

void RequestClose() { QueueInput(MakeEvent(InputEvent::Close)); }
void SetInactive(bool inactive) { QueueInput(MakeEvent(inactive ? InputEvent::Blur : InputEvent::Focus)); }
int PollCount() { return gPollCount; }
void SetPollHook(std::function<void(int poll)> hook) { gPollHook = std::move(hook); }
bool PointerVisible() { return detail::PointerShown(); }

}  // namespace headless
}  // namespace pf
