/*
 * Evaluates one script condition by looking its name up in a hash map merged from the condition
 * families, then by trying the prefixed variable forms. The map is built on the first lookup and
 * only read afterwards. Handlers answer true or false, and EvalCondition turns that round into the
 * 0 or 1 that "if" stores in ScriptSkip.
 */
#include "script/conditions.h"

#include <unordered_map>

#include "frame/game_state.h"
#include "script/condition_families.h"
#include "script/lookup.h"
#include "script/operators.h"
#include "script/tokens.h"

int32_t LastMapSign = 0;

namespace {

using ConditionFamily = std::span<const ConditionRow> (*)();

// Every family of condition words.
constexpr ConditionFamily kConditionFamilies[] = {
    &ValueConditionRows,
    &ObjectConditionRows,
    &InputConditionRows,
};

using ConditionTable = std::unordered_map<std::string_view, ConditionHandler>;

const ConditionTable& Table() {
  static const ConditionTable table = [] {
    ConditionTable t;
    // emplace keeps an entry that is already there, so a word given twice resolves to its first
    // row, in family order.
    for (ConditionFamily family : kConditionFamilies)
      for (const ConditionRow& row : family()) t.emplace(row.word, row.holds);
    return t;
  }();
  return table;
}

// "l-" + n: compares script local n.
bool LocalHolds(std::string_view name, const ConditionArgs& c) {
  const int32_t* v = ElementAt(ScriptLocals, WordInt(name.substr(2)));
  return v && CompareInt(*v, c.a, c.b);
}

// "g-" + n: any progress record of the loaded world whose variable n compares.
bool WorldVarHolds(std::string_view name, const ConditionArgs& c) {
  const std::string* id = CurrentWorldId();
  if (id == nullptr) return false;
  const int32_t n = WordInt(name.substr(2));
  for (const auto& w : WorldProgressList) {
    // Records of other worlds are passed over, and a matching record whose variable is missing or
    // fails the comparison does not end the search.
    if (w->world != *id) continue;
    const int32_t* v = ElementAt(w->GLOB, n);
    if (v && CompareInt(*v, c.a, c.b)) return true;
  }
  return false;
}

}  // namespace

int32_t EvalCondition(std::string_view name, std::string_view a, std::string_view b,
                      std::string_view c) {
  const ConditionArgs args{a, b, c};
  const ConditionTable& table = Table();
  // The tables come first, so a table word that began with one of the prefixes would win over the
  // prefix form.
  if (auto it = table.find(name); it != table.end()) return it->second(args) ? 0 : 1;
  if (name.starts_with("l-")) return LocalHolds(name, args) ? 0 : 1;
  if (name.starts_with("g-")) return WorldVarHolds(name, args) ? 0 : 1;
  return 1;
}

bool IsConditionWord(std::string_view word) { return Table().contains(word); }

std::vector<std::string_view> ConditionWordList() {
  std::vector<std::string_view> words;
  // Walks the rows and not the map, which would lose their order and the duplicates.
  for (ConditionFamily family : kConditionFamilies)
    for (const ConditionRow& row : family()) words.push_back(row.word);
  return words;
}
