#include "frame/text_sets.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "frame/game_state.h"
#include "support/saves_fixture.h"

namespace {

class TextSets : public testsupport::SavesTest {
 protected:
  void SetUp() override {
    SavesTest::SetUp();
    std::string forty = "heading\n";
    for (int i = 1; i <= 40; ++i) forty += "line " + std::to_string(i + 1) + "\n";
    WriteGameFile("lang/id.sss", "menu\nlong\nmenu2\ncrlf\nheadonly\nmissing\n\n../secret\na/b\nmenu");
    WriteGameFile("lang/menu.sss", "This heading is skipped\nStart\nOptions\nQuit");
    WriteGameFile("lang/long.sss", forty);
    WriteGameFile("lang/menu2.sss", "h\nsecond set\n");
    WriteGameFile("lang/crlf.sss", "h\r\none\r\ntwo\r\n\r\nfour\r\n");
    WriteGameFile("lang/headonly.sss", "only a heading\n");
    WriteGameFile("lang/.sss", "h\nthe empty name\n");
    WriteGameFile("secret.sss", "h\nnot to be read\n");
    WriteGameFile("lang/a/b.sss", "h\nnot to be read\n");
  }
};

TEST_F(TextSets, LooksLinesUpByIndexAndName) {
  LoadGameTexts();
  struct Case {
    int32_t index;
    const char* set;
    std::string want;
  };
  const Case cases[] = {
      {1, "menu", "Start"},  // the heading is skipped
      {3, "menu", "Quit"},   // a last line without a line feed
      {4, "menu", ""},       // a line the file did not supply
      {1, "long", "line 2"},
      {30, "long", "line 31"},  // lines 32..41 are ignored
      {1, "crlf", "one"},       // carriage returns are dropped
      {3, "crlf", ""},
      {4, "crlf", "four"},
      {1, "headonly", ""},
      {1, "missing", ""},       // no set file: an empty set
      {1, "", "the empty name"},
      {1, "Menu", ""},          // names match exactly
      {1, "nosuch", ""},
      {0, "abc", "abc"},        // line 0: the name is the text
      {0, "", ""},
      {31, "long", ""},
      {INT32_MAX, "long", ""},
      {-1, "menu", ""},         // no world sets yet
      {INT32_MIN, "menu", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetText(c.index, c.set), c.want) << c.index << " " << c.set;
}

TEST_F(TextSets, FirstSetOfANameWins) {
  LoadGameTexts();
  // The index names "menu" twice; the second record reads the same file but
  // is never found.
  ASSERT_EQ(GameTextSets.Count(), 10u);
  EXPECT_EQ(GameTextSets.Last()->name, "menu");
  GameTextSets.Last()->mass[1] = "changed";
  EXPECT_EQ(GetText(1, "menu"), "Start");
}

TEST_F(TextSets, SetNamesCannotReachOutsideTheirFolder) {
  LoadGameTexts();
  EXPECT_EQ(GetText(1, "../secret"), "");
  EXPECT_EQ(GetText(1, "a/b"), "");
}

TEST_F(TextSets, SetNamesWithABackslashTwoDotsOrAColonReadNoFile) {
  WriteGameFile("lang/id.sss", "a\\b\nup..\nc:x\nmenu\n");
  WriteGameFile("lang/up...sss", "h\nnot to be read\n");
  WriteGameFile("lang/c:x.sss", "h\nnot to be read\n");
  LoadGameTexts();
  ASSERT_EQ(GameTextSets.Count(), 4u);  // the sets are there, only empty
  EXPECT_EQ(GetText(1, "a\\b"), "");
  EXPECT_EQ(GetText(1, "up.."), "");
  EXPECT_EQ(GetText(1, "c:x"), "");
  EXPECT_EQ(GetText(1, "menu"), "Start");
}

TEST_F(TextSets, EmptyOrMissingIndexGivesNoSets) {
  WriteGameFile("lang/id.sss", "");
  LoadGameTexts();
  EXPECT_TRUE(GameTextSets.Empty());
  std::filesystem::remove(gameFolder.path() + "/lang/id.sss");
  LoadGameTexts();
  EXPECT_TRUE(GameTextSets.Empty());
  EXPECT_EQ(GetText(7, "x"), "");
}

TEST_F(TextSets, WorldSetsFollowTheCurrentWorld) {
  WriteGameFile("world/first/lang/id.sss", "msg\nonly first\n");
  WriteGameFile("world/first/lang/msg.sss", "h\nhello from first\n");
  WriteGameFile("world/first/lang/only first.sss", "h\nfirst alone\n");
  WriteGameFile("world/second/lang/id.sss", "msg\n");
  WriteGameFile("world/second/lang/msg.sss", "h\nhello from second\n");
  WriteGameFile("lang/id.sss", "msg\n");
  WriteGameFile("lang/msg.sss", "h\nthe game's own\n");
  WorldTable[0] = {"first", "one"};
  WorldTable[1] = {"second", "two"};
  LoadGameTexts();

  CurrentWorld = 0;
  LoadWorldTexts();
  EXPECT_EQ(GetText(-1, "msg"), "hello from first");
  EXPECT_EQ(GetText(-1, "only first"), "first alone");
  EXPECT_EQ(GetText(1, "msg"), "the game's own");
  EXPECT_EQ(GetText(-30, "msg"), "");
  EXPECT_EQ(GetText(-31, "msg"), "");

  auto old = WorldTextSets.First();
  CurrentWorld = 1;
  LoadWorldTexts();
  EXPECT_EQ(GetText(-1, "msg"), "hello from second");
  EXPECT_EQ(GetText(-1, "only first"), "");  // the old world's sets are gone
  EXPECT_EQ(WorldTextSets.Count(), 1u);
  EXPECT_EQ(old->mass[1], "");  // emptied as it was removed

  CurrentWorld = -1;  // no world: no world sets
  LoadWorldTexts();
  EXPECT_TRUE(WorldTextSets.Empty());
}

}  // namespace
