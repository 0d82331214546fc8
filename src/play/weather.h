// Water and weather.
#pragma once
#include <cstdint>

// The water surface, rain and snow for one frame.
int32_t UpdateWeather();
