// The game frame on demo level 1 with 300 live particles of the play mix:
// rain, snow and bubbles kept up by the weather, 40 loose coins, 30 balls and
// effects, topped up every frame (counter "fps").
#include <benchmark/benchmark.h>

#include <cstdint>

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


int32_t CountOf(int32_t first, int32_t last) {
  int32_t n = 0;
  for (const auto& p : ParticleList) n += p->tip >= first && p->tip <= last ? 1 : 0;
  return n;
}

// Coins and balls back to their numbers, effects up to 300 in all.
void TopUp() {
  while (CountOf(kParticleLooseCoinFirst, kParticleLooseCoinLast) < 40)
    SpawnParticle(pf::Rand(kParticleLooseCoinFirst, kParticleLooseCoinLast), pf::Rand(100, 1500), 300, 0, "");
  while (CountOf(kParticleBall, kParticleBall) < 30) SpawnParticle(kParticleBall, pf::Rand(100, 1500), 200, 0, "");
  constexpr int32_t kEffects[] = {kParticleSparkle, kParticleBumpPuff, kParticleSpark, kParticleImpactStar};
  int32_t next = 0;
  while (ParticleList.Count() < 300)
    SpawnParticle(kEffects[static_cast<size_t>(next++) % std::size(kEffects)], pf::Rand(100, 1500), 800, 0, "");
}

void GameFrameWithPlayParticles(benchmark::State& state) {
  DemoLevel level;
  level.Start();
  WaterLevel = 900;
  WavePower = 6.0f;
  Rain = 80;
  Snow = 60;
  RunWalkingFrames(state, [] { TopUp(); }, [] { pf::headless::ClearRecording(); });
  level.Stop();
}
BENCHMARK(GameFrameWithPlayParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
