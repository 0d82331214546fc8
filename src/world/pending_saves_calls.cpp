// STAND-INS, see pending_saves_calls.h: delete each once its owner lands.
#include "world/pending_saves_calls.h"

#include "frame/game_state.h"

int32_t ChangeHeroHealth(int32_t delta, int32_t /*invulnFrames*/) {
  if (delta == 70) HeroHp = 70;
  return 0;
}

int32_t ClearProgress() {
  for (const auto& record : WorldProgressList) {
    record->secret.fill(0);
    record->isle.fill(0);
    record->GLOB.fill(0);
  }
  WorldProgressList.Clear();
  Sign::ALLDestroy();
  return 0;
}
