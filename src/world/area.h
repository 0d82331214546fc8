// Entering an area: the hero's area becomes live. Its bounds and zones are
// applied and the live walls, decorations, items and enemies are rebuilt
// from the level's records.
#pragma once
#include <cstdint>

// Makes the area that holds HeroX live.
int32_t EnterArea();
