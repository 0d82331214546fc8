// Bags the hero carries and throws, and hidden things he finds.
#pragma once
#include <cstdint>

// Picks up the bag under a hero who carries none, taking the use-key press
// of this frame before any other item sees it.
int32_t PickUpBag();
// Shows hidden things near the hero.
int32_t RevealHiddenThings();
// Throws the carried bag when the use key asks for it.
int32_t ThrowBag();
