// PENDING: calls of the hero animation into modules that are being written
// at the same time. Each goes, with its stand-in in pending_draw_calls.cpp,
// when its own module lands; that module's header then takes the place of
// this one:
//   SpawnParticle   play/particles.h
//   EnterArea       world/area.h
//   SpawnLockPieces play/health.h
//   ImagesOverlap   play/collision.h (declared only: the touch test's own
//                   stand-in defines it until then)
#pragma once
#include <cstdint>
#include <string>

#include "platform/gfx.h"

// Creates one particle of the kind at (x, y) and appends it to ParticleList.
int32_t SpawnParticle(int32_t kind, int32_t x, int32_t y, int32_t param, const std::string& text);

// Makes the area that holds HeroX live.
int32_t EnterArea();

// Three pieces of a broken lock of colour 0..2 at the hero.
void SpawnLockPieces(int32_t colour);

// 1 when the two pictures, centred on their points and each shrunk by margin,
// overlap or touch; else 0.
int32_t ImagesOverlap(const pf::Picture& image1, int32_t x1, int32_t y1, const pf::Picture& image2,
                      int32_t x2, int32_t y2, int32_t margin);
