// The one clock the game reads: milliseconds since program start. Tests switch
// to a manual clock that only moves when told.
#pragma once
#include <cstdint>

namespace pf {

int32_t MilliSecs();
// Milliseconds from stamp to now on that wrapping count, right across the
// wrap. Negative for a stamp ahead of now (a deadline not yet reached: nothing
// has passed since it, and nothing happened lately); a stamp more than 24.8
// days back reads as ahead too. Every "time since" of the game goes through
// here.
int32_t MilliSecsSince(int32_t stamp);
// The same span between two readings of the count, from `from` to `to`.
int32_t MilliSecsBetween(int32_t from, int32_t to);
void Delay(int32_t ms);  // on the manual clock, advances it instead of sleeping

void UseManualClock(bool on);
bool ManualClock();
void SetManualTime(int32_t ms);
void AdvanceManualTime(int32_t ms);

}  // namespace pf
