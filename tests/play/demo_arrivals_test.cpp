// Arrivals and deaths on every shipped level of the demo world, played on the
// built world (the monster pictures give the enemies their real reach):
// - no enemy can touch the hero in his first second after he arrives: at the
//   level's start (however he came), through a door, a gate, an automatic
//   teleporter, into a side room and back out at its entrance;
// - dying and coming back does not leave the player with more lives or gold
//   than he had before the death: what gives a life or gold is given once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "frame/game_state.h"
#include "platform/headless.h"
#include "play/collision.h"
#include "play/health.h"
#include "play/hero_animation.h"
#include "play/items.h"
#include "play/zones.h"
#include "support/demo_fixture.h"
#include "world/area.h"
#include "world/level_file.h"

namespace {

constexpr int32_t kFirstSecond = 60;  // frames
constexpr int32_t kFullHealth = 70;
constexpr int32_t kIntangible = 3;    // the contact kind that never touches
constexpr float kLowestSpot = 930.0f;  // the hero's centre on the lowest floor row
constexpr int32_t kHeroNormal = 0, kHeroInVehicle = 2, kHeroFrozen = 7;

// The level numbers of the shipped world, from its level sources.
std::vector<int32_t> ShippedLevels() {
  std::vector<int32_t> levels;
  for (const auto& entry : std::filesystem::directory_iterator(testsupport::DemoWorldSource() / "level"))
    if (entry.path().extension() == ".txt") levels.push_back(std::stoi(entry.path().stem().string()));
  std::sort(levels.begin(), levels.end());
  return levels;
}

std::string At(float x, float y) {
  return "(" + std::to_string(static_cast<int>(x)) + ", " + std::to_string(static_cast<int>(y)) + ")";
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// The slot of a live enemy whose touch acts on the hero now (the contact
// test of the enemy pass), or 0.
int32_t TouchingEnemySlot() {
  if (HeroState != kHeroNormal && HeroState != kHeroInVehicle && HeroState != kHeroFrozen) return 0;
  if (HeroDoor != 0) return 0;
  for (const auto& e : EnemyList) {
    if (e->hide != 0 || e->hp <= 0 || EnemyColl[e->tip] == kIntangible) continue;
    if (EnemyColl[e->tip] < 0 || EnemyColl[e->tip] > 5) continue;  // other values act like intangible
    if (ImagesOverlap(EnemyImages[e->tip], static_cast<int32_t>(e->x), static_cast<int32_t>(e->y),
                      HeroCollisionImage, static_cast<int32_t>(HeroX), static_cast<int32_t>(HeroY), 8))
      return e->tip;
  }
  return 0;
}

class DemoArrivals : public testsupport::DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    testsupport::LoadBuiltDemoWorld(VORLEN_GAME_DIR);
  }

  // Loads level n as arriving from level `from` the way `way` says.
  static void Arrive(int32_t n, int32_t from, int32_t way) {
    Lives = 5;
    LevelNumber = from;
    LastWay = way;
    LoadLevel(n);
    ScreenName = "game";
  }

  static void KeepOnTheGameScreen() {
    if (ScreenName == "cutscene") LeaveCutscene();
    if (ScreenName != "game") ScreenName = "game";
  }

  // The first second from now, without a key: the fault, if an enemy
  // touches, stuns or hurts the hero.
  static void WatchFirstSecond(const std::string& arrival, std::vector<std::string>& faults) {
    HeroHp = kFullHealth;
    InvulnerableTime = 0;
    for (int32_t f = 1; f <= kFirstSecond; ++f) {
      RunFrames(1);
      KeepOnTheGameScreen();
      const int32_t slot = TouchingEnemySlot();
      if (slot != 0 || HeroHp < kFullHealth || HeroStar > 0) {
        faults.push_back(arrival + ": in frame " + std::to_string(f) + " at " + At(HeroX, HeroY) +
                         (slot != 0 ? " the enemy of slot " + std::to_string(slot) + " touches him"
                                    : " he is hurt or stunned"));
        return;
      }
    }
  }

  static bool IsPassage(int32_t tip) {
    return (tip >= ItemKind::Door && tip <= ItemKind::Door + 4) || tip == ItemKind::TvEntrance ||
           tip == ItemKind::ShowEntrance || tip == ItemKind::Gate || tip == ItemKind::AutoTeleporter;
  }
  static bool TakenByUse(int32_t tip) { return tip != ItemKind::AutoTeleporter; }

  // A door whose pair number no other door of the level shares only opens.
  static bool HasPartner(const RIType& p) {
    if (p.tip < ItemKind::Door || p.tip > ItemKind::Door + 4) return true;
    for (const auto& r : UseRecordList)
      if (r->tip >= ItemKind::Door && r->tip <= ItemKind::Door + 4 && r->id == p.id && (r->x != p.x || r->y != p.y))
        return true;
    return false;
  }

  static bool Moved(float x0, float y0, int32_t area0, int32_t tv0) {
    return HeroDoor != 0 || std::fabs(HeroX - x0) > 60.0f || std::fabs(HeroY - y0) > 60.0f ||
           CurrentArea != area0 || TvMode != tv0;
  }

  // Through passage p of level n: the hero is put at it with the enemies held
  // back and every key in his pocket; the use key (or the step onto a
  // teleporter) takes him through; then his first second where he comes out.
  static void GoThrough(int32_t n, const RIType& p, std::vector<std::string>& faults) {
    const std::string name = "level " + std::to_string(n) + ", item kind " + std::to_string(p.tip) + " at " +
                             At(static_cast<float>(p.x), static_cast<float>(p.y));
    Arrive(n, n, 0);
    RunFrames(1);
    KeepOnTheGameScreen();
    HeroKeys = {1, 1, 1};
    InvulnerableTime = 1000000;
    PlaceHero(static_cast<float>(p.x), static_cast<float>(p.y));
    std::vector<std::pair<std::shared_ptr<EType>, int32_t>> held;
    for (const auto& e : EnemyList) {
      held.emplace_back(e, e->hide);
      e->hide = 1;
    }
    const float x0 = HeroX, y0 = HeroY;
    const int32_t area0 = CurrentArea, tv0 = TvMode;
    bool through = false;
    for (int32_t f = 0; f < 20 && !through; ++f) {  // the entry pause of the items, or the teleporter
      RunFrames(1);
      through = Moved(x0, y0, area0, tv0);
    }
    for (int32_t press = 0; press < 3 && !through && TakenByUse(p.tip); ++press) {
      pf::headless::PressKey(KeyUse);
      for (int32_t f = 0; f < 20 && !through; ++f) {  // a lock breaks on the first press
        RunFrames(1);
        through = Moved(x0, y0, area0, tv0);
      }
    }
    for (auto& [e, hide] : held) e->hide = hide;
    if (!through) {
      faults.push_back(name + ": the hero does not go through");
      return;
    }
    for (int32_t f = 0; f < 300 && HeroDoor != 0; ++f) RunFrames(1);  // the door's animations
    WatchFirstSecond(name + ", coming out at " + At(HeroX, HeroY), faults);
  }

  // The counters that dying must not win back.
  struct Haul {
    int32_t lives = 0;
    int32_t gold = 0;
  };

  // The hero is put on every item and on top of every wall of the level, area
  // by area, invulnerable and kept from the exits, and takes what lies there.
  static Haul TakeEverything(int32_t n, std::vector<std::string>& faults) {
    std::vector<std::tuple<int32_t, float, float>> spots;  // area, x, y
    for (const auto& r : UseRecordList) spots.emplace_back(r->Area, static_cast<float>(r->x), static_cast<float>(r->y));
    for (const auto& w : WallRecordList)
      spots.emplace_back(w->Area, static_cast<float>(w->x), static_cast<float>(w->y - 50));
    // Nothing is taken below the floor rows: a hero put there falls out.
    std::erase_if(spots, [](const auto& s) { return std::get<2>(s) > kLowestSpot; });
    std::stable_sort(spots.begin(), spots.end(),
                     [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
    for (const auto& [area, x, y] : spots) {
      InvulnerableTime = 1000000;
      FairiesLeft = 99;  // the exits stay shut
      HeroState = HeroSavedState = kHeroNormal;
      if (GetAreaOfX(static_cast<int32_t>(x)) != CurrentArea || TvMode != 0) {
        TvMode = 0;
        PlaceHero(x, y);
        RunFrames(16);  // the entry pause of the items
      } else {
        HeroX = x;
        HeroY = y;
        HeroSX = HeroSY = HeroNSX = 0.0f;
      }
      RunFrames(3);
      KeepOnTheGameScreen();
      if (LevelNumber != n || (TransitionOn != 0 && TransitionKind == -1)) {
        faults.push_back("level " + std::to_string(n) + ": taking what lies at " + At(x, y) + " left the level");
        break;
      }
    }
    return {Lives, Gold};
  }
};

TEST_F(DemoArrivals, NoEnemyTouchesTheHeroInHisFirstSecondAfterAnyArrival) {
  const std::vector<int32_t> levels = ShippedLevels();
  ASSERT_GE(levels.size(), 5u);
  std::vector<std::string> faults;
  // The level's start, however he comes: a new game or a death (way 0), by
  // the exit item (way 1) or an exit door (way 2) of a level that leads there.
  std::set<std::tuple<int32_t, int32_t, int32_t>> ways;  // level, from, way
  for (int32_t from : levels) {
    Arrive(from, from, 0);
    for (const auto& r : UseRecordList)
      if (r->tip == ItemKind::LevelExit) ways.emplace(r->id, from, 1);
    for (const auto& z : TriggerList)
      if (z->tip == ZoneKind::ExitDoor) ways.emplace(z->id, from, 2);
  }
  for (int32_t n : levels) ways.emplace(n, n, 0);
  std::set<std::tuple<int32_t, int32_t, int32_t>> seen;
  for (const auto& [n, from, way] : ways) {
    if (std::find(levels.begin(), levels.end(), n) == levels.end()) continue;
    Arrive(n, from, way);
    if (!seen.insert({n, static_cast<int32_t>(HeroX), static_cast<int32_t>(HeroY)}).second) continue;
    WatchFirstSecond("level " + std::to_string(n) + " entered from level " + std::to_string(from) + " (way " +
                         std::to_string(way) + ") at " + At(HeroX, HeroY),
                     faults);
  }
  // Every passage, and the way back out of every side room (at its entrance,
  // with the area made afresh).
  for (int32_t n : levels) {
    Arrive(n, n, 0);
    std::vector<RIType> passages;
    for (const auto& r : UseRecordList)
      if (IsPassage(r->tip)) passages.push_back(*r);
    for (const RIType& p : passages) {
      if (!HasPartner(p)) continue;
      GoThrough(n, p, faults);
      if (p.tip == ItemKind::ShowEntrance || p.tip == ItemKind::TvEntrance) {
        Arrive(n, n, 0);
        RunFrames(1);
        KeepOnTheGameScreen();
        PlaceHero(static_cast<float>(p.x), static_cast<float>(p.y));
        WatchFirstSecond("level " + std::to_string(n) + ", back out at the side room's entrance " +
                             At(static_cast<float>(p.x), static_cast<float>(p.y)),
                         faults);
      }
    }
  }
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST_F(DemoArrivals, DyingAndComingBackGivesNoLifeOrGoldTwice) {
  // What the first visit of a level of ours must find, so that the walk over
  // the level is known to take things: level 1's extra life, its three gold
  // pouches and the life for all three; level 2's gold bag of five.
  struct Known {
    int32_t level, lives, gold;
  };
  constexpr std::array<Known, 2> kKnown{{{1, 2, 3}, {2, 0, 5}}};
  std::vector<std::string> faults;
  for (int32_t n : ShippedLevels()) {
    Arrive(n, n, 0);
    Lives = 5;
    Gold = Treasure = 0;
    RunFrames(1);
    KeepOnTheGameScreen();
    const Haul start{Lives, Gold};
    const Haul before = TakeEverything(n, faults);
    for (const Known& k : kKnown)
      if (k.level == n) {
        EXPECT_EQ(before.lives - start.lives, k.lives) << "level " << n;
        EXPECT_EQ(before.gold - start.gold, k.gold) << "level " << n;
      }
    // The death: three seconds of stars, then the level again.
    InvulnerableTime = 0;
    HeroState = HeroSavedState = kHeroNormal;
    ChangeHeroHealth(-kFullHealth, 30);
    for (int32_t f = 0; f < 240; ++f) {
      RunFrames(1);
      KeepOnTheGameScreen();
    }
    EXPECT_EQ(Lives, before.lives - 1) << "level " << n << ": the death costs a life";
    const Haul after = TakeEverything(n, faults);
    if (after.lives >= before.lives || after.gold > before.gold)
      faults.push_back("level " + std::to_string(n) + ": before the death " + std::to_string(before.lives) +
                       " lives and " + std::to_string(before.gold) + " gold, after it and a second walk " +
                       std::to_string(after.lives) + " lives and " + std::to_string(after.gold) + " gold");
  }
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

}  // namespace
