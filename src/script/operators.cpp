/*
 * Evaluates the comparison and assignment operators of script statements. Both comparisons first
 * reduce their two sides to an order of -1, 0 or 1, and one shared table then decides whether the
 * operator accepts that order. Assignments join their two operator words into one key and compute
 * in float. No state is kept here; operands get their values through the token functions.
 */
#include "script/operators.h"

#include <string>

#include "platform/text.h"
#include "script/tokens.h"

namespace {

// The character code of a 1251 byte. The one byte the code page leaves
// undefined keeps its own value (U+0098), so that it never equals "?".
uint32_t CharacterCode(char c) {
  const uint8_t byte = static_cast<uint8_t>(c);
  const uint32_t code = pf::Cp1251ToCodePoint(byte);
  return (code == '?' && byte != '?') ? byte : code;
}

// -1, 0 or 1 as a is before, equal to or after b.
int OrderTexts(std::string_view a, std::string_view b) {
  // Only the common length is compared; if it is equal, the sizes decide. Thus "10" sorts before
  // "9", though CompareInt puts 10 after 9.
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    uint32_t ca = CharacterCode(a[i]);
    uint32_t cb = CharacterCode(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Whether an ordering result (-1, 0, 1) satisfies the operator.
int32_t Holds(int order, std::string_view op) {
  if (op == "=") return order == 0;
  if (op == "<") return order < 0;
  if (op == ">") return order > 0;
  if (op == "<=" || op == "=<") return order <= 0;
  if (op == "=>" || op == ">=") return order >= 0;
  if (op == "<>") return order != 0;
  return 0;
}

}  // namespace

int32_t CompareInt(int32_t value, std::string_view op, std::string_view rhs) {
  const int32_t r = TokenInt(rhs);
  // Compared instead of subtracted, since a difference of two int32_t values can overflow.
  const int order = value < r ? -1 : (value > r ? 1 : 0);
  return Holds(order, op);
}

int32_t CompareText(std::string_view a, std::string_view op, std::string_view b) {
  return Holds(OrderTexts(a, b), op);
}

std::optional<float> ApplyAssignOpChecked(float current, std::string_view op1,
                                          std::string_view rhs, std::string_view op2,
                                          std::string_view rhs2) {
  // Both operands are evaluated before the operator is known, even where the result uses neither.
  const float r = EvalToken(rhs);
  const float a = EvalToken(rhs2);
  std::string key;
  key.reserve(op1.size() + op2.size());
  key.append(op1).append(op2);
  if (key == "=") return r;
  if (key == "=+") return r + a;
  if (key == "=-") return r - a;
  if (key == "=*") return r * a;
  if (key == "=/") {
    if (a == 0.0f) return std::nullopt;
    return r / a;
  }
  if (key == "+") return current + r;
  if (key == "-") return current - r;
  if (key == "*") return current * r;
  if (key == "/") {
    if (r == 0.0f) return std::nullopt;
    return current / r;
  }
  // Reached by unmatched joined keys too: "+" with "-" makes "+-", so "+" itself is read as the
  // number.
  return WordFloat(op1);
}

float ApplyAssignOp(float current, std::string_view op1, std::string_view rhs,
                    std::string_view op2, std::string_view rhs2) {
  return ApplyAssignOpChecked(current, op1, rhs, op2, rhs2).value_or(current);
}
