// Vehicle mode.
#pragma once
#include <cstdint>

// enter 1: the hero boards vehicle at (x, y); any other value leaves it.
int32_t EnterLeaveVehicle(int32_t enter, int32_t vehicle, int32_t x, int32_t y);

int32_t UpdateVehicleControls();

int32_t MoveVehicle();

int32_t AnimateVehicle();
