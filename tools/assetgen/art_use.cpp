// The built-in use-object pictures (folder use): doors, ladders, niches,
// chest, springs, coins, fruit, posts, tents, gates and the level-exit arrow.
#include <cmath>

#include "art.h"
#include "generate.h"
#include "glyphs.h"

namespace ag {
namespace {

constexpr float kPi = 3.14159265358979f;
float Rad(float d) { return d * kPi / 180; }
const std::string kUse = "embedded/use/";

// Paints a one-frame picture on a new canvas; animated ones go through MakeStrip, which passes the
// painter a frame number as well.
Canvas Single(int w, int h, const std::function<void(Canvas&)>& f) {
  Canvas c(w, h);
  f(c);
  return c;
}

// A door opening over 8 frames: frame 0 shut, frame 7 wide open.
void DoorFrame(Canvas& c, int i, int w, int h, Rgba frame, Rgba leaf, int style) {
  float cx = w * 0.5f, open = i / 7.0f;
  // Half sizes of the opening. The margins of 6 and 4 leave room for the frame, which is the same
  // arch grown by 4.
  float hw = w * 0.5f - 6, hh = h * 0.5f - 4;
  Sdf arch = Union(Box(cx, h * 0.5f + hh * 0.25f, hw, hh * 0.75f), Circle(cx, h * 0.5f - hh * 0.25f, hw));
  // The order matters: the frame is a larger solid arch, the dark opening covers its middle, and
  // the leaf goes on top, so the dark shows wherever the leaf has withdrawn.
  Draw(c, Offset(arch, 4), P(frame, 2.5f));
  Draw(c, arch, Flat(Col(30, 24, 40), 0));
  // The leaf narrows as it swings open.
  float lw = hw * (1 - open * 0.85f);
  // Placing the centre at cx - hw + lw keeps the left edge at cx - hw in each frame, so the leaf
  // is hinged there. Intersecting with the arch gives it the rounded top.
  Sdf leafShape = Intersect(arch, Box(cx - hw + lw, h * 0.5f, lw, hh + 8));
  Draw(c, leafShape, P(leaf, 1.5f));
  // Details are left off once the leaf is too thin to hold them. For the door sizes built below,
  // that happens only in frame 7; an 80 wide door still has lw 9.2 in frame 6.
  if (lw > 8) {
    for (int k = 1; k < 3 && style == 0; ++k) FillRect(c, int(cx - hw + lw * 2 * k / 3), int(h * 0.5f - hh * 0.6f), 2, int(hh * 1.5f), Shade(leaf, 0.7f));
    if (style == 1) Fill(c, Circle(cx - hw + lw, h * 0.42f, std::min(lw * 0.5f, 8.0f)), Col(170, 220, 250));
    if (style == 2) Draw(c, Star(cx - hw + lw, h * 0.45f, std::min(lw * 0.6f, 10.0f), 4, 5), Flat(pal::kGold, 1));
    // The leaf is 2 * lw wide, so 1.7 * lw puts the handle at 85% of the way from the hinge, and
    // it moves in as the leaf narrows.
    Fill(c, Circle(cx - hw + lw * 1.7f, h * 0.58f, 3), pal::kGold);
  }
  // The glow starts at frame 3 (open 0.43, alpha 68) and reaches alpha 160 in frame 7.
  if (open > 0.3f) Glow(c, Circle(cx + 4, h * 0.55f, 6), Col(255, 230, 150, int(160 * open)), 18);
}

void Ladder(Canvas& c, Rgba rail, Rgba rung) {
  // Nine rungs 16 apart fill the 144 pixel height. When ladders are stacked the spacing carries
  // on: the last rung is at 138 and the next picture's first at 144 + 10. The rails come after the
  // rungs to cover their ends.
  for (int k = 0; k < 9; ++k) Draw(c, Box(24, 10.0f + k * 16, 16, 2.5f), P(rung, 1.5f));
  Draw(c, Box(8, 72, 4, 70, 2), P(rail, 1.5f));
  Draw(c, Box(40, 72, 4, 70, 2), P(rail, 1.5f));
}

void Niche(Canvas& c, Rgba wall, Rgba rim) {
  Draw(c, Box(40, 48, 38, 46, 6), P(wall, 2));
  // The circle's radius equals the box's half width, 26, so the straight sides run into the round
  // top without a step.
  Sdf hole = Union(Box(40, 60, 26, 32), Circle(40, 30, 26));
  Draw(c, Offset(hole, 3), Flat(rim, 0));
  Draw(c, hole, Flat(Col(14, 12, 22), 0));
}

void Chest(Canvas& c, int i) {
  // The lid is fully open from frame 5 on; frames 7 to 9 then only move a spark to the right, at x
  // 20, 30 and 40.
  float open = std::min(1.0f, i / 5.0f);
  Draw(c, Box(32, 44, 26, 14, 3), P(pal::kWood));
  FillRect(c, 6, 40, 52, 3, pal::kGold);
  float lidY = 30 - open * 10;
  // Painted after the body but before the lid, so the light seems to come from under the lid. It
  // first shows in frame 2, since frame 1 only reaches the limit of 0.2.
  if (open > 0.2f) Glow(c, Circle(32, 32, 10), Col(255, 240, 150, int(220 * open)), 22);
  // The lid turns up to 30 degrees about a point near its left end. That point depends on lidY, so
  // the hinge rises with the lid, by 10 in all.
  Draw(c, Rotated(Box(32, lidY, 27, 8, 5), 8, lidY + 6, -open * 30), P(Shade(pal::kWood, 1.1f)));
  Draw(c, Box(32, 44, 5, 6, 1), P(pal::kGold, 1.5f));
  if (i >= 7) DrawSpark(c, 20.0f + (i - 7) * 10, 18, 6, Col(255, 250, 180));
}

void Cloud(Canvas& c, int i) {
  // One full sine over ten frames, so frame 9 leads back into frame 0. The height swings between
  // 35.2 and 44.8 while the eyes stay put.
  float squash = 1 - 0.12f * std::sin(i / 10.0f * 2 * kPi);
  DrawCloudShape(c, 38, 40, 66, 40 * squash, Col(255, 255, 255));
  Fill(c, Ellipse(30, 42, 2.5f, 3.5f), kInk);
  Fill(c, Ellipse(44, 42, 2.5f, 3.5f), kInk);
}

void Stream(Canvas& c, int i) {
  for (int k = 0; k < 4; ++k) {
    // Ten frames of 7 pixels make 70, the width of the picture, so each dash is back at its start
    // when the strip repeats. A new width or frame count needs a new step.
    float x = float((i * 7 + k * 18) % 70);
    Fill(c, Capsule(x - 14, 20.0f + k * 10, x + 8, 20.0f + k * 10, 3), Col(200, 240, 255, 220));
  }
  Draw(c, Poly({40, 18, 62, 35, 40, 52}), P(Col(120, 200, 255), 2));
}

void MageUp(Canvas& c, int i) {
  // The jump pad: a glowing rune plate with a pulsing light column.
  float pulse = 0.5f + 0.5f * std::sin(i / 15.0f * 2 * kPi);
  for (int y = 0; y < 110; ++y) {
    // The column's opacity grows with the distance from the plate: at a pulse of 1, row 0 gets
    // alpha 154 and row 109 gets 1.
    int a = int((110 - y) * 1.4f * (0.4f + 0.6f * pulse));
    FillRect(c, 20, y, 30, 1, Col(170, 230, 255, std::min(200, a)));
  }
  Draw(c, Ellipse(35, 116, 30, 9), P(Col(120, 90, 200), 2));
  Fill(c, Ring(35, 116, 16, 2), Col(220, 200, 255));
}

void Geyser(Canvas& c, int i) {
  float t = i / 9.0f;
  for (int k = 0; k < 6; ++k) {
    // Six drops spaced 15 apart share a path of 90 rows; fmod sends a drop that has reached the
    // top back to row 85. The radius grows from 3.75 there to 8 at row 0.
    float y = 85 - std::fmod(t * 90 + k * 15, 90.0f);
    Draw(c, Circle(37 + 8 * std::sin(Rad(y * 6 + k * 40)), y, 8 - y * 0.05f), P(Col(200, 236, 255), 1.5f));
  }
  Draw(c, Ellipse(37, 88, 30, 6), P(pal::kStone, 2));
}

void Jumper(Canvas& c, int i) {
  // A spring board: pressed in the first frames, springing up after.
  float comp = i < 3 ? i * 0.3f : std::max(0.0f, 0.9f - (i - 3) * 0.3f);
  float top = 30 + comp * 14;
  for (int k = 0; k < 4; ++k) {
    float y = top + (58 - top) * (k + 0.5f) / 4;
    Line(c, 20, y, 44, y + 3, 3, pal::kSilver);
  }
  Draw(c, Box(32, 58, 26, 4, 2), P(pal::kGrey, 2));
  Draw(c, Box(32, top, 28, 5, 3), P(Col(230, 80, 80), 2));
}

void Orb(Canvas& c, int i) {
  float a = i * 45.0f;
  Glow(c, Circle(37, 37, 18), Col(255, 120, 60, 180), 18);
  Draw(c, Circle(37, 37, 20), P(Col(255, 140, 60), 2.5f));
  Fill(c, Rotated(Star(37, 37, 14, 6, 4), 37, 37, a), Col(255, 230, 140));
  Fill(c, Ellipse(30, 28, 5, 3), Col(255, 255, 255, 200));
}

void Coin(Canvas& c, int i, int size, Rgba metal) {
  // Dividing by the frame count, 7, keeps the phase below 1, so the last frame does not repeat the
  // first. The door divides by one less than its count because it has to arrive at fully open.
  DrawCoin(c, size * 0.5f, size * 0.5f, size * 0.4f, metal, i / 7.0f);
}

void Fruit(Canvas& c, int i, int kind) {
  // Five fruits, growing in size with their health value; they bob.
  float r = 9.0f + kind * 2.2f, y = 24 + std::sin(i / 5.0f * 2 * kPi) * 1.5f;
  // kind indexes this table, so it must be 0 to 4. It also sets the radius, 9 for the first fruit
  // and 17.8 for the last.
  const Rgba cols[5] = {Col(240, 60, 70), Col(255, 170, 40), Col(140, 80, 200), Col(120, 210, 70), Col(255, 220, 70)};
  Draw(c, Circle(22, y, r), P(cols[kind], 2));
  Line(c, 22, y - r, 24, y - r - 5, 2.5f, pal::kWood);
  // Stalk, leaf and highlight are all placed from y and r, so they follow the bobbing and fit each
  // size.
  Draw(c, Rotated(Ellipse(28, y - r - 3, 5, 2.5f), 28, y - r - 3, -20), P(pal::kLeaf, 1.5f));
  Fill(c, Ellipse(17, y - r * 0.4f, r * 0.25f, r * 0.18f), Col(255, 255, 255, 200));
}

void GreatFairy(Canvas& c, int i) {
  float w = std::sin(i / 7.0f * 2 * kPi);
  DrawFairy(c, 32, 34, 46, 0.5f + 0.5f * w, Col(255, 150, 220));
  Fill(c, Star(32, 10, 6, 2.5f, 5), pal::kGold);
}

void GoldBag(Canvas& c, int i) {
  // The bag hops by 1.5 in frames 0, 4 and 8. Each of its parts subtracts b, so a new part must do
  // so too or it will come loose.
  float b = (i % 4 == 0) ? 1.5f : 0;
  Draw(c, Union(Ellipse(25, 32 - b, 16, 14), Poly({17, 18 - b, 25, 24 - b, 33, 18 - b})), P(Col(200, 160, 90)));
  Fill(c, Box(25, 20 - b, 8, 2), Col(120, 80, 40));
  DrawCoin(c, 25, 33 - b, 7, pal::kGold, 0);
  if (i == 4) DrawSpark(c, 38, 14, 7, Col(255, 250, 180));
}

void Post(Canvas& c, Rgba sign, const char* label) {
  Draw(c, Box(32, 80, 4, 46), P(pal::kSilver, 2));
  Draw(c, Box(32, 26, 26, 22, 10), P(sign, 2.5f));
  Draw(c, Box(32, 124, 14, 3, 2), P(pal::kGrey, 1.5f));
  // The label's width is measured at the same scale, 2, as it is drawn, which centres it on x 32.
  // Nothing shortens a long label; the sign is 52 wide.
  int w = LabelWidth(label, 2);
  DrawLabel(c, label, 32 - w / 2, 19, 2, Col(255, 255, 255));
}

void Shop(Canvas& c, int i) {
  Draw(c, Box(38, 52, 32, 24, 3), P(pal::kWood));
  Draw(c, Box(38, 42, 26, 8, 2), Flat(Col(50, 30, 30), 0));
  float sway = 2 * std::sin(i / 10.0f * 2 * kPi);
  for (int k = 0; k < 5; ++k)
    Draw(c, Poly({6.0f + k * 13, 14, 19.0f + k * 13, 14, 19.0f + k * 13, 26 + sway, 6.0f + k * 13, 26 + sway}),
         P(k % 2 ? Col(250, 250, 250) : Col(60, 160, 230), 1.5f));
  DrawCoin(c, 62, 66, 6, pal::kGold, i / 10.0f);
}

void Tv(Canvas& c, int i) {
  Draw(c, Box(32, 36, 26, 20, 5), P(Col(150, 110, 80), 2));
  Draw(c, Box(28, 36, 18, 14, 4), Flat(Mix(Col(80, 200, 120), Col(140, 220, 250), i / 4.0f), 1.5f));
  Line(c, 24, 12, 30, 17, 2, kInk);
  Line(c, 40, 12, 34, 17, 2, kInk);
  Fill(c, Circle(52, 30, 2.5f), pal::kGold);
  Fill(c, Circle(52, 40, 2.5f), pal::kGold);
}

void Guards(Canvas& c, int i) {
  // A ticket gate: two posts and a striped bar that lifts.
  float lift = i / 9.0f * 80;
  Draw(c, Box(20, 50, 8, 28, 3), P(pal::kGrey, 2));
  Draw(c, Box(124, 50, 8, 28, 3), P(pal::kGrey, 2));
  // The bar is painted level on a canvas of its own and then turned pixel by pixel, stripes
  // included. Its left end is at x 24, the point it turns about.
  Canvas bar(144, 80);
  Draw(bar, Box(72, 34, 48, 5, 3), P(Col(250, 250, 250), 2));
  for (int k = 0; k < 5; ++k) FillRect(bar, 28 + k * 18, 30, 9, 8, Col(230, 60, 70));
  Canvas turned(144, 80);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 144; ++x) {
      float a = Rad(-lift), dx = x - 24.0f, dy = y - 34.0f;
      // The turn works backwards: each target pixel looks up its source, so no holes appear. At 80
      // degrees the target (29, 4) reads (54, 33), which is on the bar. Sources may fall outside
      // the bar's canvas, so Get has to accept such coordinates.
      float sx = 24 + dx * std::cos(a) + dy * std::sin(a), sy = 34 - dx * std::sin(a) + dy * std::cos(a);
      turned.Put(x, y, bar.Get(int(sx), int(sy)));
    }
  Blit(c, turned, 0, 0);
  Draw(c, Box(20, 22, 10, 6, 3), P(Col(250, 170, 200), 1.5f));
}

void Gate(Canvas& c, int i) {
  float a = i * 36.0f;
  Draw(c, Ring(45, 45, 34, 8), P(Col(90, 200, 160), 2));
  // The box cuts each ring down to its right-hand part, and the arcs are set 60 degrees apart. At
  // 36 degrees a frame, ten frames make one full turn.
  for (int k = 0; k < 3; ++k) Fill(c, Rotated(Intersect(Ring(45, 45, 22.0f - k * 6, 3), Box(58, 45, 14, 40)), 45, 45, a + k * 60), Col(200, 255, 230, 200));
  Fill(c, Circle(45, 45, 5), Col(255, 255, 255));
}

void Strelka(Canvas& c, int i) {
  // The level exit: an arrow sign; later frames light up.
  Draw(c, Box(32, 44, 4, 18), P(pal::kWood, 2));
  Rgba col = Mix(Col(120, 200, 90), Col(255, 240, 120), i / 12.0f);
  Draw(c, Poly({8, 16, 40, 16, 40, 6, 58, 24, 40, 42, 40, 32, 8, 32}), P(col, 2.5f));
  // The light comes on at frame 7 with alpha 25 and gains 25 a frame, up to 150 in frame 12.
  if (i > 6) Glow(c, Circle(34, 24, 10), Col(255, 250, 200, (i - 6) * 25), 20);
}

// A board on two posts; its light face (x 11..139, y 10..50) holds a line of
// up to 17 letters of the board lettering and the number below it.
void Table(Canvas& c) {
  Draw(c, Box(45, 60, 4, 10), P(pal::kWood, 2));
  Draw(c, Box(105, 60, 4, 10), P(pal::kWood, 2));
  Draw(c, Box(75, 30, 71, 26, 4), P(pal::kWood, 2.5f));
  // This box gives the light face its limits, 75 - 64 = 11 to 139 and 30 - 20 = 10 to 50. Text
  // placed on the board relies on them.
  Draw(c, Box(75, 30, 64, 20, 2), Flat(Col(236, 220, 180), 0));
}

void Circus(Canvas& c) {
  Draw(c, Poly({8, 90, 90, 16, 172, 90}), P(Col(230, 70, 80), 3));
  for (int k = 0; k < 4; ++k) Fill(c, Poly({90, 18, 36.0f + k * 34, 88, 50.0f + k * 34, 88}), Col(250, 240, 230));
  Draw(c, Box(90, 128, 76, 38, 2), P(Col(240, 230, 220), 3));
  for (int k = 0; k < 6; ++k) FillRect(c, 18 + k * 26, 92, 12, 72, Col(230, 70, 80));
  Draw(c, Union(Box(90, 140, 18, 26), Circle(90, 118, 18)), Flat(Col(40, 24, 40), 0));
  Fill(c, Star(90, 12, 8, 3, 5), pal::kGold);
}

}  // namespace

// The frame counts given to MakeStrip belong with the divisors inside the painters (8 frames with
// i / 7.0f for doors, 13 with i / 12.0f for the arrow). The painters also use fixed coordinates,
// so sizes cannot be changed here alone.
void BuildUseObjects(Sink& s) {
  auto png = [&](const std::string& name, const Canvas& c) { EmitPng(s, kUse + name, c, kMaskBlack); };
  auto door = [&](const std::string& name, int w, int h, Rgba frame, Rgba leaf, int style) {
    png(name, MakeStrip(8, w, h, [=](Canvas& c, int i) { DoorFrame(c, i, w, h, frame, leaf, style); }));
  };
  door("p_door.png", 96, 96, pal::kStone, pal::kWood, 0);
  door("w_door.png", 80, 94, pal::kWood, Col(150, 90, 60), 0);
  door("m_door.png", 80, 94, Col(120, 130, 150), Col(150, 160, 190), 1);
  door("j_door.png", 90, 90, Col(90, 150, 80), Col(200, 150, 70), 2);
  door("s_door.png", 82, 90, Col(230, 230, 240), Col(120, 170, 230), 1);
  png("p_ladder.png", Single(48, 144, [](Canvas& c) { Ladder(c, pal::kWood, Shade(pal::kWood, 1.1f)); }));
  png("m_ladder.png", Single(48, 144, [](Canvas& c) { Ladder(c, pal::kSilver, pal::kGrey); }));
  png("j_ladder.png", Single(48, 144, [](Canvas& c) { Ladder(c, Col(110, 170, 80), Col(200, 180, 100)); }));
  png("s_ladder.png", Single(48, 144, [](Canvas& c) { Ladder(c, Col(200, 220, 250), Col(240, 250, 255)); }));
  png("p_nisha.png", Single(80, 96, [](Canvas& c) { Niche(c, pal::kStone, Shade(pal::kStone, 0.7f)); }));
  png("w_nisha.png", Single(80, 96, [](Canvas& c) { Niche(c, pal::kWood, Shade(pal::kWood, 0.7f)); }));
  png("m_nisha.png", Single(80, 96, [](Canvas& c) { Niche(c, Col(150, 160, 180), Col(90, 96, 110)); }));
  png("j_nisha.png", Single(80, 96, [](Canvas& c) { Niche(c, Col(100, 170, 90), Col(60, 110, 60)); }));
  png("s_nisha.png", Single(80, 96, [](Canvas& c) { Niche(c, Col(230, 235, 250), Col(150, 170, 210)); }));
  png("sunduk.png", MakeStrip(10, 64, 64, Chest));
  png("cloud.png", MakeStrip(10, 76, 76, Cloud));
  png("stream.png", MakeStrip(10, 70, 70, Stream));
  png("mage_up.png", MakeStrip(15, 70, 130, MageUp));
  png("gaser.png", MakeStrip(10, 75, 95, Geyser));
  png("jumper.png", MakeStrip(8, 64, 64, Jumper));
  png("organ.png", Single(64, 80, [](Canvas& c) {
    // Underwater air source: a shell with rising bubbles.
    Draw(c, Ellipse(32, 64, 28, 14), P(Col(250, 170, 160), 2));
    for (int k = 0; k < 5; ++k) FillRect(c, 10 + k * 10, 56, 3, 18, Col(220, 130, 130));
    // Bubbles shrink from radius 5 to 3.2 on the way up, stepping between x 30 and 36.
    for (int k = 0; k < 4; ++k) Draw(c, Circle(30.0f + (k % 2) * 6, 44.0f - k * 11, 5.0f - k * 0.6f), Flat(Col(210, 240, 255, 180), 1.5f));
  }));
  png("orb.png", MakeStrip(8, 74, 74, Orb));
  // The same shape and colours as blob/1 of world 0, which SmallThings in art_world.cpp paints;
  // change both to keep them alike.
  png("blob.png", Single(50, 50, [](Canvas& c) {
    Draw(c, Box(25, 26, 21, 20, 9), P(Col(120, 210, 120), 2.5f));
    Fill(c, Ellipse(17, 17, 5, 3), Col(255, 255, 255, 200));
    Fill(c, Ellipse(19, 28, 2.5f, 3.5f), kInk);
    Fill(c, Ellipse(31, 28, 2.5f, 3.5f), kInk);
  }));
  const Rgba metals[5] = {pal::kGold, pal::kSilver, pal::kBronze, Col(120, 220, 200), Col(240, 120, 200)};
  for (int k = 0; k < 5; ++k) {
    // File names count from 1 but k from 0, so the smaller 30 pixel coin is gold_2. Coin scales
    // its drawing from size.
    int size = k == 1 ? 30 : 44;
    Rgba m = metals[k];
    png("gold_" + std::to_string(k + 1) + ".png", MakeStrip(7, size, size, [=](Canvas& c, int i) { Coin(c, i, size, m); }));
    png("fruit_" + std::to_string(k + 1) + ".png", MakeStrip(5, 44, 44, [=](Canvas& c, int i) { Fruit(c, i, k); }));
  }
  png("gold_11.png", MakeStrip(7, 64, 64, GreatFairy));
  png("gold_12.png", MakeStrip(12, 50, 50, GoldBag));
  png("pelmy.png", Single(64, 128, [](Canvas& c) { Post(c, Col(60, 140, 220), "BUS"); }));
  png("pelmy2.png", Single(64, 128, [](Canvas& c) { Post(c, Col(230, 120, 50), "STOP"); }));
  png("zony.png", MakeStrip(10, 76, 80, Shop));
  png("tv.png", MakeStrip(5, 64, 64, Tv));
  png("circus.png", Single(180, 170, Circus));
  png("guards.png", MakeStrip(10, 144, 80, Guards));
  png("gate.png", MakeStrip(10, 90, 90, Gate));
  png("strelka.png", MakeStrip(13, 64, 64, Strelka));
  png("table.png", Single(kBoardWidth, 70, Table));
  png("mapsign.png", Single(64, 64, [](Canvas& c) {
    Draw(c, Ellipse(32, 50, 22, 9), P(pal::kGrass, 2));
    Draw(c, Box(32, 34, 3, 16), P(pal::kWood, 1.5f));
    Draw(c, Poly({35, 14, 56, 22, 35, 30}), P(Col(230, 70, 80), 2));
  }));
}

}  // namespace ag
