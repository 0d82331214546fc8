// The hero in every mode: on foot, frozen, at a door or an exit, in a
// vehicle; his carried bag, the chi aura and the stun stars.
#pragma once
#include <cstdint>

// Draws the hero for this frame (between the first particle pass and the
// walls of the level drawing).
int32_t DrawHero();
// The carried bag, turned away from the hero: front 0 is the call before the
// hero is drawn, 1 the one after; camX and camY are the truncated camera.
int32_t DrawCarriedBag(int32_t mirror, int32_t camX, int32_t camY, int32_t front);
