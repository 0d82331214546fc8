#include "world/level_loader.h"

#include "frame/game_state.h"
#include "play/health.h"

// Placeholder until the level loader lands: only the bookkeeping that every
// load does, also when the level file is missing (the level numbers, three
// fresh lives after a game over, the hero back on foot), and the end of a
// pending transition that the area entry after every load brings.
int32_t LoadLevel(int32_t level) {
  LastLevel = LevelNumber;
  if (Lives < 1) {
    Lives = 3;
    Score = 0;
    Treasure = 0;
    ChangeHeroHealth(70, 0);
  }
  LevelNumber = level == 0 ? LevelNumber + 1 : level;
  StartLevel = LevelNumber;
  HeroState = 0;
  HeroSavedState = 0;
  HeroGrab = 0;
  HeroDoor = 0;
  FallStartY = 4000;
  TransitionKind = 0;
  return 0;
}
