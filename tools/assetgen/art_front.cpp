// Plain files beside the program outside the worlds: the web button and
// splash pictures (qkdata), the two start-up logos, the 25 cups.
#include <cmath>

#include "art.h"
#include "generate.h"
#include "glyphs.h"

namespace ag {
namespace {

// Both states share one layout and differ only in the panel's fill colour. The dark copy of the
// label is drawn first, one pixel right and down, so that the white one leaves it showing as a
// shadow.
Canvas WebButton(bool hover) {
  Canvas c(160, 60);
  DrawPanel(c, 2, 2, 156, 56, hover ? Col(250, 150, 60) : Col(60, 120, 200), Col(255, 240, 200), 18);
  int w = LabelWidth("WEB", 3);
  DrawLabel(c, "WEB", 80 - w / 2 + 1, 20, 3, kInk);
  DrawLabel(c, "WEB", 80 - w / 2, 19, 3, Col(255, 255, 255));
  return c;
}

void Cup(Canvas& c, int n) {
  // Five shapes in five materials: every cup looks different.
  const Rgba mats[5] = {pal::kBronze, pal::kSilver, pal::kGold, pal::kRuby, pal::kEmerald};
  // The shape changes with every cup and the material after every five: cup 7 gives shape 1 and
  // material 1, silver. n must stay within 1 to 25, since 26 would index past the end of mats.
  int shape = (n - 1) % 5, mat = (n - 1) / 5;
  Rgba m = mats[mat];
  Draw(c, Box(30, 54, 16, 4, 2), P(Shade(m, 0.8f), 2));
  Draw(c, Box(30, 46, 4, 6), P(m, 2));
  Sdf bowl;
  switch (shape) {
    // The box cuts the top off the circle, leaving a round bowl with a flat rim.
    case 0: bowl = Intersect(Circle(30, 18, 20), Box(30, 28, 20, 14)); break;
    case 1: bowl = Poly({10, 10, 50, 10, 38, 40, 22, 40}); break;
    case 2: bowl = Union(Ellipse(30, 26, 16, 16), Box(30, 12, 12, 4)); break;
    case 3: bowl = Box(30, 24, 14, 16, 6); break;
    default: bowl = Poly({14, 8, 46, 8, 44, 24, 30, 42, 16, 24}); break;
  }
  // Two full rings, drawn before the bowl so that it covers their inner sides and only the outer
  // loops show as handles.
  Sdf handles = Union(Ring(11, 22, 7, 3), Ring(49, 22, 7, 3));
  Draw(c, handles, P(m, 2));
  Draw(c, bowl, P(m, 2));
  // Ruby and emerald cups carry a gem of a contrasting colour; the other three materials get a
  // star in a paler tint of their own.
  if (mat == 3 || mat == 4) DrawGem(c, 30, 24, 7, mat == 3 ? pal::kSapphire : pal::kGold);
  else Draw(c, Star(30, 24, 7, 3, 5), Flat(Mix(m, Col(255, 255, 255), 0.5f), 1));
  std::string num = std::to_string(n);
  int w = LabelWidth(num, 1);
  // Drawn last, so the number stays readable over the foot.
  DrawLabel(c, num, 30 - w / 2, 51, 1, kInk);
}

}  // namespace

void BuildFrontFiles(Sink& s) {
  EmitPng(s, "game/qkdata/logo_na.png", WebButton(false), kMaskBlack);
  EmitPng(s, "game/qkdata/logo_a.png", WebButton(true), kMaskBlack);
  // One splash picture: its hold is not shortened by a key, so the start-up
  // shows one, not two.
  {
    Canvas c(1024, 768);
    PaintScene(c, Scene::Meadow, 61);
    DrawTitle(c, "VORLEN", 512, 330, 22, Col(255, 240, 190), Col(240, 170, 80), 5);
    DrawHeroHead(c, 512, 540, 110);
    EmitJpeg(s, "game/qkdata/splash1.jpg", c);
  }
  // Logo 1 stands on the dark blue (24, 28, 64), logo 2 on white; their
  // transparent pixels carry that colour.
  Canvas l1(600, 300);
  Draw(l1, Circle(110, 150, 80), P(Col(120, 90, 220), 4));
  Draw(l1, Star(110, 150, 60, 24, 5), P(pal::kGold, 3));
  DrawTitle(l1, "DRENNIC", 370, 130, 9, Col(240, 240, 255), Col(180, 190, 230), 3);
  DrawTitle(l1, "GAMES", 370, 220, 6, Col(250, 200, 90), Col(220, 150, 60), 3);
  EmitPng(s, "game/logo/1.png", l1, Col(24, 28, 64, 0));
  Canvas l2(600, 300);
  DrawHeroHead(l2, 110, 160, 70);
  DrawTitle(l2, "VORLEN", 380, 150, 10, Col(250, 150, 60), Col(210, 100, 40), 3);
  EmitPng(s, "game/logo/2.png", l2, Col(255, 255, 255, 0));
  for (int n = 1; n <= 25; ++n) {
    Canvas c(60, 60);
    Cup(c, n);
    EmitPng(s, "game/cup/" + std::to_string(n) + ".png", c, kMaskBlack);
  }
}

}  // namespace ag
