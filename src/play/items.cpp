#include "play/items.h"

// The item kinds come later; until then items stand still.
int32_t UpdateItems() { return 0; }
