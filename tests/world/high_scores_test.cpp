/*
 * Exercises the ten-row high score table by moving it between the global arrays and
 * save/HiScore.dat. Names and values sit in parallel arrays used from index 1, and default names
 * come from a game text set that must be loaded first. Tests either build a file by hand and load
 * it, or fill the arrays, save, and inspect the bytes. Resetting the state between a save and a
 * load makes sure that the values seen came from disk. The remaining tests cover inserting a
 * score, filling rows without a name, and writes that fail.
 */
#include "world/high_scores.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "frame/game_state.h"
#include "frame/text_sets.h"
#include "platform/stream.h"
#include "platform/text.h"
#include "support/saves_fixture.h"

namespace {

using testsupport::WithTrailer;

// Index 0 is padding, so that row r is compared with kDefaults[r] directly.
const int32_t kDefaults[11] = {0, 1000000, 500000, 250000, 100000, 50000, 25000, 10000, 5000, 2500, 1000};

class HighScores : public testsupport::SavesTest {
 protected:
  void SetUp() override {
    SavesTest::SetUp();
    // The ten names start at the third line of the set, so these two lines come first and must
    // never show up in the table.
    std::string set = "heading\nunused\n";
    for (int r = 1; r <= 10; ++r) set += "name " + std::to_string(r) + "\n";
    WriteGameFile("lang/id.sss", "score\n");
    WriteGameFile("lang/score.sss", set);
    // Must come after the two writes, since it reads those files.
    LoadGameTexts();
    std::filesystem::create_directories(UserPath("save"));
  }

  // A fresh game state, with the game's text sets read as at start-up.
  void Fresh() {
    // Clears the table in memory, so a load that did nothing could not pass on values left from
    // before.
    ResetState();
    LoadGameTexts();
  }

  // The score file of these rows.
  static pf::Bytes ScoreFile(const std::vector<std::pair<std::string, int64_t>>& rows) {
    // A row is a 32-bit name length, the name's bytes and a 64-bit score. No row count is stored,
    // so a file with too few rows shows only when the data runs out.
    pf::ByteWriter w;
    for (const auto& [name, score] : rows) {
      w.WriteCountedString(name);
      w.WriteI64(score);
    }
    return WithTrailer(w.Data());
  }

  static std::vector<std::pair<std::string, int64_t>> TenRows() {
    std::vector<std::pair<std::string, int64_t>> rows;
    // Scores run from 109 down to 100, and neither they nor the names match a default row, so a
    // wrong fallback is noticed.
    for (int r = 1; r <= 10; ++r) rows.emplace_back("p" + std::to_string(r), 110 - r);
    return rows;
  }

  void ExpectDefaults(const char* what) {
    for (size_t r = 1; r <= 10; ++r) {
      EXPECT_EQ(HiScoreNames[r], "name " + std::to_string(r)) << what << " row " << r;
      EXPECT_EQ(HiScoreValues[r], kDefaults[r]) << what << " row " << r;
    }
  }
};

TEST_F(HighScores, MissingFileGivesTheDefaultsWrittenAtOnce) {
  LoadHighScores();
  ExpectDefaults("in memory");
  ASSERT_TRUE(LoadUserFile("save/HiScore.dat"));

  // The second load starts from a cleared table and must find the file that the first one wrote.
  Fresh();
  LoadHighScores();
  ExpectDefaults("read back");
}

TEST_F(HighScores, DamagedFileIsReplacedByTheDefaults) {
  struct Case {
    const char* what;
    pf::Bytes file;
  };
  pf::Bytes flipped = ScoreFile(TenRows());
  // Bytes 0 to 3 hold the length 2, byte 4 is 'p' and byte 5 is '1', which becomes '0'. The rows
  // still parse, so only the trailer can reveal the change.
  flipped[5] ^= 1;
  auto nine = TenRows();
  // ScoreFile gives the nine rows a matching trailer, so the refusal has to come from the missing
  // tenth row.
  nine.pop_back();
  auto longName = TenRows();
  const Case cases[] = {
      {"a byte changed", flipped},
      {"nine rows", ScoreFile(nine)},
      {"empty", {}},
      {"a name longer than the file", [] {
         pf::ByteWriter w;
         // The trailer matches here too; the length itself has to be checked against the bytes
         // that are left.
         w.WriteI32(0x7FFFFFF0);
         return WithTrailer(w.Data());
       }()},
  };
  for (const Case& c : cases) {
    Fresh();
    WriteUserFile("save/HiScore.dat", c.file);
    LoadHighScores();
    ExpectDefaults(c.what);
    Fresh();
    LoadHighScores();  // the defaults were written at once
    ExpectDefaults(c.what);
  }
}

TEST_F(HighScores, ReadsTheRowsOfAGoodFile) {
  auto rows = TenRows();
  rows[0].second = 0x100000005LL;  // only the low 32 bits count
  rows[1].second = -2;
  WriteUserFile("save/HiScore.dat", ScoreFile(rows));
  LoadHighScores();
  EXPECT_EQ(HiScoreNames[1], "p1");
  EXPECT_EQ(HiScoreValues[1], 5);
  EXPECT_EQ(HiScoreValues[2], -2);
  EXPECT_EQ(HiScoreNames[10], "p10");
  EXPECT_EQ(HiScoreValues[10], 100);
}

TEST_F(HighScores, WritesOneByteACharacterAndTheSignExtendedScore) {
  FillDefaultHighScores();
  // Names are kept in code page 1251 in memory, one byte a character, so the stored length below
  // is 2 although the UTF-8 text takes 4 bytes.
  HiScoreNames[1] = pf::Utf8ToCp1251("Ёж");
  HiScoreValues[1] = -7;
  SaveHighScores();

  auto file = LoadUserFile("save/HiScore.dat");
  ASSERT_TRUE(file);
  pf::ByteReader r(*file);
  EXPECT_EQ(r.ReadI32(), 2);
  EXPECT_EQ(r.ReadU8(), 168);  // Ё in code page 1251
  EXPECT_EQ(r.ReadU8(), 230);  // ж
  EXPECT_EQ(r.ReadI64(), -7);
  EXPECT_EQ(r.ReadCountedString(), "name 2");

  Fresh();
  LoadHighScores();
  EXPECT_EQ(HiScoreNames[1], pf::Utf8ToCp1251("Ёж"));
  EXPECT_EQ(HiScoreValues[1], -7);
}

TEST_F(HighScores, SumThatWrapsIsStoredAsItsSignExtendedLowBits) {
  // Long names make the weighted sum pass 2^32 and leave bit 31 set.
  std::vector<std::pair<std::string, int64_t>> rows;
  for (size_t r = 1; r <= 10; ++r) {
    // Each row takes 4 + 1050 + 8 = 1062 bytes, 10620 in all. The weighted sum comes to about
    // 6.81e9; less 2^32 that leaves about 2.52e9, which is above 2^31 and so negative as a signed
    // 32-bit number.
    HiScoreNames[r] = std::string(1050, 'z');
    HiScoreValues[r] = 1000;
    rows.emplace_back(HiScoreNames[r], 1000);
  }
  SaveHighScores();
  const pf::Bytes want = ScoreFile(rows);
  uint64_t wide = 0;
  // Each byte counts times its offset from zero. The last 16 bytes are the trailer and stay out of
  // the sum; its final 8 bytes hold the stored value.
  for (size_t i = 0; i + 16 < want.size(); ++i) wide += i * want[i];
  pf::ByteReader trailer(want.data() + want.size() - 8, 8);
  const int64_t stored = trailer.ReadI64();
  ASSERT_GT(wide, 0x100000000ULL);
  ASSERT_LT(stored, 0);  // the sign extension of the wrapped 32-bit sum
  EXPECT_EQ(static_cast<uint32_t>(stored), static_cast<uint32_t>(wide));

  auto file = LoadUserFile("save/HiScore.dat");
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, want);
  Fresh();
  LoadHighScores();
  EXPECT_EQ(HiScoreNames[10], std::string(1050, 'z'));
}

TEST_F(HighScores, InsertFindsTheRowBelowEqualScores) {
  struct Case {
    int32_t score;
    int32_t row;  // 0: nothing changes
  };
  // An equal score goes below the one already there: 1000000 ties with row 1 and takes row 2,
  // while 1000 ties with row 10 and finds no place. 7000 falls between 10000 in row 7 and 5000 in
  // row 8.
  const Case cases[] = {{1000000, 2}, {1000001, 1}, {1000, 0}, {999, 0}, {7000, 8}, {1001, 10}};
  for (const Case& c : cases) {
    Fresh();
    FillDefaultHighScores();
    PlayerName = "new";
    InsertHighScore(c.score);
    for (int32_t r = 1; r <= 10; ++r) {
      size_t row = static_cast<size_t>(r);
      if (r == c.row) {
        EXPECT_EQ(HiScoreNames[row], "new") << c.score;
        EXPECT_EQ(HiScoreValues[row], c.score) << c.score;
      } else {
        // Rows above stay; rows below move one down; the last drops out.
        int32_t from = (c.row != 0 && r > c.row) ? r - 1 : r;
        // With 7000 in row 8, row 9 must hold "name 8" with 5000 and row 10 "name 9" with 2500;
        // "name 10" is gone.
        EXPECT_EQ(HiScoreNames[row], "name " + std::to_string(from)) << c.score << " row " << r;
        EXPECT_EQ(HiScoreValues[row], kDefaults[from]) << c.score << " row " << r;
      }
    }
  }
}

TEST_F(HighScores, DefaultsFillOnlyRowsWithoutAName) {
  // An empty name is what marks a row as free, so the score of 17 survives because the name is
  // set.
  HiScoreNames[3] = "kept";
  HiScoreValues[3] = 17;
  FillDefaultHighScores();
  EXPECT_EQ(HiScoreNames[3], "kept");
  EXPECT_EQ(HiScoreValues[3], 17);
  EXPECT_EQ(HiScoreNames[4], "name 4");
}

TEST_F(HighScores, WithoutTheScoreSetTheNamesStayEmpty) {
  GameTextSets.Clear();
  HiScoreValues[2] = 17;  // a row without a name keeps its score too
  LoadHighScores();
  EXPECT_EQ(HiScoreNames[1], "");
  // The default rows come from the set: without it nothing is filled in, but
  // the table is still written.
  EXPECT_EQ(HiScoreValues[1], 0);
  EXPECT_EQ(HiScoreValues[2], 17);
  EXPECT_TRUE(LoadUserFile("save/HiScore.dat"));
}

TEST_F(HighScores, FailedWriteIsReportedAndTheOldFileKept) {
  // A folder stands where the score file must be.
  std::filesystem::create_directories(UserPath("save/HiScore.dat/inside"));
  testing::internal::CaptureStderr();
  // Filling in the defaults also saves them, so the error appears without a call to
  // SaveHighScores.
  FillDefaultHighScores();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("HiScore.dat"), std::string::npos) << err;
  // The folder's content must survive, so a failed write may not clear the target path first.
  EXPECT_TRUE(std::filesystem::is_directory(UserPath("save/HiScore.dat/inside")));

  // A regular file where the save folder must be.
  std::filesystem::remove_all(UserPath("save"));
  // With a one-byte file named "save", no path below it can be created; the file must come through
  // unchanged.
  WriteUserFile("save", pf::Bytes{'s'});
  testing::internal::CaptureStderr();
  SaveHighScores();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("HiScore.dat"), std::string::npos);
  EXPECT_EQ(*LoadUserFile("save"), pf::Bytes{'s'});
}

}  // namespace
