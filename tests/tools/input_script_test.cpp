// The input script form of herotrace, the replay test and the timedemo:
// counts, keys, comments, bad words, and the presses and releases between
// stretches.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "input_script.h"

namespace {

using inputscript::Key;
using inputscript::ParseScriptText;

TEST(InputScript, ReadsCountsKeysAndComments) {
  const inputscript::Script s = ParseScriptText(
      "# a run\n"
      "30 right\n"
      "\n"
      "1 right jump   # onto the step\n"
      "   # only a comment\n"
      "jump 5\n"           // no count first: skipped
      "2 use left use\n"   // a key twice is one key
      "3 enter\n"
      "-4 left\n"          // a negative count plays nothing
      "2000000 right\n"    // cut to the most a line may hold
      "10");               // the last line without its end, no keys
  ASSERT_EQ(s.stretches.size(), 7u);
  const std::vector<std::pair<int32_t, std::string>> want = {
      {30, "-r---"}, {1, "-rj--"}, {2, "l--u-"}, {3, "----e"}, {0, "l----"}, {inputscript::kMaxStretchFrames, "-r---"}, {10, "-----"}};
  for (size_t i = 0; i < want.size(); ++i) {
    const inputscript::Stretch& st = s.stretches[i];
    std::string keys;
    for (int k = 0; k < inputscript::kKeyCount; ++k) keys += st.held[k] ? "lrjue"[k] : '-';
    EXPECT_EQ(st.frames, want[i].first) << "stretch " << i;
    EXPECT_EQ(keys, want[i].second) << "stretch " << i;
  }
  EXPECT_TRUE(s.unknownWords.empty());
  EXPECT_EQ(inputscript::TotalFrames(s), 30 + 1 + 2 + 3 + 0 + inputscript::kMaxStretchFrames + 10);
}

TEST(InputScript, NotesWordsThatNameNoKey) {
  const inputscript::Script s = ParseScriptText("5 right Jump\n3 down use\n");
  ASSERT_EQ(s.stretches.size(), 2u);
  EXPECT_EQ(s.unknownWords, (std::vector<std::string>{"Jump", "down"}));
  EXPECT_TRUE(s.stretches[0].held[inputscript::kRight]);
  EXPECT_FALSE(s.stretches[0].held[inputscript::kJump]);
  EXPECT_TRUE(s.stretches[1].held[inputscript::kUse]);
}

TEST(InputScript, KeyChangesBetweenStretchesAreThePressesAndReleases) {
  const inputscript::Script s = ParseScriptText("1 right\n1 right jump\n1 left\n1\n");
  std::vector<std::string> changes;
  inputscript::Stretch before;
  for (const inputscript::Stretch& st : s.stretches) {
    inputscript::ForEachKeyChange(before, st, [&](Key k, bool down) {
      changes.push_back(std::string(down ? "+" : "-") + inputscript::kKeyWords[k]);
    });
    changes.push_back("|");
    before = st;
  }
  EXPECT_EQ(changes, (std::vector<std::string>{"+right", "|", "+jump", "|", "+left", "-right", "-jump", "|",
                                                "-left", "|"}));
}

}  // namespace
