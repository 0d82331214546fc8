// Game frames on demo level 1 (Meadow Path) headless, with a world "draw"
// script of 20 picture words drawn over the level in every frame, while the
// hero runs right. Reports frames per second as the counter "fps".
#include <benchmark/benchmark.h>

#include <string>

#include "frame/game_frame.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/demo_fixture.h"
#include "support/hero_fixture.h"
#include "support/platform_fixture.h"
#include "world/level_file.h"

namespace {

// Two lines of each of the ten picture tables, spread over the top of the
// screen.
std::string DrawScript() {
  const char* const words[] = {"draw-subj",     "draw-enem",   "draw-lib3",      "draw-anim-lib3",
                               "draw-packitem", "draw-pfx",    "draw-cup",       "draw-lock",
                               "draw-keyz",     "draw-bagage"};
  std::string script = "/ twenty pictures over the level\n";
  int n = 0;
  for (const char* w : words) {
    for (int k = 0; k < 2; ++k, ++n)
      script += std::string(w) + " 1 x*" + std::to_string(50 + 45 * n) + " x*" +
                std::to_string(60 + 30 * k) + " 1\n";
  }
  return script;
}

void GameFrameWithDrawScript(benchmark::State& state) {
  testsupport::StartHeadlessPlatform();
  pf::headless::Reset();
  pf::UseManualClock(true);
  testsupport::TempFolder folder;
  const std::string previousFolder = pf::GameFolder();
  pf::SetGameFolder(folder.path());
  ResetGameState();
  testsupport::SetUpHeroWorld();
  FillHeroAnimTable();
  testsupport::InstallDemoWorld(folder);
  folder.Write("world/0/bin/draw.sss", DrawScript());
  pf::OpenDisplay(1024, 768, false, 0);
  UIScale = 1.0f;
  const pf::Picture picture = pf::CreatePicture(32, 32, 4);
  SubjectImages.assign(2, picture);
  SubjectImageCount = 1;
  EnemyImages[1] = ImageLib[3][1] = PackItemImages[1] = EffectImages[1] = picture;
  CupImages[1] = LockImages[1] = KeyImages[1] = BagImages[1] = picture;
  UseMaxFrames[1] = 4;
  LoadLevel(1);
  SceneFlags[1] = 1;  // the opening cutscene was seen
  ScreenName = "game";
  pf::headless::HoldKey(KeyRight);
  for (auto _ : state) {
    pf::PollEvents();
    RunGameFrame();
    pf::AdvanceManualTime(17);
    pf::headless::ClearRecording();
    benchmark::DoNotOptimize(HeroX);
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  pf::headless::ReleaseKey(KeyRight);
  testsupport::TearDownHeroWorld();
  pf::CloseDisplay();
  pf::SetGameFolder(previousFolder);
  pf::UseManualClock(false);
}
BENCHMARK(GameFrameWithDrawScript);

}  // namespace
