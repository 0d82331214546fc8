#include "platform/frame_pacer.h"

#include "platform/clock.h"

namespace pf::detail {
namespace {

constexpr int64_t kFrame = 1000;  // one frame in sixtieths of a millisecond

// Time since the previous ideal present, in sixtieths of a ms. The clock is a
// wrapping 32-bit counter, so the difference is taken modulo 2^32.
int64_t Elapsed(const FramePacer& p, int32_t nowMs) {
  const int32_t ms = MilliSecsBetween(p.lastMs, nowMs);
  return static_cast<int64_t>(ms) * 60 - p.lastSub;
}

}  // namespace

int32_t PacerWait(const FramePacer& p, int32_t nowMs) {
  if (!p.started) return 0;
  const int64_t elapsed = Elapsed(p, nowMs);
  if (elapsed < 0 || elapsed >= kFrame) return 0;  // a clock set back, or due
  return static_cast<int32_t>((kFrame - elapsed + 59) / 60);
}

void PacerPresented(FramePacer& p, int32_t nowMs) {
  const int64_t elapsed = p.started ? Elapsed(p, nowMs) : -1;
  // Due one frame after the previous ideal time; up to kCatchUpFrames late
  // still follows the schedule.
  if (elapsed >= 0 && elapsed <= kFrame * (1 + kCatchUpFrames)) {
    const int64_t sub = p.lastSub + kFrame;
    p.lastMs = static_cast<int32_t>(static_cast<uint32_t>(p.lastMs) + static_cast<uint32_t>(sub / 60));
    p.lastSub = static_cast<int32_t>(sub % 60);
  } else {
    p.started = true;
    p.lastMs = nowMs;
    p.lastSub = 0;
  }
}

}  // namespace pf::detail
