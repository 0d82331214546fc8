// The modal question that the condition "yes-no" asks. It goes through a
// settable asker, so that tests (and a build without the dialog screens) can
// answer it; by default it is the yes/no dialog box.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// Asks a yes/no question; 1 yes, 0 no. Waits for the answer.
using YesNoAsker = std::function<int32_t(const std::string& question)>;

// Replaces the asker; an empty function restores the dialog box.
void SetYesNoAsker(YesNoAsker asker);
// Asks through the current asker; 1 yes, 0 no.
int32_t AskScriptYesNo(const std::string& question);
