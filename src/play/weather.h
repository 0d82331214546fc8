// Water and weather of the current area.
#pragma once
#include <cstdint>

// Fills a freshly entered area with its bubbles, rain drops and snow flakes.
int32_t SeedWeather();
