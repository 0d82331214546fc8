// The control words: "if", "delete", "!" and the comment "/".
#include "script/conditions.h"
#include "script/runners.h"
#include "script/statement_families.h"

namespace {

// The condition decides whether the following lines run (0) or are skipped.
int32_t If(const StatementArgs& a) {
  ScriptSkip = EvalCondition(a.w2, a.w3, a.w4, a.w5);
  return ScriptResult::Continue;
}
int32_t Delete(const StatementArgs&) { return ScriptResult::Delete; }
int32_t Yield(const StatementArgs&) { return ScriptResult::Yield; }
int32_t Comment(const StatementArgs&) { return ScriptResult::Continue; }

constexpr StatementRow kRows[] = {
    {"if", &If},
    {"delete", &Delete},
    {"!", &Yield},
    {"/", &Comment},
};

}  // namespace

std::span<const StatementRow> ControlStatementRows() { return kRows; }
