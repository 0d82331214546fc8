/*
 * Drives the main loop through close requests and loss of the active window on the headless
 * platform. A test queues an event through hl, delivers it with pf::PollEvents and then runs
 * RunMainLoopPass, which reacts to it. The poll hook plays the user and presses keys while a close
 * question is open. The end of the program shows as a ProgramExit exception, so a test can go on
 * and check what was saved and closed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <filesystem>
#include <string>

#include "frame/game_main.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/game_fixture.h"
#include "support/ogg_writer.h"
#include "platform/audio.h"

namespace {

namespace hl = pf::headless;
// The key codes are the ASCII codes of the capital letters Y and N.
constexpr int kY = 89, kN = 78;

class AppEvents : public testsupport::GameTest {
 protected:
  // Answers every close question with the key; counts the questions seen.
  void AnswerWith(int key) {
    // The hook runs during polling, so it can answer a question that is waiting inside
    // RunMainLoopPass. Keys are pressed only while a question is open, and the depth is noted
    // before the key can close it.
    hl::SetPollHook([this, key](int) {
      if (CloseQuestionDepth() > 0) {
        asked = true;
        maxDepth = std::max(maxDepth, CloseQuestionDepth());
        hl::PressKey(key);
      }
    });
  }
  void RequestCloseNow() {
    // The poll merely takes the request in; the question or the exit follows in the next main loop
    // pass.
    hl::RequestClose();
    pf::PollEvents();
  }
  bool OptionsSaved() { return std::filesystem::exists(AppDataDir + "options.dat"); }

  bool asked = false;
  int maxDepth = 0;
};

TEST_F(AppEvents, CloseAnsweredNoGoesOnAsIfNothingHappened) {
  SetScreen("pretitle");
  AnswerWith(kN);
  RequestCloseNow();
  EXPECT_TRUE(RunMainLoopPass());
  EXPECT_TRUE(asked);
  EXPECT_EQ(ScreenName, "pretitle");
  EXPECT_EQ(FadeCounter, 249);  // the pass ran the screen
  EXPECT_FALSE(OptionsSaved());
}

TEST_F(AppEvents, CloseAnsweredYesSavesAndEnds) {
  OpenTestDisplay();
  SetScreen("title");
  MusicVolume = 40;
  AnswerWith(kY);
  RequestCloseNow();
  // A try block is used in place of EXPECT_THROW so that the exit status can be read from the
  // exception.
  try {
    RunMainLoopPass();
    FAIL() << "the program did not end";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 0);
  }
  EXPECT_TRUE(asked);
  // The music volume is the first Int32 of options.dat.
  EXPECT_EQ(Int32s(ReadUserFile("options.dat")).at(0), 40);
  EXPECT_FALSE(pf::DisplayIsOpen());
  EXPECT_EQ(CloseQuestionDepth(), 0);
}

TEST_F(AppEvents, CloseWhileInactiveSavesAndEndsWithoutAsking) {
  SetScreen("title");
  hl::SetInactive(true);
  pf::PollEvents();
  RunMainLoopPass();  // finds the window inactive
  ASSERT_EQ(MusicPaused, 1);
  // An N stands ready: if a question were asked, the program would go on and the expected exit
  // would not come.
  AnswerWith(kN);
  RequestCloseNow();
  EXPECT_THROW(RunMainLoopPass(), ProgramExit);
  EXPECT_FALSE(asked);
  EXPECT_TRUE(OptionsSaved());
}

TEST_F(AppEvents, CloseAfterTheWindowIsBackAsksAgain) {
  SetScreen("title");
  hl::SetInactive(true);
  pf::PollEvents();
  RunMainLoopPass();
  hl::SetInactive(false);
  pf::PollEvents();
  RunMainLoopPass();  // an active pass clears the paused state
  ASSERT_EQ(MusicPaused, 0);
  AnswerWith(kN);
  RequestCloseNow();
  EXPECT_TRUE(RunMainLoopPass());
  EXPECT_TRUE(asked);
}

TEST_F(AppEvents, CloseQuestionsNestAtMostThreeDeep) {
  SetScreen("title");
  // Every poll of the first questions brings another close request; then
  // each open question is answered no.
  int polls = 0;
  hl::SetPollHook([&](int) {
    maxDepth = std::max(maxDepth, CloseQuestionDepth());
    // Polls 1 to 19 each add a close request, and from poll 20 on an N answers whatever question
    // is open. Requests keep coming while three questions are open, which is what puts the depth
    // limit to the test.
    if (++polls < 20)
      hl::RequestClose();
    else if (CloseQuestionDepth() > 0)
      hl::PressKey(kN);
  });
  RequestCloseNow();
  EXPECT_TRUE(RunMainLoopPass());
  EXPECT_EQ(maxDepth, 3);
  EXPECT_EQ(CloseQuestionDepth(), 0);
  EXPECT_EQ(ScreenName, "title");
}

// One starting state, and in after the screen expected once the window is inactive.
struct InactiveCase {
  const char* name;
  const char* screen;
  int32_t worldMap;
  const char* after;
};
// GoogleTest calls this to show the parameter by name in its messages.
void PrintTo(const InactiveCase& c, std::ostream* os) { *os << c.name; }


class InactiveWindow : public AppEvents, public ::testing::WithParamInterface<InactiveCase> {};

TEST_P(InactiveWindow, StopsThePassAndPausesPlay) {
  const InactiveCase& c = GetParam();
  SetScreen(c.screen);
  WorldMapOn = c.worldMap;
  // Taken after SetScreen, so a later difference can only come from the passes themselves.
  const int32_t fade = FadeCounter;
  hl::SetInactive(true);
  pf::PollEvents();
  EXPECT_EQ(PollAppEvents(), 0);
  EXPECT_EQ(ScreenName, c.after);
  EXPECT_EQ(MusicPaused, 1);
  RunMainLoopPass();
  EXPECT_EQ(FadeCounter, fade);  // no screen work while inactive
  EXPECT_EQ(ScreenName, c.after);
  hl::SetInactive(false);
  pf::PollEvents();
  EXPECT_EQ(PollAppEvents(), 1);
}

// Of these cases only play itself, "game" with the world map off, moves to "main"; the others keep
// their screen.
INSTANTIATE_TEST_SUITE_P(
    Cases, InactiveWindow,
    ::testing::Values(InactiveCase{"Play", "game", 0, "main"},
                      InactiveCase{"WorldMap", "game", 1, "game"},
                      InactiveCase{"Title", "title", 0, "title"},
                      InactiveCase{"Pretitle", "pretitle", 0, "pretitle"},
                      InactiveCase{"Pause", "main", 0, "main"}),
    [](const ::testing::TestParamInfo<InactiveCase>& info) { return std::string(info.param.name); });

// Counts the events logged since the last ClearSoundLog.
int CountSounds(hl::SoundEvent::Type type) {
  int n = 0;
  for (const auto& e : hl::SoundLog()) n += e.type == type ? 1 : 0;
  return n;
}

TEST_F(AppEvents, MusicPausesOnceAndResumesInTheNextActivePass) {
  const auto ogg = testsupport::EncodeOggVorbis(testsupport::SineTone(440, 4410, 44100, 1), 1, 44100);
  gameFolder.Write("tone.ogg", std::string(ogg.begin(), ogg.end()));
  MusicChannel = pf::PlaySound(pf::LoadSound("tone.ogg", true));
  ASSERT_NE(MusicChannel, nullptr);
  SetScreen("title");
  // Drops the entries made by starting the tone, so the counts below cover the pause and resume
  // alone.
  hl::ClearSoundLog();
  hl::SetInactive(true);
  pf::PollEvents();
  // Three inactive passes must give a single pause event, since the pause is made on the change
  // and not per pass.
  for (int i = 0; i < 3; ++i) RunMainLoopPass();
  EXPECT_EQ(CountSounds(hl::SoundEvent::Pause), 1);
  EXPECT_EQ(CountSounds(hl::SoundEvent::Resume), 0);
  hl::SetInactive(false);
  pf::PollEvents();
  RunMainLoopPass();
  EXPECT_EQ(CountSounds(hl::SoundEvent::Resume), 1);
  EXPECT_EQ(MusicPaused, 0);
  // A second active pass shows that the resume is not repeated either.
  RunMainLoopPass();
  EXPECT_EQ(CountSounds(hl::SoundEvent::Pause), 1);
  EXPECT_EQ(CountSounds(hl::SoundEvent::Resume), 1);
}

TEST_F(AppEvents, InactiveWithoutMusicStillMarksThePause) {
  SetScreen("title");
  hl::SetInactive(true);
  pf::PollEvents();
  RunMainLoopPass();
  EXPECT_EQ(MusicPaused, 1);
  hl::SetInactive(false);
  pf::PollEvents();
  RunMainLoopPass();
  EXPECT_EQ(MusicPaused, 0);
}

TEST_F(AppEvents, ExitProgramClosesTheDisplayAndEnds) {
  OpenTestDisplay();
  // A folder named like the web shortcut is not opened; nothing fails.
  std::filesystem::create_directories(gameFolder.path() + "/play.url");
  gameFolder.Write("fscommand/launcher", "#!/bin/sh\n");
  EXPECT_THROW(ExitProgram(), ProgramExit);
  EXPECT_FALSE(pf::DisplayIsOpen());
}

}  // namespace
