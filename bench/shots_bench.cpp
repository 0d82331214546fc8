// The game frame headless with 100 enemies of mixed contact and shot kinds
// and 200 shots, bombs, rockets and explosions in flight, kept at those
// counts. Reports frames per second as the counter "fps".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "frame/builtin_images.h"
#include "frame/game_frame.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "play/enemies.h"
#include "play/particles.h"
#include "support/hero_fixture.h"

namespace {

constexpr size_t kEnemies = 100;
constexpr size_t kShots = 200;

void BuildArea() {
  for (float x = 25.0f; x <= 1000.0f; x += 50.0f) testsupport::AddWall(testsupport::kSolidTile, x, 975.0f);
  for (float x = 125.0f; x <= 900.0f; x += 200.0f) testsupport::AddWall(testsupport::kSolidTile, x, 600.0f);
  BigBoxImage = pf::CreatePicture(100, 100);
  EffectImages[4] = pf::CreatePicture(60, 60);
  // Pushers, harmful, heavy, stompable and guarded enemies, each firing a
  // different kind of shot.
  const int32_t ais[] = {EnemyAIKind::Walker, EnemyAIKind::UpDown, EnemyAIKind::Wanderer, EnemyAIKind::Turret,
                         EnemyAIKind::SlowWanderer};
  const int32_t shots[] = {1, 3, 6, 10, 9};
  for (int32_t slot = 1; slot <= 5; ++slot) {
    EnemyAI[slot] = ais[slot - 1];
    EnemyColl[slot] = slot - 1;
    EnemyShot[slot] = shots[slot - 1];
    EnemyImages[slot] = pf::CreatePicture(50, 50);
    EnemyMaxFrames[slot] = 3;
  }
}

void TopUp(int frame) {
  for (size_t i = EnemyList.Count(); i < kEnemies; ++i) {
    const int n = static_cast<int>(i) + frame;
    SpawnEnemy(40 + (n * 97) % 940, 300 + (n * 53) % 550, 1 + n % 5, 3, 0);
    EnemyList.Last()->act = 300 + n % 300;
  }
  const int32_t kinds[] = {40, 41, 42, 43, 44, 60, 61, 22};
  for (size_t i = ParticleList.Count(); i < kShots; ++i) {
    const int n = static_cast<int>(i) * 7 + frame;
    SpawnParticle(kinds[n % 8], 30 + (n * 61) % 960, 100 + (n * 43) % 800, (n % 2) * 2 - 1, n % 3 == 0 ? "a" : "");
  }
}

void GameFrameWithShots(benchmark::State& state) {
  testsupport::SetUpHeroWorld();
  BuildArea();
  HeroX = 500.0f;
  HeroY = 900.0f;
  int frame = 0;
  for (auto _ : state) {
    TopUp(frame++);
    HeroHp = 70;  // he takes every hit and never dies
    pf::PollEvents();
    RunGameFrame();
    pf::AdvanceManualTime(17);
    benchmark::DoNotOptimize(ParticleList.Count());
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  testsupport::TearDownHeroWorld();
}
BENCHMARK(GameFrameWithShots);

}  // namespace
