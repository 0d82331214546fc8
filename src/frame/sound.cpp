#include "frame/sound.h"

// Placeholder until the sound module lands: silent.
int32_t PlaySfx(const std::string& /*name*/, int32_t /*force*/) { return 0; }
int32_t SetMusic(int32_t /*track*/) { return 0; }
