// The game frame headless on a busy area: the hero runs back and forth over a
// floor with platforms, ledges and crumbling walls. Reports frames per second
// as the counter "fps".
#include <benchmark/benchmark.h>

#include "frame/game_frame.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/hero_fixture.h"
#include "walking_frames.h"

namespace {

using testsupport::AddWall;

void BuildBusyArea() {
  // Floor, two rows of platforms, one-way planks and a row of crumbling walls:
  // about 120 walls, as a full area has.
  for (float x = 25.0f; x <= 1000.0f; x += 50.0f) {
    AddWall(testsupport::kSolidTile, x, 650.0f);
    AddWall(testsupport::kSolidTile, x, 700.0f);
  }
  for (float x = 125.0f; x <= 900.0f; x += 50.0f) {
    AddWall(testsupport::kSolidTile, x, 400.0f);
    AddWall(testsupport::kOneWayTile, x + 25.0f, 520.0f);
  }
  for (float x = 25.0f; x <= 1000.0f; x += 100.0f) AddWall(testsupport::kBreakableTile, x, 250.0f);
  for (float x = 50.0f; x <= 1000.0f; x += 50.0f) AddWall(testsupport::kSolidTile, x, 150.0f, 2);
}

void GameFrameRunning(benchmark::State& state) {
  testsupport::SetUpHeroWorld();
  BuildBusyArea();
  HeroX = 100.0f;
  HeroY = 500.0f;
  RunWalkingFrames(state, [] {}, [] { benchmark::DoNotOptimize(HeroX); });
  testsupport::TearDownHeroWorld();
}
BENCHMARK(GameFrameRunning);

}  // namespace
