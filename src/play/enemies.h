// Enemies of the current area.
#pragma once
#include <cstdint>

// Creates one enemy of monster slot kind (1..5) and appends it to EnemyList.
int32_t SpawnEnemy(int32_t x, int32_t y, int32_t kind, int32_t hp, int32_t hide);

// One update pass over EnemyList.
int32_t UpdateEnemies();
