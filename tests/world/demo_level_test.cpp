// The first level of the demo world, rebuilt record by record from its text
// source (data/world/0/level/1.txt on the level-kit branch) until the level
// builder can make the real file here: loading it headless must give the
// hero's start, the two areas and the goal that the source describes.
#include <gtest/gtest.h>

#include <vector>

#include "frame/game_state.h"
#include "support/world_fixture.h"
#include "world/level_file.h"

namespace {

using testsupport::LevelSource;

LevelSource MeadowPath() {
  LevelSource level;
  level.scripts = {{"welcome", "area-text 1 talk", "text 2 talk hx hy-60", "delete"},
                   {"hint", "!", "talk 3 talk hx hy-60"}};
  level.useSet = 1;
  level.slots[1] = {3, "slime", 0, 4, 1};
  level.slots[2] = {2, "bat", 0, 1, 1};
  level.slots[3] = {1, "spiker", 0, 1, 3};
  level.slots[4] = {19, "turret", 10, 0, 5};
  level.slots[5] = {18, "boss", 0, 5, 5};
  for (int x = 25; x <= 2025; x += 50)
    if (x < 750 || x > 850) level.walls.push_back({1 + (x / 50) % 4, x, 975, 0, 0, 0, ""});
  level.backs = {{1, 120, 925}, {2, 380, 925}, {9, -1050, 925}};
  level.Item(1, 100, 850)
      .Item(51, 180, 905, 1, "1")
      .Item(26, 250, 920)
      .Item(26, 300, 920)
      .Item(11, 525, 870)
      .Item(7, 1100, 820)
      .Item(2, 1500, 902, 1)
      .Item(52, 1440, 920, 0, "hint")
      .Item(7, 1850, 880)
      .Item(9, 2010, 905, 2)
      .Item(2, -1000, 902, 1)
      .Item(23, -420, 910)
      .Item(10, -180, 900, 1)
      .Item(32, -700, 770);
  level.Zone(13, 200, 600, 2).Zone(14, 260, 600, 1).Zone(13, -900, 600, 3).Zone(14, -840, 600, 2);
  level.enemies = {{1, 1300, 920}, {1, 1850, 920}, {2, -600, 700}};
  level.areaTop = 232;
  level.areaWidth = 2048;
  level.areas = {"Meadow", "Burrow"};
  return level;
}

class DemoLevelTest : public testsupport::WorldTest {};

TEST_F(DemoLevelTest, LevelOneStartsTheHeroOnTheMeadowWithTwoFairiesToFind) {
  WriteLevel(1, MeadowPath());
  LastWay = 0;
  LoadLevel(1);

  EXPECT_EQ(HeroX, 100.0f);
  EXPECT_EQ(HeroY, 877.0f);  // the start item's y + 27
  EXPECT_EQ(HeroDir, 1);
  EXPECT_EQ(CurrentArea, 1);
  EXPECT_EQ(AreaLeft, 0);
  EXPECT_EQ(AreaRight, 2048);
  EXPECT_EQ(AreaTop, 232);

  std::vector<std::shared_ptr<SType>> areas;
  for (const auto& a : AreaList) areas.push_back(a);
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[0]->name, "Meadow");
  EXPECT_EQ(areas[0]->size, 2048);
  EXPECT_EQ(areas[1]->name, "Burrow");
  EXPECT_EQ(areas[1]->n, 2);
  EXPECT_EQ(areas[1]->x, -1124);
  EXPECT_EQ(areas[1]->size, 1024);

  EXPECT_EQ(QuestMode, 0);
  EXPECT_EQ(FairiesLeft, 2);
  EXPECT_EQ(EnemyList.Count(), 2u);  // those of the meadow
  EXPECT_EQ(UseList.Count(), 10u);
  EXPECT_EQ(ExitX, 2010);
}

}  // namespace
