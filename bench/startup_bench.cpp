// Start-up to the first "pretitle" frame, on the headless backend.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "frame/game_main.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "support/platform_fixture.h"

namespace {

void BM_StartUpToPretitle(benchmark::State& state) {
  static const bool started = pf::InitPlatform(pf::Backend::Headless);
  if (!started) {
    state.SkipWithError("the headless platform did not start");
    return;
  }
  testsupport::TempFolder appData;
  setenv("APPDATA", appData.path().c_str(), 1);
  pf::UseManualClock(true);
  for (auto _ : state) {
    pf::headless::Reset();
    ResetGameState();
    // The first pass of "pretitle" ends the run.
    pf::headless::SetPollHook([](int) {
      if (ScreenName == "pretitle") QuitGame = 1;
    });
    try {
      GameMain();
    } catch (const ProgramExit&) {
    }
  }
  pf::headless::SetPollHook(nullptr);
  ResetGameState();
  unsetenv("APPDATA");
}
BENCHMARK(BM_StartUpToPretitle)->Unit(benchmark::kMillisecond);

}  // namespace
