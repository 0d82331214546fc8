// The level file and level loading. A level file is
// "world\<folder>\level\<n>.lvl": nine blocks of little-endian records and
// counted strings (scripts, header, monster slots, decorations, walls, items,
// zones, enemies, areas), then the integrity trailer.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"

// The width of an area added after the first, and the step between areas.
inline constexpr int32_t kAreaWidth = 1024;
inline constexpr int32_t kAreaStep = 1124;

// A level file read completely, before anything of the game changes.
struct LevelData {
  struct Slot {
    int32_t ai = 0;
    std::string picture;
    int32_t shot = 0;
    int32_t contact = 0;
    int32_t hp = 0;
  };
  struct Tile {
    int32_t tip = 0, x = 0, y = 0;
  };
  struct Wall {
    int32_t tip = 0, x = 0, y = 0, pro = 0, hide = 0;
    std::string name;
  };
  struct Item {
    int32_t tip = 0, x = 0, y = 0, id = 0, hide = 0;
    std::string name;
  };
  struct Zone {
    int32_t tip = 0, x = 0, y = 0, id = 0;
  };

  std::vector<std::array<std::string, 25>> scripts;  // label, then lines 1..24
  int32_t useSet = 0;
  std::array<Slot, 6> slots{};  // 1..5
  std::vector<Tile> backs;
  std::vector<Wall> walls;
  std::vector<Item> items;
  std::vector<Zone> zones;
  std::vector<Tile> enemies;
  int32_t areaCount = 0;  // 0: no areas
  int32_t firstAreaTop = 0;
  int32_t firstAreaWidth = 0;
  std::vector<std::string> areaNames;  // one per area
};

// Parses the body of a level file (the bytes before the trailer). False when
// the body is short or a count cannot fit in the bytes that remain; nothing
// large is allocated for such a count.
bool ParseLevelBody(const uint8_t* body, size_t size, LevelData& out);

// The path of level n of the current world.
std::string LevelFilePath(int32_t level);

// Makes a level current: 0 loads the level after LevelNumber, any other
// value (negative ones too) that level. A missing or damaged file keeps the
// previous level's objects; the after-steps run in every case.
int32_t LoadLevel(int32_t level);
// How many level loads have run since the program started; callers compare
// it around a script run to see whether the script loaded a level.
uint32_t LevelLoadsSoFar();

// Appends an area after those in AreaList, to the left of the last.
int32_t AddArea(const std::string& name);
