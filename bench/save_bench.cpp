// Saving a slot: the score table and the four copies of a slot file with a
// player of some progress, written atomically into a temporary per-user folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "frame/game_state.h"
#include "platform/files.h"
#include "platform/userdir.h"
#include "support/platform_fixture.h"
#include "world/save_slots.h"

namespace {

void FillProgress() {
  PlayerName = "Benchmark";
  SaveEnabled = 1;
  CurrentWorld = 0;
  WorldTable[0] = {"demo", "main"};
  for (int32_t& flag : SceneFlags) flag = 1;
  for (int w = 0; w < 3; ++w) {
    auto p = std::make_shared<PersType>();
    p->WORLD = "world " + std::to_string(w);
    PersList.Append(p);
    auto g = std::make_shared<WSType>();
    g->world = p->WORLD;
    for (int i = 0; i <= 100; ++i) g->GLOB[static_cast<size_t>(i)] = i;
    WorldProgressList.Append(g);
  }
}

void BM_SaveSlot(benchmark::State& state) {
  testsupport::TempFolder appData;
  setenv("APPDATA", appData.path().c_str(), 1);
  ResetGameState();
  AppDataDir = pf::UserFolder();
  SlotFolder = AppDataDir + "save\\save 1";
  pf::CreateFolder(SlotFolder);
  FillProgress();
  for (auto _ : state) SaveSlot();
  SlotFolder.clear();
  ResetGameState();
  unsetenv("APPDATA");
}
BENCHMARK(BM_SaveSlot)->Unit(benchmark::kMillisecond);

}  // namespace
