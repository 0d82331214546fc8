// Trigger zones of the level: their kinds.
#pragma once
#include <cstdint>

// The kind of a zone (field tip of ZType). Kind 0 and other values have no
// effect.
namespace ZoneKind {
// These numbers reach into the scripts: "hit-coll trig N" compares N directly with a zone's tip,
// so "hit-coll trig 5" looks for RoomEntry zones. Changing a value changes which zones such a
// condition finds. Keep 0 unused here, since it is the kind without effect.
inline constexpr int32_t HoldHero = 1;
inline constexpr int32_t AutoWalkRight = 2;
inline constexpr int32_t AutoWalkLeft = 3;
inline constexpr int32_t ReleaseHero = 4;
inline constexpr int32_t RoomEntry = 5;
inline constexpr int32_t AutoUp = 6;
inline constexpr int32_t AutoDown = 7;
inline constexpr int32_t TvExit = 8;
inline constexpr int32_t AutoUse = 9;
inline constexpr int32_t ClearBlobs = 10;
inline constexpr int32_t ClearEnemies = 11;
inline constexpr int32_t TimeLimit = 12;
inline constexpr int32_t Music = 13;
inline constexpr int32_t Background = 14;
inline constexpr int32_t EnemyRepel = 15;
inline constexpr int32_t SetQuest = 16;
inline constexpr int32_t ClearSubjects = 17;
inline constexpr int32_t EnemySpawner = 18;
inline constexpr int32_t BallMatch = 19;
inline constexpr int32_t ClearCoins = 20;
inline constexpr int32_t RoadBand = 21;
inline constexpr int32_t RoadSpeed = 22;
inline constexpr int32_t SafeFall = 23;
inline constexpr int32_t EnemyGenerator = 24;
inline constexpr int32_t FinishDistance = 25;
inline constexpr int32_t PlayerGoal = 26;
inline constexpr int32_t OpponentGoal = 27;
inline constexpr int32_t RatingValue = 28;
inline constexpr int32_t ExitDoor = 29;
inline constexpr int32_t ExitRide = 30;
inline constexpr int32_t Mover = 31;
inline constexpr int32_t Respawning = 32;
inline constexpr int32_t Group = 33;
inline constexpr int32_t Switch = 34;
inline constexpr int32_t UseSwitch = 35;
inline constexpr int32_t TeleportPoint = 36;
inline constexpr int32_t WorldMap = 37;
inline constexpr int32_t UseKeyPrompt = 38;
inline constexpr int32_t BackScrollX = 39;
inline constexpr int32_t BackScrollY = 40;
inline constexpr int32_t Water = 41;
inline constexpr int32_t Rain = 42;
// The kinds run from 1 to 43 without a gap or a repeat, so 44 is the next free number. Values must
// stay distinct, because a zone carries just the number in tip and two names with one value could
// not be told apart.
inline constexpr int32_t Snow = 43;
}  // namespace ZoneKind

// One pass over the zones of the current area.
int32_t UpdateZones();
