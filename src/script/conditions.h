// Conditions: the words after "if". A condition reads a game variable, an
// element of a progress table, a field of named objects, a count of objects,
// an input state or a touch. The words are looked up in tables, one table
// per family (condition_families.h); a name that no table has is tried as the
// prefix forms "l-" (a script local) and "g-" (a world variable).
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The id of the world-map sign last touched ("map-sign"; token "gl").
extern int32_t LastMapSign;

// 0 when the condition holds, 1 when it does not or when name is no
// condition word (the value the skip counter takes).
int32_t EvalCondition(std::string_view name, std::string_view a, std::string_view b,
                      std::string_view c);

// The words after the condition name.
struct ConditionArgs {
  std::string_view a, b, c;
};
// True when the condition holds.
using ConditionHandler = bool (*)(const ConditionArgs&);
struct ConditionRow {
  std::string_view word;
  ConditionHandler holds;
};

bool IsConditionWord(std::string_view word);
// Every word of every condition table, in table order (duplicates kept, so a
// word given twice shows).
std::vector<std::string_view> ConditionWordList();
