// Test set-up for the script: the headless platform with no pending input, a
// clean game state on the game screen, a
// temporary game folder holding the world "demo" (id "7", row 0 of the world
// table), a seeded random generator, yes/no questions answered no, and probe
// statement words:
//   probe-count        counts its runs in ScriptTest::probeRuns
//   probe-screen NAME  changes ScreenName (as a cutscene or help screen would)
//   probe-bin NAME     runs the bin script NAME (as entering an area runs "know")
//   probe-unload       empties every block and ScriptList (as a level load does)
//   probe-cups         applies the cup skills (as taking a cup does)
//   probe-words ...    keeps its words 2 to 5 in ScriptTest::probeWords
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/records.h"
#include "support/platform_fixture.h"

namespace testsupport {

class ScriptTest : public ::testing::Test {
 public:
  static int probeRuns;
  static std::vector<std::string> probeWords;

 protected:
  void SetUp() override;
  void TearDown() override;

  // A file under the game folder ("cup/3.sss").
  void WriteGameFile(const std::string& relative, const std::string& text);
  // A file of the current world ("item/4.sss" is world/demo/item/4.sss).
  void WriteWorldFile(const std::string& relative, const std::string& text);

  // Appends a level script block as the level loader stores it: a blank is
  // added to every non-empty line that does not end in one.
  std::shared_ptr<SCType> AddBlock(const std::string& label, const std::vector<std::string>& lines);

  // Runs one line, with the trailing blank that every runner adds.
  int32_t Run(const std::string& line);
  // Runs lines in order from a reset skip counter, as a script file would.
  void RunLines(const std::vector<std::string>& lines);

  TempFolder folder_;

 private:
  std::string previousGameFolder_;
};

}  // namespace testsupport
