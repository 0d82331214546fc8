// The road through the demo world's map (level 4): coming back from a
// stage's exit marks it finished in the world progress, a finished stage
// takes down the fence before the next one and shows its sign (1, 2, 3, then
// 5), and the last stage's exit brings the hero home (the end cutscene) once.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "support/demo_fixture.h"
#include "world/level_file.h"
#include "world/world_loader.h"
#include "world/world_map.h"

namespace {

constexpr int32_t kMapSign = 54;

class DemoRoad : public testsupport::DemoGameTest {
 protected:
  static std::shared_ptr<WSType> Progress() {
    EnsureWorldProgress();
    for (const auto& w : WorldProgressList)
      if (w->world == CurrentWorldKey()) return w;
    return nullptr;
  }
  static size_t FenceBlocks(const std::string& name) {
    size_t n = 0;
    for (const auto& w : WallList) n += w->name == name ? 1 : 0;
    return n;
  }
  // The map-sign item of a stage shows its name, a line of the map's texts.
  static bool SignShown(const std::string& name) {
    for (const auto& u : UseList)
      if (u->tip == kMapSign && u->name == name) return u->hide == 0;
    return false;
  }
  static bool IslandOpen(int32_t stage) {
    for (const auto& s : SignList)
      if (s->stage == stage) return s->open == 1;
    return false;
  }
};

TEST_F(DemoRoad, StagesOpenInOrderAndTheLastEndsTheWorld) {
  struct Case {
    int32_t from;                  // the level whose exit led to the map
    std::vector<size_t> finished;  // world variables set before
    bool fence2, fence3, fence5, sign2, sign3, sign5, island2, island3, island5, ending;
  };
  const Case cases[] = {
      {0, {}, true, true, true, false, false, false, false, false, false, false},
      {1, {}, false, true, true, true, false, false, true, false, false, false},
      {2, {1}, false, false, true, true, true, false, true, true, false, false},
      {3, {1, 2}, false, false, false, true, true, true, true, true, true, false},
      {5, {1, 2, 3}, false, false, false, true, true, true, true, true, true, true},
      // Back on the map after the end: no second home-coming.
      {5, {1, 2, 3, 4, 5}, false, false, false, true, true, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from level " + std::to_string(c.from) + ", " + std::to_string(c.finished.size()) +
                 " finished before");
    ClearProgress();
    ReadMapFile(CurrentWorldFolder() + "\\map.dat");
    const std::shared_ptr<WSType> progress = Progress();
    ASSERT_NE(progress, nullptr);
    for (size_t g : c.finished) progress->GLOB[g] = 1;
    SceneFlags.fill(0);
    LevelNumber = c.from;
    LastWay = 0;
    LoadLevel(4);
    ScreenName = "game";
    RunFrames(1);
    EXPECT_EQ(FenceBlocks("fence2"), c.fence2 ? 4u : 0u);
    EXPECT_EQ(FenceBlocks("fence3"), c.fence3 ? 4u : 0u);
    EXPECT_EQ(FenceBlocks("fence5"), c.fence5 ? 4u : 0u);
    EXPECT_EQ(SignShown("3"), c.sign2) << "the sign of stage 2";
    EXPECT_EQ(SignShown("4"), c.sign3) << "the sign of stage 3";
    EXPECT_EQ(SignShown("6"), c.sign5) << "the sign of stage 5";
    EXPECT_EQ(IslandOpen(2), c.island2);
    EXPECT_EQ(IslandOpen(3), c.island3);
    EXPECT_EQ(IslandOpen(5), c.island5);
    EXPECT_EQ(ScreenName == "cutscene", c.ending);
    if (c.from != 0) {
      EXPECT_EQ(progress->GLOB[static_cast<size_t>(c.from)], 1) << "the stage is finished";
    }
    EXPECT_EQ(progress->GLOB[4], c.ending || c.finished.size() == 5 ? 1 : 0) << "the end is marked shown";
  }
}

}  // namespace
