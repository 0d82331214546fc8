// The hero: 64 frames of 78x78 (mice.png) drawn from poses, his eyes in the
// dark (eyes.png) and his touch box (coll.bmp). He faces right; the game
// mirrors him. Standing, his boots rest on frame row 61, where his touch box
// puts the ground (see the manifest).
#include <algorithm>
#include <cmath>

#include "art.h"
#include "generate.h"
#include "glyphs.h"

namespace ag {
namespace {

constexpr float kPi = 3.14159265358979f;
float Rad(float d) { return d * kPi / 180; }

struct V {
  float x, y;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
// A limb segment of length len at angle a (0 = straight down, 90 = forward).
V Seg(V from, float a, float len) { return {from.x + std::sin(Rad(a)) * len, from.y + std::cos(Rad(a)) * len}; }

enum Eyes { kOpen, kClosed, kHalf, kDizzy, kWide, kLookBack };
enum Mouth { kSmile, kOpenO, kYawn, kFlat, kGrin };

struct Pose {
  V body{0, 0};          // whole figure offset
  float lean = 0;        // body lean in degrees, positive forward
  V head{0, 0};          // head offset from its place on the body
  float armF1 = 10, armF2 = 20, armB1 = -10, armB2 = 10;  // arm angles (upper, lower)
  float legF1 = 5, legF2 = 0, legB1 = -5, legB2 = 0;       // leg angles
  float tail = 0;        // tail swing in degrees
  float scarf = 0;       // scarf flutter 0..1
  Eyes eyes = kOpen;
  Mouth mouth = kSmile;
  bool back = false;     // seen from behind
  bool ground = true;    // move the figure so the lowest boot stands on row 61
  float spin = -1;       // >= 0: rolled into a ball, the value turns the ball
  float swim = 0;        // body lying forward (swim), degrees
  float darken = 1;      // door frames fade into the dark
  float scale = 1;
  int zees = 0;          // sleep letters
  bool reach = false;    // arms stretched to fixed hand points (hanging)
  V handF{0, 0}, handB{0, 0};
};

Paint FurPaint(float w = 2) {
  Paint p = P(pal::kFur, w);
  p.shade = pal::kFurDark;
  p.light = pal::kFurLight;
  return p;
}

// Everything is drawn in model space and mapped through lean, swim and scale
// about the pivot.
struct Painter {
  Canvas& c;
  V pivot;
  float angle;
  float scale;
  Sdf Map(Sdf s) const {
    if (angle != 0) s = Rotated(std::move(s), pivot.x, pivot.y, angle);
    if (scale != 1) {
      float k = scale, px = pivot.x, py = pivot.y;
      float x0 = px + (s.x0 - px) * k, y0 = py + (s.y0 - py) * k, x1 = px + (s.x1 - px) * k, y1 = py + (s.y1 - py) * k;
      auto d = s.d;
      s = Sdf{[d, k, px, py](float x, float y) { return d(px + (x - px) / k, py + (y - py) / k) * k; }, x0, y0, x1, y1};
    }
    return s;
  }
  void Draw(const Sdf& s, const Paint& p) const { ag::Draw(c, Map(s), p); }
  void Fill(const Sdf& s, Rgba col) const { ag::Fill(c, Map(s), col); }
};

void DrawArm(const Painter& pt, V shoulder, float a1, float a2, bool front, const V* target = nullptr) {
  V elbow = Seg(shoulder, a1, 6.0f), hand = Seg(elbow, a2, 5.5f);
  if (target) {
    hand = *target;
    elbow = V{(shoulder.x + hand.x) * 0.5f - 1.0f, (shoulder.y + hand.y) * 0.5f};
  }
  Paint sleeve = P(front ? pal::kTunic : Shade(pal::kTunic, 0.85f), 1.8f);
  pt.Draw(Capsule(shoulder.x, shoulder.y, elbow.x, elbow.y, 2.8f), sleeve);
  Paint fur = FurPaint(1.8f);
  if (!front) fur.fill = Shade(pal::kFur, 0.88f);
  pt.Draw(Union(Capsule(elbow.x, elbow.y, hand.x, hand.y, 2.3f), Circle(hand.x, hand.y, 3.2f)), fur);
}

void DrawLeg(const Painter& pt, V hip, float a1, float a2, bool front, bool facingBack) {
  V knee = Seg(hip, a1, 3.6f), foot = Seg(knee, a2, 3.6f);
  Paint fur = FurPaint(1.8f);
  if (!front) fur.fill = Shade(pal::kFur, 0.88f);
  pt.Draw(Union(Capsule(hip.x, hip.y, knee.x, knee.y, 2.8f), Capsule(knee.x, knee.y, foot.x, foot.y, 2.6f)), fur);
  Paint boot = P(front ? pal::kBoot : Shade(pal::kBoot, 0.85f), 1.8f);
  float toe = facingBack ? 0.0f : 1.8f;
  pt.Draw(Ellipse(foot.x + toe, foot.y + 0.5f, facingBack ? 3.8f : 5.0f, 3.0f), boot);
}

// Lowest boot bottom of a pose, in model space (before lean).
float FootBottom(const Pose& p, V base) {
  V hipF = base + V{3, 7}, hipB = base + V{-3, 7};
  V fF = Seg(Seg(hipF, p.legF1, 3.6f), p.legF2, 3.6f), fB = Seg(Seg(hipB, p.legB1, 3.6f), p.legB2, 3.6f);
  return std::max(fF.y, fB.y) + 3.5f;
}

void DrawFace(const Painter& pt, V h, const Pose& p) {
  // Muzzle and nose toward the facing side.
  pt.Fill(Ellipse(h.x + 6.5f, h.y + 4.5f, 6.5f, 4.8f), pal::kFurLight);
  pt.Draw(Ellipse(h.x + 12.2f, h.y + 3.0f, 2.2f, 1.8f), Flat(Col(96, 52, 56), 0));
  V e1{h.x + 3.5f, h.y - 1.5f}, e2{h.x + 9.5f, h.y - 1.8f};
  for (int k = 0; k < 2; ++k) {
    V e = k ? e2 : e1;
    float rx = k ? 1.9f : 2.3f;
    switch (p.eyes) {
      case kOpen:
      case kWide: {
        float ry = p.eyes == kWide ? 3.6f : 3.0f;
        pt.Fill(Ellipse(e.x, e.y, rx, ry), kInk);
        pt.Fill(Circle(e.x + 0.6f, e.y - 1.1f, 0.9f), Col(255, 255, 255));
        break;
      }
      case kLookBack:
        pt.Fill(Ellipse(e.x - 1.0f, e.y, rx, 3.0f), kInk);
        pt.Fill(Circle(e.x - 1.4f, e.y - 1.1f, 0.9f), Col(255, 255, 255));
        break;
      case kHalf:
        pt.Fill(Intersect(Ellipse(e.x, e.y, rx, 3.0f), Box(e.x, e.y + 2.0f, 4, 2.0f)), kInk);
        pt.Fill(Box(e.x, e.y - 0.2f, rx + 0.4f, 0.6f), kInk);
        break;
      case kClosed:
        pt.Fill(Intersect(Ring(e.x, e.y - 1.5f, 2.4f, 1.1f), Box(e.x, e.y + 1.5f, 4, 1.6f)), kInk);
        break;
      case kDizzy:
        pt.Fill(Rotated(Box(e.x, e.y, 2.4f, 0.6f), e.x, e.y, 45), kInk);
        pt.Fill(Rotated(Box(e.x, e.y, 2.4f, 0.6f), e.x, e.y, -45), kInk);
        break;
    }
  }
  V m{h.x + 8.5f, h.y + 7.0f};
  switch (p.mouth) {
    case kSmile: pt.Fill(Intersect(Ring(m.x, m.y - 1.5f, 2.6f, 1.0f), Box(m.x, m.y + 1.0f, 3, 1.6f)), kInk); break;
    case kGrin:
      pt.Fill(Intersect(Circle(m.x, m.y - 0.5f, 3.0f), Box(m.x, m.y + 1.5f, 3.2f, 2.0f)), Col(120, 40, 50));
      break;
    case kOpenO: pt.Fill(Ellipse(m.x, m.y + 0.5f, 1.6f, 2.0f), Col(120, 40, 50)); break;
    case kYawn: pt.Draw(Ellipse(m.x - 0.5f, m.y + 1.0f, 2.4f, 3.2f), Flat(Col(120, 40, 50), 1.0f)); break;
    case kFlat: pt.Fill(Box(m.x, m.y, 2.0f, 0.6f), kInk); break;
  }
}

void DrawScarf(const Painter& pt, V neck, const Pose& p, bool behind) {
  Paint sc = P(pal::kScarf, 1.8f);
  if (behind) {
    // The loose end flutters behind him.
    float f = p.scarf;
    V a{neck.x - 5, neck.y + 1}, b{neck.x - 12, neck.y + 2 - 3 * f}, c2{neck.x - 18, neck.y + 5 - 5 * f};
    pt.Draw(Union(Cone(a.x, a.y, b.x, b.y, 2.6f, 2.2f), Cone(b.x, b.y, c2.x, c2.y, 2.2f, 1.6f)), sc);
  } else {
    pt.Draw(Ellipse(neck.x, neck.y, 8.8f, 3.4f), sc);
  }
}

void DrawTail(const Painter& pt, V root, float swing, bool front) {
  float s = swing;
  V a = root, b{root.x - 7, root.y - 2 + s * 0.05f}, c2{root.x - 11 - s * 0.05f, root.y - 9};
  if (front) {  // seen from behind: the tail hangs down the middle and curls
    b = {root.x + s * 0.06f, root.y + 6};
    c2 = {root.x + 4 + s * 0.08f, root.y + 10};
  }
  Paint tp = P(pal::kFurDark, 1.6f);
  tp.shade = Shade(pal::kFurDark, 0.8f);
  pt.Draw(Union(Capsule(a.x, a.y, b.x, b.y, 1.7f), Capsule(b.x, b.y, c2.x, c2.y, 1.5f)), tp);
  pt.Fill(Circle(c2.x, c2.y, 1.6f), pal::kPink);
}

void DrawEars(const Painter& pt, V h, bool back) {
  Paint fur = FurPaint(2);
  V l{h.x - 8.5f, h.y - 10.5f}, r{h.x + 7.0f, h.y - 11.5f};
  if (back) {
    l = {h.x - 8.5f, h.y - 10.5f};
    r = {h.x + 8.5f, h.y - 10.5f};
  }
  pt.Draw(Circle(l.x, l.y, 6.4f), fur);
  if (!back) pt.Fill(Circle(l.x + 0.5f, l.y + 0.5f, 3.6f), pal::kPink);
  pt.Draw(Circle(r.x, r.y, 6.4f), fur);
  if (!back) pt.Fill(Circle(r.x + 0.5f, r.y + 0.5f, 3.6f), pal::kPink);
}

void DrawBall(Canvas& c, float turn) {
  // Rolled up for the spin jump: a furry ball with ears, a tail and the scarf.
  V ctr{39, 40};
  Painter pt{c, ctr, turn, 1};
  pt.Draw(Circle(ctr.x, ctr.y, 15), FurPaint(2.2f));
  pt.Draw(Circle(ctr.x - 10, ctr.y - 11, 5.5f), FurPaint(2));
  pt.Draw(Circle(ctr.x + 2, ctr.y - 15, 5.5f), FurPaint(2));
  pt.Fill(Circle(ctr.x - 9.5f, ctr.y - 10.5f, 3), pal::kPink);
  pt.Fill(Circle(ctr.x + 2, ctr.y - 14.5f, 3), pal::kPink);
  pt.Draw(Intersect(Ring(ctr.x, ctr.y, 11, 5), Box(ctr.x + 8, ctr.y, 8, 16)), P(pal::kScarf, 1.5f));
  pt.Draw(Intersect(Ring(ctr.x, ctr.y, 8, 3), Box(ctr.x - 5, ctr.y + 4, 7, 8)), P(pal::kFurDark, 1.2f));
  pt.Fill(Ellipse(ctr.x + 4, ctr.y - 4, 1.8f, 2.6f), kInk);
  pt.Fill(Ellipse(ctr.x + 10, ctr.y - 4, 1.6f, 2.4f), kInk);
  pt.Fill(Ellipse(ctr.x + 12.5f, ctr.y + 0.5f, 1.8f, 1.5f), Col(96, 52, 56));
  pt.Fill(Ellipse(ctr.x - 5, ctr.y + 9, 4.5f, 3.2f), pal::kBoot);
  pt.Fill(Ellipse(ctr.x + 5, ctr.y + 11, 4.5f, 3.2f), pal::kBoot);
  // Speed lines around the ball.
  for (int i = 0; i < 3; ++i) {
    float a = Rad(200 + 35.0f * i);
    ag::Draw(c, Intersect(Ring(ctr.x, ctr.y, 20 + i * 1.5f, 1.6f), Box(ctr.x + std::cos(a) * 20, ctr.y + std::sin(a) * 20, 7, 7)),
             Flat(Col(255, 255, 255, 200), 0));
  }
}

void DrawZees(Canvas& c, int n, V at) {
  for (int i = 0; i < n; ++i) {
    float x = at.x + i * 6.0f, y = at.y - i * 6.0f, s = 2.0f + i * 0.8f;
    Sdf z = Union(Union(Box(x, y - s, s, 0.7f), Box(x, y + s, s, 0.7f)), Rotated(Box(x, y, s * 1.3f, 0.7f), x, y, -45));
    Draw(c, z, Flat(Col(230, 240, 255), 1.2f));
  }
}

void DrawHero(Canvas& c, const Pose& p) {
  if (p.spin >= 0) {
    DrawBall(c, p.spin);
    return;
  }
  V base = V{39, 44} + p.body;  // body centre
  if (p.ground) base.y += 61.0f - FootBottom(p, base);
  float angle = -(p.lean + p.swim);  // a forward lean turns the top toward +x
  Painter pt{c, V{base.x, base.y + 6}, -angle, p.scale};
  pt.angle = p.lean + p.swim;
  V neck = base + V{1, -7}, head = base + V{1, -19} + p.head;
  V shF = base + V{4, -5}, shB = base + V{-4, -5};
  V hipF = base + V{3, 7}, hipB = base + V{-3, 7};
  if (p.back) {
    shF = base + V{-5, -5};
    shB = base + V{5, -5};
  }
  Canvas layer(c.w, c.h);
  Painter lp{layer, pt.pivot, pt.angle, pt.scale};
  if (!p.back) {
    DrawTail(lp, base + V{-7, 6}, p.tail, false);
    DrawScarf(lp, neck, p, true);
    DrawArm(lp, shB, p.armB1, p.armB2, false, p.reach ? &p.handB : nullptr);
    DrawLeg(lp, hipB, p.legB1, p.legB2, false, false);
  } else {
    DrawArm(lp, shB, p.armB1, p.armB2, false);
    DrawArm(lp, shF, p.armF1, p.armF2, false);
  }
  // Tunic with a belt.
  Paint tunic = P(pal::kTunic, 2);
  lp.Draw(Ellipse(base.x, base.y, 9.5f, 10.5f), tunic);
  lp.Fill(Box(base.x, base.y + 4.0f, 9.0f, 1.4f), Col(98, 60, 44));
  if (!p.back) lp.Fill(Box(base.x + 2.5f, base.y + 4.0f, 1.8f, 1.6f), pal::kGold);
  if (p.back) {
    DrawLeg(lp, hipB + V{-1, 0}, p.legB1, p.legB2, true, true);
    DrawLeg(lp, hipF + V{1, 0}, p.legF1, p.legF2, true, true);
    DrawTail(lp, base + V{0, 7}, p.tail, true);
  } else {
    DrawLeg(lp, hipF, p.legF1, p.legF2, true, false);
  }
  DrawScarf(lp, neck, p, false);
  DrawEars(lp, head, p.back);
  lp.Draw(Circle(head.x, head.y, 12.5f), FurPaint(2));
  if (p.back) {
    lp.Fill(Ellipse(head.x, head.y + 4, 7, 5), pal::kFurDark);  // back of the head
    // Scarf knot.
    lp.Draw(Union(Circle(neck.x, neck.y + 1, 3), Cone(neck.x, neck.y + 2, neck.x + 3, neck.y + 10, 2.2f, 1.4f)), P(pal::kScarf, 1.5f));
  } else {
    DrawFace(lp, head, p);
    DrawArm(lp, shF, p.armF1, p.armF2, true, p.reach ? &p.handF : nullptr);
  }
  if (p.darken < 1) {
    for (auto& px : layer.px)
      if (px.a) px = Mix(Col(20, 16, 30, px.a), px, p.darken);
  }
  Blit(c, layer, 0, 0);
  if (p.zees) DrawZees(c, p.zees, head + V{12, -10});
}

Pose Stand() {
  Pose p;
  p.armF1 = 8;
  p.armF2 = 14;
  p.armB1 = -8;
  p.armB2 = 6;
  return p;
}

Pose Walk(int i) {
  float ph = Rad(360.0f * i / 16);
  Pose p;
  float s = std::cos(ph);
  p.legF1 = 32 * s;
  p.legB1 = -32 * s;
  // The knee of the leg swinging forward bends.
  p.legF2 = p.legF1 - 18 * std::max(0.0f, std::sin(ph));
  p.legB2 = p.legB1 - 18 * std::max(0.0f, -std::sin(ph));
  p.armF1 = -30 * s;
  p.armF2 = p.armF1 + 30;
  p.armB1 = 30 * s;
  p.armB2 = p.armB1 + 30;
  p.lean = 6;
  p.body.y = -1.5f * std::fabs(std::sin(ph));
  p.tail = 40 * std::sin(ph);
  p.scarf = 0.5f + 0.5f * std::sin(ph * 2);
  p.head.y = 0.6f * std::fabs(std::cos(ph));
  return p;
}

Pose Hang(int k) {
  // Both hands over the ledge top at row 24, ahead of him where the wall's
  // edge is; the head hangs below and behind them, the legs dangle.
  Pose p;
  p.ground = false;
  float sway = float(k - 1);
  p.body = V{-3 + sway * 1.0f, 6};
  p.head = V{-1, 3};
  p.reach = true;
  p.handF = V{52, 24};
  p.handB = V{48, 23};
  p.legF1 = 8 + sway * 14;
  p.legF2 = p.legF1 - 12;
  p.legB1 = -8 + sway * 10;
  p.legB2 = p.legB1 - 6;
  p.tail = -30 + sway * 20;
  p.scarf = 0.3f + 0.3f * sway;
  p.eyes = kWide;
  p.mouth = kFlat;
  return p;
}

Pose Jump(int k) {
  // Nine frames that loop while he is in the air: one arm reaching up ahead,
  // the other back, one knee tucked.
  float ph = Rad(360.0f * k / 9);
  Pose p;
  p.ground = false;
  p.body = V{0, -4 + 1.5f * std::sin(ph)};
  p.armF1 = 118 + 14 * std::sin(ph);
  p.armF2 = p.armF1 + 18;
  p.armB1 = -112 - 14 * std::sin(ph + 1.5f);
  p.armB2 = p.armB1 - 18;
  p.legF1 = 70 + 12 * std::sin(ph);
  p.legF2 = -5;
  p.legB1 = -22 + 10 * std::sin(ph + 2);
  p.legB2 = -32;
  p.tail = -40 + 20 * std::sin(ph);
  p.scarf = 0.8f;
  p.mouth = k < 3 ? kGrin : kOpenO;
  p.eyes = kWide;
  p.lean = 4;
  return p;
}

Pose Rest(int f) {
  Pose p = Stand();
  switch (f) {
    case 19: break;
    case 20: p.eyes = kLookBack; p.head.x = -1; break;
    case 21: p.armF1 = 120; p.armF2 = 150; p.armB1 = 110; p.armB2 = 150; p.eyes = kHalf; break;
    case 22: p.armF1 = 170; p.armF2 = 175; p.armB1 = 160; p.armB2 = 170; p.eyes = kClosed; p.mouth = kYawn; p.body.y = -1; break;
    case 23: p.eyes = kHalf; p.mouth = kFlat; break;
    case 24: p.legF1 = 60; p.legF2 = 0; p.legB1 = 50; p.legB2 = -10; p.eyes = kHalf; p.mouth = kFlat; break;
    default: {  // sitting: 25..29
      p.legF1 = 95;
      p.legF2 = 80;
      p.legB1 = 88;
      p.legB2 = 75;
      p.armF1 = 30;
      p.armF2 = 50;
      p.armB1 = 20;
      p.armB2 = 40;
      p.tail = -20;
      p.eyes = f == 25 ? kHalf : kClosed;
      p.mouth = kFlat;
      if (f == 26) p.head.y = 1.5f;
      if (f >= 27) {
        // Breathing while asleep: 27 in, 28 between, 29 out.
        float b = f == 27 ? 0.0f : (f == 28 ? 0.8f : 1.6f);
        p.head.y = 2.0f + b;
        p.body.y = b * 0.5f;
        p.zees = f - 26;
        p.mouth = kOpenO;
      }
      p.ground = true;
      break;
    }
  }
  return p;
}

Pose Door(int k, bool entering) {
  // Entering: turn round, step in, fade into the dark. Exiting runs the other
  // way and ends facing out.
  int step = entering ? k : 7 - k;
  Pose p = Stand();
  if (step >= 1) p.back = true;
  if (step == 0) {
    p.eyes = kLookBack;
    p.head.x = -1;
  }
  float walk = Rad(90.0f * step);
  if (p.back) {
    p.legF1 = 12 * std::sin(walk);
    p.legB1 = -12 * std::sin(walk);
    p.armF1 = -8;
    p.armB1 = 8;
    p.armF2 = -4;
    p.armB2 = 4;
  }
  if (step >= 3) {
    p.darken = std::max(0.15f, 1.0f - (step - 2) * 0.18f);
    p.scale = 1.0f - (step - 2) * 0.045f;
    p.body.y = -(step - 2) * 0.8f;
  }
  return p;
}

Pose Swim(int k) {
  float ph = Rad(360.0f * k / 8);
  Pose p;
  p.ground = false;
  p.swim = 62;
  p.body = V{-2, 0};
  p.armF1 = 150 + 60 * std::sin(ph);
  p.armF2 = p.armF1 + 10;
  p.armB1 = 150 - 60 * std::sin(ph);
  p.armB2 = p.armB1 + 10;
  p.legF1 = -20 + 22 * std::sin(ph * 2);
  p.legF2 = p.legF1 - 10;
  p.legB1 = -20 - 22 * std::sin(ph * 2);
  p.legB2 = p.legB1 - 10;
  p.tail = 20 * std::sin(ph);
  p.scarf = 0.5f + 0.5f * std::sin(ph);
  p.head = V{2, 1};
  p.mouth = kFlat;
  return p;
}

Pose PoseOf(int f) {
  if (f <= 15) return Walk(f);
  if (f <= 18) return Hang(f - 16);
  if (f <= 29) return Rest(f);
  if (f <= 37) return Door(f - 30, true);
  if (f <= 45) return Door(f - 38, false);
  if (f <= 54) return Jump(f - 46);
  if (f == 55) {
    Pose p;
    p.spin = 0;
    return p;
  }
  return Swim(f - 56);
}

void DrawEyesInDark(Canvas& c) {
  for (int k = 0; k < 2; ++k) {
    float x = 10 + k * 12.0f;
    Glow(c, Ellipse(x, 8, 3, 4), Col(255, 255, 190, 110), 3);
    Draw(c, Ellipse(x, 8, 3.2f, 4.2f), Flat(Col(255, 250, 210), 0));
    Fill(c, Ellipse(x + 0.8f, 8.5f, 1.4f, 2.6f), Col(30, 26, 40));
  }
}

}  // namespace

void BuildHero(Sink& s) {
  Canvas strip = MakeStrip(64, 78, 78, [](Canvas& c, int f) { DrawHero(c, PoseOf(f)); });
  EmitPng(s, "embedded/draw/mice.png", strip, kMaskBlack);
  Canvas eyes(32, 16);
  DrawEyesInDark(eyes);
  EmitPng(s, "embedded/draw/eyes.png", eyes, kMaskBlack);

  // The touch box: only its size counts. Drawn as a dashed frame so that a
  // monster whose picture is missing still shows where it is.
  Canvas box(48, 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 48; ++x) {
      bool edge = x < 2 || y < 2 || x >= 46 || y >= 58;
      if (edge && ((x + y) / 4) % 2 == 0) box.Put(x, y, Col(255, 220, 40));
      else if (edge) box.Put(x, y, Col(40, 40, 60));
    }
  DrawLabel(box, "?", 21, 26, 1, Col(255, 220, 40));
  EmitBmp(s, "embedded/draw/coll.bmp", box, kMaskBlack);
}

}  // namespace ag
