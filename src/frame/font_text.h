// Text drawn glyph by glyph from the bitmap fonts FontImage (32 x 32 cells)
// and SmallFontImage (16 x 16), one fixed advance per character.
#pragma once
#include <cstdint>
#include <string>

// The font frame of a character code (a 1251 byte or a Unicode code point):
// 0 space (nothing drawn), 1..26 letters in either case, 27..36 digits,
// 37..48 the punctuation - ! < / . , : % $ ' + =, 50..82 the Cyrillic letters
// (Ё after Е) in either case, and 49, the question mark, for everything else.
int32_t GlyphFrame(uint32_t code);

// Draws the text reference (index, text) as GetText resolves it, with the
// current colour, scale and blend, each glyph centred on its point:
//   style 0: FontImage, centred (the text's centre is half an advance right of x)
//   style 1: as 0, each glyph bobbing on a sine wave of the clock
//   style 2: as 0 with SmallFontImage
//   style 3 and any unknown style: nothing
//   style 4: FontImage centred on x, each glyph's alpha pulsing with the
//            clock; the alpha of the call is restored afterwards
//   style 5: FontImage, left-aligned: the first glyph centred on x
// spacing is the advance in pixels; spaces draw nothing but advance.
int32_t DrawFontText(int32_t index, const std::string& text, float x, float y, int32_t spacing,
                     int32_t style);
