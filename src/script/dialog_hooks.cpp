#include "script/dialog_hooks.h"

#include <utility>

namespace {

YesNoAsker gAsker;

}  // namespace

void SetYesNoAsker(YesNoAsker asker) { gAsker = std::move(asker); }

int32_t AskScriptYesNo(const std::string& question) {
  if (!gAsker) return 0;
  // A copy, so that an asker that replaces itself stays alive while it runs.
  YesNoAsker asker = gAsker;
  return asker(question) != 0 ? 1 : 0;
}
