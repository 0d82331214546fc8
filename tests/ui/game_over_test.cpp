/*
 * Checks the game-over screen by its draw calls and by what a held confirm key does. Apart from
 * the pointer test, the tests switch to the screen, run a counted number of passes and read the
 * last presented frame or the screen name. Glow, slide and restart all depend on the pass count
 * since the switch, so the expected numbers fit only those exact counts.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/menu_fixture.h"
#include "ui/menus.h"

namespace {

namespace hl = pf::headless;
using testsupport::RunOnePass;

constexpr int kSpace = 32;

std::vector<int> Rgb(const hl::DrawCall& c) { return {c.r, c.g, c.b}; }

class GameOver : public testsupport::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    GameWordImage = pf::CreatePicture(300, 100);
    OverWordImage = pf::CreatePicture(300, 100);
    // Starting from no lives makes the 3 lives after a restart a real change.
    Lives = 0;
  }
  // A missing picture is reported and gives a default DrawCall, so the caller's later checks run
  // without reading an empty list.
  static hl::DrawCall Only(const pf::Picture& p) {
    const auto calls = CallsOf(hl::LastPresentedFrame(), p);
    EXPECT_EQ(calls.size(), 1u);
    return calls.empty() ? hl::DrawCall{} : calls[0];
  }
};

struct PassCase {
  int pass;
  std::vector<int> title;
  float gameX, overX;
  int grey;
};
void PrintTo(const PassCase& c, std::ostream* os) { *os << "pass " << c.pass; }

class GameOverPasses : public GameOver, public ::testing::WithParamInterface<PassCase> {};

TEST_P(GameOverPasses, GlowAndSlideByPass) {
  const PassCase& c = GetParam();
  SetScreen("gameover");
  for (int i = 0; i < c.pass; ++i) RunOnePass();
  const hl::DrawCall title = Only(TitlePicture);
  EXPECT_EQ(Rgb(title), c.title);
  EXPECT_EQ(std::vector<float>({title.x, title.y, title.scaleX}), std::vector<float>({512, 384, 1}));
  const hl::DrawCall game = Only(GameWordImage);
  const hl::DrawCall over = Only(OverWordImage);
  EXPECT_EQ(std::vector<float>({game.x, game.y, over.x, over.y}),
            std::vector<float>({c.gameX, 350, c.overX, 450}));
  EXPECT_EQ(Rgb(game), std::vector<int>({c.grey, c.grey, c.grey}));
  EXPECT_EQ(Rgb(over), std::vector<int>({c.grey, c.grey, c.grey}));
  EXPECT_EQ(ScreenName, "gameover");
}

// The table fits a level of 6 * (pass - 1), capped at 255, and a slide of 30 pixels a pass: pass
// 43 gives 252 and x 1775 - 42 * 30 = 515. The words cross in pass 44 and rest at 500 from pass
// 45. Green is a quarter, rounded down: 252 gives 63, and pass 44 gives 64 because 258 / 4 is
// taken before the cap.
INSTANTIATE_TEST_SUITE_P(Table, GameOverPasses,
                         ::testing::Values(PassCase{1, {0, 0, 0}, 1775, -775, 0},
                                           PassCase{2, {6, 1, 0}, 1745, -745, 6},
                                           PassCase{43, {252, 63, 0}, 515, 485, 252},
                                           PassCase{44, {255, 64, 0}, 485, 515, 255},
                                           PassCase{45, {255, 63, 0}, 500, 500, 255},
                                           PassCase{90, {255, 63, 0}, 500, 500, 255}));

TEST_F(GameOver, IsLaidOutInTheDesignSpace) {
  UseResolution(0);
  SetScreen("gameover");
  for (int i = 0; i < 43; ++i) RunOnePass();
  const hl::DrawCall title = Only(TitlePicture);
  EXPECT_EQ(std::vector<float>({title.x, title.y, title.scaleX}),
            std::vector<float>({320, 240, 0.625f}));
  const hl::DrawCall game = Only(GameWordImage);
  EXPECT_EQ(std::vector<float>({game.x, game.y}), std::vector<float>({515 * 0.625f, 350 * 0.625f}));
}

TEST_F(GameOver, DrawsThePointerLastInMouseMode) {
  HideSystemCursor = 1;
  PointAt(300, 200);
  SetScreen("gameover");
  InputMode = 1;
  // Drawn directly, without a pass, so the calls are still in the current frame and not in a
  // presented one.
  DrawGameOver();
  ASSERT_FALSE(hl::CurrentFrame().empty());
  EXPECT_EQ(hl::CurrentFrame().back().picture, CursorImage);
}

TEST_F(GameOver, AConfirmHeldFromPassThirtyRestartsInPassFortyFour) {
  SetScreen("gameover");
  for (int i = 0; i < 29; ++i) RunOnePass();
  hl::HoldKey(kSpace);
  pf::PollEvents();
  int pass = 29;
  // The limit of 100 ends the loop with a failed check if the restart never comes.
  while (ScreenName == "gameover" && pass < 100) {
    RunOnePass();
    ++pass;
  }
  EXPECT_EQ(pass, 44);
  EXPECT_EQ(ScreenName, "game");
  EXPECT_EQ(LevelNumber, StartLevel);
  EXPECT_EQ(Lives, 3);
}

// The key is down for passes 30 to 39 only, short of pass 44, and the press must not be remembered
// through the 60 passes that follow.
TEST_F(GameOver, AConfirmLetGoBeforeTheEndOfTheSlideDoesNothing) {
  SetScreen("gameover");
  for (int i = 0; i < 29; ++i) RunOnePass();
  hl::HoldKey(kSpace);
  pf::PollEvents();
  for (int i = 0; i < 10; ++i) RunOnePass();
  hl::ReleaseKey(kSpace);
  pf::PollEvents();
  for (int i = 0; i < 60; ++i) RunOnePass();
  EXPECT_EQ(ScreenName, "gameover");
}

}  // namespace
