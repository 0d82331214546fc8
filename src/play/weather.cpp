#include "play/weather.h"

#include <algorithm>

#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/particles.h"

namespace {

constexpr int32_t kNoWaterLevel = 1100;  // a resting level at or below this: no water
constexpr int32_t kSeedBubbles = 36;
// Rain and snow come from level data and scripts: seeding is capped so that
// entering an area cannot stall; the top-up of one a frame does the rest.
constexpr int32_t kMaxSeededDrops = 1000;

// A drop or flake above the visible top, to fall in.
void AddFalling(int32_t kind) {
  const int32_t x = pf::Rand(AreaLeft, AreaRight);
  const int32_t above = pf::Rand(1, 400);
  SpawnParticle(kind, x, pf::AddSat(AreaTop, -25 - int64_t{above}), 0, "");
}

// count drops or flakes spread from above the top down to the water level.
void SeedFalling(int32_t kind, int32_t count) {
  const int32_t n = std::min(count, kMaxSeededDrops);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t x = pf::Rand(AreaLeft, AreaRight);
    const int32_t above = pf::Rand(1, 400);
    const int32_t y = pf::Rand(pf::AddSat(AreaTop, -int64_t{above}), WaterLevel);
    SpawnParticle(kind, x, y, 0, "");
  }
}

}  // namespace

int32_t UpdateWeather() {
  const float swing = pf::SinD(static_cast<float>(pf::MilliSecs()) * 0.1f) * WavePower;
  Water = pf::ToInt(static_cast<float>(WaterLevel) + swing);
  if (WaterLevel < kNoWaterLevel && pf::Rnd(-100.0f, 100.0f) > 95.0f) {
    const int32_t x = pf::Rand(AreaLeft, AreaRight);
    SpawnParticle(kParticleBubble, x, 1020, 0, "");
  }
  if (Rain != 0 && RainCount < Rain) AddFalling(kParticleRainDrop);
  if (Snow != 0 && SnowCount < Snow) AddFalling(kParticleSnowFlake);
  return 0;
}

int32_t SeedWeather() {
  if (WaterLevel < kNoWaterLevel) {
    for (int32_t i = 0; i < kSeedBubbles; ++i) {
      const int32_t x = pf::Rand(AreaLeft, AreaRight);
      const int32_t y = pf::Rand(WaterLevel, 1000);
      SpawnParticle(kParticleBubble, x, y, 0, "");
    }
  }
  if (Rain != 0) SeedFalling(kParticleRainDrop, Rain);
  if (Snow != 0) SeedFalling(kParticleSnowFlake, Snow);
  return 0;
}
