// A game frame runs from memory: after the first frame of a level, playing
// it touches no file.
#include <gtest/gtest.h>

#include "frame/game_state.h"
#include "platform/files.h"
#include "support/demo_fixture.h"

namespace {

class FrameFiles : public testsupport::DemoGameTest {};

TEST_F(FrameFiles, AThousandFramesOfDemoLevelOneReadNoFile) {
  StartDemoLevel(1);
  RunFrames(1);
  const int64_t after = pf::FileReadCount();
  // Walk to and fro on the meadow, more to the right than back (its left
  // edge opens the help page), jumping on the way, then stand.
  for (int i = 0; i < 6; ++i) {
    const bool right = i % 2 == 0;
    Hold(right ? 39 : 37);
    RunFrames(right ? 50 : 20);
    Hold(38);
    RunFrames(20);
    Release(38);
    RunFrames(right ? 50 : 20);
    Release(right ? 39 : 37);
  }
  RunFrames(479);
  EXPECT_EQ(ScreenName, "game");
  EXPECT_EQ(LevelNumber, 1);
  EXPECT_EQ(pf::FileReadCount(), after);
}

}  // namespace
