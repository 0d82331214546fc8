// Drawing speed of the SDL backend through SDL's software renderer (the dummy
// video driver) at 1024x768: 2,000 sprites a frame in each blend mode, and a
// frame of play's overlay, the full head-up display over 300 particles of
// every drawn kind with the game's own pictures. Reports frames per second as
// the counter "fps".
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <memory>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/embedded_assets.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "ui/hud.h"
#include "ui/object_pictures.h"
#include "world/use_slots.h"
#include "support/picture_writer.h"
#include "support/platform_fixture.h"

namespace {

constexpr int kSprites = 2000;

void DrawSprites(benchmark::State& state) {
  // The last argument 0 keeps a value already in the environment, so another driver can be picked
  // from outside. SDL looks these up as it starts, so they are set before InitPlatform.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  testsupport::TempFolder folder;
  testsupport::TestImage img(48, 48, testsupport::Rgba{0, 0, 0, 255});
  img.Fill(8, 8, 32, 32, testsupport::Rgba{220, 120, 40, 200});
  folder.Write("sprite.png", testsupport::WritePng(img));

  // OpenDisplay is tried only once the platform is up. Either failure reports an error and returns
  // before the timed loop.
  if (!pf::InitPlatform(pf::Backend::Sdl) || !pf::OpenDisplay(1024, 768, false, 0)) {
    state.SkipWithError("no SDL display");
    pf::ShutdownPlatform();
    return;
  }
  pf::UseManualClock(true);  // presents are not paced
  pf::SetAutoMidHandle(true);
  const pf::Picture sprite = pf::LoadPicture(folder.path() + "/sprite.png");
  pf::SetBlend(static_cast<int>(state.range(0)));
  const bool turning = state.range(1) != 0;
  int frame = 0;
  for (auto _ : state) {
    pf::Cls();
    for (int i = 0; i < kSprites; ++i) {
      // Sprites sit 37 apart, wrap at the screen's width and move 3 to the right each frame:
      // sprite 28 starts at 1036 % 1024 = 12. Their y never changes.
      const float x = static_cast<float>((i * 37 + frame * 3) % 1024);
      const float y = static_cast<float>((i * 91) % 768);
      // 13 degrees from sprite to sprite, one more each frame. The runs {3, 0} and {3, 1} differ
      // only in this call and the rotated drawing it causes.
      if (turning) pf::SetRotation(static_cast<float>((i * 13 + frame) % 360));
      pf::DrawPicture(sprite, x, y);
    }
    pf::Flip();
    ++frame;
  }
  // One iteration is one frame; kIsRate divides the count by the elapsed time, which UseRealTime
  // below makes wall-clock time.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  pf::SetRotation(0);
  pf::ShutdownPlatform();
  pf::UseManualClock(false);
}

BENCHMARK(DrawSprites)
    ->ArgNames({"blend", "turning"})
    ->Args({1, 0})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Every particle kind that draws a picture of the game's own.
constexpr int32_t kParticleKinds[] = {0,  1,  2,  3,  4,  5,  7,  9,  10, 11, 12, 19, 20, 22, 23,
                                      24, 25, 26, 30, 36, 37, 40, 41, 42, 43, 44, 45, 48, 52, 54,
                                      55, 56, 57, 58, 59, 60, 61, 62, 63};

void DrawHudAndParticles(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  ResetGameState();
  if (!pf::InitPlatform(pf::Backend::Sdl) || !pf::OpenDisplay(1024, 768, false, 0)) {
    state.SkipWithError("no SDL display");
    pf::ShutdownPlatform();
    return;
  }
  // The benchmark library may call this function several times to settle on an iteration count;
  // the static initialiser keeps the registration to once per process.
  static const bool registered = [] {
    RegisterEmbeddedAssets();
    return true;
  }();
  (void)registered;
  pf::UseManualClock(true);
  pf::SetAutoMidHandle(true);
  LoadEffectAndShotPictures();
  LoadGoalPictures();
  LoadScreenAndHeroPictures();
  LoadUseSet(0);

  // A level in play with every part of the display on show.
  ScreenName = "game";
  UIScale = 1.0f;
  HeroX = 1000.0f;
  HeroY = 500.0f;
  // Puts the hero at the middle of the 1024x768 screen: 1000 - 488 = 512 and 500 - 116 = 384.
  CameraX = 488.0f;
  CameraY = 116.0f;
  Lives = 3;
  Score = 12345;
  Treasure = 250;
  HeroHp = 60;
  Gold = 4;
  Tickets = 2;
  GreatFairies = 1;
  HeroKeys = {1, 1, 1};
  Oxygen = 400;
  CountdownMinutes = 1;
  CountdownSeconds = 30;
  FairiesLeft = 2;
  CurrentArea = 1;
  LevelNumber = 1;
  auto fairy = std::make_shared<IType>();
  fairy->tip = 7;
  fairy->x = 1800.0f;
  fairy->y = 600.0f;
  UseList.Append(fairy);
  // A local list that no update pass touches, so every frame draws the same 300. With 39 kinds in
  // turn, 300 = 7 * 39 + 27: the first 27 kinds come eight times, the others seven.
  std::vector<PType> particles(300);
  for (size_t i = 0; i < particles.size(); ++i) {
    PType& p = particles[i];
    p.tip = kParticleKinds[i % std::size(kParticleKinds)];
    p.x = 500.0f + static_cast<float>((i * 37) % 1000);
    p.y = 150.0f + static_cast<float>((i * 53) % 700);
    // A cycle of 20 against 39 kinds gives each copy of a kind a different t: kind 0 has t 0 at i
    // = 0 and t 19 at i = 39.
    p.t = static_cast<int32_t>(i % 20);
    p.a = static_cast<float>(i % 5);
    p.vid = 8;
    p.n = static_cast<int32_t>(i % 6);
    p.xx = static_cast<float>(i % 3);
    p.text = "+10";
  }

  for (auto _ : state) {
    pf::Cls();
    // Every particle is offered to both layers, 600 calls a frame, with the whole layer behind the
    // hero done before the one in front.
    for (const PType& p : particles) DrawParticle(p, kParticlesBehindHero);
    for (const PType& p : particles) DrawParticle(p, kParticlesInFront);
    pf::SetScale(UIScale, UIScale);
    // Set anew each frame, so DrawHud starts from the same value whatever the last frame left.
    FadeCounter = 1;
    DrawHud();
    pf::SetScale(1.0f, 1.0f);
    DrawGoalArrow(1.0f);
    pf::Flip();
    pf::AdvanceManualTime(17);
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  ResetGameState();
  pf::ShutdownPlatform();
  pf::UseManualClock(false);
}

BENCHMARK(DrawHudAndParticles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
