/*
 * Draws numbered overview pictures from the generated PNG files. Both builders take the encoded
 * bytes from the Sink and decode them again, so the sheets show what was really written. Frame
 * cuts single frames out of a strip, and the sheet functions place them on a chequered Background
 * with their indices. The results are returned as separate files and are not added to the Sink.
 */
#include "sheet.h"

#include <algorithm>
#include <optional>
#include <string>

#include "glyphs.h"
#include "image_info.h"

namespace ag {
namespace {

// Copies frame i out of a strip. The strip must be arranged as LayoutFor says for the same frame
// count and width: with 8 columns, frame 10 is at column 2 of row 1.
Canvas Frame(const Canvas& strip, int fw, int fh, int frames, int i) {
  StripLayout l = LayoutFor(frames, fw);
  Canvas f(fw, fh);
  int ox = (i % l.cols) * fw, oy = (i / l.cols) * fh;
  for (int y = 0; y < fh; ++y)
    for (int x = 0; x < fw; ++x) f.Put(x, y, strip.Get(ox + x, oy + y));
  return f;
}

// The two-tone squares, 8 pixels wide, make transparent areas stand out.
Canvas Background(int w, int h) {
  Canvas c(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.Put(x, y, ((x / 8 + y / 8) % 2) ? Col(120, 128, 150) : Col(104, 112, 134));
  return c;
}

Canvas FontSheet(const Canvas& big, const Canvas& small) {
  const int cols = 12, cellW = 84, cellH = 60;
  // Rounds up so that a partly filled last row still gets its space: 25 glyphs would need 3 rows.
  int rows = (kGlyphCount + cols - 1) / cols;
  Canvas c = Background(cols * cellW + 8, rows * cellH + 8);
  for (int i = 0; i < kGlyphCount; ++i) {
    // Glyph 13 lands in column 1 of row 1, at x = 88, y = 64.
    int x = 4 + (i % cols) * cellW, y = 4 + (i / cols) * cellH;
    FillRect(c, x, y, cellW - 4, cellH - 4, Col(90, 96, 118));
    Blit(c, Frame(big, 32, 32, kGlyphCount, i), x + 2, y + 2);
    // The small glyph appears twice: enlarged to the size of the big one beside it for comparison,
    // and below that at its real size.
    BlitScaled(c, Frame(small, 16, 16, kGlyphCount, i), x + 38, y + 2, 32, 32);
    Blit(c, Frame(small, 16, 16, kGlyphCount, i), x + 38, y + 36);
    DrawLabel(c, std::to_string(i), x + 4, y + 42, 1, Col(255, 255, 120));
  }
  return c;
}

struct AnimRow {
  const char* name;
  std::vector<int> frames;
};

Canvas HeroSheet(const Canvas& hero) {
  std::vector<AnimRow> rows = {
      {"ALL 0-31", {}},
      {"ALL 32-63", {}},
      {"0 STAND", {19}},
      {"2 WALK", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"4 STILL", {0}},
      {"6 HANG", {16, 17, 18, 17, 16, 17, 18, 17}},
      {"8 JUMP", {46, 47, 48, 49, 50, 51, 52, 53, 54}},
      {"10 ENTER DOOR", {30, 31, 32, 33, 34, 35, 36, 37}},
      {"12 EXIT DOOR", {38, 39, 40, 41, 42, 43, 44, 45}},
      {"14 REST", {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 28, 27, 28, 29, 28}},
      {"16 SPIN", {55}},
      {"17 STUNNED", {16}},
      {"18 SWIM", {56, 57, 58, 59, 60, 61, 62, 63, 56}},
  };
  // Fills the two ALL rows, which must therefore stay first in the list.
  for (int i = 0; i < 32; ++i) {
    rows[0].frames.push_back(i);
    rows[1].frames.push_back(32 + i);
  }
  const int cell = 82, labelW = 110;
  // The canvas holds 32 frames across; a 33rd in a row would start at 110 + 32 * 82 = 2734, just
  // past the right edge.
  Canvas c = Background(labelW + 32 * cell, int(rows.size()) * (cell + 12) + 8);
  for (size_t r = 0; r < rows.size(); ++r) {
    int y = 4 + int(r) * (cell + 12);
    DrawLabel(c, rows[r].name, 4, y + 34, 1, Col(255, 255, 120));
    for (size_t k = 0; k < rows[r].frames.size(); ++k) {
      int f = rows[r].frames[k], x = labelW + int(k) * cell;
      FillRect(c, x, y, 78, 78, Col(150, 190, 230));
      FillRect(c, x, y + 61, 78, 1, Col(60, 120, 60));  // where the feet stand
      Blit(c, Frame(hero, 78, 78, 64, f), x, y);
      DrawLabel(c, std::to_string(f), x + 2, y + 80, 1, Col(255, 255, 255));
    }
  }
  return c;
}

// Every frame at twice its size, ten to a row, numbered.
Canvas HeroZoom(const Canvas& hero) {
  const int cell = 160, cols = 10;
  // Seven rows of ten give 70 places for the 64 frames; a larger frame count needs more rows here.
  Canvas c = Background(cols * cell, 7 * (cell + 12));
  for (int f = 0; f < 64; ++f) {
    int x = (f % cols) * cell, y = (f / cols) * (cell + 12);
    FillRect(c, x, y, 156, 156, Col(150, 190, 230));
    // The ground line of HeroSheet at 61, doubled like the frame.
    FillRect(c, x, y + 122, 156, 2, Col(60, 120, 60));
    BlitScaled(c, Frame(hero, 78, 78, 64, f), x, y, 156, 156);
    DrawLabel(c, std::to_string(f), x + 2, y + 160, 1, Col(255, 255, 255));
  }
  return c;
}

}  // namespace

std::vector<OutFile> BuildReview(const Sink& s) {
  // Every PNG, whole, fitted into 150x130 cells with its name, 48 a sheet.
  std::vector<OutFile> out;
  std::vector<const OutFile*> pics;
  // The length test keeps the subtraction from wrapping below zero on short paths.
  for (const auto& f : s.files)
    if (f.path.size() > 4 && f.path.substr(f.path.size() - 4) == ".png") pics.push_back(&f);
  const int cw = 150, ch = 130, cols = 8, per = 48;
  // 100 pictures give three sheets with 48, 48 and 4 entries; the last keeps the full size.
  for (size_t first = 0; first < pics.size(); first += per) {
    Canvas c = Background(cols * cw, (per / cols) * ch);
    for (size_t k = first; k < pics.size() && k < first + per; ++k) {
      auto img = DecodePng(pics[k]->data);
      int x = int((k - first) % cols) * cw, y = int((k - first) / cols) * ch;
      // A picture that fails to decode leaves its cell empty but still gets its name.
      if (img) {
        // Only shrinks, because of the 1.0: 292 x 100 is halved to 146 x 50, while a small icon
        // keeps its size. The 116 leaves room for the name below.
        float f = std::min({1.0f, 146.0f / img->w, 116.0f / img->h});
        // A strip of 2000 x 10 would end up 0 pixels high after truncation, hence the minimum of
        // 1.
        int w = std::max(1, int(img->w * f)), h = std::max(1, int(img->h * f));
        BlitScaled(c, *img, x + 2, y + 2, w, h);
      }
      // Without a slash the search gives npos, and adding 1 wraps to 0, so the whole path is used.
      std::string name = pics[k]->path.substr(pics[k]->path.find_last_of('/') + 1);
      DrawLabel(c, name.substr(0, 24), x + 2, y + ch - 10, 1, Col(255, 255, 120));
    }
    out.push_back({"review_" + std::to_string(first / per) + ".png", EncodePng(c, false)});
  }
  return out;
}

std::vector<OutFile> BuildSheets(const Sink& s) {
  std::vector<OutFile> out;
  // A file that is absent or cannot be decoded gives an empty optional, and the sheets that need
  // it are left out without an error.
  auto get = [&](const char* p) -> std::optional<Canvas> {
    const OutFile* f = s.Find(p);
    return f ? DecodePng(f->data) : std::nullopt;
  };
  auto big = get("embedded/draw/font.png"), small = get("embedded/draw/d_font.png"), hero = get("embedded/draw/mice.png");
  if (big && small) out.push_back({"sheet_fonts.png", EncodePng(FontSheet(*big, *small), false)});
  if (hero) {
    out.push_back({"sheet_hero_rows.png", EncodePng(HeroSheet(*hero), false)});
    out.push_back({"sheet_hero.png", EncodePng(HeroZoom(*hero), false)});
  }
  return out;
}

}  // namespace ag
