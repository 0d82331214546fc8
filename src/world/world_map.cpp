/*
 * Rebuilds the signs of a world map and keeps, in one WorldProgressList record per world key, the
 * sets of levels reached and secrets found. The progress functions look their record up by
 * CurrentWorldKey, so the current world must be chosen first, and the Add functions store nothing
 * until EnsureWorldProgress has appended a record. Reading a map ends by opening signs from that
 * record, so progress has to be in place before the map is read.
 */
#include "world/world_map.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "frame/game_state.h"
#include "platform/files.h"
#include "platform/stream.h"

namespace {

// Four Int32 values of 4 bytes each.
constexpr size_t kSignRecordSize = 16;

using LevelSet = std::array<int32_t, 101>;

bool Contains(const LevelSet& set, int32_t level) {
  for (int32_t v : set)
    if (v == level) return true;
  return false;
}

// Writes level into the highest empty entry, or into entry 0 when none is
// empty; nothing when it is already there.
void AddToSet(LevelSet& set, int32_t level) {
  // The scan goes on past empty entries because the level may still stand further up. The last
  // empty index wins, so an all-zero set fills from entry 100 downwards.
  int32_t lastEmpty = -1;
  for (size_t i = 0; i < set.size(); ++i) {
    if (set[i] == level) return;
    if (set[i] == 0) lastEmpty = static_cast<int32_t>(i);
  }
  set[lastEmpty >= 0 ? static_cast<size_t>(lastEmpty) : 0] = level;
}

bool IsCurrentWorld(const WSType& record, const std::string& id) { return record.world == id; }

}  // namespace

std::string CurrentWorldKey() {
  const auto* row = ElementAt(WorldTable, CurrentWorld);
  return row != nullptr ? (*row)[1] : std::string();
}

int32_t ReadMapFile(const std::string& path) {
  // The old signs go before the file is tried, so a failed read leaves no signs.
  Sign::ALLDestroy();
  std::optional<pf::Bytes> data = pf::ReadWholeFile(path);
  if (data) {
    pf::ByteReader reader(std::move(*data));
    const int32_t n = reader.ReadI32();
    // A count that the file cannot hold reads only the whole records there.
    const int64_t fits = static_cast<int64_t>(reader.Remaining() / kSignRecordSize);
    // With n = 5 and 40 bytes left, 40 / 16 gives 2 records. A negative n stays the smaller value
    // and the loop does not run.
    const int64_t count = std::min<int64_t>(n, fits);
    for (int64_t i = 0; i < count; ++i) {
      const int32_t x = reader.ReadI32();
      const int32_t y = reader.ReadI32();
      const int32_t stage = reader.ReadI32();
      // Sign::Create takes no tip argument; the tip is put in this global before the call.
      NextSignTip = reader.ReadI32();
      Sign::Create(x, y, stage);
    }
  }
  OpenSignsFromProgress();
  return 0;
}

int32_t OpenSignsOfStage(int32_t stage) {
  for (const auto& s : SignList)
    if (s->stage == stage) s->open = 1;
  return 0;
}

int32_t EnsureWorldProgress() {
  const std::string id = CurrentWorldKey();
  for (const auto& r : WorldProgressList)
    if (IsCurrentWorld(*r, id)) return 0;
  auto record = std::make_shared<WSType>();
  record->world = id;
  WorldProgressList.Append(std::move(record));
  return 0;
}

int32_t AddSecret(int32_t level) {
  const std::string id = CurrentWorldKey();
  for (const auto& r : WorldProgressList)
    if (IsCurrentWorld(*r, id)) AddToSet(r->secret, level);
  return 0;
}

int32_t AddIsle(int32_t level) {
  bool hasSign = false;
  for (const auto& s : SignList)
    if (s->stage == level) hasSign = true;
  if (!hasSign) return 0;
  const std::string id = CurrentWorldKey();
  for (const auto& r : WorldProgressList)
    if (IsCurrentWorld(*r, id)) AddToSet(r->isle, level);
  return 0;
}

int32_t HasSecret(int32_t level) {
  const std::string id = CurrentWorldKey();
  for (const auto& r : WorldProgressList)
    if (IsCurrentWorld(*r, id) && Contains(r->secret, level)) return 1;
  return 0;
}

int32_t HasIsle(int32_t level) {
  const std::string id = CurrentWorldKey();
  for (const auto& r : WorldProgressList)
    if (IsCurrentWorld(*r, id) && Contains(r->isle, level)) return 1;
  return 0;
}

int32_t OpenSignsFromProgress() {
  const std::string id = CurrentWorldKey();
  for (const auto& r : WorldProgressList) {
    if (!IsCurrentWorld(*r, id)) continue;
    // A sign of stage 0 matches the empty entries, so it opens while the set has one.
    for (const auto& s : SignList)
      if (Contains(r->isle, s->stage)) s->open = 1;
    break;  // only the first record of the world
  }
  return 0;
}

int32_t ClearProgress() {
  for (const auto& r : WorldProgressList) {
    // The records are held by shared pointers; a holder that outlives the list sees emptied sets.
    r->secret.fill(0);
    r->isle.fill(0);
    r->GLOB.fill(0);
  }
  WorldProgressList.Clear();
  Sign::ALLDestroy();
  return 0;
}
