/*
 * Turns shapes into pixels on an RGBA canvas. Each shape function returns a closure giving the
 * signed distance at a point, plus a bounding box; the combining functions wrap the closures they
 * are given and derive a new box. Draw and Glow evaluate the closure at pixel centres inside that
 * box, widened for outline or softness and clipped to the canvas, and lay colour down through
 * Canvas::Blend. Other functions work on the pixels directly, for gradients, outlines, copies and
 * frame strips. The y axis points down, so positive angles turn clockwise.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace ag {

// Same value as the default of Paint::line; change both together or shapes and other ink will
// differ.
const Rgba kInk = Col(24, 18, 34);

namespace {

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Clamps before the cast, because a float outside 0..255 would otherwise wrap; halves round up, so
// 127.5 gives 128.
uint8_t U8(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }
constexpr float kPi = 3.14159265358979f;

// The box is taken on trust: Draw and Glow never look far beyond it, so one that is too small cuts
// the shape off.
Sdf Make(std::function<float(float, float)> d, float x0, float y0, float x1, float y1) {
  return Sdf{std::move(d), x0, y0, x1, y1};
}

}  // namespace

Rgba Mix(Rgba a, Rgba b, float t) {
  t = Clamp01(t);
  return Rgba{U8(a.r + (b.r - a.r) * t), U8(a.g + (b.g - a.g) * t), U8(a.b + (b.b - a.b) * t),
              U8(a.a + (b.a - a.a) * t)};
}

Rgba Shade(Rgba c, float f) { return Rgba{U8(c.r * f), U8(c.g * f), U8(c.b * f), c.a}; }
Rgba WithAlpha(Rgba c, int a) { return Rgba{c.r, c.g, c.b, static_cast<uint8_t>(std::clamp(a, 0, 255))}; }

Canvas::Canvas(int width, int height, Rgba fill) : w(width), h(height), px(size_t(width) * height, fill) {}

// Source over with colours that are not premultiplied. Half-transparent white (alpha 128) over
// opaque black gives grey 128 with alpha 255.
void Canvas::Blend(int x, int y, Rgba c) {
  if (!In(x, y) || c.a == 0) return;
  Rgba& d = px[y * w + x];
  // An empty pixel takes the source as it is, so its invisible colour never bleeds into the
  // result.
  if (c.a == 255 || d.a == 0) {
    d = c;
    return;
  }
  float sa = c.a / 255.0f, da = d.a / 255.0f;
  float oa = sa + da * (1 - sa);
  // Dividing by oa undoes the alpha weighting; oa is above 0 because a source with alpha 0 has
  // already returned.
  auto ch = [&](uint8_t s, uint8_t dd) { return U8((s * sa + dd * da * (1 - sa)) / oa); };
  d = Rgba{ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), U8(oa * 255)};
}

Sdf Circle(float cx, float cy, float r) {
  return Make([=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, cx - r, cy - r, cx + r, cy + r);
}

Sdf Ellipse(float cx, float cy, float rx, float ry) {
  // Keeps the divisions by the radii below finite for flat or zero-sized ellipses.
  rx = std::max(rx, 0.5f);
  ry = std::max(ry, 0.5f);
  return Make(
      [=](float x, float y) {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        float k = std::sqrt(dx * dx + dy * dy);
        // At the centre the gradient would be 0 / 0, so the depth is given directly as the smaller
        // radius.
        if (k < 1e-4f) return -std::min(rx, ry);
        // First-order distance: value over gradient length.
        float gx = dx / (rx * k), gy = dy / (ry * k);
        // With rx 10 and ry 5, a point 12 to the right has k = 1.2 and gradient 0.1, giving 0.2 /
        // 0.1 = 2 pixels.
        return (k - 1) / std::sqrt(gx * gx + gy * gy);
      },
      cx - rx, cy - ry, cx + rx, cy + ry);
}

Sdf Capsule(float ax, float ay, float bx, float by, float r) { return Cone(ax, ay, bx, by, r, r); }

Sdf Cone(float ax, float ay, float bx, float by, float ra, float rb) {
  float rm = std::max(ra, rb);
  return Make(
      [=](float x, float y) {
        float px = x - ax, py = y - ay, vx = bx - ax, vy = by - ay;
        float len2 = vx * vx + vy * vy;
        // Position of the nearest axis point, 0 at a and 1 at b; when both ends coincide it stays
        // 0 and the shape is a circle of radius ra.
        float t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0f, 1.0f) : 0.0f;
        float dx = px - vx * t, dy = py - vy * t;
        return std::hypot(dx, dy) - (ra + (rb - ra) * t);
      },
      std::min(ax, bx) - rm, std::min(ay, by) - rm, std::max(ax, bx) + rm, std::max(ay, by) + rm);
}

Sdf Box(float cx, float cy, float hw, float hh, float round, float angle) {
  float ca = std::cos(angle * kPi / 180), sa = std::sin(angle * kPi / 180);
  float ext = std::hypot(hw, hh);
  // A turned box gets its half diagonal as extent on both axes, which covers any angle: 3 x 4
  // gives 5.
  float bx = angle == 0 ? hw : ext, by = angle == 0 ? hh : ext;
  return Make(
      [=](float x, float y) {
        float px = x - cx, py = y - cy;
        // Turns the point back by the angle, so the rest can treat the box as upright.
        float lx = px * ca + py * sa, ly = -px * sa + py * ca;
        float qx = std::fabs(lx) - (hw - round), qy = std::fabs(ly) - (hh - round);
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        // The first term is the distance outside the inner box, the second the depth inside it;
        // subtracting round then rounds the corners. With hw, hh and round all 5 the result is a
        // circle of radius 5.
        return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - round;
      },
      cx - bx, cy - by, cx + bx, cy + by);
}

// Takes x, y pairs and ignores an odd last value. An empty list leaves the box inverted and the
// distance at 1e9, so Draw returns early.
Sdf Poly(std::vector<float> xy) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    x0 = std::min(x0, xy[i]);
    x1 = std::max(x1, xy[i]);
    y0 = std::min(y0, xy[i + 1]);
    y1 = std::max(y1, xy[i + 1]);
  }
  return Make(
      [xy](float x, float y) {
        size_t n = xy.size() / 2;
        float best = 1e9f;
        bool inside = false;
        // j trails i by one point and starts at the last, which closes the polygon.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
          float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
          float ex = xj - xi, ey = yj - yi, wx = x - xi, wy = y - yi;
          float l2 = ex * ex + ey * ey;
          float t = l2 > 0 ? std::clamp((wx * ex + wy * ey) / l2, 0.0f, 1.0f) : 0.0f;
          best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
          // Even-odd test: each edge crossed to the right of the point flips inside, so
          // self-overlapping areas become holes. The first condition also rules out yi == yj,
          // keeping the division valid.
          if ((yi > y) != (yj > y) && x < xi + (y - yi) * (xj - xi) / (yj - yi)) inside = !inside;
        }
        return inside ? -best : best;
      },
      x0, y0, x1, y1);
}

Sdf Star(float cx, float cy, float ro, float ri, int points, float angle) {
  std::vector<float> xy;
  for (int i = 0; i < points * 2; ++i) {
    // Starts at the top and steps 180 / points degrees, so five points alternate outer and inner
    // radius every 36 degrees.
    float a = (angle - 90 + 180.0f * i / points) * kPi / 180;
    float r = (i % 2) ? ri : ro;
    xy.push_back(cx + r * std::cos(a));
    xy.push_back(cy + r * std::sin(a));
  }
  return Poly(xy);
}

Sdf Ring(float cx, float cy, float r, float thick) {
  // r is the middle of the band: r 10 with thick 4 covers radii 8 to 12.
  float o = r + thick * 0.5f;
  return Make([=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - thick * 0.5f; },
              cx - o, cy - o, cx + o, cy + o);
}

Sdf Union(Sdf a, Sdf b) {
  float x0 = std::min(a.x0, b.x0), y0 = std::min(a.y0, b.y0), x1 = std::max(a.x1, b.x1), y1 = std::max(a.y1, b.y1);
  return Make([a = std::move(a.d), b = std::move(b.d)](float x, float y) { return std::min(a(x, y), b(x, y)); },
              x0, y0, x1, y1);
}

Sdf Cut(Sdf a, Sdf b) {
  // Removing b can only shrink a, so a's box still holds the result.
  float x0 = a.x0, y0 = a.y0, x1 = a.x1, y1 = a.y1;
  return Make([a = std::move(a.d), b = std::move(b.d)](float x, float y) { return std::max(a(x, y), -b(x, y)); },
              x0, y0, x1, y1);
}

Sdf Intersect(Sdf a, Sdf b) {
  float x0 = std::max(a.x0, b.x0), y0 = std::max(a.y0, b.y0), x1 = std::min(a.x1, b.x1), y1 = std::min(a.y1, b.y1);
  return Make([a = std::move(a.d), b = std::move(b.d)](float x, float y) { return std::max(a(x, y), b(x, y)); },
              x0, y0, x1, y1);
}

Sdf Offset(Sdf a, float by) {
  float x0 = a.x0 - by, y0 = a.y0 - by, x1 = a.x1 + by, y1 = a.y1 + by;
  return Make([a = std::move(a.d), by](float x, float y) { return a(x, y) - by; }, x0, y0, x1, y1);
}

Sdf Rotated(Sdf a, float cx, float cy, float degrees) {
  float ca = std::cos(degrees * kPi / 180), sa = std::sin(degrees * kPi / 180);
  float corners[4][2] = {{a.x0, a.y0}, {a.x1, a.y0}, {a.x0, a.y1}, {a.x1, a.y1}};
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  // The turned corners give the new box, while the closure below turns each sample the opposite
  // way into a's own space.
  for (auto& c : corners) {
    float px = c[0] - cx, py = c[1] - cy;
    float rx = cx + px * ca - py * sa, ry = cy + px * sa + py * ca;
    x0 = std::min(x0, rx);
    x1 = std::max(x1, rx);
    y0 = std::min(y0, ry);
    y1 = std::max(y1, ry);
  }
  return Make(
      [a = std::move(a.d), cx, cy, ca, sa](float x, float y) {
        float px = x - cx, py = y - cy;
        return a(cx + px * ca + py * sa, cy - px * sa + py * ca);
      },
      x0, y0, x1, y1);
}

// A channel of 100 gets shade 72 and light 170.
Paint P(Rgba fill, float outline) {
  Paint p;
  p.fill = fill;
  p.shade = Shade(fill, 0.72f);
  p.light = Mix(fill, Col(255, 255, 255), 0.45f);
  p.outline = outline;
  return p;
}

// Leaves shade and light at alpha 0, which Draw takes as one plain colour.
Paint Flat(Rgba fill, float outline) {
  Paint p;
  p.fill = fill;
  p.outline = outline;
  return p;
}

// Works in two passes, because the widths of shade and rim depend on the deepest sample, known
// only after the whole box has been measured.
void Draw(Canvas& c, const Sdf& s, const Paint& p) {
  float grow = p.outline + 1;
  int x0 = std::max(0, int(std::floor(s.x0 - grow))), y0 = std::max(0, int(std::floor(s.y0 - grow)));
  int x1 = std::min(c.w - 1, int(std::ceil(s.x1 + grow))), y1 = std::min(c.h - 1, int(std::ceil(s.y1 + grow)));
  if (x1 < x0 || y1 < y0) return;
  int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
  std::vector<float> d(size_t(bw) * bh);
  float deepest = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float v = s(x + 0.5f, y + 0.5f);
      d[size_t(y - y0) * bw + (x - x0)] = v;
      deepest = std::min(deepest, v);
    }
  const float lx = 0.55f, ly = 0.83f;  // light from the upper left
  // A shape 20 pixels deep with band 0.3 gets a shade band of 6 pixels and a rim of 3.6; the
  // minimums keep both visible on tiny shapes.
  float bandPx = std::max(1.5f, -deepest * p.band);
  float rimPx = std::max(1.0f, -deepest * 0.18f);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float v = d[size_t(y - y0) * bw + (x - x0)];
      if (v < 0) {
        Rgba col = p.fill;
        // The gradient costs four more distance calls, so it is taken only near the edge.
        if ((p.shade.a || p.light.a) && v > -std::max(bandPx, rimPx)) {
          float fx = x + 0.5f, fy = y + 0.5f;
          float gx = s(fx + 0.5f, fy) - s(fx - 0.5f, fy), gy = s(fx, fy + 0.5f) - s(fx, fy - 0.5f);
          float gl = std::hypot(gx, gy);
          // On ridges and centres the gradient can vanish and has no direction; such pixels keep
          // the fill.
          if (gl > 1e-5f) {
            // The gradient points outward and (lx, ly) points away from the light, so a positive
            // dot means the lower-right side.
            float dot = (gx * lx + gy * ly) / gl;
            if (p.shade.a && v > -bandPx && dot > 0.3f) col = p.shade;
            else if (p.light.a && v > -rimPx && v < -1.0f && dot < -0.6f) col = p.light;
          }
        }
        c.Blend(x, y, col);
      } else if (p.outline > 0 && v < p.outline) {
        c.Blend(x, y, p.line);
      }
    }
}

void Fill(Canvas& c, const Sdf& s, Rgba colour) { Draw(c, s, Flat(colour)); }

void Glow(Canvas& c, const Sdf& s, Rgba colour, float soft) {
  int x0 = std::max(0, int(s.x0 - soft - 1)), y0 = std::max(0, int(s.y0 - soft - 1));
  int x1 = std::min(c.w - 1, int(s.x1 + soft + 1)), y1 = std::min(c.h - 1, int(s.y1 + soft + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float v = s(x + 0.5f, y + 0.5f);
      // Squared below for a soft tail: halfway out, alpha 200 falls to 50.
      float t = v <= 0 ? 1.0f : 1.0f - v / soft;
      if (t <= 0) continue;
      c.Blend(x, y, WithAlpha(colour, int(colour.a * t * t)));
    }
}

void FillRect(Canvas& c, int x, int y, int w, int h, Rgba colour) {
  for (int yy = std::max(0, y); yy < std::min(c.h, y + h); ++yy)
    for (int xx = std::max(0, x); xx < std::min(c.w, x + w); ++xx) c.Blend(xx, yy, colour);
}

void VGradient(Canvas& c, int x, int y, int w, int h, Rgba top, Rgba bottom) {
  for (int yy = 0; yy < h; ++yy) {
    // Dividing by h - 1 makes the last row exactly bottom; a single row takes top.
    Rgba col = Mix(top, bottom, h > 1 ? float(yy) / (h - 1) : 0.0f);
    for (int xx = 0; xx < w; ++xx) c.Blend(x + xx, y + yy, col);
  }
}

void Line(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgba colour) {
  Fill(c, Capsule(x0, y0, x1, y1, width * 0.5f), colour);
}

void OutlineAlpha(Canvas& c, Rgba colour, int width) {
  for (int pass = 0; pass < width; ++pass) {
    // Reading from a copy keeps pixels set in this pass from spreading further, so each pass adds
    // one pixel. The colour needs alpha 128 or more for the next pass to build on it.
    Canvas src = c;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        if (src.Get(x, y).a >= 128) continue;
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy)
          for (int dx = -1; dx <= 1 && !near; ++dx)
            if ((dx || dy) && src.Get(x + dx, y + dy).a >= 128) near = true;
        if (near) c.Put(x, y, colour);
      }
  }
}

void Blit(Canvas& dst, const Canvas& src, int x, int y) {
  for (int yy = 0; yy < src.h; ++yy)
    for (int xx = 0; xx < src.w; ++xx) dst.Blend(x + xx, y + yy, src.px[size_t(yy) * src.w + xx]);
}

void BlitScaled(Canvas& dst, const Canvas& src, int x, int y, int w, int h) {
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) dst.Blend(x + xx, y + yy, src.Get(xx * src.w / w, yy * src.h / h));
}

Canvas FlipX(const Canvas& c) {
  Canvas o(c.w, c.h);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) o.Put(c.w - 1 - x, y, c.Get(x, y));
  return o;
}

StripLayout LayoutFor(int frames, int fw) {
  StripLayout l;
  // Keeps a strip within 2048 pixels wide, unless one frame is wider: 83 frames of 32 pixels give
  // 64 columns and 2 rows.
  l.cols = std::max(1, std::min(frames, 2048 / std::max(1, fw)));
  l.rows = (frames + l.cols - 1) / l.cols;
  return l;
}

Canvas MakeStrip(int frames, int fw, int fh, const std::function<void(Canvas&, int)>& drawFrame) {
  StripLayout l = LayoutFor(frames, fw);
  Canvas strip(l.cols * fw, l.rows * fh);
  for (int i = 0; i < frames; ++i) {
    // Each frame starts on its own transparent canvas, so drawing past its edge is clipped and
    // cannot reach a neighbour. drawFrame must keep the canvas size, as the copy below indexes by
    // fw and fh.
    Canvas f(fw, fh);
    drawFrame(f, i);
    int cx = (i % l.cols) * fw, cy = (i / l.cols) * fh;
    for (int y = 0; y < fh; ++y)
      for (int x = 0; x < fw; ++x) strip.Put(cx + x, cy + y, f.px[size_t(y) * fw + x]);
  }
  return strip;
}

}  // namespace ag
