// The one clock the game reads: milliseconds since program start. Tests switch
// to a manual clock that only moves when told.
#pragma once
#include <cstdint>

namespace pf {

int32_t MilliSecs();
void Delay(int32_t ms);  // on the manual clock, advances it instead of sleeping

void UseManualClock(bool on);
bool ManualClock();
void SetManualTime(int32_t ms);
void AdvanceManualTime(int32_t ms);

}  // namespace pf
