/*
 * Checks the operators that script lines use to compare and to assign. CompareInt and CompareText
 * take a left value, an operator and a right side, and return 1 or 0. ApplyAssignOp computes a new
 * value from the current one and up to two operators with operands; its checked form returns an
 * empty optional where the plain one falls back to the current value. Operands may be numbers,
 * value words such as "hx" or random draws, so the last test also watches the state of the random
 * generator.
 */
#include "script/operators.h"

#include <gtest/gtest.h>

#include "frame/game_state.h"
#include "platform/random.h"
#include "support/script_fixture.h"

namespace {

using OperatorTest = testsupport::ScriptTest;

TEST_F(OperatorTest, CompareIntTruncatesTheRightSideFirst) {
  // Cut to 100 when "hx" is the right side, so 100 equals it and is not above it.
  HeroX = 100.7f;
  // An operator that is not known gives 0 whatever the values: "==", "!=", the empty text and " ="
  // with its blank. A right side that is no number reads as 0, so 0 = "abc" holds.
  struct Case {
    int32_t value;
    const char* op;
    const char* rhs;
    int32_t result;
  } cases[] = {
      {3, "=", "3.9", 1},   {-3, "=", "-3.9", 1}, {3, "==", "3", 0},  {3, "!=", "4", 0},
      {3, "", "3", 0},      {3, "<", "4", 1},     {4, "<", "4", 0},   {5, ">", "4", 1},
      {4, ">", "4", 0},     {4, "<=", "4", 1},    {4, "=<", "4", 1},  {5, "<=", "4", 0},
      {4, ">=", "4", 1},    {4, "=>", "4", 1},    {3, ">=", "4", 0},  {3, "<>", "4", 1},
      {4, "<>", "4", 0},    {100, "=", "hx", 1},  {100, ">", "hx", 0}, {0, "=", "abc", 1},
      {3, " =", "3", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompareInt(c.value, c.op, c.rhs), c.result) << c.value << c.op << c.rhs;
}

TEST_F(OperatorTest, CompareTextOrdersByCharacters) {
  // Digits are compared as characters, not as numbers: "10" sorts before "9" because '1' comes
  // before '9', and "1" differs from "01". A text that is the beginning of another sorts first.
  struct Case {
    const char* a;
    const char* op;
    const char* b;
    int32_t result;
  } cases[] = {
      {"10", "<", "9", 1},    {"9", ">", "10", 1},   {"1", "=", "01", 0},  {"01", "=", "01", 1},
      {"ab", "<", "abc", 1},  {"abc", ">=", "ab", 1}, {"Gate", "=", "gate", 0},
      {"a", "<>", "b", 1},    {"a", "=<", "a", 1},   {"b", "=>", "a", 1},  {"a", "==", "a", 0},
      {"", "<", "a", 1},      {"", "=", "", 1},
      // 1251 characters in their Unicode order: the dash (U+2013) sorts after
      // the Cyrillic A (U+0410) although its byte is smaller.
      {"\x96", ">", "\xC0", 1},
      // The byte the code page leaves undefined is a character of its own
      // (U+0098), never equal to "?".
      {"\x98", "=", "?", 0},   {"\x98", "<>", "?", 1}, {"\x98", ">", "?", 1},
      {"\x98", "<", "\xC0", 1}, {"a\x98", "=", "a\x98", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompareText(c.a, c.op, c.b), c.result) << c.a << c.op << c.b;
}

TEST_F(OperatorTest, AssignmentForms) {
  HeroX = 100.5f;
  // The current value is 10 in each case. An op1 that is no operator is itself read as the new
  // value, so "7" gives 7 and "2.5" ignores the "9" after it. Unlike in CompareInt, fractions are
  // kept: "hx" + 5 is 105.5.
  struct Case {
    const char *op1, *rhs, *op2, *rhs2;
    float result;
  } cases[] = {
      {"=", "7", "", "", 7.0f},        {"7", "", "", "", 7.0f},
      {"+", "100", "", "", 110.0f},    {"-", "4", "", "", 6.0f},
      {"*", "3", "", "", 30.0f},       {"/", "4", "", "", 2.5f},
      {"=", "hx", "+", "5", 105.5f},   {"=", "6", "-", "1", 5.0f},
      {"=", "6", "*", "2", 12.0f},     {"=", "6", "/", "4", 1.5f},
      {"+", "5", "+", "2", 0.0f},      // key "++": op1 read as a number
      {"", "+", "1", "", 0.0f},        // key "1": op1 "" is no number
      {"abc", "", "", "", 0.0f},       {"2.5", "9", "", "", 2.5f},
      {"=", "", "", "", 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ApplyAssignOp(10.0f, c.op1, c.rhs, c.op2, c.rhs2), c.result)
        << c.op1 << " " << c.rhs << " " << c.op2 << " " << c.rhs2;
}

TEST_F(OperatorTest, DivisionByZeroKeepsTheCurrentValue) {
  EXPECT_EQ(ApplyAssignOp(10.0f, "/", "0", "", ""), 10.0f);
  // The fallback is the value before the statement, 10, and not the 5 already read as the first
  // operand.
  EXPECT_EQ(ApplyAssignOp(10.0f, "=", "5", "/", "0"), 10.0f);
  EXPECT_EQ(ApplyAssignOp(10.0f, "/", "abc", "", ""), 10.0f);
  EXPECT_FALSE(ApplyAssignOpChecked(10.0f, "/", "0", "", "").has_value());
  EXPECT_FALSE(ApplyAssignOpChecked(10.0f, "=", "1", "/", "0").has_value());
  // A result of 0 is still a result, distinct from the empty optional of a division by zero.
  EXPECT_EQ(ApplyAssignOpChecked(10.0f, "=", "0", "/", "2"), 0.0f);
}

TEST_F(OperatorTest, BothOperandsAreEvaluatedInOrderWhateverTheOperator) {
  pf::SeedRnd(5);
  // Draws the two numbers in advance; seeding again with 5 makes the operands draw the same pair.
  // Subtraction depends on the order, so swapped draws would change the sign.
  const int32_t first = pf::Rand(1, 100);
  const int32_t second = pf::Rand(1, 100);
  pf::SeedRnd(5);
  EXPECT_EQ(ApplyAssignOp(0.0f, "=", "r!1!100", "-", "r!1!100"),
            static_cast<float>(first - second));
  // A plain "=" still draws for the unused second operand.
  pf::SeedRnd(5);
  EXPECT_EQ(ApplyAssignOp(0.0f, "=", "r!1!100", "", "r!1!100"), static_cast<float>(first));
  const int32_t after = pf::RndState();
  // Replays two draws from the same seed. Equal states prove that the plain "=" used up exactly as
  // many.
  pf::SeedRnd(5);
  pf::Rand(1, 100);
  pf::Rand(1, 100);
  EXPECT_EQ(after, pf::RndState());
}

}  // namespace
