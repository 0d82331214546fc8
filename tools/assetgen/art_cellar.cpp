// The monsters of the Old Cellar (level 2) that no other level uses: the
// hopping toad and the cellar worm, whose head leads a chain of rings.
#include <cmath>
#include <string>

#include "art.h"
#include "generate.h"

namespace ag {
namespace {

constexpr float kPi = 3.14159265358979f;

// A monster strip of the world folder and its frame file (mode 0 loops,
// 1 ping-pongs).
void MonsterStrip(Sink& s, const std::string& name, int frames, int w, int h, int mode,
                  const std::function<void(Canvas&, int)>& f) {
  EmitFrameStrip(s, "game/world/0/monstr/" + name, frames, w, h, mode, f);
}

const Rgba kToad = Col(176, 124, 70);
const Rgba kWorm = Col(196, 86, 150);

}  // namespace

void BuildCellarMonsters(Sink& s) {
  MonsterStrip(s, "toad", 4, 56, 44, 1, [](Canvas& c, int i) {
    // A squat cellar toad: it crouches (frame 0) and stretches to hop (3).
    const float up = i * 3.0f;
    const float legs = i * 2.5f;
    for (int k = -1; k <= 1; k += 2)
      Draw(c, Ellipse(28.0f + k * (17 + legs * 0.4f), 38 - legs * 0.3f, 8, 5), P(Shade(kToad, 0.85f), 2));
    Draw(c, Ellipse(28, 30 - up, 20 - up * 0.3f, 11 + up * 0.2f), P(kToad, 2.5f));
    for (int k = -1; k <= 1; k += 2) {
      Draw(c, Circle(28.0f + k * 9, 18 - up, 6), P(Col(220, 190, 90), 2));
      Fill(c, Ellipse(28.0f + k * 9, 18.5f - up, 2, 3.2f), kInk);
    }
    Line(c, 20, 32 - up, 36, 32 - up, 2, Shade(kToad, 0.55f));
    for (int k = 0; k < 3; ++k) Fill(c, Circle(18.0f + k * 9, 26 - up + (k % 2) * 2, 1.6f), Shade(kToad, 0.7f));
  });
  MonsterStrip(s, "wormhead", 4, 48, 48, 0, [](Canvas& c, int i) {
    // The worm's head: a round face with feelers that sway as it turns.
    const float sway = 5.0f * std::sin(i * kPi / 2);
    Line(c, 18, 12, 12 + sway, 2, 2, kInk);
    Line(c, 30, 12, 36 + sway, 2, 2, kInk);
    Fill(c, Circle(12 + sway, 3, 3), Col(255, 220, 90));
    Fill(c, Circle(36 + sway, 3, 3), Col(255, 220, 90));
    Draw(c, Circle(24, 27, 18), P(kWorm, 2.5f));
    Fill(c, Ellipse(17, 23, 3, 4.5f), Col(255, 255, 255));
    Fill(c, Ellipse(31, 23, 3, 4.5f), Col(255, 255, 255));
    Fill(c, Circle(18, 24, 1.8f), kInk);
    Fill(c, Circle(32, 24, 1.8f), kInk);
    Draw(c, Ellipse(24, 35, 6, 3.0f + (i % 2)), P(Col(120, 30, 60), 1.5f));
  });
  MonsterStrip(s, "wormbody", 4, 40, 40, 0, [](Canvas& c, int i) {
    // One ring of the worm's body, with a band that rolls round.
    Draw(c, Circle(20, 20, 15), P(Shade(kWorm, 0.92f), 2.5f));
    const float band = 10.0f * std::sin(i * kPi / 2);
    Fill(c, Box(20 + band, 20, 2.5f, 12, 1.5f), Col(250, 170, 210));
    Fill(c, Circle(14, 13, 2.5f), Col(255, 220, 240));
  });
}

}  // namespace ag
