// PENDING: stand-ins until the owning modules land (see the header). Each
// does only what the hero animation relies on.
#include "ui/pending_draw_calls.h"

#include <memory>

#include "frame/game_state.h"

// Stand-in: the particle records only its kind, place, parameter and text.
int32_t SpawnParticle(int32_t kind, int32_t x, int32_t y, int32_t param, const std::string& text) {
  auto p = std::make_shared<PType>();
  p->tip = kind;
  p->x = static_cast<float>(x);
  p->y = static_cast<float>(y);
  p->vid = param;
  p->text = text;
  ParticleList.Append(p);
  return 0;
}

// Stand-in: the live lists stay as they are.
int32_t EnterArea() { return 0; }

// Stand-in: no pieces.
void SpawnLockPieces(int32_t) {}
