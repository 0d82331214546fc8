// Shots, bombs, rockets and explosions, the shots that hurt enemies, and the
// hero's shield.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/gfx.h"
#include "platform/random.h"
#include "play/enemies.h"
#include "play/items.h"
#include "play/particles.h"
#include "play/shots.h"
#include "support/hero_fixture.h"

namespace {

using testsupport::AddWall;
using testsupport::kSolidTile;

// Each test puts particles, bags, walls and enemies straight into the game's global lists, runs
// UpdateParticles (or CheckShield alone) and looks at what is left in them. A test that runs
// several cases must empty the lists between them, or leftovers from one case touch the next.
class Shots : public testsupport::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    BigBoxImage = pf::CreatePicture(100, 100);
    EffectImages[4] = pf::CreatePicture(60, 60);
    EffectImages[12] = pf::CreatePicture(60, 60);
    BagImages[1] = pf::CreatePicture(40, 40);
    // Contact kind 4 is one the aimed shot can hurt, so a test that needs another kind must set
    // EnemyColl itself. The pictures give every slot used here a size of 40 by 40.
    for (int32_t slot = 1; slot <= 5; ++slot) {
      EnemyAI[slot] = EnemyAIKind::Idle;
      EnemyColl[slot] = 4;
      EnemyImages[slot] = pf::CreatePicture(40, 40);
    }
    // The hero is parked thousands of pixels from where the tests place their shots, so nothing
    // touches him until a test moves him.
    HeroX = 5000.0f;
    HeroY = 5000.0f;
    // With no shield every shot that reaches the hero gets through; the shield tests raise this
    // themselves.
    SkillShield = 0;
  }

  // The returned pointer keeps the particle alive after the pass drops it from ParticleList. Tests
  // can therefore ask whether the list still contains it and read its last values.
  static std::shared_ptr<PType> Shot(int32_t kind, float x, float y, float xx = 0.0f, float yy = 0.0f) {
    return testsupport::PutParticle(kind, x, y, xx, yy);
  }

  // The id picks the bag's picture. SetUp makes one for id 1 alone, the default, and a bag without
  // a picture is passed over by shots.
  static std::shared_ptr<IType> Bag(float x, float y, int32_t id = 1) {
    auto b = std::make_shared<IType>();
    b->tip = ItemKind::Bag;
    b->id = id;
    b->x = x;
    b->y = y;
    UseList.Append(b);
    return b;
  }

  // The slot goes into tip and selects the EnemyColl, EnemyAI and EnemyImages entries. With the
  // default 3 health, a single hit shows as 2.
  static std::shared_ptr<EType> Enemy(float x, float y, int32_t slot = 1, int32_t hp = 3) {
    auto e = std::make_shared<EType>();
    e->tip = slot;
    e->x = x;
    e->y = y;
    e->hp = hp;
    EnemyList.Append(e);
    return e;
  }

  // Copies the pointers out, so the result stays valid when ParticleList is cleared or updated
  // afterwards.
  static std::vector<std::shared_ptr<PType>> Particles(int32_t kind) {
    std::vector<std::shared_ptr<PType>> out;
    for (const auto& p : ParticleList)
      if (p->tip == kind) out.push_back(p);
    return out;
  }
  static int Count(int32_t kind) { return static_cast<int>(Particles(kind).size()); }

  // True when the sound's guard slot has been stamped since the last ClearPlays, so call that
  // first. The name must be a known sound, as the result of FindSfx is used without a check.
  static bool Played(const char* name) { return SoundLastPlayed[FindSfx(name)->guardSlot] != 0; }
  static void ClearPlays() { SoundLastPlayed.fill(0); }
};

// --- The shield --------------------------------------------------------------

TEST_F(Shots, TheShieldSendsBackItsPercentOfShots) {
  struct Case {
    int32_t shield;
    bool hits, sentBack;  // seen in 1000 tries
  };
  // The values outside 0 to 100 act as the nearest end: -5 never sends a shot back and 250 always
  // does.
  const Case cases[] = {{0, true, false}, {100, false, true}, {50, true, true}, {-5, true, false}, {250, false, true}};
  for (const Case& c : cases) {
    // Seeding anew for each case keeps its draws independent of how many the cases before it used.
    pf::SeedRnd(3);
    SkillShield = c.shield;
    int hits = 0, back = 0, shots = 0, flashes = 0;
    // One try at a time: a thousand sent-back shots alive at once would
    // pass the cap on shots.
    for (int i = 0; i < 1000; ++i) {
      (CheckShield(10, 20, 1.0f, 2.0f) == 1 ? hits : back) += 1;
      // Counted before the list is cleared, so the totals can be compared with the number of tries
      // that were sent back.
      shots += Count(kParticleDeflectedShot);
      flashes += Count(kParticleDeflectFlash);
      ParticleList.Clear();
    }
    // At 50 both outcomes must turn up within the 1000 tries; their ratio is not compared.
    EXPECT_EQ(hits > 0, c.hits) << c.shield;
    EXPECT_EQ(back > 0, c.sentBack) << c.shield;
    EXPECT_EQ(shots, back);
    EXPECT_EQ(flashes, back);
  }
}

TEST_F(Shots, TheSentBackShotFliesBackAtTwiceTheSpeed) {
  SkillShield = 100;
  ClearPlays();
  // CheckShield returns 0 when the shot is sent back and 1 when it hits.
  EXPECT_EQ(CheckShield(300, 400, 1.5f, -3.0f), 0);
  EXPECT_TRUE(Played("discover"));
  // The flash is appended before the shot, which is why First and Last tell them apart below.
  ASSERT_EQ(ParticleList.Count(), 2u);
  const auto flash = ParticleList.First();
  EXPECT_EQ(flash->tip, kParticleDeflectFlash);
  EXPECT_EQ(flash->a, 3.0f);
  const auto back = ParticleList.Last();
  EXPECT_EQ(back->tip, kParticleDeflectedShot);
  EXPECT_EQ(back->x, 300.0f);
  EXPECT_EQ(back->y, 400.0f);
  // Each part of the speed is multiplied by -2: 1.5 becomes -3 and -3 becomes 6.
  EXPECT_EQ(back->xx, -3.0f);
  EXPECT_EQ(back->yy, 6.0f);
  EXPECT_EQ(back->a, 0.0f);
  EXPECT_EQ(back->t, 0);
  EXPECT_EQ(back->vid, 0);
  EXPECT_EQ(back->n, 0);
  EXPECT_EQ(back->ent, 0);
}

// A shot sent back by the shield inside the particle pass takes its first
// step in that pass.
TEST_F(Shots, AShotSentBackInThePassStepsInThatPass) {
  SkillShield = 100;
  HeroX = 500.0f;
  HeroY = 500.0f;
  // The shot first moves from 496 to 500 and meets the hero there. It is sent back at -8, and its
  // own first step in the same pass takes it to 492.
  Shot(kParticleExplodingShot, 496.0f, 500.0f, 4.0f, 0.0f);
  UpdateParticles();
  ASSERT_EQ(Count(kParticleExplodingShot), 0);
  ASSERT_EQ(Count(kParticleDeflectedShot), 1);
  const auto back = Particles(kParticleDeflectedShot)[0];
  EXPECT_EQ(back->a, 0.5f);
  EXPECT_EQ(back->x, 492.0f);
  // A shot the shield turns away does not explode, though the same kind does when it hits.
  EXPECT_EQ(Count(kParticleExplosion), 0);
}

// --- Enemy shots -------------------------------------------------------------

// Each shot in one situation: what it leaves and whether it goes.
TEST_F(Shots, EnemyShotTable) {
  // The number after kHero is the HeroState he is in when the shot touches him.
  enum Where { kWall, kHero0, kHero2, kHero7, kBag, kLeaving, kFree };
  struct Case {
    int32_t kind;
    Where where;
    int explosions;
    bool done;
  };
  // State 7 lets every kind through, and state 2 lets through kind 41 alone. Kind 43 ignores bags,
  // kinds 41 and 44 never explode, and a shot that leaves the area goes without an explosion.
  const Case cases[] = {
      {40, kWall, 1, true},    {40, kHero0, 1, true},   {40, kHero2, 1, true},   {40, kHero7, 0, false},
      {40, kBag, 1, true},     {40, kLeaving, 0, true}, {40, kFree, 0, false},   {41, kWall, 0, true},
      {41, kHero0, 0, true},   {41, kHero2, 0, false},  {41, kHero7, 0, false},  {41, kBag, 0, true},
      {41, kLeaving, 0, true}, {43, kWall, 1, true},    {43, kHero0, 1, true},   {43, kHero2, 1, true},
      {43, kHero7, 0, false},  {43, kBag, 0, false},    {43, kLeaving, 0, true}, {44, kWall, 0, true},
      {44, kHero0, 0, true},   {44, kHero2, 0, true},   {44, kHero7, 0, false},  {44, kBag, 0, true},
      {44, kLeaving, 0, true}, {60, kWall, 1, true},    {60, kHero0, 1, true},   {60, kHero2, 1, true},
      {60, kHero7, 0, false},  {60, kBag, 1, true},     {60, kLeaving, 0, true}, {60, kFree, 0, false},
  };
  VehicleImages[1][2] = pf::CreatePicture(48, 60);
  Vehicle = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " where " + std::to_string(c.where));
    // A hit can change the hero's state, health and stun, so all of them are put back before each
    // case.
    HeroState = 0;
    HeroX = 5000.0f;
    HeroY = 5000.0f;
    HeroHp = 70;
    InvulnerableTime = 0;
    HeroStar = 0;
    // The hero is far below the shot, so the explosion of the step does not reach him.
    float x = 500.0f, y = 300.0f;
    switch (c.where) {
      case kWall:
        AddWall(kSolidTile, 500.0f, 300.0f);
        break;
      case kHero0:
      case kHero2:
      case kHero7:
        HeroState = c.where == kHero0 ? 0 : c.where == kHero2 ? 2 : 7;
        HeroX = 500.0f;
        HeroY = 300.0f;
        HeroStar = 60;  // no hurt from the explosion: the shot's own effect only
        break;
      case kBag:
        Bag(500.0f, 300.0f);
        break;
      case kLeaving:
        x = -10.0f;
        break;
      case kFree:
        break;
    }
    const auto p = Shot(c.kind, x, y);
    // A rocket keeps its heading in vid, in degrees: 0 is down, 90 left and 180 up.
    if (c.kind == kParticleRocket) p->vid = 180;  // heading up, away from the hero below
    UpdateParticles();
    EXPECT_EQ(Count(kParticleExplosion), c.explosions);
    EXPECT_EQ(ParticleList.Contains(p), !c.done);
    ParticleList.Clear();
    WallList.Clear();
    UseList.Clear();
  }
  HeroState = 0;
}

TEST_F(Shots, HitEffectsOfTheFreezingAndTheLaserShot) {
  HeroX = 500.0f;
  HeroY = 500.0f;
  ClearPlays();
  Shot(kParticleFreezingShot, 500.0f, 500.0f);
  UpdateParticles();
  EXPECT_EQ(HeroIce, 100);
  EXPECT_EQ(HeroState, 7);
  EXPECT_TRUE(Played("over"));
  // The freezing shot left him in state 7, in which shots pass through him, so the laser shot
  // needs him back in state 0.
  HeroState = 0;
  Shot(kParticleLaserShot, 500.0f, 500.0f);
  UpdateParticles();
  EXPECT_EQ(HeroHp, 60);
  EXPECT_EQ(InvulnerableTime, 150);
  EXPECT_EQ(Count(kParticleLaserShot), 0);
  EXPECT_EQ(Count(kParticleFreezingShot), 0);
}

TEST_F(Shots, OnlyTheFirstBagIsPushedByAQuarterOfTheSpeed) {
  // Both bags lie in the same place, so their order in UseList decides which one is pushed.
  const auto first = Bag(504.0f, 300.0f);
  const auto second = Bag(504.0f, 300.0f);
  Shot(kParticleLaserShot, 500.0f, 300.0f, 4.0f, -2.0f);
  UpdateParticles();
  // A quarter of the shot's speed of 4 and -2.
  EXPECT_EQ(first->sx, 1.0f);
  EXPECT_EQ(first->sy, -0.5f);
  EXPECT_EQ(second->sx, 0.0f);
  // A bag id without a picture is not touched.
  UseList.Clear();
  const auto odd = Bag(504.0f, 300.0f, 21);
  const auto p = Shot(kParticleLaserShot, 500.0f, 300.0f, 4.0f, 0.0f);
  UpdateParticles();
  EXPECT_EQ(odd->sx, 0.0f);
  // The bag does not count as touched at all, so the shot flies on instead of ending there.
  EXPECT_TRUE(ParticleList.Contains(p));
}

TEST_F(Shots, OneStepMayLeaveTwoExplosions) {
  // Wall and hero.
  AddWall(kSolidTile, 500.0f, 300.0f);
  HeroX = 500.0f;
  HeroY = 300.0f;
  // The wall and the hero are tested separately within one step, and each contact adds its own
  // explosion.
  Shot(kParticleExplodingShot, 500.0f, 300.0f);
  UpdateParticles();
  EXPECT_EQ(Count(kParticleExplosion), 2);
  // Every explosion took its first step in the same pass.
  for (const auto& p : Particles(kParticleExplosion)) EXPECT_EQ(p->a, 0.25f);
  ParticleList.Clear();
  WallList.Clear();
  // Hero and bag.
  HeroStar = 60;
  Bag(500.0f, 300.0f);
  Shot(kParticleExplodingShot, 500.0f, 300.0f);
  UpdateParticles();
  EXPECT_EQ(Count(kParticleExplosion), 2);
}

TEST_F(Shots, ShotsAtRestStayUntilTouchedOrGoAtOnceInAWall) {
  for (int32_t kind : {kParticleHeavyShot, kParticleLaserShot}) {
    const auto p = Shot(kind, 500.0f, 300.0f);
    for (int i = 0; i < 200; ++i) UpdateParticles();
    EXPECT_TRUE(ParticleList.Contains(p)) << kind;
    EXPECT_EQ(p->x, 500.0f);
    EXPECT_EQ(p->y, 300.0f);
    // The frame counter is still below 4 after 200 steps, so it wraps around, and age does not end
    // these shots.
    EXPECT_LT(p->a, 4.0f);
    AddWall(kSolidTile, 500.0f, 600.0f);
    const auto walled = Shot(kind, 500.0f, 600.0f);
    UpdateParticles();
    EXPECT_FALSE(ParticleList.Contains(walled)) << kind;
    ParticleList.Clear();
    WallList.Clear();
  }
}

// --- Explosions and bombs ----------------------------------------------------

TEST_F(Shots, AnExplosionHurtsInItsFirst27StepsAndGoesIn77) {
  // The step in which the hero comes within reach; 27 is the last that hurts and 28 the first that
  // does not.
  for (int hurtStep : {1, 27, 28}) {
    SCOPED_TRACE(hurtStep);
    HeroHp = 70;
    InvulnerableTime = 0;
    HeroStar = 0;
    HeroX = 5000.0f;
    HeroY = 500.0f;
    const auto p = Shot(kParticleExplosion, 500.0f, 500.0f);
    int step = 0;
    while (ParticleList.Contains(p) && step < 200) {
      ++step;
      // Moved before the pass, so this very step is the first that can touch him.
      if (step == hurtStep) HeroX = 520.0f;
      UpdateParticles();
    }
    EXPECT_EQ(step, 77);
    // In the case of step 1 he stays in reach for all 27 hurting steps and still loses 10 just
    // once, because the first hit stuns him.
    EXPECT_EQ(HeroHp, hurtStep <= 27 ? 60 : 70);
    ParticleList.Clear();
  }
}

TEST_F(Shots, OneExplosionHit) {
  // He stands right of and above the centre, so he must be thrown right (HeroNSX above 0) and up
  // (HeroSY below 0).
  HeroX = 520.0f;
  HeroY = 480.0f;
  const auto e = Enemy(500.0f, 500.0f);
  const auto near = Bag(510.0f, 500.0f);
  const auto nearToo = Bag(490.0f, 520.0f);
  const auto far = Bag(800.0f, 500.0f);
  Shot(kParticleExplosion, 500.0f, 500.0f);
  UpdateParticles();
  EXPECT_EQ(HeroHp, 60);
  EXPECT_EQ(HeroStar, 60);
  EXPECT_EQ(InvulnerableTime, 150);
  ASSERT_EQ(Count(kParticleImpactStar), 1);
  EXPECT_EQ(Particles(kParticleImpactStar)[0]->x, 520.0f);
  EXPECT_EQ(Count(kParticleHurtPuff), 5);  // four of its own, one of the health loss
  EXPECT_GE(HeroNSX, 4.5f);
  EXPECT_LE(HeroNSX, 7.5f);
  EXPECT_GE(HeroSY, -7.5f);
  EXPECT_LE(HeroSY, -4.5f);
  // Bags are pushed away from the centre too: this one lies to the right of it, the next to the
  // left and below.
  EXPECT_GE(near->sx, 6.0f);
  EXPECT_LE(nearToo->sx, -6.0f);
  EXPECT_GE(nearToo->sy, 6.0f);
  EXPECT_EQ(far->sx, 0.0f);
  EXPECT_EQ(e->hp, 3);  // explosions never hurt enemies
  // The stun keeps it from hurting again.
  HeroStar = 59;
  InvulnerableTime = 0;
  // These are steps 2 to 21 of the explosion, all within its 27 hurting steps, and
  // InvulnerableTime is cleared, so the stun alone protects him.
  for (int i = 0; i < 20; ++i) UpdateParticles();
  EXPECT_EQ(HeroHp, 60);
}

TEST_F(Shots, NoExplosionHurtDuringATransitionAStunOrInvulnerability) {
  struct Case {
    int32_t transition, star, invuln, state;
  };
  // Each case sets a single guard, so a failure shows which one no longer holds.
  const Case cases[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 7}, {0, 0, 0, 1}};
  for (const Case& c : cases) {
    TransitionOn = c.transition;
    HeroStar = c.star;
    InvulnerableTime = c.invuln;
    HeroState = c.state;
    HeroHp = 70;
    HeroX = 500.0f;
    HeroY = 500.0f;
    Shot(kParticleExplosion, 500.0f, 500.0f);
    UpdateParticles();
    EXPECT_EQ(HeroHp, 70) << c.transition << c.star << c.invuln << c.state;
    EXPECT_EQ(Count(kParticleImpactStar), 0);
    ParticleList.Clear();
  }
  TransitionOn = 0;
  HeroState = 0;
}

TEST_F(Shots, ABombExplodesInIts123rdStep) {
  const auto b = Shot(kParticleBomb, 500.0f, 300.0f);
  std::vector<int> wraps;
  int step = 0;
  float xx = 0.0f;
  while (ParticleList.Contains(b) && step < 300) {
    ++step;
    UpdateParticles();
    // A bomb uses xx as a counter, not as a speed, which is why its x stays at 500. Each drop back
    // marks a full round of 41 steps, and the third, at 3 * 41 = 123, sets it off.
    if (b->xx != xx) wraps.push_back(step);
    xx = b->xx;
  }
  EXPECT_EQ(wraps, (std::vector<int>{41, 82, 123}));
  EXPECT_EQ(step, 123);
  EXPECT_EQ(b->x, 500.0f);
  EXPECT_EQ(Count(kParticleExplosion), 1);
}

// --- Rockets -----------------------------------------------------------------

TEST_F(Shots, ARocketTurnsTowardTheHeroAtMostOneAndAQuarterDegrees) {
  struct Case {
    int32_t heading;
    float heroX, heroY;
    std::vector<int32_t> vids;
  };
  // The headings are whole numbers and the fraction is dropped after each turn of 1.25. From 0
  // that gives -1.25, kept as -1, then -2.25, kept as -2; from 10 it gives 8.75, kept as 8, then
  // 6.75, kept as 6. Turning toward zero therefore looks faster than turning away from it.
  const Case cases[] = {
      {0, 100000.0f, 300.0f, {-1, -2, -3}},
      {10, 500.0f, 100000.0f, {8, 6, 4}},
      {0, 500.0f, 100000.0f, {0, 0, 0}},
      {-350, 500.0f, 100000.0f, {-351, -352, -353}},  // -350 is 10 degrees: turning to 0, it counts on below -350
  };
  for (const Case& c : cases) {
    // The targets are so far off that the direction to them hardly changes while the rocket moves.
    HeroX = c.heroX;
    HeroY = c.heroY;
    const auto r = Shot(kParticleRocket, 500.0f, 300.0f);
    r->vid = c.heading;
    std::vector<int32_t> vids;
    for (int i = 0; i < 3; ++i) {
      UpdateParticles();
      vids.push_back(r->vid);
    }
    EXPECT_EQ(vids, c.vids) << c.heading;
    // The speed is worked out from the heading at a fixed length, so turning does not slow the
    // rocket.
    EXPECT_NEAR(std::hypot(r->xx, r->yy), 2.975f, 1e-4f);
    ParticleList.Clear();
  }
}

TEST_F(Shots, ARocketExplodesInStep301AndLeavesSilentlyByTheEdges) {
  HeroX = 500.0f;
  HeroY = 100000.0f;
  AreaBottom = 400;
  const auto r = Shot(kParticleRocket, 500.0f, 300.0f);
  r->vid = 90;  // heading left, turning down toward the hero
  // Leaves room on the left for the stretch it flies before it has turned down.
  r->x = 900.0f;
  int step = 0;
  while (ParticleList.Contains(r) && step < 400) {
    ++step;
    UpdateParticles();
    if (r->y > 900.0f) r->y = 300.0f;  // keep it in the area
  }
  EXPECT_EQ(step, 301);
  EXPECT_EQ(Count(kParticleExplosion), 1);
  ParticleList.Clear();
  struct Case {
    float x, y;
    bool leaves;
  };
  // Heading down, toward the hero far below.
  const Case cases[] = {{-5, 300, true}, {1030, 300, true}, {500, -5, true}, {500, 996, false}, {500, 998, true}};
  for (const Case& c : cases) {
    // The step moves it about 3 pixels down, so 996 ends near 999 and stays, while 998 ends near
    // 1001 and goes. From -5 it is still above the area after that step.
    const auto p = Shot(kParticleRocket, c.x, c.y);
    UpdateParticles();
    EXPECT_EQ(ParticleList.Contains(p), !c.leaves) << c.x << " " << c.y;
    EXPECT_EQ(Count(kParticleExplosion), 0);
    ParticleList.Clear();
  }
}

// --- Shots that hurt enemies ---------------------------------------------------

TEST_F(Shots, TheVehicleShotRisesAndFades) {
  const auto p = Shot(kParticleVehicleShot, 500.0f, 900.0f);
  p->t = 100;
  std::vector<int32_t> ts;
  for (int i = 0; i < 22; ++i) {
    UpdateParticles();
    ts.push_back(p->t);
  }
  std::vector<int32_t> want;
  // From 96 down to 24 in steps of 4 makes 19 values; the last three of the 22 steps stay at 24,
  // where the fading stops.
  for (int32_t t = 96; t >= 24; t -= 4) want.push_back(t);
  while (want.size() < 22) want.push_back(24);
  EXPECT_EQ(ts, want);
  EXPECT_EQ(p->y, 900.0f - 22 * 18.0f);
  // It goes above the area top less 50.
  p->y = -31.0f;
  // 18 pixels up from -31 is -49, still inside the limit of -50; the next step reaches -67 and the
  // shot goes.
  UpdateParticles();
  EXPECT_TRUE(ParticleList.Contains(p));
  UpdateParticles();
  EXPECT_FALSE(ParticleList.Contains(p));
}

TEST_F(Shots, TheVehicleShotStopsAtTheFirstBallBlobOrEnemy) {
  struct Case {
    bool ball, blob, enemy;
    int32_t hpAfter;
  };
  const Case cases[] = {{true, true, true, 3}, {false, true, true, 3}, {false, false, true, 2}, {false, false, false, 3}};
  // Marks slot 1 as a boss, so that a hit on it shows in BossKind as well.
  BossPlace[1] = 1;
  for (const Case& c : cases) {
    // The ball is looked for first, then the blob, then the enemy. In the first two cases the
    // enemy is in reach too but keeps its 3 health, because the shot has already stopped.
    if (c.ball) Shot(kParticleRollingBall, 520.0f, 500.0f);
    if (c.blob) {
      auto b = std::make_shared<IType>();
      b->tip = ItemKind::Blob;
      b->x = 480.0f;
      b->y = 500.0f;
      UseList.Append(b);
    }
    std::shared_ptr<EType> e = Enemy(500.0f, 500.0f, 1, 3);
    e->hide = 1;  // hidden enemies are hit too
    if (!c.enemy) e->x = 900.0f;
    EnemyColl[1] = 3;  // any contact kind
    BossKind = 0;
    const auto p = Shot(kParticleVehicleShot, 500.0f, 500.0f);
    p->t = 100;
    UpdateParticles();
    const bool hit = c.ball || c.blob || c.enemy;
    EXPECT_EQ(ParticleList.Contains(p), !hit);
    EXPECT_EQ(Count(kParticleLaserBurst), hit ? 1 : 0);
    EXPECT_EQ(e->hp, c.hpAfter);
    EXPECT_EQ(BossKind, c.hpAfter == 2 ? 1 : 0);
    ParticleList.Clear();
    UseList.Clear();
    EnemyList.Clear();
  }
}

TEST_F(Shots, TheAimedShotHurtsOnlyStompableEnemiesOutOfTheirCooldown) {
  struct Case {
    int32_t contact, dont;
    bool hurt;
  };
  const Case cases[] = {{4, 0, true}, {5, 0, true}, {5, 1, false}, {3, 0, false}, {0, 0, false}, {6, 0, false}};
  for (const Case& c : cases) {
    EnemyColl[1] = c.contact;
    const auto e = Enemy(500.0f, 500.0f);
    e->dont = c.dont;
    const auto p = Shot(kParticleAimedShot, 500.0f, 500.0f);
    UpdateParticles();
    SCOPED_TRACE(std::to_string(c.contact) + " " + std::to_string(c.dont));
    EXPECT_EQ(e->hp, c.hurt ? 2 : 3);
    // A hit starts a cooldown of 135. Without one the value must stay as it was, so the particle
    // pass does not count it down.
    EXPECT_EQ(e->dont, c.hurt ? 135 : c.dont);
    EXPECT_EQ(Count(kParticleExplosion), c.hurt ? 1 : 0);
    EXPECT_EQ(ParticleList.Contains(p), !c.hurt);
    if (!c.hurt) {
      EXPECT_EQ(p->a, 0.5f);
    }
    ParticleList.Clear();
    EnemyList.Clear();
  }
}

TEST_F(Shots, TheDeflectedShotEndsAfterOneHitAndTwoBounces) {
  // Walls left and right of a corridor; an enemy on the way.
  AddWall(kSolidTile, 400.0f, 500.0f);
  AddWall(kSolidTile, 700.0f, 500.0f);
  const auto e = Enemy(550.0f, 500.0f);
  // In t the shot adds 3 for an enemy hit and 1 for a bounce, and it goes once the sum passes 4.
  // Here it hits the enemy at once (3), bounces off the right wall (4) and ends at the left one
  // (5).
  const auto p = Shot(kParticleDeflectedShot, 550.0f, 500.0f, 10.0f, 0.0f);
  std::vector<int32_t> ts;
  int step = 0;
  while (ParticleList.Contains(p) && step < 200) {
    ++step;
    UpdateParticles();
    if (ParticleList.Contains(p)) ts.push_back(p->t);
  }
  // The shot crosses the enemy again on its way back from the right wall; the cooldown keeps that
  // from being a second hit.
  EXPECT_EQ(e->hp, 2);
  EXPECT_EQ(e->dont, 135);
  EXPECT_EQ(Count(kParticleSpark), 1);
  EXPECT_EQ(Count(kParticleLaserBurst), 1);
  ASSERT_FALSE(ts.empty());
  EXPECT_EQ(ts.front(), 3);
  EXPECT_EQ(ts.back(), 4);
}

TEST_F(Shots, TheDeflectedShotHitsEveryEnemyItTouches) {
  const auto a = Enemy(500.0f, 500.0f);
  const auto b = Enemy(510.0f, 500.0f);
  const auto p = Shot(kParticleDeflectedShot, 505.0f, 500.0f);
  // One step touches both enemies, and passing the limit at the second does not spare either of
  // them.
  UpdateParticles();
  EXPECT_EQ(a->hp, 2);
  EXPECT_EQ(b->hp, 2);
  EXPECT_FALSE(ParticleList.Contains(p));  // 3 + 3 > 4
  // An area edge turns it back and counts one.
  const auto q = Shot(kParticleDeflectedShot, 3.0f, 300.0f, -5.0f, 0.0f);
  // The step takes it from 3 to -2, past the left edge; its speed is turned around at full size.
  UpdateParticles();
  EXPECT_EQ(q->t, 1);
  EXPECT_EQ(q->xx, 5.0f);
}

}  // namespace
