// Effect pictures: particles, shots, explosions, weather, the touch boxes
// and the other small pictures of the play screen.
#include <cmath>

#include "art.h"
#include "generate.h"
#include "glyphs.h"

namespace ag {
namespace {

constexpr float kPi = 3.14159265358979f;
float Rad(float d) { return d * kPi / 180; }
// File names are appended directly, so the closing slash is needed.
const char* const kDraw = "embedded/draw/";

// Red is the default mask here; flash.png and wave.png ask for black. Pictures for other folders
// call EmitPng themselves, since this adds kDraw to the name.
void Png(Sink& s, const std::string& name, const Canvas& c, Rgba mask = kMaskRed) { EmitPng(s, kDraw + name, c, mask); }

Canvas Single(int w, int h, const std::function<void(Canvas&)>& f) {
  Canvas c(w, h);
  f(c);
  return c;
}

void Bomb(Canvas& c, int i) {
  // Black iron bomb, its fuse burning down over 8 frames.
  float fuse = 1.0f - i / 8.0f;
  Draw(c, Circle(30, 36, 17), P(Col(60, 64, 84)));
  Fill(c, Circle(24, 30, 4), Col(130, 136, 160));
  Draw(c, Box(30, 18, 6, 4, 1), P(Col(110, 112, 128)));
  // fuse falls from 1 in frame 0 to 0.125 in frame 7, so the tip moves from (40, 6) to (31.25, 13)
  // and a stub is left to the end. The spark follows the tip and flickers between sizes 6 and 8.
  float fx = 30 + 10 * fuse, fy = 14 - 8 * fuse;
  Line(c, 30, 15, fx, fy, 2.5f, Col(200, 170, 110));
  DrawSpark(c, fx, fy, 6 + (i % 2) * 2, Col(255, 200, 60));
}

// Runs in overlapping phases over 20 frames: a fireball in frames 0 to 16, with a ring of sparks
// round it up to frame 11, then a grey puff of smoke in 17 to 19.
void Explosion(Canvas& c, int i) {
  float t = i / 19.0f;
  // Seeding by frame number gives each frame its own ragged edge, yet the same one whenever the
  // picture is built.
  Rng rng(100 + uint32_t(i));
  // The square root makes the blast grow fast at first and slowly later, from 14 to 58, which
  // still fits the 60 pixels from the centre to the edge of the cell.
  float r = 14 + 44 * std::sqrt(t);
  Rgba outer = Mix(Col(255, 200, 60), Col(110, 100, 110), t), inner = Mix(Col(255, 250, 200), Col(160, 150, 150), t);
  Sdf ball = Circle(60, 60, r * 0.7f);
  for (int k = 0; k < 8; ++k) {
    float a = Rad(45.0f * k + rng.Range(-10, 10));
    ball = Union(ball, Circle(60 + std::cos(a) * r * 0.55f, 60 + std::sin(a) * r * 0.55f, r * rng.Range(0.3f, 0.45f)));
  }
  if (t < 0.85f) {
    Paint p = P(outer, 2);
    p.line = Shade(outer, 0.5f);
    Draw(c, ball, p);
    Draw(c, Offset(Circle(58, 58, r * 0.45f), 0), Flat(inner, 0));
  } else {
    DrawPuff(c, 60, 60, r * 0.7f, Col(150, 146, 150), 7, 5);
  }
  // The limit on t also keeps the sparks inside the cell. In frame 11 r is about 47.5 and a spark
  // reaches 47.5 + 6 + 6 = 59.5 from the centre; one frame later it would pass 60.
  for (int k = 0; k < 6 && t < 0.6f; ++k) {
    float a = Rad(60.0f * k + 20 * i);
    DrawSpark(c, 60 + std::cos(a) * (r + 6), 60 + std::sin(a) * (r + 6), 6, Col(255, 230, 120));
  }
}

void Laser(Canvas& c, int i) {
  // A crackling energy burst; frame 14 is the vehicle's shot.
  float ph = Rad(i * 24.0f);
  // 24 degrees a frame make one full wave over the 15 frames, so the pulse joins up again after
  // the last one. Glow and core use the same phase and swell together.
  Glow(c, Circle(37, 37, 8 + 2 * std::sin(ph)), Col(120, 255, 200, 200), 18);
  Fill(c, Circle(37, 37, 9 + 2 * std::sin(ph)), Col(200, 255, 235));
  for (int k = 0; k < 5; ++k) {
    float a = Rad(72.0f * k + i * 17);
    Line(c, 37, 37, 37 + std::cos(a) * 28, 37 + std::sin(a) * 28, 2, Col(170, 255, 220, 220));
  }
  Fill(c, Circle(37, 37, 5), Col(255, 255, 255));
}

void Preball(Canvas& c, int i) {
  // A ball gathering out of swirling light.
  float t = i / 9.0f;
  for (int k = 0; k < 8; ++k) {
    // The eight sparks start 50 pixels out and turn by 80 degrees on their way in; at t = 1 the
    // distance is 0 and they meet in the centre.
    float a = Rad(45.0f * k + 80 * t), d = 50 * (1 - t);
    DrawSpark(c, 60 + std::cos(a) * d, 60 + std::sin(a) * d, 7, Col(255, 240, 140));
  }
  if (t > 0.3f) {
    // The ball first shows in frame 3 with a radius of about 3 and grows to 24 in frame 9. The
    // added 2 keeps it from starting as a mere point.
    float r = 22 * (t - 0.3f) / 0.7f + 2;
    Glow(c, Circle(60, 60, r), Col(255, 255, 200, 160), 12);
    Draw(c, Circle(60, 60, r), P(Col(250, 250, 250), 2));
  }
}

void BallFrame(Canvas& c, int i, Rgba a, Rgba b) {
  // A striped play ball rolling through 8 frames.
  Draw(c, Circle(30, 30, 22), P(a, 2.5f));
  // The stripes get a canvas of their own because the bars reach beyond the ball and have to be
  // clipped to it before they are copied.
  Canvas stripe(60, 60);
  float rot = i * 45.0f;
  Fill(stripe, Rotated(Box(30, 30, 30, 6), 30, 30, rot), b);
  Fill(stripe, Rotated(Box(30, 30, 6, 30), 30, 30, rot), b);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      if (std::hypot(x + 0.5f - 30, y + 0.5f - 30) < 19.5f && stripe.Get(x, y).a) c.Put(x, y, stripe.Get(x, y));
  // Comes after the stripes and is not turned with them, so the light stays in place while the
  // ball rolls.
  Fill(c, Ellipse(22, 20, 6, 4), Col(255, 255, 255, 200));
}

void Stars(Canvas& c, int i) {
  // Stun stars circling an ellipse.
  for (int k = 0; k < 3; ++k) {
    // A step of a seventh of a circle brings the stars in frame 7, the last of the strip's 8, back
    // to their places in frame 0.
    float a = Rad(i * 360.0f / 7 + k * 120.0f);
    float x = 40 + std::cos(a) * 28, y = 20 + std::sin(a) * 9;
    Draw(c, Star(x, y, 8, 3.5f, 5, i * 20.0f), P(pal::kGold, 1.5f));
  }
}

void TvStripe(Canvas& c, int i) {
  Rng rng(300 + uint32_t(i));
  for (int y = 0; y < 64; ++y) {
    // Ten rows of the noise are more opaque and form a band that climbs 7 rows a frame and wraps
    // at the top. Frame 0 has it in rows 0 to 9, frame 1 in rows 57 to 63 and 0 to 2.
    int band = (y + i * 7) % 64;
    for (int x = 0; x < 64; ++x) {
      // The grey stops at 230, so the blue channel, which gets 10 more, stays below 255.
      int g = int(rng.Range(60, 230));
      Rgba col = Col(g, g, g + 10, band < 10 ? 230 : 150);
      c.Put(x, y, col);
    }
  }
}

void Zony2(Canvas& c, int i) {
  // Sold-out stall: the shutter is down and a sign sways.
  Draw(c, Box(38, 48, 32, 28, 3), P(pal::kWood));
  for (int k = 0; k < 5; ++k) FillRect(c, 10, 26 + k * 9, 56, 2, Shade(pal::kWood, 0.7f));
  Draw(c, Poly({2, 24, 38, 4, 74, 24}), P(Col(200, 70, 90)));
  // Seven frames make one full swing of 6 degrees to either side. The board and its stripe must
  // turn about the same point (38, 40), just above the board, or the stripe would slide on it.
  float sw = 6 * std::sin(Rad(i * 360.0f / 7));
  Draw(c, Rotated(Box(38, 52, 18, 8, 2), 38, 40, sw), P(pal::kCream, 1.5f));
  Fill(c, Rotated(Box(38, 52, 12, 1.5f), 38, 40, sw), Col(200, 60, 60));
}

void Kirpich(Canvas& c, int i) {
  Rng rng(400 + uint32_t(i));
  float rot = i * 45.0f;
  Sdf chunk = Poly({8, 14, 20, 6, 32, 12, 30, 28, 16, 32, 6, 24});
  // Odd frames are brick and even ones stone, each turned 45 degrees further than the one before,
  // so the strip holds a mix of tumbling debris.
  Draw(c, Rotated(chunk, 20, 20, rot), P(i % 2 ? pal::kBrick : pal::kStone, 2));
}

void LockPiece(Canvas& c, int i) {
  // Six pieces of a broken padlock.
  Canvas full(64, 64);
  DrawPadlock(full, 32, 34, 44, pal::kKeyYellow);
  // Cuts the lock into 3 columns and 2 rows. Columns start at 0, 21 and 42 and are 22 wide, so
  // neighbours share one pixel column and the last ends exactly at 64. Piece 4, for example,
  // starts at (21, 32).
  int cx = (i % 3) * 21, cy = (i / 3) * 32;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 22; ++x) c.Put(21 + x, 16 + y, full.Get(cx + x, cy + y));
  // Done after the copy, so that the broken edges get a dark line too.
  OutlineAlpha(c, kInk, 1);
}

void Flash(Canvas& c, int i) {
  // Water splash: a crown of drops rising and falling.
  float t = i / 7.0f;
  for (int k = 0; k < 7; ++k) {
    float a = Rad(-160 + k * 23.0f);
    // The half sine lifts the drops from 0 and brings them back to 0 in the last frame, while d
    // keeps growing and spreads them outwards.
    float d = 8 + 20 * t, up = 28 * std::sin(t * kPi);
    // The inner sine gives each drop its own share of the height, between 0.2 and 1, so the crown
    // is uneven but the same in every frame.
    float x = 32 + std::cos(a) * d, y = 50 - up * (0.6f + 0.4f * std::sin(Rad(k * 50.0f)));
    Draw(c, Circle(x, y, 4 - 2 * t), P(Col(150, 210, 250), 1.5f));
  }
  Draw(c, Ellipse(32, 54, 14 + 12 * t, 4), P(WithAlpha(Col(120, 190, 245), 230), 1.5f));
}

// Dividing by 5, the number of frames, leaves out the position that would repeat frame 0, so the
// turn loops evenly.
void Statue(Canvas& c, int i) {
  // The extra life: a little golden statue of the hero's head, turning.
  float turn = i / 5.0f;
  Canvas head(38, 38);
  DrawHeroHead(head, 19, 21, 14);
  for (auto& p : head.px)
    if (p.a) {
      // The mean of the three channels picks a tone between dark and light gold, which keeps the
      // shading of the head while its own colours go. Empty pixels are skipped and stay empty.
      int l = (p.r + p.g + p.b) / 3;
      p = Mix(Col(150, 100, 20), Col(255, 236, 140), l / 255.0f);
    }
  // The width shrinks from 38 in frame 0 to 26 in frames 2 and 3; the fixed share of 0.55 keeps
  // the head readable.
  int w = std::max(8, int(38 * (0.55f + 0.45f * std::fabs(std::cos(turn * kPi)))));
  BlitScaled(c, head, 19 - w / 2, 0, w, 38);
  DrawLabel(c, "1UP", 8, 29, 1, Col(255, 255, 255));
}

void Ticket(Canvas& c, int i) {
  float k = std::fabs(std::cos(i / 5.0f * kPi));
  float hw = 20 * std::max(0.15f, k);
  Draw(c, Box(25, 25, hw, 13, 3), P(Col(250, 170, 200)));
  // Frames 2 and 3 have k = 0.31 and a half width of about 6, too narrow for the print: the star
  // alone has a radius of 6. They show a blank card.
  if (k > 0.5f) {
    Fill(c, Box(25, 25, hw - 5, 8, 2), Col(255, 230, 240));
    Fill(c, Star(25, 25, 6, 2.5f, 5), Col(220, 60, 120));
  }
}

void Blob2(Canvas& c, int i) {
  // Shrinks from 5 to 2.3 over the 10 frames and so stays visible to the last.
  float r = 5 - i * 0.3f;
  Draw(c, Circle(6, 6, r), P(Col(110, 220, 120), 1));
}

}  // namespace

// Writes the pictures one by one; they do not depend on each other. The frame counts passed to
// MakeStrip belong to the divisors in the drawing functions, such as 20 with i / 19 in Explosion,
// so change both together.
void BuildEffects(Sink& s) {
  Png(s, "load.png", MakeStrip(10, 20, 80, [](Canvas& c, int i) {
    // Ten cells of the loading bar, a rainbow from left to right.
    Rgba col = Mix(Col(80, 200, 250), Col(250, 200, 70), i / 9.0f);
    Draw(c, Box(10, 40, 8, 30, 3), P(col, 2));
    Fill(c, Box(7, 30, 2, 14, 1), Col(255, 255, 255, 160));
  }));
  Png(s, "bomb.png", MakeStrip(8, 60, 60, Bomb));
  Png(s, "bomb2.png", MakeStrip(4, 50, 50, [](Canvas& c, int i) {
    Draw(c, Circle(25, 25, 16), P(Col(96, 100, 120)));
    for (int k = 0; k < 4; ++k) {
      // Four studs stand 90 degrees apart and turn by 22.5 a frame, so after 4 frames each has
      // reached the place of the next and the roll loops.
      float a = Rad(i * 22.5f + k * 90);
      Fill(c, Circle(25 + std::cos(a) * 10, 25 + std::sin(a) * 10, 3), Col(60, 62, 80));
    }
  }));
  Png(s, "bomb3.png", Single(32, 32, [](Canvas& c) {
    Glow(c, Circle(16, 16, 8), Col(255, 120, 40, 200), 7);
    Draw(c, Circle(16, 16, 9), P(Col(250, 110, 50)));
    Fill(c, Circle(13, 13, 3), Col(255, 230, 160));
  }));
  Png(s, "snowball.png", Single(32, 32, [](Canvas& c) {
    Draw(c, Circle(16, 16, 11), P(Col(230, 244, 255)));
    Fill(c, Circle(12, 12, 2), Col(180, 220, 250));
    Fill(c, Circle(19, 18, 2.5f), Col(180, 220, 250));
  }));
  Png(s, "laserball.png", MakeStrip(4, 20, 40, [](Canvas& c, int i) {
    Glow(c, Capsule(10, 10, 10, 30, 4), Col(255, 80, 200, 200), 5);
    // The beam loses a pixel at both ends with each frame while its glow keeps its length, which
    // makes it flicker.
    Fill(c, Capsule(10, 11 + i, 10, 29 - i, 4), Col(255, 170, 235));
    Fill(c, Capsule(10, 13 + i, 10, 27 - i, 1.5f), Col(255, 255, 255));
  }));
  Png(s, "cold.png", Single(80, 80, [](Canvas& c) {
    Paint ice = P(WithAlpha(pal::kIce, 200), 2);
    ice.line = Col(90, 150, 200);
    Draw(c, Box(40, 42, 30, 34, 6), ice);
    Line(c, 20, 18, 30, 40, 2, Col(255, 255, 255, 200));
    Line(c, 50, 60, 60, 40, 2, Col(255, 255, 255, 160));
  }));
  Png(s, "bulp.png", Single(24, 24, [](Canvas& c) {
    Paint b = Flat(WithAlpha(Col(190, 230, 255), 90), 1.5f);
    b.line = Col(220, 245, 255);
    Draw(c, Circle(12, 12, 9), b);
    Fill(c, Circle(9, 8, 2.5f), Col(255, 255, 255));
  }));
  Png(s, "drop.png", Single(12, 24, [](Canvas& c) {
    Fill(c, Union(Circle(6, 17, 4), Poly({6, 2, 9.5f, 15, 2.5f, 15})), Col(150, 200, 250, 220));
    Fill(c, Circle(5, 16, 1.2f), Col(255, 255, 255));
  }));
  Png(s, "snow.png", Single(24, 24, [](Canvas& c) {
    // Each bar runs through the centre, so three of them, 60 degrees apart, give six arms.
    for (int k = 0; k < 3; ++k) Fill(c, Rotated(Box(12, 12, 10, 1.2f), 12, 12, 60.0f * k), Col(250, 252, 255));
    Fill(c, Circle(12, 12, 3), Col(250, 252, 255));
  }));
  Png(s, "finish.png", Single(48, 40, [](Canvas& c) {
    // Four rows of 8 pixels start at y = 4 and end at 36, where the lower red bar begins; 4 + 32 +
    // 4 fills the height of 40.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) FillRect(c, x * 12, 4 + y * 8, 12, 8, (x + y) % 2 ? Col(30, 30, 40) : Col(245, 245, 245));
    FillRect(c, 0, 0, 48, 4, Col(200, 60, 60));
    FillRect(c, 0, 36, 48, 4, Col(200, 60, 60));
  }));
  Png(s, "stars.png", MakeStrip(8, 80, 40, Stars));
  Png(s, "enem.png", Single(40, 40, [](Canvas& c) {
    // The enemy goal: a slime with angry eyes.
    Draw(c, Union(Ellipse(20, 26, 16, 11), Circle(20, 18, 10)), P(Col(150, 90, 210)));
    Fill(c, Ellipse(15, 20, 3, 4), Col(255, 255, 255));
    Fill(c, Ellipse(25, 20, 3, 4), Col(255, 255, 255));
    Fill(c, Circle(16, 21, 1.6f), kInk);
    Fill(c, Circle(24, 21, 1.6f), kInk);
    Line(c, 11, 14, 18, 17, 2, kInk);
    Line(c, 29, 14, 22, 17, 2, kInk);
  }));
  Png(s, "treas.png", Single(40, 40, [](Canvas& c) {
    DrawCoin(c, 14, 26, 10, pal::kGold);
    DrawCoin(c, 26, 26, 10, pal::kGold);
    DrawCoin(c, 20, 16, 10, pal::kGold);
  }));
  Png(s, "zony2.png", MakeStrip(7, 76, 80, Zony2));
  Png(s, "tap.png", Single(24, 16, [](Canvas& c) { DrawPuff(c, 12, 9, 7, Col(220, 210, 190), 4, 7); }));
  // Colours, widths and heights are read with the same index k, while the file is numbered k + 1:
  // entry 4 is cmx5.png. A new kind needs an entry in all three arrays and a higher loop limit.
  const Rgba puffCols[8] = {Col(235, 230, 220), Col(220, 235, 250), Col(250, 240, 210), Col(210, 250, 220),
                            Col(255, 240, 120), Col(200, 230, 255), Col(255, 190, 190), Col(255, 230, 140)};
  const int puffW[8] = {48, 40, 40, 48, 64, 48, 40, 48}, puffH[8] = {32, 40, 40, 32, 64, 48, 40, 48};
  for (int k = 0; k < 8; ++k) {
    Canvas c(puffW[k], puffH[k]);
    float cx = puffW[k] * 0.5f, cy = puffH[k] * 0.5f;
    if (k == 4) {
      Draw(c, Star(cx, cy, 30, 12, 8), P(puffCols[k], 2));
      Fill(c, Star(cx, cy, 14, 6, 8), Col(255, 255, 230));
    } else if (k == 7) {
      DrawSpark(c, cx, cy, 22, puffCols[k]);
    } else if (k == 6) {
      DrawPuff(c, cx, cy, 16, puffCols[k], 6, 70 + uint32_t(k));
      Draw(c, Star(cx, cy, 8, 3, 4), Flat(Col(255, 255, 255), 0));
    } else {
      // The radius follows the shorter side, so a puff on the 48 by 32 canvas gets 16 * 0.85 =
      // 13.6 and is not cut off above or below.
      DrawPuff(c, cx, cy, std::min(cx, cy) * 0.85f, puffCols[k], 5 + k, 70 + uint32_t(k));
    }
    Png(s, "cmx" + std::to_string(k + 1) + ".png", c);
  }
  Png(s, "TV_Polosa.png", MakeStrip(9, 64, 64, TvStripe));
  Png(s, "symb.png", Single(64, 64, [](Canvas& c) {
    Glow(c, Ring(32, 32, 24, 4), Col(255, 255, 220, 200), 6);
    Fill(c, Ring(32, 32, 24, 4), Col(255, 255, 240));
    for (int k = 0; k < 8; ++k) Fill(c, Rotated(Box(32, 8, 2, 6), 32, 32, 45.0f * k), Col(255, 255, 240));
  }));
  Png(s, "dot.png", Single(16, 16, [](Canvas& c) {
    Glow(c, Circle(8, 8, 3), Col(255, 255, 255, 200), 4);
    Fill(c, Circle(8, 8, 4), Col(255, 255, 255));
  }));
  Png(s, "star.png", Single(20, 20, [](Canvas& c) { Fill(c, Star(10, 10, 9, 3.5f, 5), Col(255, 255, 255)); }));
  Png(s, "kirpich.png", MakeStrip(8, 40, 40, Kirpich));
  EmitPng(s, "embedded/use/ball.png", MakeStrip(8, 60, 60, [](Canvas& c, int i) { BallFrame(c, i, pal::kWhite, Col(230, 80, 80)); }), kMaskRed);
  EmitPng(s, "embedded/use/ball2.png", MakeStrip(8, 60, 60, [](Canvas& c, int i) {
    BallFrame(c, i, Col(255, 240, 200), Col(250, 150, 40));
    // These streaks are the same in every frame, so they stay on the left while the ball turns.
    for (int k = 0; k < 3; ++k) Line(c, 4, 20 + k * 10, 14, 20 + k * 10, 2, Col(255, 255, 255, 200));
  }), kMaskRed);
  Png(s, "flash2.png", Single(64, 64, [](Canvas& c) {
    Glow(c, Circle(32, 32, 10), Col(160, 230, 255, 220), 20);
    Fill(c, Star(32, 32, 30, 8, 6), Col(220, 250, 255));
    Fill(c, Circle(32, 32, 8), Col(255, 255, 255));
  }));
  Png(s, "lock.png", MakeStrip(6, 64, 64, LockPiece));
  Png(s, "rocket2.png", Single(48, 24, [](Canvas& c) {
    // The flame goes first and the hull over it; the nose points right, at x = 46.
    Fill(c, Poly({0, 12, 10, 5, 10, 19}), Col(255, 170, 50, 230));
    Draw(c, Union(Box(24, 12, 14, 6, 3), Poly({36, 6, 46, 12, 36, 18})), P(Col(220, 224, 236)));
    Draw(c, Poly({12, 2, 20, 7, 20, 17, 12, 22}), P(Col(220, 60, 70)));
    Fill(c, Circle(30, 12, 2.5f), Col(90, 160, 230));
  }));
  Png(s, "laser.png", MakeStrip(15, 75, 75, Laser));
  Png(s, "fire.png", Single(48, 64, [](Canvas& c) {
    Draw(c, Union(Ellipse(24, 44, 16, 16), Poly({8, 44, 24, 4, 40, 44})), P(pal::kFire, 2));
    Fill(c, Union(Ellipse(24, 48, 9, 10), Poly({15, 48, 24, 22, 33, 48})), Col(255, 220, 90));
  }));
  EmitPng(s, "embedded/use/rezinka.png", Single(40, 40, [](Canvas& c) {
    Draw(c, Circle(20, 20, 17), P(Col(230, 90, 110), 2.5f));
    Fill(c, Ring(20, 20, 10, 3), Col(255, 200, 90));
    Fill(c, Ellipse(14, 13, 4, 3), Col(255, 255, 255, 200));
  }), kMaskRed);
  EmitPng(s, "embedded/use/portal.png", Single(90, 110, [](Canvas& c) {
    Draw(c, Ellipse(45, 56, 36, 48), P(Col(120, 90, 200), 3));
    // The radii step down 30, 23, 16, 9 and the colour grows paler towards the middle, which gives
    // the look of depth.
    for (int k = 0; k < 4; ++k) Fill(c, Ring(45, 56, 30.0f - k * 7, 3), Mix(Col(170, 140, 255), Col(240, 220, 255), k / 3.0f));
    Fill(c, Ellipse(45, 56, 6, 9), Col(255, 255, 255));
  }), kMaskRed);
  EmitPng(s, "embedded/subj/car_pelmy.png", Single(180, 110, [](Canvas& c) {
    // The transport car: a round little bus.
    Draw(c, Box(90, 56, 80, 34, 18), P(Col(250, 190, 60), 3));
    Draw(c, Box(86, 40, 56, 16, 8), P(Col(170, 220, 250), 2));
    Fill(c, Box(86, 40, 2, 16), kInk);
    Fill(c, Box(164, 60, 6, 8, 2), Col(255, 250, 200));
    Fill(c, Box(90, 70, 78, 3), Col(220, 90, 60));
    Draw(c, Circle(46, 92, 14), P(Col(70, 72, 90), 3));
    Draw(c, Circle(136, 92, 14), P(Col(70, 72, 90), 3));
    Fill(c, Circle(46, 92, 5), pal::kSilver);
    Fill(c, Circle(136, 92, 5), pal::kSilver);
  }), kMaskRed);
  EmitPng(s, "embedded/subj/fara.png", Single(200, 100, [](Canvas& c) {
    for (int x = 0; x < 200; ++x) {
      // The beam widens from a half height of 8 at the left to 48 at the right, while its alpha
      // falls from 150 to 0. Pixels outside it are left untouched.
      float t = x / 199.0f, half = 8 + 40 * t;
      for (int y = 0; y < 100; ++y)
        if (std::fabs(y - 50.0f) < half) c.Put(x, y, Col(255, 250, 200, int(150 * (1 - t))));
    }
  }), kMaskRed);
  Png(s, "statue.png", MakeStrip(5, 38, 38, Statue));
  Png(s, "ticket.png", MakeStrip(5, 50, 50, Ticket));
  Png(s, "explode.png", MakeStrip(20, 120, 120, Explosion));
  Png(s, "preball.png", MakeStrip(10, 120, 120, Preball));
  EmitPng(s, "embedded/use/blob2.png", MakeStrip(10, 12, 12, Blob2), kMaskRed);
  Png(s, "thank.png", Single(48, 36, [](Canvas& c) {
    Draw(c, Box(24, 15, 20, 12, 6), P(pal::kWhite, 2));
    Fill(c, Poly({14, 24, 22, 24, 12, 34}), pal::kWhite);
    Sdf heart = Union(Union(Circle(20, 13, 4.5f), Circle(28, 13, 4.5f)), Poly({16, 15, 32, 15, 24, 23}));
    Fill(c, heart, Col(240, 70, 110));
  }));
  Png(s, "shine.png", Single(128, 128, [](Canvas& c) {
    for (int k = 0; k < 12; ++k) {
      float a = 30.0f * k;
      Canvas ray(128, 128);
      // Rays are 30 degrees apart and alternate between alpha 170 and 110, so strong and faint
      // ones take turns round the circle.
      Fill(ray, Rotated(Poly({64, 64, 58, 4, 70, 4}), 64, 64, a), Col(255, 250, 200, k % 2 ? 110 : 170));
      Blit(c, ray, 0, 0);
    }
    Glow(c, Circle(64, 64, 16), Col(255, 255, 230, 180), 30);
  }));
  Png(s, "colon.png", Single(60, 60, [](Canvas& c) {
    Draw(c, Ellipse(30, 48, 20, 7), P(Col(110, 100, 130), 2));
    Draw(c, Ellipse(30, 46, 13, 4), Flat(Col(70, 64, 90), 0));
    Draw(c, Cut(Box(30, 28, 16, 18, 8), Box(30, 24, 12, 16, 6)), Flat(Col(160, 150, 180, 150), 0));
    DrawLabel(c, "?", 27, 20, 1, Col(200, 190, 220));
  }));
  Png(s, "flash.png", MakeStrip(8, 64, 64, Flash), kMaskBlack);
  Png(s, "wave.png", Single(256, 96, [](Canvas& c) {
    // The water surface: a light crest over a translucent body, seamless
    // every 256 pixels.
    for (int x = 0; x < 256; ++x) {
      // The periods 128 and 64 both divide 256, which lets the right edge run on into the left
      // one. A new ripple needs a period that does so too.
      float crest = 10 + 4 * std::sin(Rad(x * 360.0f / 128)) + 2 * std::sin(Rad(x * 360.0f / 64 + 40));
      for (int y = 0; y < 96; ++y) {
        // Rows above the crest stay empty; the next 4 rows, from crest - 2 to crest + 2, are the
        // bright foam line and the water begins below them.
        if (y < crest - 2) continue;
        Rgba col = y < crest + 2 ? Col(230, 248, 255, 240) : Mix(Col(90, 170, 235, 170), Col(40, 100, 190, 200), (y - crest) / 80.0f);
        c.Put(x, y, col);
      }
    }
  }), kMaskBlack);
  // Touch boxes: only their sizes count. Each is drawn as a plain frame.
  auto boxPicture = [](int w, int h, Rgba colour) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) c.Put(x, y, colour);
    return c;
  };
  // kDraw is a plain char pointer, and two of those cannot be joined with +, hence the
  // std::string. The sizes passed here are what matters, so keep them when changing the look.
  EmitBmp(s, std::string(kDraw) + "rect.bmp", boxPicture(50, 50, Col(80, 220, 120)), kMaskRed);
  EmitBmp(s, std::string(kDraw) + "jump.bmp", boxPicture(48, 24, Col(80, 160, 250)), kMaskRed);
  EmitBmp(s, std::string(kDraw) + "sensore.bmp", boxPicture(10, 10, Col(250, 220, 60)), kMaskRed);
  // Starts from a filled canvas because JPEG holds no transparency, unlike the hollow boxes above.
  Canvas big(100, 100, Col(60, 70, 90));
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (x < 3 || y < 3 || x >= 97 || y >= 97) big.Put(x, y, Col(230, 230, 120));
  EmitJpeg(s, std::string(kDraw) + "big.jpg", big);
}

}  // namespace ag
