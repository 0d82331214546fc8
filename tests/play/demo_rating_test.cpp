// The rated ridge of demo level 3 in play: a fall into a gap shows the rating
// screen, any key goes back, and the third fall ends on the game over, whose
// confirm restarts the start level with three lives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/text_sets.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "play/hero_controls.h"
#include "play/zones.h"
#include "script/runners.h"
#include "support/demo_fixture.h"
#include "support/menu_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace hl = pf::headless;
using testsupport::RunOnePass;

constexpr int kSpace = 32;
constexpr float kOnFloor = 927.75f;  // on the ridge's floor row (975)

// The text read-back of the menu tests.
struct TextReader : testsupport::MenuTest {
  using MenuTest::FindText;
  using MenuTest::TextsOf;
  using MenuTest::CallsOf;
  void TestBody() override {}
};

class DemoRating : public testsupport::DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    // The game's own text sets, as the game folder ships them.
    const fs::path lang = testsupport::DemoWorldSource().parent_path().parent_path() / "lang";
    for (const auto& entry : fs::directory_iterator(lang)) {
      std::ifstream in(entry.path(), std::ios::binary);
      gameFolder.Write("lang/" + entry.path().filename().string(),
                       std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    LoadGameTexts();
    UIScale = 1.0f;
    FontImage = pf::CreatePicture(32, 32, 83);
    pf::MidHandlePicture(FontImage);
    TitlePicture = pf::CreatePicture(1024, 768);
    GameWordImage = pf::CreatePicture(300, 100);
    OverWordImage = pf::CreatePicture(300, 100);
  }
  // Main-loop passes until pred holds (at most limit); the count, or 0.
  template <typename Pred>
  int Passes(Pred pred, int limit) {
    return PassesUntil(pred, limit);
  }
  // The hero in the ridge's first gap (x 550..650), below the tops of its
  // edges, falling (the west wind over it pushes him only a little way on).
  void FallIntoTheGap() {
    HeroX = 590.0f;
    HeroY = 985.0f;
    HeroSX = HeroSY = HeroNSX = 0.0f;
  }
  static std::vector<std::string> ShownTexts() {
    std::vector<std::string> out;
    for (const auto& t : TextReader::TextsOf(hl::LastPresentedFrame())) out.push_back(t.text);
    return out;
  }
  void PressSpace() {
    hl::PressKey(kSpace);
    pf::PollEvents();
  }
};

TEST_F(DemoRating, FallsOnTheRidgeShowTheRatingAndTheThirdEndsTheGame) {
  StartDemoLevel(3);
  ASSERT_EQ(Lives, 3);
  ASSERT_EQ(Rating, 0);
  const int32_t start = StartLevel;
  for (int fall = 1; fall <= 3; ++fall) {
    PlaceHero(300.0f, kOnFloor);
    FallIntoTheGap();
    ASSERT_GT(Passes([] { return ScreenName == "rating"; }, 200), 0) << "fall " << fall;
    RunOnePass();  // one frame of the rating screen
    EXPECT_EQ(ShownTexts(), std::vector<std::string>({"youlose", "yourrating:0", "rating0"}))
        << "fall " << fall;
    EXPECT_EQ(Rating, 0) << "the stake cannot take the rating below 0";
    PressSpace();
    RunOnePass();
    EXPECT_EQ(ScreenName, "game");
    if (fall < 3) {
      // The level restarts 3000 ms after the death.
      ASSERT_GT(Passes([] { return HeroState == kHeroNormal && HeroY < 1000.0f; }, 400), 0);
      EXPECT_EQ(Lives, 3 - fall);
    }
  }
  ASSERT_GT(Passes([] { return ScreenName == "gameover"; }, 10), 0);
  EXPECT_EQ(Lives, 0);
  // After the slide, a held Space restarts at the start level.
  for (int i = 0; i < 50; ++i) RunOnePass();
  EXPECT_EQ(ScreenName, "gameover");
  hl::HoldKey(kSpace);
  pf::PollEvents();
  RunOnePass();
  EXPECT_EQ(ScreenName, "game");
  EXPECT_EQ(LevelNumber, start);
  EXPECT_EQ(Lives, 3);
}

// A running time limit does not touch the game-over fade: lives set to 0 by
// a script in the show room's countdown give a first game-over frame at the
// full fade and no restart before the 44th pass.
TEST_F(DemoRating, ARunningTimeLimitLeavesTheGameOverFadeAlone) {
  StartDemoLevel(3);
  auto zone = std::make_shared<ZType>();
  zone->tip = ZoneKind::TimeLimit;
  zone->Area = CurrentArea;
  zone->trig = 1;
  zone->x = pf::ToInt(HeroX);
  zone->y = pf::ToInt(HeroY);
  TriggerList.Append(zone);
  CountdownMinutes = 5;
  RunOnePass();
  ASSERT_EQ(FadeCounter, 1) << "the countdown runs";
  RunScriptLine("life = 0 ");
  RunOnePass();
  ASSERT_EQ(ScreenName, "gameover");
  EXPECT_EQ(FadeCounter, 255);
  hl::HoldKey(kSpace);
  pf::PollEvents();
  int pass = 0;
  while (ScreenName == "gameover" && pass < 100) {
    RunOnePass();
    ++pass;
    if (pass == 1) {
      const auto calls = TextReader::CallsOf(hl::LastPresentedFrame(), TitlePicture);
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(std::vector<int>({calls[0].r, calls[0].g, calls[0].b}), std::vector<int>({0, 0, 0}));
    }
  }
  EXPECT_EQ(pass, 44);
}

}  // namespace
