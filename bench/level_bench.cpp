// Level loading and area entry on a big level: 5,000 records over three
// areas, most of them in area 1, where the hero starts.
#include <benchmark/benchmark.h>

#include <memory>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "support/game_fixture.h"
#include "support/platform_fixture.h"
#include "support/world_fixture.h"
#include "world/area.h"
#include "world/level_file.h"
#include "world/world_loader.h"

namespace {

using testsupport::LevelSource;

// Area 1 is x 0..2047; areas 2 and 3 lie to its left.
int32_t AreaX(int i, int area) {
  // Spreads records in steps of 37. Area 1 gets 0 to 1999; the others get half that spread, area 2
  // from -1124 to -125 and area 3 from -2248 to -1249, so no two areas overlap. For i = 7 in area
  // 2: 259 / 2 = 129, giving -995.
  const int32_t within = (i * 37) % 2000;
  return area == 1 ? within : -1124 * (area - 1) + within / 2;
}

LevelSource BigLevel() {
  LevelSource level;
  level.areaWidth = 2048;
  level.areas = {"one", "two", "three"};
  level.scripts = {{"main", "hero-x = 10", "end"}, {"init", "bob/0.5/2/"}};
  for (int slot = 1; slot <= 5; ++slot) level.slots[slot].hp = slot;
  // Carried through all the loops, so that the last one can fill the level up to exactly 5,000.
  int records = 0;
  // Goes by the last digit of i: 0 to 6 is area 1, 7 and 8 area 2, 9 area 3, a split of 70, 20 and
  // 10 percent.
  auto area = [](int i) { return i % 10 < 7 ? 1 : (i % 10 < 9 ? 2 : 3); };
  for (int i = 0; i < 2000; ++i, ++records)
    level.walls.push_back({1 + i % 20, AreaX(i, area(i)), 900 + (i % 5) * 50, 1, 0, 0, ""});
  for (int i = 0; i < 800; ++i, ++records)
    level.backs.push_back({1 + i % 10, AreaX(i, area(i)), 800});
  level.Item(1, 300, 500);
  ++records;
  for (int i = 0; i < 1199; ++i, ++records) {
    const int kinds[] = {26, 27, 31, 8, 7, 39, 19, 37, 38, 43, 2, 14};
    const int kind = kinds[i % 12];
    // Only kinds 39 and 38 get a value here. They sit at places 5 and 8 of a cycle of 12, so i % 3
    // is 2 for both every time.
    level.Item(kind, AreaX(i, area(i)), 700 + (i % 7) * 20, kind == 39 || kind == 38 ? i % 3 : 0);
  }
  for (int i = 0; i < 400; ++i, ++records) {
    const int kinds[] = {31, 33, 36, 5, 38, 18, 13, 41};
    const int kind = kinds[i % 8];
    level.Zone(kind, AreaX(i, area(i)), 600 + i % 300, kind == 31 ? i % 11 : (kind == 13 ? 2 : i % 20));
  }
  // 2000 + 800 + 1 + 1199 + 400 = 4400 records stand before this loop, so it adds 600 enemies.
  // Changing a count above changes this number, not the total.
  for (int i = 0; records < 5000; ++i, ++records)
    level.enemies.push_back({1 + i % 5, AreaX(i, area(i)), 850});
  return level;
}

class BigLevelWorld {
 public:
  BigLevelWorld() {
    testsupport::StartHeadlessPlatform();
    pf::UseManualClock(true);
    pf::SetGameFolder(folder_.path());
    // The reset comes before the world table and the pictures are filled in, so that it cannot
    // undo them.
    ResetGameState();
    WorldTable[0] = {"main", "main-id"};
    CurrentWorld = 0;
    HeroCollisionImage = pf::CreatePicture(40, 60);
    RectBoxImage = pf::CreatePicture(50, 50);
    SensorImage = pf::CreatePicture(20, 20);
    LoadBarImage = pf::CreatePicture(20, 80, 10);
    // One picture for each tile number BigLevel uses: 1 to 20 for walls here, 1 to 10 for backs
    // below.
    for (int t = 1; t <= 20; ++t)
      folder_.Write("world/main/tile/" + std::to_string(t) + ".png", testsupport::PngBytes(50, 50));
    for (int t = 1; t <= 10; ++t)
      folder_.Write("world/main/btile/" + std::to_string(t) + ".png", testsupport::PngBytes(50, 50));
    folder_.Write("world/main/subj/init.dat", "0\n");
    const pf::Bytes file = BigLevel().File();
    // Built from the iterator pair, so zero bytes in the level file are kept.
    folder_.Write("world/main/level/1.lvl", std::string(file.begin(), file.end()));
  }

 private:
  // A member, so the folder lasts as long as the world: every LoadLevel(1) needs the level file in
  // it.
  testsupport::TempFolder folder_;
};

// The first call builds the world and later calls set nothing again. A benchmark that switches the
// game folder or world, as BM_LoadDemoLevel1 does, must therefore run after those that use this.
BigLevelWorld& World() {
  static BigLevelWorld world;
  return world;
}

void BM_LoadBigLevel(benchmark::State& state) {
  World();
  for (auto _ : state) {
    LoadLevel(1);
    // Empties the headless backend's recording, which would otherwise carry over from one load to
    // the next.
    pf::headless::ClearRecording();
  }
  state.counters["records"] = static_cast<double>(
      WallRecordList.Count() + BackRecordList.Count() + UseRecordList.Count() +
      TriggerList.Count() + EnemyRecordList.Count() + SubjectList.Count());
  state.counters["live"] = static_cast<double>(WallList.Count() + BackList.Count() +
                                               UseList.Count() + EnemyList.Count());
}
BENCHMARK(BM_LoadBigLevel)->Unit(benchmark::kMillisecond);

void BM_EnterFullestArea(benchmark::State& state) {
  World();
  // Loaded once outside the loop, so only EnterArea is timed, entering the same area again and
  // again.
  LoadLevel(1);
  for (auto _ : state) EnterArea();
  state.counters["live"] = static_cast<double>(WallList.Count() + BackList.Count() +
                                               UseList.Count() + EnemyList.Count());
}
BENCHMARK(BM_EnterFullestArea)->Unit(benchmark::kMillisecond);

// Demo level 1 of the built game folder, its music tracks loaded anew each
// time (a level load keeps the tracks the next level still wants).
void BM_LoadDemoLevel1(benchmark::State& state) {
  testsupport::StartHeadlessPlatform();
  pf::UseManualClock(true);
  pf::SetGameFolder(VORLEN_GAME_DIR);
  ResetGameState();
  WorldTable[0] = {"0", "main"};
  CurrentWorld = -1;
  LoadWorld(0);
  for (auto _ : state) {
    for (size_t t = 2; t < MusicTracks.size(); ++t) MusicTracks[t] = nullptr;
    LoadLevel(1);
    pf::headless::ClearRecording();
  }
  int tracks = 0;
  // Counts the same range the loop empties, from 2 up. A count of 0 means that the timed loads
  // brought in no music there.
  for (size_t t = 2; t < MusicTracks.size(); ++t) tracks += MusicTracks[t] ? 1 : 0;
  state.counters["tracks"] = tracks;
}
BENCHMARK(BM_LoadDemoLevel1)->Unit(benchmark::kMillisecond);

}  // namespace
