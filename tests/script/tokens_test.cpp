/*
 * Checks how script words become numbers. EvalToken reads a token as a float, resolving prefixes,
 * game variables, table slots and object fields, and may call itself on the rest of the text;
 * TokenInt gives the same value as an integer. WordInt and WordFloat read plain numbers only and
 * treat token names as 0. The tests set globals or fill the object lists first and then evaluate,
 * and text that cannot be resolved is expected to give 0 rather than an error.
 */
#include "script/tokens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/game_state.h"
#include "platform/random.h"
#include "script/conditions.h"
#include "script/lookup.h"
#include "script/runners.h"
#include "support/script_fixture.h"

namespace {

using TokenTest = testsupport::ScriptTest;

// The sign belongs to the offset, so hy-40 is 20.25 - 40 = -19.75. TokenInt truncates only the
// final sum, 110.5, to 110.
TEST_F(TokenTest, HeroOffsetsKeepTheFraction) {
  HeroX = 100.5f;
  HeroY = 20.25f;
  EXPECT_EQ(EvalToken("hx"), 100.5f);
  EXPECT_EQ(EvalToken("hx10"), 110.5f);
  EXPECT_EQ(EvalToken("hx-10"), 90.5f);
  EXPECT_EQ(EvalToken("hy-40"), -19.75f);
  EXPECT_EQ(EvalToken("hxabc"), 100.5f);  // no digits: no offset
  EXPECT_EQ(TokenInt("hx10"), 110);
}

// The longest number at the start counts and the rest is ignored, so "12abc" is 12. Exponents and
// a leading plus are accepted, while a lone "-" has no digits and gives 0.
TEST_F(TokenTest, NumbersAndUnknownText) {
  struct Case {
    const char* token;
    float value;
  } cases[] = {{"7", 7.0f},     {"-3.5", -3.5f}, {"12", 12.0f}, {"abc", 0.0f},
               {"", 0.0f},      {"-", 0.0f},     {"0.25", 0.25f}, {"12abc", 12.0f},
               {"1e2", 100.0f}, {"+4", 4.0f}};
  for (const Case& c : cases) EXPECT_EQ(EvalToken(c.token), c.value) << c.token;
}

TEST_F(TokenTest, RandomBoundsInEitherOrderAndUpperFirst) {
  for (int i = 0; i < 200; ++i) {
    float v = EvalToken("r!6!1");
    EXPECT_GE(v, 1.0f);
    EXPECT_LE(v, 6.0f);
    // The round trip through int32_t shows that a draw is a whole number.
    EXPECT_EQ(v, static_cast<float>(static_cast<int32_t>(v)));
  }
  // The same draws as the generator gives for the bounds as written.
  pf::SeedRnd(77);
  // Drawn in advance from the same seed; swapping the bounds before the draw could change the
  // sequence, so the token must pass them on as 6, 1.
  std::vector<int32_t> expected;
  for (int i = 0; i < 20; ++i) expected.push_back(pf::Rand(6, 1));
  pf::SeedRnd(77);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(EvalToken("r!6!1"), static_cast<float>(expected[i]));

  // The upper bound is a token itself and is drawn before the outer draw.
  pf::SeedRnd(99);
  const int32_t upper = pf::Rand(1, 9);
  // The text after the second "!" is one token, here r!1!9, so the split must stop there. Its draw
  // uses the generator first, and taking the two draws in the other order would give a different
  // result for the same seed.
  const int32_t outer = pf::Rand(5, upper);
  pf::SeedRnd(99);
  EXPECT_EQ(EvalToken("r!5!r!1!9"), static_cast<float>(outer));

  // A missing second "!" draws nothing and gives 0.
  const int32_t state = pf::RndState();
  EXPECT_EQ(EvalToken("r!6"), 0.0f);
  EXPECT_EQ(pf::RndState(), state);
}

TEST_F(TokenTest, AbsoluteAndScaledForms) {
  HeroX = 100.5f;
  UIScale = 0.625f;
  EXPECT_EQ(EvalToken("a>-3"), 3.0f);
  EXPECT_EQ(EvalToken("a>hx-200"), 99.5f);
  EXPECT_EQ(EvalToken("x*100"), 62.5f);
  EXPECT_EQ(EvalToken("x*hx10"), 110.5f * 0.625f);
  EXPECT_EQ(EvalToken("x*a>-8"), 5.0f);
}

TEST_F(TokenTest, NestingStopsAtThirtyTwoLevels) {
  std::string deep = "-5";
  // Adds 31 prefixes, which with the number itself make 32 levels; one more prefix gives 0 instead
  // of a partly evaluated value.
  for (int i = 0; i < kMaxTokenDepth - 1; ++i) deep = "a>" + deep;
  EXPECT_EQ(EvalToken(deep), 5.0f);  // 32 levels
  EXPECT_EQ(EvalToken("a>" + deep), 0.0f);
  // A very deep token neither crashes nor counts wrongly afterwards.
  std::string huge;
  for (int i = 0; i < 100000; ++i) huge += "x*";
  huge += "7";
  EXPECT_EQ(EvalToken(huge), 0.0f);
  // Would fail if the cut-off evaluation above left the depth count raised.
  EXPECT_EQ(EvalToken("a>-2"), 2.0f);
}

// The angle is in degrees from the hero to (XYX, XYY): 0 toward larger y, 90 toward larger x, -90
// toward smaller x. This matches atan2(dx, dy), with x as the first argument.
TEST_F(TokenTest, AngleFromTheHeroToTheLookup) {
  HeroX = 100.0f;
  HeroY = 100.0f;
  struct Case {
    int32_t x, y;
    float angle;
  } cases[] = {{100, 200, 0.0f}, {200, 100, 90.0f}, {0, 100, -90.0f}, {100, 0, 180.0f}};
  for (const Case& c : cases) {
    XYX = c.x;
    XYY = c.y;
    EXPECT_NEAR(EvalToken("th"), c.angle, 1e-4f) << c.x << "," << c.y;
  }
}

// The values set here all differ, so a token wired to the wrong variable shows up. ">x" and ">y"
// give 0 even so, and "rsxyz" shows that text after the two letters is ignored.
TEST_F(TokenTest, GameVariables) {
  RoadSpeed = 1.5f;
  LastDistance = 33;
  PlayerGoals = 2;
  RivalGoals = 4;
  HeroSX = -0.5f;
  HeroSY = 3.25f;
  CameraX = 640.0f;
  CameraY = -12.0f;
  Rating = 81;
  HeroNSX = 0.75f;
  HeroMaxFrame = 9;
  HeroFrame = 3.5f;
  GameMinute = 45;
  GameHour = 13;
  XYX = 120;
  XYY = 340;
  ExitX = 1000;
  ExitY = 900;
  BValueX = 11.0f;
  BValueY = 22.0f;
  LastLevel = 6;
  LevelNumber = 8;
  LastMapSign = 5;
  struct Case {
    const char* token;
    float value;
  } cases[] = {{"rs", 1.5f},    {"ds", 33.0f},  {"gy", 2.0f},   {"gn", 4.0f},    {"sx", -0.5f},
               {"sy", 3.25f},   {"dx", 640.0f}, {"dy", -12.0f}, {"ra", 81.0f},   {"nx", 0.75f},
               {"mx", 9.0f},    {"fr", 3.5f},   {"@m", 45.0f},  {"@h", 13.0f},   {"xx", 120.0f},
               {"yy", 340.0f},  {"tx", 1000.0f}, {"ty", 900.0f}, {"bx", 11.0f},  {"by", 22.0f},
               {">x", 0.0f},    {">y", 0.0f},   {"ll", 6.0f},   {"lv", 8.0f},    {"gl", 5.0f},
               {"rsxyz", 1.5f}};
  for (const Case& c : cases) EXPECT_EQ(EvalToken(c.token), c.value) << c.token;
}

TEST_F(TokenTest, LocalsAndWorldVariables) {
  ScriptLocals[5] = 42;
  ScriptLocals[0] = 3;
  ScriptLocals[100] = -9;
  LevelNumber = 2;
  EXPECT_EQ(EvalToken("l-5"), 42.0f);
  EXPECT_EQ(EvalToken("l-"), 3.0f);
  EXPECT_EQ(EvalToken("l-100"), -9.0f);
  EXPECT_EQ(EvalToken("l-101"), 0.0f);
  EXPECT_EQ(EvalToken("l--1"), 0.0f);
  EXPECT_EQ(EvalToken("lv"), 2.0f);  // "lv" is the level, never a local

  EXPECT_EQ(EvalToken("g-4"), 0.0f);  // no progress record for the world yet
  // Placed ahead of the matching record, so a lookup that ignored the world name would return 1
  // instead of 9.
  auto other = std::make_shared<WSType>();
  other->world = "8";
  other->GLOB[4] = 1;
  WorldProgressList.Append(other);
  auto mine = std::make_shared<WSType>();
  mine->world = "7";
  mine->GLOB[4] = 9;
  WorldProgressList.Append(mine);
  EXPECT_EQ(EvalToken("g-4"), 9.0f);
  EXPECT_EQ(EvalToken("g-101"), 0.0f);
  CurrentWorld = -1;
  EXPECT_EQ(EvalToken("g-4"), 0.0f);
}

TEST_F(TokenTest, ObjectFields) {
  EXPECT_EQ(EvalToken("e!hp!3"), 0.0f);
  auto e1 = std::make_shared<EType>();
  e1->tip = 2;
  e1->hp = 50;
  auto e2 = std::make_shared<EType>();
  e2->tip = 3;
  e2->x = 10.5f;
  e2->y = 20.0f;
  e2->hp = 7;
  // Shares tip 3 with e2 but comes later in the list; e!hp!3 must give 7, the first match, and not
  // 99.
  auto e3 = std::make_shared<EType>();
  e3->tip = 3;
  e3->hp = 99;
  EnemyList.Append(e1);
  EnemyList.Append(e2);
  EnemyList.Append(e3);
  auto s = std::make_shared<SbType>();
  s->name = "bob";
  s->x = 5.5f;
  s->HP = 12;
  SubjectList.Append(s);
  auto u = std::make_shared<IType>();
  u->name = "gate";
  u->y = 77.0f;
  UseList.Append(u);
  auto w = std::make_shared<WType>();
  w->name = "ledge";
  w->x = -40.0f;
  WallList.Append(w);

  // The parts are list, field and key. Enemies are found by tip and the others by name, with case
  // mattering. An unknown field, a missing key or a field the kind lacks, as in u!hp!gate, gives
  // 0.
  struct Case {
    const char* token;
    float value;
  } cases[] = {{"e!hp!3", 7.0f},  {"e!x!3", 10.5f},  {"e!y!3", 20.0f}, {"e!hp!2", 50.0f},
               {"e!z!3", 0.0f},   {"e!hp", 0.0f},    {"s!x!bob", 5.5f}, {"s!hp!bob", 12.0f},
               {"s!x!Bob", 0.0f}, {"u!y!gate", 77.0f}, {"u!hp!gate", 0.0f}, {"w!x!ledge", -40.0f},
               {"w!y!none", 0.0f}};
  for (const Case& c : cases) EXPECT_EQ(EvalToken(c.token), c.value) << c.token;
}

TEST_F(TokenTest, OperandConversionsReadNoTokens) {
  EXPECT_EQ(WordInt("hx"), 0);
  EXPECT_EQ(WordInt("-12abc"), -12);
  EXPECT_EQ(WordInt("3.9"), 3);
  EXPECT_EQ(WordFloat("3.9"), 3.9f);
  EXPECT_EQ(WordFloat("lv"), 0.0f);
  EXPECT_EQ(TokenInt("-3.9"), -3);
  // Too large for int32_t, so it is clamped to the maximum instead of overflowing.
  EXPECT_EQ(TokenInt("1e30"), 2147483647);
  // The number starts at the word's first character: a leading tab makes the
  // word no number.
  struct Case {
    const char* word;
    int32_t n;
    float f;
  } cases[] = {{"\t5", 0, 0.0f}, {"\t-2.5", 0, 0.0f}, {"5\t", 5, 5.0f}, {"-\t5", 0, 0.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(WordInt(c.word), c.n) << c.word;
    EXPECT_EQ(WordFloat(c.word), c.f) << c.word;
    EXPECT_EQ(EvalToken(c.word), c.f) << c.word;
  }
  HeroX = 10.0f;
  EXPECT_EQ(EvalToken("hx\t5"), 10.0f);
  ScriptLocals[0] = 4;
  ScriptLocals[5] = 9;
  // The tab ends the index before any digit, so slot 0 with 4 is read and not slot 5 with 9.
  EXPECT_EQ(EvalToken("l-\t5"), 4.0f);
}

}  // namespace
