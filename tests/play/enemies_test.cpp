// Enemies: their start values, the movement, area keeping and steering of
// each kind, the frame animation and the order of the pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/gfx.h"
#include "platform/random.h"
#include "play/enemies.h"
#include "support/hero_fixture.h"

namespace {

using testsupport::AddWall;
using testsupport::kOneWayTile;
using testsupport::kSolidTile;

// The most negative value serves two tests: as a slot number far outside 1 to 5, and as hit points
// that a further loss must not wrap round to a large positive number.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Every test starts with all five slots idle and the hero at 5000, 5000. Idle enemies stay put,
// and kinds that react to the hero do nothing about him until a test moves him or gives the slot
// another kind.
class Enemies : public testsupport::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    for (int32_t slot = 1; slot <= 5; ++slot) SetSlot(slot, EnemyAIKind::Idle);
    // The hero far from everything unless a test moves him.
    HeroX = 5000.0f;
    HeroY = 5000.0f;
  }

  // Slot `slot` moves by `ai`, with a w x h picture of frames 0..maxFrame.
  static void SetSlot(int32_t slot, int32_t ai, int32_t contact = 3, int w = 40, int h = 40, int32_t maxFrame = 3,
                      int32_t animMode = 0) {
    // These tables belong to the slot and not to the enemy, and the pass reads them anew. Calling
    // this again therefore also changes enemies already spawned from the slot; the freeze test
    // turns an idle enemy into a walker this way.
    EnemyAI[slot] = ai;
    EnemyColl[slot] = contact;
    EnemyImages[slot] = pf::CreatePicture(w, h);
    EnemyMaxFrames[slot] = maxFrame;
    EnemyAnimModes[slot] = animMode;
  }

  // Relies on SpawnEnemy appending to the list. The slot must be 1 to 5: for any other nothing is
  // created, and Last() would not give a new enemy.
  static std::shared_ptr<EType> Spawn(int32_t slot, int32_t x, int32_t y, int32_t hp = 3) {
    SpawnEnemy(x, y, slot, hp, 0);
    return EnemyList.Last();
  }

  static int CountParticles(int32_t kind) {
    int n = 0;
    for (const auto& p : ParticleList) n += p->tip == kind ? 1 : 0;
    return n;
  }

  // Whether the effect of that name played since the guards were cleared.
  static bool Played(const char* name) { return SoundLastPlayed[FindSfx(name)->guardSlot] != 0; }
  // Must run just before the step under test, because Played only sees a non-zero guard and would
  // count a sound from an earlier step as well.
  static void ClearPlays() { SoundLastPlayed.fill(0); }
};

// --- Spawning -----------------------------------------------------------------

TEST_F(Enemies, SpawnSetsTheStartValuesOfEveryKind) {
  // The table gives kinds by number. For a straight mover the non-zero speed also names its axis:
  // kinds 11 and 12 go vertically at -4 and 4, kinds 13 and 14 horizontally.
  struct Case {
    int32_t ai;
    float sx, sy;   // the start speed; for the straight movers the speed on their axis
    bool straight;  // a straight mover: -2..2 across its axis
  };
  const Case cases[] = {
      {0, 0, 0, false},   {1, 2.5f, 0, false}, {2, 0, 2.5f, false}, {3, 2.5f, 0, false}, {4, 2.5f, 0, false},
      {5, 0, 0, false},   {6, 0, 0, false},    {7, 0, 0, false},    {8, 0, 0, false},    {9, 0, 0, false},
      {10, 0, 0, false},  {11, 0, -4, true},   {12, 0, 4, true},    {13, -4, 0, true},   {14, 4, 0, true},
      {15, 0, 0, false},  {16, 0, 0, false},   {17, 0, 0, false},   {18, 0, 0, false},   {19, 0, 0, false},
      {20, 0, 0, false},  {57, 0, 0, false},
  };
  for (const Case& c : cases) {
    SetSlot(2, c.ai);
    bool sawLeft = false, sawRight = false;
    // Direction, act and the sideways drift of the straight movers vary from spawn to spawn, so
    // one spawn proves little. Sixty let the ranges be checked and make it practically certain
    // that both directions turn up.
    for (int i = 0; i < 60; ++i) {
      const auto e = Spawn(2, 700, 640, 4);
      SCOPED_TRACE("kind " + std::to_string(c.ai) + " spawn " + std::to_string(i));
      ASSERT_EQ(e->tip, 2);
      EXPECT_EQ(e->hp, 4);
      EXPECT_EQ(e->x, 700.0f);
      EXPECT_EQ(e->y, 640.0f);
      EXPECT_EQ(e->idx, 700);
      EXPECT_EQ(e->idy, 640);
      EXPECT_EQ(e->speedfr, 0.25f);
      EXPECT_EQ(e->diry, 1);
      EXPECT_GE(e->act, -50);
      EXPECT_LE(e->act, 24);
      ASSERT_TRUE(e->dir == 1 || e->dir == -1);
      sawLeft |= e->dir == -1;
      sawRight |= e->dir == 1;
      EXPECT_EQ(e->ai, 0);
      if (!c.straight) {
        // Walkers start rightwards whatever their direction.
        EXPECT_EQ(e->sx, c.sx);
        EXPECT_EQ(e->sy, c.sy);
      } else if (c.sx != 0) {
        // The speed on the main axis is exact. Only the drift across it varies, from -2 up to but
        // not including 2.
        EXPECT_EQ(e->sx, c.sx);
        EXPECT_GE(e->sy, -2.0f);
        EXPECT_LT(e->sy, 2.0f);
      } else {
        EXPECT_EQ(e->sy, c.sy);
        EXPECT_GE(e->sx, -2.0f);
        EXPECT_LT(e->sx, 2.0f);
      }
    }
    EXPECT_TRUE(sawLeft && sawRight) << "kind " << c.ai;
    EnemyList.Clear();
  }
}

TEST_F(Enemies, ASlotOutsideOneToFiveCreatesNothingAndSaysSo) {
  // 0 and 6 are the neighbours of the valid range, and the other two cover negative numbers. Each
  // refused call must print exactly one line.
  for (int32_t kind : {0, 6, -1, kMin}) {
    testing::internal::CaptureStdout();
    SpawnEnemy(100, 200, kind, 1, 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(EnemyList.Count(), 0u) << kind;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  }
}

// --- Movement, area keeping and steering ------------------------------------------

TEST_F(Enemies, AWalkerStartsRightAndTurnsToItsDirection) {
  SetSlot(1, EnemyAIKind::Walker);
  const auto e = Spawn(1, 500, 500);
  e->dir = -1;
  // The enemy moves first and steers afterwards, so the first step still uses the start speed 2.5.
  // After that each speed is the last one times 0.9, minus 0.5: 1.75, 1.075, 0.4675, -0.07925. The
  // walker thus drifts right for four frames before it turns back.
  const float expected[] = {502.5f, 504.25f, 505.325f, 505.7925f, 505.71325f};
  for (float x : expected) {
    UpdateEnemies();
    EXPECT_NEAR(e->x, x, 1e-4f);
  }
  // The first 19 frames are left for the turn. A steady push of 0.5 with that drag would tend to
  // -5, so these bounds also show that the push stops once the walker is fast enough.
  for (int frame = 6; frame <= 150; ++frame) {
    UpdateEnemies();
    if (frame < 20) continue;
    ASSERT_GE(e->sx, -2.99f) << "frame " << frame;
    ASSERT_LE(e->sx, -2.50f) << "frame " << frame;
  }
  EXPECT_EQ(e->y, 500.0f);
}

TEST_F(Enemies, AnUpDownEnemySpeedsUpAndBouncesOffAFloor) {
  SetSlot(1, EnemyAIKind::UpDown);
  const auto e = Spawn(1, 500, 500);
  // The same rule downwards, with speeds 2.5, 2.75 and 2.975: times 0.9, plus 0.5.
  for (float y : {502.5f, 505.25f, 508.225f}) {
    UpdateEnemies();
    EXPECT_NEAR(e->y, y, 1e-4f);
  }
  EXPECT_EQ(e->x, 500.0f);
  // A floor below turns it upwards: diry follows the bounce.
  for (float x = 425.0f; x <= 575.0f; x += 50.0f) AddWall(kSolidTile, x, 600.0f);
  for (int i = 0; i < 60 && e->diry == 1; ++i) UpdateEnemies();
  EXPECT_EQ(e->diry, -1);
  // The floor's top is at 575 and half the picture is 20, so exact contact would be at 555. The
  // bound of 564 leaves 9 pixels for the depth it may sink in before the bounce.
  EXPECT_LT(e->y, 600.0f - 25.0f - 20.0f + 8.0f + 1.0f);
}

TEST_F(Enemies, ACrusherFallsOnTheHeroBelowLandsAndCrumbles) {
  SetSlot(1, EnemyAIKind::Crusher, 3, 40, 40, 3);
  for (float x = 425.0f; x <= 575.0f; x += 50.0f) AddWall(kSolidTile, x, 900.0f);
  // Over a tile's middle: its 2-pixel sensor would drop between two tiles.
  const auto e = Spawn(1, 475, 300);
  // Not below him, or too far to the side: it waits.
  for (auto [hx, hy] : {std::pair{475.0f, 200.0f}, std::pair{550.0f, 800.0f}, std::pair{400.0f, 800.0f}}) {
    // The first position is straight above the crusher at 475, 300. The other two are below it but
    // exactly 75 to the side, which is already too far.
    HeroX = hx;
    HeroY = hy;
    UpdateEnemies();
    EXPECT_EQ(e->ai, 0);
  }
  ClearPlays();
  // 74 to the side of 475, the last whole pixel that still sets it off.
  HeroX = 549.0f;
  HeroY = 800.0f;
  UpdateEnemies();
  EXPECT_EQ(e->ai, 1);
  EXPECT_TRUE(Played("fall"));
  UpdateEnemies();  // the first speed comes with this frame's steering
  EXPECT_EQ(e->y, 300.0f);
  std::vector<float> falls;
  int landedFrame = 0;
  for (int frame = 1; frame <= 400 && landedFrame == 0; ++frame) {
    // Read before the update, since the pass moves the enemy by the old speed and only then works
    // out the next one. Read afterwards, every value would be one frame late.
    const float fall = e->sy;  // this frame's move
    UpdateEnemies();
    if (e->ai == 2) {
      landedFrame = frame;
    } else {
      // The landing frame is left out, so the list holds only free fall and must never decrease.
      falls.push_back(fall);
    }
  }
  ASSERT_GT(landedFrame, 0);
  ASSERT_GE(falls.size(), 3u);
  // From rest each speed is the last times 0.9 plus 0.5: 0.5, then 0.95, then 1.355. The limit is
  // 5, where the drag of 0.5 cancels the gain.
  EXPECT_NEAR(falls[0], 0.5f, 1e-5f);
  EXPECT_NEAR(falls[1], 0.95f, 1e-5f);
  EXPECT_NEAR(falls[2], 1.355f, 1e-5f);
  for (size_t i = 1; i < falls.size(); ++i) ASSERT_GE(falls[i], falls[i - 1]);
  EXPECT_LT(falls.back(), 5.0f);
  EXPECT_TRUE(Played("crush"));
  // Landed: it stops and crumbles away 11 frames later (frames 0..3 at 0.35).
  const float restY = e->y;
  for (int i = 1; i <= 10; ++i) {
    UpdateEnemies();
    ASSERT_EQ(EnemyList.Count(), 1u) << i;
    EXPECT_EQ(e->y, restY);
  }
  UpdateEnemies();
  EXPECT_EQ(EnemyList.Count(), 0u);
}

TEST_F(Enemies, ALongCrusherFallTendsToFiveAFrame) {
  SetSlot(1, EnemyAIKind::Crusher);
  // The area must reach above the start at -2500, or the crusher would be put back at the area's
  // top instead of falling freely.
  AreaTop = -3000;
  const auto e = Spawn(1, 500, -2500);
  HeroX = 500.0f;
  HeroY = 900.0f;
  // After n steps the speed is 5 * (1 - 0.9^n). The first frame only sets it off, so 99 steps have
  // run and the speed is about 4.99985. It has fallen some 450 pixels by then and is still far
  // above the hero.
  for (int i = 0; i < 100; ++i) UpdateEnemies();
  const float before = e->y;
  UpdateEnemies();
  EXPECT_GT(e->y - before, 4.999f);
  EXPECT_LE(e->y - before, 5.0f);
}

TEST_F(Enemies, AreaKeepingAtTheBottomAndTheTop) {
  struct Case {
    const char* what;
    int32_t ai;
    float y;
    float expectY;  // NAN: not checked
    float expectSy;
    int32_t expectHp;
  };
  // Each row places the enemy just past a limit, or exactly on it. The limits are strict: a walker
  // at 1050 keeps its 3 hit points, at 1051 it has 0. For the falling walker at -101 the wrap
  // gives 1100 and speed -10, and steering makes that -9.8.
  const Case cases[] = {
      // The falling walker wraps round; its steering adds 0.2 afterwards.
      {"falling walker below 1100", EnemyAIKind::FallingWalker, 1101.0f, -100.0f, 0.2f, 3},
      {"falling walker above the top - 100", EnemyAIKind::FallingWalker, -101.0f, 1100.0f, -9.8f, 3},
      {"wanderer below the bottom", EnemyAIKind::Wanderer, 1001.0f, 1000.0f, -10.0f, 3},
      {"wanderer above the top", EnemyAIKind::Wanderer, -1.0f, 0.0f, 10.0f, 3},
      {"chain head below the bottom", EnemyAIKind::ChainHead, 1001.0f, 1001.0f, -10.0f, 3},
      {"walker below 1050", EnemyAIKind::Walker, 1051.0f, 1051.0f, 0.0f, 0},
      {"watcher below 1050", EnemyAIKind::Watcher, 1051.0f, 1051.0f, 0.0f, 0},
      {"slow wanderer below 1050", EnemyAIKind::SlowWanderer, 1051.0f, NAN, NAN, 0},
      {"turret below 1050", EnemyAIKind::Turret, 1060.0f, 1060.0f, 0.0f, 0},
      {"unlisted kind below 1050", 33, 1051.0f, 1051.0f, 0.0f, 0},
      {"walker at 1050", EnemyAIKind::Walker, 1050.0f, 1050.0f, 0.0f, 3},
      {"walker above the top", EnemyAIKind::Walker, -5.0f, 0.0f, 10.0f, 3},
      {"idle below 1050", EnemyAIKind::Idle, 1200.0f, 1200.0f, 0.0f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetSlot(1, c.ai);
    const auto e = Spawn(1, 500, 0);
    e->y = c.y;
    e->aitime = 50;  // no new wandering speeds this frame
    e->sx = 0.0f;
    UpdateEnemies();
    // NaN is never near anything, itself included, so a row that leaves a value open has to skip
    // the check.
    if (!std::isnan(c.expectY)) {
      EXPECT_NEAR(e->y, c.expectY, 1e-4f);
    }
    if (!std::isnan(c.expectSy)) {
      EXPECT_NEAR(e->sy, c.expectSy, 1e-4f);
    }
    EXPECT_EQ(e->hp, c.expectHp);
    EnemyList.Clear();
  }
}

TEST_F(Enemies, WalkersTurnAtTheAreaSides) {
  SetSlot(1, EnemyAIKind::Walker);
  const auto e = Spawn(1, 1012, 500);
  e->dir = 1;
  e->sx = 2.5f;
  UpdateEnemies();
  // 1012 plus 2.5 would be 1014.5, so it is held at 1014. The speed turns round and loses a tenth,
  // giving -2.25, and the push of 0.5 follows in the same frame.
  EXPECT_EQ(e->x, 1014.0f);
  EXPECT_EQ(e->dir, -1);
  EXPECT_NEAR(e->sx, -2.75f, 1e-5f);  // -2.25, then the push toward its new direction
}

TEST_F(Enemies, WalkersBounceOffWallsAndStartCrumblingWalls) {
  SetSlot(1, EnemyAIKind::Walker);
  // The last argument, 2, makes the tile a crumbling one. Its left edge is at 535 and the walker's
  // right edge starts at 520, so they meet after a few frames. The first bump must set fall to
  // 0.1.
  const auto crate = AddWall(kSolidTile, 560.0f, 500.0f, 2);
  const auto e = Spawn(1, 500, 500);
  e->dir = 1;
  for (int i = 0; i < 20 && e->dir != -1; ++i) UpdateEnemies();
  EXPECT_EQ(e->dir, -1);
  EXPECT_LE(e->sx, -2.5f);
  EXPECT_EQ(crate->fall, 0.1f);
}

TEST_F(Enemies, TheLedgeWalkerTurnsWhereTheGroundEnds) {
  SetSlot(1, EnemyAIKind::LedgeWalker);
  for (float x = 25.0f; x <= 525.0f; x += 50.0f) AddWall(kSolidTile, x, 975.0f);
  const auto e = Spawn(1, 300, 925);
  e->dir = 1;
  UpdateEnemies();
  EXPECT_EQ(e->dir, 1) << "ground ahead";
  // The last floor tile ends at 550, so from here there is nothing to stand on ahead.
  e->x = 560.0f;
  UpdateEnemies();
  EXPECT_EQ(e->dir, -1) << "no ground ahead";
  EXPECT_EQ(e->y, 925.0f);

  // The probe passes speed 0: one-way planks are no ground, it turns every
  // frame. A crumbling floor under the probe starts to fall.
  WallList.Clear();
  for (float x = 25.0f; x <= 975.0f; x += 50.0f) AddWall(kOneWayTile, x, 975.0f);
  const auto crumbling = AddWall(kSolidTile, 140.0f, 975.0f, 2);
  e->x = 700.0f;
  e->dir = 1;
  std::vector<int32_t> dirs;
  for (int i = 0; i < 4; ++i) {
    UpdateEnemies();
    dirs.push_back(e->dir);
  }
  EXPECT_EQ(dirs, (std::vector<int32_t>{-1, 1, -1, 1}));
  // The crumbling tile's right edge is at 165, while the enemy's own box ends at 195 and stays
  // above the floor. Only the probe ahead of it can reach the tile and start the fall.
  e->x = 215.0f;
  e->dir = -1;
  UpdateEnemies();
  EXPECT_EQ(crumbling->fall, 0.1f);
}

TEST_F(Enemies, StraightMoversExplodeOnWallsAndVanishBeyondTheArea) {
  SetSlot(1, EnemyAIKind::RiseFromBottom);
  SetSlot(2, EnemyAIKind::FromLeft);
  AddWall(kSolidTile, 500.0f, 450.0f);
  // The drift is set to 0 so that it rises straight into the tile. The gap from its top at 580 to
  // the tile's bottom at 475 takes about 27 frames at 4 a frame.
  Spawn(1, 500, 600)->sx = 0.0f;
  ClearPlays();
  for (int i = 0; i < 60 && !EnemyList.Empty(); ++i) UpdateEnemies();
  EXPECT_TRUE(EnemyList.Empty());
  EXPECT_EQ(CountParticles(22), 1);
  EXPECT_TRUE(Played("crush"));

  ParticleList.Clear();
  ClearPlays();
  // At 4 a frame it stands at 1070, 1074 and 1078. Only the third is beyond the limit of 1074, and
  // leaving that way makes neither particles nor sound.
  const auto e = Spawn(2, 1066, 300);
  e->sy = 0.0f;
  UpdateEnemies();
  UpdateEnemies();
  EXPECT_EQ(EnemyList.Count(), 1u) << "at 1074 it is not yet beyond";
  UpdateEnemies();
  EXPECT_TRUE(EnemyList.Empty());
  EXPECT_EQ(ParticleList.Count(), 0u);
  EXPECT_FALSE(Played("crush"));
}

TEST_F(Enemies, ABouncerShakesTheScreenOnlyWhenNoStrongerQuakeRuns) {
  SetSlot(1, EnemyAIKind::Bouncer, 3, 60, 60);
  for (float x = 325.0f; x <= 675.0f; x += 50.0f) AddWall(kSolidTile, x, 700.0f);
  struct Case {
    int32_t quakeBefore, powerBefore, quakeAfter, powerAfter;
  };
  // The deciding value is a remaining time of 50. At 49 the bounce replaces both time and power,
  // even a weaker rest of 2; at 50 or more it leaves both as they were.
  for (const Case& c : {Case{0, 0, 50, 10}, Case{49, 2, 50, 10}, Case{50, 3, 50, 3}, Case{80, 4, 80, 4}}) {
    const auto e = Spawn(1, 500, 600);
    QuakeTime = c.quakeBefore;
    QuakePower = c.powerBefore;
    int frame = 0;
    while (++frame < 200 && !(e->sy < -20.0f)) UpdateEnemies();
    ASSERT_LT(e->sy, -20.0f) << "a bounce 10 times the push-away";
    EXPECT_GE(e->sy, -50.0f);
    EXPECT_EQ(QuakeTime, c.quakeAfter) << c.quakeBefore;
    EXPECT_EQ(QuakePower, c.powerAfter) << c.quakeBefore;
    EnemyList.Clear();
  }
}

TEST_F(Enemies, TheTurretTurnsOneDegreeAFrameTowardTheHero) {
  SetSlot(1, EnemyAIKind::Turret);
  struct Case {
    const char* what;
    int32_t start;
    float heroDx, heroDy;
    int frames;   // frames until it stops turning
    int32_t end;  // where it stops
  };
  const Case cases[] = {
      {"hero straight above", 0, 0.0f, -300.0f, 90, -90},
      {"hero level on its left", 0, -300.0f, 0.0f, 180, 180},
      {"hero level on its right", 0, 300.0f, 0.0f, 0, 0},
      {"hero straight below, from 359: the long way", 359, 0.0f, 300.0f, 269, 90},
      {"hero straight below, from 10", 10, 0.0f, 300.0f, 80, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto e = Spawn(1, 600, 500);
    e->CellEye = c.start;
    HeroX = 600.0f + c.heroDx;
    HeroY = 500.0f + c.heroDy;
    int moves = 0;
    // 400 frames outlast the longest turn of 269, so a turret that overshot or swung about its
    // target would show up as extra moves. Angles grow clockwise on the screen: below is 90, above
    // -90. From 359 it counts down to 90 and does not cross 360, which would take 91 steps.
    for (int i = 0; i < 400; ++i) {
      const int32_t before = e->CellEye;
      UpdateEnemies();
      if (e->CellEye != before) {
        ASSERT_EQ(std::abs(e->CellEye - before), 1) << "frame " << i;
        ++moves;
      }
    }
    EXPECT_EQ(moves, c.frames);
    EXPECT_EQ(e->CellEye, c.end);
    EXPECT_EQ(e->x, 600.0f);
    EXPECT_EQ(e->y, 500.0f);
    EnemyList.Clear();
  }
}

TEST_F(Enemies, ABilliardKnocksTouchingEnemiesByItsContactKind) {
  for (int32_t contact : {0, 1, 2, 3, 4, 5}) {
    SCOPED_TRACE("contact " + std::to_string(contact));
    SetSlot(1, EnemyAIKind::Billiard, contact);
    SetSlot(2, EnemyAIKind::Idle);
    const auto shown = Spawn(2, 520, 500);
    const auto hidden = Spawn(2, 480, 500);
    hidden->hide = 1;
    const auto dying = Spawn(2, 500, 520);
    dying->hp = kMin;  // a script may set any value
    const auto resting = Spawn(2, 500, 480);
    resting->dont = 5;
    const auto far = Spawn(2, 700, 500);
    // Spawned last, so its turn comes after those of the enemies around it. Their own countdown
    // for this pass is over when it hits them, and dont can be compared exactly.
    const auto ball = Spawn(1, 500, 500);
    ball->sx = 0.0f;
    ball->sy = 0.0f;
    ClearPlays();
    UpdateEnemies();
    // Only these contact kinds strike other enemies. With the rest the ball passes through and
    // nobody loses anything.
    const bool hits = contact == 0 || contact == 4 || contact == 5;
    for (const auto& o : {shown, hidden, dying}) {
      EXPECT_EQ(o->dont, hits ? 135 : 0);
      if (hits) {
        EXPECT_GE(std::fabs(o->sx), 6.0f);
      }
    }
    if (hits) {
      // Each is pushed away from the ball's centre: the one at 520 to the right, the one at 480 to
      // the left, the one at 520 down downwards. Being hidden does not protect from the blow.
      EXPECT_GE(shown->sx, 6.0f);
      EXPECT_LE(shown->sx, 10.0f);
      EXPECT_LE(hidden->sx, -6.0f);
      EXPECT_GE(dying->sy, 6.0f);
    }
    EXPECT_EQ(shown->hp, hits ? 2 : 3);
    EXPECT_EQ(hidden->hp, hits ? 2 : 3);
    EXPECT_EQ(dying->hp, kMin) << "the loss saturates";
    EXPECT_EQ(resting->hp, 3);
    // A non-zero dont shields it from the hit and still counts down by one.
    EXPECT_EQ(resting->dont, 4);
    EXPECT_EQ(far->hp, 3);
    // Three enemies are struck, the shown, the hidden and the dying one, so 3 hit points go to 0.
    EXPECT_EQ(ball->hp, hits ? 0 : 3) << "one hit point per enemy hit";
    EXPECT_EQ(Played("crush"), hits);
    EnemyList.Clear();
  }
}

TEST_F(Enemies, ABilliardBouncesOffTheAreaEdgesUnlessIntangible) {
  struct Case {
    int32_t contact;
    float x, y, sx, sy;
    float expectSx, expectSy;
    int32_t expectHp;
  };
  const Case cases[] = {
      {0, -5.0f, 500.0f, -2.0f, 1.0f, 2.0f, 1.0f, 2},
      {1, 1030.0f, 1010.0f, 2.0f, 3.0f, -2.0f, -3.0f, 1},
      {4, 500.0f, -3.0f, 0.5f, -1.0f, 0.5f, 1.0f, 2},
      {3, -5.0f, -5.0f, -2.0f, -1.0f, -2.0f, -1.0f, 3},
  };
  for (const Case& c : cases) {
    SetSlot(1, EnemyAIKind::Billiard, c.contact);
    const auto e = Spawn(1, 0, 0);
    // Starts one step back, so that the frame's own move brings it exactly to the position in the
    // table. Each edge costs a hit point: the corner case touches two and ends with 1. Contact
    // kind 3 flies on unchanged.
    e->x = c.x - c.sx;
    e->y = c.y - c.sy;
    e->sx = c.sx;
    e->sy = c.sy;
    UpdateEnemies();
    EXPECT_EQ(e->sx, c.expectSx) << c.contact;
    EXPECT_EQ(e->sy, c.expectSy) << c.contact;
    EXPECT_EQ(e->hp, c.expectHp) << c.contact;
    EnemyList.Clear();
  }
}

TEST_F(Enemies, ChainBodiesMoveByTheStepOfTheHeadBeforeThem) {
  SetSlot(1, EnemyAIKind::ChainHead);
  SetSlot(2, EnemyAIKind::ChainBody);
  // List order matters here: a body copies the step of a head that has already moved in this pass.
  // This one comes before the head and so stays where it is.
  const auto before = Spawn(2, 300, 500);
  const auto head = Spawn(1, 400, 500);
  const auto after = Spawn(2, 460, 500);
  head->sx = 3.0f;
  head->sy = -2.0f;
  head->aitime = 100;
  UpdateEnemies();
  EXPECT_EQ(head->x, 403.0f);
  EXPECT_EQ(head->y, 498.0f);
  EXPECT_EQ(after->x, 463.0f);
  EXPECT_EQ(after->y, 498.0f);
  EXPECT_EQ(before->x, 300.0f);
  EXPECT_EQ(before->y, 500.0f);
  // Near the hero it backs away from him.
  HeroX = 500.0f;
  HeroY = 600.0f;
  head->aitime = 50;
  head->sx = 0.0f;
  head->sy = 0.0f;
  UpdateEnemies();
  EXPECT_EQ(head->sx, -1.0f);
  EXPECT_EQ(head->sy, -1.0f);
}

TEST_F(Enemies, TheDiverSweepsDivesAtASideWrapsAndSweepsAgainNearTheHero) {
  SetSlot(1, EnemyAIKind::Diver);
  const auto e = Spawn(1, 500, 500);
  e->dir = 1;
  HeroX = 300.0f;
  HeroY = 500.0f;
  int frame = 0;
  // aitime holds the phase: 0 sweeps sideways, 1 dives upwards and 2 downwards. The loop ends in
  // the frame in which the side is reached and a dive is chosen.
  for (; frame < 200 && e->aitime == 0; ++frame) {
    const float x = e->x;
    UpdateEnemies();
    if (e->aitime == 0) {
      ASSERT_EQ(e->x - x, 5.0f) << "sweeping at 5";
    }
  }
  ASSERT_TRUE(e->aitime == 1 || e->aitime == 2);
  EXPECT_EQ(e->x, 974.0f) << "held at the side";
  const int32_t diveDir = e->aitime;
  bool wrapped = false;
  for (; frame < 800 && e->aitime != 0; ++frame) {
    const float y = e->y;
    UpdateEnemies();
    // trig becomes non-zero at the wrap. That frame jumps across the area, so it is kept out of
    // the step check below: it enters at -40 or 1040 and moves 4, giving -36 or 1036. Only after
    // the wrap may it return to sweeping, once it is within 20 of the hero's height.
    if (e->trig != 0 && !wrapped) {
      wrapped = true;
      EXPECT_EQ(e->y, diveDir == 2 ? -36.0f : 1036.0f) << "wrapped, then a dive step";
    } else if (e->aitime != 0) {
      ASSERT_NEAR(e->y - y, diveDir == 2 ? 4.0f : -4.0f, 1e-3f);
    }
  }
  ASSERT_TRUE(wrapped);
  ASSERT_EQ(e->aitime, 0);
  EXPECT_LT(std::fabs(HeroY - e->y), 20.0f);
  EXPECT_EQ(e->dir, -1) << "toward the hero";
  const float x = e->x;
  UpdateEnemies();
  EXPECT_EQ(e->x, x - 5.0f);
  EXPECT_EQ(e->trig, 0);
}

TEST_F(Enemies, TheFloaterIsPushedFromUnderWallsAndKeptFromTheSides) {
  SetSlot(1, EnemyAIKind::Floater, 3, 40, 40);
  struct Case {
    const char* what;
    float wallX, wallY;
    float sx;  // after one frame
  };
  // The floater at 500, 500: wall tiles 50 wide, so a wall within 45 to the
  // side counts.
  const Case cases[] = {
      {"above on its right", 520.0f, 300.0f, -2.0f},
      {"above on its left", 456.0f, 201.0f, 2.0f},
      {"300 above", 500.0f, 200.0f, 0.0f},
      {"45 to the side", 545.0f, 400.0f, 0.0f},
      {"below", 510.0f, 560.0f, 0.0f},
  };
  // Both limits are strict. A tile 299 above and 44 to the side still pushes the floater away at
  // speed 2, while one exactly 300 above or 45 to the side does not.
  for (const Case& c : cases) {
    WallList.Clear();
    AddWall(kSolidTile, c.wallX, c.wallY);
    const auto e = Spawn(1, 500, 500);
    UpdateEnemies();
    EXPECT_EQ(e->sx, c.sx) << c.what;
    EnemyList.Clear();
  }
  WallList.Clear();
  // Near a side it drifts inwards; an area under 100 wide holds it at the
  // right bound (the left test comes first).
  const auto e = Spawn(1, 20, 500);
  UpdateEnemies();
  EXPECT_EQ(e->x, 50.0f);
  EXPECT_NEAR(e->sx, 0.075f, 1e-6f) << "0.1 inwards, then its drag";
  // Now the bounds cross: the left one stays at 50 and the right one becomes 60 - 50 = 10. From 30
  // it is first moved to 50 and then, being beyond 10, to 10.
  AreaRight = 60;
  e->x = 30.0f;
  UpdateEnemies();
  EXPECT_EQ(e->x, 10.0f);
}

TEST_F(Enemies, TheJumpingFishLeapsFromBelowTheArea) {
  SetSlot(1, EnemyAIKind::JumpingFish, 3, 40, 40);
  Water = 800;
  HeroX = 600.0f;
  const auto e = Spawn(1, 500, 1000);
  ClearPlays();
  std::vector<int> launches;
  float top = 2000.0f;
  int topFrame = 0;
  int splashes = 0;
  for (int frame = 1; frame <= 700; ++frame) {
    const size_t particles = ParticleList.Count();
    UpdateEnemies();
    // Only UpdateEnemies runs here and nothing ages the particles, so the growth of the list is
    // the number of splashes in this frame.
    splashes += static_cast<int>(ParticleList.Count() - particles);
    // Exact comparison works because the launch sets this speed outright and every later frame of
    // the leap has a different one.
    if (e->sy == -10.0f) {
      launches.push_back(frame);
      EXPECT_EQ(e->y, 1090.0f) << "launched from 1100";
      EXPECT_EQ(e->sx, e->x < 600.0f ? 5.5f : -5.5f);
    }
    if (launches.size() == 1 && e->y < top) {
      top = e->y;
      topFrame = frame;
    }
  }
  ASSERT_GE(launches.size(), 3u);
  EXPECT_TRUE(Played("bulp"));
  // Speed falls by 0.1 a frame, so the rise is 10 + 9.9 + ... + 0.1 = 505, from 1100 to 595. Those
  // are 100 moves, the first in the launch frame itself, hence 99 frames from launch to top.
  EXPECT_NEAR(top, 595.0001f, 1e-4f);
  EXPECT_EQ(topFrame - launches[0], 99);
  EXPECT_EQ(launches[1] - launches[0], 211);
  EXPECT_EQ(launches[2] - launches[1], 211);
  EXPECT_EQ(splashes % 3, 0);
  EXPECT_GE(splashes, 6) << "three at each pass through the water line";
}

// --- Animation and the pass ----------------------------------------------------------

TEST_F(Enemies, FrameAnimationLoopsOrSwingsAndFreezeHoldsIt) {
  SetSlot(1, EnemyAIKind::Idle, 3, 40, 40, 3, 0);
  const auto loop = Spawn(1, 500, 500);
  // In this mode a step is 0.2, so four pictures last 20 steps.
  for (int step = 1; step <= 20; ++step) {
    UpdateEnemies();
    if (step < 20) {
      ASSERT_GT(loop->frame, 0.0f) << step;
    }
  }
  EXPECT_EQ(loop->frame, 0.0f) << "wraps in step 20";
  EnemyList.Clear();

  SetSlot(1, EnemyAIKind::Idle, 3, 40, 40, 3, 1);
  const auto swing = Spawn(1, 500, 500);
  std::vector<float> frames;
  for (int step = 0; step < 40; ++step) {
    UpdateEnemies();
    frames.push_back(swing->frame);
  }
  // The swinging mode steps by 0.25. The 16th step reaches 4.0 and is set to 3.0; from there 15
  // steps down give -0.75, and the next would be -1 and is set to 0.
  EXPECT_EQ(frames[14], 3.75f);
  EXPECT_EQ(frames[15], 3.0f) << "turns at 4.0";
  EXPECT_EQ(frames[16], 2.75f);
  EXPECT_EQ(frames[30], -0.75f) << "frames between -1 and 0 occur";
  EXPECT_EQ(frames[31], 0.0f) << "turns at -1";
  EXPECT_EQ(frames[32], 0.25f);

  SetSlot(1, EnemyAIKind::Walker, 3, 40, 40, 3, 0);
  swing->freeze = 1;
  // It was spawned as an idle enemy with speed 0, so the change of kind alone would not move it in
  // this frame.
  swing->sx = 2.5f;
  const float frame = swing->frame;
  UpdateEnemies();
  EXPECT_EQ(swing->frame, frame);
  EXPECT_EQ(swing->x, 502.5f) << "a frozen enemy still moves";
}

TEST_F(Enemies, HiddenEnemiesStayAsTheyAreAndRemovedOnesAreGone) {
  SetSlot(1, EnemyAIKind::Walker);
  SetSlot(2, EnemyAIKind::FromLeft);
  // At 1100 a visible walker would lose its hit points for being below 1050. Keeping all 3 shows
  // that the pass skips hidden enemies altogether.
  const auto hidden = Spawn(1, 500, 1100);
  hidden->hide = 1;
  const auto mover = Spawn(2, 1080, 500);
  for (int i = 0; i < 3; ++i) UpdateEnemies();
  EXPECT_EQ(hidden->x, 500.0f);
  EXPECT_EQ(hidden->sx, 2.5f);
  EXPECT_EQ(hidden->frame, 0.0f);
  EXPECT_EQ(hidden->hp, 3) << "not kept in the area either";
  EXPECT_FALSE(EnemyList.Contains(mover));
  EXPECT_EQ(EnemyList.Count(), 1u);
}

TEST_F(Enemies, AnEnemyOfASlotOutsideOneToFiveStandsStill) {
  SetSlot(1, EnemyAIKind::Walker);
  const auto e = Spawn(1, 500, 500);
  // Has to be set after spawning, since SpawnEnemy refuses such a slot. The speed of 2.5 is left
  // from its start as a walker, and it must neither move the enemy nor be changed.
  e->tip = 9;  // as a script can set it
  UpdateEnemies();
  // Kind 0, no picture, no frames: it stands and keeps its speed.
  EXPECT_EQ(e->x, 500.0f);
  EXPECT_EQ(e->sx, 2.5f);
  EXPECT_NEAR(e->frame, 0.2f, 1e-6f);
}

}  // namespace
