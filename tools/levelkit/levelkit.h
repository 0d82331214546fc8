// The level kit: the level file and the world-map file as plain structs, the
// readable text form of both, and the integrity trailer.
//
// A level travels three ways: text form -> Level (ParseLevelText), Level ->
// binary file with its trailer (EncodeLevelFile) and back (DecodeLevelFile),
// Level -> text form (LevelToText). The builder refuses what the game would
// misread: a text with a line feed or zero byte, a count that does not match
// its records, and values outside the ranges the game's tables have. The text
// form is described in FORMAT.md beside this header.
#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace levelkit {

// ---- Integrity trailer ----------------------------------------------------

inline constexpr size_t kTrailerSize = 16;

// The weighted sum of a body: every position times its byte (unsigned), in
// 32-bit arithmetic that wraps around.
int32_t TrailerSum(const uint8_t* body, size_t size);

// Appends the 16-byte trailer (file size, weighted sum; each the 64-bit sign
// extension of its 32-bit value) to a finished body.
void AppendTrailer(pf::Bytes& file);

// The same numbering as the game's check: 0 the sum differs, 1 the sum
// matches but the stored size differs, 2 both match.
enum class TrailerState : int32_t { BadSum = 0, BadSize = 1, Valid = 2 };
// A file shorter than the trailer is never valid (BadSum).
TrailerState CheckTrailer(const pf::Bytes& file);

// ---- The level ------------------------------------------------------------

inline constexpr int kScriptLines = 24;  // lines 1..24 after the label
inline constexpr int kMonsterSlots = 5;

struct Script {
  std::string label;                            // line 0
  std::array<std::string, kScriptLines> lines;  // lines 1..24
};

struct MonsterSlot {
  int32_t ai = 0;
  std::string picture;
  int32_t shot = 0;
  int32_t contact = 0;
  int32_t hp = 0;
};

struct Decoration {
  int32_t tip = 0, x = 0, y = 0;
};

// The extra byte decides whether the extended fields are in the file: only
// the value 1 brings them; with any other value they are absent (and must be
// left at their defaults here).
struct Wall {
  int32_t tip = 0, x = 0, y = 0;
  uint8_t extra = 0;
  int32_t pro = 0;
  uint8_t hide = 0;
  std::string name;
};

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

struct Enemy {
  int32_t tip = 1, x = 0, y = 0;  // tip: monster slot 1..5
};

// Only the first area stores its top and width; the game places every later
// area itself (top 232, width 1024), so those fields are not written for it.
struct Area {
  int32_t top = 232;
  int32_t width = 1024;
  std::string name;
};

// One block of records. The count written is the number of records; a block
// without records writes emptyCount instead, which may be 0 or negative (the
// game reads no records for a count of 0 or less).
template <typename T>
struct Block {
  std::vector<T> records;
  int32_t emptyCount = 0;
  int32_t StoredCount() const {
    return records.empty() ? emptyCount : static_cast<int32_t>(records.size());
  }
};

struct Level {
  Block<Script> scripts;
  int32_t spare1 = 0;  // two header values the game does not use
  int32_t spare2 = 0;
  int32_t useSet = 0;
  std::array<MonsterSlot, kMonsterSlots> monsters;  // slots 1..5
  Block<Decoration> decorations;
  Block<Wall> walls;
  Block<Item> items;
  Block<Zone> zones;
  Block<Enemy> enemies;
  Block<Area> areas;
};

// Every failure of the kit carries a message a level designer can act on.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Checks what the game would misread; the empty string when the level is
// fine, else the first problem found.
std::string ValidateLevel(const Level& level);

// The body (nine blocks, no trailer); throws Error when ValidateLevel fails.
pf::Bytes EncodeLevelBody(const Level& level);
// The whole level file: body and trailer.
pf::Bytes EncodeLevelFile(const Level& level);

// Reads a body (no trailer). Throws Error when the bytes end inside a block,
// hold a negative length, leave bytes after the last block, or hold an area
// name that the builder could not write back byte for byte. Values outside
// the game's ranges are kept (ValidateLevel reports them).
Level DecodeLevelBody(const uint8_t* body, size_t size);
// Checks the trailer first (throws Error when it does not match).
Level DecodeLevelFile(const pf::Bytes& file);

// The text form (FORMAT.md). Parsing throws Error with the line number of the
// problem; it also applies every check of ValidateLevel.
Level ParseLevelText(std::string_view text);
std::string LevelToText(const Level& level);

// Text form straight to the level file, for test fixtures and the builder.
pf::Bytes CompileLevelText(std::string_view text);

// ---- The world map --------------------------------------------------------

struct MapSign {
  int32_t x = 0, y = 0, stage = 0, tip = 0;
};

struct WorldMap {
  Block<MapSign> signs;
};

pf::Bytes EncodeWorldMap(const WorldMap& map);  // no trailer
WorldMap DecodeWorldMap(const pf::Bytes& file);
WorldMap ParseWorldMapText(std::string_view text);
std::string WorldMapToText(const WorldMap& map);

// ---- Kind names -----------------------------------------------------------

// The names the text form accepts for item and zone kinds ("" for a number
// without a name). Lookups are case-insensitive; -1 when no kind has the name.
std::string ItemKindName(int32_t tip);
int32_t ItemKindByName(std::string_view name);
std::string ZoneKindName(int32_t tip);
int32_t ZoneKindByName(std::string_view name);

}  // namespace levelkit
