// Vehicle mode.
#pragma once
#include <cstdint>

// enter 1: the hero boards vehicle at (x, y); any other value leaves it.
int32_t EnterLeaveVehicle(int32_t enter, int32_t vehicle, int32_t x, int32_t y);

// The transport car drives in from the left, sets the hero down and leaves.
int32_t CallVehicle();

int32_t UpdateVehicleControls();

int32_t MoveVehicle();

int32_t AnimateVehicle();
