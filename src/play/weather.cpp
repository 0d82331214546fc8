#include "play/weather.h"

// Until the weather module lands: the area starts without weather particles.
int32_t SeedWeather() { return 0; }
