// Shots, explosions, bombs and rockets: the particle steps of everything that
// flies and hurts.
#pragma once
#include "frame/records.h"
#include "platform/gfx.h"

// One step of a VehicleShot, Explosion, enemy shot, Bomb, Rocket, AimedShot or
// DeflectedShot particle (kinds 9, 22, 40..44, 60..62) within the particle
// pass; heroBox is the pass's hero box. Returns true when the particle is
// done and leaves the list.
bool StepShotParticle(PType& p, const pf::Picture& heroBox);
