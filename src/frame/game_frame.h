// The per-frame work of the screen "game": one simulation step of the whole
// level in its fixed order, then its drawing, the level transitions and the
// keys that pause the game or leave a side room.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

int32_t RunGameFrame();

// When set, RunGameFrame appends the name of every operation it calls, in
// call order (for tests and the trace tool); nullptr stops it.
void SetGameFrameTrace(std::vector<std::string>* trace);
