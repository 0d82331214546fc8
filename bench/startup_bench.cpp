// Start-up to the first "pretitle" frame, on the headless backend.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "frame/game_main.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/files.h"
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
  // A game folder with the least start-up needs: one main-game world header
  // and a cup folder.
  testsupport::TempFolder game;
  game.Write("world/main/data.pak", "0\nmain\n");
  game.Write("cup/readme.txt", "");
  const std::string oldGameFolder = pf::GameFolder();
  pf::SetGameFolder(game.path());
  pf::UseManualClock(true);
  for (auto _ : state) {
    pf::headless::Reset();
    ResetGameState();
    // The empty slot's name question is answered with Enter; the first pass
    // of "pretitle" ends the run.
    pf::headless::SetPollHook([](int) {
      if (ScreenName.empty()) pf::headless::PressKey(13);
      if (ScreenName == "pretitle") QuitGame = 1;
    });
    try {
      GameMain();
    } catch (const ProgramExit&) {
    }
  }
  pf::headless::SetPollHook(nullptr);
  ResetGameState();
  pf::SetGameFolder(oldGameFolder);
  unsetenv("APPDATA");
}
BENCHMARK(BM_StartUpToPretitle)->Unit(benchmark::kMillisecond);

}  // namespace
