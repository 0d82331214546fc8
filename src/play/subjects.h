// Scripted subjects.
#pragma once
#include <cstdint>

// One update pass over the subjects of the current area.
int32_t UpdateSubjects();
