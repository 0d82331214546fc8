#include "play/weather.h"

// Weather comes later; until then the water stands still.
int32_t UpdateWeather() { return 0; }
