// Platform start and the system services: message box fallback and opening
// files with the desktop's handler.
#include "platform/system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/headless.h"
#include "support/platform_fixture.h"

namespace {

TEST(System, BackendIsTheOneStarted) {
  ASSERT_TRUE(pf::InitPlatform(pf::Backend::Headless));
  EXPECT_EQ(pf::CurrentBackend(), pf::Backend::Headless);
  ASSERT_TRUE(pf::InitPlatform(pf::Backend::Sdl));  // starting again replaces the first
  EXPECT_EQ(pf::CurrentBackend(), pf::Backend::Sdl);
  pf::ShutdownPlatform();
  pf::ShutdownPlatform();  // twice is harmless
}

TEST(System, SdlLeavesTheTerminationSignalsAlone) {
  ASSERT_TRUE(pf::InitPlatform(pf::Backend::Sdl));
  for (int sig : {SIGTERM, SIGINT}) {
    struct sigaction now;
    ASSERT_EQ(sigaction(sig, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << sig;
  }
  pf::ShutdownPlatform();
}

TEST(System, MessageBoxFallsBackToStandardError) {
  for (pf::Backend backend : {pf::Backend::Headless, pf::Backend::Sdl}) {
    ASSERT_TRUE(pf::InitPlatform(backend));
    ASSERT_TRUE(pf::OpenDisplay(640, 480, false, 0));  // the dummy driver cannot show one
    testing::internal::CaptureStderr();
    pf::ShowMessageBox("Vorlen", "A world is missing its header.", true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Vorlen: A world is missing its header.\n");
    pf::ShutdownPlatform();
  }
}

TEST(System, OpenWithDesktopNeedsAnExistingRegularFile) {
  testsupport::TempFolder folder;
  folder.Write("play.url", "[InternetShortcut]\n");
  mkdir((folder.path() + "/fscommand").c_str(), 0755);
  ASSERT_TRUE(pf::InitPlatform(pf::Backend::Headless));
  pf::headless::Reset();
  EXPECT_TRUE(pf::OpenWithDesktop(folder.path() + "/play.url"));  // starts nothing headless
  EXPECT_FALSE(pf::OpenWithDesktop(folder.path() + "/missing.url"));
  EXPECT_FALSE(pf::OpenWithDesktop(folder.path() + "/fscommand"));  // a folder
  EXPECT_FALSE(pf::OpenWithDesktop(folder.path() + "/../x/play.url"));
  // Headless, only the accepted file is on the record.
  EXPECT_EQ(pf::headless::OpenedFiles(), std::vector<std::string>({folder.path() + "/play.url"}));
  pf::headless::Reset();
  EXPECT_TRUE(pf::headless::OpenedFiles().empty());
  pf::ShutdownPlatform();
}

// With a stand-in xdg-open first on the search path, the file reaches it as one
// argument: no shell ever sees the name.
TEST(System, OpenWithDesktopPassesThePathAsOneArgument) {
  testsupport::TempFolder folder;
  const std::string log = folder.path() + "/args.txt";
  folder.Write("bin/xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\" >> '" + log + "'; done\n");
  chmod((folder.path() + "/bin/xdg-open").c_str(), 0755);
  const std::string name = "-a $(touch pwned); b.url";
  folder.Write(name, "x");

  const char* oldPath = std::getenv("PATH");
  const std::string savedPath = oldPath != nullptr ? oldPath : "";
  setenv("PATH", (folder.path() + "/bin:" + savedPath).c_str(), 1);
  ASSERT_TRUE(pf::InitPlatform(pf::Backend::Sdl));
  const bool opened = pf::OpenWithDesktop(folder.path() + "/" + name);
  setenv("PATH", savedPath.c_str(), 1);
  ASSERT_TRUE(opened);
  int status = 0;
  ASSERT_GT(wait(&status), 0);  // the handler is not waited for by the game; the test does
  pf::ShutdownPlatform();

  std::ifstream in(log);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "[" + folder.path() + "/" + name + "]\n");
}

}  // namespace
