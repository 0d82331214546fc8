// The side rooms of the Old Cellar (demo level 2), played: the arena behind
// a show entrance of the deep cellar, where every toad must be stomped while
// a generator sends more; the coin vault behind the other, where every coin
// and fruit must be taken while the cellar worm roams; and the coop room
// behind the gate's entrance, whose three birds must be driven into their
// coop. Winning (or falling through the arena's pit) ends on the rating
// screen with the hero back at the entrance he used.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/game_state.h"
#include "platform/headless.h"
#include "play/enemies.h"
#include "play/hero_controls.h"
#include "play/items.h"
#include "support/demo_fixture.h"
#include "support/world_fixture.h"

namespace {

constexpr float kArenaEntrance = -1340.0f;  // in the deep cellar (area 3)
constexpr float kVaultEntrance = -1950.0f;
constexpr float kCoopEntrance = 45.0f;  // in the cellar gate (area 1)
constexpr int32_t kArena = 4;
constexpr int32_t kVault = 5;
constexpr int32_t kCoop = 6;
constexpr int32_t kToad = 1;      // monster slots of the level
constexpr int32_t kWormHead = 4;
constexpr int32_t kWormRing = 5;
constexpr float kPitMiddle = -2872.0f;  // the arena's pit: x -2922..-2822
constexpr int32_t kDriftingStar = 1;

class DemoCellarRooms : public testsupport::DemoItemsTest {
 protected:
  void SetUp() override {
    DemoItemsTest::SetUp();
    // The pictures of the level's monsters, of the generated sizes: an enemy
    // without a picture touches nothing.
    gameFolder.Write("world/0/monstr/toad.png", testsupport::PngBytes(56, 44));
    gameFolder.Write("world/0/monstr/wormhead.png", testsupport::PngBytes(48, 48));
    gameFolder.Write("world/0/monstr/wormbody.png", testsupport::PngBytes(40, 40));
  }

  // Stands at the show entrance at x and presses use. Returns where he
  // stood.
  static std::pair<float, float> EnterRoomAt(float x) {
    StandAt(x);
    const std::pair<float, float> at{HeroX, HeroY};
    pf::headless::PressKey(KeyUse);
    RunFrames(2);
    return at;
  }
  static std::vector<std::shared_ptr<EType>> EnemiesOfSlot(int32_t slot) {
    std::vector<std::shared_ptr<EType>> out;
    for (const auto& e : EnemyList)
      if (e->tip == slot) out.push_back(e);
    return out;
  }
  static std::shared_ptr<EType> FirstLiving() {
    for (const auto& e : EnemyList)
      if (e->hp > 0) return e;
    return nullptr;
  }
  static int Count(int32_t particle) {
    int n = 0;
    for (const auto& p : ParticleList) n += p->tip == particle ? 1 : 0;
    return n;
  }
  // Brings the hero down onto the enemy from above, put back just over it
  // each frame (the worm's head backs away from a hero who comes close),
  // until it is hit.
  static void Stomp(const std::shared_ptr<EType>& e) {
    for (int frame = 0; e->hp > 0 && frame < 60; ++frame) {
      HeroX = e->x;
      HeroY = e->y - 40.0f;
      HeroSX = HeroNSX = 0.0f;
      HeroSY = 1.0f;
      HeroJump = 1;
      RunFrames(1);
    }
    EXPECT_LE(e->hp, 0) << "stomped";
  }
  // Frames until the screen is no longer the game, at most limit; 0 if never.
  static int FramesUntilRating(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      RunFrames(1);
      if (ScreenName != "game") return frame;
    }
    return 0;
  }
};

TEST_F(DemoCellarRooms, StompingEveryToadWinsTheArenaAndBringsTheHeroBack) {
  StartDemoLevel(2);
  InvulnerableTime = 5000;
  Rating = 50;
  const auto [backX, backY] = EnterRoomAt(kArenaEntrance);
  ASSERT_EQ(CurrentArea, kArena);
  EXPECT_EQ(EndShowX, backX);
  EXPECT_EQ(EndShowY, backY);
  ASSERT_EQ(EnemiesOfSlot(kToad).size(), 3u) << "the placed toads";
  ASSERT_EQ(EnemyAI[kToad], EnemyAIKind::FallingWalker);

  // Every toad the arena holds, also those the generator sends meanwhile.
  int stomped = 0;
  for (auto toad = FirstLiving(); toad != nullptr && stomped < 10; toad = FirstLiving()) {
    Stomp(toad);
    ++stomped;
  }
  EXPECT_GE(stomped, 3);
  EXPECT_EQ(ScreenName, "game") << "not while the last toad is still falling away";
  EXPECT_GT(FramesUntilRating(300), 0);
  EXPECT_EQ(ScreenName, "rating");
  EXPECT_EQ(Rating, 60) << "the arena's stake";
  EXPECT_EQ(CurrentArea, 3);
  EXPECT_EQ(HeroX, backX);
  EXPECT_EQ(Lives, 3);
}

// A hero who comes into the arena or the vault has room to look about: on
// arrival no enemy of the room is within 400 pixels of him, nor comes within
// 250 in his first two seconds there (the placed toads and the worm start at
// the far side, and the arena's generator sends its toads from there too).
TEST_F(DemoCellarRooms, TheArenaAndTheVaultKeepTheirBeastsAwayFromTheEntry) {
  struct Room {
    float entrance;
    int32_t area;
  };
  for (const Room room : {Room{kArenaEntrance, kArena}, Room{kVaultEntrance, kVault}}) {
    SCOPED_TRACE(room.area);
    StartDemoLevel(2);
    EnterRoomAt(room.entrance);
    ASSERT_EQ(CurrentArea, room.area);
    ASSERT_GT(EnemyList.Count(), 0u);
    auto nearest = [] {
      float d = 1.0e9f;
      for (const auto& e : EnemyList) d = std::min(d, std::hypot(e->x - HeroX, e->y - HeroY));
      return d;
    };
    EXPECT_GE(nearest(), 400.0f) << "on arrival";
    float closest = nearest();
    for (int frame = 0; frame < 120; ++frame) {
      RunFrames(1);
      closest = std::min(closest, nearest());
    }
    EXPECT_GE(closest, 250.0f) << "in his first two seconds";
  }
}

TEST_F(DemoCellarRooms, TheArenaGeneratorSendsToadsUntilFiveLive) {
  StartDemoLevel(2);
  InvulnerableTime = 5000;
  EnterRoomAt(kArenaEntrance);
  ASSERT_EQ(CurrentArea, kArena);
  PlaceHero(-3320.0f, 900.0f);  // stays at the arena's entry point
  std::vector<size_t> counts;
  int stars = 0;
  for (int frame = 1; frame <= 251 * 4; ++frame) {
    const size_t before = EnemiesOfSlot(kToad).size();
    RunFrames(1);
    if (EnemiesOfSlot(kToad).size() > before) stars = Count(kDriftingStar);
    if (frame % 251 == 0) counts.push_back(EnemiesOfSlot(kToad).size());
  }
  EXPECT_EQ(counts, (std::vector<size_t>{4, 5, 5, 5})) << "one every 251 frames, never a sixth";
  EXPECT_EQ(stars, 25) << "each arrives in a burst of stars";
  EXPECT_EQ(ScreenName, "game");
}

TEST_F(DemoCellarRooms, AToadFallingThroughThePitDropsBackInFromAbove) {
  StartDemoLevel(2);
  InvulnerableTime = 5000;
  EnterRoomAt(kArenaEntrance);
  ASSERT_EQ(CurrentArea, kArena);
  const auto toad = EnemiesOfSlot(kToad).front();
  toad->x = kPitMiddle;
  toad->y = 990.0f;  // down in the pit, between its walls
  toad->sx = 0.0f;
  bool wrapped = false;
  float lowest = toad->y;
  for (int frame = 0; frame < 600 && !wrapped; ++frame) {
    const float y = toad->y;
    RunFrames(1);
    lowest = std::max(lowest, y);
    wrapped = toad->y < y - 500.0f;
  }
  ASSERT_TRUE(wrapped) << "out at the bottom";
  EXPECT_GT(lowest, 1100.0f - 5.0f);
  EXPECT_EQ(toad->y, static_cast<float>(AreaTop - 100)) << "back above the top";
  EXPECT_GT(toad->hp, 0) << "it does not die of the fall";
  // It comes down into the arena again and hops on.
  float landed = 0.0f;
  for (int frame = 0; frame < 900 && landed == 0.0f; ++frame) {
    RunFrames(1);
    if (toad->y > 850.0f && toad->y < 950.0f && toad->sy < 0.0f) landed = toad->y;
  }
  EXPECT_GT(landed, 0.0f) << "it bounces off the arena floor";
}

TEST_F(DemoCellarRooms, AFallThroughTheArenaPitLosesTheFight) {
  StartDemoLevel(2);
  InvulnerableTime = 5000;
  Rating = 50;
  const auto [backX, backY] = EnterRoomAt(kArenaEntrance);
  ASSERT_EQ(CurrentArea, kArena);
  HeroX = kPitMiddle;
  HeroY = 900.0f;
  HeroSX = HeroSY = HeroNSX = 0.0f;
  EXPECT_GT(FramesUntilRating(200), 0);
  EXPECT_EQ(ScreenName, "rating");
  EXPECT_EQ(Rating, 40);
  EXPECT_EQ(CurrentArea, 3);
  EXPECT_EQ(HeroX, backX);
  EXPECT_EQ(HeroY, backY);
  EXPECT_EQ(Lives, 3) << "a lost fight, not a lost life";
}

TEST_F(DemoCellarRooms, TakingEveryCoinAndFruitWinsTheVault) {
  StartDemoLevel(2);
  InvulnerableTime = 5000;  // the worm is not what this shows
  Rating = 50;
  const auto [backX, backY] = EnterRoomAt(kVaultEntrance);
  ASSERT_EQ(CurrentArea, kVault);
  std::vector<std::shared_ptr<IType>> loot;
  for (const auto& it : UseList)
    if (it->tip >= ItemKind::Coin && it->tip <= ItemKind::Fruit + 4) loot.push_back(it);
  ASSERT_EQ(loot.size(), 10u);
  const int32_t coins = Treasure;
  for (size_t n = 0; n < loot.size(); ++n) {
    ASSERT_EQ(ScreenName, "game") << "the vault is not won with " << loot.size() - n << " left";
    const auto it = loot[n];
    for (int frame = 0; frame < 30 && UseList.Contains(it); ++frame) {
      HeroX = it->x;
      HeroY = it->y;
      HeroSX = HeroSY = HeroNSX = 0.0f;
      RunFrames(1);
    }
    if (n + 1 < loot.size()) {
      ASSERT_FALSE(UseList.Contains(it)) << "item " << n;
    }
  }
  EXPECT_GT(Treasure, coins);
  EXPECT_EQ(ScreenName, "rating");
  EXPECT_EQ(Rating, 55) << "the vault's stake";
  EXPECT_EQ(CurrentArea, 3);
  EXPECT_EQ(HeroX, backX);
  EXPECT_EQ(HeroY, backY);
}

TEST_F(DemoCellarRooms, TheWormsRingsFollowItsHeadAndDieWithIt) {
  StartDemoLevel(2);
  InvulnerableTime = 5000;
  EnterRoomAt(kVaultEntrance);
  ASSERT_EQ(CurrentArea, kVault);
  const auto heads = EnemiesOfSlot(kWormHead);
  const auto rings = EnemiesOfSlot(kWormRing);
  ASSERT_EQ(heads.size(), 1u);
  ASSERT_EQ(rings.size(), 3u);
  const auto head = heads.front();
  ASSERT_EQ(EnemyList.First(), head) << "the head moves first, the rings by its step";
  // Its moves are random: ten seconds see it wander off its start.
  float farthest = 0.0f;
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames(1);
    farthest = std::max(farthest, std::fabs(head->x - -3650.0f) + std::fabs(head->y - 550.0f));
    for (size_t k = 0; k < rings.size(); ++k) {
      ASSERT_NEAR(rings[k]->x - head->x, 36.0f * static_cast<float>(k + 1), 0.01f) << frame;
      ASSERT_NEAR(rings[k]->y, head->y, 0.01f) << frame;
    }
  }
  EXPECT_GT(farthest, 100.0f) << "it roams the vault";
  EXPECT_LE(head->y, 1000.0f + 10.0f) << "and keeps above its floor line";

  Stomp(head);
  RunFrames(1);
  for (const auto& ring : rings) EXPECT_LE(ring->hp, 0) << "the rings die with the head";
  for (int frame = 0; frame < 400 && EnemyList.Count() > 0; ++frame) RunFrames(1);
  EXPECT_EQ(EnemyList.Count(), 0u) << "they fall away";
  EXPECT_EQ(ScreenName, "game") << "the vault is won by its coins, not its worm";
}

TEST_F(DemoCellarRooms, DrivingEveryBirdIntoTheCoopWinsTheCoopRoom) {
  StartDemoLevel(2);
  Rating = 50;
  const auto [backX, backY] = EnterRoomAt(kCoopEntrance);
  ASSERT_EQ(CurrentArea, kCoop);
  std::vector<std::shared_ptr<SbType>> birds;
  for (const auto& sb : SubjectList)
    if (sb->Area == kCoop) birds.push_back(sb);
  ASSERT_EQ(birds.size(), 3u);
  // From the coop's side the hero sends them the other way: they run from
  // him to the far end and none goes in.
  RunFrames(400);
  for (const auto& bird : birds) {
    EXPECT_EQ(bird->Hide, 0);
    EXPECT_GT(bird->x, -4780.0f) << "at the step of the far end";
    EXPECT_NEAR(bird->y, birds.front()->y, 0.5f) << "on the floor";
  }
  // He runs after them and jumps onto the step at the far end, behind
  // them: from there he drives them in, one after another.
  Hold(KeyRight);
  for (int frame = 0; frame < 300 && !(HeroX > -4680.0f && HeroColl == 1); ++frame) {
    if (frame % 30 == 0) pf::headless::PressKey(KeyJump);
    RunFrames(1);
  }
  Release(KeyRight);
  ASSERT_LT(HeroY, kOnFloor - 40.0f) << "on the step";
  std::vector<int> shutIn(birds.size(), 0);
  int frame = 0;
  for (; frame < 1200 && ScreenName == "game"; ++frame) {
    RunFrames(1);
    for (size_t b = 0; b < birds.size(); ++b)
      if (shutIn[b] == 0 && birds[b]->Hide != 0) shutIn[b] = frame + 1;
  }
  for (size_t b = 0; b < birds.size(); ++b) EXPECT_GT(shutIn[b], 0) << "bird " << b + 1;
  const int last = std::max({shutIn[0], shutIn[1], shutIn[2]});
  EXPECT_GE(frame, last) << "not won before the last bird is in";
  EXPECT_EQ(ScreenName, "rating") << "the last one in wins the room";
  EXPECT_EQ(Rating, 55);
  EXPECT_EQ(CurrentArea, 1);
  EXPECT_EQ(HeroX, backX);
  EXPECT_EQ(HeroY, backY);

  // Out of the room, the birds are let out and go back to their places, so
  // the next visit must drive them in again.
  Hold(13);  // Enter leaves the rating screen, in a pass of the main loop
  for (int pass = 0; pass < 5 && ScreenName == "rating"; ++pass) testsupport::RunOnePass();
  Release(13);
  RunFrames(2);
  const float starts[] = {-5250.0f, -5050.0f, -4850.0f};
  for (size_t b = 0; b < birds.size(); ++b) {
    EXPECT_EQ(birds[b]->Hide, 0) << "bird " << b + 1;
    EXPECT_EQ(birds[b]->x, starts[b]);
  }
  EnterRoomAt(kCoopEntrance);
  ASSERT_EQ(CurrentArea, kCoop);
  EXPECT_EQ(FramesUntilRating(60), 0) << "not won again at once";
  EXPECT_EQ(Rating, 55);
}

// The arena and the vault keep nothing of a visit: a room already won is
// whole again when the hero comes back, and is not won again until its goal
// is met anew.
TEST_F(DemoCellarRooms, AWonRoomIsWholeAgainWhenTheHeroComesBack) {
  StartDemoLevel(2);
  InvulnerableTime = 5000;
  Rating = 50;
  EnterRoomAt(kArenaEntrance);
  for (auto toad = FirstLiving(); toad != nullptr; toad = FirstLiving()) Stomp(toad);
  ASSERT_GT(FramesUntilRating(300), 0);
  // Enter leaves the rating screen, in a pass of the main loop (the
  // fixture's frames run the game frame alone).
  Hold(13);
  for (int pass = 0; pass < 5 && ScreenName == "rating"; ++pass) testsupport::RunOnePass();
  Release(13);
  ASSERT_EQ(ScreenName, "game");
  ASSERT_EQ(Rating, 60);

  EnterRoomAt(kArenaEntrance);
  ASSERT_EQ(CurrentArea, kArena);
  EXPECT_EQ(EnemiesOfSlot(kToad).size(), 3u) << "the placed toads are back";
  EXPECT_EQ(FramesUntilRating(60), 0) << "and the arena is not won at once";
  EXPECT_EQ(Rating, 60);
}

}  // namespace
