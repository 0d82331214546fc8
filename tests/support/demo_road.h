// The road through the demo world that the play-through takes: the level of
// each leg, the input recorded for it under data/world/0/play/ and the level
// it hands over to. Shared by the headless play-through and the one on the
// SDL backend.
#pragma once
#include <cstdint>

namespace testsupport {

struct RoadLeg {
  int32_t level;
  const char* input;
  int32_t next;       // the level the leg ends in; 0: the world's end, on the map
  int32_t background; // the level's own background picture (back<N>.jpg)
};

// The millisecond clock both runs set at the title's "play", so that whatever
// follows the clock's own value (waves, sways, blinks) is the same in both.
inline constexpr int32_t kRoadClockAtPlay = 1000000;

// The clock both runs set as each leg after the first starts: a leg recorded
// anew, longer or shorter than before, leaves the clock of the legs after it
// (and so their waves and sways) as it was. Far enough apart that the clock
// only ever moves forward.
inline constexpr int32_t RoadClockAtLeg(int32_t leg) { return kRoadClockAtPlay + leg * 1000000; }

inline constexpr RoadLeg kDemoRoad[] = {
    {1, "level1.txt", 4, 1}, {4, "map1.txt", 2, 1},   {2, "level2.txt", 4, 2},
    {4, "map2.txt", 3, 1},   {3, "level3.txt", 4, 3}, {4, "map3.txt", 5, 1},
    {5, "level5.txt", -1, 1}, {-1, "depot.txt", 4, 2}, {4, "map4.txt", 0, 1},
};

// The world variable that marks the world's end shown (set by the map).
inline constexpr int kWorldEndVariable = 4;

}  // namespace testsupport
