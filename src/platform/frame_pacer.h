// Pacing of presents to 60 frames a second by the game clock. The ideal times
// advance by exactly 1000/60 ms, kept in sixtieths of a millisecond so the
// average is exactly 60 Hz; a frame late by a millisecond or more restarts the
// count from its own time, so lost time is not made up.
#pragma once
#include <cstdint>

namespace pf::detail {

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
