// The game frame headless with a crowded item pass: 500 live doors, locks,
// keys, gates, teleporters, entrances, niches, exits and stops along the
// hero's run, and 5,000 item records in the level. Reports frames per
// second as the counter "fps".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "frame/builtin_images.h"
#include "frame/game_frame.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "play/items.h"
#include "support/hero_fixture.h"
#include "support/item_fixture.h"
#include "walking_frames.h"

namespace {

constexpr int32_t kKinds[] = {
    ItemKind::Door,       ItemKind::Lock,         ItemKind::Key,          ItemKind::TicketGate,
    ItemKind::Gate,       ItemKind::AutoTeleporter, ItemKind::TvEntrance, ItemKind::ShowEntrance,
    ItemKind::HidingNiche, ItemKind::LevelExit,   ItemKind::VehicleStop,
};

void BuildCrowdedArea() {
  for (float x = 25.0f; x <= 1000.0f; x += 50.0f) testsupport::AddWall(testsupport::kSolidTile, x, 650.0f);
  constexpr int32_t kLive = 500;
  for (int32_t i = 0; i < kLive; ++i) {
    const int32_t tip = kKinds[i % std::size(kKinds)];
    const int32_t x = 20 + (i * 2) % 980;
    // Teleporters stand out of reach, so the run is not sent about.
    const int32_t y = tip == ItemKind::AutoTeleporter ? 300 : 580;
    testsupport::AddItemRecord(tip, x, y, i % 7, 1);
    auto item = std::make_shared<IType>();
    item->tip = tip;
    item->x = static_cast<float>(x);
    item->y = static_cast<float>(y);
    item->idx = x;
    item->idy = y;
    item->idtip = tip;
    item->id = i % 3;
    item->anim = 1;
    UseList.Append(std::move(item));
  }
  // The rest of the level: records of other areas.
  for (int32_t i = kLive; i < 5000; ++i)
    testsupport::AddItemRecord(kKinds[i % std::size(kKinds)], -1124 - i % 3000, 580, i % 7, 2 + i % 3);
}

void ItemPassCrowded(benchmark::State& state) {
  testsupport::SetUpHeroWorld();
  RectBoxImage = pf::CreatePicture(50, 50);
  BigBoxImage = pf::CreatePicture(100, 100);
  BuildCrowdedArea();
  HeroKeys = {1, 1, 1};  // the keys stay where they are
  FairiesLeft = 1;       // and the exits stay shut
  HeroX = 100.0f;
  HeroY = 575.0f;
  RunWalkingFrames(
      state, [] { ItemPause = 0; }, [] { benchmark::DoNotOptimize(HeroX); });
  RectBoxImage = nullptr;
  BigBoxImage = nullptr;
  testsupport::TearDownHeroWorld();
}
BENCHMARK(ItemPassCrowded);

}  // namespace
