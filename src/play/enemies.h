// Enemies of the current area: their creation and the per-frame enemy pass
// (movement, area keeping, animation and steering by the slot's AI kind; the
// contact, shot, dying and removal steps are in enemy_contact.h).
#pragma once
#include <array>
#include <cstdint>

#include "platform/gfx.h"

// How the enemies of a monster slot move (the slot's EnemyAI). Values not
// listed move like the default rows of each step.
namespace EnemyAIKind {
inline constexpr int32_t Idle = 0;
inline constexpr int32_t Walker = 1;
inline constexpr int32_t UpDown = 2;
inline constexpr int32_t LedgeWalker = 3;
inline constexpr int32_t FallingWalker = 4;
inline constexpr int32_t Watcher = 5;
inline constexpr int32_t Wanderer = 6;
inline constexpr int32_t Crusher = 7;
inline constexpr int32_t SlowWanderer = 8;
inline constexpr int32_t ChainHead = 9;
inline constexpr int32_t ChainBody = 10;
inline constexpr int32_t RiseFromBottom = 11;
inline constexpr int32_t DropFromTop = 12;
inline constexpr int32_t FromRight = 13;
inline constexpr int32_t FromLeft = 14;
inline constexpr int32_t Diver = 15;
inline constexpr int32_t Floater = 16;
inline constexpr int32_t JumpingFish = 17;
inline constexpr int32_t Bouncer = 18;
inline constexpr int32_t Turret = 19;
inline constexpr int32_t Billiard = 20;
}  // namespace EnemyAIKind

// Monster slots are 1..5: the per-slot tables are indexed by an enemy's tip.
bool IsMonsterSlot(int32_t tip);
// The entry of a monster-slot table (EnemyAI, EnemyColl, EnemyShot, ...) for
// slot tip; a slot outside 1..5 reads 0.
int32_t MonsterSlotValue(const std::array<int32_t, 6>& table, int32_t tip);
// The picture of slot tip; an empty picture outside 1..5.
const pf::Picture& MonsterSlotPicture(int32_t tip);

// Creates one enemy of monster slot kind (1..5) and appends it to EnemyList;
// a kind outside 1..5 creates nothing and prints one line. Returns 0.
int32_t SpawnEnemy(int32_t x, int32_t y, int32_t kind, int32_t hp, int32_t hide);

// One update pass over EnemyList. Returns 0.
int32_t UpdateEnemies();
