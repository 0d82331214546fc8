// Test support for the world code: a headless platform on a manual clock, a
// temporary game folder holding world 0 ("main"), reset globals, the touch
// boxes at known sizes, and writers for level files and small PNG pictures.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "levelkit.h"
#include "platform/files.h"
#include "support/platform_fixture.h"

namespace testsupport {

// A valid RGBA PNG of w x h transparent pixels.
std::string PngBytes(int w, int h);

// A level file's contents, written record by record as the game reads them.
struct LevelSource {
  // The record shapes of the level kit; items and zones keep their own
  // structs here because the shorthands below share their names.
  using Slot = levelkit::MonsterSlot;
  using Tile = levelkit::Decoration;
  using Wall = levelkit::Wall;  // extra 1: pro/id, hide and name follow
  struct Item {
    int32_t tip = 0, x = 0, y = 0;
    uint8_t extra = 0;
    int32_t id = 0;
    uint8_t hide = 0;
    std::string name;
  };
  struct Zone {
    int32_t tip = 0, x = 0, y = 0, id = 0;
  };

  std::vector<std::vector<std::string>> scripts;  // label, then up to 24 lines
  int32_t useSet = 0;
  std::array<Slot, 6> slots{};  // 1..5
  std::vector<Tile> backs;
  std::vector<Wall> walls;
  std::vector<Item> items;
  std::vector<Zone> zones;
  std::vector<Tile> enemies;
  int32_t areaTop = 232;
  int32_t areaWidth = 1024;
  std::vector<std::string> areas{"first"};  // names; empty: no areas

  // Shorthands for the common records.
  LevelSource& Item(int32_t tip, int32_t x, int32_t y, int32_t id = 0, std::string name = "",
                    uint8_t hide = 0);
  LevelSource& Zone(int32_t tip, int32_t x, int32_t y, int32_t id = 0);

  pf::Bytes Body() const;
  pf::Bytes File() const;  // the body and its trailer
};

// Each test starts with world 0 ("main", id "main-id") current.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Writes a file under the game folder (a relative path with slashes).
  void Write(const std::string& relative, const std::string& contents) const;
  void Write(const std::string& relative, const pf::Bytes& contents) const;
  // Writes a PNG of w x h under the game folder.
  void WritePng(const std::string& relative, int w, int h) const;
  // Writes level n of world "main".
  void WriteLevel(int32_t n, const LevelSource& level) const;
  const std::string& root() const { return folder_.path(); }

 protected:
  TempFolder folder_;
};

}  // namespace testsupport
