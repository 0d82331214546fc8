/*
 * Hands the registration of built-in assets on to the platform layer.
 */
#include "frame/embedded_files.h"

#include "platform/embedded_assets.h"

void RegisterEmbeddedFiles() { RegisterEmbeddedAssets(); }
