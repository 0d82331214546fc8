/*
 * Checks the world map's overlay, above all its title, which moves in a circle together with a
 * shadow. Each test sets global state, draws once per chosen moment and inspects the recorded
 * calls, either whole against a golden file or just the font glyphs. The clock is set by hand
 * where positions matter, because they depend on the time.
 */
#include "ui/world_map_overlay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "hud_fixture.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/numbers.h"

namespace {

namespace hl = pf::headless;

class WorldMapOverlay : public hudtest::HudTest {
 protected:
  // The title's first glyph and its shadow's: the first glyph of each colour.
  struct Title {
    hl::DrawCall shadow, title;
    size_t glyphs = 0;
  };
  static Title Draw() {
    hl::ClearRecording();
    DrawWorldMapOverlay();
    Title t;
    bool shadow = false, title = false;
    for (const hl::DrawCall& c : hl::CurrentFrame()) {
      if (c.picture != FontImage) continue;
      ++t.glyphs;
      // Shadow and title differ in their red value, 0 against 255, so red alone tells them apart
      // while every font glyph is counted.
      if (c.r == 0 && !shadow) t.shadow = c, shadow = true;
      if (c.r == 255 && !title) t.title = c, title = true;
    }
    return t;
  }
};

TEST_F(WorldMapOverlay, Golden) {
  Sign::Create(100, 100, 2);
  Sign::Create(200, 100, 3);
  for (const std::shared_ptr<Sign>& s : SignList) {  // the first one open
    s->open = 1;
    break;
  }
  MenuCursor = 1;
  std::string text;
  // The two moments lie half a bob apart: the sine argument goes from 90 to -90 degrees. Both
  // recordings go into one text under their own time headings.
  for (int32_t ms : {0, 360}) {
    pf::SetManualTime(ms);
    hl::ClearRecording();
    DrawWorldMapOverlay();
    text += "# " + std::to_string(ms) + " ms\n" + Recorded();
  }
  testsupport::ExpectGoldenFile(hudtest::GoldenFile("world_map_overlay"), text);
  int r, g, b;
  pf::GetColor(r, g, b);
  EXPECT_EQ(g, 255);  // white, not the tint
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f);
}

TEST_F(WorldMapOverlay, TitleCirclesOverItsShadow) {
  // "The Green Hills": 15 characters, 13 glyphs; the first glyph sits
  // (1 - 15 / 2) spacings from the text's point; style 1 bobs it by
  // -2 * sin(90 - 0.5 ms).
  struct Case {
    int res;
    int32_t ms;
    float shadowX, shadowY, titleX, titleY;
    int spacing;
  };
  // Shadow and title stay 3 units apart on both axes. Their points scale with the resolution, but
  // the bob does not: at resolution 0 and 360 ms the title's y is 50 * 0.625 + 2 = 33.25.
  for (const Case& c : {Case{2, 0, 515, 48, 512, 45, 24}, Case{2, 360, 520, 53, 517, 50, 24},
                        Case{1, 0, 515, 48, 512, 45, 18}, Case{0, 360, 520, 53, 517, 50, 15}}) {
    UseResolution(c.res);
    // A tint that must not reach the title, whose red is still looked for as 255.
    TintRed = 90;
    pf::SetManualTime(c.ms);
    const Title t = Draw();
    const float u = UIScale;
    const float first = (1.0f - 7.5f) * static_cast<float>(c.spacing);
    const float bob = -2.0f * pf::SinD(90.0f - 0.5f * static_cast<float>(c.ms));
    EXPECT_EQ(t.glyphs, 26u);
    EXPECT_NEAR(t.shadow.x, c.shadowX * u + first, 1e-3f) << c.res << " " << c.ms;
    EXPECT_NEAR(t.shadow.y, c.shadowY * u + bob, 1e-3f);
    EXPECT_NEAR(t.title.x, c.titleX * u + first, 1e-3f);
    EXPECT_NEAR(t.title.y, c.titleY * u + bob, 1e-3f);
    EXPECT_FLOAT_EQ(t.shadow.alpha, 0.25f);
    EXPECT_EQ(t.title.g, 200);
    EXPECT_FLOAT_EQ(t.title.alpha, 1.0f);
    EXPECT_FLOAT_EQ(t.title.scaleX, u);
  }
}

TEST_F(WorldMapOverlay, WorldWithoutTheSetDrawsAnEmptyTitle) {
  WorldTextSets.Clear();
  EXPECT_EQ(Draw().glyphs, 0u);
}

}  // namespace
