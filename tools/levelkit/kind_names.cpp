// The names that the text form accepts in place of item and zone kind
// numbers. Kinds with several looks number their looks (door1..door5).
#include <cctype>
#include <iterator>
#include <string>

#include "levelkit.h"

namespace levelkit {
namespace {

// Index = kind number; "" where a number has no name.
const char* const kItemNames[] = {
    "",              "hero-start",     "door1",      "door2",        "door3",          "door4",
    "door5",         "fairy",          "chest",      "exit",         "cup",            "extra-life",
    "ticket",        "niche1",         "niche2",     "niche3",       "niche4",         "cloud",
    "stream",        "jump-pad",       "geyser",     "spring-board", "air-source",     "chi-orb",
    "blob",          "ball-dispenser", "coin1",      "coin2",        "coin3",          "coin4",
    "coin5",         "fruit1",         "fruit2",     "fruit3",       "fruit4",         "fruit5",
    "great-fairy",   "gold-bag",       "lock",       "key",          "parked-vehicle", "ball-start",
    "vehicle-stop",  "shop",           "tv-entrance", "show-entrance", "ticket-gate",  "gate",
    "auto-teleporter", "subject-spawn", "bag",       "board",        "script-trigger", "super-item",
    "map-sign",      "label",
};

// Index = zone kind number, so the order matters: "music" at 13 and "background" at 14 are the
// numbers that CheckZone tests for.
const char* const kZoneNames[] = {
    "",                "hold-hero",       "auto-walk-right", "auto-walk-left", "release-hero",
    "room-entry",      "auto-up",         "auto-down",       "tv-exit",        "auto-use",
    "clear-blobs",     "clear-enemies",   "time-limit",      "music",          "background",
    "enemy-repel",     "set-quest",       "clear-subjects",  "enemy-spawner",  "ball-match",
    "clear-coins",     "road-band",       "road-speed",      "safe-fall",      "enemy-generator",
    "finish-distance", "player-goal",     "opponent-goal",   "rating-value",   "exit-door",
    "exit-ride",       "mover",           "respawning",      "group",          "switch",
    "use-switch",      "teleport-point",  "world-map",       "use-key-prompt", "back-scroll-x",
    "back-scroll-y",   "water",           "rain",            "snow",
};

// These catch an entry dropped from or added to a table, which would shift the numbers after it.
// Two swapped entries would still pass.
static_assert(std::size(kItemNames) == 56, "item kinds 0..55");
static_assert(std::size(kZoneNames) == 44, "zone kinds 0..43");

// N is deduced from the array itself, so one bounds check serves both tables.
template <size_t N>
std::string NameOf(const char* const (&names)[N], int32_t tip) {
  // An unknown number gives the same empty string as entry 0, so a caller sees one answer for "no
  // name".
  if (tip < 0 || static_cast<size_t>(tip) >= N) return std::string();
  return names[tip];
}

// Compares without regard to case, so a text may say "Door2" or "door2".
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts are needed because std::tolower is undefined for a negative char other than EOF.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Searches the table in order and returns the index of the match: "door2" among the item names
// gives 3. No match gives -1, and 0 is never returned.
template <size_t N>
int32_t KindOf(const char* const (&names)[N], std::string_view name) {
  // Keeps an empty name from matching an unnamed number, should a table have a gap after entry 0.
  if (name.empty()) return -1;
  for (size_t i = 1; i < N; ++i)
    if (SameName(names[i], name)) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace

// For item kinds 1..55 and zone kinds 1..43 the name leads back to the same number, as no name
// occurs twice in its table.
std::string ItemKindName(int32_t tip) { return NameOf(kItemNames, tip); }
int32_t ItemKindByName(std::string_view name) { return KindOf(kItemNames, name); }
std::string ZoneKindName(int32_t tip) { return NameOf(kZoneNames, tip); }
int32_t ZoneKindByName(std::string_view name) { return KindOf(kZoneNames, name); }

}  // namespace levelkit
