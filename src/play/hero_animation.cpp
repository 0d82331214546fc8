#include "play/hero_animation.h"

#include <cstdlib>

#include "frame/game_state.h"

// The choice of animation comes later; until then the pose stays as set.
void UpdateHeroAnimation() {}

void SetHeroAnimation(int32_t anim, int32_t frame) {
  HeroAct = anim;
  const auto* row = ElementAt(HeroAnimTable, anim);
  HeroMaxFrame = row ? (*row)[0] : 0;
  HeroFrame = static_cast<float>(frame);
  if (HeroJump == 1 && JumpForm == 1) {
    HeroAct = 16;
    HeroFrame = 1.0f;
  }
  if (HeroStar != 0) {
    HeroAct = 17;
    HeroFrame = 1.0f;
  }
}

// The pointer warp comes with the hero's animation.
void FollowHeroWithPointer() {}

int32_t GetAreaOfX(int32_t x, int32_t) {
  if (x >= -50) return 1;
  int64_t d = std::llabs(static_cast<int64_t>(x) - 1073);
  return static_cast<int32_t>(d / 1124 + 1);
}
