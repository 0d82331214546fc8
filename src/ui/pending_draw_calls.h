// PENDING: calls of the hero animation into modules that are being written
// at the same time. Each goes, with its stand-in in pending_draw_calls.cpp,
// when its own module lands; that module's header then takes the place of
// this one:
//   SpawnParticle   play/particles.h
//   EnterArea       world/area.h
//   SpawnLockPieces play/health.h
#pragma once
#include <cstdint>
#include <string>

// Creates one particle of the kind at (x, y) and appends it to ParticleList.
int32_t SpawnParticle(int32_t kind, int32_t x, int32_t y, int32_t param, const std::string& text);

// Makes the area that holds HeroX live.
int32_t EnterArea();

// Three pieces of a broken lock of colour 0..2 at the hero.
void SpawnLockPieces(int32_t colour);
