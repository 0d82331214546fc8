/*
 * Checks the lookup of files registered in memory and how ReadSource chooses between them and the
 * game folder. A "res:" prefix sends a read to the registered bytes, and a string without it goes
 * to the disk. The fixture registers two byte arrays and points the game folder at a temporary one
 * before each test. Teardown resets only the folder, so each SetUp registers the same names over
 * the earlier entries.
 */
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/files.h"
#include "support/platform_fixture.h"

namespace {

// The registry hands back this very pointer, so the arrays sit at namespace scope and outlive
// every test.
const uint8_t kFont[] = {'F', 'O', 'N', 'T'};
const uint8_t kClick[] = {1, 2, 3};

class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::RegisterEmbedded("draw\\font.png", kFont, sizeof kFont);
    pf::RegisterEmbedded("sound/click.ogg", kClick, sizeof kClick);
    pf::SetGameFolder(game.path());
  }
  void TearDown() override { pf::SetGameFolder(""); }
  testsupport::TempFolder game;
};

}  // namespace

TEST_F(Resources, NamesMatchWithEitherSeparatorButKeepTheirCase) {
  struct Case {
    const char* name;
    bool found;
  };
  const Case cases[] = {
      {"draw\\font.png", true}, {"draw/font.png", true},   {"sound\\click.ogg", true},
      {"Draw\\font.png", false}, {"draw\\FONT.PNG", false}, {"font.png", false},
      {"draw\\font.png ", false}, {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pf::HasEmbedded(c.name), c.found) << c.name;
    EXPECT_EQ(pf::FindEmbedded(c.name).has_value(), c.found) << c.name;
  }
  auto found = pf::FindEmbedded("draw/font.png");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->first, kFont);  // the registered bytes themselves, no copy
  EXPECT_EQ(found->second, sizeof kFont);
}

TEST_F(Resources, ReadSourceTellsEmbeddedFromDisk) {
  // Same name as the embedded font but other content, so the bytes returned show which source was
  // read.
  game.Write("draw/font.png", "disk");
  game.Write("level.txt", "on disk");

  EXPECT_EQ(pf::Embedded("draw\\font.png"), "res:draw\\font.png");
  EXPECT_EQ(pf::ReadSource("res:draw\\font.png"), pf::Bytes(kFont, kFont + sizeof kFont));
  EXPECT_EQ(pf::ReadSource(pf::Embedded("sound/click.ogg")), pf::Bytes(kClick, kClick + sizeof kClick));
  // A plain string is a game path, even when an embedded file has that name.
  EXPECT_EQ(pf::ReadSource("draw\\font.png"), pf::Bytes({'d', 'i', 's', 'k'}));
  EXPECT_EQ(pf::ReadSource("level.txt"), pf::Bytes({'o', 'n', ' ', 'd', 'i', 's', 'k'}));
  // An embedded name that is not registered never falls back to the disk.
  EXPECT_FALSE(pf::ReadSource("res:level.txt"));
  EXPECT_FALSE(pf::ReadSource("res:"));
  EXPECT_FALSE(pf::ReadSource("missing.txt"));
}

TEST_F(Resources, NamesAreListedOnceAsRegistered) {
  // The name differs from the fixture's only in its separator, so it must hit the same entry. The
  // next registration puts the font back, leaving one entry, listed with the backslash.
  pf::RegisterEmbedded("draw/font.png", kClick, sizeof kClick);  // the same file again: replaces it
  EXPECT_EQ(pf::FindEmbedded("draw\\font.png")->first, kClick);
  pf::RegisterEmbedded("draw\\font.png", kFont, sizeof kFont);
  auto names = pf::EmbeddedNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "draw\\font.png"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "draw/font.png"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "sound/click.ogg"), 1);
}
