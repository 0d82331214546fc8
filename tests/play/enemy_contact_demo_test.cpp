// The enemy goal, the turret's rockets and the shield in the demo world,
// headless: the ridge slimes of level 3 stomped one by one, and a rocket
// that hurts the hero or comes back from his shield.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <memory>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/text_sets.h"
#include "play/particles.h"
#include "platform/gfx.h"
#include "support/demo_fixture.h"
#include "support/world_fixture.h"

namespace {

constexpr float kOnFloor = 927.75f;

class DemoEnemyContact : public testsupport::DemoGameTest {
 protected:
  // The slime and turret pictures: an enemy without a picture touches nothing.
  void SetUp() override {
    DemoGameTest::SetUp();
    gameFolder.Write("world/0/monstr/slime.png", testsupport::PngBytes(50, 50));
    gameFolder.Write("world/0/monstr/turret.png", testsupport::PngBytes(50, 50));
    gameFolder.Write("world/0/monstr/bat.png", testsupport::PngBytes(50, 40));
    gameFolder.Write("world/0/monstr/spiker.png", testsupport::PngBytes(50, 50));
    BigBoxImage = pf::CreatePicture(100, 100);  // the explosions' reach
    // The game's own text sets, for the goal's message.
    const std::filesystem::path lang = testsupport::DemoWorldSource().parent_path().parent_path() / "lang";
    for (const auto& entry : std::filesystem::directory_iterator(lang)) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      gameFolder.Write("lang/" + entry.path().filename().string(), bytes.str());
    }
    LoadGameTexts();
  }

  static std::vector<std::shared_ptr<EType>> EnemiesOfSlot(int32_t slot) {
    std::vector<std::shared_ptr<EType>> out;
    for (const auto& e : EnemyList)
      if (e->tip == slot) out.push_back(e);
    return out;
  }
  static int Count(int32_t kind) {
    int n = 0;
    for (const auto& p : ParticleList) n += p->tip == kind ? 1 : 0;
    return n;
  }
  static std::shared_ptr<PType> First(int32_t kind) {
    for (const auto& p : ParticleList)
      if (p->tip == kind) return p;
    return nullptr;
  }
};

TEST_F(DemoEnemyContact, StompingTheThreeRidgeSlimesRingsTheExit) {
  StartDemoLevel(3);
  ASSERT_EQ(QuestMode, 2);
  ASSERT_EQ(FairiesLeft, 3);
  PlaceHero(100.0f, kOnFloor);  // enters the area: the enemies are made afresh
  const auto slimes = EnemiesOfSlot(1);
  ASSERT_EQ(slimes.size(), 3u);
  std::vector<int32_t> left{FairiesLeft};
  for (const auto& slime : slimes) {
    // Dropped onto it from above, kept over it as it walks.
    HeroY = slime->y - 70.0f;
    HeroSX = HeroSY = HeroNSX = 0.0f;
    int frame = 0;
    while (slime->hp > 0 && frame < 60) {
      HeroX = slime->x;
      RunFrames(1);
      ++frame;
    }
    ASSERT_LT(frame, 60) << "the stomp lands";
    EXPECT_EQ(HeroHp, 70);
    HeroX = 100.0f;  // out of the way while it falls out
    HeroY = kOnFloor;
    for (frame = 0; frame < 120 && EnemyList.Contains(slime); ++frame) RunFrames(1);
    ASSERT_FALSE(EnemyList.Contains(slime));
    left.push_back(FairiesLeft);
    if (FairiesLeft > 0) {
      EXPECT_EQ(Count(kParticleRing), 0);
    }
  }
  EXPECT_EQ(left, (std::vector<int32_t>{3, 2, 1, 0}));
  ASSERT_EQ(Count(kParticleRing), 1);
  EXPECT_EQ(First(kParticleRing)->x, static_cast<float>(ExitX));
  // Among the texts rising now (a ticket the hero touched over a slime may
  // show its own).
  std::vector<std::string> texts;
  for (const auto& p : ParticleList)
    if (p->tip == kParticleFloatingText) texts.push_back(p->text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "All done!"), texts.end());
}

// A hero the turret cannot see on screen is safe from it: climbing the ice
// cage at the ridge's start or waiting for the ferry at the near edge, he
// is more than half a screen away, and every rocket it fires at him
// bursts on its own pocket of rock.
TEST_F(DemoEnemyContact, TheTurretsRocketsStayInItsPocketWhileItIsOffScreen) {
  struct Spot {
    float x, y;
  };
  for (const Spot spot : {Spot{200.0f, kOnFloor - 50.0f}, Spot{1100.0f, kOnFloor}}) {
    SCOPED_TRACE(spot.x);
    StartDemoLevel(3);
    SkillShield = 0;
    PlaceHero(spot.x, spot.y);
    for (const auto& e : EnemyList)
      if (e->tip == 1) e->hide = 1;  // the slimes are not what this shows
    InvulnerableTime = 0;
    HeroStar = 0;
    const float turretX = 1720.0f, turretY = 615.0f;
    ASSERT_GT(turretX - spot.x, 512.0f) << "off screen";
    int rocketFrames = 0;
    float farthest = 0.0f;
    for (int frame = 0; frame < 2000; ++frame) {
      RunFrames(1);
      for (const auto& p : ParticleList) {
        if (p->tip != kParticleRocket && p->tip != kParticleExplosion) continue;
        ++rocketFrames;
        farthest = std::max(farthest, std::hypot(p->x - turretX, p->y - turretY));
      }
    }
    EXPECT_GT(rocketFrames, 0) << "it fires";
    EXPECT_LT(farthest, 60.0f) << "into its pocket, where they burst";
    EXPECT_EQ(HeroHp, 70);
  }
}

// The turret's homing rocket explodes on a hero without a shield; with the
// shield at 100 it is sent back. The hero waits on the floor below the
// turret's pocket, where its rockets get out (the slimes are out of play).
TEST_F(DemoEnemyContact, TheTurretsRocketHurtsOrComesBackFromTheShield) {
  for (int32_t shield : {0, 100}) {
    SCOPED_TRACE(shield);
    StartDemoLevel(3);
    RunFrames(2);  // the arrival script has set the shield
    EXPECT_EQ(SkillShield, 50);
    SkillShield = shield;
    HeroHp = 70;
    InvulnerableTime = 0;
    HeroStar = 0;
    PlaceHero(1720.0f, kOnFloor);
    for (const auto& e : EnemyList)
      if (e->tip == 1) e->hide = 1;
    int frame = 0;
    bool deflected = false;
    for (; frame < 3000 && HeroHp == 70 && !deflected; ++frame) {
      RunFrames(1);
      deflected = Count(kParticleDeflectedShot) > 0;
    }
    EXPECT_LT(frame, 3000);
    if (shield == 0) {
      EXPECT_EQ(HeroHp, 60);
      EXPECT_FALSE(deflected);
    } else {
      EXPECT_EQ(HeroHp, 70);
      EXPECT_TRUE(deflected);
    }
  }
}

// In the cellar the bat drops bombs on the hidden grate below it.
TEST_F(DemoEnemyContact, TheCellarBatDropsBombs) {
  StartDemoLevel(2);
  PlaceHero(-640.0f, kOnFloor);
  ASSERT_EQ(EnemiesOfSlot(2).size(), 1u);
  bool bomb = false;
  for (int frame = 0; frame < 1500 && !bomb; ++frame) {
    RunFrames(1);
    bomb |= Count(kParticleBomb) > 0;
  }
  EXPECT_TRUE(bomb);
}

}  // namespace
