/*
 * Checks how map signs, progress records and level loading act on one another. The tests write a
 * map.dat, read it with ReadMapFile and then look at SignList and WorldProgressList, the shared
 * lists that the functions under test change. CurrentWorld picks whose progress is asked for. A
 * test has to create a progress record, by EnsureWorldProgress or by loading a level that has a
 * sign, before it touches Record().
 */
#include "world/world_map.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/game_state.h"
#include "platform/stream.h"
#include "support/world_fixture.h"
#include "world/level_file.h"

namespace {

class WorldMapTest : public testsupport::WorldTest {
 protected:
  // A map file of (x, y, stage, tip) records; count overrides the stored n.
  void WriteMap(const std::vector<std::array<int32_t, 4>>& signs, int64_t count = -1,
                size_t cutBytes = 0) {
    pf::ByteWriter w;
    // The test for an override is made in 64 bits, so 0x80000000 counts as given and turns
    // negative only in the cast to int32_t.
    w.WriteI32(static_cast<int32_t>(count >= 0 ? count : static_cast<int64_t>(signs.size())));
    for (const auto& s : signs)
      for (int32_t v : s) w.WriteI32(v);
    pf::Bytes data = w.Data();
    // Cuts from the end, so cutBytes may be at most 4 + 16 bytes per sign; more would wrap the
    // unsigned size.
    data.resize(data.size() - cutBytes);
    Write("world/main/map.dat", data);
  }
  static std::vector<std::shared_ptr<Sign>> Signs() {
    std::vector<std::shared_ptr<Sign>> out;
    for (const auto& s : SignList) out.push_back(s);
    return out;
  }
  static WSType& Record() { return *WorldProgressList.First(); }
};

TEST_F(WorldMapTest, SignsInFileOrderOpenForIslands) {
  EnsureWorldProgress();
  // Slot 50 lies in the middle of the array, so the sign for stage 7 opens wherever its island is
  // stored.
  Record().isle[50] = 7;
  WriteMap({{10, 20, 5, 1}, {30, 40, 7, 2}, {50, 60, 9, 3}});
  ReadMapFile("world\\main\\map.dat");
  auto signs = Signs();
  ASSERT_EQ(signs.size(), 3u);
  EXPECT_EQ(signs[0]->x, 10);
  EXPECT_EQ(signs[0]->y, 20);
  EXPECT_EQ(signs[0]->stage, 5);
  EXPECT_EQ(signs[0]->tip, 1);
  EXPECT_EQ(signs[2]->tip, 3);
  EXPECT_EQ(signs[0]->open, 0);
  EXPECT_EQ(signs[1]->open, 1);
  EXPECT_EQ(signs[2]->open, 0);
}

TEST_F(WorldMapTest, CountsBeyondTheFileReadTheWholeRecordsOnly) {
  WriteMap({{1, 1, 1, 1}, {2, 2, 2, 2}}, 1000000000);
  ReadMapFile("world\\main\\map.dat");
  EXPECT_EQ(SignList.Count(), 2u);
  // 4 + 32 - 3 leaves 33 bytes: the count, one whole record of 16 and 13 bytes that must not
  // become a sign.
  WriteMap({{1, 1, 1, 1}, {2, 2, 2, 2}}, -1, 3);  // the second record is cut
  ReadMapFile("world\\main\\map.dat");
  EXPECT_EQ(SignList.Count(), 1u);
  WriteMap({{1, 1, 1, 1}}, 0x80000000LL);  // negative
  ReadMapFile("world\\main\\map.dat");
  EXPECT_EQ(SignList.Count(), 0u);
}

TEST_F(WorldMapTest, MissingMapGivesNoSignsAndKeepsProgress) {
  // This earlier sign must vanish, which shows that a failed read still empties the list.
  Sign::Create(0, 0, 1);
  EnsureWorldProgress();
  Record().isle[3] = 8;
  ReadMapFile("world\\main\\map.dat");
  EXPECT_TRUE(SignList.Empty());
  EXPECT_EQ(Record().isle[3], 8);
}

TEST_F(WorldMapTest, LoadingALevelWithASignMakesItAnIsland) {
  WriteMap({{0, 0, 12, 0}});
  ReadMapFile("world\\main\\map.dat");
  LoadLevel(12);
  // The repeat would fill entry 99 if islands were not checked for duplicates.
  LoadLevel(12);
  EXPECT_EQ(SignList.First()->open, 1);
  ASSERT_EQ(WorldProgressList.Count(), 1u);
  EXPECT_EQ(Record().world, "main-id");
  EXPECT_EQ(Record().isle[100], 12);
  EXPECT_EQ(Record().isle[99], 0);  // once only
  LoadLevel(13);
  EXPECT_EQ(Record().isle[99], 0);  // no sign, no island
  EXPECT_EQ(HasIsle(12), 1);
  EXPECT_EQ(HasIsle(13), 0);
}

TEST_F(WorldMapTest, SecretsFillFromTheTop) {
  EnsureWorldProgress();
  AddSecret(4);
  AddSecret(6);
  AddSecret(4);
  EXPECT_EQ(Record().secret[100], 4);
  EXPECT_EQ(Record().secret[99], 6);
  EXPECT_EQ(Record().secret[98], 0);
  EXPECT_EQ(HasSecret(6), 1);
  EXPECT_EQ(HasSecret(5), 0);
  EXPECT_EQ(HasSecret(0), 1);  // 0 stands for an empty entry

  for (int32_t i = 0; i <= 100; ++i) Record().secret[i] = 1000 + i;
  EXPECT_EQ(HasSecret(0), 0);
  AddSecret(7);
  EXPECT_EQ(Record().secret[0], 7);  // a full set overwrites entry 0
  EXPECT_EQ(Record().secret[1], 1001);
}

TEST_F(WorldMapTest, WorldsKeepSeparateProgress) {
  // Both worlds share the folder "main" and differ in id, so progress must not be keyed by folder.
  WorldTable[1] = {"main", "other-id"};
  EnsureWorldProgress();
  Sign::Create(0, 0, 3);
  AddIsle(3);
  AddSecret(3);
  CurrentWorld = 1;
  EXPECT_EQ(HasIsle(3), 0);
  EXPECT_EQ(HasSecret(3), 0);
  EnsureWorldProgress();
  EXPECT_EQ(WorldProgressList.Count(), 2u);
  // Closed by hand, so that a later 1 can come only from the progress of the current world.
  SignList.First()->open = 0;
  OpenSignsFromProgress();
  EXPECT_EQ(SignList.First()->open, 0);
  CurrentWorld = 0;
  OpenSignsFromProgress();
  EXPECT_EQ(SignList.First()->open, 1);

  ClearProgress();
  EXPECT_TRUE(WorldProgressList.Empty());
  EXPECT_TRUE(SignList.Empty());
}

TEST_F(WorldMapTest, OpenSignsOfAStage) {
  Sign::Create(0, 0, 4);
  Sign::Create(0, 0, 5);
  Sign::Create(0, 0, 4);
  OpenSignsOfStage(4);
  auto signs = Signs();
  EXPECT_EQ(signs[0]->open, 1);
  EXPECT_EQ(signs[1]->open, 0);
  EXPECT_EQ(signs[2]->open, 1);
}

}  // namespace
