// The global variables that only the script reads and writes.
#pragma once
#include <cstdint>

// The level's "know" counter (word "know").
extern int32_t Know;
