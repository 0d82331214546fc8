#include "play/zones.h"

// The zone kinds come later; until then zones do nothing.
int32_t UpdateZones() { return 0; }
