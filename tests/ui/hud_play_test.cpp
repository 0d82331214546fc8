// The head-up display in play: demo level 1 with the game's own pictures and
// texts, the hero walking right from the start.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "hud_fixture.h"
#include "platform/headless.h"
#include "support/demo_fixture.h"
#include "ui/hud.h"

namespace {

namespace hl = pf::headless;

class HudInPlay : public testsupport::DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    OpenTestDisplay();
    UIScale = 1.0f;
    // The hero fixture's boxes stay as they are.
    const pf::Picture collision = HeroCollisionImage, sensor = SensorImage;
    hudtest::LoadBuiltinPictures();
    HeroCollisionImage = collision;
    SensorImage = sensor;
    hudtest::LoadDataGameTexts(gameFolder);
  }

  static std::vector<hl::DrawCall> CallsOf(const pf::Picture& p) {
    std::vector<hl::DrawCall> out;
    for (const hl::DrawCall& c : hl::CurrentFrame())
      if (c.picture == p) out.push_back(c);
    return out;
  }
  // The font glyphs drawn within 3 pixels of the line y, as font frames.
  static std::vector<hl::DrawCall> GlyphsOnLine(float y) {
    std::vector<hl::DrawCall> out;
    for (const hl::DrawCall& c : CallsOf(FontImage))
      if (std::fabs(c.y - y) <= 3.0f) out.push_back(c);
    return out;
  }
};

TEST_F(HudInPlay, WalkingRightFromTheStart) {
  StartDemoLevel(1);
  Hold(KeyRight);
  RunFrames(119);
  hl::ClearRecording();
  RunFrames(1);

  ASSERT_EQ(CallsOf(BarImage).size(), 1u);
  // Lives "3" (font frame 30) at x 52; the coins' count on the same bar.
  bool lives = false;
  for (const hl::DrawCall& g : GlyphsOnLine(35.0f)) lives = lives || (g.x == 61.0f && g.frame == 30);
  EXPECT_TRUE(lives);
  const auto health = CallsOf(HealthImage);
  ASSERT_EQ(health.size(), 1u);
  EXPECT_FLOAT_EQ(health[0].w, 70.0f);

  // The panel came in at the right, away from the hero.
  EXPECT_EQ(StatusPanelSide, -1);
  EXPECT_EQ(StatusPanelSlide, 64);
  const auto panel = CallsOf(Bar2Image);
  ASSERT_FALSE(panel.empty());
  EXPECT_FLOAT_EQ(panel[0].x, 990.0f);

  // The arrow at the right edge, towards the first fairy.
  const auto arrow = CallsOf(ArrowImage);
  ASSERT_EQ(arrow.size(), 1u);
  EXPECT_FLOAT_EQ(arrow[0].x, 984.0f);
  EXPECT_NEAR(std::fmod(arrow[0].rotation + 360.0f, 360.0f), 90.0f, 2.0f);

  // The level's script names the area ("area-text 1 talk"): "Meadow path",
  // ten glyphs on the caption's line at its scale, the last one an "h".
  std::vector<hl::DrawCall> caption;
  for (const hl::DrawCall& g : GlyphsOnLine(740.0f))
    if (g.scaleX == 0.75f) caption.push_back(g);
  ASSERT_EQ(caption.size(), 10u);
  EXPECT_EQ(caption.front().frame, 13);
  EXPECT_EQ(caption.back().frame, 8);
}

TEST_F(HudInPlay, WorldMapShowsItsTitleAndTheLabelOfThePath) {
  LevelNumber = 0;  // no stage finished on the way here: only the labels show
  StartDemoLevel(4);
  hl::ClearRecording();
  RunFrames(1);
  EXPECT_EQ(WorldMapOn, 1);
  EXPECT_TRUE(CallsOf(BarImage).empty());  // no counters over the map
  EXPECT_TRUE(CallsOf(Bar2Image).empty());
  // "The path to the hills" in the small font: 17 glyphs on one line, above
  // the fences; the Cyrillic label at the start of the road ("Дорога домой")
  // on another below it.
  std::map<float, size_t> lines;
  for (const hl::DrawCall& g : CallsOf(SmallFontImage)) ++lines[g.y];
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines.begin()->second, 17u);
  EXPECT_EQ(lines.rbegin()->second, 11u);
  // The title "The Green Hills" and its shadow: 26 glyphs near the top.
  size_t title = 0;
  for (const hl::DrawCall& g : CallsOf(FontImage)) title += g.y < 60.0f ? 1 : 0;
  EXPECT_EQ(title, 26u);
}

}  // namespace
