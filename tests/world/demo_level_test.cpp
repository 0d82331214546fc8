// The demo world from the data folder, built with the level kit and loaded
// by the game headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "levelkit.h"
#include "support/world_fixture.h"
#include "world/level_file.h"
#include "world/world_loader.h"

namespace fs = std::filesystem;

namespace {

// Climbs from tests/world to tests to the project root, then down to the data. This needs __FILE__
// to be a path that still resolves when the test runs.
fs::path World0() {
  return fs::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "world" / "0";
}

// Binary mode keeps line ends and map bytes as they are. The check is not fatal, so a missing file
// marks the test failed and yields an empty string.
std::string ReadSourceFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing " << p;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class DemoWorldTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The world's text files as they are, its levels and map built.
    for (const auto& entry : fs::recursive_directory_iterator(World0())) {
      if (!entry.is_regular_file()) continue;
      const fs::path rel = fs::relative(entry.path(), World0());
      const std::string text = ReadSourceFile(entry.path());
      // Only files directly in level/ are compiled. The stem must be a number, because std::stoi
      // throws otherwise; "-1.txt" gives "-1.lvl" and level -1.
      if (rel.parent_path() == "level" && rel.extension() == ".txt") {
        Write("world/0/level/" + rel.stem().string() + ".lvl", levelkit::CompileLevelText(text));
        levels.push_back(std::stoi(rel.stem().string()));
      } else if (rel == "map.txt") {
        Write("world/0/map.dat", levelkit::EncodeWorldMap(levelkit::ParseWorldMapText(text)));
      } else if (rel.extension() != ".txt") {
        // Any other text file is left out of the built world; the rest is copied byte for byte.
        Write("world/0/" + rel.string(), text);
      }
    }
    // The first string is the folder under world/, so it must match the "world/0/" prefix written
    // above.
    WorldTable[0] = {"0", "main"};
    CurrentWorld = -1;
    LoadWorld(0);
  }
  // Filled in directory order, which is unspecified, so tests must not rely on the order of the
  // levels.
  std::vector<int32_t> levels;
};

TEST_F(DemoWorldTest, LevelOneStartsTheHeroOnTheMeadowWithTwoFairiesToFind) {
  LastWay = 0;
  testing::internal::CaptureStderr();
  LoadLevel(1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  // "item tip=hero-start x=100 y=850"
  EXPECT_EQ(HeroX, 100.0f);
  // The start item's y of 850 plus 27, the same shift that turns 300 into 327 in the golden level.
  EXPECT_EQ(HeroY, 877.0f);
  EXPECT_EQ(HeroDir, 1);
  // "areas count=2": Meadow, 2048 wide, and Burrow beside it.
  std::vector<std::shared_ptr<SType>> areas;
  for (const auto& a : AreaList) areas.push_back(a);
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[0]->name, "Meadow");
  EXPECT_EQ(areas[0]->y, 232);
  EXPECT_EQ(areas[0]->size, 2048);
  EXPECT_EQ(areas[1]->name, "Burrow");
  // Areas after the first run leftwards: 1024 of width plus a gap of 100 puts the second at -1124.
  EXPECT_EQ(areas[1]->x, -1124);
  EXPECT_EQ(CurrentArea, 1);
  EXPECT_EQ(AreaRight, 2048);
  // "Take the two fairies": no quest zone, two fairies of id 0 on the meadow.
  EXPECT_EQ(QuestMode, 0);
  EXPECT_EQ(FairiesLeft, 2);
}

TEST_F(DemoWorldTest, EveryLevelLoadsWhole) {
  ASSERT_EQ(levels.size(), 6u);  // 1..5 and the depot, -1
  for (int32_t n : levels) {
    // The expected counts come from the source text, so editing a demo level needs no change here
    // unless a level file is added or removed.
    const levelkit::Level source = levelkit::ParseLevelText(
        ReadSourceFile(World0() / "level" / (std::to_string(n) + ".txt")));
    testing::internal::CaptureStderr();
    LoadLevel(n);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "level " << n;
    EXPECT_EQ(LevelNumber, n);
    EXPECT_EQ(ScriptList.Count(), source.scripts.records.size()) << n;
    EXPECT_EQ(WallRecordList.Count(), source.walls.records.size()) << n;
    EXPECT_EQ(BackRecordList.Count(), source.decorations.records.size()) << n;
    EXPECT_EQ(TriggerList.Count(), source.zones.records.size()) << n;
    EXPECT_EQ(EnemyRecordList.Count(), source.enemies.records.size()) << n;
    EXPECT_EQ(AreaList.Count(), source.areas.records.size()) << n;
    // Items may shrink in number, since contents lying on a chest are merged into it and subject
    // spawns move to their own list. The other lists must match exactly.
    EXPECT_LE(UseRecordList.Count(), source.items.records.size()) << n;
  }
}

}  // namespace
