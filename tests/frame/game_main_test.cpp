#include "frame/game_main.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/userdir.h"
#include "support/game_fixture.h"

namespace {

namespace hl = pf::headless;

class StartUp : public testsupport::GameTest {
 protected:
  // Runs the whole program; returns its exit status, or -1 when it did not end
  // within the poll limit.
  int RunGame(std::function<void(int poll)> hook, int pollLimit = 2000) {
    hl::SetPollHook([this, hook, pollLimit](int poll) {
      if (screens.empty() || screens.back() != ScreenName) screens.push_back(ScreenName);
      if (poll > pollLimit) {
        timedOut = true;
        QuitGame = 1;
      }
      // The first run's empty slot asks for a name before the first screen:
      // Enter confirms the empty entry.
      if (ScreenName.empty()) hl::PressKey(13);
      hook(poll);
    });
    try {
      GameMain();
    } catch (const ProgramExit& e) {
      return timedOut ? -1 : e.status;
    }
    return -1;
  }
  std::vector<std::string> screens;
  bool timedOut = false;
};

TEST_F(StartUp, FirstRunCreatesTheUserFilesAndReachesTheTitle) {
  ResetGameState();  // as at program start
  const int status = RunGame([](int) {
    if (ScreenName == "title") QuitGame = 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(AppDataDir, pf::UserFolder());
  EXPECT_TRUE(std::filesystem::is_directory(AppDataDir + "save"));
  EXPECT_EQ(Int32s(ReadUserFile("options.dat")),
            (std::vector<int32_t>{50, 1, 1, 1, 37, 39, 38, 40, 1, 1, 2, 1, 2, 1}));
  ASSERT_GE(screens.size(), 2u);
  EXPECT_EQ(screens[screens.size() - 2], "pretitle");
  EXPECT_EQ(screens.back(), "title");
  EXPECT_EQ(SaveEnabled, 1);
  EXPECT_EQ(CurrentSlot, 1);
  EXPECT_EQ(LastMouseX, 512);
  EXPECT_EQ(LastMouseY, 420);
  EXPECT_EQ(HeroAnimTable[14][0], 30);
  EXPECT_EQ(ScreenWidth, 1024);
  EXPECT_FALSE(pf::DisplayIsOpen());
}

TEST_F(StartUp, ACloseRequestDuringStartUpIsDropped) {
  hl::RequestClose();  // arrives with the first poll of start-up
  bool asked = false;
  const int status = RunGame([&](int) {
    if (CloseQuestionDepth() > 0) {
      asked = true;
      hl::PressKey(78);
    }
    if (ScreenName == "title") QuitGame = 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(asked);
  EXPECT_EQ(ScreenName, "title");
}

TEST_F(StartUp, ACloseAnsweredYesEndsTheProgram) {
  bool requested = false;
  const int status = RunGame([&](int) {
    if (ScreenName == "pretitle" && !requested) {
      hl::RequestClose();
      requested = true;
    }
    if (CloseQuestionDepth() > 0) hl::PressKey(89);
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(requested);
  EXPECT_EQ(ScreenName, "pretitle");  // it ended before the fade was over
  EXPECT_FALSE(pf::DisplayIsOpen());
}

TEST_F(StartUp, TheSlotOfTheOptionsIsSelected) {
  std::filesystem::create_directories(AppDataDir);
  std::vector<int32_t> values = {50, 1, 0, 1, 37, 39, 38, 40, 1, 1, 2, 7, 1, 1};
  std::string bytes;
  for (int32_t v : values)
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
  appData.Write("Drennic/Vorlen QXR/options.dat", bytes);
  RunGame([](int) {
    if (ScreenName == "pretitle") QuitGame = 1;
  });
  EXPECT_EQ(CurrentSlot, 7);
  EXPECT_EQ(ScreenWidth, 800);
  EXPECT_EQ(FullScreen, 0);
}

TEST(HeroAnimations, TheBuiltInRows) {
  FillHeroAnimTable();
  auto row = [](int r) {
    std::vector<int32_t> v(HeroAnimTable[r].begin() + 1,
                           HeroAnimTable[r].begin() + 1 + HeroAnimTable[r][0]);
    return v;
  };
  EXPECT_EQ(row(0), (std::vector<int32_t>{19}));
  EXPECT_EQ(row(3).size(), 16u);
  EXPECT_EQ(row(3).back(), 15);
  EXPECT_EQ(row(5), (std::vector<int32_t>{0}));
  EXPECT_EQ(row(7), (std::vector<int32_t>{16, 17, 18, 17, 16, 17, 18, 17}));
  EXPECT_EQ(row(9).front(), 46);
  EXPECT_EQ(row(9).back(), 54);
  EXPECT_EQ(row(11), (std::vector<int32_t>{30, 31, 32, 33, 34, 35, 36, 37}));
  EXPECT_EQ(row(12), (std::vector<int32_t>{38, 39, 40, 41, 42, 43, 44, 45}));
  std::vector<int32_t> spin = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
  for (int i = 0; i < 4; ++i) spin.insert(spin.end(), {28, 27, 28, 29});
  spin.insert(spin.end(), {28, 27, 28});
  EXPECT_EQ(row(14), spin);
  EXPECT_EQ(row(15), spin);
  EXPECT_EQ(row(16), (std::vector<int32_t>(5, 55)));
  EXPECT_EQ(row(17), (std::vector<int32_t>(10, 16)));
  EXPECT_EQ(row(18), (std::vector<int32_t>{56, 57, 58, 59, 60, 61, 62, 63, 56}));
  for (int r = 19; r < 101; ++r)
    for (int c = 0; c < 31; ++c) ASSERT_EQ(HeroAnimTable[r][c], 0);
  EXPECT_EQ(HeroAnimTable[14][30], 28);
  ResetGameState();
}

}  // namespace
