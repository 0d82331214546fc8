// Water and weather of the current area.
#pragma once
#include <cstdint>

// Fills a freshly entered area with its bubbles, rain drops and snow flakes.
int32_t SeedWeather();

// The water surface, rain and snow for one frame.
int32_t UpdateWeather();
