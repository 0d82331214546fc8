// The modal questions that conditions ask. They go through a settable hook so
// that the script does not depend on the dialog screens: the hook defaults to
// answering no; the game (and tests) set it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// Asks a yes/no question; 1 yes, 0 no. Waits for the answer.
using YesNoAsker = std::function<int32_t(const std::string& question)>;

// Replaces the asker; an empty function restores the default (always no).
void SetYesNoAsker(YesNoAsker asker);
// Asks through the current asker.
int32_t AskScriptYesNo(const std::string& question);
