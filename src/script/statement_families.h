// The tables of statement words, one per family, and the prefix forms;
// statements.cpp lists the families. A new family provides one function here
// and one line in that list.
#pragma once
#include <span>

#include "script/statements.h"

// "if", "delete", "!" and the comment "/".
std::span<const StatementRow> ControlStatementRows();
// The words that read and write the game's global variables.
std::span<const StatementRow> VariableStatementRows();
// The words of the enemies, the boss bar and the subjects.
std::span<const StatementRow> ActorStatementRows();
// The words of the items, walls, back tiles, particles, groups and movers,
// and the lookups.
std::span<const StatementRow> ObjectStatementRows();
// Drawing, texts, mouse steering and the course of play.
std::span<const StatementRow> FlowStatementRows();

// The prefix forms: "l-" + n (script local n) and "g-" + n (variable n of the
// loaded world), each a full assignment.
int32_t AssignLocal(const StatementArgs& a);
int32_t AssignWorldVariable(const StatementArgs& a);
