// Water and weather: the wave of the surface, bubbles, rain and snow.
#include "play/weather.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "play/particles.h"
#include "support/hero_fixture.h"

namespace {

class Weather : public testsupport::HeroTest {
 protected:
  // This counts what is in the list at this moment. RainCount is a separate tally that the
  // particle pass refreshes, so the two can differ between passes.
  static int32_t Count(int32_t kind) {
    int32_t n = 0;
    for (const auto& p : ParticleList) n += p->tip == kind ? 1 : 0;
    return n;
  }
};

TEST_F(Weather, TheSurfaceSwingsByTheWavePower) {
  WaterLevel = 800;
  // The swing is a wave of 3600 ms: a quarter of it, 900 ms, gives the full +10, three quarters
  // give -10, and the whole brings the surface back to 800. With no power the time does not
  // matter.
  const struct {
    float power;
    int32_t ms, want;
  } cases[] = {{0.0f, 900, 800}, {0.0f, 123457, 800}, {10.0f, 900, 810}, {10.0f, 2700, 790}, {10.0f, 3600, 800}};
  for (const auto& c : cases) {
    WavePower = c.power;
    pf::SetManualTime(c.ms);
    UpdateWeather();
    EXPECT_EQ(Water, c.want) << c.power << " at " << c.ms;
  }
}

TEST_F(Weather, BubblesOnlyWithWater) {
  // A level of 1100 lies below 1000, the lowest place a bubble gets in this area, so there is no
  // water for bubbles to rise in.
  WaterLevel = 1100;
  SeedWeather();
  for (int i = 0; i < 1000; ++i) UpdateWeather();
  EXPECT_EQ(Count(kParticleBubble), 0);

  WaterLevel = 800;
  SeedWeather();
  EXPECT_EQ(Count(kParticleBubble), 36);
  for (const auto& p : ParticleList) {
    EXPECT_GE(p->y, 800.0f);
    EXPECT_LE(p->y, 1000.0f);
  }
  // No particle pass runs here, so bubbles pile up and none leaves. One in forty makes about 25 in
  // 1000 frames, and the wide bounds allow for the random draws.
  for (int i = 0; i < 1000; ++i) UpdateWeather();
  EXPECT_GT(Count(kParticleBubble), 36 + 5) << "about one frame in forty";
  EXPECT_LT(Count(kParticleBubble), 36 + 60);
}

TEST_F(Weather, RainIsSeededThenToppedUpOneAFrame) {
  WaterLevel = 900;  // no drop is below it in the first pass
  Water = 900;
  Rain = 30;
  SeedWeather();
  EXPECT_EQ(Count(kParticleRainDrop), 30);
  // The particle pass counts the live drops into RainCount, which UpdateWeather compares with Rain
  // when it decides on a new one.
  UpdateParticles();
  EXPECT_EQ(RainCount, 30);
  EXPECT_EQ(Count(kParticleRainDrop), 30);
  UpdateWeather();
  EXPECT_EQ(Count(kParticleRainDrop), 30) << "none while enough live";

  // Only the tally is lowered and the list keeps its 30 drops, so the new one makes 31. As the
  // tally stays at 25 until the next particle pass, a second call adds another.
  RainCount = 25;  // five have gone
  UpdateWeather();
  EXPECT_EQ(Count(kParticleRainDrop), 31) << "one a frame";
  const auto& drop = *ParticleList.Last();
  EXPECT_EQ(drop.tip, kParticleRainDrop);
  // A topped-up drop starts out of sight, from 26 to 425 above the top of the area.
  EXPECT_LT(drop.y, static_cast<float>(AreaTop - 25));
  EXPECT_GE(drop.y, static_cast<float>(AreaTop - 425));
  UpdateWeather();
  EXPECT_EQ(Count(kParticleRainDrop), 32) << "until the next pass counts them";

  Rain = 10;
  RainCount = 26;
  UpdateWeather();
  EXPECT_EQ(Count(kParticleRainDrop), 32) << "lowering the rain adds none";
}

TEST_F(Weather, SeedingIsCapped) {
  Rain = 1000000;
  Snow = 2147483647;
  SeedWeather();
  EXPECT_EQ(Count(kParticleRainDrop), 1000);
  EXPECT_EQ(Count(kParticleSnowFlake), 1000);
  // With 999 counted against a million wanted, one more drop comes, so the limit of 1000 holds for
  // seeding and not for the top-up.
  RainCount = 999;
  UpdateWeather();
  EXPECT_EQ(Count(kParticleRainDrop), 1001) << "the top-up goes on";
}

TEST_F(Weather, DrawsComeInTheirOrder) {
  AreaLeft = 100;
  AreaRight = 900;
  AreaTop = -200;
  WaterLevel = 700;
  Rain = 2;
  Snow = 1;
  pf::SeedRnd(4242);
  SeedWeather();
  // The same seed replays the same numbers, so the loops below must draw exactly as SeedWeather
  // does. One draw more, fewer or swapped would shift every position after it.
  pf::SeedRnd(4242);
  std::vector<std::pair<float, float>> want;
  for (int i = 0; i < 36; ++i) {
    const int32_t x = pf::Rand(100, 900);
    const int32_t y = pf::Rand(700, 1000);
    (void)pf::Rnd(1.0f, 10.0f);  // the bubble's own size
    want.emplace_back(static_cast<float>(x), static_cast<float>(y));
  }
  // The two drops come first, then the flake. The height above the area is drawn before y because
  // it sets the lower bound of y, which reaches from -200 - above down to the water at 700.
  for (int i = 0; i < 3; ++i) {
    const int32_t x = pf::Rand(100, 900);
    const int32_t above = pf::Rand(1, 400);
    const int32_t y = pf::Rand(-200 - above, 700);
    (void)(i < 2 ? pf::Rnd(5.0f, 10.0f) : pf::Rnd(4.0f, 10.0f));  // the drop's or flake's speed
    want.emplace_back(static_cast<float>(x), static_cast<float>(y));
  }
  std::vector<std::pair<float, float>> got;
  for (const auto& p : ParticleList) got.emplace_back(p->x, p->y);
  ASSERT_EQ(got.size(), want.size());
  EXPECT_EQ(got, want);

  ParticleList.Clear();
  // Clearing the tallies makes a drop due, as Rain is still 2, while a Snow of 0 keeps flakes out.
  // UpdateWeather draws one number before the drop's position, so the replay has to throw one
  // away.
  RainCount = SnowCount = 0;
  Snow = 0;
  pf::SeedRnd(99);
  UpdateWeather();
  pf::SeedRnd(99);
  (void)pf::Rnd(-100.0f, 100.0f);
  const int32_t x = pf::Rand(100, 900);
  const int32_t above = pf::Rand(1, 400);
  ASSERT_FALSE(ParticleList.Empty());
  EXPECT_EQ(ParticleList.Last()->x, static_cast<float>(x));
  EXPECT_EQ(ParticleList.Last()->y, static_cast<float>(-200 - 25 - above));
}

}  // namespace
