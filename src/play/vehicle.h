// Vehicle mode.
#pragma once
#include <cstdint>

// The PingPong direction of the ridden vehicle's frame: 1 while it runs back.
extern int32_t VehicleFrameBack;

// enter 1: the hero boards vehicle at (x, y); any other value leaves it.
int32_t EnterLeaveVehicle(int32_t enter, int32_t vehicle, int32_t x, int32_t y);

// The transport car drives in from the left, sets the hero down and leaves.
int32_t CallVehicle();

// One frame of riding: the vehicle scripts set the speeds and the heading.
int32_t UpdateVehicleControls();

// Moves the vehicle with the wall bounce and the bump against a moving road.
int32_t MoveVehicle();

// The hero resting inside and the vehicle's own frame.
int32_t AnimateVehicle();
