// The pictures of use-objects and particles, drawn by kind at their place in
// the level (world point minus the camera).
#pragma once
#include <cstdint>

#include "frame/records.h"

// One use-object by its kind. Bags are drawn by the level drawing itself.
int32_t DrawUseObject(const IType& item);

// Which particles a pass draws: the one behind the hero or the one in front
// of the hero and the walls.
enum ParticlePass : int32_t { kParticlesBehindHero = 1, kParticlesInFront = 2 };

// One particle by its kind, in the given pass; a kind that the pass does not
// draw draws nothing.
int32_t DrawParticle(const PType& particle, int32_t pass);
