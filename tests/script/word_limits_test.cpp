// The enemy, subject, item, wall, back-tile and particle words at the limits
// of their operands: every word, without operands and with extreme values in
// every operand, returns 0 and stays inside its tables (the sanitizer runs
// catch any stray access or overflow).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/game_state.h"
#include "script/statement_families.h"
#include "script/statements.h"
#include "support/word_fixture.h"

namespace {

using WordLimits = testsupport::WordFixtureTest;

const char* const kExtremes[] = {"-2147483648", "2147483647", "1e39", "x", "hero"};

TEST_F(WordLimits, EveryWordAtTheLimitsOfItsOperands) {
  std::vector<std::string_view> words;
  for (const StatementRow& r : ActorStatementRows()) words.push_back(r.word);
  for (const StatementRow& r : ObjectStatementRows()) words.push_back(r.word);
  ASSERT_EQ(words.size(), 91u);

  const auto hp = EnemyHp;
  testing::internal::CaptureStdout();
  for (std::string_view word : words) {
    const std::string w(word);
    std::vector<std::string> lines = {w};
    for (const char* v : kExtremes) {
      const std::string e(v);
      lines.push_back(w + " " + e + " " + e + " " + e + " " + e);
      // A name or kind that the fixture has, then the extreme values.
      for (const char* key : {"v", "c", "w", "2", "7", "9", "3"})
        lines.push_back(w + " " + key + " " + e + " " + e + " " + e);
      lines.push_back(w + " 2 = " + e);
      lines.push_back(w + " 2 + " + e);
      lines.push_back(w + " 2 * " + e);
      lines.push_back(w + " v = " + e);
      lines.push_back(w + " " + e + " 3");
      lines.push_back(w + " 2 " + e + " 300 400");
    }
    for (const std::string& line : lines) EXPECT_EQ(Run(line), 0) << line;
    // Counts stay bounded: a line makes at most 1000 particles per point.
    EXPECT_LE(ParticleList.Count(), 200000u) << w;
  }
  testing::internal::GetCapturedStdout();
  // The enemy health table is read, never written.
  EXPECT_EQ(EnemyHp, hp);
}

}  // namespace
