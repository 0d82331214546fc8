#include "frame/embedded_files.h"

// Placeholder until the built-in content lands: nothing is registered, so
// every built-in picture and sound loads empty.
void RegisterEmbeddedFiles() {}
