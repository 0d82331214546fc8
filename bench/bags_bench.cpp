// Bags and hidden things: an area with 200 bags sliding, falling and pushing
// each other through the item pass, and the search for hidden things over
// 500 hidden items and 2,000 walls (hidden, secret and plain). Reports frames
// per second as the counter "fps".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/gfx.h"
#include "play/bags.h"
#include "play/collision.h"
#include "play/items.h"
#include "support/hero_fixture.h"

namespace {

void BagsInOneArea(benchmark::State& state) {
  testsupport::SetUpHeroWorld();
  RectBoxImage = pf::CreatePicture(50, 50);
  BigBoxImage = pf::CreatePicture(100, 100);
  testsupport::AddFloor(25.0f, 1000.0f, 950.0f);
  Water = 700;
  auto addBags = [] {
    UseList.Clear();
    for (int32_t i = 0; i < 200; ++i) {
      const float x = static_cast<float>(30 + (i * 37) % 960);
      const float y = static_cast<float>(200 + (i * 53) % 650);
      SpawnItem(ItemKind::Bag, static_cast<int32_t>(x), static_cast<int32_t>(y), 0, i,
                (i % 5) - 2, 0);
    }
  };
  addBags();
  HeroX = 5000.0f;  // out of reach: nothing is picked up
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 600 == 0) addBags();  // the bags come to rest: start again
    UpdateItems();
    benchmark::DoNotOptimize(UseList.Count());
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  RectBoxImage = nullptr;
  BigBoxImage = nullptr;
  testsupport::TearDownHeroWorld();
}
BENCHMARK(BagsInOneArea);

void RevealOverManyThings(benchmark::State& state) {
  testsupport::SetUpHeroWorld();
  BigBoxImage = pf::CreatePicture(100, 100);
  for (int32_t i = 0; i < 500; ++i) {
    auto item = std::make_shared<IType>();
    item->tip = ItemKind::Coin;
    item->x = static_cast<float>((i * 97) % 20000);
    item->y = static_cast<float>(100 + (i * 31) % 800);
    item->hide = kHideHidden;
    UseList.Append(std::move(item));
  }
  for (int32_t i = 0; i < 2000; ++i) {
    const int32_t pro = i % 10 == 0 ? kWallSecret : kWallSolid;
    const int32_t hide = i % 10 == 1 ? kHideHidden : kHideShown;
    testsupport::AddWall(testsupport::kSolidTile, static_cast<float>((i * 53) % 20000),
                         static_cast<float>(100 + (i * 17) % 800), pro, hide);
  }
  HeroX = -5000.0f;  // out of reach: the search finds nothing and changes nothing
  HeroY = 500.0f;
  for (auto _ : state) {
    RevealHiddenThings();
    benchmark::DoNotOptimize(WallList.Count());
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  BigBoxImage = nullptr;
  testsupport::TearDownHeroWorld();
}
BENCHMARK(RevealOverManyThings);

}  // namespace
