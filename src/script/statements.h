// Statements: word 1 of a script line names the statement, words 2 to 5 are
// its operands. The words are looked up in tables, one table per family of
// words (statement_families.h); a word that no table has is tried as the
// prefix forms "l-" (a script local) and "g-" (a world variable), and
// otherwise does nothing.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Runs one statement; the result is a ScriptResult (runners.h): 1 for
// "delete", 2 for "!", 0 for every other statement and for unknown words.
int32_t ExecStatement(std::string_view w1, std::string_view w2, std::string_view w3,
                      std::string_view w4, std::string_view w5);

// The words of a statement line.
struct StatementArgs {
  std::string_view w1, w2, w3, w4, w5;
};
using StatementHandler = int32_t (*)(const StatementArgs&);
struct StatementRow {
  std::string_view word;
  StatementHandler run;
};

bool IsStatementWord(std::string_view word);
// Every word of every family table, in table order (duplicates kept, so a
// word given twice shows); rows added at run time are not in it.
std::vector<std::string_view> StatementWordList();

// Adds rows that the families do not have; a word already known is not
// replaced. The rows must outlive the program's use of them. Tests use it for
// probe words.
void AddStatementRows(std::span<const StatementRow> rows);
