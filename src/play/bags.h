// Bags the hero carries and throws, and hidden things he finds.
#pragma once
#include <cstdint>

#include "frame/records.h"
#include "play/items.h"

// Picks up the bag under a hero who carries none, taking the use-key press
// of this frame before any other item sees it.
int32_t PickUpBag();
// Shows hidden items and walls near the hero; secret walls near him vanish.
int32_t RevealHiddenThings();
// Throws the carried bag when the use key asks for it.
int32_t ThrowBag();

// A bag's turn in the item pass: it slides, falls, floats, pushes the other
// bags and, flying fast, hurts enemies and knocks balls away.
void UpdateBag(IType& bag);
