#include "script/dialog_hooks.h"

#include <utility>

#include "ui/dialogs.h"

namespace {

YesNoAsker gAsker;

}  // namespace

void SetYesNoAsker(YesNoAsker asker) { gAsker = std::move(asker); }

int32_t AskScriptYesNo(const std::string& question) {
  if (!gAsker) return AskYesNo(question) == 1 ? 1 : 0;
  // A copy, so that an asker that replaces itself stays alive while it runs.
  YesNoAsker asker = gAsker;
  return asker(question) == 1 ? 1 : 0;
}
