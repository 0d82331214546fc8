// Subjects: the animation kinds, the moves with and without walls, the
// pushes, the area keeping, the contact with the hero and the steering.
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
#include "play/hero_controls.h"
#include "play/subjects.h"
#include "support/hero_fixture.h"

namespace {

using testsupport::AddWall;
using testsupport::kSolidTile;

// Drives UpdateSubjects directly: a test appends subjects to the shared SubjectList, sets the
// hero's globals, calls the update once per frame and reads the same objects back. Since lists and
// globals outlive a single table case, looping tests have to clear what an earlier case left.
class Subjects : public testsupport::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    // Parks the hero far from the subjects, which mostly stand near 500, so that a test without
    // contact in mind gets none. Tests that need him near set HeroX and HeroY themselves.
    HeroX = 5000.0f;
    HeroY = 5000.0f;
  }

  // A shown subject of the current area with a w x h picture, as CreateSubject
  // leaves it (AREAIGNORE 1, Maxs 2), facing right.
  static std::shared_ptr<SbType> Add(float x, float y, int w = 40, int h = 40) {
    auto s = std::make_shared<SbType>();
    s->image = pf::CreatePicture(w, h);
    s->x = x;
    s->y = y;
    s->Area = CurrentArea;
    // With 1 the area's sides do not turn or clamp the subject; the patrol test sets it to 0 to
    // get that.
    s->AREAIGNORE = 1;
    s->Maxs = 2.0f;
    s->Dir = 1;
    s->AI = 99;  // no steering unless a test sets one
    // The list and the caller share the subject, so the returned handle stays valid after
    // SubjectList.Clear().
    SubjectList.Append(s);
    return s;
  }

  // Finds any particle of the kind still in the list, whoever spawned it, so ParticleList must be
  // cleared between cases.
  static bool HasParticle(int32_t kind) {
    for (const auto& p : ParticleList)
      if (p->tip == kind) return true;
    return false;
  }
  // A nonzero time in the sound's guard slot counts as played. The slot keeps its value, so it
  // must be zeroed before the action under test.
  static bool Played(const char* name) { return SoundLastPlayed[FindSfx(name)->guardSlot] != 0; }
};

TEST_F(Subjects, AnimationKinds) {
  struct Case {
    const char* what;
    int32_t tip;
    float step;
    int32_t begin, max;
    std::vector<float> frames;  // after each update, from frame 0
  };
  // The expected frames show where each kind turns. Loop with step 0.25 over 1 to 3 starts at 0,
  // below its first frame, and jumps to 3.0; it then runs through 3.75, and the next step,
  // reaching 4.0, gives 1.0. Ping-pong shows 3.5 and then 3.0, so 4.0 itself does not appear, and
  // at the bottom 0.0 shows twice before it climbs again.
  const Case cases[] = {
      {"once stops past its last frame", SubjectAnimKind::Once, 0.4f, 0, 3,
       {0.4f, 0.8f, 1.2f, 1.6f, 2.0f, 2.4f, 2.8f, 3.2000003f, 3.2000003f, 3.2000003f}},
      {"once is cut to the last frame", SubjectAnimKind::Once, 1.5f, 0, 2, {1.5f, 2.0f, 2.0f}},
      {"loop below its first frame jumps to the last", SubjectAnimKind::Loop, 0.25f, 1, 3,
       {3.0f, 3.25f, 3.5f, 3.75f, 1.0f, 1.25f}},
      {"ping-pong turns at 4.0 and at -0.5", SubjectAnimKind::PingPong, 0.5f, 0, 3,
       {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 3.0f, 2.5f, 2.0f, 1.5f, 1.0f, 0.5f, 0.0f, 0.0f, 0.5f}},
      {"still", SubjectAnimKind::Still, 0.5f, 0, 3, {0.0f, 0.0f}},
      {"no frames", SubjectAnimKind::Loop, 0.5f, 0, 0, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SubjectList.Clear();
    const auto s = Add(500.0f, 500.0f);
    s->AnimTip = c.tip;
    s->AnimSp = c.step;
    s->BeginFr = c.begin;
    s->MaxFr = c.max;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      UpdateSubjects();
      EXPECT_FLOAT_EQ(s->fr, c.frames[i]) << c.what << ", update " << i + 1;
    }
    // EXPECT_FLOAT_EQ above tolerates a few units in the last place; this one does not, so
    // 3.2000003f has to come from adding 0.4f eight times in float.
    EXPECT_EQ(s->fr, c.frames.back()) << c.what << ": the last frame exactly";
  }
}

TEST_F(Subjects, APatrolRunsAtItsTopSpeedAndTurnsAtTheAreaSide) {
  const auto s = Add(1000.0f, 500.0f);
  s->AI = SubjectAIKind::PatrolX;
  s->AREAIGNORE = 0;
  std::vector<float> xs;
  for (int frame = 1; frame <= 14; ++frame) {
    UpdateSubjects();
    xs.push_back(s->x);
    // The turn falls in update 14, so the direction is checked up to 13 only.
    if (frame < 14) {
      ASSERT_EQ(s->Dir, 1) << frame;
    }
  }
  // The first update leaves x alone, because the subject still has no speed when it moves; the
  // speed chosen then works from the second one on. Update n thus ends at 1000 + 2 * (n - 1),
  // which is 1024 at n = 13. Update 14 would reach 1026, is clamped to 1024 and already leaves sx
  // at -2, so the next one gives 1022.
  EXPECT_EQ(xs[0], 1000.0f);
  for (int frame = 2; frame <= 13; ++frame) EXPECT_EQ(xs[frame - 1], 1000.0f + 2.0f * (frame - 1)) << frame;
  EXPECT_EQ(xs[13], 1024.0f) << "clamped";
  EXPECT_EQ(s->Dir, -1);
  EXPECT_EQ(s->sx, -2.0f);
  UpdateSubjects();
  EXPECT_EQ(s->x, 1022.0f);
}

TEST_F(Subjects, ASolidSubjectWithMassSinksAndBouncesOffTheFloor) {
  AddWall(kSolidTile, 475.0f, 900.0f);
  const auto s = Add(475.0f, 850.0f);
  s->AI = SubjectAIKind::Follower;
  s->Coll = SubjectCollideKind::Solid;
  s->Mass = 1.0f;
  float y = s->y;
  int frame = 0;
  // Sinking changes y by Mass and leaves sy at 0, so a nonzero sy marks the bounce. The 40 rounds
  // are only a bound: without a floor the loop would run out with sy still 0 and the range check
  // below would fail.
  for (; frame < 40; ++frame) {
    UpdateSubjects();
    // Leaving before y is updated keeps the last height before the touch, which the subject must
    // be put back to.
    if (s->sy != 0.0f) break;
    ASSERT_EQ(s->y, y + 1.0f) << frame;
    y = s->y;
  }
  EXPECT_EQ(s->y, y) << "back at its old y";
  EXPECT_GE(s->sy, -5.0f);
  EXPECT_LE(s->sy, -3.0f);
}

// The anchor overlaps its neighbour, 30 apart with pictures 40 wide, but not the subject 100 away.
// The ball lies to the left and a little below, so it is pushed to negative xx and positive yy.
// The kind 4 particle sits right on the anchor and still gets no push. The anchor's own speed
// changes too, though its place does not.
TEST_F(Subjects, AnAnchorStaysAndPushesBallsAndSubjectsAway) {
  const auto anchor = Add(500.0f, 500.0f);
  anchor->Coll = SubjectCollideKind::Anchor;
  anchor->sx = 3.0f;
  anchor->sy = 3.0f;
  const auto other = Add(530.0f, 500.0f);
  other->AI = SubjectAIKind::Follower;  // no drag on its pushed speed
  const auto far = Add(600.0f, 500.0f);
  auto ball = std::make_shared<PType>();
  ball->tip = 5;
  ball->x = 470.0f;
  ball->y = 510.0f;
  ParticleList.Append(ball);
  auto dust = std::make_shared<PType>();
  dust->tip = 4;
  dust->x = 500.0f;
  dust->y = 500.0f;
  ParticleList.Append(dust);
  UpdateSubjects();
  EXPECT_EQ(anchor->x, 500.0f);
  EXPECT_EQ(anchor->y, 500.0f);
  EXPECT_LE(anchor->sx, -3.0f);
  EXPECT_GE(other->sx, 3.0f);
  EXPECT_LE(other->sx, 5.0f);
  EXPECT_LE(ball->xx, -3.0f);
  EXPECT_GE(ball->yy, 3.0f);
  EXPECT_EQ(dust->xx, 0.0f);
  EXPECT_EQ(far->sx, 0.0f);
  EXPECT_NE(other->x, 530.0f) << "the free subject moves by its push in its own update";
}

TEST_F(Subjects, OnlyShownSubjectsOfTheCurrentAreaAct) {
  const auto hidden = Add(500.0f, 500.0f);
  hidden->Hide = 1;
  // A speed of 2 would bring an acting subject to 502, so an unchanged 500 shows that it was
  // skipped.
  hidden->sx = 2.0f;
  const auto elsewhere = Add(500.0f, 500.0f);
  elsewhere->Area = 2;
  elsewhere->sx = 2.0f;
  UpdateSubjects();
  EXPECT_EQ(hidden->x, 500.0f);
  EXPECT_EQ(elsewhere->x, 500.0f);
}

TEST_F(Subjects, DirectionZeroBecomesARandomSide) {
  bool left = false, right = false;
  // If both sides are equally likely, 20 draws miss one of them about once in 524288 runs (2 /
  // 2^20).
  for (int i = 0; i < 20; ++i) {
    const auto s = Add(500.0f, 500.0f);
    s->Dir = 0;
    UpdateSubjects();
    ASSERT_TRUE(s->Dir == 1 || s->Dir == -1);
    left |= s->Dir == -1;
    right |= s->Dir == 1;
    SubjectList.Clear();
  }
  EXPECT_TRUE(left && right);
}

TEST_F(Subjects, ContactWithTheHeroByKind) {
  struct Case {
    int32_t kind;
    const char* sound;
    int32_t particle;
    int32_t hp, invulnerable, star;
  };
  // The hero starts at 70 health, so Hurt takes 10 and HurtBump 5, while the other two kinds take
  // none.
  const Case cases[] = {
      {SubjectContactKind::Bump, "list", 50, 70, 0, 0},
      {SubjectContactKind::Hurt, "list", 50, 60, 150, 0},
      {SubjectContactKind::HopAway, "list", 50, 70, 0, 0},
      {SubjectContactKind::HurtBump, "crush", 52, 65, 150, 60},
  };
  struct Mode {
    int32_t state, door;
    bool acts;
  };
  // Frozen counts as touchable like normal; an open door value, hiding or a vehicle each suppress
  // the contact.
  const Mode modes[] = {{kHeroNormal, 0, true},   {kHeroFrozen, 0, true},   {kHeroNormal, 1, false},
                        {kHeroHiding, 0, false},  {kHeroInVehicle, 0, false}};
  for (const Case& c : cases) {
    for (const Mode& m : modes) {
      SCOPED_TRACE("kind " + std::to_string(c.kind) + " mode " + std::to_string(m.state) + " door " +
                   std::to_string(m.door));
      SubjectList.Clear();
      ParticleList.Clear();
      // Played and HasParticle see leftovers, and an InvulnerableTime of 150 from a Hurt case
      // would spoil the checks for 0, so the whole state is reset for each combination.
      SoundLastPlayed.fill(0);
      HeroHp = 70;
      InvulnerableTime = 0;
      HeroStar = 0;
      JumpForm = 0;
      HeroSX = HeroSY = HeroNSX = 0.0f;
      HeroJump = 0;
      HeroState = m.state;
      HeroDoor = m.door;
      HeroX = 500.0f;
      HeroY = 500.0f;
      // The subject stands 30 to the hero's right, which fixes the signs below: it is pushed to
      // positive sx, the hero to negative speeds.
      const auto s = Add(530.0f, 500.0f);
      s->ToHero = c.kind;
      UpdateSubjects();
      EXPECT_EQ(Played(c.sound), m.acts);
      EXPECT_EQ(HasParticle(c.particle), m.acts);
      if (!m.acts) {
        EXPECT_EQ(HeroHp, 70);
        EXPECT_EQ(s->sx, 0.0f);
        continue;
      }
      EXPECT_EQ(HeroHp, c.hp);
      EXPECT_EQ(InvulnerableTime, c.invulnerable);
      EXPECT_EQ(HeroStar, c.star);
      if (c.kind == SubjectContactKind::Bump) {
        EXPECT_EQ(JumpForm, 1);
        EXPECT_GE(s->sx, 3.0f);
        EXPECT_LE(HeroSX, -3.0f);
        EXPECT_GE(HeroSX, -5.0f);
        EXPECT_LE(HeroSY, -3.0f);
      }
      if (c.kind == SubjectContactKind::HopAway) {
        EXPECT_EQ(s->sy, -7.0f);
        EXPECT_GE(s->sx, 3.0f);
      }
      if (c.kind == SubjectContactKind::HurtBump) {
        // The push goes into HeroNSX here, not HeroSX, and its range is 2.5 times that of Bump: 3
        // to 5 becomes 7.5 to 12.5.
        EXPECT_LE(HeroNSX, -7.5f);
        EXPECT_GE(HeroNSX, -12.5f);
        EXPECT_LE(HeroSY, -7.5f);
        EXPECT_EQ(HeroJump, 1);
      }
    }
  }
  // The last mode leaves the global HeroState at kHeroInVehicle, so it is put back.
  HeroState = kHeroNormal;
  HeroDoor = 0;
}

TEST_F(Subjects, APlatformCarriesTheHeroByItsOwnMove) {
  struct Case {
    float x, sx;
    float heroSY;
    int32_t grab;
    bool carries;
    float heroX;  // after the frame
  };
  // The hero starts at the platform's x and ends there too when carried: 500.5 + 1.5 = 502.0.
  // Measuring the move from a whole-number old x of 500 would give 2.0 and so 502.5.
  const Case cases[] = {
      {500.5f, 1.5f, 0.0f, 0, true, 502.0f},    // not 502.5: the move is taken in float
      {-500.5f, 1.5f, 0.0f, 0, true, -499.0f},  // not -499.5
      {300.0f, -2.0f, 2.0f, 0, true, 298.0f},
      {300.0f, 1.0f, -0.5f, 0, false, 300.0f},  // rising through it
      {300.0f, 1.0f, 0.0f, 1, false, 300.0f},   // hanging on a ledge
  };
  for (const Case& c : cases) {
    SubjectList.Clear();
    // Widens the area to the left so that the case at -500.5 lies inside it.
    AreaLeft = -2000;
    const auto s = Add(c.x, 600.0f, 100, 30);
    s->ToHero = SubjectContactKind::Platform;
    s->sx = c.sx;
    HeroX = c.x;
    HeroY = 575.0f;
    HeroSY = c.heroSY;
    HeroGrab = c.grab;
    // HeroColl and JumpForm start at 0 so that a 1 afterwards can only come from this update.
    HeroColl = 0;
    JumpForm = 0;
    UpdateSubjects();
    EXPECT_EQ(HeroX, c.heroX) << c.x;
    EXPECT_EQ(HeroY, c.carries ? 570.0f : 575.0f) << c.x;
    EXPECT_EQ(HeroColl, c.carries ? 1 : 0) << c.x;
    EXPECT_EQ(JumpForm, c.carries ? 1 : 0) << c.x;
    EXPECT_EQ(HasParticle(50), c.carries) << c.x;
    // The cases that do not carry come after ones that do, and would otherwise find their kind 50
    // particle.
    ParticleList.Clear();
  }
}

// Toward the hero is positive on both axes. A follower gains 0.25 per frame, but above Maxs (2) it
// is slowed instead: 2.2 * 0.95 = 2.09, and -2.2 becomes -2.09 although the hero lies the other
// way. A patrol zeroes the speed across its axis, and moving away sets it to 1 at once.
TEST_F(Subjects, SteeringByKind) {
  struct Case {
    const char* what;
    int32_t ai, follow;
    float sx, sy;              // before the frame
    float expectSx, expectSy;  // after it
    int32_t expectDir;
  };
  // The hero is to the right of and below the subject.
  const Case cases[] = {
      {"follower toward", SubjectAIKind::Follower, 1, 0.0f, 0.0f, 0.25f, 0.25f, 1},
      {"follower away", SubjectAIKind::Follower, 2, 0.0f, 0.0f, -0.25f, -0.25f, 1},
      {"follower at its top speed", SubjectAIKind::Follower, 1, 2.2f, -2.2f, 2.09f, -2.09f, 1},
      {"follower without follow", SubjectAIKind::Follower, 0, 1.0f, 1.0f, 1.0f, 1.0f, 1},
      {"patrol x toward", SubjectAIKind::PatrolX, 1, 0.0f, 1.0f, 0.25f, 0.0f, 1},
      {"patrol x away: a whole 1", SubjectAIKind::PatrolX, 2, 0.0f, 1.0f, -1.0f, 0.0f, -1},
      {"patrol y away: a whole 1", SubjectAIKind::PatrolY, 2, 1.0f, 0.0f, 0.0f, -1.0f, 1},
      {"patrol y at Maxs", SubjectAIKind::PatrolY, 0, 1.0f, 0.0f, 0.0f, 2.0f, 1},
      {"halt", SubjectAIKind::Halt, 0, 3.0f, 3.0f, 0.0f, 0.0f, 1},
  };
  for (const Case& c : cases) {
    SubjectList.Clear();
    const auto s = Add(500.0f, 500.0f);
    s->AI = c.ai;
    s->Follow = c.follow;
    s->Coll = SubjectCollideKind::Anchor;  // it keeps its place
    s->sx = c.sx;
    s->sy = c.sy;
    HeroX = 700.0f;
    HeroY = 700.0f;
    UpdateSubjects();
    // Compared with a tolerance, since products such as 2.2f * 0.95f need not equal the nearest
    // float to 2.09.
    EXPECT_NEAR(s->sx, c.expectSx, 1e-6f) << c.what;
    EXPECT_NEAR(s->sy, c.expectSy, 1e-6f) << c.what;
    EXPECT_EQ(s->Dir, c.expectDir) << c.what;
  }
}

TEST_F(Subjects, AWandererDrawsNewSpeedsWhenItsTimeRunsOut) {
  const auto s = Add(500.0f, 500.0f);
  s->AI = SubjectAIKind::Wanderer;
  s->Coll = SubjectCollideKind::Anchor;
  // The first update only counts down to 1 and slows sx by the factor 0.95. The second reaches 0
  // and redraws both speeds from -4 up to below 4 and the time from 0 to 94.
  s->AITime = 2;
  s->sx = 1.0f;
  UpdateSubjects();
  EXPECT_EQ(s->AITime, 1);
  EXPECT_EQ(s->sx, 0.95f);
  UpdateSubjects();
  EXPECT_GE(s->AITime, 0);
  EXPECT_LT(s->AITime, 95);
  // 0.9025 is what mere slowing would have left, so any other value shows a fresh draw.
  EXPECT_NE(s->sx, 0.95f * 0.95f);
  EXPECT_GE(s->sx, -4.0f);
  EXPECT_LT(s->sx, 4.0f);
  EXPECT_GE(s->sy, -4.0f);
  EXPECT_LT(s->sy, 4.0f);
}

TEST_F(Subjects, AJumperJumpsOnlyInAFrameItsVerticalMoveMetAWall) {
  AddWall(kSolidTile, 475.0f, 900.0f);
  struct Case {
    int32_t follow;
    float y;
    bool jumps;
  };
  // At 862 the next sinking step touches the floor; at 700 it does not.
  for (const Case& c : {Case{1, 862.0f, true}, Case{2, 862.0f, true}, Case{1, 700.0f, false},
                        Case{0, 862.0f, false}}) {
    SubjectList.Clear();
    const auto s = Add(475.0f, c.y);
    s->AI = SubjectAIKind::Jumper;
    s->Follow = c.follow;
    s->Coll = SubjectCollideKind::Solid;
    s->Mass = 1.0f;
    UpdateSubjects();
    // Tests for exactly -7 because a plain bounce off the floor also makes sy nonzero, between -5
    // and -3. That is how the Follow 0 case at 862 touches the floor without counting as a jump.
    EXPECT_EQ(s->sy == -7.0f, c.jumps) << c.follow << " at " << c.y;
  }
}

}  // namespace
