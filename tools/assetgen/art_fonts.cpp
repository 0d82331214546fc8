// The two bitmap fonts: font.png (83 glyphs of 32x32) and d_font.png (83 of
// 16x16), white letters with a dark outline so the drawing colour tints them.
#include <algorithm>
#include <vector>

#include "art.h"
#include "generate.h"
#include "glyphs.h"

namespace ag {
namespace {

using Bits = std::vector<std::vector<bool>>;

// Copies glyph rows row0 up to but not including row1, so (0, 9) yields nine rows and (1, 8)
// yields seven. Row row0 lands at index 0 of the result.
Bits GlyphBits(const Glyph& g, int row0, int row1) {
  Bits b(size_t(row1 - row0), std::vector<bool>(size_t(g.width)));
  for (int y = row0; y < row1; ++y)
    for (int x = 0; x < g.width; ++x) b[size_t(y - row0)][size_t(x)] = g.On(x, y);
  return b;
}

// Anything outside the grid reads as unset, so the scalers can look past the edges. The height
// test comes first because b[0] does not exist in an empty grid.
bool At(const Bits& b, int x, int y) {
  if (y < 0 || y >= int(b.size()) || x < 0 || x >= int(b[0].size())) return false;
  return b[size_t(y)][size_t(x)];
}

// Scale3x: triples the grid and rounds the diagonals.
Bits Scale3(const Bits& in) {
  int h = int(in.size()), w = h ? int(in[0].size()) : 0;
  Bits o(size_t(h * 3), std::vector<bool>(size_t(w * 3)));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool A = At(in, x - 1, y - 1), B = At(in, x, y - 1), C = At(in, x + 1, y - 1);
      bool D = At(in, x - 1, y), E = At(in, x, y), F = At(in, x + 1, y);
      bool G = At(in, x - 1, y + 1), H = At(in, x, y + 1), I = At(in, x + 1, y + 1);
      bool e[9];
      for (bool& v : e) v = E;
      // Only a pixel whose vertical neighbours differ and whose horizontal neighbours differ can
      // sit on a diagonal; others become a plain 3x3 block. With E, C, F and H unset but B and D
      // set, only e[0] turns on, which fills the inner corner of the step.
      if (B != H && D != F) {
        e[0] = D == B ? D : E;
        e[1] = (D == B && E != C) || (B == F && E != A) ? B : E;
        e[2] = B == F ? F : E;
        e[3] = (D == B && E != G) || (D == H && E != A) ? D : E;
        e[5] = (B == F && E != I) || (H == F && E != C) ? F : E;
        e[6] = D == H ? D : E;
        e[7] = (D == H && E != I) || (H == F && E != G) ? H : E;
        e[8] = H == F ? F : E;
      }
      // k counts the output block row by row: k = 5 goes to row 1, column 2.
      for (int k = 0; k < 9; ++k) o[size_t(y * 3 + k / 3)][size_t(x * 3 + k % 3)] = e[k];
    }
  return o;
}

// Same corner rule as Scale3, but each pixel becomes 2x2 and only the four direct neighbours
// matter.
Bits Scale2(const Bits& in) {
  int h = int(in.size()), w = h ? int(in[0].size()) : 0;
  Bits o(size_t(h * 2), std::vector<bool>(size_t(w * 2)));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool B = At(in, x, y - 1), D = At(in, x - 1, y), E = At(in, x, y), F = At(in, x + 1, y), H = At(in, x, y + 1);
      bool e0 = E, e1 = E, e2 = E, e3 = E;
      if (B != H && D != F) {
        e0 = D == B ? D : E;
        e1 = B == F ? F : E;
        e2 = D == H ? D : E;
        e3 = H == F ? F : E;
      }
      o[size_t(y * 2)][size_t(x * 2)] = e0;
      o[size_t(y * 2)][size_t(x * 2 + 1)] = e1;
      o[size_t(y * 2 + 1)][size_t(x * 2)] = e2;
      o[size_t(y * 2 + 1)][size_t(x * 2 + 1)] = e3;
    }
  return o;
}

// Letter colour: white at the top easing to a light grey at the bottom.
Rgba LetterColour(int y, int top, int height) {
  // The height test avoids dividing by zero. With top 0 and height 14, row 0 gives t = 0 and row
  // 13 gives t = 1.
  float t = height > 1 ? float(y - top) / float(height - 1) : 0.0f;
  return Mix(Col(255, 255, 255), Col(196, 204, 222), t);
}

void DrawBig(Canvas& cell, int index) {
  const Glyph& g = GlyphAt(index);
  // Glyph 0 leaves its cell empty.
  if (index == 0) return;
  Bits bits = Scale3(GlyphBits(g, 0, 9));  // 27 rows
  // A glyph 5 wide becomes 15 pixels and starts at column 8. The 27 rows fill 2 to 28, which
  // leaves space above and below for the outline.
  int w = g.width * 3, left = (32 - w) / 2, top = 2;
  Canvas letter(32, 32);
  for (int y = 0; y < int(bits.size()); ++y)
    for (int x = 0; x < w; ++x)
      if (bits[size_t(y)][size_t(x)]) letter.Put(left + x, top + y, LetterColour(y, 3, 21));
  OutlineAlpha(letter, kInk, 2);
  Blit(cell, letter, 0, 0);
}

void DrawSmall(Canvas& cell, int index) {
  const Glyph& g = GlyphAt(index);
  if (index == 0) return;
  // Nine doubled rows would need 18 pixels, so only the middle seven are scaled; they fill rows 1
  // to 14 of the 16.
  Bits body = Scale2(GlyphBits(g, 1, 8));  // 14 rows
  int w = g.width * 2, left = (16 - w) / 2;
  Canvas letter(16, 16);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < w; ++x)
      if (body[size_t(y)][size_t(x)]) letter.Put(left + x, 1 + y, LetterColour(y, 0, 14));
  OutlineAlpha(letter, kInk, 1);
  // Accents and descenders get one pixel row each, drawn over the outline.
  for (int x = 0; x < g.width; ++x) {
    // Glyph rows 0 and 8 are doubled in width only. This must follow OutlineAlpha, or these pixels
    // would get an outline of their own.
    if (g.On(x, 0)) {
      letter.Put(left + x * 2, 0, pal::kWhite);
      letter.Put(left + x * 2 + 1, 0, pal::kWhite);
    }
    if (g.On(x, 8)) {
      letter.Put(left + x * 2, 15, LetterColour(13, 0, 14));
      letter.Put(left + x * 2 + 1, 15, LetterColour(13, 0, 14));
    }
  }
  Blit(cell, letter, 0, 0);
}

}  // namespace

void BuildFonts(Sink& s) {
  EmitPng(s, "embedded/draw/font.png", MakeStrip(kGlyphCount, 32, 32, DrawBig), kMaskRed);
  EmitPng(s, "embedded/draw/d_font.png", MakeStrip(kGlyphCount, 16, 16, DrawSmall), kMaskRed);
}

}  // namespace ag
