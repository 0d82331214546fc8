/*
 * Puts the script globals into a known state before each test and resets them after it, and adds
 * probe words with which a script line can trigger or record an effect. SetUp resets first, then
 * registers the probes and writes the demo world, so the chosen values stand whatever the resets
 * clear. Tests add blocks or files and send lines through Run, and the row table leads from a word
 * to its probe function. Probes report through static members and game globals.
 */
#include "support/script_fixture.h"

#include "frame/game_state.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/random.h"
#include "script/dialog_hooks.h"
#include "script/runners.h"
#include "script/script_state.h"
#include "script/statements.h"
#include "support/game_fixture.h"

namespace testsupport {

// Static because the row table holds plain function pointers, which have no fixture object to
// write to; SetUp therefore clears both between tests.
int ScriptTest::probeRuns = 0;
std::vector<std::string> ScriptTest::probeWords;

namespace {

int32_t ProbeCount(const StatementArgs&) {
  ++ScriptTest::probeRuns;
  return 0;
}
int32_t ProbeScreen(const StatementArgs& a) {
  ScreenName = std::string(a.w2);
  return 0;
}
int32_t ProbeBin(const StatementArgs& a) {
  RunBinScript(a.w2);
  return 0;
}
int32_t ProbeCups(const StatementArgs&) {
  ApplyCupSkills();
  return 0;
}
int32_t ProbeUnload(const StatementArgs&) {
  // Emptying the strings first matters for a block that is still held elsewhere, such as through
  // the pointer AddBlock returned: clearing the list alone would leave its text intact.
  for (const auto& block : ScriptList)
    for (std::string& s : block->name) s.clear();
  ScriptList.Clear();
  return 0;
}

int32_t ProbeWords(const StatementArgs& a) {
  ScriptTest::probeWords = {std::string(a.w2), std::string(a.w3), std::string(a.w4),
                            std::string(a.w5)};
  return 0;
}

constexpr StatementRow kProbeRows[] = {
    {"probe-words", &ProbeWords},
    {"probe-count", &ProbeCount},
    {"probe-screen", &ProbeScreen},
    {"probe-bin", &ProbeBin},
    {"probe-unload", &ProbeUnload},
    {"probe-cups", &ProbeCups},
};

// An empty line stays empty, "a" becomes "a ", and a line already ending in a blank is not given a
// second one.
std::string WithBlank(const std::string& line) {
  if (line.empty() || line.back() == ' ') return line;
  return line + " ";
}

}  // namespace

void ScriptTest::SetUp() {
  StartHeadlessPlatform();
  pf::headless::Reset();
  pf::FlushKeys();
  pf::FlushMouse();
  ResetGameState();
  ResetScriptState();
  AddStatementRows(kProbeRows);
  probeRuns = 0;
  probeWords.clear();
  // Tests never wait on the dialog box: questions are answered no.
  SetYesNoAsker([](const std::string&) { return 0; });
  previousGameFolder_ = pf::GameFolder();
  pf::SetGameFolder(folder_.path());
  pf::SeedRnd(12345);
  ScreenName = "game";
  WorldTable[0][0] = "demo";
  WorldTable[0][1] = "7";
  CurrentWorld = 0;
}

void ScriptTest::TearDown() {
  pf::headless::Reset();
  SetYesNoAsker(nullptr);
  pf::SetGameFolder(previousGameFolder_);
  ResetGameState();
  ResetScriptState();
}

void ScriptTest::WriteGameFile(const std::string& relative, const std::string& text) {
  folder_.Write(relative, text);
}

void ScriptTest::WriteWorldFile(const std::string& relative, const std::string& text) {
  folder_.Write("world/demo/" + relative, text);
}

std::shared_ptr<SCType> ScriptTest::AddBlock(const std::string& label,
                                             const std::vector<std::string>& lines) {
  auto block = std::make_shared<SCType>();
  block->name[0] = label;
  // Slot 0 is the label, so lines[0] lands in slot 1; lines past the last slot are dropped.
  for (size_t i = 0; i < lines.size() && i + 1 < block->name.size(); ++i)
    block->name[i + 1] = WithBlank(lines[i]);
  ScriptList.Append(block);
  return block;
}

int32_t ScriptTest::Run(const std::string& line) { return RunScriptLine(WithBlank(line)); }

void ScriptTest::RunLines(const std::vector<std::string>& lines) {
  // Reset once and not per line, so a skip count left by one line still reaches the next.
  ScriptSkip = 0;
  for (const std::string& line : lines) Run(line);
}

}  // namespace testsupport
