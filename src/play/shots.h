// Shots, explosions, bombs and rockets: the particle steps of everything that
// flies and hurts, and the hero's shield.
#pragma once
#include <cstdint>

#include "frame/records.h"
#include "platform/gfx.h"

// One step of a VehicleShot, Explosion, enemy shot, Bomb, Rocket, AimedShot or
// DeflectedShot particle (kinds 9, 22, 40..44, 60..62) within the particle
// pass; heroBox is the pass's hero box. Returns true when the particle is
// done and leaves the list.
bool StepShotParticle(PType& p, const pf::Picture& heroBox);

// The shield's chance (SkillShield percent) to send back the shot at (x, y)
// flying at (sx, sy): 1 when the shot hits the hero; 0 when it is sent back,
// with a flash, a sound and a new DeflectedShot at twice the speed the other
// way.
int32_t CheckShield(int32_t x, int32_t y, float sx, float sy);
