// Particles on demo level 1: the whole game frame with 500 live effect
// particles of mixed kinds, topped up every frame (counter "fps"), the
// particle pass alone over the same mix (counter "ns_per_step", the time of
// one particle's step), and 100,000 short-lived particles born and dying over
// 600 frames of particle passes (thousands live at once, hundreds leaving
// the list in every pass).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>

#include "frame/game_frame.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/particles.h"
#include "support/demo_fixture.h"
#include "demo_level.h"
#include "walking_frames.h"

namespace {

constexpr size_t kLiveParticles = 500;

// Effects the game makes all the time: flashes and rings, sparkles, dust and
// puffs, debris, stars and sparks, bubbles, rain, snow, splashes, texts.
constexpr int32_t kMix[] = {0, 1, 2, 3, 4, 7, 11, 24, 25, 45, 48, 50, 51, 52, 54, 55, 56, 57, 58, 59, 63};


void TopUp(int32_t& next) {
  while (ParticleList.Count() < kLiveParticles) {
    const int32_t kind = kMix[static_cast<size_t>(next++) % std::size(kMix)];
    const int32_t x = pf::Rand(50, 1500);
    const int32_t y = kind == 57 || kind == 58 ? pf::Rand(0, 400) : pf::Rand(600, 950);
    SpawnParticle(kind, x, y, 0, kind == 45 ? "+10" : "");
  }
}

void GameFrameWithParticles(benchmark::State& state) {
  DemoLevel level;
  level.Start();
  Water = 940;  // the bubbles rise to a line, the drops fall into it
  int32_t next = 0;
  RunWalkingFrames(
      state, [&] { TopUp(next); }, [] { pf::headless::ClearRecording(); });
  level.Stop();
}
BENCHMARK(GameFrameWithParticles)->Unit(benchmark::kMicrosecond);

void ParticlePass(benchmark::State& state) {
  DemoLevel level;
  level.Start();
  Water = 940;
  int32_t next = 0;
  int64_t steps = 0;
  double seconds = 0;
  for (auto _ : state) {
    TopUp(next);
    pf::AdvanceManualTime(17);
    const auto start = std::chrono::steady_clock::now();
    UpdateParticles();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    steps += static_cast<int64_t>(kLiveParticles);
  }
  state.counters["ns_per_step"] = steps > 0 ? seconds * 1e9 / static_cast<double>(steps) : 0.0;
  level.Stop();
}
BENCHMARK(ParticlePass)->Unit(benchmark::kMicrosecond);

// One iteration: 600 frames, each spawning its share of 100,000 sparkles and
// pick-up sparkles by turns (about 8,000 are live at once, below the cap) and
// running the particle pass; the rest are then cleared away.
void ParticlesBornAndDying(benchmark::State& state) {
  constexpr int64_t kBorn = 100000;
  constexpr int64_t kFrames = 600;
  DemoLevel level;
  level.Start();
  size_t peak = 0;
  for (auto _ : state) {
    for (int64_t frame = 0; frame < kFrames; ++frame) {
      const int64_t due = (frame + 1) * kBorn / kFrames - frame * kBorn / kFrames;
      for (int64_t i = 0; i < due; ++i)
        SpawnParticle(1 + static_cast<int32_t>(i % 2), pf::Rand(50, 1500), pf::Rand(600, 950), 0, "");
      pf::AdvanceManualTime(17);
      UpdateParticles();
      peak = std::max(peak, ParticleList.Count());
    }
    ParticleList.Clear();
  }
  state.counters["peak_live"] = static_cast<double>(peak);
  state.counters["births"] = benchmark::Counter(static_cast<double>(state.iterations() * kBorn), benchmark::Counter::kIsRate);
  level.Stop();
}
BENCHMARK(ParticlesBornAndDying)->Unit(benchmark::kMillisecond);

}  // namespace
