/*
 * Builds the shared pictures from Sdf shapes that are joined, cut or rotated and then painted on
 * the caller's Canvas. Sizes are mostly fractions of the size passed in, so one routine serves
 * small and large pictures. Later shapes cover earlier ones, which makes the order of the calls
 * the order from back to front. The uneven shapes take their numbers from an Rng started with the
 * caller's seed, and EmitFrameStrip turns a routine that draws one frame into a picture strip with
 * its frame file.
 */
#include <cmath>

#include "art.h"

namespace ag {

namespace {
constexpr float kPi = 3.14159265358979f;
float Rad(float d) { return d * kPi / 180; }
}  // namespace

// An id other than 1 or 2, negative ones included, falls back to grey.
Rgba KeyColour(int id) {
  switch (id) {
    case 1: return pal::kKeyYellow;
    case 2: return pal::kKeyBlue;
    default: return pal::kKeyGrey;
  }
}

// The cosine squeezes the width only: turn 0 and 1 show the full face, 0.5 the edge. The floor of
// 2 keeps the edge visible where the cosine reaches 0.
void DrawCoin(Canvas& c, float x, float y, float r, Rgba metal, float turn) {
  float rx = std::max(2.0f, r * std::fabs(std::cos(turn * kPi)));
  Draw(c, Ellipse(x, y, rx, r), P(metal));
  // The star keeps its size while the coin turns, so it is stamped only while it fits: its radius
  // 0.42 r is below the limit 0.45 r. With r = 10, turn 0.25 gives rx 7.1 and a star, turn 0.4
  // gives 3.1 and a bar.
  if (rx > r * 0.45f) {
    Paint inner = Flat(Shade(metal, 0.82f), 0);
    Draw(c, Ellipse(x, y, rx * 0.62f, r * 0.62f), inner);
    // A star stamped in the middle.
    Draw(c, Rotated(Star(x, y, r * 0.42f, r * 0.18f, 5), x, y, 0), Flat(Mix(metal, Col(255, 255, 255), 0.5f), 0));
  } else {
    Fill(c, Box(x, y, 1, r * 0.8f), Shade(metal, 0.7f));
  }
}

void DrawGem(Canvas& c, float x, float y, float r, Rgba colour) {
  Sdf gem = Poly({x - r, y - r * 0.3f, x - r * 0.5f, y - r * 0.85f, x + r * 0.5f, y - r * 0.85f, x + r, y - r * 0.3f,
                  x, y + r});
  Draw(c, gem, P(colour));
  Fill(c, Poly({x - r * 0.5f, y - r * 0.3f, x + r * 0.5f, y - r * 0.3f, x, y + r * 0.6f}), Mix(colour, Col(255, 255, 255), 0.25f));
  Fill(c, Poly({x - r * 0.35f, y - r * 0.7f, x, y - r * 0.7f, x - r * 0.2f, y - r * 0.4f}), Col(255, 255, 255, 220));
}

void DrawKey(Canvas& c, float x, float y, float s, Rgba colour, float angle) {
  // Ring on the left, shaft to the right with two teeth.
  Sdf ring = Cut(Circle(x - s * 0.45f, y, s * 0.32f), Circle(x - s * 0.45f, y, s * 0.13f));
  Sdf shaft = Box(x + s * 0.15f, y, s * 0.4f, s * 0.09f);
  Sdf teeth = Union(Box(x + s * 0.35f, y + s * 0.14f, s * 0.06f, s * 0.12f), Box(x + s * 0.5f, y + s * 0.12f, s * 0.06f, s * 0.1f));
  Sdf key = Union(Union(ring, shaft), teeth);
  // Turns the joined shape about (x, y), not about the ring, so the key stays centred at any
  // angle.
  if (angle != 0) key = Rotated(key, x, y, angle);
  Draw(c, key, P(colour));
}

void DrawPadlock(Canvas& c, float x, float y, float s, Rgba colour, float open) {
  float lift = open * s * 0.25f;
  Sdf shackle = Cut(Box(x, y - s * 0.28f - lift, s * 0.3f, s * 0.32f, s * 0.3f), Box(x, y - s * 0.2f - lift, s * 0.17f, s * 0.3f, s * 0.17f));
  // Trims the shackle below y - 0.1 s. Closed, its legs end there, hidden by the body, whose top
  // is at y - 0.17 s and which is drawn later. At open = 1 they end at y - 0.21 s, just clear of
  // the body.
  shackle = Cut(shackle, Box(x, y + s * 0.1f, s * 0.5f, s * 0.2f));
  Draw(c, shackle, P(pal::kSilver));
  Draw(c, Box(x, y + s * 0.15f, s * 0.42f, s * 0.32f, s * 0.08f), P(colour));
  Draw(c, Union(Circle(x, y + s * 0.1f, s * 0.08f), Box(x, y + s * 0.22f, s * 0.035f, s * 0.1f)), Flat(kInk, 0));
}

void DrawPuff(Canvas& c, float x, float y, float r, Rgba colour, int lumps, uint32_t seed) {
  Rng rng(seed);
  Sdf shape = Circle(x, y, r * 0.6f);
  // Lumps sit evenly round the core with up to 15 degrees of jitter; with lumps = 0 the loop is
  // skipped and the plain core remains.
  for (int i = 0; i < lumps; ++i) {
    float a = Rad(360.0f * i / lumps + rng.Range(-15, 15));
    // Distance and radius are each at most half of r, so the puff stays within r of its centre.
    // The order of the Range calls is part of the picture: a swap or an extra call changes it for
    // the same seed.
    float d = r * rng.Range(0.35f, 0.5f), rr = r * rng.Range(0.35f, 0.5f);
    shape = Union(shape, Circle(x + std::cos(a) * d, y + std::sin(a) * d, rr));
  }
  Paint p = P(colour, 2);
  p.line = Shade(colour, 0.55f);
  Draw(c, shape, p);
}

void DrawSpark(Canvas& c, float x, float y, float r, Rgba colour) {
  Glow(c, Circle(x, y, r * 0.25f), WithAlpha(colour, 160), r * 0.6f);
  Fill(c, Star(x, y, r, r * 0.22f, 4), colour);
  Fill(c, Star(x, y, r * 0.5f, r * 0.12f, 4), Col(255, 255, 240));
}

void DrawPanel(Canvas& c, int x, int y, int w, int h, Rgba fill, Rgba rim, float round) {
  float cx = x + w * 0.5f, cy = y + h * 0.5f;
  Paint outer = Flat(rim, 2);
  Draw(c, Box(cx, cy, w * 0.5f - 2, h * 0.5f - 2, round), outer);
  // The fill is inset by 5 and the rim by 2, which leaves a rim 3 pixels wide; the corner radius
  // shrinks by the same 3 so that both curves run parallel. w and h must be above 10 for the fill
  // to have a size.
  Paint inner = P(fill, 0);
  inner.band = 0.25f;
  Draw(c, Box(cx, cy, w * 0.5f - 5, h * 0.5f - 5, std::max(1.0f, round - 3)), inner);
  // A thin gloss along the top.
  FillRect(c, x + int(round), y + 6, w - 2 * int(round), 2, WithAlpha(Col(255, 255, 255), 70));
}

void DrawCloudShape(Canvas& c, float x, float y, float w, float h, Rgba colour) {
  Sdf s = Ellipse(x, y + h * 0.15f, w * 0.5f, h * 0.3f);
  s = Union(s, Circle(x - w * 0.22f, y, h * 0.32f));
  s = Union(s, Circle(x + w * 0.05f, y - h * 0.12f, h * 0.42f));
  s = Union(s, Circle(x + w * 0.28f, y + h * 0.02f, h * 0.3f));
  Paint p = P(colour, 2);
  p.shade = Mix(colour, Col(150, 170, 210), 0.5f);
  Draw(c, s, p);
}

void DrawFairy(Canvas& c, float x, float y, float s, float wing, Rgba glow) {
  Glow(c, Circle(x, y, s * 0.3f), WithAlpha(glow, 150), s * 0.7f);
  // wing runs from 0 to 1 and stretches the wings from 0.35 s to 0.6 s; their width stays the
  // same, so they seem to beat.
  float wl = s * (0.35f + 0.25f * wing);
  Paint wp = P(Col(220, 246, 255), 1.5f);
  wp.shade = Col(170, 220, 250);
  Draw(c, Rotated(Ellipse(x - s * 0.32f, y - s * 0.2f, s * 0.3f, wl), x - s * 0.1f, y, -30), wp);
  Draw(c, Rotated(Ellipse(x + s * 0.32f, y - s * 0.2f, s * 0.3f, wl), x + s * 0.1f, y, 30), wp);
  Draw(c, Cone(x, y - s * 0.05f, x, y + s * 0.45f, s * 0.12f, s * 0.24f), P(glow, 1.5f));
  Draw(c, Circle(x, y - s * 0.25f, s * 0.2f), P(pal::kFurLight, 1.5f));
  Fill(c, Circle(x - s * 0.07f, y - s * 0.26f, std::max(1.0f, s * 0.035f)), kInk);
  Fill(c, Circle(x + s * 0.07f, y - s * 0.26f, std::max(1.0f, s * 0.035f)), kInk);
}

void DrawHeroHead(Canvas& c, float x, float y, float s, bool blink) {
  Paint fur = P(pal::kFur, std::max(1.5f, s * 0.08f));
  fur.shade = pal::kFurDark;
  fur.light = pal::kFurLight;
  // Ears come before the face, which covers their inner edges.
  Draw(c, Circle(x - s * 0.55f, y - s * 0.5f, s * 0.38f), fur);
  Draw(c, Circle(x + s * 0.55f, y - s * 0.5f, s * 0.38f), fur);
  Fill(c, Circle(x - s * 0.55f, y - s * 0.5f, s * 0.2f), pal::kPink);
  Fill(c, Circle(x + s * 0.55f, y - s * 0.5f, s * 0.2f), pal::kPink);
  Draw(c, Ellipse(x, y, s * 0.62f, s * 0.55f), fur);
  Fill(c, Ellipse(x, y + s * 0.22f, s * 0.36f, s * 0.24f), pal::kFurLight);
  if (blink) {
    Fill(c, Box(x - s * 0.22f, y - s * 0.05f, s * 0.1f, std::max(1.0f, s * 0.03f)), kInk);
    Fill(c, Box(x + s * 0.22f, y - s * 0.05f, s * 0.1f, std::max(1.0f, s * 0.03f)), kInk);
  } else {
    Fill(c, Ellipse(x - s * 0.22f, y - s * 0.05f, s * 0.1f, s * 0.14f), kInk);
    Fill(c, Ellipse(x + s * 0.22f, y - s * 0.05f, s * 0.1f, s * 0.14f), kInk);
    // Both glints sit 0.03 s to the right of their eye's centre (-0.22 to -0.19, 0.22 to 0.25).
    // Mirroring them would make the light come from two sides.
    Fill(c, Circle(x - s * 0.19f, y - s * 0.1f, std::max(1.0f, s * 0.035f)), Col(255, 255, 255));
    Fill(c, Circle(x + s * 0.25f, y - s * 0.1f, std::max(1.0f, s * 0.035f)), Col(255, 255, 255));
  }
  Fill(c, Ellipse(x, y + s * 0.12f, s * 0.09f, s * 0.06f), Col(70, 40, 40));
}

void DrawTree(Canvas& c, float x, float baseY, float h, Rgba leaf, uint32_t seed) {
  Rng rng(seed);
  Paint trunk = P(pal::kWood, 2);
  Draw(c, Cone(x, baseY, x, baseY - h * 0.55f, h * 0.08f, h * 0.05f), trunk);
  Sdf crown = Circle(x, baseY - h * 0.68f, h * 0.26f);
  for (int i = 0; i < 5; ++i) {
    // y grows downwards, so the angles from 200 to 312 degrees place the five lumps along the
    // upper side of the crown.
    float a = Rad(200 + 28.0f * i + rng.Range(-8, 8));
    crown = Union(crown, Circle(x + std::cos(a) * h * 0.22f, baseY - h * 0.62f + std::sin(a) * h * 0.2f, h * rng.Range(0.15f, 0.2f)));
  }
  Draw(c, crown, P(leaf, 2));
}

void EmitFrameStrip(Sink& s, const std::string& base, int frames, int w, int h, int mode,
                    const std::function<void(Canvas&, int)>& drawFrame) {
  EmitPng(s, base + ".png", MakeStrip(frames, w, h, drawFrame), kMaskBlack);
  std::string dat = std::to_string(w) + "\n" + std::to_string(h) + "\n" + std::to_string(frames) + "\n";
  if (mode >= 0) dat += std::to_string(mode) + "\n";
  EmitText(s, base + ".dat", dat);
}

}  // namespace ag
