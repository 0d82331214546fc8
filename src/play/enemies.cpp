#include "play/enemies.h"

#include <memory>

#include "frame/game_state.h"

// Until the enemy module lands: the enemy is placed with its slot, health and
// hide state; its movement values stay at their defaults.
int32_t SpawnEnemy(int32_t x, int32_t y, int32_t kind, int32_t hp, int32_t hide) {
  auto e = std::make_shared<EType>();
  e->x = static_cast<float>(x);
  e->y = static_cast<float>(y);
  e->idx = x;
  e->idy = y;
  e->tip = kind;
  e->hp = hp;
  e->hide = hide;
  EnemyList.Append(std::move(e));
  return 0;
}

// Until this module lands, the per-frame update does nothing.
int32_t UpdateEnemies() { return 0; }
