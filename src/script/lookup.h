// Finding a script's objects by a kind word and a key ("enem 3" is the first
// enemy of monster slot 3, "use gate" the use-object named gate), and the
// world-progress record of the loaded world.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "frame/records.h"

// Set by LocateObject: 1 when it found its object or took two coordinates.
extern int32_t XYFound;
// The position found by the last LocateObject (tokens "xx", "yy").
extern int32_t XYX, XYY;
// Set by MeasureDistance (token "ds", condition "dist").
extern int32_t LastDistance;

// Kind words: "hero" (no key), "enem" (slot number), "subj" (name, current
// area), "wall" (name), "trig" (zone kind, current area), "part" (particle
// kind), "use" (name), "bag" (bag id). Any other kind word makes the two words
// coordinates (value tokens), which always count as found. "hero" sets the
// position but leaves XYFound at 0, so statements that need an object do
// nothing there. No match keeps the old position.
void LocateObject(std::string_view kind, std::string_view key);

// LastDistance := the Manhattan distance between two objects named like
// LocateObject's; "hero" is the hero, anything unknown or unmatched is (0, 0).
// Subjects count only while shown and in the current area.
void MeasureDistance(std::string_view kind1, std::string_view key1, std::string_view kind2,
                     std::string_view key2);

// The id of the loaded world (WorldTable[CurrentWorld][1]); nullptr when no
// world is loaded.
const std::string* CurrentWorldId();
// The first progress record of the loaded world; empty when there is none.
std::shared_ptr<WSType> FindWorldProgress();
