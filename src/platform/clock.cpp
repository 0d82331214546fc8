/*
 * Readings come from a steady clock counted from static initialisation, or from a stored number
 * while the manual switch is on. Spans and delays build on that same reading. Additions and
 * subtractions go through uint32_t because unsigned arithmetic wraps by definition, while signed
 * overflow is undefined.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace pf {
namespace {

using SteadyClock = std::chrono::steady_clock;
const SteadyClock::time_point kProgramStart = SteadyClock::now();
bool gManual = false;
int32_t gManualTime = 0;

}  // namespace

int32_t MilliSecs() {
  if (gManual) return gManualTime;
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - kProgramStart);
  // Wraps like a 32-bit millisecond counter after some 24 days.
  return static_cast<int32_t>(static_cast<uint32_t>(elapsed.count()));
}

int32_t MilliSecsBetween(int32_t from, int32_t to) {
  // From 2147483647 to -2147483648 gives 1, although the second reading is the smaller number.
  return static_cast<int32_t>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from));
}

int32_t MilliSecsSince(int32_t stamp) { return MilliSecsBetween(stamp, MilliSecs()); }

void Delay(int32_t ms) {
  if (ms <= 0) return;
  if (gManual) {
    AdvanceManualTime(ms);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Switching leaves gManualTime as it was.
void UseManualClock(bool on) { gManual = on; }
bool ManualClock() { return gManual; }
void SetManualTime(int32_t ms) { gManualTime = ms; }
void AdvanceManualTime(int32_t ms) {
  gManualTime = static_cast<int32_t>(static_cast<uint32_t>(gManualTime) + static_cast<uint32_t>(ms));
}

}  // namespace pf
