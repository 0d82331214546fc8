#include "world/script_calls.h"

// Until the script runner lands: no script runs.
int32_t RunBinScript(const std::string& /*name*/) { return 0; }
int32_t ApplyCupSkills() { return 0; }
