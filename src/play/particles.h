// Particles, effects, shots, pick-ups and floating texts.
#pragma once
#include <cstdint>
#include <string>

// Pick-up tokens still to collect; a level load sets it to 0.
extern int32_t PickupsPending;

// Creates one particle of kind at (x, y) and appends it to ParticleList.
int32_t SpawnParticle(int32_t kind, int32_t x, int32_t y, int32_t param, const std::string& text);

// One update pass over ParticleList.
int32_t UpdateParticles();
