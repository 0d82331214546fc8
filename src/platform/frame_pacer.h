// Pacing of presents to 60 frames a second by the game clock. The ideal times
// advance by exactly 1000/60 ms, kept in sixtieths of a millisecond so the
// average is exactly 60 Hz. A present that comes late by up to kCatchUpFrames
// frames keeps the schedule: it is shown at once and the next ones wait less
// (or not at all) until the schedule is met again. Only a longer stall (a
// modal wait, a level load, a debugger) starts the schedule anew from the
// late present.
#pragma once
#include <cstdint>

namespace pf::detail {

inline constexpr int kCatchUpFrames = 4;

struct FramePacer {
  bool started = false;
  int32_t lastMs = 0;   // whole milliseconds of the previous ideal present time
  int32_t lastSub = 0;  // and its remainder, in sixtieths of a millisecond (0..59)
};

// How many ms to wait, at time nowMs, before the next present is due (0: now).
int32_t PacerWait(const FramePacer& p, int32_t nowMs);
// Notes a present made at nowMs.
void PacerPresented(FramePacer& p, int32_t nowMs);

}  // namespace pf::detail
