#include "play/enemies.h"

#include <memory>

#include "frame/game_state.h"

// Enemy behaviour comes later; until then an enemy only has its place.
int32_t SpawnEnemy(int32_t x, int32_t y, int32_t kind, int32_t hp, int32_t hide) {
  auto e = std::make_shared<EType>();
  e->x = static_cast<float>(x);
  e->y = static_cast<float>(y);
  e->tip = kind;
  e->hp = hp;
  e->hide = hide;
  EnemyList.Append(e);
  return 0;
}

int32_t UpdateEnemies() { return 0; }
