// Enemy contact, shots, the dying fall, removal with the level goal and the
// records, and the boss bar.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "frame/text_sets.h"
#include "platform/gfx.h"
#include "platform/random.h"
#include "play/enemies.h"
#include "play/enemy_contact.h"
#include "play/particles.h"
#include "support/hero_fixture.h"

namespace {

// Drives UpdateEnemies one frame at a time against hand-placed enemies and checks what it leaves
// in the global game state. A test first describes an enemy slot in the per-slot tables, then
// spawns into it, places the hero by hand and reads the outcome from the hero's globals, the enemy
// and ParticleList. Nothing else moves the hero, so he stays where a test put him. Pushes and shot
// pauses are random, so they are checked as ranges, while damage, timers and positions are exact.
// Tables run many rows in one test, so each row has to clear the lists and reset the globals that
// it reads.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

class EnemyContact : public testsupport::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    // Contact kind 3 touches nothing, so a slot stays harmless until a test describes it again.
    // The far corner at 5000 keeps the hero out of reach of enemies spawned near 500.
    for (int32_t slot = 1; slot <= 5; ++slot) SetSlot(slot, 3);
    HeroX = 5000.0f;
    HeroY = 5000.0f;
    BigBoxImage = pf::CreatePicture(100, 100);
  }

  // Slot `slot`: an Idle enemy of contact kind `contact` and shot kind
  // `shot`, with a w x h picture.
  static void SetSlot(int32_t slot, int32_t contact, int32_t shot = 0, int w = 40, int h = 40) {
    // Overwrites the whole description of the slot, the AI kind and the boss place included. A
    // test that wants another AI or a boss must set EnemyAI or BossPlace after this call, or it is
    // lost.
    EnemyAI[slot] = EnemyAIKind::Idle;
    EnemyColl[slot] = contact;
    EnemyShot[slot] = shot;
    EnemyImages[slot] = pf::CreatePicture(w, h);
    EnemyMaxFrames[slot] = 3;
    BossPlace[slot] = 0;
  }

  // Relies on SpawnEnemy putting the new enemy at the end of EnemyList. The returned pointer
  // shares ownership, so a test can still read the enemy after it has left the list.
  static std::shared_ptr<EType> Spawn(int32_t slot, int32_t x, int32_t y, int32_t hp = 3) {
    SpawnEnemy(x, y, slot, hp, 0);
    return EnemyList.Last();
  }

  static std::vector<std::shared_ptr<PType>> Particles(int32_t kind) {
    std::vector<std::shared_ptr<PType>> out;
    for (const auto& p : ParticleList)
      if (p->tip == kind) out.push_back(p);
    return out;
  }
  static int Count(int32_t kind) { return static_cast<int>(Particles(kind).size()); }

  // A sound counts as played once its guard slot holds a nonzero stamp. Stamps stay until
  // ClearPlays, so call that just before the step whose sounds matter. The name must be a known
  // sound, as the result of FindSfx is used unchecked.
  static bool Played(const char* name) { return SoundLastPlayed[FindSfx(name)->guardSlot] != 0; }
  static void ClearPlays() { SoundLastPlayed.fill(0); }

  // JumpForm 0 and HeroGrab 1 are the opposite of what a touch leaves, so a touch shows in both.
  // Position, HeroState, HeroDoor and SkillKungFu are left alone; tests that change those set them
  // themselves.
  static void ResetHero() {
    HeroHp = 70;
    InvulnerableTime = 0;
    HeroStar = 0;
    JumpForm = 0;
    HeroGrab = 1;
    HeroSX = HeroSY = HeroNSX = 0.0f;
    HeroJump = 0;
  }
};

// Both ends are included, so a row with equal bounds, such as -6 and -6, demands that exact value.
bool In(float v, float lo, float hi) { return v >= lo && v <= hi; }

// --- Hero contact ------------------------------------------------------------

// The hero at the enemy's left, level with its centre, by contact kind, with
// and without invulnerability.
TEST_F(EnemyContact, ContactTableFromTheSide) {
  struct Case {
    int32_t kind;
    int32_t invuln;      // before the touch
    int32_t hp, invAfter, star;
    int puffs, stars;
    const char* sound;   // nullptr: none of list/crush
    bool touched;        // ai 2, dir 1, JumpForm 1, HeroGrab 0
    // Not read for kind 0, whose throw is checked in HeroSX instead; the zeros in its rows are
    // only fillers.
    float nsxLo, nsxHi;  // HeroNSX
    float heroSyLo, heroSyHi;
    float esxLo, esxHi;  // the enemy's sx
  };
  const Case cases[] = {
      // Pusher: both bounce apart; the hero is not below: he bounces up, the enemy's push is tripled.
      {0, 0, 70, 0, 0, 1, 0, "list", true, 0, 0, -6, -6, 9, 15},
      {0, 50, 70, 50, 0, 1, 0, "list", true, 0, 0, -6, -6, 9, 15},
      // Harmful: 5 and a stun; while invulnerable the push and the star still come.
      {1, 0, 65, 175, 60, 0, 1, "crush", true, -10, -6, -10, -6, 0, 0},
      {1, 50, 70, 175, 60, 0, 1, "crush", true, -10, -6, -10, -6, 0, 0},
      // HeavyHarmful: 10 after the pass; invulnerable: the push only.
      {2, 0, 60, 150, 0, 0, 1, nullptr, true, -5, -3, -7, -4.2f, 0, 0},
      {2, 50, 70, 50, 0, 0, 0, nullptr, true, -5, -3, -7, -4.2f, 0, 0},
      // Intangible and unknown kinds: nothing.
      {3, 0, 70, 0, 0, 0, 0, nullptr, false, 0, 0, 0, 0, 0, 0},
      {9, 0, 70, 0, 0, 0, 0, nullptr, false, 0, 0, 0, 0, 0, 0},
      // Stompable from the side: hurt 10; invulnerable: no push either way.
      {4, 0, 60, 150, 0, 1, 0, nullptr, true, -10, -6, 6, 10, 3, 5},
      {4, 50, 70, 50, 0, 0, 0, nullptr, true, 0, 0, 0, 0, 0, 0},
      // Guarded: also "crush", a star and the stun.
      {5, 0, 60, 150, 60, 1, 1, "crush", true, -10, -6, -10, -6, 0, 0},
      {5, 50, 70, 50, 0, 0, 0, nullptr, true, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " invulnerable " + std::to_string(c.invuln));
    // Seeding again for every row gives each the same random numbers, so a row's pushes don't
    // depend on how many rows ran before it.
    pf::SeedRnd(7);
    SetSlot(1, c.kind);
    const auto e = Spawn(1, 500, 500);
    // Facing the hero, so that a turn away from him shows as a change to 1.
    e->dir = -1;
    ResetHero();
    InvulnerableTime = c.invuln;
    HeroX = 470.0f;
    HeroY = 500.0f;
    ClearPlays();
    UpdateEnemies();
    EXPECT_EQ(HeroHp, c.hp);
    EXPECT_EQ(InvulnerableTime, c.invAfter);
    EXPECT_EQ(HeroStar, c.star);
    EXPECT_EQ(Count(kParticleBumpPuff), c.puffs);
    EXPECT_EQ(Count(kParticleImpactStar), c.stars);
    for (const auto& p : ParticleList) {
      if (p->tip != kParticleBumpPuff && p->tip != kParticleImpactStar) continue;
      EXPECT_EQ(p->x, 485.0f);  // half-way between the hero and the enemy
      EXPECT_EQ(p->y, 500.0f);
    }
    if (c.sound != nullptr) {
      EXPECT_TRUE(Played(c.sound));
    } else {
      EXPECT_FALSE(Played("list") || Played("crush"));
    }
    // A touch is registered even when an invulnerable hero takes neither damage nor push: the rows
    // of kinds 4 and 5 with 50 still expect ai 2.
    EXPECT_EQ(e->ai, c.touched ? 2 : 0);
    EXPECT_EQ(JumpForm, c.touched ? 1 : 0);
    EXPECT_EQ(HeroGrab, c.touched ? 0 : 1);
    if (c.kind != 0) {
      EXPECT_TRUE(In(HeroNSX, c.nsxLo, c.nsxHi)) << HeroNSX;
    } else {
      EXPECT_TRUE(In(HeroSX, -5, -3)) << HeroSX;
    }
    EXPECT_TRUE(In(HeroSY, c.heroSyLo, c.heroSyHi)) << HeroSY;
    EXPECT_TRUE(In(e->sx, c.esxLo, c.esxHi)) << e->sx;
    // Kinds 0 and 1 turn the enemy in both rows and kind 2 in neither. Kinds 4 and 5 turn it only
    // when the hit counts: kind 4 gives dir 1 with no invulnerability, but stays at -1 with 50.
    const bool turns = c.touched && c.kind != 2 && ((c.kind != 4 && c.kind != 5) || c.invuln == 0);
    EXPECT_EQ(e->dir, turns ? 1 : -1);
    EnemyList.Clear();
    ParticleList.Clear();
  }
}

// Y grows downwards, so the enemy's -7 is a hop up and the hero's positive HeroSY throws him down.
// The enemy's sideways push stays at 3 to 5 here, against 9 to 15 when the hero is level with it.
TEST_F(EnemyContact, APusherAboveTheHeroHopsUpAndThrowsHimSideways) {
  SetSlot(1, 0);
  const auto e = Spawn(1, 500, 500);
  ResetHero();
  HeroX = 480.0f;
  HeroY = 525.0f;  // below the enemy's centre
  UpdateEnemies();
  EXPECT_TRUE(In(HeroSY, 3, 5));
  EXPECT_TRUE(In(HeroSX, -5, -3));
  EXPECT_EQ(HeroNSX, HeroSX * 1.5f);
  EXPECT_EQ(e->sy, -7.0f);
  EXPECT_TRUE(In(e->sx, 3, 5));  // not tripled
}

// Each enemy leaves its own star, but the damage is settled once for the whole pass: 70 - 10 = 60,
// not 50. Charging it inside the loop over the enemies would break this.
TEST_F(EnemyContact, TwoHeavyHarmfulEnemiesCostTenOnce) {
  SetSlot(1, 2);
  Spawn(1, 500, 500);
  Spawn(1, 510, 500);
  ResetHero();
  HeroX = 490.0f;
  HeroY = 500.0f;
  UpdateEnemies();
  EXPECT_EQ(HeroHp, 60);
  EXPECT_EQ(InvulnerableTime, 150);
  EXPECT_EQ(Count(kParticleImpactStar), 2);
}

TEST_F(EnemyContact, AStompCostsKungFuAndTheNextTouchComes135FramesLater) {
  SetSlot(1, 4);
  // Has to follow SetSlot, which puts the boss place back to 0; without it the hit would not reach
  // the boss bar.
  BossPlace[1] = 1;
  const auto e = Spawn(1, 500, 500, 3);
  ResetHero();
  HeroX = 500.0f;
  HeroY = 470.0f;  // above
  HeroJump = 1;
  UpdateEnemies();
  EXPECT_EQ(e->hp, 2);
  EXPECT_EQ(HeroSY, -5.0f);
  EXPECT_EQ(e->dont, 135);
  EXPECT_TRUE(Played("list"));
  EXPECT_TRUE(Played("explode"));  // the boss bar
  EXPECT_EQ(BossKind, 1);
  EXPECT_EQ(BossHp, 2);
  EXPECT_EQ(HeroHp, 70);
  EXPECT_TRUE(In(e->sx, -10, -6));  // level with the hero: pushed the negative way, doubled
  EXPECT_TRUE(In(e->sy, 6, 10));    // away from the hero above, doubled
  int frame = 0;
  // The hero hangs above with HeroJump still 1, so the next contact is a stomp again and the first
  // drop in hp marks the end of the pause. The limit of 300 makes a contact that never returns
  // fail instead of hanging.
  while (e->hp == 2 && frame < 300) {
    ++frame;
    UpdateEnemies();
  }
  EXPECT_EQ(frame, 135);
  EXPECT_EQ(e->hp, 1);
}

// Same place as a stomp, but with HeroJump 0: being above is not enough. The enemy keeps its 3 hit
// points and the hero pays 10, with the stun on top for kind 5.
TEST_F(EnemyContact, FromAboveWithoutAJumpHurtsAndTheGuardedKindAlsoStuns) {
  for (int32_t kind : {4, 5}) {
    SCOPED_TRACE(kind);
    SetSlot(1, kind);
    const auto e = Spawn(1, 500, 500, 3);
    ResetHero();
    HeroX = 500.0f;
    HeroY = 470.0f;
    HeroJump = 0;
    ClearPlays();
    UpdateEnemies();
    EXPECT_EQ(e->hp, 3);
    EXPECT_EQ(HeroHp, 60);
    EXPECT_EQ(HeroStar, kind == 5 ? 60 : 0);
    EXPECT_EQ(Played("crush"), kind == 5);
    EnemyList.Clear();
  }
}

// Big skill values and hit points hold at the int32 limits.
TEST_F(EnemyContact, StompDamageSaturates) {
  struct Case {
    int32_t hp, kungFu, after;
  };
  // The second row fits without holding: 1 - 2147483647 = -2147483646. The last two would pass the
  // top: 1 - kMin is 2147483649, two more than kMax, so the result is held at kMax.
  const Case cases[] = {{3, 1, 2}, {1, kMax, 1 - kMax}, {kMax, -5, kMax}, {1, kMin, kMax}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hp) + " - " + std::to_string(c.kungFu));
    SetSlot(1, 4);
    const auto e = Spawn(1, 500, 500, c.hp);
    ResetHero();
    SkillKungFu = c.kungFu;
    HeroX = 500.0f;
    HeroY = 470.0f;
    HeroJump = 1;
    UpdateEnemies();
    EXPECT_EQ(e->hp, c.after);
    EnemyList.Clear();
  }
}

TEST_F(EnemyContact, NoContactOutsideTheTouchingModesOrForAnUnknownSlot) {
  SetSlot(1, 1);
  struct Case {
    int32_t state, door, tip;
  };
  const Case cases[] = {{1, 0, 1}, {3, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 0, 7}, {0, 0, -1}};
  for (const Case& c : cases) {
    // Built by hand instead of through Spawn, so that tip can name a slot outside the described
    // ones. Contact kind 1 in slot 1 would cost 5 and stun, so the first four rows are stopped by
    // the hero's state or door alone.
    auto e = std::make_shared<EType>();
    e->x = 500.0f;
    e->y = 500.0f;
    e->hp = 3;
    e->tip = c.tip;
    EnemyList.Append(e);
    ResetHero();
    // ResetHero does not touch the state and the door, so every row sets both, and they go back to
    // 0 after the loop.
    HeroState = c.state;
    HeroDoor = c.door;
    HeroX = 480.0f;
    HeroY = 500.0f;
    UpdateEnemies();
    EXPECT_EQ(HeroHp, 70) << c.state << " " << c.door << " " << c.tip;
    EXPECT_EQ(HeroStar, 0);
    EXPECT_EQ(e->ai, 0);
    EnemyList.Clear();
  }
  HeroState = 0;
  HeroDoor = 0;
}

// --- Shots -------------------------------------------------------------------

// Each shot kind one frame before its threshold, the hero straight below at
// 60 px: level and below at once.
TEST_F(EnemyContact, ShotTable) {
  // The counter act rises by one a frame and a shot may come at 350, or at 550 for kind 10. Firing
  // sets it back to a random value: from 249 the next shot is 101 frames away, from -250 it is
  // 600. Shot kind 3 is not in the table because it drops its bombs on other conditions, tested
  // below.
  struct Case {
    int32_t shot;
    int32_t particle;  // -1: none
    float y;           // the particle's y
    float xx, yy;
    const char* sound;
    int32_t actLo, actHi;
  };
  const Case cases[] = {
      {0, -1, 0, 0, 0, nullptr, 349, 349},
      {1, 40, 505, -3.75f, 0, "laser", -250, 249},
      {2, 41, 505, -4, 0, "unlaser", -250, 249},
      {4, 43, 505, 0, 0, "fall", -250, 0},
      {5, 44, 505, 0, 0, "unlaser", -250, 0},
      {6, 40, 500, 0, 3.75f, "laser", -250, 249},
      {7, 41, 500, 0, 4, "unlaser", -250, 249},
      {8, 43, 500, 0, 4, "laser", -250, 249},
      {9, 44, 500, 0, 3.75f, "unlaser", -250, 249},
      {10, 60, 500, 0, 0, "enemy", -50, 49},
      {11, -1, 0, 0, 0, nullptr, 349, 349},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("shot " + std::to_string(c.shot));
    SetSlot(1, 3, c.shot);
    const auto e = Spawn(1, 500, 500);
    // Sends the sideways shots to the left, hence the negative xx of kinds 1 and 2. The downward
    // kinds take no notice of it.
    e->dir = -1;
    e->act = c.shot == 10 ? 549 : 349;
    e->CellEye = 90;  // the rocket starts heading 0
    HeroX = 500.0f;
    HeroY = 560.0f;
    ClearPlays();
    UpdateEnemies();
    if (c.particle < 0) {
      EXPECT_TRUE(ParticleList.Empty());
      // Without a known shot kind the counter does not even advance.
      EXPECT_EQ(e->act, 349);
      EnemyList.Clear();
      continue;
    }
    // Stops the test here if nothing was fired, since First() is read right after.
    ASSERT_EQ(ParticleList.Count(), 1u);
    const auto p = ParticleList.First();
    EXPECT_EQ(p->tip, c.particle);
    EXPECT_EQ(p->x, 500.0f);
    EXPECT_EQ(p->y, c.y);
    EXPECT_NEAR(p->xx, c.xx, 1e-5f);
    EXPECT_NEAR(p->yy, c.yy, 1e-5f);
    if (c.particle == 60) {
      EXPECT_EQ(p->vid, 0);
    }
    EXPECT_TRUE(Played(c.sound));
    EXPECT_GE(e->act, c.actLo);
    EXPECT_LE(e->act, c.actHi);
    EnemyList.Clear();
    ParticleList.Clear();
  }
}

// A due shot is kept, not dropped: the counter climbs past its threshold, 349 + 10 = 359, and the
// shot leaves on the first frame that the hero is level. Level means less than 75 px of height:
// 575 - 500 = 75 fails, 574 passes.
TEST_F(EnemyContact, AShotWaitsForTheHeroAndComesOnHisFirstLevelFrame) {
  SetSlot(1, 3, 1);
  const auto e = Spawn(1, 500, 500);
  e->act = 349;
  HeroX = 300.0f;
  HeroY = 575.0f;  // |dy| = 75: not level
  for (int i = 0; i < 10; ++i) UpdateEnemies();
  EXPECT_TRUE(ParticleList.Empty());
  EXPECT_EQ(e->act, 359);
  HeroY = 574.0f;
  UpdateEnemies();
  EXPECT_EQ(Count(kParticleExplodingShot), 1);
  // The shoot-down kind wants the hero below within 75 px sideways.
  SetSlot(2, 3, 4);
  const auto d = Spawn(2, 800, 500);
  d->act = 349;
  // 800 - 725 = 75 is just too far sideways and 726 is the first place that counts. At y 900 the
  // hero is not level with the first enemy, so that one stays silent.
  HeroX = 725.0f;
  HeroY = 900.0f;
  UpdateEnemies();
  EXPECT_EQ(Count(kParticleHeavyShot), 0);
  HeroX = 726.0f;
  UpdateEnemies();
  EXPECT_EQ(Count(kParticleHeavyShot), 1);
}

TEST_F(EnemyContact, ADropBomberTouchingTheHeroDropsABombEvery42Frames) {
  SetSlot(1, 0, 3, 40, 60);
  const auto e = Spawn(1, 500, 500);
  e->act = 0;
  std::vector<int> frames;
  for (int frame = 1; frame <= 130; ++frame) {
    // Hero and enemy are put back every frame, because the pusher's bounce would part them and end
    // the touch that releases the bombs.
    HeroX = 480.0f;
    HeroY = 500.0f;
    const int before = Count(kParticleBomb);
    UpdateEnemies();
    e->x = 500.0f;
    e->y = 500.0f;
    if (Count(kParticleBomb) > before) frames.push_back(frame);
  }
  // Act starts at 0 and can't reach 400 in 130 frames, so these bombs come from the touch alone. A
  // fourth would be due at frame 168, after the loop.
  EXPECT_EQ(frames, (std::vector<int>{42, 84, 126}));
  for (const auto& b : Particles(kParticleBomb)) EXPECT_EQ(b->y, 500.0f);  // y + 60 * 0.5 - 30
}

TEST_F(EnemyContact, ADropBomberDropsAfterAVerticalBounceOnce400) {
  SetSlot(1, 3, 3);
  // Set after SetSlot, which resets the AI to Idle. An Idle enemy would have no vertical bounce to
  // drop the bomb on.
  EnemyAI[1] = EnemyAIKind::UpDown;
  testsupport::AddFloor(300, 700, 560);
  const auto e = Spawn(1, 500, 500);
  e->act = 399;
  int bombs = 0;
  for (int i = 0; i < 60 && bombs == 0; ++i) {
    UpdateEnemies();
    bombs = Count(kParticleBomb);
  }
  EXPECT_EQ(bombs, 1);
  EXPECT_GE(e->act, -250);
  EXPECT_LE(e->act, 249);
}

// --- Dying and removal -----------------------------------------------------

TEST_F(EnemyContact, AStompedEnemyHopsAndFallsOutBelow1000) {
  SetSlot(1, 4);
  const auto e = Spawn(1, 500, 920, 1);
  ResetHero();
  HeroX = 500.0f;
  HeroY = 890.0f;
  HeroJump = 1;
  UpdateEnemies();
  ASSERT_EQ(e->hp, 0);
  EXPECT_EQ(e->sy, -2.0f);
  // Out of reach, so that nothing but the fall moves the dying enemy from here on.
  HeroX = 5000.0f;
  float top = e->y;
  int steps = 0;
  ClearPlays();
  while (EnemyList.Contains(e) && steps < 100) {
    ++steps;
    UpdateEnemies();
    top = std::min(top, e->y);
  }
  // Fits a speed that starts at -2 and gains 0.2 after each move. The climb is 2.0 + 1.8 + ... +
  // 0.2 = 11, so the top is 920 - 11 = 909. After 40 moves y is 996, after 41 it is 1002, the
  // first value past 1000.
  EXPECT_EQ(steps, 41);
  EXPECT_NEAR(top, 909.0f, 1e-3f);
  EXPECT_TRUE(Played("fall"));
}

// Mode 2 counts contact kinds 4 and 5 in area 1 only; mode 3 counts enemies with boss place 1, in
// area 2 as well. The goal rings whenever the count ends at 0 or below, so 0 going to -1 rings
// again, and kMin is held instead of wrapping and still rings. In mode 3 "bigfall" sounds for each
// counted boss, even with 2 left.
TEST_F(EnemyContact, QuestCountsByModeAreaAndKind) {
  auto set = std::make_shared<TXType>();
  set->name = "text";
  set->mass[8] = "Done! On to the exit";
  set->mass[12] = "Boss down!";
  GameTextSets.Append(set);
  struct Case {
    int32_t quest, area, contact, bossPlace, left;
    int32_t leftAfter;
    int rings;
    int32_t line;  // the floating text's line, -1 none
    const char* sound;
  };
  const Case cases[] = {
      {2, 1, 4, 0, 1, 0, 1, 8, "enter"},     {2, 1, 5, 0, 0, -1, 1, 8, "enter"},
      {2, 1, 4, 0, 3, 2, 0, -1, nullptr},    {2, 2, 4, 0, 1, 1, 0, -1, nullptr},
      {2, 1, 1, 0, 1, 1, 0, -1, nullptr},    {3, 2, 3, 1, 1, 0, 1, 12, "bigfall"},
      {3, 1, 4, 2, 1, 1, 0, -1, nullptr},    {3, 1, 4, 1, 3, 2, 0, -1, "bigfall"},
      {0, 1, 4, 1, 1, 1, 0, -1, nullptr},    {2, 1, 4, 0, kMin, kMin, 1, 8, "enter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("quest " + std::to_string(c.quest) + " area " + std::to_string(c.area) + " contact " +
                 std::to_string(c.contact) + " left " + std::to_string(c.left));
    QuestMode = c.quest;
    CurrentArea = c.area;
    FairiesLeft = c.left;
    ExitX = 900;
    ExitY = 300;
    SetSlot(1, c.contact);
    BossPlace[1] = c.bossPlace;
    const auto e = Spawn(1, 500, 999, 0);
    // Takes the dead enemy from 999 past 1000 in a single update, so each row needs just one
    // frame.
    e->sy = 5.0f;
    HeroX = 200.0f;
    HeroY = 600.0f;
    ClearPlays();
    UpdateEnemies();
    EXPECT_FALSE(EnemyList.Contains(e));
    EXPECT_EQ(FairiesLeft, c.leftAfter);
    const auto rings = Particles(kParticleRing);
    ASSERT_EQ(static_cast<int>(rings.size()), c.rings);
    for (const auto& r : rings) {
      EXPECT_EQ(r->x, 900.0f);
      EXPECT_EQ(r->y, 300.0f);
    }
    const auto texts = Particles(kParticleFloatingText);
    // Must stop the test on a wrong count, as texts[0] is read below.
    ASSERT_EQ(texts.size(), c.line < 0 ? 0u : 1u);
    if (c.line >= 0) {
      EXPECT_EQ(texts[0]->text, c.line == 8 ? "Done! On to the exit" : "Boss down!");
      EXPECT_EQ(texts[0]->x, 200.0f);
      EXPECT_EQ(texts[0]->y, 600.0f);
    }
    if (c.sound != nullptr) {
      EXPECT_TRUE(Played(c.sound));
    }
    // Compared as std::string because == on two char pointers would compare addresses, not
    // letters.
    EXPECT_EQ(Played("enter"), c.sound != nullptr && std::string(c.sound) == "enter");
    ParticleList.Clear();
  }
}

// Records are matched by place, not by slot: a and b both lie at 500, 600 and go together though
// only a has the enemy's tip, while the one at 700 stays.
TEST_F(EnemyContact, KillingDropsTheRecordsAtItsHomeUnlessRecordsAreKept) {
  auto record = [](float x, float y, int32_t tip) {
    auto r = std::make_shared<REType>();
    r->x = x;
    r->y = y;
    r->tip = tip;
    r->Area = 1;
    EnemyRecordList.Append(r);
    return r;
  };
  for (int32_t keep : {0, 1}) {
    SCOPED_TRACE(keep);
    KeepRecords = keep;
    EnemyRecordList.Clear();
    SetSlot(1, 4);
    const auto a = record(500, 600, 1);
    const auto b = record(500, 600, 2);
    const auto other = record(700, 600, 1);
    const auto e = Spawn(1, 500, 600, 0);
    // Moved only after spawning: the home stays at y 600, and the records are looked up there, not
    // where the enemy fell out.
    e->y = 1001.0f;
    UpdateEnemies();
    EXPECT_FALSE(EnemyList.Contains(e));
    EXPECT_EQ(EnemyRecordList.Contains(a), keep == 1);
    EXPECT_EQ(EnemyRecordList.Contains(b), keep == 1);
    EXPECT_TRUE(EnemyRecordList.Contains(other));
  }
}

// Five records at the start. The lone body stands right on the first body record, at 0, 50, and
// still removes nothing. The head then takes the three bodies, wherever and in whichever area they
// are, and the record at its own home: 5 - 3 - 1 = 1.
TEST_F(EnemyContact, AChainHeadTakesEveryChainBodyRecordOfTheLevel) {
  KeepRecords = 0;
  SetSlot(1, 4);
  SetSlot(2, 3);
  EnemyAI[1] = EnemyAIKind::ChainHead;
  EnemyAI[2] = EnemyAIKind::ChainBody;
  std::vector<std::shared_ptr<REType>> bodies, others;
  for (int i = 0; i < 3; ++i) {
    auto r = std::make_shared<REType>();
    r->x = static_cast<float>(100 * i);
    r->y = 50.0f;
    r->tip = 2;
    r->Area = i + 1;  // also in other areas
    EnemyRecordList.Append(r);
    bodies.push_back(r);
  }
  auto head = std::make_shared<REType>();
  head->x = 500.0f;
  head->y = 600.0f;
  head->tip = 1;
  EnemyRecordList.Append(head);
  auto stranger = std::make_shared<REType>();
  stranger->x = 800.0f;
  stranger->tip = 3;
  EnemyRecordList.Append(stranger);
  // A chain body killed alone removes no record.
  const auto body = Spawn(2, 0, 50, 0);
  body->y = 1001.0f;
  UpdateEnemies();
  EXPECT_EQ(EnemyRecordList.Count(), 5u);
  const auto e = Spawn(1, 500, 600, 0);
  e->y = 1001.0f;
  UpdateEnemies();
  ASSERT_EQ(EnemyRecordList.Count(), 1u);
  EXPECT_TRUE(EnemyRecordList.Contains(stranger));
}

TEST_F(EnemyContact, ADyingChainEnemyOnTheHeroExplodesAndGoes) {
  SetSlot(1, 3);
  SetSlot(2, 3);
  EnemyAI[1] = EnemyAIKind::ChainHead;
  EnemyAI[2] = EnemyAIKind::ChainBody;
  VehicleImages[1][2] = pf::CreatePicture(20, 20);
  struct Case {
    int32_t slot, state;
    float heroX;  // the enemy at 500
    bool explodes;
  };
  // Half widths add up with the enemy's 40: the hero's box reaches (48 + 40) / 2 = 44 px, so 25
  // touches and 60 does not. The big box reaches (100 + 40) / 2 = 70, so 50 touches and 100 does
  // not. The 20 px vehicle picture would reach only 30, so the rows at 450 show that it is not the
  // box used. In state 7 even the same spot does nothing.
  const Case cases[] = {
      {1, 0, 475, true},  {2, 0, 475, true},  {1, 0, 440, false},  // the hero's box: 48 wide
      {1, 2, 450, true},  {2, 2, 450, true},  {1, 2, 400, false},  // the big box: 100 wide
      {1, 7, 500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + " state " + std::to_string(c.state) + " x " +
                 std::to_string(c.heroX));
    const auto e = Spawn(c.slot, 500, 500, 0);
    HeroState = c.state;
    Vehicle = 1;
    HeroX = c.heroX;
    HeroY = 500.0f;
    UpdateEnemies();
    EXPECT_EQ(EnemyList.Contains(e), !c.explodes);
    EXPECT_EQ(Count(kParticleExplosion), c.explodes ? 1 : 0);
    // Needed for the rows without an explosion, whose enemy would otherwise still be there in the
    // next one.
    EnemyList.Clear();
    ParticleList.Clear();
  }
  HeroState = 0;
}

// --- The boss bar ------------------------------------------------------------

TEST_F(EnemyContact, TheBossBarShowsOnlyForBossSlots) {
  struct Case {
    int32_t place, kind;
    bool shows;
  };
  // Any nonzero boss place shows the bar, 2 included, although the level goal counts only place 1.
  // Every slot is given the place, so 6, -1 and kMin are turned down for the slot number itself.
  const Case cases[] = {{0, 1, false}, {1, 1, true}, {2, 1, true}, {1, 6, false}, {1, -1, false}, {1, kMin, false}};
  for (const Case& c : cases) {
    BossPlace.fill(c.place);
    BossKind = 0;
    BossHp = 0;
    ClearPlays();
    EXPECT_EQ(UpdateBossBar(c.kind, 4), 0);
    EXPECT_EQ(BossKind, c.shows ? c.kind : 0) << c.place << " " << c.kind;
    EXPECT_EQ(BossHp, c.shows ? 4 : 0);
    EXPECT_EQ(Played("explode"), c.shows);
  }
}

}  // namespace
