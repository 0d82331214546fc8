#include "play/bags.h"

// Bags and hidden things come later; until then nothing happens here.
int32_t PickUpBag() { return 0; }
int32_t RevealHiddenThings() { return 0; }
int32_t ThrowBag() { return 0; }
