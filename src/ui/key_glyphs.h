// The key glyphs: which frame of KeyGlyphImage shows a key or mouse button.
#pragma once
#include <cstdint>

// The frame of KeyGlyphImage for a virtual-key code (1..3 the mouse
// buttons); 109, the blank glyph, for a code that has no glyph of its own.
int32_t GetKeyGlyphFrame(int32_t code);
