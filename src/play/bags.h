// Bags the hero carries and throws, and hidden things he finds.
#pragma once
#include <cstdint>

// Shows hidden things near the hero.
int32_t RevealHiddenThings();
// Throws the carried bag when the use key asks for it.
int32_t ThrowBag();
