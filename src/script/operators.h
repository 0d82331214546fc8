// The comparison and assignment operators of script lines. Operators are
// separate words, compared as exact texts: "=", "<", ">", "<=", "=<", ">=",
// "=>", "<>" for comparisons; "=", "+", "-", "*", "/" for assignments.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// 1 when value op TokenInt(rhs) holds, else 0. The right-hand side is a value
// token, evaluated and truncated first whatever the operator; an unknown
// operator (also "==" or "!=") never holds.
int32_t CompareInt(int32_t value, std::string_view op, std::string_view rhs);

// 1 when a op b holds for the two texts (b taken literally), else 0. Texts
// are ordered by their characters one by one (code page 1251 characters in
// their Unicode order); a prefix sorts first; "=" is exact equality.
int32_t CompareText(std::string_view a, std::string_view op, std::string_view b);

// The new value of an assignment: r = V(rhs), then a = V(rhs2), then by
// op1 followed by op2: "=" r, "=+" r + a, "=-" r - a, "=*" r * a, "=/" r / a,
// "+" current + r, "-" current - r, "*" current * r, "/" current / r; any
// other key gives op1 read as a number ("score 7" stores 7). A division by
// zero keeps the current value.
float ApplyAssignOp(float current, std::string_view op1, std::string_view rhs,
                    std::string_view op2, std::string_view rhs2);

// As ApplyAssignOp, but nothing for a division by zero, so that a caller can
// keep its target exactly as it was.
std::optional<float> ApplyAssignOpChecked(float current, std::string_view op1,
                                          std::string_view rhs, std::string_view op2,
                                          std::string_view rhs2);
