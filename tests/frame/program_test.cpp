// The real program, started as a child process with SDL's dummy drivers and
// a temporary per-user folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "support/platform_fixture.h"

#ifdef VORLEN_BINARY

namespace {

namespace fs = std::filesystem;

pid_t StartGame(const std::string& appData, const std::string& workDir) {
  pid_t pid = fork();
  if (pid == 0) {
    setenv("APPDATA", appData.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (chdir(workDir.c_str()) != 0) _exit(120);
    execl(VORLEN_BINARY, VORLEN_BINARY, static_cast<char*>(nullptr));
    _exit(121);
  }
  return pid;
}

// Waits (in real time: this is another process) until pred holds.
template <typename Pred>
bool WaitFor(Pred pred, int ms) {
  for (int waited = 0; waited < ms; waited += 20) {
    if (pred()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return pred();
}

TEST(Program, StartsCreatesItsFilesRunsAndEndsOnSigterm) {
  testsupport::TempFolder appData, work;
  // The smallest game folder start-up accepts: the main world and the cups.
  work.Write("world/main/data.pak", "0\nmain\n");
  fs::create_directories(fs::path(work.path()) / "cup");
  const std::string user = appData.path() + "/Drennic/Vorlen QXR/";
  pid_t pid = StartGame(appData.path(), work.path());
  ASSERT_GT(pid, 0);
  const bool started = WaitFor(
      [&] { return fs::is_directory(user + "save") && fs::is_regular_file(user + "options.dat"); },
      20000);
  EXPECT_TRUE(started);
  // Still running: starting up, or in its first screens.
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0);
  kill(pid, SIGTERM);
  const bool ended = WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 10000);
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  ASSERT_TRUE(ended);
  // Not killed by it: the game saved and ended on its own, as after a close
  // from the task bar.
  EXPECT_TRUE(WIFEXITED(status)) << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(fs::file_size(user + "options.dat"), 56u);
}

}  // namespace

#endif
