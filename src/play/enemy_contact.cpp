#include "play/enemy_contact.h"

#include "frame/game_state.h"

// Until contact, shots and bosses land: a dying enemy stays where it is, the
// hero is not touched, nothing fires and no boss bar shows.
void DyingEnemyStep(EType&, EnemyPass&, EnemyVisit&) {}
void TouchHeroByEnemy(EType&, EnemyPass&, EnemyVisit&) {}
void FireEnemyShot(EType&, EnemyPass&, EnemyVisit&) {}
void ApplyHeavyHit(const EnemyPass&) {}
int32_t UpdateBossBar(int32_t, int32_t) { return 0; }

// Until the goal and the records land, removal only takes the enemy out.
void RemoveEnemy(const std::shared_ptr<EType>& e) { EnemyList.Remove(e); }
