// Modal dialogs.
#pragma once
#include <cstdint>
#include <string>

// Asks a yes/no question in its own frame loop: 1 yes, 0 no.
int32_t AskYesNo(const std::string& question);
