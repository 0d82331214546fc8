#include "play/health.h"

#include <algorithm>

#include "frame/game_state.h"

// Until the health module lands: the change applies at once, within 0..70,
// without invulnerability or its particles.
int32_t ChangeHeroHealth(int32_t delta, int32_t /*invulnFrames*/) {
  if (delta == 70) HeroHp = 70;
  else HeroHp = std::clamp(HeroHp + delta, 0, 70);
  return 0;
}
