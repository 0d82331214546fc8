// The game's touch test, the test of a picture against the walls of the
// area, and the small random bounce away from what was hit.
#pragma once
#include <cstdint>

#include "frame/records.h"
#include "platform/gfx.h"
#include "platform/numbers.h"

// Collision class of a tile number (TileKinds); other values count as solid.
enum TileClass : int32_t { kTileSolid = 0, kTileBreakable = 1, kTileOneWay = 2 };
// A wall's `pro`.
enum WallMode : int32_t { kWallSolid = 0, kWallPassable = 1, kWallCrumbling = 2, kWallSecret = 3 };
// A wall's `hide`.
enum HideState : int32_t { kHideShown = 0, kHideHidden = 1, kHideDisabled = 2 };

// 1 when the two pictures, centred on their points and each shrunk by
// `margin` (a negative margin widens them), overlap or touch; else 0. Edges
// are found in float and truncated toward zero. An empty picture touches
// nothing.
int32_t ImagesOverlap(const pf::Picture& image1, int32_t x1, int32_t y1, const pf::Picture& image2,
                      int32_t x2, int32_t y2, int32_t margin);

// The box that ImagesOverlap places for a picture at (x, y), for callers that
// test one box against many: BoxesTouch(BoxAt(a...), BoxAt(b...)) is
// ImagesOverlap(a..., b...). A missing picture gives an empty box, which
// touches nothing.
struct TouchBox {
  int64_t left = 0;
  int64_t top = 0;
  int64_t width = 0;
  int64_t height = 0;
  bool empty = true;
};
TouchBox BoxAt(const pf::Picture& image, int32_t x, int32_t y, int32_t margin);
// The box of a picture of width x height at (x, y), as BoxAt makes it.
inline TouchBox BoxOfSize(int32_t width, int32_t height, int32_t x, int32_t y, int32_t margin) {
  // Edge sums in 64 bits: positions from level data may lie anywhere.
  TouchBox box;
  box.empty = false;
  box.width = int64_t{width} - margin;
  box.height = int64_t{height} - margin;
  box.left = pf::ToInt(static_cast<float>(x) - static_cast<float>(box.width) * 0.5f);
  box.top = pf::ToInt(static_cast<float>(y) - static_cast<float>(box.height) * 0.5f);
  return box;
}
inline bool BoxesTouch(const TouchBox& a, const TouchBox& b) {
  if (a.empty || b.empty) return false;
  return !(a.left > b.left + b.width || a.left + a.width < b.left || a.top > b.top + b.height ||
           a.top + a.height < b.top);
}


// The picture of wall tile `tip`, or an empty one for a tip out of range.
pf::Picture WallPicture(int32_t tip);

// The first wall of WallList that CollideWithWalls with these arguments
// reports, and what it reports (1 or 2); no wall and 0 when none counts.
// Changes nothing.
struct IndexedWall;
struct WallHit {
  WType* wall = nullptr;
  int32_t result = 0;
  const IndexedWall* entry = nullptr;  // the wall's place in the wall grid
};
WallHit FirstWallHit(const pf::Picture& image, int32_t x, int32_t y, float dy, int32_t margin);

// Tests `image` at (x, y) against WallList in list order and reports the
// first wall that counts: 0 none, 1 solid, 2 a one-way platform or a
// crumbling wall. `dy` is the mover's vertical speed: a one-way platform
// holds what falls at above 0. The hero, the vehicle and balls pass it
// untruncated; enemies, subjects, shots and bags pass it truncated, so a fall
// slower than 1 a frame (a shot flying nearly level) goes through. With
// canBreak, a breakable wall touched while the hero has chi breaks (and still
// reports). A touched crumbling wall starts to fall. Sets HitWallX/HitWallY.
int32_t CollideWithWalls(const pf::Picture& image, int32_t x, int32_t y, float dy, int32_t margin,
                         int32_t canBreak);

// A random speed of 3..5 away from `other` (self > other), else -5..-3,
// less `offset`, truncated. `spare` is not read.
int32_t GetPushAwaySpeed(int32_t self, int32_t other, int32_t spare, int32_t offset);
