#include "play/particles.h"

#include <memory>

#include "frame/game_state.h"

// The kinds' start values and behaviour come later; until then a particle
// only records its kind, place and text.
int32_t SpawnParticle(int32_t kind, int32_t x, int32_t y, int32_t, const std::string& text) {
  auto p = std::make_shared<PType>();
  p->tip = kind;
  p->x = static_cast<float>(x);
  p->y = static_cast<float>(y);
  p->text = text;
  ParticleList.Append(p);
  return 0;
}

int32_t UpdateParticles() { return 0; }
