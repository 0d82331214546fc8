#include "ui/logo.h"

// Placeholder until the logo sequence lands: no logo is shown.
int32_t PlayLogoSequence() { return 0; }
