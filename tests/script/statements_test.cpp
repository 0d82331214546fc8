/*
 * Checks what single script statements do to the game's global variables and tables. The first two
 * tests call ExecStatement with a word and four operands and look at its ScriptResult or at
 * ScriptSkip; the others hand a whole line to Run and then read the variables behind it. Lines
 * within a test build on each other, because a value stored by one is often read by the next, so
 * their order matters. Input that must be refused, such as a bad index or a zero divisor, is
 * checked by the old value staying in place.
 */
#include "script/statements.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/game_state.h"
#include "script/runners.h"
#include "script/variable_words.h"
#include "support/script_fixture.h"

namespace {

using StatementTest = testsupport::ScriptTest;

// Only "delete" and "!" give a result other than Continue here. "/" ignores its operands, so Gold
// staying 0 shows that the "gold = 5" behind it is not carried out.
TEST_F(StatementTest, ControlWordResults) {
  EXPECT_EQ(ExecStatement("delete", "", "", "", ""), ScriptResult::Delete);
  EXPECT_EQ(ExecStatement("!", "", "", "", ""), ScriptResult::Yield);
  EXPECT_EQ(ExecStatement("/", "gold", "=", "5", ""), ScriptResult::Continue);
  EXPECT_EQ(Gold, 0);
  EXPECT_EQ(ExecStatement("end", "if", "", "", ""), ScriptResult::Continue);
  EXPECT_EQ(ExecStatement("no-such-word", "1", "", "", ""), ScriptResult::Continue);
  EXPECT_EQ(ExecStatement("", "", "", "", ""), ScriptResult::Continue);
}

TEST_F(StatementTest, IfStoresTheConditionResultAsTheSkipCounter) {
  Gold = 3;
  ExecStatement("if", "gold", "=", "3", "");
  EXPECT_EQ(ScriptSkip, 0);
  ExecStatement("if", "gold", "=", "4", "");
  EXPECT_EQ(ScriptSkip, 1);
  // Reset by hand because the failed condition above left 1; otherwise the check for an unknown
  // condition could pass on that old value.
  ScriptSkip = 0;
  ExecStatement("if", "no-such-condition", "", "", "");
  EXPECT_EQ(ScriptSkip, 1);
}

// A value without an operator assigns, and an operator without "=" works on the current value: 5,
// then 5 + 1 = 6. The full form draws 1 to 6 and adds 10, hence the range 11 to 16.
TEST_F(StatementTest, FullAssignmentForms) {
  Lives = 2;
  Run("life 5");
  EXPECT_EQ(Lives, 5);
  Run("life + 1");
  EXPECT_EQ(Lives, 6);
  for (int i = 0; i < 100; ++i) {
    Run("life = r!1!6 + 10");
    EXPECT_GE(Lives, 11);
    EXPECT_LE(Lives, 16);
  }
}

TEST_F(StatementTest, FloatTargetsKeepTheFractionIntegersTruncate) {
  HeroX = 100.5f;
  Run("hero-x = hx10");
  EXPECT_EQ(HeroX, 110.5f);
  // HeroX is 110.5 by now, so hx10 reads 120.5 and the integer target drops the fraction.
  // Truncation goes toward zero, which is why -2.9 below gives -2 and not -3.
  Run("gold = hx10");
  EXPECT_EQ(Gold, 120);
  Run("gold = -2.9");
  EXPECT_EQ(Gold, -2);
  Run("mich-speed = 1.25");
  EXPECT_EQ(HeroMaxSpeed, 1.25f);
}

TEST_F(StatementTest, DivisionByZeroAndNonFiniteResults) {
  // 16777217 is 2^24 + 1; a round trip through float would turn it into 16777216, so a division by
  // zero must skip the store rather than write the old value back.
  Score = 16777217;  // not exact as a float: must be kept untouched
  Run("score / 0");
  EXPECT_EQ(Score, 16777217);
  Run("score = 5 / 0");
  EXPECT_EQ(Score, 16777217);
  HeroX = 1.5f;
  Run("hero-x / 0");
  EXPECT_EQ(HeroX, 1.5f);

  Run("hero-x = 3e38 * 10");  // infinity in a float target
  Run("gold = hx");
  // Infinity is clamped to the largest int32_t, since converting it directly would be undefined
  // behaviour in C++.
  EXPECT_EQ(Gold, 2147483647);
  Run("gold = hx - hx");  // infinity minus infinity: NaN stores 0
  EXPECT_EQ(Gold, 0);
}

TEST_F(StatementTest, EveryVariableWordWritesItsVariable) {
  struct IntCase {
    const char* word;
    int32_t* var;
  } ints[] = {{"hit-up", &HitUse},          {"fairy", &FairiesLeft},
              {"jump-form", &JumpForm},     {"auto-left", &AutoLeft},
              {"auto-right", &AutoRight},   {"auto-up", &AutoUp},
              {"auto-down", &AutoDown},     {"auto-hit", &AutoHit},
              {"hero-hp", &HeroHp},         {"hero-zahvat", &HeroGrab},
              {"hero-act", &HeroAct},       {"hero-dir", &HeroDir},
              {"hero-chi", &HeroChi},       {"get-bag", &CarriedBag},
              {"ticket", &Tickets},         {"gold", &Gold},
              {"life", &Lives},             {"great", &GreatFairies},
              {"score", &Score},            {"rating", &Rating},
              {"curr-hp", &BossHp},         {"last-way", &LastWay},
              {"last-level", &LastLevel},   {"quest-mode", &QuestMode},
              {"back-mode", &BackMode},     {"snow", &Snow},
              {"rain", &Rain},              {"fall-master", &SkillFallMaster},
              {"ninja", &SkillNinja},       {"kung-fu", &SkillKungFu},
              {"shield", &SkillShield},     {"eye-skill", &SkillEye},
              {"chi-skill", &SkillChi},     {"abbyss", &SkillAbyss},
              {"d-jump", &SkillDoubleJump}, {"max-oxid", &MaxOxygen},
              {"oxid", &Oxygen},            {"water", &Water},
              {"water-level", &WaterLevel}, {"know", &Know},
              {"tv-mode", &TvMode},         {"game-min", &GameMinute},
              {"game-hour", &GameHour},     {"train", &Train},
              {"lift", &Lift}};
  // Starting from 1, "= 7.9" must give 7 and "+ 2" then 9, so both the assignment and the read of
  // the current value go through the same variable.
  for (const IntCase& c : ints) {
    *c.var = 1;
    Run(std::string(c.word) + " = 7.9");
    EXPECT_EQ(*c.var, 7) << c.word;
    Run(std::string(c.word) + " + 2");
    EXPECT_EQ(*c.var, 9) << c.word;
  }
  struct FloatCase {
    const char* word;
    float* var;
  } floats[] = {{"hero-x", &HeroX},         {"hero-y", &HeroY},         {"hero-sx", &HeroSX},
                {"hero-sy", &HeroSY},       {"hero-nsx", &HeroNSX},     {"hero-frame", &HeroFrame},
                {"road-speed", &RoadSpeed}, {"mich-jump", &HeroJumpSpeed},
                {"mich-speed", &HeroMaxSpeed}, {"wave-power", &WavePower},
                {"back-sx", &BackSX},       {"back-sy", &BackSY}};
  // 7.5 and 15 are exact in binary, so plain equality is enough; a word that truncated like the
  // integer ones would give 7.
  for (const FloatCase& c : floats) {
    *c.var = 1.0f;
    Run(std::string(c.word) + " = 7.5");
    EXPECT_EQ(*c.var, 7.5f) << c.word;
    Run(std::string(c.word) + " * 2");
    EXPECT_EQ(*c.var, 15.0f) << c.word;
  }
}

// Hiding sets HeroState to 1 and leaves the saved 5 alone; showing again clears both to 0.
TEST_F(StatementTest, HeroHideKeepsTheSavedModeOnlyWhileHiding) {
  HeroState = 0;
  HeroSavedState = 5;
  Run("hero-hide 1");
  EXPECT_EQ(HeroState, 1);
  EXPECT_EQ(HeroSavedState, 5);
  Run("hero-hide 0");
  EXPECT_EQ(HeroState, 0);
  EXPECT_EQ(HeroSavedState, 0);
}

TEST_F(StatementTest, HeroIceStarAndStop) {
  HeroSavedState = 2;
  // Without an operand the word falls back to 100, as hero-star below falls back to 60; a given
  // operand replaces that default.
  Run("hero-ice");
  EXPECT_EQ(HeroIce, 100);
  EXPECT_EQ(HeroState, 7);
  EXPECT_EQ(HeroSavedState, 2);
  Run("hero-ice 30");
  EXPECT_EQ(HeroIce, 30);
  Run("hero-ice hx");  // a plain number, no token
  EXPECT_EQ(HeroIce, 0);

  HeroGrab = 1;
  Run("hero-star");
  EXPECT_EQ(JumpForm, 1);
  EXPECT_EQ(HeroStar, 60);
  EXPECT_EQ(HeroGrab, 0);
  Run("hero-star 5");
  EXPECT_EQ(HeroStar, 5);

  HeroSX = HeroSY = HeroNSX = RoadSpeed = 2.0f;
  // Set again because hero-star has just cleared it; the last check would otherwise prove nothing
  // about hero-stop.
  HeroGrab = 1;
  Run("hero-stop");
  EXPECT_EQ(HeroSX, 0.0f);
  EXPECT_EQ(HeroSY, 0.0f);
  EXPECT_EQ(HeroNSX, 0.0f);
  EXPECT_EQ(RoadSpeed, 0.0f);
  EXPECT_EQ(HeroGrab, 0);
}

// HeroKeys takes indexes 0 to 2 and Cups 0 to 25; a line with an index outside these changes
// nothing.
TEST_F(StatementTest, KeyedAndIndexedWordsCheckTheirIndex) {
  Run("hero-keys 1 + 1");
  Run("hero-keys 1 + 1");
  EXPECT_EQ(HeroKeys[1], 2);
  Run("hero-keys 2 5");
  EXPECT_EQ(HeroKeys[2], 5);
  Run("hero-keys 2 = 3 + 4");  // keyed: only one operand
  EXPECT_EQ(HeroKeys[2], 3);
  Run("hero-keys 3 = 9");
  Run("hero-keys -1 = 9");
  EXPECT_EQ(HeroKeys, (std::array<int32_t, 3>{0, 2, 3}));

  Run("cup 4 1");
  EXPECT_EQ(Cups[4], 1);
  Run("cup 25 l-0");
  EXPECT_EQ(Cups[25], 0);
  // The stored value is read as a token, so hx gives 2.5, cut to 2. The index is not, so "cup hx
  // 1" further down writes Cups[0] and not Cups[2].
  HeroX = 2.5f;
  Run("cup 25 hx");
  EXPECT_EQ(Cups[25], 2);
  Run("cup 26 1");
  Run("cup -1 1");
  Run("cup hx 1");  // N: "hx" is 0
  EXPECT_EQ(Cups[0], 1);
}

TEST_F(StatementTest, LocalsCountAndStayInTheirTable) {
  for (int i = 0; i < 3; ++i) Run("l-7 + 1");
  EXPECT_EQ(ScriptLocals[7], 3);
  Run("l- = 4");
  EXPECT_EQ(ScriptLocals[0], 4);
  Run("l-100 = 8");
  EXPECT_EQ(ScriptLocals[100], 8);
  // Comparing the whole table also catches a refused index that lands in some other slot.
  const auto before = ScriptLocals;
  Run("l-101 = 9");
  Run("l--1 = 9");
  EXPECT_EQ(ScriptLocals, before);
  // Both operands are tokens read before the store: 3 * 8 = 24.
  Run("l-7 = l-7 * l-100");
  EXPECT_EQ(ScriptLocals[7], 24);
}

TEST_F(StatementTest, WorldVariablesNeedTheWorldsRecord) {
  Run("g-3 = 4");  // no record: nothing happens
  auto other = std::make_shared<WSType>();
  other->world = "8";
  WorldProgressList.Append(other);
  auto mine = std::make_shared<WSType>();
  mine->world = "7";
  WorldProgressList.Append(mine);
  auto second = std::make_shared<WSType>();
  second->world = "7";
  WorldProgressList.Append(second);
  // Two records carry world "7", and only the first in list order is written: 4, then 4 + 1 = 5.
  // The record for "8" stands ahead of it to show that the name decides, not the position.
  Run("g-3 = 4");
  Run("g-3 + 1");
  EXPECT_EQ(mine->GLOB[3], 5);
  EXPECT_EQ(other->GLOB[3], 0);
  EXPECT_EQ(second->GLOB[3], 0);
  Run("g-101 = 1");
  Run("g-100 = 1");
  EXPECT_EQ(mine->GLOB[100], 1);
}

}  // namespace
