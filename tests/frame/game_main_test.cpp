/*
 * Runs the whole program headless and checks what start-up leaves behind: user files, options,
 * screens, pictures, sounds and music. GameMain blocks until the program ends, so a test acts
 * through a hook called at each event poll, which reads the global state, presses keys and sets
 * QuitGame to stop. The end arrives as a ProgramExit exception, which RunGame turns into a status.
 * The globals keep their values after that, and the expectations are made on them. The hero
 * animation table is tested on its own, without a run.
 */
#include "frame/game_main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/userdir.h"
#include "support/game_fixture.h"
#include "world/world_loader.h"

namespace {

namespace hl = pf::headless;

class StartUp : public testsupport::GameTest {
 protected:
  // Runs the whole program; returns its exit status, or -1 when it did not end
  // within the poll limit.
  int RunGame(std::function<void(int poll)> hook, int pollLimit = 2000) {
    // The hook is the test's hand inside the running program. It works on this fixture and on the
    // test's locals, both of which outlive the GameMain call below.
    hl::SetPollHook([this, hook, pollLimit](int poll) {
      // Only changes are recorded, so neighbouring entries differ. The first entry is the empty
      // name that holds while start-up is still loading.
      if (screens.empty() || screens.back() != ScreenName) screens.push_back(ScreenName);
      // A run that never reaches its goal is asked to quit like any other. The flag is what tells
      // this forced end from a real one, since both arrive as ProgramExit.
      if (poll > pollLimit) {
        timedOut = true;
        QuitGame = 1;
      }
      // The first run's empty slot asks for a name before the first screen:
      // Enter confirms the empty entry.
      if (ScreenName.empty()) hl::PressKey(13);
      // Called last, after the limit check and the confirming Enter, so a test may add its own
      // input to the same poll.
      hook(poll);
    });
    try {
      GameMain();
    } catch (const ProgramExit& e) {
      return timedOut ? -1 : e.status;
    }
    // GameMain came back without throwing ProgramExit, which counts as a failed run.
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
  // The defaults written on a first run. 37, 39, 38 and 40 are the key codes of the arrow keys:
  // left, right, up and down.
  EXPECT_EQ(Int32s(ReadUserFile("options.dat")),
            (std::vector<int32_t>{50, 1, 1, 1, 37, 39, 38, 40, 1, 1, 2, 1, 2, 1}));
  // The next line indexes two from the end, so stop here if fewer screens were seen.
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

// The loading bar, seen at every present of the start-up, only grows and
// ends full; none of its presents waits for the beat.
TEST_F(StartUp, TheLoadingBarReachesAHundredInOrder) {
  ResetGameState();
  std::vector<int32_t> seen;
  const int status = RunGame([&seen](int) {
    // While ScreenName is empty the program is still loading. Repeated values are dropped, so a
    // sorted list here means that the bar strictly grew.
    if (ScreenName.empty() && (seen.empty() || seen.back() != LoadProgress)) seen.push_back(LoadProgress);
    if (ScreenName == "pretitle") QuitGame = 1;
  });
  EXPECT_EQ(status, 0);
  // Three different readings are required, so a bar that merely jumped from its first value to 100
  // would fail.
  ASSERT_GE(seen.size(), 3u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << testing::PrintToString(seen);
  EXPECT_EQ(seen.back(), 100);
}

TEST_F(StartUp, ACloseRequestDuringStartUpIsDropped) {
  // Queued before GameMain starts, so the request is already waiting when start-up first polls.
  hl::RequestClose();  // arrives with the first poll of start-up
  bool asked = false;
  const int status = RunGame([&](int) {
    if (CloseQuestionDepth() > 0) {
      asked = true;
      // 78 is N. Should the question appear after all, it is declined so that the run can still
      // reach the title, and the flag reports it.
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
    // The pretitle lasts for several polls; the flag keeps this to a single close request.
    if (ScreenName == "pretitle" && !requested) {
      hl::RequestClose();
      requested = true;
    }
    // 89 is Y. The question has its own polling, so the hook is still called and can answer while
    // it is open.
    if (CloseQuestionDepth() > 0) hl::PressKey(89);
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(requested);
  EXPECT_EQ(ScreenName, "pretitle");  // it ended before the fade was over
  EXPECT_FALSE(pf::DisplayIsOpen());
}

TEST_F(StartUp, TheSlotOfTheOptionsIsSelected) {
  std::filesystem::create_directories(AppDataDir);
  // Differs from the first-run defaults in three places: index 2 is 0 instead of 1, index 11 is 7
  // instead of 1 and index 12 is 1 instead of 2. The slot, the screen width and the full-screen
  // flag are checked for them below.
  std::vector<int32_t> values = {50, 1, 0, 1, 37, 39, 38, 40, 1, 1, 2, 7, 1, 1};
  std::string bytes;
  // Each value is stored as four bytes, lowest first: 50 becomes 32 00 00 00 in hex.
  for (int32_t v : values)
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
  // The file has to be in place before the run, because start-up reads it.
  appData.Write("Drennic/Vorlen QXR/options.dat", bytes);
  RunGame([](int) {
    if (ScreenName == "pretitle") QuitGame = 1;
  });
  EXPECT_EQ(CurrentSlot, 7);
  EXPECT_EQ(ScreenWidth, 800);
  EXPECT_EQ(FullScreen, 0);
}

TEST_F(StartUp, LoadsTheBuiltInPicturesSoundsAndMusic) {
  RunGame([](int) {
    // Loading is complete once the pretitle shows, so the run can stop there. The pictures are
    // globals and can still be examined after the exit.
    if (ScreenName == "pretitle") QuitGame = 1;
  });
  // One multi-frame picture with its expected frame count and the size of a single frame. It
  // points at the global so that the check reads what start-up stored there.
  struct StripCase {
    const char* name;
    const pf::Picture* picture;
    int frames, w, h;
  };
  const StripCase strips[] = {
      {"LoadBar", &LoadBarImage, 10, 20, 80},     {"Bomb", &BombImage, 8, 60, 60},
      {"Bomb2", &Bomb2Image, 4, 50, 50},          {"Laserball", &LaserballImage, 4, 20, 40},
      {"Stars", &StarsImage, 8, 80, 40},          {"Zony2", &Zony2Image, 7, 76, 80},
      {"TvStripe", &TvStripeImage, 9, 64, 64},    {"Font", &FontImage, 83, 32, 32},
      {"SmallFont", &SmallFontImage, 83, 16, 16}, {"HelpSign", &HelpSignImage, 2, 180, 90},
      {"KeyGlyph", &KeyGlyphImage, 110, 48, 18},  {"Flash", &FlashImage, 8, 64, 64},
      {"Hero", &HeroImage, 64, 78, 78},           {"Sign", &SignImage, 3, 160, 100},
      {"Neon", &NeonImage, 3, 160, 100},          {"Lock0", &LockImages[0], 6, 74, 64},
      {"Lock2", &LockImages[2], 6, 74, 64},       {"Key0", &KeyImages[0], 8, 50, 50},
      {"Key2", &KeyImages[2], 8, 50, 50},         {"Effect3", &EffectImages[3], 8, 40, 40},
      {"Effect4", &EffectImages[4], 8, 60, 60},   {"Effect5", &EffectImages[5], 8, 60, 60},
      {"Effect7", &EffectImages[7], 6, 64, 64},   {"Effect10", &EffectImages[10], 15, 75, 75},
      {"Effect16", &EffectImages[16], 5, 38, 38}, {"Effect19", &EffectImages[19], 5, 50, 50},
      {"Effect25", &EffectImages[25], 20, 120, 120},
      {"Effect26", &EffectImages[26], 10, 120, 120},
      {"Effect27", &EffectImages[27], 10, 12, 12}};
  for (const StripCase& c : strips) {
    SCOPED_TRACE(c.name);
    // An empty picture ends the test here, before its frames and size are asked for.
    ASSERT_TRUE(*c.picture);
    EXPECT_EQ(pf::PictureFrames(*c.picture), c.frames);
    EXPECT_EQ(pf::PictureWidth(*c.picture), c.w);
    EXPECT_EQ(pf::PictureHeight(*c.picture), c.h);
    // The handle is the middle of one frame: the 78 by 78 hero has it at 39, 39 and the 20 by 40
    // Laserball at 10, 20.
    EXPECT_FLOAT_EQ(pf::PictureHandleX(*c.picture), c.w * 0.5f);
    EXPECT_FLOAT_EQ(pf::PictureHandleY(*c.picture), c.h * 0.5f);
  }
  for (const pf::Picture* single :
       {&WebTextImage, &Bomb3Image, &SnowballImage, &ColdImage, &WeatherImages[0],
        &WeatherImages[2], &OxygenBarImage, &OxygenFillImage, &HelpPicture, &PhotoImage,
        &FinishImage, &BigBoxImage, &RectBoxImage, &JumpBoxImage, &EnemyGoalImage,
        &TreasureGoalImage, &TapImage, &CmxImages[1], &CmxImages[8], &SensorImage, &ColonImage,
        &FlyImage, &WindPicture, &MagicPicture, &GameWordImage, &OverWordImage, &LogoImage,
        &SlotImage, &ButtImage, &TickImage, &NewSlotImage, &BarImage, &Bar2Image,
        &CountdownPanelImage, &DemoImage, &Bar4Image, &HealthImage, &BossGoalImage, &ArrowImage,
        &WaveImage, &EyesImage, &HeroCollisionImage, &NeedCoinImage, &NeedTicketImage, &TalkImage,
        &TalkCImage, &EffectImages[0], &EffectImages[14], &EffectImages[15], &EffectImages[30]}) {
    ASSERT_TRUE(*single);
    EXPECT_EQ(pf::PictureFrames(*single), 1);
  }
  // The effect numbers have gaps: these slots are expected to stay empty, so code that uses
  // EffectImages by number has to allow for that.
  for (int slot : {9, 17, 18, 29}) EXPECT_FALSE(EffectImages[static_cast<size_t>(slot)]) << slot;
  EXPECT_FALSE(CmxImages[0]);
  EXPECT_FALSE(CmxImages[9]);
  // The plain qkdata files are missing here: their pictures stay empty.
  EXPECT_FALSE(WebButtonImage);
  EXPECT_FALSE(SplashImage1);
  // Only the own pointer has its handle off the centre.
  ASSERT_TRUE(CursorImage);
  EXPECT_FLOAT_EQ(pf::PictureHandleX(CursorImage), 1.0f);
  EXPECT_FLOAT_EQ(pf::PictureHandleY(CursorImage), 1.0f);

  // Sounds are numbered from 1 to 44; the entries on both sides of that range stay empty.
  EXPECT_FALSE(Sounds[0]);
  for (int i = 1; i <= 44; ++i) EXPECT_TRUE(Sounds[static_cast<size_t>(i)]) << i;
  EXPECT_FALSE(Sounds[45]);
  EXPECT_TRUE(MusicTracks[0]);
  EXPECT_TRUE(MusicTracks[1]);
  // Start-up loads just the first two tracks.
  for (int i = 2; i <= 20; ++i) EXPECT_FALSE(MusicTracks[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(CurrentTrack, 0);  // the menu music plays
  EXPECT_NE(MusicChannel, nullptr);
}

TEST(HeroAnimations, TheBuiltInRows) {
  FillHeroAnimTable();
  // Column 0 of a row holds the number of frames and the frames follow from column 1. With 31
  // columns, a row has room for 30 frames.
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
  // A run-up of 11 frames, four swings of 4 and a last swing cut to 3 make 11 + 16 + 3 = 30, which
  // fills the row exactly.
  std::vector<int32_t> spin = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
  for (int i = 0; i < 4; ++i) spin.insert(spin.end(), {28, 27, 28, 29});
  spin.insert(spin.end(), {28, 27, 28});
  EXPECT_EQ(row(14), spin);
  EXPECT_EQ(row(15), spin);
  // Parentheses, not braces: five times frame 55, a held pose, and in the next line ten times
  // frame 16.
  EXPECT_EQ(row(16), (std::vector<int32_t>(5, 55)));
  EXPECT_EQ(row(17), (std::vector<int32_t>(10, 16)));
  EXPECT_EQ(row(18), (std::vector<int32_t>{56, 57, 58, 59, 60, 61, 62, 63, 56}));
  // The rows after 18 up to the last, 100, have no built-in animation and must stay zero.
  for (int r = 19; r < 101; ++r)
    for (int c = 0; c < 31; ++c) ASSERT_EQ(HeroAnimTable[r][c], 0);
  EXPECT_EQ(HeroAnimTable[14][30], 28);
  // The table is a global, so it is emptied again for the tests that follow.
  ResetGameState();
}

}  // namespace
