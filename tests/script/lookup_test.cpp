/*
 * Checks the two lookups that turn a kind word and a key into a map position. LocateObject writes
 * XYX, XYY and XYFound, MeasureDistance writes LastDistance, and the cases read these globals
 * after the calls. The fixture puts the hero at a fractional position in area 2, and the helpers
 * append objects to the live lists that the lookups search. The integer results also show that
 * fractions are cut toward zero.
 */
#include "script/lookup.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/game_state.h"
#include "support/script_fixture.h"

namespace {

class LookupTest : public testsupport::ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    HeroX = 100.9f;
    HeroY = -20.7f;
    CurrentArea = 2;
  }
  void AddEnemy(int32_t tip, float x, float y) {
    auto e = std::make_shared<EType>();
    e->tip = tip;
    e->x = x;
    e->y = y;
    EnemyList.Append(e);
  }
  std::shared_ptr<SbType> AddSubject(const char* name, int32_t area, int32_t hide, float x,
                                     float y) {
    auto s = std::make_shared<SbType>();
    s->name = name;
    s->Area = area;
    s->Hide = hide;
    s->x = x;
    s->y = y;
    SubjectList.Append(s);
    return s;
  }
  void AddUse(const char* name, int32_t tip, int32_t id, float x, float y) {
    auto u = std::make_shared<IType>();
    u->name = name;
    u->tip = tip;
    u->id = id;
    u->x = x;
    u->y = y;
    UseList.Append(u);
  }
};

TEST_F(LookupTest, HeroSetsThePositionButNotFound) {
  // Starts at 1 so that the 0 expected below proves that the call clears the flag.
  XYFound = 1;
  LocateObject("hero", "");
  EXPECT_EQ(XYX, 100);
  EXPECT_EQ(XYY, -20);
  EXPECT_EQ(XYFound, 0);
}

TEST_F(LookupTest, CoordinatesAreTokensAndCountAsFound) {
  LocateObject("100", "200");
  EXPECT_EQ(XYX, 100);
  EXPECT_EQ(XYY, 200);
  EXPECT_EQ(XYFound, 1);
  // Cutting toward zero gives 100 for 100.9 and -70 for -20.7 - 50; rounding would give 101 and
  // -71.
  LocateObject("hx", "hy-50");
  EXPECT_EQ(XYX, 100);
  EXPECT_EQ(XYY, -70);
  EXPECT_EQ(XYFound, 1);
}

TEST_F(LookupTest, NoMatchKeepsThePosition) {
  XYX = 5;
  XYY = 6;
  XYFound = 1;
  LocateObject("enem", "99");
  EXPECT_EQ(XYX, 5);
  EXPECT_EQ(XYY, 6);
  EXPECT_EQ(XYFound, 0);
}

TEST_F(LookupTest, FirstMatchOfEachKind) {
  AddEnemy(2, 1.0f, 1.0f);
  AddEnemy(3, 30.9f, 31.9f);
  // Same kind as the enemy before it, so a search that kept the last match would return 99.
  AddEnemy(3, 99.0f, 99.0f);
  AddSubject("bob", 1, 0, 500.0f, 500.0f);  // another area: never found
  AddSubject("bob", 2, 1, 40.5f, 41.5f);    // hidden: found by the lookup
  auto w = std::make_shared<WType>();
  w->name = "ledge";
  w->x = -50.5f;
  w->y = 60.0f;
  WallList.Append(w);
  // Comes first in the list but lies in area 1, so "trig 7" has to pass over it and take z2.
  auto z1 = std::make_shared<ZType>();
  z1->tip = 7;
  z1->Area = 1;
  z1->x = 1;
  TriggerList.Append(z1);
  auto z2 = std::make_shared<ZType>();
  z2->tip = 7;
  z2->Area = 2;
  z2->x = 70;
  z2->y = 71;
  TriggerList.Append(z2);
  auto p = std::make_shared<PType>();
  p->tip = 45;
  p->x = 80.2f;
  p->y = 81.8f;
  ParticleList.Append(p);
  AddUse("gate", 5, 0, 90.0f, 91.0f);
  AddUse("", 50, 3, 110.0f, 111.0f);
  AddUse("", 50, 4, 120.0f, 121.0f);

  struct Case {
    const char *kind, *key;
    int32_t x, y;
  } cases[] = {{"enem", "3", 30, 31},     {"subj", "bob", 40, 41}, {"wall", "ledge", -50, 60},
               {"trig", "7", 70, 71},     {"part", "45", 80, 81},  {"use", "gate", 90, 91},
               {"bag", "4", 120, 121}};
  for (const Case& c : cases) {
    XYFound = 0;
    LocateObject(c.kind, c.key);
    EXPECT_EQ(XYFound, 1) << c.kind;
    EXPECT_EQ(XYX, c.x) << c.kind;
    EXPECT_EQ(XYY, c.y) << c.kind;
  }
  LocateObject("use", "Gate");
  EXPECT_EQ(XYFound, 0);
  // The gate has tip 5, so this miss shows that a bag is matched by its id and not by its kind.
  LocateObject("bag", "5");
  EXPECT_EQ(XYFound, 0);
}

TEST_F(LookupTest, SubjectOfAnotherAreaIsNotFound) {
  AddSubject("bob", 3, 0, 1.0f, 1.0f);
  LocateObject("subj", "bob");
  EXPECT_EQ(XYFound, 0);
}

TEST_F(LookupTest, DistanceIsManhattanAndMissingObjectsStandAtTheOrigin) {
  // No door exists yet, so the hero's cut position (100, -20) is measured against (0, 0).
  MeasureDistance("hero", "0", "use", "door");
  EXPECT_EQ(LastDistance, 100 + 20);
  AddUse("door", 1, 0, 130.0f, 10.0f);
  MeasureDistance("hero", "0", "use", "door");
  EXPECT_EQ(LastDistance, 30 + 30);
  MeasureDistance("use", "door", "nonsense", "1");
  EXPECT_EQ(LastDistance, 140);
  // A hidden subject does not count for a distance.
  AddSubject("bob", 2, 1, 10.0f, 10.0f);
  MeasureDistance("subj", "bob", "hero", "");
  EXPECT_EQ(LastDistance, 120);
}

TEST_F(LookupTest, DistanceDoesNotOverflow) {
  // Each coordinate fits an int32_t, but the differences are 4e9 each and their sum 8e9, so the
  // result is held at the largest int.
  AddEnemy(1, 2.0e9f, 2.0e9f);
  AddEnemy(2, -2.0e9f, -2.0e9f);
  MeasureDistance("enem", "1", "enem", "2");
  EXPECT_EQ(LastDistance, 2147483647);
}

}  // namespace
