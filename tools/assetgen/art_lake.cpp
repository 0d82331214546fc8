// The pictures of Lake Road and the Depot (game/world/0/): the road buggy
// seen from above with its lane marks, the goal nets of the ball pitch, and
// the creatures of the lake (diver, floater, jumping fish) and the depot's
// embers.
#include <cmath>

#include "art.h"
#include "generate.h"

namespace ag {
namespace {

constexpr float kPi = 3.14159265358979f;
const std::string kLakeWorld = "game/world/0/";

Canvas OneFrame(int w, int h, const std::function<void(Canvas&)>& f) {
  Canvas c(w, h);
  f(c);
  return c;
}

// A strip and its frame file (width, height, frames, animation mode).
void FrameStrip(Sink& s, const std::string& base, int frames, int w, int h, int mode,
                const std::function<void(Canvas&, int)>& f) {
  EmitFrameStrip(s, kLakeWorld + base, frames, w, h, mode, f);
}

void RoadBuggy(Sink& s) {
  // Vehicle 3: the road buggy from above, nose up; its wheels roll.
  FrameStrip(s, "veh/3", 2, 72, 104, 1, [](Canvas& c, int i) {
    for (float x : {14.0f, 58.0f})
      for (float y : {24.0f, 80.0f}) {
        Draw(c, Box(x, y, 8, 14, 3), P(Col(54, 54, 66), 2));
        for (int k = 0; k < 3; ++k) FillRect(c, static_cast<int>(x) - 6, static_cast<int>(y) - 10 + k * 8 + i * 4, 12, 2, Col(96, 96, 110));
      }
    Draw(c, Box(36, 52, 22, 44, 12), P(Col(230, 80, 70), 2.5f));
    Draw(c, Box(36, 30, 16, 9, 4), P(Col(170, 220, 250), 2));
    DrawHeroHead(c, 36, 58, 0.5f);
    Fill(c, Circle(26, 10, 4), Col(255, 250, 190));
    Fill(c, Circle(46, 10, 4), Col(255, 250, 190));
  });
  EmitPng(s, kLakeWorld + "veh/3_coll.png", OneFrame(60, 92, [](Canvas& c) {
    Draw(c, Box(30, 46, 28, 44, 8), Flat(Col(80, 220, 120, 255), 0));
  }), kMaskBlack);
  // Decoration 40: a white lane mark of the road.
  EmitPng(s, kLakeWorld + "btile/40.png", OneFrame(14, 50, [](Canvas& c) {
    Draw(c, Box(7, 25, 5, 20, 2), Flat(Col(246, 246, 236), 0));
  }), kMaskBlack);
  // Decoration 41: a road post with a red band.
  EmitPng(s, kLakeWorld + "btile/41.png", OneFrame(30, 50, [](Canvas& c) {
    Draw(c, Box(15, 25, 8, 22, 3), P(Col(240, 240, 240), 2));
    FillRect(c, 8, 14, 15, 8, Col(220, 60, 60));
  }), kMaskBlack);
}

void PitchNets(Sink& s) {
  // Decoration 42 (the player's goal, blue) and 43 (the rival's, red).
  const Rgba posts[2] = {pal::kSapphire, pal::kRuby};
  for (int k = 0; k < 2; ++k) {
    const Rgba post = posts[k];
    EmitPng(s, kLakeWorld + "btile/" + std::to_string(42 + k) + ".png", OneFrame(100, 150, [post](Canvas& c) {
      for (int x = 14; x <= 86; x += 12) Line(c, static_cast<float>(x), 14, static_cast<float>(x), 146, 1.5f, Col(236, 236, 244));
      for (int y = 14; y <= 146; y += 12) Line(c, 10, static_cast<float>(y), 90, static_cast<float>(y), 1.5f, Col(236, 236, 244));
      Draw(c, Box(8, 80, 5, 68, 2), P(post, 2));
      Draw(c, Box(92, 80, 5, 68, 2), P(post, 2));
      Draw(c, Box(50, 10, 46, 5, 2), P(post, 2));
    }), kMaskBlack);
  }
  // The pitch's bumper: a round stone shell with a ring of studs that turns
  // as it caroms about.
  FrameStrip(s, "monstr/bumper", 4, 48, 48, 0, [](Canvas& c, int i) {
    Draw(c, Circle(24, 24, 20), P(Col(150, 160, 176), 3));
    Draw(c, Circle(24, 24, 11), P(Col(206, 212, 224), 2));
    for (int k = 0; k < 6; ++k) {
      const float a = (k * 60.0f + i * 15.0f) * kPi / 180.0f;
      Fill(c, Circle(24 + std::cos(a) * 16, 24 + std::sin(a) * 16, 2.5f), Col(250, 210, 90));
    }
  });
}

void LakeCreatures(Sink& s) {
  // A diver: a grey seal that sweeps, its flippers beating.
  FrameStrip(s, "monstr/diver", 4, 80, 48, 1, [](Canvas& c, int i) {
    const float beat = std::sin(i * kPi / 2) * 6;
    Draw(c, Poly({8, 24 - beat, 20, 24, 8, 30 + beat}), P(Col(110, 120, 140), 2));
    Draw(c, Ellipse(44, 26, 30, 14), P(Col(140, 150, 170), 2.5f));
    Draw(c, Poly({40, 36, 50, 46 + beat * 0.5f, 56, 36}), P(Col(110, 120, 140), 2));
    Fill(c, Circle(64, 22, 3), kInk);
    Fill(c, Circle(65, 21, 1), Col(255, 255, 255));
    Line(c, 70, 28, 78, 26, 1.5f, kInk);
  });
  // A floater: a pale jellyfish whose skirt pulses.
  FrameStrip(s, "monstr/floater", 4, 56, 64, 2, [](Canvas& c, int i) {
    const float pulse = i * 2.0f;
    for (int k = 0; k < 4; ++k) {
      const float x = 14.0f + k * 9.5f;
      Line(c, x, 32, x + std::sin((i + k) * 1.2f) * 4, 60 - pulse, 2.5f, Col(230, 150, 220));
    }
    Draw(c, Cut(Ellipse(28, 30, 22 - pulse * 0.5f, 20), Box(28, 44, 30, 12)), P(Col(240, 190, 250), 2.5f));
    Fill(c, Circle(21, 24, 2.5f), kInk);
    Fill(c, Circle(35, 24, 2.5f), kInk);
  });
  // A jumping fish: orange, its tail flicking.
  FrameStrip(s, "monstr/fish", 4, 64, 44, 0, [](Canvas& c, int i) {
    const float flick = std::sin(i * kPi / 2) * 7;
    Draw(c, Poly({6, 10 + flick, 18, 22, 6, 34 + flick}), P(Col(250, 140, 40), 2));
    Draw(c, Ellipse(36, 22, 22, 13), P(Col(252, 170, 60), 2.5f));
    Draw(c, Poly({30, 10, 40, 2, 44, 12}), P(Col(250, 140, 40), 2));
    Fill(c, Circle(48, 18, 3.5f), Col(255, 255, 255));
    Fill(c, Circle(49, 18, 2), kInk);
  });
}

void DepotCreatures(Sink& s) {
  // An ember of the depot's furnace: a flickering ball of fire with eyes.
  FrameStrip(s, "monstr/ember", 4, 44, 44, 1, [](Canvas& c, int i) {
    const float flick = i * 1.5f;
    Glow(c, Circle(22, 22, 16), Col(255, 180, 60, 200), 6);
    Draw(c, Star(22, 22, 19 - flick * 0.5f, 11, 7, i * 12.0f), P(pal::kFire, 2));
    Draw(c, Circle(22, 23, 10), P(Col(255, 214, 90), 1.5f));
    Fill(c, Circle(18, 21, 2), kInk);
    Fill(c, Circle(26, 21, 2), kInk);
  });
}

}  // namespace

void BuildLakeArt(Sink& s) {
  RoadBuggy(s);
  PitchNets(s);
  LakeCreatures(s);
  DepotCreatures(s);
}

}  // namespace ag
