// The game frame headless on a crowded area: 100 enemies of mixed kinds over
// a floor with platforms and 50 pushing subjects that knock each other about.
// Reports frames per second as the counter "fps".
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
#include "play/subjects.h"
#include "support/hero_fixture.h"

namespace {

using testsupport::AddWall;

void BuildCrowdedArea() {
  for (float x = 25.0f; x <= 1000.0f; x += 50.0f) AddWall(testsupport::kSolidTile, x, 975.0f);
  for (float x = 125.0f; x <= 900.0f; x += 100.0f) {
    AddWall(testsupport::kSolidTile, x, 700.0f);
    AddWall(testsupport::kOneWayTile, x + 50.0f, 820.0f);
  }
  // Five slots of different kinds: walkers, ledge walkers, up-down flyers,
  // wanderers and bouncers.
  const int32_t kinds[] = {EnemyAIKind::Walker, EnemyAIKind::LedgeWalker, EnemyAIKind::UpDown,
                           EnemyAIKind::Wanderer, EnemyAIKind::Bouncer};
  for (int32_t slot = 1; slot <= 5; ++slot) {
    EnemyAI[slot] = kinds[slot - 1];
    EnemyColl[slot] = 3;
    EnemyImages[slot] = pf::CreatePicture(56, 48);
    EnemyMaxFrames[slot] = 3;
    EnemyAnimModes[slot] = slot % 2;
  }
  for (int i = 0; i < 100; ++i) SpawnEnemy(40 + (i * 97) % 940, 300 + (i * 53) % 600, 1 + i % 5, 3, 0);
  for (int i = 0; i < 50; ++i) {
    auto s = std::make_shared<SbType>();
    s->image = pf::CreatePicture(50, 50);
    s->x = static_cast<float>(60 + (i * 71) % 900);
    s->y = static_cast<float>(400 + (i * 37) % 500);
    s->Area = CurrentArea;
    s->Coll = 3;
    s->AI = SubjectAIKind::Wanderer;
    s->Maxs = 2.0f;
    s->Mass = 0.5f;
    s->Dir = 1;
    SubjectList.Append(std::move(s));
  }
}

void GameFrameCrowded(benchmark::State& state) {
  testsupport::SetUpHeroWorld();
  BuildCrowdedArea();
  HeroX = 500.0f;
  HeroY = 900.0f;
  for (auto _ : state) {
    pf::PollEvents();
    RunGameFrame();
    pf::AdvanceManualTime(17);
    benchmark::DoNotOptimize(EnemyList.Count());
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  testsupport::TearDownHeroWorld();
}
BENCHMARK(GameFrameCrowded);

}  // namespace
