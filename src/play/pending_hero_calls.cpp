// PENDING: stand-ins until the owning modules land (see the header). Each
// does only the part of the real work that the hero code depends on, so that
// play can be run and tested meanwhile.
#include "play/pending_hero_calls.h"

#include "frame/game_state.h"

// Stand-in: the part of area entry that ends a pending transition and starts
// a fresh fall measurement.
int32_t EnterArea() {
  FallStartY = 4000;
  TransitionKind = 0;
  return 0;
}
