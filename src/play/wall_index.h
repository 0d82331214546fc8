// A grid over the walls of the area, so that a wall test visits only the
// walls that can touch its box, and in WallList order, so that the first wall
// it finds is the one a walk of the whole list finds.
//
// The grid is built from WallList when a wall test first needs it after a
// change. Code that adds or removes walls, moves them or gives them another
// tile calls NoteWallsChanged; a change of the number of walls is seen
// without it.
#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "frame/records.h"
#include "play/collision.h"

// WallList, a wall's position or a wall's tile (or the tile pictures) changed.
void NoteWallsChanged();
// A falling wall moved down (the grid keeps walls that were falling when it
// was built out of its cells, so their fall changes nothing in it).
void NoteWallFell(const WType& wall);

// A wall as the grid holds it: the wall and the size of its tile picture as
// they were when the grid was built. A wall without a picture touches nothing.
struct IndexedWall {
  std::shared_ptr<WType> wall;  // kept alive until the next build
  int32_t width = 0;
  int32_t height = 0;
  bool hasPicture = false;
};

// Every wall of WallList, in list order, for a pass that first wants to know
// whether any wall needs it; the span stays valid until the next change.
std::span<const IndexedWall> IndexedWalls();

// The box of an indexed wall as BoxAt places its picture at the wall's
// present position with `margin`.
TouchBox IndexedWallBox(const IndexedWall& w, int32_t margin);

// The width of the widest wall picture.
int32_t WidestWallPicture();

// The walls, with or without a picture, whose centre (Int(x), Int(y)) may lie
// within [left, right] x [top, bottom], in WallList order: a few more than
// that, never fewer. The span stays valid until the next query or change.
std::span<const IndexedWall* const> WallsWithCentreIn(int64_t left, int64_t right, int64_t top, int64_t bottom);

// The walls whose picture, placed at the wall with `margin`, may touch
// `probe` (a box made by BoxAt with the same margin), in WallList order, and
// some that have no picture. The span stays valid until the next query or
// change.
std::span<const IndexedWall* const> WallsNear(const TouchBox& probe, int32_t margin);
