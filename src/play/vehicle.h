// The hero in a vehicle.
#pragma once
#include <cstdint>

int32_t UpdateVehicleControls();
int32_t MoveVehicle();
int32_t AnimateVehicle();
