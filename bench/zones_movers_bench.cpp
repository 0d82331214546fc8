// The game frame headless on an area full of zones with a moving group: 200
// zones of mixed kinds, a group of 40 walls that carries the standing hero
// back and forth with 30 items and 20 subjects riding on it. Reports frames
// per second as the counter "fps".
#include <benchmark/benchmark.h>

#include <memory>

#include "frame/builtin_images.h"
#include "frame/game_frame.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "play/items.h"
#include "play/movers.h"
#include "play/zones.h"
#include "support/hero_fixture.h"
#include "world/level_setup.h"

namespace {

constexpr int32_t kGroup = 1;

void AddZone(int32_t tip, int32_t x, int32_t y, int32_t id) {
  auto z = std::make_shared<ZType>();
  z->tip = tip;
  z->x = x;
  z->y = y;
  z->id = id;
  z->Area = 1;
  z->trig = 1;
  TriggerList.Append(z);
}

// Zones that act every frame without ending the level: touch zones out of
// the hero's way, goals that are not met, spawners of no slot, the road
// speed, ball goals, doors and switches nobody touches.
void AddMixedZones(int count) {
  const int32_t kinds[] = {ZoneKind::HoldHero,     ZoneKind::AutoWalkRight, ZoneKind::TvExit,
                           ZoneKind::AutoUse,      ZoneKind::ClearBlobs,    ZoneKind::EnemyRepel,
                           ZoneKind::EnemySpawner, ZoneKind::EnemyGenerator, ZoneKind::RoadSpeed,
                           ZoneKind::PlayerGoal,   ZoneKind::OpponentGoal,  ZoneKind::ExitDoor,
                           ZoneKind::Switch,       ZoneKind::UseSwitch,     ZoneKind::UseKeyPrompt,
                           ZoneKind::Music,        ZoneKind::Group};
  for (int i = 0; i < count; ++i) {
    const int32_t tip = kinds[static_cast<size_t>(i) % std::size(kinds)];
    AddZone(tip, 40 + (i % 20) * 50, 100 + (i / 20) * 20, tip == ZoneKind::Switch ? 5 : 0);
  }
  AddZone(ZoneKind::TimeLimit, 500, 50, 600);  // ten minutes
  auto blob = std::make_shared<IType>();       // keeps the blob goal open
  blob->tip = ItemKind::Blob;
  blob->x = 900.0f;
  blob->y = 50.0f;
  UseList.Append(blob);
}

void BuildMovingGroup() {
  // Two rows of 20 walls; the hero stands on the top row.
  for (float x = 25.0f; x < 1000.0f; x += 50.0f) {
    testsupport::AddWall(testsupport::kSolidTile, x, 600.0f)->on_num = kGroup;
    testsupport::AddWall(testsupport::kSolidTile, x, 650.0f)->on_num = kGroup;
  }
  for (int i = 0; i < 30; ++i) {
    auto item = std::make_shared<IType>();
    item->tip = ItemKind::Coin;
    item->x = 40.0f + static_cast<float>(i) * 30.0f;
    item->y = 560.0f;
    item->on_num = kGroup;
    UseList.Append(item);
  }
  for (int i = 0; i < 20; ++i) {
    auto s = std::make_shared<SbType>();
    s->x = 60.0f + static_cast<float>(i) * 45.0f;
    s->y = 540.0f;
    s->Area = 1;
    s->Hide = 1;
    s->on_num = kGroup;
    SubjectList.Append(s);
  }
  // Out 100 pixels and back.
  auto waypoint = [](int32_t x) {
    auto z = std::make_shared<ZType>();
    z->tip = ZoneKind::Mover;
    z->id = kGroup;
    z->x = x;
    z->y = 600;
    z->Area = 1;
    TriggerList.Append(z);
  };
  waypoint(0);
  waypoint(100);
  waypoint(0);
}

void ZonesAndMoversFrame(benchmark::State& state) {
  testsupport::SetUpHeroWorld();
  RectBoxImage = pf::CreatePicture(50, 50);
  SpeedOn.fill(60);
  AddMixedZones(200);
  BuildMovingGroup();
  LinkMoverZones();
  HeroX = 500.0f;
  HeroY = testsupport::StandingY(600.0f);
  for (auto _ : state) {
    if (MoveOn[kGroup] == 0) StartMoverGroup(kGroup, 0);
    pf::PollEvents();
    RunGameFrame();
    pf::AdvanceManualTime(17);
    benchmark::DoNotOptimize(HeroX);
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  RectBoxImage = nullptr;
  testsupport::TearDownHeroWorld();
}
BENCHMARK(ZonesAndMoversFrame);

}  // namespace
