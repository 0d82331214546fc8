#include "script/runners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/game_state.h"
#include "platform/files.h"
#include "script/dialog_hooks.h"
#include "script/statements.h"
#include "support/script_fixture.h"

namespace {

using testsupport::ScriptTest;
using Words = std::vector<std::string>;

using LineTest = ScriptTest;

TEST_F(LineTest, WordsAreCutAtEveryBlank) {
  Run("probe-words a b c");
  EXPECT_EQ(probeWords, (Words{"a", "b", "c", ""}));
  Run("probe-words  a b");  // two blanks: an empty word 2
  EXPECT_EQ(probeWords, (Words{"", "a", "b", ""}));
  Run("probe-words 1 2 3 4 5 6 7");  // words after the fifth are ignored
  EXPECT_EQ(probeWords, (Words{"1", "2", "3", "4"}));
  Run(" probe-words 1");  // a line beginning with a blank has an empty word 1
  EXPECT_EQ(probeWords, (Words{"1", "2", "3", "4"}));
}

TEST_F(LineTest, TwoBlanksShiftTheOperands) {
  Lives = 5;
  Run("life + 1");
  EXPECT_EQ(Lives, 6);
  Run("life  + 1");  // word 2 is empty: the key is "1" and the empty word reads 0
  EXPECT_EQ(Lives, 0);
}

TEST_F(LineTest, LongLinesAreCut) {
  const std::string head = "probe-words ";
  std::string line = head + std::string(kMaxScriptLine, 'x') + " tail ";
  RunScriptLine(line);
  ASSERT_EQ(probeWords.size(), 4u);
  EXPECT_EQ(probeWords[0].size(), kMaxScriptLine - head.size());
  EXPECT_EQ(probeWords[1], "");
}

TEST_F(LineTest, FalseIfSkipsNestedIfsWithoutEvaluatingThem) {
  int asked = 0;
  SetYesNoAsker([&](const std::string&) {
    ++asked;
    return 1;
  });
  HeroX = 10.0f;
  RunLines({"if hero-x > 1000", "if yes-no 1 talk", "gold + 1", "end if", "gold + 10", "end if",
            "gold + 100"});
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(Gold, 100);
  EXPECT_EQ(ScriptSkip, 0);

  // A false if, then a true if, two end ifs and a statement.
  Gold = 0;
  RunLines({"if hero-x > 1000", "if hero-x < 1000", "end if", "end if", "gold + 1"});
  EXPECT_EQ(Gold, 1);

  // A true if lets its lines run; its end if is a line that does nothing.
  RunLines({"if yes-no 1 talk", "gold + 1", "end if", "end if", "gold + 1"});
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Gold, 3);
}

TEST_F(LineTest, UnknownConditionSkips) {
  RunLines({"if no-such-thing", "gold + 1", "end if", "score + 1"});
  EXPECT_EQ(Gold, 0);
  EXPECT_EQ(Score, 1);
}

TEST_F(LineTest, SkippingLooksOnlyAtTheLeadingCharacters) {
  // "ifx" and "if" without a blank open levels; "end ifx" closes one.
  RunLines({"if no-such-thing", "ifx", "gold + 1", "end ifx", "gold + 1", "end if", "score + 1"});
  EXPECT_EQ(Gold, 0);
  EXPECT_EQ(Score, 1);
  // " if" and "end" do not count while skipping.
  RunLines({"if no-such-thing", " if x", "end", "end if", "score + 1"});
  EXPECT_EQ(Score, 2);
}

using LevelScriptTest = ScriptTest;

TEST_F(LevelScriptTest, YieldStopsTheBlockForTheFrame) {
  AddBlock("a", {"gold + 1", "score + 1", "!", "life + 1"});
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(RunLevelScripts(), 0);
  EXPECT_EQ(Gold, 3);
  EXPECT_EQ(Score, 3);
  EXPECT_EQ(Lives, 0);
}

TEST_F(LevelScriptTest, DeleteRemovesTheBlockForGood) {
  auto block = AddBlock("door", {"gold + 1", "delete", "score + 1"});
  AddBlock("b", {"life + 1"});
  RunLevelScripts();
  RunLevelScripts();
  EXPECT_EQ(Gold, 1);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(Lives, 2);
  EXPECT_EQ(ScriptList.Count(), 1u);
  for (const std::string& s : block->name) EXPECT_EQ(s, "");
  RunNamedScript("door");
  EXPECT_EQ(Gold, 1);
}

TEST_F(LevelScriptTest, ReservedLabelsAndOtherScreensRunNothing) {
  AddBlock("init", {"gold + 1"});
  AddBlock("art", {"gold + 1"});
  AddBlock("initx", {"score + 1"});  // only the exact labels are reserved
  RunLevelScripts();
  EXPECT_EQ(Gold, 0);
  EXPECT_EQ(Score, 1);
  ScreenName = "main";
  RunLevelScripts();
  EXPECT_EQ(Score, 1);
}

TEST_F(LevelScriptTest, FalseIfOnTheLastLineDoesNotLeak) {
  std::vector<std::string> lines(23, "gold + 1");
  lines.push_back("if hero-x > 1000");
  AddBlock("a", lines);
  AddBlock("b", {"score + 1"});
  RunLevelScripts();
  EXPECT_EQ(Gold, 23);
  EXPECT_EQ(Score, 1);
  RunLevelScripts();
  EXPECT_EQ(Score, 2);  // and no leak into the next frame either
}

TEST_F(LevelScriptTest, ScreenChangeEndsEachBlockAfterItsLine) {
  AddBlock("a", {"gold + 1", "probe-screen cutscene", "gold + 10"});
  AddBlock("b", {"score + 1", "score + 10"});
  AddBlock("c", {"delete", "life + 1"});
  AddBlock("d", {"if hero-x > 1000", "tv-mode 1"});
  AddBlock("e", {"tv-mode 2"});
  RunLevelScripts();
  EXPECT_EQ(Gold, 1);
  EXPECT_EQ(Score, 1);   // later blocks still run their first line
  EXPECT_EQ(Lives, 0);
  EXPECT_EQ(ScriptList.Count(), 4u);  // the delete in a first line still removes
  EXPECT_EQ(TvMode, 2);  // each block starts from a reset skip counter
}

TEST_F(LevelScriptTest, LevelLoadEndsTheWalk) {
  AddBlock("a", {"gold + 1", "probe-unload", "gold + 10"});
  AddBlock("b", {"score + 1"});
  RunLevelScripts();
  EXPECT_EQ(Gold, 1);
  EXPECT_EQ(Score, 0);
  EXPECT_TRUE(ScriptList.Empty());
}

TEST_F(LevelScriptTest, NamedRunStartsAtLineTwoOfTheFirstMatch) {
  AddBlock("help", {"!", "gold + 1", "gold + 1", "!", "gold + 100"});
  AddBlock("help", {"score + 1"});
  RunLevelScripts();  // line 1 "!" keeps it out of the frame walk
  EXPECT_EQ(Gold, 0);
  EXPECT_EQ(Score, 1);
  RunNamedScript("help");
  EXPECT_EQ(Gold, 2);
  EXPECT_EQ(Score, 1);

  ScriptSkip = 5;
  RunNamedScript("nobody");
  EXPECT_EQ(ScriptSkip, 5);  // no block: the counter is not touched
  RunNamedScript("Help");
  EXPECT_EQ(ScriptSkip, 5);
}

TEST_F(LevelScriptTest, NamedRunStopsAtCutsceneAndRemovesAtDelete) {
  AddBlock("trap", {"", "gold + 1", "probe-screen cutscene", "gold + 1"});
  RunNamedScript("trap");
  EXPECT_EQ(Gold, 1);
  ScreenName = "help";  // other screens do not stop a named run
  AddBlock("gone", {"", "probe-screen menu", "score + 1", "delete", "score + 1"});
  RunNamedScript("gone");
  EXPECT_EQ(Score, 1);
  RunNamedScript("gone");
  EXPECT_EQ(Score, 1);
}

using FileRunnerTest = ScriptTest;

TEST_F(FileRunnerTest, ItemScriptTakesTheItemAtANonZeroResult) {
  WriteWorldFile("item/4.sss", "gold + 1\n!\ngold + 1\n");
  WriteWorldFile("item/5.sss", "gold + 10\ndelete\ngold + 10\n");
  WriteWorldFile("item/6.sss", "score + 1\nscore + 1\n");
  EXPECT_EQ(RunItemScript(4), 1);
  EXPECT_EQ(Gold, 1);
  EXPECT_EQ(RunItemScript(5), 1);
  EXPECT_EQ(Gold, 11);
  EXPECT_EQ(RunItemScript(6), 0);
  EXPECT_EQ(Score, 2);
  EXPECT_EQ(RunItemScript(7), 0);  // missing file
}

TEST_F(FileRunnerTest, ItemScriptStopsWhenTheScreenChanges) {
  WriteWorldFile("item/1.sss", "probe-screen wind\ngold + 1\n!\n");
  EXPECT_EQ(RunItemScript(1), 0);
  EXPECT_EQ(Gold, 0);
}

TEST_F(FileRunnerTest, BinAndVehicleScriptsRunTheWholeFile) {
  WriteWorldFile("bin/talk.sss", "!\ngold + 1\ndelete\ngold + 1\nprobe-screen main\ngold + 1");
  RunBinScript("talk");
  EXPECT_EQ(Gold, 3);

  WriteWorldFile("veh/3_k.sss", "score + 1\n");
  WriteWorldFile("veh/3_m.sss", "score + 10\n");
  WriteWorldFile("veh/3_a.sss", "score + 100\n!\nscore + 100\n");
  WriteWorldFile("veh/3_.sss", "score + 1000\n");
  RunVehicleScript(3, VehicleScriptKind::Keyboard);
  RunVehicleScript(3, VehicleScriptKind::Mouse);
  RunVehicleScript(3, VehicleScriptKind::Always);
  RunVehicleScript(3, 2);
  RunVehicleScript(3, -1);
  EXPECT_EQ(Score, 211);
}

TEST_F(FileRunnerTest, FairyScriptKnowsThePositionAndStopsOffTheGameScreen) {
  BValueX = -1.0f;
  RunQScript(10, 20);  // no file yet: nothing changes
  EXPECT_EQ(BValueX, -1.0f);
  WriteWorldFile("bin/q.sss", "gold = bx\nscore = by\n!\nlife + 1\nprobe-screen wind\nlife + 1\n");
  ForgetScriptFiles();  // as loading the world does
  EXPECT_EQ(RunQScript(10, 20), 0);
  EXPECT_EQ(BValueX, 10.0f);
  EXPECT_EQ(BValueY, 20.0f);
  EXPECT_EQ(Gold, 10);
  EXPECT_EQ(Score, 20);
  EXPECT_EQ(Lives, 1);
}

// A script file is read once; a missing one stays missing. Only loading the
// world again reads them anew.
TEST_F(FileRunnerTest, ScriptFilesAreReadOncePerWorldLoad) {
  WriteWorldFile("bin/count.sss", "gold + 1\n");
  RunBinScript("count");
  RunBinScript("absent");
  WriteWorldFile("bin/count.sss", "gold + 100\n");
  WriteWorldFile("bin/absent.sss", "score + 1\n");
  const int64_t reads = pf::FileReadCount();
  RunBinScript("count");
  RunBinScript("absent");
  EXPECT_EQ(pf::FileReadCount(), reads) << "no file is read again";
  EXPECT_EQ(Gold, 2);
  EXPECT_EQ(Score, 0);
  ForgetScriptFiles();
  RunBinScript("count");
  RunBinScript("absent");
  EXPECT_EQ(Gold, 102);
  EXPECT_EQ(Score, 1);
}

TEST_F(FileRunnerTest, LinesEndAtLineFeedsWithoutCarriageReturns) {
  WriteWorldFile("bin/crlf.sss", "gold + 1\r\n\r\nif gold = 1\r\nscore + 1\r\nend if\r\ngold + 1");
  RunBinScript("crlf");
  EXPECT_EQ(Gold, 2);
  EXPECT_EQ(Score, 1);
}

TEST_F(FileRunnerTest, OnlyLineFeedsEndLines) {
  // A zero byte is a character of its line: the comment runs on past it.
  WriteWorldFile("bin/zero.sss", std::string("/ note\0gold + 1\nscore + 1\n", 26));
  RunBinScript("zero");
  EXPECT_EQ(Gold, 0);
  EXPECT_EQ(Score, 1);
}

TEST_F(FileRunnerTest, EachRunStartsFromAResetSkipCounter) {
  WriteWorldFile("bin/x.sss", "gold + 1\n");
  ScriptSkip = 3;
  RunBinScript("x");
  EXPECT_EQ(Gold, 1);
}

TEST_F(FileRunnerTest, MissingFilesFoldersAndWorldsRunNothing) {
  folder_.Write("world/demo/bin/dir.sss/inner", "");
  RunBinScript("dir");
  RunBinScript("none");
  WriteWorldFile("bin/x.sss", "gold + 1\n");
  CurrentWorld = -1;
  RunBinScript("x");
  EXPECT_EQ(Gold, 0);
  CurrentWorld = 0;
  RunBinScript("x");
  EXPECT_EQ(Gold, 1);
}

using CupSkillTest = ScriptTest;

TEST_F(CupSkillTest, SkillsResetThenCupsRunInAscendingOrder) {
  WriteGameFile("cup/3.sss", "max-oxid 1000\nd-jump 1\n");
  WriteGameFile("cup/7.sss", "max-oxid + 500\nmich-speed = 2\n");
  Cups[3] = 1;
  Cups[7] = 1;
  Cups[9] = 1;  // no file: skipped
  Oxygen = 44;
  ApplyCupSkills();
  EXPECT_EQ(MaxOxygen, 1500);
  EXPECT_EQ(SkillDoubleJump, 1);
  EXPECT_EQ(HeroMaxSpeed, 2.0f);
  EXPECT_EQ(Oxygen, 44);

  // Without cup 3 its skills are back at their values without cups.
  Cups[3] = 0;
  ApplyCupSkills();
  EXPECT_EQ(MaxOxygen, 1400);
  EXPECT_EQ(SkillDoubleJump, 0);
}

TEST_F(CupSkillTest, DefaultsWithoutCups) {
  MaxOxygen = 1;
  SkillDoubleJump = SkillAbyss = SkillChi = SkillEye = SkillShield = SkillNinja =
      SkillFallMaster = 5;
  SkillKungFu = 5;
  HeroJumpSpeed = HeroMaxSpeed = 9.0f;
  ApplyCupSkills();
  EXPECT_EQ(MaxOxygen, 900);
  EXPECT_EQ(SkillDoubleJump, 0);
  EXPECT_EQ(SkillAbyss, 0);
  EXPECT_EQ(SkillChi, 0);
  EXPECT_EQ(SkillEye, 0);
  EXPECT_EQ(SkillShield, 0);
  EXPECT_EQ(SkillNinja, 0);
  EXPECT_EQ(SkillFallMaster, 0);
  EXPECT_EQ(SkillKungFu, 1);
  EXPECT_EQ(HeroJumpSpeed, 6.0f);
  EXPECT_EQ(HeroMaxSpeed, 1.64f);
}

using NestingTest = ScriptTest;

TEST_F(NestingTest, InnerRunEndingInAFalseIfSkipsTheOuterLines) {
  // Entering an area runs its "know" script before the statement returns.
  WriteWorldFile("bin/know.sss", "tv-mode 1\nif hero-x > 1000\ntv-mode 2\n");
  AddBlock("a", {"probe-bin know", "gold + 1", "end if", "score + 1"});
  RunLevelScripts();
  EXPECT_EQ(TvMode, 1);
  EXPECT_EQ(Gold, 0);
  EXPECT_EQ(Score, 1);
}

TEST_F(NestingTest, BalancedInnerRunLeavesTheOuterRunGoing) {
  WriteWorldFile("bin/know.sss", "if hero-x > 1000\ntv-mode 2\nend if\n");
  WriteWorldFile("item/1.sss", "probe-bin know\ngold + 1\n");
  EXPECT_EQ(RunItemScript(1), 0);
  EXPECT_EQ(Gold, 1);
  EXPECT_EQ(TvMode, 0);
}

TEST_F(NestingTest, RunsNestAtMostEightDeep) {
  WriteWorldFile("bin/nest.sss", "gold + 1\nprobe-bin nest\nscore + 1\n");
  RunBinScript("nest");
  EXPECT_EQ(Gold, kMaxScriptRunDepth);
  EXPECT_EQ(Score, kMaxScriptRunDepth);
  // The depth is given back: the next run nests as deep again.
  RunBinScript("nest");
  EXPECT_EQ(Gold, 2 * kMaxScriptRunDepth);
}

std::vector<float> gFairyPositions;
int32_t gFairyCalls = 0;

// "probe-q": runs the fairy script at a new position and notes the position
// the script then sees.
int32_t ProbeFairy(const StatementArgs&) {
  ++gFairyCalls;
  RunQScript(100 + gFairyCalls, 0);
  gFairyPositions.push_back(BValueX);
  return 0;
}
constexpr StatementRow kFairyProbe[] = {{"probe-q", &ProbeFairy}};

TEST_F(NestingTest, TooDeepFairyRunLeavesThePositionAlone) {
  AddStatementRows(kFairyProbe);
  gFairyPositions.clear();
  gFairyCalls = 0;
  BValueX = -1.0f;
  WriteWorldFile("bin/q.sss", "score + 1\n");
  WriteWorldFile("bin/deep.sss", "probe-bin deep\nprobe-q\n");
  RunBinScript("deep");
  // The deepest level's fairy run is refused: it neither runs nor moves the
  // position; every level above it runs it once.
  ASSERT_EQ(gFairyPositions.size(), static_cast<size_t>(kMaxScriptRunDepth));
  EXPECT_EQ(gFairyPositions.front(), -1.0f);
  EXPECT_EQ(gFairyPositions.back(), 100.0f + kMaxScriptRunDepth);
  EXPECT_EQ(Score, kMaxScriptRunDepth - 1);
}

TEST_F(NestingTest, TooDeepCupRunDoesNothing) {
  WriteGameFile("cup/1.sss", "life + 1\n");
  Cups[1] = 1;
  // Every level of the nest applies the cups; the deepest one is refused.
  WriteWorldFile("bin/deep.sss", "gold + 1\nprobe-bin deep\nprobe-cups\n");
  RunBinScript("deep");
  EXPECT_EQ(Gold, kMaxScriptRunDepth);
  EXPECT_EQ(Lives, kMaxScriptRunDepth - 1);
}

}  // namespace
