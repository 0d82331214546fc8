// PENDING: stand-ins until the owning modules land (see the header). Each
// does only the part of the real work that the hero code depends on, so that
// play can be run and tested meanwhile.
#include "play/pending_hero_calls.h"

#include "frame/game_state.h"
#include "platform/input.h"

pf::Picture SensorImage;

// Stand-in: the counters the real loader sets on every call, even when the
// level file is missing, and the area entry that ends every load.
int32_t LoadLevel(int32_t level) {
  LastLevel = LevelNumber;
  LevelNumber = level == 0 ? LevelNumber + 1 : level;
  StartLevel = LevelNumber;
  HeroState = 0;
  HeroSavedState = 0;
  HeroGrab = 0;
  HeroDoor = 0;
  EnterArea();
  return 0;
}

// Stand-in: the part of area entry that ends a pending transition and starts
// a fresh fall measurement.
int32_t EnterArea() {
  FallStartY = 4000;
  TransitionKind = 0;
  return 0;
}

// Stand-in: flushes the input and stores the name; no entry actions yet.
int32_t SetScreen(const std::string& name) {
  pf::FlushKeys();
  pf::FlushMouse();
  ScreenName = name;
  return 0;
}

// Stand-in: silent.
int32_t PlaySfx(const std::string&, int32_t) { return 0; }

// Stand-in: a literal for line 0, else no text.
std::string GetText(int32_t index, const std::string& setName) {
  return index == 0 ? setName : std::string();
}

// Stand-in: no scripts run.
int32_t RunLevelScripts() { return 0; }
