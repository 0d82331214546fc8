// Scripted subjects of the level.
#pragma once
#include <cstdint>
#include <string>

// Appends a subject of picture number type at (x, y) to SubjectList.
int32_t CreateSubject(int32_t type, int32_t x, int32_t y, const std::string& name);

// One update pass over the subjects of the current area.
int32_t UpdateSubjects();
