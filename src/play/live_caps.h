// The most objects that a level and its script may keep alive in each list
// that play grows. A downloaded world is outside data: a script block that
// runs in every frame can create objects without end, and every frame then
// walks them all. Past its cap a creation does nothing.
//
// The caps are far above what play needs: the demo world's busiest area
// peaks at about 100 particles, 5 enemies, 4 subjects, 25 use-objects and 25
// back tiles, and each cap is more than 20 times that.
#pragma once
#include <cstddef>

inline constexpr size_t kMaxLiveParticles = 10000;
inline constexpr size_t kMaxLiveEnemies = 2000;
inline constexpr size_t kMaxLiveSubjects = 2000;
inline constexpr size_t kMaxLiveItems = 2000;
// Back tiles of the level (their records, in every area) that the script may
// add to; the level file's own tiles are never refused.
inline constexpr size_t kMaxBackTiles = 10000;

// Whether one more object of the list fits under its cap. When it does not,
// the first refusal in each level writes one line on standard error.
bool RoomForParticle();
bool RoomForEnemy();
bool RoomForSubject();
bool RoomForItem();
bool RoomForBackTile();

// Forgets which refusals were reported (ResetGameState).
void ResetLiveCapNotices();
