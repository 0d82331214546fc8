#include "play/live_caps.h"

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <vector>

#include "frame/game_state.h"
#include "play/particles.h"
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
Cap gTouching{"shots, balls and loose coins", kMaxLiveTouchingParticles};
Cap gEnemies{"enemies", kMaxLiveEnemies};
Cap gSubjects{"subjects", kMaxLiveSubjects};
Cap gItems{"use-objects", kMaxLiveItems};
Cap gBackTiles{"back tiles", kMaxBackTiles};

// The touching particles made, as long as they live (a few hundred at most).
// A particle's only owners are the list and the walks over it, so a removed
// one soon expires here. The expired ones are dropped only when the cap is
// reached and particles have left the list since the last time: a flood of
// refused creations then costs nothing each.
std::vector<std::weak_ptr<PType>> gTouchingMade;
size_t gListSizeWhenDropped = 0;
size_t gAdmittedSinceDropped = 0;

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

bool IsTouchingParticleKind(int32_t kind) {
  switch (kind) {
    case kParticleBall:
    case kParticleVehicleShot:
    case kParticleRollingBall:
    case kParticleExplosion:
    case kParticleExplodingShot:
    case kParticleFreezingShot:
    case kParticleHeavyShot:
    case kParticleLaserShot:
    case kParticleRocket:
    case kParticleAimedShot:
    case kParticleDeflectedShot:
      return true;
    default:
      return kind >= kParticleLooseCoinFirst && kind <= kParticleLooseCoinLast;
  }
}

bool RoomForParticle(int32_t kind) {
  if (!RoomIn(gParticles, ParticleList.Count())) return false;
  if (IsTouchingParticleKind(kind)) {
    // Every particle comes through here before it joins the list, so the
    // list is shorter than this only when some have left it.
    const bool someLeft = ParticleList.Count() < gListSizeWhenDropped + gAdmittedSinceDropped;
    if (gTouchingMade.size() >= gTouching.limit && someLeft) {
      std::erase_if(gTouchingMade, [](const std::weak_ptr<PType>& p) { return p.expired(); });
      gListSizeWhenDropped = ParticleList.Count();
      gAdmittedSinceDropped = 0;
    }
    if (!RoomIn(gTouching, gTouchingMade.size())) return false;
  }
  ++gAdmittedSinceDropped;
  return true;
}

void CountInParticle(const std::shared_ptr<PType>& p) {
  if (IsTouchingParticleKind(p->tip)) gTouchingMade.push_back(p);
}

bool RoomForEnemy() { return RoomIn(gEnemies, EnemyList.Count()); }
bool RoomForSubject() { return RoomIn(gSubjects, SubjectList.Count()); }
bool RoomForItem() { return RoomIn(gItems, UseList.Count()); }
bool RoomForBackTile() { return RoomIn(gBackTiles, BackRecordList.Count()); }

void ResetLiveCaps() {
  for (Cap* cap : {&gParticles, &gTouching, &gEnemies, &gSubjects, &gItems, &gBackTiles}) cap->reported = false;
  gTouchingMade.clear();
  gListSizeWhenDropped = 0;
  gAdmittedSinceDropped = 0;
}
