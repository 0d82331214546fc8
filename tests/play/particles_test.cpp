// Particles: the start values of every kind, the update pass, the effect
// steps, the script timers, the weather drops and the world critter.
#include "play/particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "play/hero_controls.h"
#include "support/demo_fixture.h"
#include "support/hero_fixture.h"
#include "support/saves_fixture.h"
#include "world/level_file.h"

namespace {

namespace hl = pf::headless;

// Follows particles from their start values through the update pass to their removal.
// SpawnParticle appends to the global ParticleList, and UpdateParticles then moves the entries and
// drops those that are done; tests keep a shared pointer, so they can still read a particle after
// it has left. Start values are compared with a table of ranges over many random seeds, lifetimes
// by counting passes. Kinds also react to global state such as Water, the hero's place, Lives and
// PackItemCount, which a test must set before the pass that depends on it. The last tests run a
// demo level to check that whole frames give the same lifetimes.
class Particles : public testsupport::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    testsupport::LoadTestSounds();
    auto game = std::make_shared<TXType>();
    game->name = "text";
    game->mass[8] = "line eight";
    GameTextSets.Append(game);
    auto world = std::make_shared<PTType>();
    world->name = "text";
    world->mass[3] = "world three";
    WorldTextSets.Append(world);
  }

  // The last particle of the list (the one just made).
  static PType& Newest() { return *ParticleList.Last(); }

  // Spawns one particle and returns it.
  static std::shared_ptr<PType> Spawn(int32_t kind, int32_t x = 100, int32_t y = 200, int32_t param = 0,
                                      const std::string& text = "") {
    SpawnParticle(kind, x, y, param, text);
    return ParticleList.Last();
  }

  // Runs passes until p leaves the list; the number of the pass that removed
  // it, or 0 when it is still there after limit passes. each runs after every
  // pass in which p stayed, with the pass's number.
  static int PassesUntilGone(const std::shared_ptr<PType>& p, int limit,
                             const std::function<void(int)>& each = nullptr) {
    for (int pass = 1; pass <= limit; ++pass) {
      UpdateParticles();
      // The check comes before the callback, so each does not run for the removing pass; final
      // values have to be read through p after the return.
      if (!ParticleList.Contains(p)) return pass;
      if (each) each(pass);
    }
    return 0;
  }

  // The effect sounds played since the log was cleared, by source.
  static std::vector<std::string> Played() {
    std::vector<std::string> out;
    // The log holds other events than the start of a sound, and these are left out.
    for (const auto& e : hl::SoundLog())
      if (e.type == hl::SoundEvent::Play) out.push_back(e.source);
    return out;
  }
};

// Gives the source name under which the log lists an embedded effect, so a table row needs just
// the bare file name.
std::string Effect(const std::string& file) { return pf::Embedded("sound\\" + file + ".ogg"); }

// --- Start values ----------------------------------------------------------

// What a start field must be: exactly lo (lo == hi), or within [lo, hi]; a
// field marked ends must take both lo and hi over the seeds.
struct Want {
  double lo = 0, hi = 0;
  bool ends = false;
};
// Equal limits are how the test later tells an exact value from a range.
Want Is(double v) { return {v, v, false}; }
Want Real(double lo, double hi) { return {lo, hi, false}; }
// The upper limit is the last whole number that can come up: Rnd(25, 125) turned into an integer
// gives 25 to 124. Pass ends as false for wide ranges, where 200 seeds may well miss a limit.
Want Whole(double lo, double hi, bool ends = true) { return {lo, hi, ends}; }

// A row holds the arguments of the call, what the number fields must be, and the side effects.
// Lives is an input too: kind 12 plays its sound with one life and is silent with none.
struct StartCase {
  int32_t kind, param;
  std::string text;
  Want x, y, xx, yy, t, a, n, vid, ent;
  std::string shown;      // the text field
  std::string sound;      // the effect's file, or ""
  int32_t lives = 3;
  bool resetsIdle = false;
};

// A particle of a kind without start values of its own.
StartCase Default(int32_t kind, int32_t param = 45) {
  // The place given to the call is ignored here: x and y stay 0 although the test spawns at (100,
  // 200). The parameter goes into vid.
  return {kind, param, "", Is(0), Is(0), Is(0), Is(0), Is(125), Is(0), Is(0), Is(param), Is(0), "", ""};
}
// A particle with all fields 0 at the given place, but for what the row sets.
StartCase Plain(int32_t kind, int32_t param = 0, const std::string& text = "") {
  return {kind, param, text, Is(100), Is(200), Is(0), Is(0), Is(0), Is(0), Is(0), Is(0), Is(0), "", ""};
}
// Takes a row by value, lets f change the fields that differ and returns it, so a line of the
// table names just its exceptions.
template <typename F>
StartCase With(StartCase c, F f) {
  f(c);
  return c;
}

// A kind has several rows where param, text or Lives selects another outcome, so adding such a
// choice means adding a row.
std::vector<StartCase> StartCases() {
  std::vector<StartCase> cases;
  auto add = [&](StartCase c) { cases.push_back(std::move(c)); };
  add(With(Plain(-2, 7), [](StartCase& c) {
    c.ent = Is(-2);
    c.t = Whole(0, 8);
    c.vid = Is(7);
    c.n = Whole(-1000, 999, false);
  }));
  add(Default(0));
  add(With(Plain(1), [](StartCase& c) {
    c.ent = Is(2);
    c.t = Whole(25, 124, false);
    c.x = Real(90, 110);
    c.y = Real(190, 210);
    c.xx = c.yy = Real(-2, 2);
    c.n = Whole(-10, 9, false);
  }));
  add(With(Plain(2), [](StartCase& c) {
    c.ent = Is(2);
    c.t = Whole(25, 74, false);
    c.x = Real(85, 115);
    c.y = Real(185, 215);
    c.xx = c.yy = Real(-2, 2);
    c.n = Whole(-10, 9, false);
  }));
  for (int32_t kind : {3, 48, 49, 50, 51, 52, 53}) add(With(Plain(kind), [](StartCase& c) { c.t = Is(75); }));
  // The fixture's hero moves at (1, -1): twice that is added.
  add(With(Plain(4), [](StartCase& c) {
    // The random part is -1.5 to 1.5. With HeroSX at 1 this becomes 0.5 to 3.5, and with HeroSY at
    // -1 the line below becomes -3.5 to -0.5.
    c.xx = Real(0.5, 3.5);
    c.yy = Real(-3.5, -0.5);
    c.t = Whole(20, 29);
    c.a = Real(0, 7);
  }));
  add(With(Plain(5, 3), [](StartCase& c) { c.vid = Is(3); }));
  add(Default(6));
  add(With(Plain(7, 2), [](StartCase& c) {
    c.n = Is(2);
    c.xx = Real(-3.5, 3.5);
    c.yy = Real(-5, -3);
    c.vid = Whole(-5, 4);
    c.a = Real(0, 360);
    c.t = Whole(50, 74, false);
  }));
  add(With(Plain(8, 4), [](StartCase& c) { c.vid = Is(4); }));
  add(With(Plain(9), [](StartCase& c) {
    c.t = Is(100);
    c.sound = "laser";
  }));
  // A parameter of 0 is replaced by 3; other values, such as 7 in the next row, are stored as
  // given.
  add(With(Plain(10, 0), [](StartCase& c) { c.vid = Is(3); }));
  add(With(Plain(10, 7), [](StartCase& c) { c.vid = Is(7); }));
  add(With(Plain(11), [](StartCase& c) {
    c.xx = Is(4);
    c.sound = "unlaser";
  }));
  add(With(Plain(12), [](StartCase& c) {
    c.xx = Is(16);
    c.sound = "car";
    c.lives = 1;
  }));
  add(With(Plain(12), [](StartCase& c) {
    c.xx = Is(16);
    c.lives = 0;
  }));
  add(Default(13));
  add(With(Plain(14), [](StartCase& c) { c.xx = Is(0.05f); }));
  add(With(Plain(15), [](StartCase& c) { c.xx = Is(30); }));
  add(With(Plain(16), [](StartCase& c) { c.xx = Is(-30); }));
  add(With(Plain(17), [](StartCase& c) { c.xx = Is(30); }));
  add(With(Plain(18), [](StartCase& c) {
    c.vid = Is(150);
    c.yy = Is(-1);
  }));
  for (int32_t kind : {19, 20})
    add(With(Plain(kind), [](StartCase& c) {
      c.y = Is(195);
      c.yy = Is(-12);
    }));
  add(With(Plain(21), [](StartCase& c) {
    c.xx = Is(30);
    c.sound = "time";
  }));
  add(Plain(22));
  // The parameter picks a start for a as well as for vid.
  add(With(Plain(23, 2), [](StartCase& c) {
    c.vid = Is(2);
    c.a = Is(9);
  }));
  add(With(Plain(24), [](StartCase& c) {
    c.xx = c.yy = Real(-5, 5);
    c.a = Real(5, 9);
  }));
  add(With(Plain(25, 45), [](StartCase& c) { c.t = Is(125); }));
  for (int32_t kind = 26; kind <= 35; ++kind)
    add(With(Plain(kind), [](StartCase& c) {
      c.xx = Real(-5, 5);
      c.yy = Real(-5, -3);
      c.t = Is(1);
    }));
  // Loose great fairy and gold: dropped where the script asks.
  for (int32_t kind : {36, 37})
    add(With(Plain(kind, 6), [](StartCase& c) {
      c.t = Is(125);
      c.vid = Is(6);
    }));
  add(Default(38));
  add(Default(39));
  // Without a text the parameter picks a side, here -1 for left. With a text it is an angle in
  // degrees, where 0 is up, 90 left, 180 down and 270 right, so 180 gives a yy of +3.75. The rows
  // of kinds 41, 43, 44 and 62 follow the same directions.
  add(With(Plain(40, -1), [](StartCase& c) { c.xx = Is(-3.75); }));
  add(With(Plain(40, 180, "a"), [](StartCase& c) { c.yy = Is(3.75); }));
  add(With(Plain(41, 1), [](StartCase& c) { c.xx = Is(4); }));
  add(With(Plain(41, 0, "a"), [](StartCase& c) { c.yy = Is(-4); }));
  add(Plain(42, 5));
  add(With(Plain(43, -1), [](StartCase& c) { c.yy = Is(-4); }));
  add(With(Plain(43, 270, "a"), [](StartCase& c) { c.xx = Is(4); }));
  add(Plain(44, 0));  // at rest, drawn at angle 0
  // This kind also keeps its angle in t: 180 for a shot downwards, and -90 when 90 was asked for.
  add(With(Plain(44, 1), [](StartCase& c) {
    c.yy = Is(3.75);
    c.t = Is(180);
  }));
  add(With(Plain(44, 90, "a"), [](StartCase& c) {
    c.xx = Is(-3.75);
    c.t = Is(-90);
  }));
  add(With(Plain(45, 0, "Hi"), [](StartCase& c) {
    c.a = Is(2);
    c.shown = "Hi";
  }));
  add(With(Plain(45, 8, "text"), [](StartCase& c) {
    c.a = Is(2);
    c.shown = "line eight";
  }));
  add(With(Plain(45, -3, "text"), [](StartCase& c) {
    c.a = Is(2);
    c.shown = "world three";
  }));
  add(Plain(46));
  add(With(Plain(47, 0, "Hello"), [](StartCase& c) {
    c.a = Is(4);
    c.shown = "Hello";
    c.resetsIdle = true;
  }));
  add(With(Plain(54), [](StartCase& c) {
    c.xx = c.yy = Real(-2, 2);
    c.t = Is(75);
  }));
  add(With(Plain(55), [](StartCase& c) {
    c.xx = c.yy = Real(-0.5, 0.5);
    c.vid = Whole(0, 359, false);
    c.t = Is(75);
  }));
  add(With(Plain(56, 0), [](StartCase& c) { c.vid = Whole(1, 9); }));
  add(With(Plain(56, 1), [](StartCase& c) { c.vid = Whole(7, 10); }));
  add(With(Plain(57), [](StartCase& c) { c.vid = Whole(5, 9); }));
  add(With(Plain(58), [](StartCase& c) { c.vid = Whole(4, 9); }));
  add(With(Plain(59), [](StartCase& c) { c.sound = "waterflash"; }));
  add(With(Plain(60, 45), [](StartCase& c) { c.vid = Is(45); }));
  add(With(Plain(61, 0), [](StartCase& c) { c.yy = Is(-5.75); }));
  add(With(Plain(62, 0), [](StartCase& c) { c.yy = Is(-10); }));
  add(With(Plain(62, 90), [](StartCase& c) {
    c.xx = Is(-10);
    c.vid = Is(90);
  }));
  add(With(Plain(63), [](StartCase& c) { c.a = Is(3); }));
  // A kind without a rule of its own, even one far out of range, is still appended with the
  // default values and not refused.
  for (int32_t kind : {-1, -3, 64, 1000}) add(Default(kind));
  return cases;
}

// Runs a row with 200 seeds, checks the fields in each run and collects the smallest and largest
// value seen. The first loop demands a row for the kinds -2 to 63, so a gap in the table fails by
// itself.
TEST_F(Particles, EveryKindStartsWithItsValues) {
  const std::vector<StartCase> cases = StartCases();
  // Every kind -2..63 has a row.
  for (int32_t kind = -2; kind <= 63; ++kind)
    EXPECT_TRUE(std::any_of(cases.begin(), cases.end(), [&](const StartCase& c) { return c.kind == kind; }))
        << "no row for kind " << kind;

  for (const StartCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " param " + std::to_string(c.param) + " text \"" +
                 c.text + "\"");
    struct Field {
      const char* name;
      Want want;
      std::function<double(const PType&)> get;
      // The limits start inverted, so the first value seen replaces both.
      double lo = std::numeric_limits<double>::infinity(), hi = -std::numeric_limits<double>::infinity();
    };
    std::vector<Field> fields = {
        {"x", c.x, [](const PType& p) { return p.x; }},     {"y", c.y, [](const PType& p) { return p.y; }},
        {"xx", c.xx, [](const PType& p) { return p.xx; }},  {"yy", c.yy, [](const PType& p) { return p.yy; }},
        {"t", c.t, [](const PType& p) { return p.t; }},     {"a", c.a, [](const PType& p) { return p.a; }},
        {"n", c.n, [](const PType& p) { return p.n; }},     {"vid", c.vid, [](const PType& p) { return p.vid; }},
        {"ent", c.ent, [](const PType& p) { return p.ent; }},
    };
    // Lives and the hero's speed are read while the particle is made, so they must be set before
    // the spawn.
    Lives = c.lives;
    HeroSX = 1.0f;
    HeroSY = -1.0f;
    for (int i = 1; i <= 200; ++i) {
      // Seeds spread over the generator's range: its first draw after a
      // small seed is always near 0.
      const int32_t seed = static_cast<int32_t>((static_cast<int64_t>(i) * 104729 * 8191) % 2147483646 + 1);
      ParticleList.Clear();
      // A particle that is already in the list shows that the new one goes to the end.
      auto before = std::make_shared<PType>();
      before->tip = 99;
      ParticleList.Append(before);
      // Clearing the play stamps and the log lets a seed start as if no effect had sounded, so the
      // result does not depend on the seed before it.
      std::fill(SoundLastPlayed.begin(), SoundLastPlayed.end(), 0);
      hl::ClearSoundLog();
      // Values other than 0 make a reset visible, and also show that the other kinds leave the
      // idle count alone.
      InputIdle = 7;
      IdleStamp = 5;
      pf::SeedRnd(seed);

      SpawnParticle(c.kind, 100, 200, c.param, c.text);

      ASSERT_EQ(ParticleList.Count(), 2u);
      ASSERT_EQ(ParticleList.First(), before) << "appended at the end";
      const PType& p = Newest();
      EXPECT_EQ(p.tip, c.kind);
      for (Field& f : fields) {
        const double v = f.get(p);
        f.lo = std::min(f.lo, v);
        f.hi = std::max(f.hi, v);
        // The fields are read as doubles; going back to float keeps a difference in precision
        // alone from failing an exact value.
        if (f.want.lo == f.want.hi)
          ASSERT_EQ(static_cast<float>(v), static_cast<float>(f.want.lo)) << f.name << " seed " << seed;
        else
          ASSERT_TRUE(v >= f.want.lo && v <= f.want.hi) << f.name << " " << v << " seed " << seed;
      }
      EXPECT_EQ(p.text, c.shown);
      const std::vector<std::string> want =
          c.sound.empty() ? std::vector<std::string>{} : std::vector<std::string>{Effect(c.sound)};
      EXPECT_EQ(Played(), want);
      EXPECT_EQ(InputIdle, c.resetsIdle ? 0 : 7);
      if (c.resetsIdle) {
        EXPECT_EQ(IdleStamp, pf::MilliSecs());
      }
    }
    // Staying inside a range is not enough for these fields: a draw that stops one short of a
    // limit passes the checks above and fails here.
    for (const Field& f : fields)
      if (f.want.ends) {
        EXPECT_EQ(f.lo, f.want.lo) << f.name << " never reached its low end";
        EXPECT_EQ(f.hi, f.want.hi) << f.name << " never reached its high end";
      }
  }
}

// The random start values are drawn in the order of their rule, each once.
TEST_F(Particles, RandomStartValuesAreDrawnInTheirOrder) {
  // Different speeds for x and y, so that mixing them up would show; twice these values are the
  // 1.0 and 0.5 added in the rule for kind 4.
  HeroSX = 0.5f;
  HeroSY = 0.25f;
  struct Case {
    int32_t kind;
    std::function<PType()> expect;  // draws as the rule does
  };
  const Case cases[] = {
      {1,
       [] {
         PType p;
         p.t = pf::ToInt(pf::Rnd(25, 125));
         p.x = 100.0f + pf::Rnd(-10, 10);
         p.y = 200.0f + pf::Rnd(-10, 10);
         p.xx = pf::Rnd(-2, 2);
         p.yy = pf::Rnd(-2, 2);
         p.n = pf::ToInt(pf::Rnd(-10, 10));
         return p;
       }},
      {4,
       [] {
         PType p;
         p.xx = pf::Rnd(-1.5f, 1.5f) + 1.0f;
         p.yy = pf::Rnd(-1.5f, 1.5f) + 0.5f;
         p.t = pf::ToInt(pf::Rnd(20, 30));
         p.a = pf::Rnd(0, 7);
         return p;
       }},
      {7,
       [] {
         PType p;
         p.xx = pf::Rnd(-3.5f, 3.5f);
         p.yy = pf::Rnd(-5, -3);
         p.vid = pf::Rand(-5, 4);
         p.a = pf::Rnd(0, 360);
         p.t = pf::ToInt(pf::Rnd(50, 75));
         return p;
       }},
      {-2,
       [] {
         PType p;
         p.t = pf::ToInt(pf::Rnd(0, 9));
         p.n = pf::ToInt(pf::Rnd(-1000, 1000));
         return p;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    pf::SeedRnd(4242);
    // The expected draws run first and leave the generator in some state. The same seed is then
    // replayed by the spawn, so equal values prove the order of the draws, and equal end states
    // prove their number.
    const PType want = c.expect();
    const int32_t after = pf::RndState();
    pf::SeedRnd(4242);
    SpawnParticle(c.kind, 100, 200, 0, "");
    const PType& p = Newest();
    EXPECT_EQ(p.t, want.t);
    EXPECT_EQ(p.n, want.n);
    EXPECT_EQ(p.a, want.a);
    EXPECT_EQ(p.xx, want.xx);
    EXPECT_EQ(p.yy, want.yy);
    // The place is compared for kind 1 alone, because the other rules do not fill in x and y.
    if (c.kind == 1) {
      EXPECT_EQ(p.x, want.x);
      EXPECT_EQ(p.y, want.y);
    }
    if (c.kind == 7) {
      EXPECT_EQ(p.vid, want.vid);
    }
    EXPECT_EQ(pf::RndState(), after) << "no other draws";
  }
}

// An angle parameter near the int32 limit neither overflows nor gives a
// speed that is not finite.
TEST_F(Particles, AimedShotsTakeAnyAngle) {
  // These kinds turn the parameter into a direction, so the two int32 limits go through the angle
  // arithmetic; the text selects the angle form where a kind has two.
  for (int32_t kind : {40, 41, 43, 44, 61, 62})
    for (int32_t param : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
      SpawnParticle(kind, 0, 0, param, "a");
      EXPECT_TRUE(std::isfinite(Newest().xx) && std::isfinite(Newest().yy)) << kind << " " << param;
      // The fastest of these shots has speed 10; the extra 0.001 leaves room for rounding in the
      // sine and cosine.
      EXPECT_LE(std::hypot(Newest().xx, Newest().yy), 10.001f);
    }
}

// --- Lifetimes -------------------------------------------------------------

TEST_F(Particles, EffectsEndInTheirStep) {
  struct Case {
    int32_t kind;
    int pass;  // the pass that removes it; 0: t + 1, -2: t / 2 + 1
    std::string text = "";
  };
  const Case cases[] = {
      {0, 63},  {25, 63}, {38, 63}, {-1, 63}, {6, 63},  {13, 63}, {39, 63},  {64, 63},
      {45, 81, "x"}, {47, 160, "x"}, {63, 31}, {59, 36}, {11, 33}, {52, 38}, {53, 38}, {51, 38},
      {3, 76},  {48, 76}, {49, 76}, {50, 76}, {54, 76}, {55, 76}, {1, 0},    {4, 0},
      {7, 0},   {2, -2},  {19, 50}, {20, 50}, {24, 0},
  };
  HeroX = 100.0f;
  HeroY = 200.0f;
  Water = 1500;
  for (const Case& c : cases) {
    for (int seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE("kind " + std::to_string(c.kind) + " seed " + std::to_string(seed));
      ParticleList.Clear();
      pf::SeedRnd(seed);
      auto p = Spawn(c.kind, 100, 200, 0, c.text);
      int want = c.pass;
      // t has to be read before the passes run it down. A start of 25 ends in pass 26 when it
      // loses 1 a pass, and in pass 25 / 2 + 1 = 13 when it loses 2.
      if (c.pass == 0) want = p->t + 1;
      if (c.pass == -2) want = p->t / 2 + 1;
      if (c.kind == 24) {
        // BlobDebris fades by 0.2 from its start value.
        want = 1;
        // Subtracting again and again rounds in the way the fade does; one division could be a
        // pass off. A start of 5.1 stays at or above 0 for 25 passes, so the 26th removes it.
        for (float a = p->a - 0.2f; a >= 0.0f; a -= 0.2f) ++want;
      }
      EXPECT_EQ(PassesUntilGone(p, 1000), want);
    }
  }
}

// The angle n is 360 in pass 1 and falls by 5 a pass, to 240 in pass 25. There a peaks at 0.75 and
// starts to fall; once it is no longer above 0 it stands still until the particle goes.
TEST_F(Particles, FlashesFadeInThenOutWhileTurning) {
  for (int32_t kind : {0, 25, 38}) {
    SCOPED_TRACE(kind);
    ParticleList.Clear();
    auto p = Spawn(kind, 100, 200, 0);
    float last = 0.0f;
    PassesUntilGone(p, 100, [&](int pass) {
      EXPECT_EQ(p->n, 360 - 5 * (pass - 1));
      if (pass <= 25)
        EXPECT_GT(p->a, last) << pass;
      else if (last > 0.0f)
        EXPECT_LT(p->a, last) << pass;
      else
        EXPECT_EQ(p->a, last) << "it stops once faded out, pass " << pass;
      if (pass == 25) {
        EXPECT_NEAR(p->a, 0.75f, 1e-5f);
      }
      last = p->a;
    });
  }
}

// The two share one list although the text leaves long before the bubble, so the loop notes both
// passes separately.
TEST_F(Particles, TextsRiseOrStandWhileTheyFade) {
  auto text = Spawn(45, 100, 200, 0, "up");
  auto bubble = Spawn(47, 100, 200, 0, "hi");
  int textGone = 0, bubbleGone = 0;
  for (int pass = 1; pass <= 200 && !(textGone && bubbleGone); ++pass) {
    UpdateParticles();
    if (!textGone && !ParticleList.Contains(text)) textGone = pass;
    if (!bubbleGone && !ParticleList.Contains(bubble)) bubbleGone = pass;
  }
  EXPECT_EQ(textGone, 81);
  // The removing pass still moves the text: it rises 1 a pass, 81 times.
  EXPECT_EQ(text->y, 200.0f - 81.0f);
  EXPECT_EQ(bubbleGone, 160);
  EXPECT_EQ(bubble->y, 200.0f);
  EXPECT_EQ(bubble->x, 100.0f);
}

// Index 0 is pass 1, so the flare reaches 14 in pass 4. From there it loses 0.5 a pass, is 0 in
// pass 32 and falls below 0 in pass 33, the one that removes it. It sinks 1 a pass, the last one
// included: 200 + 33 = 233.
TEST_F(Particles, LaserBurstFlaresToFourteenAndSinks) {
  auto p = Spawn(11, 100, 200);
  std::vector<float> a;
  EXPECT_EQ(PassesUntilGone(p, 100, [&](int) { a.push_back(p->a); }), 33);
  ASSERT_GE(a.size(), 4u);
  EXPECT_EQ(a[2], 12.0f);
  EXPECT_EQ(a[3], 14.0f);
  EXPECT_EQ(a[4], 13.5f);
  EXPECT_EQ(p->y, 233.0f);
}

// The y of the spawn is overwritten: the splash sits 16 above the water line of the current pass.
// The callback checks first and moves the line afterwards, so the new line counts for the
// following pass.
TEST_F(Particles, SplashRidesTheWaterLine) {
  Water = 600;
  auto p = Spawn(59, 100, 200);
  EXPECT_EQ(PassesUntilGone(p, 100, [&](int pass) {
              EXPECT_EQ(p->y, static_cast<float>(Water - 16));
              EXPECT_EQ(p->x, 100.0f);
              Water = 600 + pass;  // the wave moves the line
            }),
            36);
}

// The hop starts 5 above the hero with speed -12. Losing 0.5 a pass gives 12 + 11.5 + ... + 0.5 =
// 150 pixels of rise; the fall is back at 195 in pass 49 and below the hero's 200 in pass 50,
// where it ends.
TEST_F(Particles, RewardsHopOntoTheHero) {
  for (int32_t kind : {19, 20}) {
    SCOPED_TRACE(kind);
    ParticleList.Clear();
    HeroX = 100.0f;
    HeroY = 200.0f;
    auto p = Spawn(kind, 100, 200);
    float top = p->y;
    EXPECT_EQ(PassesUntilGone(p, 100, [&](int pass) {
                top = std::min(top, p->y);
                EXPECT_EQ(p->x, HeroX);
                HeroX = 100.0f + static_cast<float>(pass);  // it follows the hero
              }),
              50);
    EXPECT_EQ(top, 195.0f - 150.0f);
  }
}

// --- Script timers ---------------------------------------------------------

TEST_F(Particles, ScriptTimersArriveHoldAndLeave) {
  struct Case {
    int32_t kind;
    int32_t startX;
    float hold;          // the value held
    int firstHold, lastHold;
    int gone;            // the pass that removes it
    float last;          // its value in that pass (the fade: just below 0)
  };
  const Case cases[] = {
      {14, 0, 1.0f, 20, 118, 138, 0.0f},  {15, 0, 350.0f, 12, 110, 132, -310.0f},
      {16, 1024, 600.0f, 15, 113, 137, 1320.0f}, {16, 500, 600.0f, 1, 99, 123, 1320.0f},
      {17, 0, 300.0f, 11, 109, 130, -330.0f}, {21, 0, 300.0f, 11, 109, 130, -330.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " from " + std::to_string(c.startX));
    ParticleList.Clear();
    auto p = Spawn(c.kind, c.startX, 50);
    // Kind 14 fades, so its value is in a; the other kinds move in x.
    auto value = [&] { return c.kind == 14 ? p->a : p->x; };
    // An entry for pass 0 comes first so that the index is the pass number. With it, the list ends
    // up as long as the removing pass is high.
    std::vector<float> trace{0.0f}, speed{0.0f};  // by pass
    const int gone = PassesUntilGone(p, 300, [&](int) {
      trace.push_back(value());
      speed.push_back(p->xx);
    });
    EXPECT_EQ(gone, c.gone);
    if (c.kind == 14)
      EXPECT_TRUE(value() < 0.0f && value() > -0.05f) << value();
    else
      EXPECT_EQ(value(), c.last);
    ASSERT_EQ(static_cast<int>(trace.size()), c.gone);
    for (int pass = 1; pass < c.gone; ++pass) {
      const bool holding = pass >= c.firstHold && pass <= c.lastHold;
      const size_t i = static_cast<size_t>(pass);
      // The speed is 0 during the hold, but the last pass of it already sets the speed for the way
      // out while the value still stands; hence the exception for lastHold.
      EXPECT_EQ(speed[i] == 0.0f || pass == c.lastHold, holding) << "pass " << pass;
      if (holding) {
        EXPECT_EQ(trace[i], c.hold) << "pass " << pass;
      }
    }
    if (c.kind == 15) {
      EXPECT_EQ(trace[111], 320.0f);
    }
  }
}

// After 50 passes alone and 61 together the first timer is in pass 111, just past its hold, and
// the second in pass 61, in the middle of its own. A counter shared between them would put one of
// the two in the wrong place.
TEST_F(Particles, TwoTimersOfOneKindRunApart) {
  auto first = Spawn(15, 0, 50);
  for (int i = 0; i < 50; ++i) UpdateParticles();
  auto second = Spawn(15, 0, 50);
  for (int i = 0; i < 61; ++i) UpdateParticles();
  // The first has left its stop; the second holds in its 61st pass.
  EXPECT_EQ(first->x, 320.0f);
  EXPECT_EQ(second->x, 350.0f);
  // The hold starts in pass 12 with t at 2, so pass 61 has 51.
  EXPECT_EQ(second->t, 61 - 12 + 2);
}

// --- Weather ---------------------------------------------------------------

TEST_F(Particles, WeatherCountsIncludeDropsThatLeaveInThePass) {
  Water = 1500;
  // The 99 must be gone after one pass: the counts are made anew in a pass, not added to.
  RainCount = SnowCount = 99;
  Spawn(57, 100, 100);
  Spawn(57, 100, 1001);  // below the floor: goes in this pass
  Spawn(57, 100, 100);
  Spawn(58, 100, 100);
  Spawn(58, 100, 1001);
  Spawn(56, 100, 1600);  // a bubble is no drop
  UpdateParticles();
  EXPECT_EQ(RainCount, 3);
  EXPECT_EQ(SnowCount, 2);
  EXPECT_EQ(ParticleList.Count(), 4u);
  UpdateParticles();
  EXPECT_EQ(RainCount, 2);
  EXPECT_EQ(SnowCount, 1);
  // With nothing left to count, the pass still has to set both counts to 0.
  ParticleList.Clear();
  UpdateParticles();
  EXPECT_EQ(RainCount, 0);
  EXPECT_EQ(SnowCount, 0);
}

// The final speed depends on vid: rain reaches 7.5 with 5 and 8.0 with 9, and a bubble rises
// faster with 10 than with 1. Forty passes are enough to get there from rest.
TEST_F(Particles, DropsFlakesAndBubblesSettleAtTheirSpeed) {
  struct Case {
    int32_t kind, vid;
    float speed;
  };
  const Case cases[] = {{57, 5, 7.5f}, {57, 9, 8.0f}, {58, 4, 1.0f}, {56, 1, -0.75f}, {56, 10, -1.5f}};
  Water = 100000;
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " vid " + std::to_string(c.vid));
    ParticleList.Clear();
    // The start is so far from the place where the kind ends that 40 passes cannot reach it.
    auto p = Spawn(c.kind, 100, c.kind == 56 ? 1000000 : -100000);
    // A bubble lives below the water line, so the line goes far above it; drops need it far below
    // them.
    if (c.kind == 56) Water = 0;
    // The spawn draws vid at random, so the size under test is written over it before the first
    // pass.
    p->vid = c.vid;
    for (int i = 0; i < 40; ++i) UpdateParticles();
    EXPECT_EQ(p->yy, c.speed);
    ASSERT_TRUE(ParticleList.Contains(p));
    Water = 100000;
  }
}

// Rain and snow go below the water line or below 1000, whichever comes first: at 1001 they leave
// although the water is at 1500. Bubbles go the other way and leave once they are above the line.
TEST_F(Particles, DropsAndBubblesLeaveAtTheWaterLine) {
  struct Case {
    int32_t kind, y, water;
    bool goesAtOnce;
  };
  const Case cases[] = {
      {57, 601, 600, true},  {57, 599, 600, false}, {57, 1001, 1500, true}, {57, 999, 1500, false},
      {58, 601, 600, true},  {58, 1001, 1500, true}, {58, 990, 1500, false},
      {56, 599, 600, true},  {56, 601, 600, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " y " + std::to_string(c.y));
    ParticleList.Clear();
    Water = c.water;
    auto p = Spawn(c.kind, 100, c.y);
    UpdateParticles();
    EXPECT_EQ(!ParticleList.Contains(p), c.goesAtOnce);
  }
}

// --- World critter ---------------------------------------------------------

TEST_F(Particles, WorldCritterByPackItemCount) {
  AreaTop = 0;
  PackItemFrames[1] = 3;

  PackItemCount = 0;
  auto still = Spawn(18, 100, 500);
  for (int i = 0; i < 1000; ++i) UpdateParticles();
  EXPECT_TRUE(ParticleList.Contains(still));
  EXPECT_EQ(still->y, 500.0f);
  ParticleList.Clear();

  PackItemCount = 2;
  auto wobbler = Spawn(18, 100, 500);
  // It climbs to 0 in pass 250, which still counts as inside, and to -2 in pass 251, above
  // AreaTop. The clock is moved on between passes, and the climb must not depend on it.
  EXPECT_EQ(PassesUntilGone(wobbler, 1000, [&](int pass) {
              EXPECT_EQ(wobbler->y, 500.0f - 2.0f * static_cast<float>(pass));
              pf::AdvanceManualTime(17);
            }),
            251);
  ParticleList.Clear();

  PackItemCount = 1;
  // The drift is random, so a fixed seed makes the run repeatable.
  pf::SeedRnd(3);
  auto drifter = Spawn(18, 100, 500);
  bool drifted = false;
  const int gone = PassesUntilGone(drifter, 5000, [&](int pass) {
    // The start value of 150 in vid is the number of passes climbed straight up before x may
    // change.
    if (pass <= 150) {
      EXPECT_EQ(drifter->x, 100.0f);
      EXPECT_EQ(drifter->y, 500.0f - static_cast<float>(pass));
    } else if (drifter->x != 100.0f) {
      drifted = true;
    }
  });
  EXPECT_GT(gone, 150);
  EXPECT_TRUE(drifted);
  EXPECT_LT(drifter->y, 0.0f);
}

// The frame grows by 0.25 a pass: pass 15 gives 3.75, and pass 16 would give 4.0, which wraps to
// 0. PackItemFrames holds the last frame's number, not the count, so frame 3 is shown for its full
// four passes.
TEST_F(Particles, WorldCritterFrameWrapsPastTheLastFrame) {
  PackItemCount = 0;
  PackItemFrames[1] = 3;
  auto p = Spawn(18, 100, 500);
  std::vector<float> frames;
  for (int i = 0; i < 17; ++i) {
    UpdateParticles();
    frames.push_back(p->a);
  }
  EXPECT_EQ(frames[14], 3.75f);
  EXPECT_EQ(frames[15], 0.0f);
  EXPECT_EQ(frames[16], 0.25f);
}

// --- The pass --------------------------------------------------------------

TEST_F(Particles, ThePassChoosesTheHeroBox) {
  const pf::Picture shape = pf::CreatePicture(90, 40);
  VehicleImages[3][2] = shape;
  struct Case {
    int32_t state, vehicle;
    pf::Picture want;
  };
  const Case cases[] = {
      {kHeroNormal, 3, HeroCollisionImage}, {kHeroInVehicle, 3, shape}, {kHeroInVehicle, 99, nullptr},
      {kHeroInVehicle, -1, nullptr},        {kHeroInVehicle, 0, nullptr}, {kHeroFrozen, 99, HeroCollisionImage},
  };
  for (const Case& c : cases) {
    HeroState = c.state;
    Vehicle = c.vehicle;
    // A dummy picture goes in first, so a null afterwards was set by this pass.
    ParticleHeroBox = pf::CreatePicture(1, 1);
    UpdateParticles();
    EXPECT_EQ(ParticleHeroBox, c.want) << "state " << c.state << " vehicle " << c.vehicle;
  }
}

// The finished one stands in the middle, so the test also shows that the particle after it is
// neither skipped nor updated twice: kind 52 loses 2 a pass, from 75 to 73.
TEST_F(Particles, DoneParticlesLeaveAndTheRestKeepTheirOrder) {
  auto a = Spawn(3);
  auto gone = Spawn(63);
  auto b = Spawn(52);
  gone->a = 0.05f;  // ends in this pass
  UpdateParticles();
  ASSERT_EQ(ParticleList.Count(), 2u);
  EXPECT_EQ(ParticleList.First(), a);
  EXPECT_EQ(ParticleList.Last(), b);
  EXPECT_EQ(a->t, 74);
  EXPECT_EQ(b->t, 73);
}

// --- In play ---------------------------------------------------------------

class ParticlesInPlay : public testsupport::DemoGameTest {};

TEST_F(ParticlesInPlay, FootDustFadesBehindTheRunningHero) {
  StartDemoLevel(1);
  // The map owns its dusts, so a removed one keeps its address and cannot be mistaken for a new
  // one.
  std::map<std::shared_ptr<PType>, int> born;  // dust -> frame it appeared in
  int seen = 0, checked = 0;
  auto look = [&](int frame) {
    for (const auto& p : ParticleList)
      if (p->tip == kParticleFootDust && born.emplace(p, frame).second) ++seen;
    for (auto it = born.begin(); it != born.end();) {
      if (ParticleList.Contains(it->first)) {
        ++it;
        continue;
      }
      // A dust is first seen after the frame that made it, and that frame counts as its first
      // pass; hence the + 1, which gives the 76 passes of this kind.
      EXPECT_EQ(frame - it->second + 1, 76) << "a dust of frame " << it->second;
      ++checked;
      // Erasing gives the next entry, so the loop must not advance here as well.
      it = born.erase(it);
    }
  };
  Hold(KeyRight);
  for (int frame = 1; frame <= 300; ++frame) {
    RunFrames(1);
    look(frame);
  }
  Release(KeyRight);
  // With the key up, 76 more frames let a dust made as late as frame 301 run out, so the count of
  // finished ones can equal the count seen.
  for (int frame = 301; frame <= 376; ++frame) {
    RunFrames(1);
    look(frame);
  }
  // The hero walks to the stone step and stands against it.
  EXPECT_GE(seen, 2);
  EXPECT_EQ(checked, seen);
  for (const auto& p : ParticleList) EXPECT_NE(p->tip, kParticleFootDust);
}

TEST_F(ParticlesInPlay, TheArrivalFlashIsGoneAfterSixtyThreeFrames) {
  // The way of arrival must be set before the load, which makes the flash from it.
  LastWay = 2;  // arrived by a door
  LoadLevel(1);
  ScreenName = "game";
  auto flashes = [] {
    int n = 0;
    for (const auto& p : ParticleList) n += p->tip == kParticleFlash ? 1 : 0;
    return n;
  };
  ASSERT_EQ(flashes(), 1);
  // The flash has no rule of its own and lives the 63 passes of the default values, so it is still
  // there after 62 frames and gone after one more.
  RunFrames(62);
  EXPECT_EQ(flashes(), 1);
  RunFrames(1);
  EXPECT_EQ(flashes(), 0);
}

}  // namespace
