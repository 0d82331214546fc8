// The monsters that Meadow Path and Windy Ridge add to world 0
// (game/world/0/monstr): the sleeping hedgehog, the owl that watches the
// hero, the butterfly, the icicle that drops and the drifting wisp. Each
// faces right (the game mirrors it for the other way) and has a frame file
// like the other monsters (width, height, frames, 0 loop or 1 ping-pong).
#include <cmath>

#include "art.h"
#include "generate.h"

namespace ag {
namespace {

constexpr float kPi = 3.14159265358979f;

void MonsterStrip(Sink& s, const std::string& name, int frames, int w, int h, int mode,
                  const std::function<void(Canvas&, int)>& f) {
  EmitFrameStrip(s, "game/world/0/monstr/" + name, frames, w, h, mode, f);
}

// Curled up asleep on the path; its back rises and falls with its breath.
void Hedgehog(Canvas& c, int i) {
  const float breath = i == 0 ? 0.0f : 1.5f;
  for (int k = 0; k < 8; ++k) {
    const float a = kPi * (0.1f + 0.8f * static_cast<float>(k) / 7.0f);
    const float x = 21 - 16 * std::cos(a), y = 26 - (13 + breath) * std::sin(a);
    Draw(c, Cone(21, 23, x, y - 5, 4, 1), P(Col(120, 84, 60), 1.5f));
  }
  Draw(c, Ellipse(21, 24, 16, 9 + breath * 0.5f), P(pal::kFurDark, 2));
  Draw(c, Ellipse(35, 26, 7, 6), P(pal::kFurLight, 2));
  Fill(c, Circle(41, 26, 2), kInk);
  Line(c, 33, 24, 36, 25, 1.5f, kInk);  // a closed eye
}

// Perched upright; it blinks once a round of its frames.
void Owl(Canvas& c, int i) {
  Draw(c, Ellipse(22, 30, 16, 20), P(Col(150, 110, 80), 2.5f));
  Draw(c, Ellipse(22, 36, 10, 12), P(pal::kCream, 0));
  Draw(c, Poly({8, 14, 12, 4, 16, 14}), P(Col(150, 110, 80), 2));
  Draw(c, Poly({28, 14, 32, 4, 36, 14}), P(Col(150, 110, 80), 2));
  for (int k = 0; k < 2; ++k) {
    const float x = 16.0f + 12.0f * static_cast<float>(k);
    Draw(c, Circle(x, 22, 6), P(pal::kWhite, 1.5f));
    if (i < 3)
      Fill(c, Circle(x + 2, 22, 3), kInk);  // looking ahead
    else
      Line(c, x - 4, 22, x + 4, 22, 2, kInk);
  }
  Fill(c, Poly({26, 26, 32, 28, 26, 31}), pal::kScarf);
  Draw(c, Box(22, 50, 8, 2, 1), P(pal::kScarf, 1));
}

// Wings from open to closed and back.
void Butterfly(Canvas& c, int i) {
  const float open = 1.0f - 0.28f * static_cast<float>(i);
  for (int k = -1; k <= 1; k += 2) {
    const float s = static_cast<float>(k);
    Draw(c, Ellipse(20 + s * 9 * open, 13, 9 * open + 1, 9), P(Col(250, 170, 60), 1.5f));
    Draw(c, Ellipse(20 + s * 7 * open, 25, 6 * open + 1, 7), P(Col(240, 110, 150), 1.5f));
    Fill(c, Circle(20 + s * 10 * open, 12, 2.5f), pal::kWhite);
  }
  Draw(c, Capsule(20, 9, 20, 30, 2.5f), P(Col(70, 50, 40), 1));
  Line(c, 20, 9, 16, 2, 1, kInk);
  Line(c, 20, 9, 24, 2, 1, kInk);
}

// Whole while it hangs and falls; cracked, then in pieces once it has landed
// (the game plays the frames after the fall and removes it at the end).
void Icicle(Canvas& c, int i) {
  if (i < 2) {
    Draw(c, Poly({6, 2, 34, 2, 26, 20, 22, 58, 18, 58, 14, 20}), P(pal::kIce, 2));
    Fill(c, Poly({10, 4, 16, 4, 18, 36}), pal::kWhite);
    if (i == 1) {
      Line(c, 20, 12, 24, 26, 1.5f, Col(60, 110, 160));
      Line(c, 24, 26, 18, 38, 1.5f, Col(60, 110, 160));
    }
    return;
  }
  const float spread = i == 2 ? 6.0f : 12.0f;
  Draw(c, Poly({10, 44, 18, 40, 20, 50, 12, 54}), P(pal::kIce, 1.5f));
  Draw(c, Poly({20.0f + spread, 46, 30.0f + spread * 0.5f, 44, 28.0f + spread * 0.5f, 54, 20.0f + spread, 56}),
       P(pal::kIce, 1.5f));
  Draw(c, Poly({14.0f - spread * 0.5f, 56, 22, 52, 24, 60, 14.0f - spread * 0.5f, 62}), P(pal::kIce, 1.5f));
}

// A cold blue flame with eyes; it flickers up and down.
void Wisp(Canvas& c, int i) {
  const float lift = static_cast<float>(i) * 2.0f;
  Glow(c, Circle(24, 28, 12), WithAlpha(Col(120, 200, 255), 140), 8);
  Draw(c, Union(Circle(24, 30, 13), Poly({12, 28, 24.0f - lift, 4 + lift, 36, 28})),
       P(Col(140, 210, 255), 2));
  Fill(c, Circle(24, 32, 7), Col(230, 250, 255));
  Fill(c, Ellipse(21, 28, 2, 3), kInk);
  Fill(c, Ellipse(28, 28, 2, 3), kInk);
}

}  // namespace

void BuildRidgeArt(Sink& s) {
  MonsterStrip(s, "hedgehog", 2, 48, 36, 0, Hedgehog);
  MonsterStrip(s, "owl", 4, 44, 56, 0, Owl);
  MonsterStrip(s, "butterfly", 4, 40, 36, 1, Butterfly);
  MonsterStrip(s, "icicle", 4, 40, 64, 0, Icicle);
  MonsterStrip(s, "wisp", 4, 48, 48, 1, Wisp);
}

}  // namespace ag
