// A replay of scripted input on demo level 1 (Meadow Path), compared with the
// state it is expected to end in.
//
// The run: the level is loaded as a new game loads it (three lives, no
// score), the random generator is seeded with 1 and the clock is manual (17
// ms a frame). Then the hero walks right from the start, jumps onto the
// stone step and on to the high ledge (its pouch of gold), walks over the
// mossy block and drops onto the slime below, leaps the low stone that pens
// it and the gap in the floor beyond (the gap bonus), jumps from the floor onto the plank walk (the second pouch), from
// the planks onto the crumbling crates (the third pouch, and with it the
// extra life), runs off their far end back down to the floor, past the door
// to the low stone before the far meadow, and stands still. About five hundred frames in all.
//
// The final state is compared with tests/play/replay_level1.expected, one
// "name value" line per value, together with the hero's position at a few
// frames on the way. When the game's rules change on purpose, write the file
// anew from a run:
//
//   VORLEN_UPDATE_REPLAY=1 build/tests/test_play --gtest_filter='Replay.*'
//
// and look at the difference before committing it. The input below is in the
// script form of tools/herotrace, so
//   herotrace --level game/world/0/level/1.lvl script.txt
// shows the same run frame by frame.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "input_script.h"
#include "platform/random.h"
#include "support/demo_fixture.h"
#include "support/expected_file.h"

namespace fs = std::filesystem;

namespace {

// Frames, and the keys held during them; a key not held in the line before
// is pressed anew.
constexpr const char* kLevel1Input = R"(
45 right          # walk from the start to the stone step
1 right jump      # onto the step
38 right
1 right jump      # onto the high ledge: the first pouch
100 right         # over the mossy block, down onto the slime below (stomped), to the low stone
1 right jump      # over the low stone and the gap beyond it: 250 points
45 right
1 right jump      # from the floor onto the plank walk: the second pouch
70 right
1 right jump      # onto the crates: the third pouch and an extra life
150 right         # off the crates, down to the floor, past the door
30                # let go and stand
)";

// Frames at which the hero's position is noted on the way.
constexpr int kCheckpointStep = 100;

// The shortest text that reads back as the same float.
std::string FloatText(float v) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : "?";
}


fs::path ExpectedFile() { return fs::path(__FILE__).parent_path() / "replay_level1.expected"; }

class Replay : public testsupport::DemoGameTest {
 protected:
  // Runs the input and gives the state lines.
  std::string RunInput(const std::string& input) {
    std::ostringstream out;
    const inputscript::Script script = inputscript::ParseScriptText(input);
    EXPECT_TRUE(script.unknownWords.empty()) << "unknown key " << script.unknownWords.front();
    const int keys[inputscript::kKeyCount] = {KeyLeft, KeyRight, KeyJump, KeyUse, 13};
    inputscript::Stretch before;
    int frame = 0;
    for (const inputscript::Stretch& s : script.stretches) {
      inputscript::ForEachKeyChange(before, s, [&](inputscript::Key k, bool down) {
        if (down)
          Hold(keys[k]);
        else
          Release(keys[k]);
      });
      before = s;
      for (int i = 0; i < s.frames; ++i) {
        RunFrames(1);
        if (++frame % kCheckpointStep == 0)
          out << "at " << frame << " HeroX " << FloatText(HeroX) << " HeroY " << FloatText(HeroY) << "\n";
      }
    }
    out << "Frames " << frame << "\n";
    out << "HeroX " << FloatText(HeroX) << "\n";
    out << "HeroY " << FloatText(HeroY) << "\n";
    out << "HeroSX " << FloatText(HeroSX) << "\n";
    out << "HeroSY " << FloatText(HeroSY) << "\n";
    out << "HeroDir " << HeroDir << "\n";
    out << "HeroState " << HeroState << "\n";
    out << "HeroAct " << HeroAct << "\n";
    out << "HeroJump " << HeroJump << "\n";
    out << "HeroHp " << HeroHp << "\n";
    out << "Lives " << Lives << "\n";
    out << "Score " << Score << "\n";
    out << "Treasure " << Treasure << "\n";
    out << "Gold " << Gold << "\n";
    out << "FairiesLeft " << FairiesLeft << "\n";
    out << "LevelNumber " << LevelNumber << "\n";
    out << "CurrentArea " << CurrentArea << "\n";
    out << "ScreenName " << ScreenName << "\n";
    out << "Scripts " << ScriptList.Count() << "\n";
    out << "Walls " << WallList.Count() << "\n";
    return out.str();
  }
};

TEST_F(Replay, LevelOneEndsInTheExpectedState) {
  pf::SeedRnd(1);
  StartDemoLevel(1);
  const std::string state = RunInput(kLevel1Input);

  // What the run must show whatever the file says: the hero went right
  // across the meadow and stands on its floor (a row at y 975), alive, in
  // the first area; the scripts paid the gap bonus, the three pouches and
  // the extra life (coins and items on the way may add to them).
  EXPECT_GT(HeroX, 1500.0f);
  EXPECT_EQ(HeroY, 927.75f);
  EXPECT_EQ(HeroJump, 0);
  EXPECT_EQ(HeroState, 0);
  EXPECT_GT(HeroHp, 0);
  EXPECT_GE(Score, 250);
  EXPECT_GE(Gold, 3);
  EXPECT_GE(Lives, 4);
  EXPECT_EQ(LevelNumber, 1);
  EXPECT_EQ(CurrentArea, 1);

  testsupport::ExpectMatchesFile(ExpectedFile(), state);
}

}  // namespace
