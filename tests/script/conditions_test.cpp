/*
 * Checks EvalCondition, which takes a word and up to three text operands and returns 0 when the
 * condition holds; the helper Holds turns that into a bool. The tests set global variables or
 * append objects to the global lists, then ask a word about them. Some words also change state
 * when asked: hit-coll clears HitUse, map-sign writes LastMapSign, and the key and mouse hits are
 * used up by reading. The order of the checks inside those tests therefore matters.
 */
#include "script/conditions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/text_sets.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "script/dialog_hooks.h"
#include "script/lookup.h"
#include "script/variable_words.h"
#include "support/script_fixture.h"

namespace {

class ConditionTest : public testsupport::ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    // The touch tests place objects by coordinates around the hero, so the results depend on these
    // fixed picture sizes.
    HeroCollisionImage = pf::CreatePicture(30, 50);
    RectBoxImage = pf::CreatePicture(40, 40);
  }
  void TearDown() override {
    RectBoxImage = nullptr;
    ScriptTest::TearDown();
  }
  static bool Holds(const char* name, const char* a = "", const char* b = "", const char* c = "") {
    // Only 0 counts as holding. An unknown word and a failed comparison both come out as false and
    // cannot be told apart through this helper.
    return EvalCondition(name, a, b, c) == 0;
  }
  // The list and the caller share one object, so fields set after the call, such as id or hide,
  // are seen by the conditions too.
  static std::shared_ptr<IType> AddUse(const char* name, int32_t tip, float x, float y) {
    auto u = std::make_shared<IType>();
    u->name = name;
    u->tip = tip;
    u->x = x;
    u->y = y;
    UseList.Append(u);
    return u;
  }
  static std::shared_ptr<EType> AddEnemy(int32_t tip, int32_t hp) {
    auto e = std::make_shared<EType>();
    e->tip = tip;
    e->hp = hp;
    EnemyList.Append(e);
    return e;
  }
};

TEST_F(ConditionTest, ResultIsZeroWhenTheConditionHolds) {
  Gold = 5;
  EXPECT_EQ(EvalCondition("gold", "=", "5", ""), 0);
  EXPECT_EQ(EvalCondition("gold", "=", "6", ""), 1);
  // An unknown word is false; it does not read as a variable with the value 0. The last check
  // shows that case counts, since Gold is 5 there.
  EXPECT_EQ(EvalCondition("no-such-word", "=", "0", ""), 1);
  EXPECT_EQ(EvalCondition("", "", "", ""), 1);
  EXPECT_EQ(EvalCondition("Gold", "=", "5", ""), 1);
}

TEST_F(ConditionTest, FloatVariablesCompareTruncated) {
  HeroX = 100.7f;
  EXPECT_FALSE(Holds("hero-x", ">", "100"));
  EXPECT_TRUE(Holds("hero-x", "=", "100"));
  // The fraction is cut toward zero: -2.9 becomes -2, where rounding down would give -3. For the
  // same reason 100.7 above is not greater than 100.
  HeroSY = -2.9f;
  EXPECT_TRUE(Holds("hero-sy", "=", "-2"));
  WavePower = 3.99f;
  EXPECT_TRUE(Holds("wave-power", "=", "3"));
}

TEST_F(ConditionTest, VariableTable) {
  LastDistance = 12;
  HeroState = 3;
  HeroDoor = 2;
  CurrentArea = 4;
  LevelNumber = 9;
  VehicleHeroY = -5;
  QuakeTime = 30;
  BackSY = 1.5f;
  // kung-fu and max-oxid are not set in this test, so their rows depend on the starting values 1
  // and 900. back-sy shows the truncation again, 1.5 to 1.
  struct Case {
    const char* word;
    const char* value;
  } cases[] = {{"dist", "12"},      {"hero-hide", "3"}, {"hero-door", "2"},  {"area", "4"},
               {"level", "9"},      {"v-hero-y", "-5"}, {"quake", "30"},     {"back-sy", "1"},
               {"kung-fu", "1"},    {"max-oxid", "900"}};
  for (const Case& c : cases) {
    EXPECT_TRUE(Holds(c.word, "=", c.value)) << c.word;
    EXPECT_FALSE(Holds(c.word, "<>", c.value)) << c.word;
  }
}

TEST_F(ConditionTest, LateOperatorWordsSkipTheFirstOperand) {
  GreatFairies = 3;
  EXPECT_FALSE(Holds("great", "=", "3"));  // "3" is the operator here
  EXPECT_TRUE(Holds("great", "x", "=", "3"));
  BackMode = 2;
  EXPECT_TRUE(Holds("back-mode", "anything", ">", "1"));
  RoadSpeed = -1.5f;
  EXPECT_TRUE(Holds("road-speed", "x", "=", "-1"));
}

TEST_F(ConditionTest, TextComparisons) {
  QuestMode = 1;
  EXPECT_FALSE(Holds("quest-mode", "=", "01"));
  EXPECT_TRUE(Holds("quest-mode", "=", "1"));
  Know = 10;
  // As text "10" sorts before "9" because '1' comes before '9'; compared as numbers this would be
  // false.
  EXPECT_TRUE(Holds("know", "<", "9"));  // text order
  AreaText = "cave";
  EXPECT_TRUE(Holds("area-text", "=", "cave"));
  EXPECT_FALSE(Holds("area-text", "=", "Cave"));
}

TEST_F(ConditionTest, ArrayElementsOutsideTheirTablesAreFalse) {
  HeroKeys[2] = 1;
  Cups[25] = 1;
  Cups[0] = 0;
  BossPlace[5] = 4;
  SceneFlags[249] = 1;
  MoveOn[10] = 1;
  EXPECT_TRUE(Holds("hero-keys", "2", "=", "1"));
  EXPECT_TRUE(Holds("hero-keys", "2.7", "=", "1"));  // I(A)
  EXPECT_TRUE(Holds("cup", "25", "=", "1"));
  EXPECT_TRUE(Holds("cup", "0", "=", "0"));
  EXPECT_TRUE(Holds("boss-place", "5", "=", "4"));
  EXPECT_TRUE(Holds("scene", "249", "=", "1"));
  EXPECT_TRUE(Holds("move-on", "10", "=", "1"));
  struct Case {
    const char* word;
    const char* index;
  } outside[] = {{"hero-keys", "3"}, {"hero-keys", "-1"}, {"cup", "26"},   {"cup", "-1"},
                 {"boss-place", "6"}, {"scene", "250"},   {"move-on", "11"}, {"move-on", "-1"}};
  // Asking both = and <> shows that a bad index fails outright. If it were read as 0, the first
  // would hold, and if it were read as another number, the second would.
  for (const Case& c : outside) {
    EXPECT_FALSE(Holds(c.word, c.index, "=", "0")) << c.word << " " << c.index;
    EXPECT_FALSE(Holds(c.word, c.index, "<>", "0")) << c.word << " " << c.index;
  }
}

TEST_F(ConditionTest, IsleAsksAnySignOfTheStage) {
  Sign::Create(0, 0, 4);
  Sign::Create(0, 0, 4);
  // One sign of stage 4 is now open and the other is not, so both questions hold. "= 0" therefore
  // does not mean that all signs are closed, and a stage without signs is false.
  SignList.Last()->open = 1;
  EXPECT_TRUE(Holds("isle", "4", "=", "1"));
  EXPECT_TRUE(Holds("isle", "4", "=", "0"));
  EXPECT_FALSE(Holds("isle", "5", "=", "0"));
}

TEST_F(ConditionTest, PrefixFormsForLocalsAndWorldVariables) {
  ScriptLocals[3] = 2;
  EXPECT_TRUE(Holds("l-3", ">", "0"));
  EXPECT_FALSE(Holds("l-3", ">", "2"));
  // An empty number after the prefix still answers as 0, while 101 and -1 are outside and false
  // even for "= 0".
  EXPECT_TRUE(Holds("l-", "=", "0"));
  EXPECT_FALSE(Holds("l-101", "=", "0"));
  EXPECT_FALSE(Holds("l--1", "=", "0"));

  EXPECT_FALSE(Holds("g-1", "=", "0"));  // no record of the world
  for (int32_t v : {5, 8}) {
    auto w = std::make_shared<WSType>();
    w->world = "7";
    w->GLOB[1] = v;
    WorldProgressList.Append(w);
  }
  EXPECT_TRUE(Holds("g-1", "=", "8"));  // any record of the world
  EXPECT_TRUE(Holds("g-1", "=", "5"));
  EXPECT_FALSE(Holds("g-1", "=", "0"));
  EXPECT_FALSE(Holds("g-101", "=", "0"));
}

TEST_F(ConditionTest, FieldsOfAnyMatchingObject) {
  AddEnemy(3, 5);
  AddEnemy(3, 0);
  AddEnemy(4, -10);
  EXPECT_TRUE(Holds("enem-hp", "3", "<", "1"));
  // The -10 belongs to slot 4, so it must not count for slot 3, whose values are 5 and 0. With no
  // enemy in the slot, as for 9, there is nothing to match and the answer is false.
  EXPECT_FALSE(Holds("enem-hp", "3", "<", "0"));
  EXPECT_FALSE(Holds("enem-hp", "9", "<", "100"));

  auto s = std::make_shared<SbType>();
  s->name = "bob";
  s->Area = 9;  // any area
  s->Hide = 1;  // shown or not
  s->SCALE_X = 2.5f;
  s->ANGLE = -45.9f;
  SubjectList.Append(s);
  EXPECT_TRUE(Holds("subj-scale-x", "bob", "=", "2"));
  EXPECT_TRUE(Holds("subj-ang", "bob", "=", "-45"));
  EXPECT_TRUE(Holds("subj-hide", "bob", "=", "1"));
  EXPECT_FALSE(Holds("subj-hide", "Bob", "=", "1"));

  auto u = AddUse("gate", 5, 0.0f, 0.0f);
  u->id = 8;
  u->on_num = 2;
  EXPECT_TRUE(Holds("use-id", "gate", "=", "8"));
  EXPECT_TRUE(Holds("use-on-num", "5", "=", "2"));
  EXPECT_FALSE(Holds("use-on-num", "05", "=", "2"));  // the kind as decimal text

  auto w = std::make_shared<WType>();
  w->name = "ledge";
  w->tip = 12;
  w->pro = 2;
  w->on_num = 3;
  WallList.Append(w);
  EXPECT_TRUE(Holds("wall-id", "ledge", "=", "2"));  // the wall mode
  EXPECT_TRUE(Holds("wall-on-num", "12", "=", "3"));
}

TEST_F(ConditionTest, CountsOfLiveObjectsAndRecords) {
  auto record = [](int32_t area) {
    auto r = std::make_shared<RIType>();
    r->Area = area;
    UseRecordList.Append(r);
  };
  // use-all and use-area count records, 3 in all and 2 in area 2. use-kol counts live objects, so
  // it stays at 0 until one named "door" is added.
  record(1);
  record(2);
  record(2);
  EXPECT_TRUE(Holds("use-all", ">", "0"));
  EXPECT_TRUE(Holds("use-all", "=", "3"));
  EXPECT_TRUE(Holds("use-area", "2", "=", "2"));
  EXPECT_FALSE(Holds("use-kol", "door", ">", "0"));
  AddUse("door", 3, 0.0f, 0.0f);
  EXPECT_TRUE(Holds("use-kol", "door", ">", "0"));
  EXPECT_TRUE(Holds("use-kol-tip", "3", "=", "1"));

  AddEnemy(1, 1);
  AddEnemy(1, 1);
  AddEnemy(2, 1);
  EXPECT_TRUE(Holds("enem-kol", "1", "=", "2"));
  EXPECT_TRUE(Holds("enem-all", "=", "3"));
  EXPECT_TRUE(Holds("back-kol", "=", "3"));  // counts the enemies too

  auto s = std::make_shared<SbType>();
  s->name = "bob";
  s->Area = 12;
  SubjectList.Append(s);
  EXPECT_TRUE(Holds("subj-area", "12", "=", "1"));
  EXPECT_FALSE(Holds("subj-area", "012", "=", "1"));
  EXPECT_TRUE(Holds("subj-kol", "bob", "=", "1"));
  EXPECT_TRUE(Holds("subj-all", "=", "1"));
}

TEST_F(ConditionTest, HeroStopAndNoStopAreNotOpposites) {
  // 0.5 counts as stopped and as not stopped at once, and a vertical speed of 0.1 satisfies only
  // hero-stop. Neither word can replace the negation of the other.
  HeroSX = 0.5f;
  EXPECT_TRUE(Holds("hero-stop"));
  EXPECT_TRUE(Holds("hero-no-stop"));
  HeroSX = 0.0f;
  HeroSY = 0.1f;
  EXPECT_TRUE(Holds("hero-stop"));
  EXPECT_FALSE(Holds("hero-no-stop"));
  HeroSY = -1.0f;
  EXPECT_FALSE(Holds("hero-stop"));
}

TEST_F(ConditionTest, HitCollSpendsTheUsePressOnce) {
  HeroX = 200.0f;
  HeroY = 300.0f;
  AddUse("gate", 5, 210.0f, 310.0f);
  HitUse = 0;
  EXPECT_FALSE(Holds("hit-coll", "use", "gate"));
  HitUse = 1;
  EXPECT_FALSE(Holds("hit-coll", "use", "door"));
  // A check that fails must leave the press for later conditions; only a touch that counts sets
  // HitUse to 0.
  EXPECT_EQ(HitUse, 1);
  EXPECT_TRUE(Holds("hit-coll", "use", "gate"));
  EXPECT_EQ(HitUse, 0);
  EXPECT_FALSE(Holds("hit-coll", "use", "gate"));  // the press is used up
  HitUse = 1;
  EXPECT_FALSE(Holds("hit-coll", "nothing", "gate"));
}

TEST_F(ConditionTest, HitCollCandidates) {
  HeroX = 200.0f;
  HeroY = 300.0f;
  CurrentArea = 1;
  EnemyImages[2] = pf::CreatePicture(20, 20);
  ImageLib[1][6] = pf::CreatePicture(20, 20);
  auto e = AddEnemy(2, 1);
  e->x = 205.0f;
  e->y = 300.0f;
  auto far = AddEnemy(3, 1);
  far->x = 205.0f;
  far->y = 300.0f;  // slot 3 has no picture here: no touch
  auto s = std::make_shared<SbType>();
  s->name = "bob";
  s->image = pf::CreatePicture(20, 20);
  s->x = 200.0f;
  s->y = 300.0f;
  s->Area = 2;  // another area
  SubjectList.Append(s);
  auto w = std::make_shared<WType>();
  w->name = "ledge";
  w->tip = 6;
  w->x = 200.0f;
  w->y = 290.0f;
  w->hide = 1;  // hidden walls do not count
  WallList.Append(w);
  auto z = std::make_shared<ZType>();
  z->tip = 4;
  z->Area = 1;
  z->x = 190;
  z->y = 300;
  TriggerList.Append(z);
  AddUse("", 50, 200.0f, 320.0f)->id = 6;
  auto p = std::make_shared<PType>();
  p->tip = 45;
  p->x = 1000.0f;  // far away
  ParticleList.Append(p);

  struct Case {
    const char *kind, *key;
    bool touches;
  } cases[] = {{"enem", "2", true},    {"enem", "3", false}, {"subj", "bob", false},
               {"wall", "ledge", false}, {"trig", "4", true}, {"bag", "6", true},
               {"bag", "7", false},    {"part", "45", false}};
  for (const Case& c : cases) {
    // A touch in the row before has cleared HitUse, so without this line the following rows would
    // fail for the wrong reason.
    HitUse = 1;
    EXPECT_EQ(Holds("hit-coll", c.kind, c.key), c.touches) << c.kind << " " << c.key;
    EXPECT_EQ(HitUse, c.touches ? 0 : 1) << c.kind;
  }
  // Only the area and the hidden flag change, and both objects now touch. That proves the earlier
  // misses came from these two and not from position or picture.
  s->Area = 1;
  w->hide = 0;
  for (const char* kind : {"subj", "wall"}) {
    HitUse = 1;
    EXPECT_TRUE(Holds("hit-coll", kind, kind[0] == 's' ? "bob" : "ledge")) << kind;
  }
}

TEST_F(ConditionTest, MapSignNotesTheTouchedSign) {
  ImageLib[3][54] = pf::CreatePicture(30, 30);
  HeroX = 50.0f;
  HeroY = 50.0f;
  // The hidden sign stands exactly on the hero and comes first in the list, so the search has to
  // pass over it to reach sign 3.
  auto hidden = AddUse("", 54, 50.0f, 50.0f);
  hidden->hide = 1;
  hidden->id = 1;
  EXPECT_FALSE(Holds("map-sign"));
  AddUse("", 54, 55.0f, 50.0f)->id = 3;
  EXPECT_TRUE(Holds("map-sign"));
  EXPECT_EQ(LastMapSign, 3);
}

TEST_F(ConditionTest, YesNoAsksTheWorldTextLine) {
  auto set = std::make_shared<PTType>();
  set->name = "talk";
  set->mass[4] = "Open the gate?";
  WorldTextSets.Append(set);
  std::string asked = "(not asked)";
  int answer = 1;
  // The asker holds references to asked and answer, which lets the test change the answer between
  // checks. It must not be called after these locals are gone.
  SetYesNoAsker([&](const std::string& q) {
    asked = q;
    return answer;
  });
  EXPECT_TRUE(Holds("yes-no", "4", "talk"));
  EXPECT_EQ(asked, GetText(-4, "talk"));  // line 4 of the world set "talk"
  answer = 0;
  EXPECT_FALSE(Holds("yes-no", "4", "talk"));
  answer = 2;  // only 1 is yes
  EXPECT_FALSE(Holds("yes-no", "4", "talk"));
}

TEST_F(ConditionTest, KeyAndButtonHitsAreUsedUpByReading) {
  KeyJump = 32;
  KeyLeft = 37;
  pf::headless::PressKey(13);
  pf::headless::PressKey(32);
  pf::headless::HoldKey(37);
  pf::headless::ClickMouse(2, 10, 10);
  // The simulated input is queued first and taken in here; the conditions read the state this call
  // leaves, so it has to come before them.
  pf::PollEvents();
  EXPECT_TRUE(Holds("key-enter"));
  EXPECT_FALSE(Holds("key-enter"));  // the hit was read
  EXPECT_FALSE(Holds("key-escape"));
  EXPECT_TRUE(Holds("key-jump"));
  EXPECT_FALSE(Holds("key-jump"));
  EXPECT_TRUE(Holds("down-left"));
  EXPECT_TRUE(Holds("down-left"));  // the held state is not used up
  EXPECT_FALSE(Holds("down-right"));
  // The click was made with button 2, so asking for button 1 is false and must not use up the
  // other button's hit.
  EXPECT_FALSE(Holds("mouse-hit", "1"));
  EXPECT_TRUE(Holds("mouse-hit", "2"));
  EXPECT_FALSE(Holds("mouse-hit", "2"));
  HitUse = 1;
  EXPECT_TRUE(Holds("hit-use"));
  HitUse = 0;
  EXPECT_FALSE(Holds("hit-use"));
}

}  // namespace
