// Balls, loose pick-ups, the token, the parked vehicle, the transport car and
// the finish line: their particle steps.
#pragma once
#include "frame/records.h"
#include "platform/gfx.h"

// One step of a Token, Ball, ParkedVehicle, RollingBall, TransportCar,
// BallSpawn, loose pick-up or FinishLine particle (kinds -2, 5, 8, 10, 12, 23,
// 26..37, 46) within the particle pass; heroBox is the pass's hero box.
// Returns true when the particle is done and leaves the list.
bool StepPickupParticle(PType& p, const pf::Picture& heroBox);
