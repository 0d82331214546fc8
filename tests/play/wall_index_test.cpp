// The wall grid stands in for a walk of the whole WallList: on every area of
// every demo level (the built world, so the tiles have their real sizes) a
// field of probe boxes finds the same first wall through the grid as through
// the list, also after walls moved with their groups, fell, crumbled, broke,
// were moved or deleted by the script, and after another area was entered;
// a query by centre gives the walls of the list that lie there, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/gfx.h"
#include "platform/numbers.h"
#include "play/collision.h"
#include "play/hero_movement.h"
#include "play/movers.h"
#include "play/wall_index.h"
#include "script/runners.h"
#include "support/demo_fixture.h"

namespace {

constexpr int32_t kDemoLevels[] = {-1, 1, 2, 3, 4, 5};

// The first wall that counts for the box, walking the whole list as the
// game's rules say: disabled and passable walls are skipped, a one-way
// platform counts only for a box coming down from above its middle.
const WType* FirstWallOfTheList(const pf::Picture& image, int32_t x, int32_t y, float dy, int32_t margin) {
  for (const auto& w : WallList) {
    if (w->hide == kHideDisabled || w->pro == kWallPassable) continue;
    const int32_t* cls = ElementAt(TileKinds, w->tip);
    if (cls != nullptr && *cls == kTileOneWay && !(dy > 0.0f && static_cast<float>(y) - w->y < 10.0f)) continue;
    if (ImagesOverlap(image, x, y, WallPicture(w->tip), pf::ToInt(w->x), pf::ToInt(w->y), margin)) return w.get();
  }
  return nullptr;
}

// The span of the wall centres of the area; walls placed far out are left
// to their own probes.
struct Span {
  int32_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
};
Span WallCentres() {
  Span s;
  for (const auto& w : WallList) {
    if (std::fabs(w->x) > 1.0e6f || std::fabs(w->y) > 1.0e6f) continue;
    s.left = std::min(s.left, pf::ToInt(w->x));
    s.right = std::max(s.right, pf::ToInt(w->x));
    s.top = std::min(s.top, pf::ToInt(w->y));
    s.bottom = std::max(s.bottom, pf::ToInt(w->y));
  }
  return s;
}

class WallGrid : public testsupport::DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    testsupport::LoadBuiltDemoWorld(VORLEN_GAME_DIR);
    wideBox = pf::CreatePicture(130, 14);
  }

  struct Probe {
    const pf::Picture* image;
    int32_t margin;
    float dy;
  };

  // Probes the whole field around the walls of the area with three boxes:
  // the hero's (margin 8, falling), the sensor (margin 0, at rest) and a
  // wide flat box widened by a negative margin (coming down slowly).
  // Returns how many probes hit a wall; every disagreement is a failure.
  int32_t ExpectGridAgreesWithList(const std::string& when) {
    if (WallList.Empty()) return 0;
    const auto [left, right, top, bottom] = WallCentres();
    const Probe probes[] = {{&HeroCollisionImage, 8, 3.0f}, {&SensorImage, 0, 0.0f}, {&wideBox, -12, 1.0f}};
    int32_t hits = 0, disagreements = 0;
    std::ostringstream first;
    for (const Probe& p : probes) {
      for (int32_t y = top - 90; y <= bottom + 90; y += 19) {
        for (int32_t x = left - 90; x <= right + 90; x += 23) {
          const WType* expected = FirstWallOfTheList(*p.image, x, y, p.dy, p.margin);
          const WType* got = FirstWallHit(*p.image, x, y, p.dy, p.margin).wall;
          hits += expected != nullptr ? 1 : 0;
          if (got == expected) continue;
          if (disagreements++ == 0)
            first << " first at (" << x << ", " << y << ") margin " << p.margin << ": grid "
                  << (got ? "a wall" : "none") << ", list " << (expected ? "a wall" : "none");
        }
      }
    }
    EXPECT_EQ(disagreements, 0) << when << first.str();
    return hits;
  }

  // Enters each area of the loaded level in turn and calls f there.
  template <typename F>
  void ForEachArea(F f) {
    std::vector<std::pair<int32_t, int32_t>> areas;  // number, middle x
    for (const auto& a : AreaList) areas.emplace_back(a->n, a->x + a->size / 2);
    for (const auto& [n, middle] : areas) {
      PlaceHero(static_cast<float>(middle), 500.0f);
      if (CurrentArea != n || WallList.Empty()) continue;
      f("level " + std::to_string(LevelNumber) + " area " + std::to_string(n));
    }
  }

  pf::Picture wideBox;
};

TEST_F(WallGrid, EveryAreaOfEveryDemoLevelFindsTheFirstWallOfTheList) {
  for (int32_t level : kDemoLevels) {
    StartDemoLevel(level);
    int32_t areas = 0;
    ForEachArea([&](const std::string& where) {
      ++areas;
      EXPECT_GT(ExpectGridAgreesWithList(where), 0) << where << ": the probes reach the walls";
      // Hidden, disabled and passable walls change no place: the grid keeps
      // them and the test reads their state.
      int32_t i = 0;
      for (const auto& w : WallList) {
        if (i % 5 == 1) w->hide = kHideDisabled;
        if (i % 7 == 3) w->pro = kWallPassable;
        ++i;
      }
      ExpectGridAgreesWithList(where + ", some walls disabled or passable");
    });
    EXPECT_GT(areas, 0) << "level " << level;
  }
}

TEST_F(WallGrid, AQueryByCentreGivesEveryWallWhoseCentreLiesThereInListOrder) {
  // Rectangles the size of a sensor, of the hidden-wall search about the
  // hero and of the floater's reach; walls without a picture count too.
  struct Size {
    int32_t w, h;
  };
  const Size sizes[] = {{1, 1}, {190, 190}, {120, 302}};
  for (int32_t level : kDemoLevels) {
    StartDemoLevel(level);
    ForEachArea([&](const std::string& where) {
      WallList.First()->tip = 200;  // no picture
      NoteWallsChanged();
      const auto [left, right, top, bottom] = WallCentres();
      int32_t disagreements = 0, found = 0;
      for (const Size& size : sizes) {
        for (int32_t y = top - 150; y <= bottom + 150; y += 47) {
          for (int32_t x = left - 150; x <= right + 150; x += 53) {
            auto inside = [&](const WType& w) {
              return pf::ToInt(w.x) >= x && pf::ToInt(w.x) <= x + size.w && pf::ToInt(w.y) >= y &&
                     pf::ToInt(w.y) <= y + size.h;
            };
            std::vector<const WType*> expected, got;
            for (const auto& w : WallList)
              if (inside(*w)) expected.push_back(w.get());
            for (const IndexedWall* c : WallsWithCentreIn(x, x + size.w, y, y + size.h))
              if (inside(*c->wall)) got.push_back(c->wall.get());
            found += static_cast<int32_t>(expected.size());
            disagreements += got != expected ? 1 : 0;
          }
        }
      }
      EXPECT_EQ(disagreements, 0) << where;
      EXPECT_GT(found, 0) << where;
    });
  }
}

TEST_F(WallGrid, WallsThatMoveFallCrumbleBreakOrGoAreFoundWhereTheyAreNow) {
  for (int32_t level : kDemoLevels) {
    StartDemoLevel(level);
    ForEachArea([&](const std::string& where) {
      ExpectGridAgreesWithList(where + ", on entry");
      // The mover groups of the level run for a while (the lift of Meadow
      // Path's burrow rises).
      for (int32_t g = 0; g <= 10; ++g) StartMoverGroup(g, 0);
      for (int32_t i = 0; i < 45; ++i) UpdateMovers();
      ExpectGridAgreesWithList(where + ", movers ran");

      // Every fourth wall crumbles as a touched crumbling wall does, the
      // others are disabled for a while so that only the falling walls
      // count. They keep colliding until they fall fast (about 40 pixels),
      // then pass through everything and leave the list below 1100.
      std::vector<std::pair<std::shared_ptr<WType>, int32_t>> resting;  // with their hide
      int32_t i = 0;
      for (const auto& w : WallList) {
        if (i++ % 4 == 0) {
          w->fall = 0.1f;
        } else {
          resting.emplace_back(w, w->hide);
          w->hide = kHideDisabled;
        }
      }
      for (int32_t step : {20, 20, 20, 12}) {
        for (int32_t k = 0; k < step; ++k) UpdateFallingWalls();
        ExpectGridAgreesWithList(where + ", walls fell for " + std::to_string(step) + " more frames");
      }
      for (const auto& [w, hide] : resting) w->hide = hide;
      const size_t before = WallList.Count();
      for (int32_t k = 0; k < 200; ++k) UpdateFallingWalls();
      ExpectGridAgreesWithList(where + ", fallen walls gone");
      EXPECT_LT(WallList.Count(), before) << where << ": fallen walls left the list";

      // The hero breaks the walls he touches with the chi aura on.
      HeroChi = 60;
      int32_t broken = 0;
      for (int32_t k = 0; k < 6 && !WallList.Empty(); ++k) {
        const std::shared_ptr<WType> w = WallList.First();
        const size_t count = WallList.Count();
        CollideWithWalls(HeroCollisionImage, pf::ToInt(w->x), pf::ToInt(w->y), 0.0f, 8, 1);
        broken += WallList.Count() < count ? 1 : 0;
        ExpectGridAgreesWithList(where + ", after a touch with the chi aura");
      }
      HeroChi = 0;

      // The script moves every wall, then deletes the named ones.
      RunScriptLine("wall-all-move 37 -23");
      ExpectGridAgreesWithList(where + ", after wall-all-move");
      for (const auto& w : WallList)
        if (!w->name.empty()) RunScriptLine("wall-del " + w->name);
      ExpectGridAgreesWithList(where + ", after wall-del");
    });
  }
}

TEST_F(WallGrid, WallsFarOutAndWallsWithoutPicturesAreStillRight) {
  StartDemoLevel(1);
  PlaceHero(300.0f, 500.0f);
  // Level data may put a wall anywhere; a tile number without a picture
  // touches nothing.
  const int32_t tip = WallList.First()->tip;
  for (const float far : {5.0e6f, -3.0e9f}) {
    auto w = std::make_shared<WType>();
    w->tip = tip;
    w->x = far;
    w->y = 900.0f;
    WallList.Append(w);
    EXPECT_EQ(FirstWallHit(HeroCollisionImage, pf::ToInt(far), 900, 0.0f, 8).wall, w.get());
  }
  auto none = std::make_shared<WType>();
  none->tip = 200;
  none->x = 300.0f;
  none->y = 100.0f;
  WallList.Append(none);
  EXPECT_EQ(FirstWallHit(HeroCollisionImage, 300, 100, 0.0f, 8).wall, nullptr);
  ExpectGridAgreesWithList("walls far out");
}

}  // namespace
