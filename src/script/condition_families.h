// The tables of condition words, one per family; conditions.cpp lists them.
#pragma once
#include <span>

#include "script/conditions.h"

// Game variables, array elements and text comparisons.
std::span<const ConditionRow> ValueConditionRows();
// Fields of named objects and counts of objects.
std::span<const ConditionRow> ObjectConditionRows();
// Input states and touches.
std::span<const ConditionRow> InputConditionRows();
