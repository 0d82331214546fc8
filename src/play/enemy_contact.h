// The steps of the enemy pass that act on the hero and on the level: the
// dying step, the touch of the hero, the shots, the removal with its goal
// and records, the heavy hit after the pass and the boss bar.
#pragma once
#include <cstdint>
#include <memory>

#include "frame/records.h"

// The values that live for one enemy pass; every pass starts them afresh.
struct EnemyPass {
  float chainStepX = 0.0f;  // the move of the last chain head moved so far
  float chainStepY = 0.0f;
  int32_t chainBroken = 0;      // 1 once a dying chain head was visited
  int32_t heavyHitPending = 0;  // 1 when the hero takes the heavy hit after the pass
};

// The values that live for one enemy's update.
struct EnemyVisit {
  float oldX = 0.0f;  // the position at the start of the update
  float oldY = 0.0f;
  int32_t touched = 0;            // it touched the hero this frame
  int32_t bouncedVertically = 0;  // a vertical wall bounce happened this frame
  int32_t remove = 0;             // it goes at the end of its update
};

// The update of an enemy whose hit points were gone at its start.
void DyingEnemyStep(EType& e, EnemyPass& pass, EnemyVisit& visit);
// The enemy's touch of the hero, by the contact kind of its slot.
void TouchHeroByEnemy(EType& e, EnemyPass& pass, EnemyVisit& visit);
// The enemy's shot, by the shot kind of its slot.
void FireEnemyShot(EType& e, EnemyPass& pass, EnemyVisit& visit);
// Counts the goal, drops the level record and takes the enemy out of
// EnemyList.
void RemoveEnemy(const std::shared_ptr<EType>& e);
// After the pass: the one heavy hit that the pass asked for.
void ApplyHeavyHit(const EnemyPass& pass);

// Shows the boss bar for slot kind with hp, when the slot is a boss slot.
int32_t UpdateBossBar(int32_t kind, int32_t hp);
