// Drawing speed of the SDL backend: 2,000 sprites a frame at 1024x768 through
// SDL's software renderer (the dummy video driver), in each blend mode.
// Reports frames per second as the counter "fps".
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "support/picture_writer.h"
#include "support/platform_fixture.h"

namespace {

constexpr int kSprites = 2000;

void DrawSprites(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  testsupport::TempFolder folder;
  testsupport::TestImage img(48, 48, testsupport::Rgba{0, 0, 0, 255});
  img.Fill(8, 8, 32, 32, testsupport::Rgba{220, 120, 40, 200});
  folder.Write("sprite.png", testsupport::WritePng(img));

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
      const float x = static_cast<float>((i * 37 + frame * 3) % 1024);
      const float y = static_cast<float>((i * 91) % 768);
      if (turning) pf::SetRotation(static_cast<float>((i * 13 + frame) % 360));
      pf::DrawPicture(sprite, x, y);
    }
    pf::Flip();
    ++frame;
  }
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

}  // namespace
