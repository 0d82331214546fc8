#include "play/vehicle.h"

// Vehicles come later; until then a ridden vehicle stands still.
int32_t UpdateVehicleControls() { return 0; }
int32_t MoveVehicle() { return 0; }
int32_t AnimateVehicle() { return 0; }
