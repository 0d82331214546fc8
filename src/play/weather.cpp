#include "play/weather.h"

// Until the weather module lands: the area starts without weather particles.
int32_t SeedWeather() { return 0; }

// Until this module lands, the per-frame update does nothing.
int32_t UpdateWeather() { return 0; }
