#include "play/particles.h"

#include <memory>

#include "frame/game_state.h"

int32_t PickupsPending = 0;

// Until the particle module lands: the particle keeps its kind, position,
// parameter and text, without the start values of its kind.
int32_t SpawnParticle(int32_t kind, int32_t x, int32_t y, int32_t param, const std::string& text) {
  auto p = std::make_shared<PType>();
  p->tip = kind;
  p->x = static_cast<float>(x);
  p->y = static_cast<float>(y);
  p->vid = param;
  p->text = text;
  ParticleList.Append(std::move(p));
  return 0;
}

// Until this module lands, the per-frame update does nothing.
int32_t UpdateParticles() { return 0; }
