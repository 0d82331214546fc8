// Particles: effects, shots, pick-ups and floating texts.
#pragma once
#include <cstdint>
#include <string>

// Creates one particle of the kind at (x, y) and appends it to ParticleList.
int32_t SpawnParticle(int32_t kind, int32_t x, int32_t y, int32_t param, const std::string& text);
// One update pass over ParticleList.
int32_t UpdateParticles();
