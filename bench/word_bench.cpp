// One level-script pass of object words: 20 blocks of 24 lines each over a
// busy area (100 enemies, 50 subjects, 500 items, 300 particles), reported
// as script lines per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "frame/game_state.h"
#include "play/zones.h"
#include "script/runners.h"
#include "support/game_fixture.h"

namespace {

// 24 lines of the enemy, subject, item, wall, back-tile and particle words
// that change the objects without adding to their lists.
const char* const kLines[24] = {
    "enem-hp 2 + 1",          "enem-move 3 1 0",       "all-enem-dir = -1",
    "enem-frame 1 = 2",       "enem-eye 4 + 5",        "enem-on-num 5 = 1",
    "boss-place 5 = 1",       "boss-max 5",            "subj-x s7 + 1",
    "subj-move s3 1 1",       "subj-anim s9 1 4 0",    "subj-ai s2 = 3",
    "all-subj-on-num 0 2",    "use-id i12 + 1",        "use-move i40 1 0",
    "use-hide i99 0",         "all-use-on-num 0 3",    "wall-move w1 0 1",
    "back-move 3 0 1",        "part-move 9 1 0",       "part-all-move 0 0",
    "all-on-num 7 8",         "dist hero 0 enem 4",    "get-xy use i250"};

void SetUpBusyArea() {
  testsupport::StartHeadlessPlatform();
  ResetGameState();
  ScreenName = "game";
  CurrentArea = 1;
  for (int i = 0; i < 100; ++i) {
    auto e = std::make_shared<EType>();
    e->tip = 1 + i % 5;
    e->x = static_cast<float>(i * 10);
    e->y = 800.0f;
    e->hp = 3;
    EnemyList.Append(std::move(e));
  }
  for (int i = 0; i < 50; ++i) {
    auto s = std::make_shared<SbType>();
    s->name = "s" + std::to_string(i % 10);
    s->Area = 1;
    SubjectList.Append(std::move(s));
  }
  for (int i = 0; i < 500; ++i) {
    auto u = std::make_shared<IType>();
    u->tip = 26;
    u->name = "i" + std::to_string(i);
    u->x = static_cast<float>(i);
    UseList.Append(u);
    auto r = std::make_shared<RIType>();
    r->name = u->name;
    r->Area = 1;
    UseRecordList.Append(std::move(r));
  }
  for (int i = 0; i < 300; ++i) {
    auto p = std::make_shared<PType>();
    p->tip = i % 20;
    ParticleList.Append(std::move(p));
  }
  for (int i = 0; i < 20; ++i) {
    auto w = std::make_shared<WType>();
    w->name = "w" + std::to_string(i % 4);
    WallList.Append(std::move(w));
    auto b = std::make_shared<BType>();
    b->tip = i % 5;
    BackList.Append(std::move(b));
  }
  ScriptList.Clear();
  for (int block = 0; block < 20; ++block) {
    auto s = std::make_shared<SCType>();
    s->name[0] = "words" + std::to_string(block);
    // The level loader stores every line with a blank at its end.
    for (int l = 0; l < 24; ++l) s->name[static_cast<size_t>(l + 1)] = std::string(kLines[l]) + " ";
    ScriptList.Append(std::move(s));
  }
}

void BM_ObjectWordScriptPass(benchmark::State& state) {
  SetUpBusyArea();
  for (auto _ : state) RunLevelScripts();
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 20.0 * 24.0,
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ObjectWordScriptPass)->Unit(benchmark::kMicrosecond);

}  // namespace
