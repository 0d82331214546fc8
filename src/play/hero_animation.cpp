#include "play/hero_animation.h"

#include <cstdlib>

#include "frame/game_state.h"

int32_t GetAreaOfX(int32_t x, int32_t /*spare*/) {
  if (x >= -50) return 1;
  // In 64 bits: x - 1073 cannot overflow there.
  const int64_t distance = std::llabs(static_cast<int64_t>(x) - 1073);
  return static_cast<int32_t>(distance / 1124 + 1);
}

// Until the hero animation lands: the plain start of an animation, without
// the jump and stun overrides.
int32_t SetHeroAnimation(int32_t anim, int32_t frame) {
  const auto* row = ElementAt(HeroAnimTable, anim);
  if (row == nullptr) return 0;
  HeroAct = anim;
  HeroMaxFrame = (*row)[0];
  HeroFrame = static_cast<float>(frame);
  return 0;
}
