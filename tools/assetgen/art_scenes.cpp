// Full-screen scenes: skies, hills, caves, dunes, night towers.
#include <cmath>

#include "art.h"

namespace ag {
namespace {

constexpr float kPi = 3.14159265358979f;

// The gradient spans the full width and runs over h rows from the top. Desert passes only 70% of
// the height, because its dunes are painted over the ground below.
void Sky(Canvas& c, Rgba top, Rgba bottom, int h) { VGradient(c, 0, 0, c.w, h, top, bottom); }

// Rolling hills: a band filled below a wavy line, with a lighter rim. With
// tiling set the line repeats over the canvas's width (the wave is rounded
// to a whole number of waves across it, the overtone to a whole multiple),
// so that the picture's left edge meets its right one when it is laid side
// by side, as a scrolling background is.
void Hills(Canvas& c, float base, float amp, float wave, float phase, Rgba col, Rgba rim, bool tiling = false) {
  // Tiling needs the whole multiple 2: when the main wave completes whole turns across the canvas,
  // so does the overtone. At 2.3 the two waves drift apart, which looks less regular but leaves
  // the left and right edges at different heights.
  const float overtone = tiling ? 2.0f : 2.3f;
  // On a 1024 wide canvas a wave of 700 gives 1.46, rounds to 1 and becomes 1024; 380 gives 2.69,
  // rounds to 3 and becomes 341.3. The floor of 1 prevents a division by zero for waves longer
  // than twice the width.
  if (tiling) wave = float(c.w) / std::max(1.0f, std::round(float(c.w) / wave));
  for (int x = 0; x < c.w; ++x) {
    float t = x * 2 * kPi / wave + phase;
    // The weights 0.6 and 0.4 add up to 1, so the line stays within amp of base. The sum is
    // subtracted because rows count downwards.
    float top = base - amp * (0.6f * std::sin(t) + 0.4f * std::sin(t * overtone + 1.3f));
    // The fill goes down to the bottom row, so hills must be painted from the farthest to the
    // nearest. The clamp to 0 handles crests above the canvas. With top at 100 the rim covers rows
    // 100 to 103.
    for (int y = std::max(0, int(top)); y < c.h; ++y) c.Put(x, y, y < top + 4 ? rim : col);
  }
}

// Calls draw(x) at x and, for a tiling picture, again one width to the left
// and to the right, so that what hangs over one edge comes in at the other.
template <typename F>
void Wrapped(const Canvas& c, bool tiling, float x, F draw) {
  draw(x);
  if (!tiling) return;
  // The callback runs three times for a tiling picture, so it must paint the same thing each time.
  // Callers take their random values before the call; taking them inside would give the copies
  // different shapes.
  draw(x - float(c.w));
  draw(x + float(c.w));
}

// The clouds use their own generator, so changing their number leaves the caller's random
// sequence, and with it the trees and flowers, as it was.
void Clouds(Canvas& c, int n, float y0, float y1, uint32_t seed, Rgba col, bool tiling = false) {
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    float w = rng.Range(120, 220);
    const float y = rng.Range(y0, y1), x = rng.Range(0, float(c.w));
    Wrapped(c, tiling, x, [&](float at) { DrawCloudShape(c, at, y, w, w * 0.45f, col); });
  }
}

void Starfield(Canvas& c, int n, int maxY, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    int x = rng.Int(0, c.w - 1), y = rng.Int(0, maxY);
    int b = rng.Int(150, 255);
    c.Put(x, y, Col(b, b, 255));
    if (rng.Int(0, 8) == 0) Fill(c, Star(float(x), float(y), 4, 1.2f, 4), Col(255, 255, 230));
  }
}

// x is the centre, base the ground row and s the scale: the middle roof peaks 370 * s above base,
// 296 rows at scale 0.8. All parts share one flat paint, so the overlapping boxes merge into a
// single silhouette.
void Castle(Canvas& c, float x, float base, float s, Rgba col) {
  Paint p = Flat(col, 0);
  Draw(c, Box(x, base - 60 * s, 70 * s, 60 * s), p);
  for (int k = -1; k <= 1; k += 2) {
    Draw(c, Box(x + k * 70 * s, base - 100 * s, 18 * s, 100 * s), p);
    Draw(c, Poly({x + k * 70 * s - 24 * s, base - 200 * s, x + k * 70 * s, base - 250 * s, x + k * 70 * s + 24 * s, base - 200 * s}), p);
    Draw(c, Box(x + k * 70 * s, base - 200 * s, 20 * s, 4 * s), p);
  }
  Draw(c, Box(x, base - 150 * s, 24 * s, 150 * s), p);
  Draw(c, Poly({x - 30 * s, base - 300 * s, x, base - 370 * s, x + 30 * s, base - 300 * s}), p);
  for (int k = -2; k <= 2; ++k) Draw(c, Box(x + k * 28 * s, base - 124 * s, 6 * s, 8 * s), p);
}

}  // namespace

// Layers are painted back to front and later ones cover earlier ones. Each value taken from rng
// shifts all that follow in the same scene, so adding or reordering a draw moves the things placed
// after it.
void PaintScene(Canvas& c, Scene scene, uint32_t seed) {
  Rng rng(seed);
  switch (scene) {
    case Scene::Meadow:
    case Scene::Title: {
      Sky(c, Col(90, 160, 240), Col(200, 232, 255), c.h);
      Glow(c, Circle(c.w * 0.8f, 120, 40), Col(255, 250, 200, 200), 60);
      Fill(c, Circle(c.w * 0.8f, 120, 44), Col(255, 246, 190));
      // The meadow is also a level background, which the levels scroll and
      // lay side by side: it tiles across its width.
      const bool tiling = scene == Scene::Meadow;
      Clouds(c, 7, 60, 300, seed + 1, Col(255, 255, 255), tiling);
      Hills(c, c.h * 0.62f, 50, 700, 0.5f, Col(120, 190, 140), Col(150, 215, 160), tiling);
      if (scene == Scene::Title) Castle(c, c.w * 0.22f, c.h * 0.62f, 0.8f, Col(150, 150, 200));
      Hills(c, c.h * 0.74f, 40, 500, 2.0f, Col(90, 170, 80), Col(130, 205, 100), tiling);
      for (int i = 0; i < 9; ++i) {
        const float h = rng.Range(90, 150), y = c.h * 0.78f + rng.Range(-10, 10), x = rng.Range(0, float(c.w));
        // The tree's seed depends on i alone, so its wrapped copies grow the same crown and match
        // at the seam.
        Wrapped(c, tiling, x, [&](float at) { DrawTree(c, at, y, h, pal::kLeaf, seed + 10 + uint32_t(i)); });
      }
      Hills(c, c.h * 0.88f, 18, 380, 4.0f, Col(70, 150, 60), Col(110, 190, 80), tiling);
      for (int i = 0; i < 40; ++i) {
        float x = rng.Range(0, float(c.w)), y = rng.Range(c.h * 0.9f, float(c.h) - 6);
        Wrapped(c, tiling, x, [&](float at) { Fill(c, Circle(at, y, 3), i % 2 ? Col(255, 240, 120) : Col(255, 170, 200)); });
      }
      break;
    }
    case Scene::Cave: {
      Sky(c, Col(40, 32, 50), Col(84, 60, 70), c.h);
      for (int i = 0; i < 14; ++i) {
        float x = rng.Range(0, float(c.w)), h = rng.Range(60, 220), w = rng.Range(20, 50);
        // The base lies at row -2, just above the canvas, so the stalactite seems to grow out of
        // the ceiling.
        Draw(c, Poly({x - w, -2, x + w, -2, x, h}), P(Col(92, 70, 84), 0));
      }
      Hills(c, c.h * 0.8f, 30, 420, 1.0f, Col(70, 54, 66), Col(100, 80, 92));
      for (int i = 0; i < 8; ++i) {
        float x = rng.Range(0, float(c.w)), y = c.h * 0.8f + rng.Range(10, 60);
        Glow(c, Circle(x, y, 10), Col(120, 220, 255, 120), 40);
        DrawGem(c, x, y, rng.Range(10, 18), Col(110, 210, 250));
      }
      break;
    }
    case Scene::Desert: {
      Sky(c, Col(250, 140, 90), Col(255, 214, 140), int(c.h * 0.7f));
      Glow(c, Circle(c.w * 0.5f, c.h * 0.55f, 70), Col(255, 240, 180, 220), 80);
      Fill(c, Circle(c.w * 0.5f, c.h * 0.55f, 70), Col(255, 236, 170));
      Hills(c, c.h * 0.66f, 40, 900, 0.0f, Col(214, 150, 90), Col(236, 180, 110));
      Hills(c, c.h * 0.8f, 30, 600, 1.7f, Col(230, 176, 100), Col(248, 206, 130));
      for (int i = 0; i < 5; ++i) {
        float x = rng.Range(40, float(c.w) - 40), b = c.h * 0.84f + rng.Range(0, 60);
        Paint cactus = P(Col(90, 160, 90), 2);
        // Union joins trunk and arm before painting, so one outline runs round the whole cactus.
        // The arm reaches 28 to the left of x, within the margin of 40 kept when x is picked.
        Draw(c, Union(Capsule(x, b, x, b - 70, 9), Union(Capsule(x - 22, b - 40, x - 22, b - 60, 6), Capsule(x - 22, b - 40, x, b - 40, 6))), cactus);
      }
      break;
    }
    case Scene::Night: {
      Sky(c, Col(24, 28, 70), Col(70, 70, 140), c.h);
      Starfield(c, 260, int(c.h * 0.7f), seed);
      Fill(c, Circle(c.w * 0.18f, 130, 50), Col(250, 246, 220));
      // A second disc, close to the sky's colour and shifted 20 right and 12 up, covers most of
      // the moon and leaves a crescent at the lower left.
      Fill(c, Circle(c.w * 0.18f + 20, 118, 44), Col(34, 38, 86));
      Castle(c, c.w * 0.62f, c.h * 0.8f, 1.2f, Col(44, 46, 90));
      Hills(c, c.h * 0.82f, 26, 520, 0.4f, Col(34, 44, 70), Col(50, 64, 96));
      break;
    }
    case Scene::Magic: {
      Sky(c, Col(50, 30, 90), Col(110, 60, 140), c.h);
      Starfield(c, 200, c.h, seed);
      for (int k = 0; k < 3; ++k) Fill(c, Ring(c.w * 0.5f, c.h * 0.55f, 220.0f + k * 70, 3), Col(200, 160, 255, 90));
      for (int k = 0; k < 12; ++k) {
        float a = k * 30 * kPi / 180;
        // The radius 290 is that of the middle ring above (220 + 70), so the twelve stars sit on
        // it, 30 degrees apart. Change both together.
        Fill(c, Star(c.w * 0.5f + std::cos(a) * 290, c.h * 0.55f + std::sin(a) * 290, 10, 4, 5), Col(255, 230, 160, 170));
      }
      FillRect(c, 0, int(c.h * 0.9f), c.w, c.h, Col(70, 40, 100));
      break;
    }
    case Scene::Parchment: {
      c.px.assign(c.px.size(), Col(246, 232, 196));
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
          // For a 32-bit draw the shift keeps the top four bits, 0 to 15. Taking the same amount
          // from all three channels gives paper grain; blue, the lowest, falls from 196 to 181 at
          // most.
          int n = int((rng.Next() >> 28));
          Rgba p = c.Get(x, y);
          c.Put(x, y, Col(p.r - n, p.g - n, p.b - n));
        }
      for (int k = 0; k < 3; ++k) {
        // Three nested frames at insets 16, 24 and 32, each 3 thick, with 5 pixels of paper
        // between them.
        int m = 16 + k * 8;
        Rgba col = k == 1 ? Col(200, 150, 80) : Col(150, 100, 60);
        FillRect(c, m, m, c.w - 2 * m, 3, col);
        FillRect(c, m, c.h - m - 3, c.w - 2 * m, 3, col);
        FillRect(c, m, m, 3, c.h - 2 * m, col);
        FillRect(c, c.w - m - 3, m, 3, c.h - 2 * m, col);
      }
      break;
    }
    case Scene::Sky: {
      Sky(c, Col(80, 150, 240), Col(210, 236, 255), c.h);
      // Wind streaks and clouds that wrap at the left and right edges.
      for (int i = 0; i < 10; ++i) {
        float y = rng.Range(40, float(c.h) - 40), x = rng.Range(0, float(c.w)), w = rng.Range(120, 200);
        for (int dx : {-c.w, 0, c.w}) DrawCloudShape(c, x + dx, y, w, w * 0.4f, Col(255, 255, 255));
      }
      for (int i = 0; i < 30; ++i) {
        float y = rng.Range(0, float(c.h)), x = rng.Range(0, float(c.w)), w = rng.Range(40, 120);
        // A streak starts at x and runs right, so the copy one width to the left brings its
        // overhanging end in at the left edge.
        for (int dx : {-c.w, 0, c.w}) Fill(c, Capsule(x + dx, y, x + dx + w, y, 1.5f), Col(255, 255, 255, 150));
      }
      break;
    }
  }
}

}  // namespace ag
