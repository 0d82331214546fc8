#include "play/live_caps.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "frame/game_state.h"
#include "world/level_file.h"

namespace {

// One capped list: the level load in which its refusal was last reported.
struct Cap {
  const char* what;
  size_t limit;
  bool reported = false;
  uint32_t reportedInLoad = 0;
};

Cap gParticles{"particles", kMaxLiveParticles};
Cap gEnemies{"enemies", kMaxLiveEnemies};
Cap gSubjects{"subjects", kMaxLiveSubjects};
Cap gItems{"use-objects", kMaxLiveItems};
Cap gBackTiles{"back tiles", kMaxBackTiles};

bool RoomIn(Cap& cap, size_t count) {
  if (count < cap.limit) return true;
  const uint32_t load = LevelLoadsSoFar();
  if (!cap.reported || cap.reportedInLoad != load) {
    cap.reported = true;
    cap.reportedInLoad = load;
    std::fprintf(stderr, "Level %d holds %zu %s, the most it may; no more are made in this level.\n",
                 static_cast<int>(LevelNumber), cap.limit, cap.what);
  }
  return false;
}

}  // namespace

bool RoomForParticle() { return RoomIn(gParticles, ParticleList.Count()); }
bool RoomForEnemy() { return RoomIn(gEnemies, EnemyList.Count()); }
bool RoomForSubject() { return RoomIn(gSubjects, SubjectList.Count()); }
bool RoomForItem() { return RoomIn(gItems, UseList.Count()); }
bool RoomForBackTile() { return RoomIn(gBackTiles, BackRecordList.Count()); }

void ResetLiveCapNotices() {
  for (Cap* cap : {&gParticles, &gEnemies, &gSubjects, &gItems, &gBackTiles}) cap->reported = false;
}
