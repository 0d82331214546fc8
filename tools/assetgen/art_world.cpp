// The pictures of world 0 (game/world/0): wall and decoration tiles,
// backgrounds, cutscenes, vehicles, bags, super items, blobs, the fairy and
// critter, subjects and monsters, each strip with its frame file.
#include <cmath>

#include "art.h"
#include "generate.h"
#include "glyphs.h"
#include "manifest.h"

namespace ag {
namespace {

constexpr float kPi = 3.14159265358979f;
const std::string kWorld = "game/world/0/";

Canvas Single(int w, int h, const std::function<void(Canvas&)>& f) {
  Canvas c(w, h);
  f(c);
  return c;
}

// Adds the world's folder and hands on the frame mode. Vehicles and monsters pass 0 or 1; the
// items, bins and subjects below pass -1.
void Strip(Sink& s, const std::string& base, int frames, int w, int h, int mode,
           const std::function<void(Canvas&, int)>& f) {
  EmitFrameStrip(s, kWorld + base, frames, w, h, mode, f);
}

// A textured square: base colour with speckles, an outline and a bevel.
void Block(Canvas& c, Rgba base, uint32_t seed, int speckles = 30) {
  // The size comes from kTileSize here, but many tile painters below use plain numbers laid out
  // round the centre (25, 25). Changing the constant alone would put them out of place.
  const int t = kTileSize;
  Draw(c, Box(t * 0.5f, t * 0.5f, t * 0.5f - 1, t * 0.5f - 1, 3), P(base, 2));
  Rng rng(seed);
  for (int i = 0; i < speckles; ++i) {
    // The margin of 6 keeps the speckles, at most 2.5 in radius, off the tile's outline.
    float x = rng.Range(6, t - 6.0f), y = rng.Range(6, t - 6.0f);
    Fill(c, Circle(x, y, rng.Range(1, 2.5f)), Shade(base, rng.Range(0.75f, 0.9f)));
  }
}

void Bricks(Canvas& c, Rgba base, bool cracked) {
  const int t = kTileSize;
  // The darker square is the mortar: bricks are painted over it, and what they leave uncovered
  // shows as joints.
  Draw(c, Box(t * 0.5f, t * 0.5f, t * 0.5f - 1, t * 0.5f - 1, 2), Flat(Shade(base, 0.6f), 2));
  for (int row = 0; row < 3; ++row)
    for (int k = -1; k < 3; ++k) {
      // Bricks are 22 by 13 on a 25 by 16 grid, which leaves joints of 3. Odd rows shift by half a
      // brick, to x 0, 25 and 50; starting at k = -1 supplies the half brick at the left edge.
      float x = 12.5f + k * 25 + (row % 2) * 12.5f, y = 9 + row * 16;
      // Trims the bricks to 3..47, so those at the sides end inside the tile's border. A brick
      // wholly outside, such as the one at x -12.5, leaves nothing to paint.
      Sdf b = Intersect(Box(x, y, 11, 6.5f, 2), Box(25, 25, 22, 22));
      Paint p = P(base, 0);
      Draw(c, b, p);
    }
  // The three cracks meet at (22, 20), so they read as one break.
  if (cracked) {
    Line(c, 14, 6, 22, 20, 2, kInk);
    Line(c, 22, 20, 18, 32, 2, kInk);
    Line(c, 22, 20, 34, 26, 2, kInk);
  }
}

// Goes on after the tile's body, since it covers the top 14 rows. The blades hang to row 20 and
// each overlaps its neighbour by one pixel, which leaves no gap along the edge.
void GrassTop(Canvas& c, Rgba grass) {
  Draw(c, Box(25, 7, 24, 7, 3), P(grass, 2));
  for (int k = 0; k < 7; ++k) Fill(c, Poly({3.0f + k * 7, 13, 7.0f + k * 7, 20, 11.0f + k * 7, 13}), grass);
}

// Styles 0 to 2 paint a thin slab in rows 2 to 14 and leave the rest of the tile empty. Style 3
// paints a cloud instead and returns early, so col has no effect on it.
void Plank(Canvas& c, Rgba col, int style) {
  if (style == 3) {
    DrawCloudShape(c, 25, 10, 48, 20, Col(250, 250, 255));
    return;
  }
  Draw(c, Box(25, 8, 24, 6, 2), P(col, 2));
  if (style == 1) {
    Line(c, 0, 3, 50, 3, 1.5f, Col(200, 170, 110));
    for (int k = 0; k < 5; ++k) FillRect(c, 4 + k * 10, 3, 2, 10, Shade(col, 0.6f));
  }
  if (style == 2)
    for (int k = 0; k < 6; ++k) FillRect(c, 4 + k * 8, 4, 3, 8, Col(40, 44, 60));
  if (style == 0) FillRect(c, 8, 7, 34, 2, Shade(col, 0.7f));
}

void Tiles(Sink& s) {
  const int t = kTileSize;
  // n becomes the file name, so renumbering a tile changes which picture is found under that
  // number. The painters that call Block also pass the same number as the seed, which gives each
  // tile speckles of its own.
  auto tile = [&](int n, const std::function<void(Canvas&)>& f) {
    EmitPng(s, kWorld + "tile/" + std::to_string(n) + ".png", Single(t, t, f), kMaskBlack);
  };
  // Block paints the whole square, so grass, sand, snow and gems have to come after it.
  tile(1, [](Canvas& c) { Block(c, pal::kEarth, 1); GrassTop(c, pal::kGrass); });
  tile(2, [](Canvas& c) { Block(c, pal::kEarth, 2); });
  tile(3, [](Canvas& c) { Block(c, pal::kStone, 3, 12); });
  tile(4, [](Canvas& c) { Bricks(c, pal::kStone, false); });
  tile(5, [](Canvas& c) { Block(c, pal::kEarth, 5); Draw(c, Box(25, 7, 24, 7, 3), P(Col(240, 210, 140), 2)); });
  tile(6, [](Canvas& c) { Block(c, Col(236, 204, 136), 6); });
  tile(7, [](Canvas& c) { Block(c, pal::kStone, 7, 10); DrawCloudShape(c, 25, 6, 52, 14, Col(250, 252, 255)); });
  tile(8, [](Canvas& c) {
    // With 0 speckles the ice stays smooth, and the white line serves as its only shine.
    Block(c, pal::kIce, 8, 0);
    Line(c, 10, 12, 22, 24, 2, Col(255, 255, 255));
  });
  tile(9, [](Canvas& c) {
    Draw(c, Box(25, 25, 23, 23, 2), P(pal::kWood, 2));
    // Cutting the inner box (half size 14) out of the outer one (19) leaves a frame 5 wide, with
    // the wood painted before still showing inside it.
    Draw(c, Cut(Box(25, 25, 19, 19), Box(25, 25, 14, 14)), Flat(Shade(pal::kWood, 0.75f), 0));
    Line(c, 9, 9, 41, 41, 4, Shade(pal::kWood, 0.75f));
  });
  tile(10, [](Canvas& c) {
    Draw(c, Box(25, 25, 23, 23, 2), P(Col(150, 160, 180), 2));
    for (float x : {9.0f, 41.0f})
      for (float y : {9.0f, 41.0f}) Fill(c, Circle(x, y, 2.5f), Col(220, 226, 240));
  });
  tile(11, [](Canvas& c) { Block(c, pal::kStone, 11, 12); DrawPuff(c, 16, 8, 10, pal::kLeaf, 4, 11); });
  tile(12, [](Canvas& c) { Block(c, Col(80, 76, 100), 12, 20); });
  tile(13, [](Canvas& c) { Block(c, Col(130, 90, 170), 13, 8); DrawGem(c, 30, 26, 9, Col(210, 170, 255)); });
  tile(14, [](Canvas& c) { Bricks(c, Col(170, 150, 130), false); });
  tile(15, [](Canvas& c) {
    Block(c, Col(90, 60, 60), 15, 8);
    Line(c, 8, 30, 24, 22, 3, Col(255, 150, 60));
    Line(c, 24, 22, 40, 34, 3, Col(255, 150, 60));
  });
  tile(16, [](Canvas& c) { Block(c, pal::kStone, 16, 10); GrassTop(c, pal::kGrass); });
  // Tiles 17 to 20 are the cracked ones, in brick, stone, wood and ice. The first gets its cracks
  // from Bricks; the other three draw their own.
  tile(17, [](Canvas& c) { Bricks(c, pal::kBrick, true); });
  tile(18, [](Canvas& c) {
    Block(c, pal::kStone, 18, 8);
    Line(c, 12, 8, 26, 26, 2, kInk);
    Line(c, 26, 26, 40, 20, 2, kInk);
    Line(c, 26, 26, 22, 42, 2, kInk);
  });
  tile(19, [](Canvas& c) {
    Draw(c, Box(25, 25, 23, 23, 2), P(Col(214, 170, 100), 2));
    Line(c, 6, 18, 44, 18, 2, Shade(pal::kWood, 0.7f));
    Line(c, 6, 32, 44, 32, 2, Shade(pal::kWood, 0.7f));
    Line(c, 20, 8, 30, 42, 2, kInk);
  });
  tile(20, [](Canvas& c) {
    Block(c, pal::kIce, 20, 0);
    Line(c, 10, 40, 25, 22, 2, Col(90, 150, 200));
    Line(c, 25, 22, 40, 30, 2, Col(90, 150, 200));
  });
  // Tiles 21 to 24 are the thin platforms and take Plank's styles 0 to 3 in order.
  tile(21, [](Canvas& c) { Plank(c, pal::kWood, 0); });
  tile(22, [](Canvas& c) { Plank(c, Col(200, 160, 100), 1); });
  tile(23, [](Canvas& c) { Plank(c, Col(150, 160, 180), 2); });
  tile(24, [](Canvas& c) { Plank(c, pal::kWhite, 3); });
}

void BackTiles(Sink& s) {
  // Unlike wall tiles, these pictures each bring their own width and height, and their painters
  // use coordinates fixed to that size.
  auto bt = [&](int n, int w, int h, const std::function<void(Canvas&)>& f) {
    EmitPng(s, kWorld + "btile/" + std::to_string(n) + ".png", Single(w, h, f), kMaskBlack);
  };
  bt(1, 100, 60, [](Canvas& c) { DrawPuff(c, 50, 36, 30, pal::kLeaf, 6, 21); });
  bt(2, 50, 50, [](Canvas& c) {
    for (int k = 0; k < 3; ++k) {
      // The flowers stand at x 12, 25 and 38, and the middle one is 8 lower. The stem is drawn
      // first, so the blossom covers its upper end.
      float x = 12.0f + k * 13, y = 22.0f + (k % 2) * 8;
      Line(c, x, y, x, 48, 2, pal::kLeaf);
      Draw(c, Star(x, y, 7, 3.5f, 5), P(k == 1 ? Col(255, 220, 80) : Col(250, 130, 170), 1.5f));
    }
  });
  // The tree stands on row 198 and is 190 high, which fits the 200 row picture.
  bt(3, 150, 200, [](Canvas& c) { DrawTree(c, 75, 198, 190, pal::kLeaf, 23); });
  bt(4, 50, 50, [](Canvas& c) {
    Draw(c, Box(25, 25, 20, 20, 3), P(pal::kWood, 2));
    Draw(c, Box(25, 25, 15, 15), Flat(Col(120, 180, 240), 0));
    Fill(c, Box(25, 25, 1.5f, 15), pal::kWood);
    Fill(c, Box(25, 25, 15, 1.5f), pal::kWood);
  });
  // The half height of 26 takes the pipe one pixel past the top and bottom edges, so its end
  // outlines are cut off and stacked pieces join without a line across.
  bt(5, 50, 50, [](Canvas& c) { Draw(c, Box(25, 25, 11, 26), P(Col(90, 170, 110), 2)); });
  bt(6, 50, 50, [](Canvas& c) {
    // An elbow from the bottom edge to the right one. Both arms are 22 wide like the straight pipe
    // of picture 5 and run past the edge, so it joins on below without a step.
    Draw(c, Union(Box(25, 38, 11, 14), Box(38, 25, 14, 11)), P(Col(90, 170, 110), 2));
  });
  bt(7, 50, 100, [](Canvas& c) {
    Draw(c, Box(25, 64, 3, 34), P(pal::kWood, 2));
    Glow(c, Circle(25, 22, 8), Col(255, 200, 80, 200), 16);
    Draw(c, Union(Circle(25, 26, 7), Poly({18, 26, 25, 8, 32, 26})), P(pal::kFire, 2));
  });
  bt(8, 100, 50, [](Canvas& c) {
    // Posts stand 20 apart, from x 10 to 90 on a 100 wide picture, so the spacing carries on when
    // copies are laid side by side. The rail is painted last and crosses in front of them.
    for (int k = 0; k < 5; ++k) Draw(c, Union(Box(10.0f + k * 20, 30, 5, 18), Poly({5.0f + k * 20, 12, 10.0f + k * 20, 5, 15.0f + k * 20, 12})), P(pal::kCream, 1.5f));
    Draw(c, Box(50, 24, 48, 3), P(pal::kCream, 1.5f));
  });
  bt(9, 50, 50, [](Canvas& c) {
    Draw(c, Box(18, 40, 4, 8), P(pal::kCream, 1.5f));
    Draw(c, Ellipse(18, 32, 12, 8), P(Col(230, 70, 70), 2));
    Fill(c, Circle(14, 29, 2.5f), Col(255, 255, 255));
    Draw(c, Box(36, 43, 3, 5), P(pal::kCream, 1.5f));
    Draw(c, Ellipse(36, 38, 8, 5), P(Col(230, 150, 60), 2));
  });
  bt(10, 50, 100, [](Canvas& c) {
    // One leaf every 12 rows, swung 6 to the left or right in turn. The stem comes afterwards and
    // covers the inner ends of the leaves.
    for (int y = 0; y < 96; y += 12) Draw(c, Rotated(Ellipse(25.0f + ((y / 12) % 2 ? 6 : -6), float(y + 6), 7, 4), 25, float(y + 6), 30), P(pal::kLeaf, 1.5f));
    Line(c, 25, 0, 25, 96, 2, Shade(pal::kLeaf, 0.7f));
  });
  bt(11, 100, 100, [](Canvas& c) {
    Draw(c, Ellipse(36, 72, 30, 24), P(pal::kStone, 2));
    Draw(c, Ellipse(68, 78, 26, 18), P(Shade(pal::kStone, 0.9f), 2));
    Draw(c, Ellipse(52, 50, 20, 16), P(pal::kStone, 2));
  });
  bt(12, 50, 50, [](Canvas& c) {
    // The remainders by 2 and 3 make the five blades lean and differ in height: their tips are at
    // rows 20, 26, 32, 20 and 26.
    for (int k = 0; k < 5; ++k) Fill(c, Poly({8.0f + k * 8, 48, 12.0f + k * 8 + (k % 2) * 4, 20.0f + (k % 3) * 6, 16.0f + k * 8, 48}), k % 2 ? pal::kGrass : pal::kLeaf);
  });
  bt(13, 100, 150, [](Canvas& c) {
    Draw(c, Box(50, 136, 6, 14), P(pal::kWood, 2));
    // Three tiers from the top down, each wider than the last (72, 76 and 80) and painted over the
    // foot of the tier above. The trunk was painted first, so the lowest tier hides its top.
    for (int k = 0; k < 3; ++k) Draw(c, Poly({50, 8.0f + k * 36, 14.0f - k * 2, 70.0f + k * 32, 86.0f + k * 2, 70.0f + k * 32}), P(Col(50, 130, 80), 2));
  });
  bt(14, 50, 50, [](Canvas& c) {
    Line(c, 6, 4, 44, 4, 3, pal::kWood);
    Draw(c, Poly({10, 6, 40, 6, 40, 46, 25, 36, 10, 46}), P(Col(200, 60, 80), 2));
    Fill(c, Star(25, 20, 7, 3, 5), pal::kGold);
  });
  bt(15, 100, 50, [](Canvas& c) {
    Draw(c, Box(30, 40, 4, 10), P(pal::kWood, 2));
    Draw(c, Poly({8, 10, 78, 10, 94, 22, 78, 34, 8, 34}), P(pal::kWood, 2));
  });
  bt(16, 50, 50, [](Canvas& c) {
    DrawGem(c, 16, 32, 10, Col(170, 120, 255));
    DrawGem(c, 32, 28, 14, Col(120, 200, 255));
    DrawGem(c, 40, 40, 8, Col(255, 150, 220));
  });
}

void Vehicles(Sink& s) {
  Strip(s, "veh/1", 4, 120, 80, 1, [](Canvas& c, int i) {
    // A buggy with turning wheels.
    Draw(c, Box(62, 44, 50, 14, 8), P(Col(230, 80, 70), 2.5f));
    Draw(c, Poly({20, 32, 40, 20, 60, 32}), P(Col(250, 200, 80), 2));
    // Both wheels share one painter, and their spokes turn by 45 degrees a frame.
    for (float x : {32.0f, 92.0f}) {
      Draw(c, Circle(x, 62, 13), P(Col(60, 60, 76), 2.5f));
      Fill(c, Rotated(Box(x, 62, 8, 2), x, 62, i * 45.0f), pal::kSilver);
      Fill(c, Rotated(Box(x, 62, 2, 8), x, 62, i * 45.0f), pal::kSilver);
    }
    Fill(c, Circle(108, 40, 4), Col(255, 250, 190));
  });
  EmitPng(s, kWorld + "veh/1_coll.png", Single(100, 60, [](Canvas& c) {
    Draw(c, Box(50, 30, 48, 28, 10), Flat(Col(80, 220, 120, 255), 0));
  }), kMaskBlack);
  // Has the same 120 by 80 canvas as the frames of veh/1, so the coordinates of the two pictures
  // correspond.
  EmitPng(s, kWorld + "veh/1b.png", Single(120, 80, [](Canvas& c) {
    Draw(c, Box(48, 34, 14, 12, 4), P(Col(110, 70, 60), 2));
    Draw(c, Circle(70, 60, 11), P(Col(50, 50, 64), 2));
  }), kMaskBlack);
  EmitPng(s, kWorld + "veh/2.png", Single(140, 140, [](Canvas& c) {
    // A balloon basket.
    Draw(c, Circle(70, 46, 40), P(Col(120, 200, 250), 3));
    for (int k = -1; k <= 1; ++k) Fill(c, Ellipse(70.0f + k * 20, 46, 6, 38), Col(250, 250, 250));
    Line(c, 44, 76, 54, 110, 2, kInk);
    Line(c, 96, 76, 86, 110, 2, kInk);
    // The basket comes last so that it covers the lower ends of the ropes, which reach row 110
    // while its top is at row 106.
    Draw(c, Box(70, 120, 22, 14, 3), P(pal::kWood, 2.5f));
  }), kMaskBlack);
}

void Monsters(Sink& s) {
  Strip(s, "monstr/slime", 4, 60, 44, 0, [](Canvas& c, int i) {
    // sq takes the values 1, 1.12, 1 and 0.88 over the four frames.
    float sq = 1 + 0.12f * std::sin(i * kPi / 2);
    // Width is multiplied by sq and height divided by it, so the body keeps its area: in frame 1
    // the half sizes are 29.1 and 14.3. The centre at 44 - 16 / sq keeps its underside on row 44,
    // so it squashes without leaving the floor.
    Draw(c, Union(Ellipse(30, 44 - 16 / sq, 26 * sq, 16 / sq), Circle(30, 44 - 22 / sq, 12)), P(Col(120, 210, 90), 2.5f));
    Fill(c, Ellipse(24, 22, 3, 4), kInk);
    Fill(c, Ellipse(36, 22, 3, 4), kInk);
    Fill(c, Circle(25, 20, 1.2f), Col(255, 255, 255));
  });
  Strip(s, "monstr/bat", 4, 64, 48, 1, [](Canvas& c, int i) {
    // w goes -20, -6, 8, 22, which puts the wing tips at rows 4, 11, 18 and 25. This is one
    // downstroke; mode 1 plays the frames back again for the upstroke.
    float w = -20 + i * 14.0f;
    for (int k = -1; k <= 1; k += 2)
      Draw(c, Poly({32, 22, 32.0f + k * 30, 14 + w * 0.5f, 32.0f + k * 24, 28, 32.0f + k * 14, 24}), P(Col(110, 70, 150), 2));
    Draw(c, Circle(32, 24, 10), P(Col(140, 90, 180), 2));
    Fill(c, Circle(28, 22, 2), Col(255, 230, 90));
    Fill(c, Circle(36, 22, 2), Col(255, 230, 90));
    Fill(c, Poly({29, 28, 31, 32, 33, 28}), Col(255, 255, 255));
  });
  Strip(s, "monstr/spiker", 4, 56, 56, 0, [](Canvas& c, int i) {
    // A star of ten points looks the same after 36 degrees, and four frames of 9 degrees make just
    // that, so the loop has no jump. With other numbers the step must be 360 / (points * frames).
    Draw(c, Rotated(Star(28, 30, 24, 14, 10), 28, 30, i * 9.0f), P(Col(200, 200, 210), 2));
    Draw(c, Circle(28, 30, 14), P(Col(220, 100, 60), 2));
    Fill(c, Ellipse(24, 28, 2.5f, 3.5f), kInk);
    Fill(c, Ellipse(33, 28, 2.5f, 3.5f), kInk);
  });
  Strip(s, "monstr/turret", 2, 64, 64, 0, [](Canvas& c, int i) {
    Draw(c, Box(32, 50, 22, 12, 4), P(pal::kGrey, 2.5f));
    Draw(c, Circle(32, 36, 14), P(Col(110, 120, 140), 2.5f));
    // In frame 1 the barrel moves 2 to the right, where it ends at x 64, the edge of the canvas,
    // and the light turns from yellow to red.
    Draw(c, Box(50 + i * 2.0f, 32, 12, 5, 2), P(Col(90, 96, 110), 2));
    Fill(c, Circle(30, 34, 4), i ? Col(255, 90, 90) : Col(250, 200, 60));
  });
  Strip(s, "monstr/boss", 4, 160, 160, 1, [](Canvas& c, int i) {
    // A stone golem; its fists rise and fall.
    float arm = i * 6.0f;
    Draw(c, Box(80, 96, 44, 46, 14), P(pal::kStone, 3));
    Draw(c, Box(80, 44, 30, 24, 10), P(Shade(pal::kStone, 1.08f), 3));
    Fill(c, Box(68, 42, 6, 4), Col(255, 120, 60));
    Fill(c, Box(92, 42, 6, 4), Col(255, 120, 60));
    // arm grows by 6 a frame, so the fists rise 18 rows in all. Mode 1 runs the frames backwards
    // to lower them; with mode 0 they would drop at once.
    Draw(c, Circle(24, 90 - arm, 18), P(Shade(pal::kStone, 0.9f), 3));
    Draw(c, Circle(136, 90 - arm, 18), P(Shade(pal::kStone, 0.9f), 3));
    Draw(c, Box(60, 146, 14, 10, 4), P(Shade(pal::kStone, 0.85f), 2.5f));
    Draw(c, Box(100, 146, 14, 10, 4), P(Shade(pal::kStone, 0.85f), 2.5f));
    DrawGem(c, 80, 96, 12, Col(120, 220, 255));
  });
}

void SmallThings(Sink& s) {
  const Rgba bagCols[3] = {Col(200, 160, 100), pal::kWood, Col(200, 110, 80)};
  for (int k = 0; k < 3; ++k) {
    Rgba col = bagCols[k];
    EmitPng(s, kWorld + "bag/" + std::to_string(k) + ".png", Single(50, 50, [k, col](Canvas& c) {
      // Bags rest with their bottom at row 42 (their touch box meets the floor there).
      if (k == 0) {
        // The ellipse ends at 30 + 12 = 42, the resting row; the other two kinds reach it with 28
        // + 14 and 30 + 12. A change of shape must keep that sum.
        Draw(c, Union(Ellipse(25, 30, 18, 12), Poly({16, 16, 25, 22, 34, 16})), P(col, 2));
        Fill(c, Box(25, 18, 7, 2), Col(120, 80, 40));
      } else if (k == 1) {
        Draw(c, Box(25, 28, 16, 14, 2), P(col, 2));
        Line(c, 11, 16, 39, 40, 3, Shade(col, 0.7f));
        Line(c, 39, 16, 11, 40, 3, Shade(col, 0.7f));
      } else {
        Draw(c, Union(Ellipse(25, 30, 16, 12), Box(25, 15, 9, 4, 2)), P(col, 2));
        Fill(c, Box(25, 30, 16, 2), Col(250, 220, 160));
      }
    }), kMaskBlack);
  }
  Strip(s, "item/1", 6, 48, 48, -1, [](Canvas& c, int i) {
    // The glow's spread grows from 6 to 11 through the strip and starts again at 6.
    Glow(c, Circle(26, 14, 4), Col(255, 240, 150, 150), 6.0f + i);
    Draw(c, Union(Ellipse(24, 32, 16, 8), Poly({36, 30, 46, 22, 40, 34})), P(pal::kGold, 2));
    Draw(c, Box(20, 24, 6, 3, 2), P(pal::kGold, 2));
    // The flame's height repeats every 3 frames and its size every 2, so no two of the six frames
    // are alike.
    Draw(c, Circle(26, 14 - (i % 3), 3.0f + (i % 2)), Flat(Col(255, 250, 200), 1));
  });
  EmitPng(s, kWorld + "item/2.png", Single(48, 48, [](Canvas& c) {
    Draw(c, Box(24, 24, 14, 16, 2), P(pal::kCream, 2));
    Draw(c, Ellipse(24, 8, 16, 4), P(Col(220, 190, 140), 2));
    Draw(c, Ellipse(24, 40, 16, 4), P(Col(220, 190, 140), 2));
    for (int k = 0; k < 3; ++k) FillRect(c, 15, 18 + k * 6, 18, 2, Col(120, 90, 70));
  }), kMaskBlack);
  Strip(s, "item/3", 8, 48, 48, -1, [](Canvas& c, int i) {
    // Eight steps of 45 degrees make one full pulse, with the spread between 6 and 10, so the
    // strip closes smoothly.
    Glow(c, Circle(24, 24, 10), Col(150, 240, 255, 160), 8.0f + 2 * std::sin(i * kPi / 4));
    DrawGem(c, 24, 24, 16, Col(110, 220, 250));
  });
  EmitPng(s, kWorld + "item/4.png", Single(48, 48, [](Canvas& c) {
    Draw(c, Union(Poly({12, 36, 16, 14, 32, 14, 36, 36}), Ellipse(24, 14, 8, 6)), P(pal::kGold, 2));
    Draw(c, Box(24, 38, 15, 3, 2), P(pal::kBronze, 2));
    Draw(c, Circle(24, 43, 3), P(pal::kBronze, 1.5f));
  }), kMaskBlack);
  const Rgba blobCols[3] = {Col(120, 210, 120), Col(250, 140, 190), Col(110, 160, 250)};
  for (int k = 0; k < 3; ++k) {
    Rgba col = blobCols[k];
    // Blob files count from 1, while the bag files above count from 0.
    EmitPng(s, kWorld + "blob/" + std::to_string(k + 1) + ".png", Single(50, 50, [col](Canvas& c) {
      Draw(c, Box(25, 26, 21, 20, 9), P(col, 2.5f));
      Fill(c, Ellipse(17, 17, 5, 3), Col(255, 255, 255, 200));
      Fill(c, Ellipse(19, 28, 2.5f, 3.5f), kInk);
      Fill(c, Ellipse(31, 28, 2.5f, 3.5f), kInk);
    }), kMaskBlack);
  }
  Strip(s, "bin/0", 8, 40, 40, -1, [](Canvas& c, int i) {
    // The bobbing takes all eight frames for one cycle and the wings only four, so they beat twice
    // for each bob. The wing value is mapped from -1..1 to 0..1.
    DrawFairy(c, 20, 22 + std::sin(i * kPi / 4), 28, 0.5f + 0.5f * std::sin(i * kPi / 2), Col(150, 230, 255));
  });
  Strip(s, "bin/1", 6, 48, 40, -1, [](Canvas& c, int i) {
    // Half a sine over six frames gives one hop: 0, 3, 5.2, 6, 5.2, 3. The next step would be 0
    // again, so it lands as the strip restarts.
    float hop = std::fabs(std::sin(i * kPi / 6)) * 6;
    Draw(c, Ellipse(24, 26 - hop, 12, 9), P(Col(250, 200, 80), 2));
    Draw(c, Circle(32, 18 - hop, 7), P(Col(250, 200, 80), 2));
    Fill(c, Poly({38, 17 - hop, 45, 19 - hop, 38, 21 - hop}), Col(250, 130, 50));
    Fill(c, Circle(33, 16 - hop, 1.5f), kInk);
    // Only the upper end of the leg takes part in the hop; the foot stays at row 38, so the legs
    // stretch as the body rises.
    Line(c, 20, 34 - hop, 20, 38, 2, Col(250, 130, 50));
    Line(c, 27, 34 - hop, 27, 38, 2, Col(250, 130, 50));
  });
  Strip(s, "subj/1", 4, 64, 80, -1, [](Canvas& c, int i) {
    // A villager waving.
    float wave = 20.0f * std::sin(i * kPi / 2);
    Draw(c, Ellipse(32, 56, 14, 18), P(Col(170, 100, 200), 2));
    // wave runs 0, 20, 0, -20, which moves the hand to rows 32, 26, 32 and 38 while the shoulder
    // stays at (42, 46).
    Draw(c, Capsule(42, 46, 52, 32 - wave * 0.3f, 3), P(pal::kFur, 1.5f));
    Draw(c, Circle(32, 28, 13), P(Col(250, 210, 170), 2));
    Fill(c, Ellipse(28, 27, 1.8f, 2.6f), kInk);
    Fill(c, Ellipse(37, 27, 1.8f, 2.6f), kInk);
    Draw(c, Poly({16, 22, 32, 6, 48, 22}), P(Col(90, 160, 90), 2));
    Draw(c, Box(26, 76, 4, 3), P(pal::kBoot, 1.5f));
    Draw(c, Box(38, 76, 4, 3), P(pal::kBoot, 1.5f));
  });
  EmitPng(s, kWorld + "subj/2.png", Single(100, 30, [](Canvas& c) {
    Draw(c, Box(50, 12, 46, 8, 4), P(Col(150, 120, 220), 2));
    for (int k = 0; k < 3; ++k) Glow(c, Circle(25.0f + k * 25, 24, 3), Col(200, 180, 255, 200), 5);
  }), kMaskBlack);
  Strip(s, "subj/3", 4, 56, 40, -1, [](Canvas& c, int i) {
    // The wing's tip moves down 8 rows a frame; its two points at the body stay fixed.
    float w = -12 + i * 8.0f;
    Draw(c, Ellipse(28, 22, 12, 8), P(Col(90, 160, 230), 2));
    Draw(c, Poly({24, 18, 14, 6 + w, 34, 16}), P(Col(70, 130, 210), 2));
    Draw(c, Circle(40, 18, 6), P(Col(90, 160, 230), 2));
    Fill(c, Poly({45, 17, 52, 19, 45, 21}), Col(250, 180, 60));
    Fill(c, Circle(41, 16, 1.3f), kInk);
  });
  EmitPng(s, kWorld + "subj/4.png", Single(50, 50, [](Canvas& c) {
    Draw(c, Box(25, 25, 22, 22, 2), P(pal::kWood, 2));
    Line(c, 8, 8, 42, 42, 4, Shade(pal::kWood, 0.75f));
    Line(c, 42, 8, 8, 42, 4, Shade(pal::kWood, 0.75f));
  }), kMaskBlack);
}

void Pictures(Sink& s) {
  // The place in this list decides the file number: Meadow is back1 and Night back4. The seed also
  // comes from the place, so reordering changes each moved picture's details as well as its name.
  const Scene backs[4] = {Scene::Meadow, Scene::Cave, Scene::Desert, Scene::Night};
  for (int k = 0; k < 4; ++k) {
    Canvas c(1024, 768);
    PaintScene(c, backs[k], 40 + uint32_t(k));
    EmitJpeg(s, kWorld + "back/back" + std::to_string(k + 1) + ".jpg", c);
  }
  for (int k = 1; k <= 3; ++k) {
    Canvas c(1024, 768);
    // Cutscene 1 shows the meadow, 2 the magic scene and 3 the night. Scene, props and caption all
    // hang on k, so they have to be changed together.
    PaintScene(c, k == 2 ? Scene::Magic : (k == 3 ? Scene::Night : Scene::Meadow), 50 + uint32_t(k));
    // The panel covers x 112 to 912 and rows 520 to 720. The caption below is placed at (512,
    // 620), its centre, so moving the panel means moving the caption too.
    DrawPanel(c, 112, 520, 800, 200, Col(250, 240, 210), Col(120, 80, 50), 24);
    DrawHeroHead(c, 300, 400, 120, k == 3);
    if (k == 2) {
      DrawFairy(c, 640, 360, 140, 0.8f, Col(150, 230, 255));
      // The two fairies get different wing values, 0.8 and 0.2, so they do not look like copies in
      // the same pose.
      DrawFairy(c, 800, 300, 100, 0.2f, Col(255, 170, 220));
    }
    if (k == 3)
      for (int i = 0; i < 3; ++i) DrawCoin(c, 620.0f + i * 110, 420, 40, pal::kGold, 0.1f * i);
    if (k == 1) DrawTree(c, 720, 500, 360, pal::kLeaf, 77);
    const std::string caption = CutsceneCaption(k);
    // The cell size is worked out from the same string that is drawn, so a reworded caption
    // adjusts itself to the panel.
    DrawTitle(c, caption, 512, 620, CaptionCell(caption), Col(90, 60, 120), Col(60, 40, 90), 0);
    EmitJpeg(s, kWorld + "cutscene/" + std::to_string(k) + ".jpg", c);
  }
}

}  // namespace

// k counts from 1. Any other number gives an empty string, not null, so the result can go straight
// into a std::string. A fourth caption needs the array, this range check and the loop in Pictures
// extended.
const char* CutsceneCaption(int k) {
  static const char* const captions[3] = {"THE JOURNEY BEGINS", "THE FAIRIES NEED HELP", "HOME AT LAST"};
  return k >= 1 && k <= 3 ? captions[k - 1] : "";
}

// Starts at a cell of 7 and takes off 0.5 until the title fits the panel's inner width. It stops
// at 3 even if the text is still too wide, so a very long caption can overrun the panel.
float CaptionCell(const std::string& text) {
  float cell = 7;
  while (cell > 3 && TitleWidth(text, cell) > kCaptionPanelInnerWidth) cell -= 0.5f;
  return cell;
}

// The builders share only the sink, and each paints its own files. BuildRidgeArt writes to the
// same monstr folder as Monsters, so names such as owl and wisp must differ from slime, bat,
// spiker, turret and boss.
void BuildWorld(Sink& s) {
  Tiles(s);
  BackTiles(s);
  Vehicles(s);
  Monsters(s);
  BuildCellarMonsters(s);
  BuildRidgeArt(s);
  SmallThings(s);
  Pictures(s);
  BuildLakeArt(s);
}

}  // namespace ag
