#include "play/vehicle.h"

#include "frame/game_state.h"

// Until the vehicle module lands: only the ridden vehicle is noted.
int32_t EnterLeaveVehicle(int32_t enter, int32_t vehicle, int32_t /*x*/, int32_t /*y*/) {
  if (enter == 1) Vehicle = vehicle;
  return 0;
}

// Until the vehicle module lands, the car does not come.
int32_t CallVehicle() { return 0; }

// Until this module lands, the per-frame update does nothing.
int32_t UpdateVehicleControls() { return 0; }
int32_t MoveVehicle() { return 0; }
int32_t AnimateVehicle() { return 0; }
