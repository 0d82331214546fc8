// The game's letter shapes on a 7 x 9 grid: row 0 holds accents, rows 1..7
// the letter body, row 8 descenders. Glyph numbers follow the font strip
// order: 0 space, 1..26 A..Z, 27..36 digits, 37..49 punctuation, 50..82 the
// Cyrillic alphabet. The pictures' own lettering (key caps and labels) has a
// few more shapes after those: > * [ ] ; ` and the backslash (83..89); the
// font strips hold only the first 83.
#pragma once
#include <string>
#include <vector>

#include "canvas.h"

namespace ag {

inline constexpr int kGlyphCount = 83;
inline constexpr int kLabelGlyphCount = kGlyphCount + 7;

struct Glyph {
  int width = 0;                  // columns used
  std::vector<std::string> rows;  // 9 rows, '#' set
  bool On(int x, int y) const;
};

const Glyph& GlyphAt(int index);
// Glyph number of an ASCII character (letters of both cases, digits, the
// punctuation of the font and of the lettering); 49 ('?') for anything else,
// 0 for a space.
int GlyphOf(char ch);
// Whether the lettering has a shape of its own for ch (a '?' has one; any
// other character that GlyphOf maps to 49 has not).
bool HasLabelGlyph(char ch);

// Pixel text with the body rows only (7 rows tall at scale 1), one column gap.
// Returns the width drawn.
int DrawLabel(Canvas& c, const std::string& text, int x, int y, int scale, Rgba colour);
int LabelWidth(const std::string& text, int scale);
// The width of DrawTitle's lettering of text at a cell size (its outline
// aside).
float TitleWidth(const std::string& text, float cell);
// Large outlined lettering for titles: glyph pixels become round blobs.
void DrawTitle(Canvas& c, const std::string& text, float cx, float cy, float cell, Rgba fill, Rgba shade,
               float outline = 3);

}  // namespace ag
