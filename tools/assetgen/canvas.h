// A small RGBA drawing surface for the asset generator: filled shapes given
// as signed distance functions (with a bold outline and one cel shade),
// gradients, blits and pixel text.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ag {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba Col(int r, int g, int b, int a = 255) {
  return Rgba{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
              static_cast<uint8_t>(a)};
}
Rgba Mix(Rgba a, Rgba b, float t);  // a..b, alpha mixed too
Rgba Shade(Rgba c, float f);        // scales the colour, keeps alpha
Rgba WithAlpha(Rgba c, int a);

struct Canvas {
  int w = 0, h = 0;
  std::vector<Rgba> px;
  Canvas() = default;
  Canvas(int width, int height, Rgba fill = Rgba{});
  bool In(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  Rgba Get(int x, int y) const { return In(x, y) ? px[y * w + x] : Rgba{}; }
  void Put(int x, int y, Rgba c) {
    if (In(x, y)) px[y * w + x] = c;
  }
  void Blend(int x, int y, Rgba c);  // source over
};

// A shape: signed distance in pixels (negative inside) and a bounding box
// that holds every inside point.
struct Sdf {
  std::function<float(float, float)> d;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float operator()(float x, float y) const { return d(x, y); }
};

Sdf Circle(float cx, float cy, float r);
Sdf Ellipse(float cx, float cy, float rx, float ry);
Sdf Capsule(float ax, float ay, float bx, float by, float r);
// Tapered capsule: radius ra at a, rb at b.
Sdf Cone(float ax, float ay, float bx, float by, float ra, float rb);
Sdf Box(float cx, float cy, float hw, float hh, float round = 0, float angle = 0);
Sdf Poly(std::vector<float> xy);  // closed polygon, any winding
Sdf Star(float cx, float cy, float ro, float ri, int points, float angle = 0);
Sdf Ring(float cx, float cy, float r, float thick);
Sdf Union(Sdf a, Sdf b);
Sdf Cut(Sdf a, Sdf b);        // a without b
Sdf Intersect(Sdf a, Sdf b);
Sdf Offset(Sdf a, float by);  // grows the shape
Sdf Rotated(Sdf a, float cx, float cy, float degrees);

struct Paint {
  Rgba fill;
  Rgba shade;        // lower-right band; a == 0: plain fill
  Rgba light;        // small upper-left rim; a == 0: none
  float outline = 2; // outline width in pixels (0: none)
  Rgba line = Col(24, 18, 34);
  float band = 0.3f; // shade band depth as a share of the shape's inner size
};

extern const Rgba kInk;  // the outline colour of the whole game

Paint P(Rgba fill, float outline = 2);             // fill with automatic shade and light
Paint Flat(Rgba fill, float outline = 0);           // one colour
void Draw(Canvas& c, const Sdf& s, const Paint& p);
void Fill(Canvas& c, const Sdf& s, Rgba colour);    // hard edge, blended by alpha
// Soft glow: alpha falls from `inner` to 0 over `soft` pixels outside the shape.
void Glow(Canvas& c, const Sdf& s, Rgba colour, float soft);

void FillRect(Canvas& c, int x, int y, int w, int h, Rgba colour);
void VGradient(Canvas& c, int x, int y, int w, int h, Rgba top, Rgba bottom);
void Line(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgba colour);
// Draws an outline of `width` pixels around every opaque pixel.
void OutlineAlpha(Canvas& c, Rgba colour, int width);
void Blit(Canvas& dst, const Canvas& src, int x, int y);
// Copies src scaled by an integer-free factor (nearest), top-left at x, y.
void BlitScaled(Canvas& dst, const Canvas& src, int x, int y, int w, int h);
Canvas FlipX(const Canvas& c);

// A strip of frames laid out left to right, top to bottom.
struct StripLayout {
  int cols = 1, rows = 1;
};
StripLayout LayoutFor(int frames, int fw);
Canvas MakeStrip(int frames, int fw, int fh, const std::function<void(Canvas&, int)>& drawFrame);

}  // namespace ag
