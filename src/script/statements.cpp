/*
 * Dispatches a script statement by its first word through one hash table, built from the family
 * tables on first use. ExecStatement and IsStatementWord read that table and AddStatementRows
 * extends it, so a row added at run time is found by both. StatementWordList walks the families
 * again instead.
 */
#include "script/statements.h"

#include <unordered_map>

#include "script/statement_families.h"

namespace {

using StatementFamily = std::span<const StatementRow> (*)();

// Every family of statement words.
constexpr StatementFamily kStatementFamilies[] = {
    &ControlStatementRows,
    &VariableStatementRows,
    &ActorStatementRows,
    &ObjectStatementRows,
    &FlowStatementRows,
};

using StatementTable = std::unordered_map<std::string_view, StatementHandler>;

StatementTable& Table() {
  static StatementTable table = [] {
    StatementTable t;
    // emplace keeps the first row of a repeated word, so the order of the families decides which
    // handler wins.
    for (StatementFamily family : kStatementFamilies)
      for (const StatementRow& row : family()) t.emplace(row.word, row.run);
    return t;
  }();
  return table;
}

std::vector<StatementRow>& AddedRows() {
  static std::vector<StatementRow> rows;
  return rows;
}

}  // namespace

int32_t ExecStatement(std::string_view w1, std::string_view w2, std::string_view w3,
                      std::string_view w4, std::string_view w5) {
  const StatementArgs args{w1, w2, w3, w4, w5};
  const StatementTable& table = Table();
  // Exact words come before the prefixes: a row whose word began with "l-" would hide the local of
  // that name.
  if (auto it = table.find(w1); it != table.end()) return it->second(args);
  if (w1.starts_with("l-")) return AssignLocal(args);
  if (w1.starts_with("g-")) return AssignWorldVariable(args);
  return 0;
}

bool IsStatementWord(std::string_view word) { return Table().contains(word); }

std::vector<std::string_view> StatementWordList() {
  std::vector<std::string_view> words;
  for (StatementFamily family : kStatementFamilies)
    for (const StatementRow& row : family()) words.push_back(row.word);
  return words;
}

void AddStatementRows(std::span<const StatementRow> rows) {
  StatementTable& table = Table();
  for (const StatementRow& row : rows)
    if (table.emplace(row.word, row.run).second) AddedRows().push_back(row);
}
