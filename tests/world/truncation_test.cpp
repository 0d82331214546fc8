// Files cut short: every level of the demo world and a slot and a score file
// as the game writes them, cut at every byte offset, are refused by the
// game's own failure rule: a level with its message and the previous level's
// objects kept, a slot with nothing read from it (or read from the next good
// copy), the score table with the defaults.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "frame/text_sets.h"
#include "platform/files.h"
#include "support/demo_fixture.h"
#include "support/saves_fixture.h"
#include "world/high_scores.h"
#include "world/level_file.h"
#include "world/save_slots.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes, size_t length) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(length));
}

class TruncatedLevels : public testsupport::DemoGameTest {};

constexpr const char* kMessage = "Error: level 99! Please, reinstall the game!";

TEST_F(TruncatedLevels, EveryCutOfEveryDemoLevelKeepsThePreviousLevel) {
  const fs::path folder = fs::path(gameFolder.path()) / "world" / "0" / "level";
  std::vector<fs::path> levels;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".lvl") levels.push_back(e.path());
  ASSERT_GE(levels.size(), 4u);
  StartDemoLevel(1);
  const size_t walls = WallRecordList.Count(), items = UseRecordList.Count();
  const size_t backs = BackRecordList.Count(), scripts = ScriptList.Count();
  ASSERT_GT(walls, 0u);
  const fs::path cutPath = folder / "99.lvl";
  SaveEnabled = 0;  // no slot or score save after each load: only the refusal counts here
  int cuts = 0;
  for (const fs::path& level : levels) {
    const std::vector<uint8_t> bytes = ReadBytes(level);
    ASSERT_GT(bytes.size(), 16u) << level;
    testing::internal::CaptureStderr();
    for (size_t length = 0; length < bytes.size(); ++length) {
      SCOPED_TRACE(level.filename().string() + " cut to " + std::to_string(length));
      WriteBytes(cutPath, bytes, length);
      LoadLevel(99);
      ASSERT_EQ(LevelNumber, 99);
      ASSERT_EQ(WallRecordList.Count(), walls);
      ASSERT_EQ(UseRecordList.Count(), items);
      ASSERT_EQ(BackRecordList.Count(), backs);
      ASSERT_EQ(ScriptList.Count(), scripts);
      ++cuts;
    }
    // One damage message for every cut.
    const std::string err = testing::internal::GetCapturedStderr();
    size_t messages = 0;
    for (size_t at = err.find(kMessage); at != std::string::npos; at = err.find(kMessage, at + 1)) ++messages;
    EXPECT_EQ(messages, bytes.size()) << level;
  }
  RecordProperty("levelCuts", cuts);
}

class TruncatedSaves : public testsupport::SavesTest {
 protected:
  void SetUp() override {
    SavesTest::SetUp();
    SaveEnabled = 1;
    WorldTable[0] = {"demo", "main"};
    WriteGameFile("lang/id.sss", "score\n");
    std::string set = "heading\nunused\n";
    for (int r = 1; r <= 10; ++r) set += "name " + std::to_string(r) + "\n";
    WriteGameFile("lang/score.sss", set);
    LoadGameTexts();
    fs::create_directories(UserPath("save"));
  }
};

TEST_F(TruncatedSaves, EveryCutOfASlotIsReadFromNoCopyOrTheNextGoodOne) {
  PlayerName = "cut";
  Score = 4321;
  Gold = 77;
  SlotFolder = AppDataDir + "save\\save 1";
  pf::CreateFolder(SlotFolder);
  SaveSlot();
  const std::vector<uint8_t> copy = ReadBytes(UserPath("save/save 1/save 0"));
  ASSERT_GT(copy.size(), 16u);
  for (size_t length = 0; length < copy.size(); ++length) {
    SCOPED_TRACE(length);
    // Every copy cut: nothing of the slot is taken.
    for (int k = 0; k < 4; ++k)
      WriteBytes(UserPath("save/save 1/save " + std::to_string(k)), copy, length);
    Score = -7;
    Gold = -7;
    LoadSlot(1);
    ASSERT_EQ(Score, -7);
    ASSERT_EQ(Gold, -7);
    // Only the first copy cut: the second one is read.
    WriteBytes(UserPath("save/save 1/save 1"), copy, copy.size());
    LoadSlot(1);
    ASSERT_EQ(Score, 4321);
    ASSERT_EQ(Gold, 77);
  }
}

TEST_F(TruncatedSaves, EveryCutOfTheScoreFileGivesTheDefaults) {
  PlayerName = "cut";
  LoadHighScores();
  InsertHighScore(3000000);
  SaveHighScores();
  const std::vector<uint8_t> file = ReadBytes(UserPath("save/HiScore.dat"));
  ASSERT_GT(file.size(), 16u);
  for (size_t length = 0; length < file.size(); ++length) {
    SCOPED_TRACE(length);
    WriteBytes(UserPath("save/HiScore.dat"), file, length);
    // As at start-up: the table is read into an empty one.
    HiScoreNames.fill("");
    HiScoreValues.fill(0);
    LoadHighScores();
    ASSERT_EQ(HiScoreNames[1], "name 1");
    ASSERT_EQ(HiScoreValues[1], 1000000);
    ASSERT_EQ(HiScoreValues[10], 1000);
  }
}

}  // namespace
