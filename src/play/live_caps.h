// The most objects that a level and its script may keep alive in each list
// that play grows. A downloaded world is outside data: a script block that
// runs in every frame can create objects without end, and every frame then
// walks them all. Past its cap a creation does nothing.
//
// The caps are far above what play needs (the demo world's busiest area
// peaks at about 110 particles, 13 of them shots, 5 enemies, 4 subjects, 25
// use-objects and 25 back tiles: each cap is more than 20 times that), and
// low enough that a frame stays short where objects look through a list each
// (subjects pushing each other, bags, balls and shots).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

struct PType;

inline constexpr size_t kMaxLiveParticles = 10000;
// Of them, the shots, explosions, balls and loose coins: each of these looks
// through a whole list (the particles, the enemies or the use-objects) in
// every step.
inline constexpr size_t kMaxLiveTouchingParticles = 300;
inline constexpr size_t kMaxLiveEnemies = 500;
inline constexpr size_t kMaxLiveSubjects = 500;
inline constexpr size_t kMaxLiveItems = 1000;
// Back tiles of the level (their records, in every area) that the script may
// add to; the level file's own tiles are never refused.
inline constexpr size_t kMaxBackTiles = 10000;

// Whether a particle of that kind looks through a list of objects in its step.
bool IsTouchingParticleKind(int32_t kind);

// Whether one more object of the list fits under its cap (for a particle,
// also under the cap of its kind's group). When it does not, the first
// refusal in each level writes one line on standard error.
bool RoomForParticle(int32_t kind);
bool RoomForEnemy();
bool RoomForSubject();
bool RoomForItem();
bool RoomForBackTile();

// Counts a particle just made (after RoomForParticle gave room for its kind)
// towards the cap of its group.
void CountInParticle(const std::shared_ptr<PType>& p);

// Back to the start: no refusal reported, no particle counted
// (ResetGameState).
void ResetLiveCaps();
