// SIGTERM and SIGHUP, as the desktop sends them at logout and shutdown, to a
// game in play in a child process: it saves the slot with the level's state
// and the options, and ends without a question.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "frame/game_main.h"
#include "frame/game_state.h"
#include "platform/files.h"
#include "platform/system.h"
#include "support/demo_fixture.h"
#include "world/save_slots.h"

namespace {

struct SignalCase {
  const char* name;
  int signal;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class CloseSignal : public testsupport::DemoGameTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(CloseSignal, SavesTheLevelInPlayAndEnds) {
  constexpr char kReady = 'r', kGo = 'g';
  constexpr int kEndedBySave = 10, kNeverEnded = 2;
  SaveEnabled = 1;
  PlayerName = "Tester";
  SlotFolder = AppDataDir + "save\\save 1";
  ASSERT_TRUE(pf::CreateFolder(SlotFolder));
  StartDemoLevel(2);  // loading the level saved the slot as it began
  for (int pass = 0; pass < 30; ++pass) testsupport::RunOnePass();
  // The level's state since then.
  Score = 4321;
  Gold = 17;
  Tickets = 3;
  HeroHp = 42;
  Lives = 2;
  ASSERT_EQ(ScreenName, "game");
  ASSERT_FALSE(std::filesystem::exists(AppDataDir + "options.dat"));

  int ready[2], go[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The game as the program runs it: the signals caught, then main-loop
    // passes, each of which polls the window's state first.
    pf::CatchCloseSignals();
    char byte = kReady;
    if (write(ready[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1) _exit(kNeverEnded + 1);
    try {
      for (int pass = 0; pass < 5; ++pass) testsupport::RunOnePass();
    } catch (const ProgramExit& e) {
      _exit(kEndedBySave + e.status);
    }
    _exit(kNeverEnded);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  ASSERT_EQ(kill(child, GetParam().signal), 0);
  // The signal is pending before the child reads this, so it has been
  // handled by the time the child's first pass polls.
  byte = kGo;
  ASSERT_EQ(write(go[1], &byte, 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  ASSERT_EQ(WEXITSTATUS(status), kEndedBySave);

  // The slot holds the level as it was at the signal.
  Score = Gold = Tickets = 0;
  PersList.Clear();
  LoadSlot(1);
  EXPECT_EQ(PlayerName, "Tester");
  EXPECT_EQ(Score, 4321);
  EXPECT_EQ(Gold, 17);
  EXPECT_EQ(Tickets, 3);
  EXPECT_EQ(StartLevel, 2);
  ASSERT_EQ(PersList.Count(), 1u);
  EXPECT_EQ(PersList.First()->HEALTH, 42);
  EXPECT_EQ(PersList.First()->LIFE, 2);
  EXPECT_TRUE(std::filesystem::exists(AppDataDir + "options.dat"));
}

INSTANTIATE_TEST_SUITE_P(Signals, CloseSignal,
                         ::testing::Values(SignalCase{"Sigterm", SIGTERM}, SignalCase{"Sighup", SIGHUP}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

}  // namespace
