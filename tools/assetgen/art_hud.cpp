// Head-up display, menus and dialog parts: panels, bars, pointer, hints,
// speech bubble pieces, keys and locks, the key-glyph strip.
#include <cmath>

#include "art.h"
#include "generate.h"
#include "glyphs.h"

namespace ag {
namespace {

// Paints the small interface pictures and hands them to the sink under fixed file names. BuildHud
// is the entry point: a still picture comes from running a drawing lambda on a fresh canvas
// through Single, an animated one from giving MakeStrip a callback that receives the canvas and
// the frame index. Layers go down back to front, so the order of calls inside a lambda decides
// what covers what. The pictures leave as PNG with a black or red mask, except the strip of key
// labels, which is a JPEG.
constexpr float kPi = 3.14159265358979f;
const std::string kDraw = "embedded/draw/";
// A change here recolours several pictures at once: bar, bar2 and bar4 use both colours, while
// bar3 and slot take only the rim.
const Rgba kPanel = Col(52, 62, 120), kRim = Col(240, 220, 150);

// Runs f once on a new w by h canvas and returns the result, so a picture's size and drawing code
// can sit together inside one emit call.
Canvas Single(int w, int h, const std::function<void(Canvas&)>& f) {
  Canvas c(w, h);
  f(c);
  return c;
}

void HintBubble(Canvas& c, const std::function<void(Canvas&)>& icon) {
  // A thought bubble whose tail points down-left toward the hero.
  Draw(c, Box(38, 24, 32, 20, 12), P(pal::kWhite, 2));
  Draw(c, Circle(8, 48, 4), P(pal::kWhite, 1.5f));
  Draw(c, Circle(3, 54, 2.2f), P(pal::kWhite, 1.2f));
  // The icon comes last so that it lies over the bubble. It should stay within the bubble's body,
  // about x 6..70 and y 4..44.
  icon(c);
}

void KeyGlyph(Canvas& c, int i) {
  // A key cap in light greys (the drawing colour tints it) with its label.
  FillRect(c, 0, 0, 48, 18, Col(60, 60, 76));
  Draw(c, Box(24, 9, 22, 8, 3), P(Col(236, 236, 240), 1));
  std::string label = KeyLabel(i);
  int w = LabelWidth(label, 1);
  // Half the measured width is taken off the cell's centre, x 24, so short and long labels are
  // both centred.
  DrawLabel(c, label, 24 - w / 2, 5, 1, Col(40, 40, 56));
}

void KeyFrames(Canvas& c, int i, Rgba colour) {
  // The key bobs and turns a little.
  float a = -20 + 6 * std::sin(i / 8.0f * 2 * kPi);
  Glow(c, Circle(25, 25, 10), WithAlpha(colour, 90), 12);
  DrawKey(c, 26, 25 + 2 * std::sin(i / 8.0f * 2 * kPi), 36, colour, a);
}

void LockFrames(Canvas& c, int i, Rgba colour) {
  // A chained padlock on a door; it shakes through the frames.
  float shake = (i % 2 ? 1.5f : -1.5f) * (i < 4 ? 1 : 0);
  Line(c, 4, 20, 70, 44, 4, Col(150, 150, 166));
  Line(c, 4, 44, 70, 20, 4, Col(150, 150, 166));
  DrawPadlock(c, 37 + shake, 34, 40, colour, i >= 4 ? (i - 3) * 0.3f : 0);
}

}  // namespace

std::string KeyLabel(int frame) {
  static const char* const named[] = {"LMB", "RMB", "MMB", "BKSP", "TAB", "CLEAR", "ENTER"};
  if (frame <= 6) return named[frame];
  if (frame <= 21) {
    static const char* const nav[] = {"SPACE", "PGUP", "PGDN", "END", "HOME", "<-", "UP", "->", "DOWN",
                                      "SEL", "PRINT", "EXEC", "PRTSC", "INS", "DEL"};
    return nav[frame - 7];
  }
  if (frame <= 31) return std::string(1, char('0' + frame - 22));
  if (frame <= 57) return std::string(1, char('A' + frame - 32));
  if (frame <= 67) return "NUM" + std::string(1, char('0' + frame - 58));
  if (frame == 68) return "NUM*";
  if (frame == 69) return "NUM+";
  if (frame == 70) return "NUM-";
  if (frame == 71) return "NUM.";
  if (frame == 72) return "NUM/";
  if (frame <= 84) return "F" + std::to_string(frame - 72);
  if (frame <= 95) {
    static const char* const oem[] = {"`", "-", "=", "[", "]", "<>", ";", "'", ",", ".", "/"};
    return oem[frame - 85];
  }
  if (frame <= 101) {
    static const char* const mods[] = {"LSHFT", "RSHFT", "LCTRL", "RCTRL", "LALT", "RALT"};
    return mods[frame - 96];
  }
  if (frame <= 108) {
    static const char* const other[] = {"PAUSE", "CAPS", "HELP", "SEP", "APPS", "NUMLK", "SCRLK"};
    return other[frame - 102];
  }
  return "?";
}

void BuildHud(Sink& s) {
  auto png = [&](const std::string& name, const Canvas& c, Rgba mask) { EmitPng(s, kDraw + name, c, mask); };
  png("qk_text.png", Single(320, 32, [](Canvas& c) {
    int w = LabelWidth("VISIT US ON THE WEB", 2);
    DrawLabel(c, "VISIT US ON THE WEB", 160 - w / 2 + 1, 3, 2, kInk);
    DrawLabel(c, "VISIT US ON THE WEB", 160 - w / 2, 2, 2, Col(255, 240, 160));
  }), kMaskBlack);
  png("bar.png", Single(200, 80, [](Canvas& c) {
    DrawPanel(c, 2, 6, 196, 68, kPanel, kRim, 14);
    DrawHeroHead(c, 22, 36, 13);
    DrawCoin(c, 110, 44, 9, pal::kGold);
    // The trough of the health bar (x 58..130, y 52..64).
    Draw(c, Box(94, 58, 38, 7, 3), Flat(Col(30, 30, 50), 2));
  }), kMaskBlack);
  png("bar2.png", Single(120, 40, [](Canvas& c) { DrawPanel(c, 1, 1, 118, 38, kPanel, kRim, 10); }), kMaskBlack);
  png("bar3.png", Single(150, 50, [](Canvas& c) {
    DrawPanel(c, 1, 1, 148, 48, Col(110, 40, 60), kRim, 12);
    Fill(c, Circle(75, 19, 3), Col(255, 240, 200));
    Fill(c, Circle(75, 31, 3), Col(255, 240, 200));
  }), kMaskBlack);
  png("demo.png", Single(80, 40, [](Canvas& c) {
    DrawPanel(c, 1, 1, 78, 38, Col(150, 30, 40), Col(250, 250, 250), 8);
    Fill(c, Circle(16, 20, 6), Col(255, 90, 90));
    DrawLabel(c, "REC", 28, 13, 2, Col(255, 255, 255));
  }), kMaskBlack);
  png("bar4.png", Single(240, 50, [](Canvas& c) {
    DrawPanel(c, 1, 1, 238, 48, kPanel, kRim, 16);
    Draw(c, Star(22, 25, 12, 5, 5), P(pal::kGold, 2));
    Draw(c, Star(218, 25, 12, 5, 5), P(pal::kGold, 2));
  }), kMaskBlack);
  png("health.png", Single(4, 12, [](Canvas& c) { VGradient(c, 0, 0, 4, 12, Col(140, 250, 120), Col(40, 160, 60)); }), kMaskBlack);
  png("boss.png", Single(160, 33, [](Canvas& c) {
    VGradient(c, 0, 0, 160, 33, Col(250, 120, 160), Col(170, 30, 70));
    FillRect(c, 0, 0, 160, 2, kInk);
    FillRect(c, 0, 31, 160, 2, kInk);
    FillRect(c, 0, 5, 160, 4, Col(255, 200, 220));
  }), kMaskBlack);
  png("mouse.png", Single(32, 32, [](Canvas& c) {
    // Pointer with its tip at (1, 1).
    Paint p = P(pal::kWhite, 1.5f);
    Draw(c, Poly({2, 2, 2, 24, 8, 18, 13, 28, 17, 26, 12, 16, 20, 16}), p);
  }), kMaskBlack);
  png("direct.png", Single(32, 48, [](Canvas& c) {
    // Points up; the drawing rotation turns it clockwise toward the target.
    Draw(c, Union(Poly({16, 3, 29, 20, 3, 20}), Box(16, 32, 6, 13, 2)), P(pal::kWhite, 2.5f));
  }), kMaskBlack);
  for (int id = 0; id < 3; ++id) {
    Rgba col = KeyColour(id);
    EmitPng(s, "embedded/use/key" + std::to_string(id + 1) + ".png",
            MakeStrip(8, 50, 50, [col](Canvas& c, int i) { KeyFrames(c, i, col); }), kMaskBlack);
    EmitPng(s, "embedded/use/lock" + std::to_string(id + 1) + ".png",
            MakeStrip(6, 74, 64, [col](Canvas& c, int i) { LockFrames(c, i, col); }), kMaskBlack);
  }
  auto hint = [&](const std::string& name, const std::function<void(Canvas&)>& icon) {
    Canvas c(72, 56);
    HintBubble(c, icon);
    png(name, c, kMaskBlack);
  };
  hint("need_coin.png", [](Canvas& c) { DrawCoin(c, 52, 24, 11, pal::kGold); });
  hint("need_gray.png", [](Canvas& c) { DrawKey(c, 38, 24, 34, pal::kKeyGrey, -15); });
  hint("need_yellow.png", [](Canvas& c) { DrawKey(c, 38, 24, 34, pal::kKeyYellow, -15); });
  hint("need_blue.png", [](Canvas& c) { DrawKey(c, 38, 24, 34, pal::kKeyBlue, -15); });
  hint("need_ticket.png", [](Canvas& c) {
    Draw(c, Box(38, 24, 18, 11, 3), P(Col(250, 170, 200)));
    Fill(c, Star(38, 24, 6, 2.5f, 5), Col(220, 60, 120));
  });
  png("talk.png", Single(400, 300, [](Canvas& c) {
    DrawPanel(c, 2, 2, 396, 296, Col(40, 50, 110), Col(200, 210, 255), 40);
  }), kMaskBlack);
  png("talk_a.png", Single(24, 24, [](Canvas& c) {
    // The bubble's tail hangs below its box; the top row meets the box edge.
    Paint p = Flat(Col(255, 255, 255), 2);
    p.line = Col(40, 40, 50);
    Draw(c, Poly({4, -2, 18, -2, 6, 21}), p);
  }), kMaskBlack);
  png("talk_b.png", Single(12, 12, [](Canvas& c) {
    // Top-left corner: a rounded dark arc over the box corner.
    Fill(c, Intersect(Ring(12, 12, 8, 3), Box(6, 6, 6, 6)), Col(40, 40, 50));
  }), kMaskBlack);
  png("talk_c.png", Single(4, 10, [](Canvas& c) { FillRect(c, 1, 0, 2, 10, Col(40, 40, 50)); }), kMaskBlack);
  EmitPng(s, "embedded/use/sign.png", MakeStrip(3, 160, 100, [](Canvas& c, int i) {
    // The show entrance's billboard: three colourings.
    const Rgba fills[3] = {Col(200, 50, 90), Col(50, 120, 200), Col(60, 160, 90)};
    DrawPanel(c, 8, 8, 144, 84, fills[i], Col(255, 230, 140), 12);
    DrawTitle(c, "SHOW", 80, 50, 6, Col(255, 240, 170), Col(230, 180, 80), 2);
  }), kMaskBlack);
  png("neon.png", MakeStrip(3, 160, 100, [](Canvas& c, int i) {
    // Chasing bulbs around the billboard.
    int n = 0;
    for (int x = 14; x <= 146; x += 12, ++n) {
      bool on = n % 3 == i;
      for (int y : {6, 94}) {
        if (on) Glow(c, Circle(float(x), float(y), 2.5f), Col(255, 250, 160, 200), 5);
        Draw(c, Circle(float(x), float(y), 3), Flat(on ? Col(255, 250, 190) : Col(150, 130, 90), 1));
      }
    }
    for (int y = 18; y <= 82; y += 16, ++n) {
      bool on = n % 3 == i;
      for (int x : {6, 154}) {
        if (on) Glow(c, Circle(float(x), float(y), 2.5f), Col(255, 250, 160, 200), 5);
        Draw(c, Circle(float(x), float(y), 3), Flat(on ? Col(255, 250, 190) : Col(150, 130, 90), 1));
      }
    }
  }), kMaskBlack);

  // Red-mask pictures of the menus.
  png("new.png", Single(160, 32, [](Canvas& c) {
    Draw(c, Box(80, 16, 70, 12, 6), Flat(Col(230, 230, 240), 2));
    int w = LabelWidth("- NEW -", 2);
    DrawLabel(c, "- NEW -", 80 - w / 2, 9, 2, Col(60, 60, 90));
  }), kMaskRed);
  png("help.png", MakeStrip(2, 180, 90, [](Canvas& c, int i) {
    // The use-key prompt: a sign with a mouse or a keyboard, and the key cap
    // space at the bottom (the key glyph is drawn there at y + 32).
    DrawPanel(c, 4, 4, 172, 82, Col(250, 236, 190), Col(120, 80, 50), 12);
    if (i == 0) {
      Draw(c, Box(90, 32, 12, 17, 11), P(pal::kWhite, 2));
      Fill(c, Box(90, 22, 1, 7), kInk);
    } else {
      Draw(c, Box(90, 32, 30, 12, 3), P(Col(220, 220, 230), 2));
      for (int k = 0; k < 6; ++k) FillRect(c, 65 + k * 9, 26, 6, 4, Col(120, 120, 140));
      FillRect(c, 72, 35, 36, 4, Col(120, 120, 140));
    }
    Draw(c, Box(79, 77, 26, 11, 3), Flat(Col(80, 60, 40), 0));
    Draw(c, Poly({130, 30, 150, 45, 130, 60}), P(Col(90, 200, 90), 2));
  }), kMaskRed);
  png("butt.png", Single(32, 32, [](Canvas& c) { Draw(c, Box(16, 16, 13, 13, 4), P(Col(235, 235, 245), 2)); }), kMaskRed);
  png("v.png", Single(36, 36, [](Canvas& c) {
    Draw(c, Union(Capsule(8, 18, 15, 27, 3.5f), Capsule(15, 27, 30, 6, 3.5f)), P(Col(80, 220, 90), 2));
  }), kMaskRed);
  png("slot.png", Single(480, 240, [](Canvas& c) {
    DrawPanel(c, 4, 20, 472, 216, Col(60, 70, 140), kRim, 30);
    Draw(c, Circle(240, 26, 22), P(pal::kGold, 3));
    DrawTitle(c, "?", 240, 27, 3.5f, Col(255, 255, 255), Col(210, 210, 230), 2);
  }), kMaskRed);
  // Small, so the counters that slide in at the left edge stay clear of it.
  png("tv_logo.png", Single(64, 36, [](Canvas& c) {
    DrawPanel(c, 2, 2, 60, 32, Col(30, 30, 40), Col(250, 80, 120), 8);
    DrawTitle(c, "TV", 32, 19, 2.8f, Col(255, 220, 90), Col(230, 150, 40), 1);
  }), kMaskRed);
  // The tv room's frame: a thin bezel along the screen's edge (the rest of
  // each 64 px edge picture is clear), so the lives, health and air panels
  // drawn under it stay in sight. `side` is the screen edge the bezel lies
  // on: 0 top, 1 bottom, 2 left, 3 right.
  auto tvEdge = [](int w, int h, int side) {
    constexpr int kBezel = 10;
    Canvas c(w, h);
    const bool across = side < 2;
    const int bx = side == 3 ? w - kBezel : 0, by = side == 1 ? h - kBezel : 0;
    const int bw = across ? w : kBezel, bh = across ? kBezel : h;
    VGradient(c, bx, by, bw, bh, Col(70, 60, 80), Col(40, 34, 50));
    for (int k = 0; k < std::max(w, h); k += 16) {
      if (across) FillRect(c, k, by + bh / 2 - 1, 8, 2, Col(110, 100, 130));
      else FillRect(c, bx + bw / 2 - 1, k, 2, 8, Col(110, 100, 130));
    }
    return c;
  };
  png("tv_up.png", tvEdge(1024, 64, 0), kMaskRed);
  png("tv_down.png", tvEdge(1024, 64, 1), kMaskRed);
  png("tv_left.png", tvEdge(64, 640, 2), kMaskRed);
  png("tv_right.png", tvEdge(64, 640, 3), kMaskRed);
  png("oxid.png", Single(64, 150, [](Canvas& c) {
    // Glass tube in the middle (its inside spans rows 75..145, where the fill
    // rises), the label plate above it reaching to the right, where the
    // meter's caption is written, and a stem between the two.
    const float mid = 32, plateMid = mid + (kAirPlateLeft + kAirPlateRight) * 0.5f;
    const float plateHalf = (kAirPlateRight - kAirPlateLeft) * 0.5f;
    Draw(c, Box(mid, 58, 4, 12), P(Col(60, 80, 140), 1.5f));
    Draw(c, Box(plateMid, 35, plateHalf - 1, 12, 5), P(Col(60, 80, 140), 2));
    Draw(c, Box(mid, 110, 9, 38, 4), Flat(Col(200, 230, 250, 110), 2));
    for (int k = 0; k < 5; ++k) FillRect(c, 37, 82 + k * 14, 4, 2, Col(255, 255, 255, 200));
  }), kMaskRed);
  png("oxid2.png", Single(12, 2, [](Canvas& c) { FillRect(c, 0, 0, 12, 2, Col(250, 110, 70)); }), kMaskRed);
  Canvas photo(76, 72);
  Draw(photo, Cut(Box(38, 36, 36, 34, 8), Box(38, 36, 30, 28, 5)), P(pal::kGold, 2));
  for (int k = 0; k < 4; ++k) Draw(photo, Star(k % 2 ? 70 : 6, k < 2 ? 6 : 66, 6, 2.5f, 4), Flat(Col(255, 255, 220), 1));
  EmitPng(s, kDraw + "photo.png", photo, kMaskRed, true);
  EmitJpeg(s, kDraw + "keyboard.jpg", MakeStrip(110, 48, 18, KeyGlyph), 92);
}

}  // namespace ag
