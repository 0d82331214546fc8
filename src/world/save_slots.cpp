#include "world/save_slots.h"

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "frame/game_state.h"
#include "platform/files.h"
#include "platform/text.h"
#include "play/health.h"
#include "ui/dialogs.h"
#include "world/high_scores.h"
#include "world/world_map.h"
#include "world/trailer.h"
#include "play/wall_index.h"

// Empty while no slot is selected, which makes SaveSlot do nothing. SelectSlot and LoadSlot set
// it; DeleteSlot clears it when the slot in use is gone.
std::string SlotFolder;

namespace {

// Copies are numbered 0 to 3 and tried in that order when reading.
constexpr int32_t kCopies = 4;
constexpr int32_t kSlotCount = 10;

// --- The slot file ----------------------------------------------------------

// A slot file read completely, before anything of it is used.
struct SlotContents {
  std::string name;
  int32_t hour = 0, minute = 0, rating = 0, score = 0, gold = 0, tickets = 0;
  // Index 0 is neither read nor written; the same holds for cups.
  std::array<int32_t, 8> statistics{};  // [1..7]
  std::array<int32_t, 250> sceneFlags{};
  std::vector<PersType> counters;
  std::array<int32_t, 26> cups{};  // [1..25]
  std::vector<WSType> progress;
};

// The smallest sizes of one world counter and one progress record.
constexpr size_t kCounterBytes = 4 + 7 * 4;
// An empty name still takes its 4-byte length, so a record is at least 4 + 1212 = 1216 bytes, and
// a counter at least 4 + 28 = 32.
constexpr size_t kProgressBytes = 4 + 3 * 101 * 4;

// A record count read from the file: 0 or less reads none; more than the
// bytes left can hold fails the reader.
size_t CheckedCount(pf::ByteReader& in, int32_t count, size_t minBytes) {
  if (count <= 0) return 0;
  // The product is taken in 64 bits so that a huge count cannot wrap round and pass. With 3000
  // bytes left, 2 progress records (2432) pass and 3 (3648) fail, before the caller reserves
  // memory for them.
  if (static_cast<uint64_t>(count) * minBytes > in.Remaining()) {
    in.ReadText(static_cast<int64_t>(in.Remaining()) + 1);  // sets the failed state
    return 0;
  }
  return static_cast<size_t>(count);
}

std::optional<SlotContents> ParseSlotFile(const pf::Bytes& file) {
  // The trailer covers the file as a whole, so it is checked before a single field is read; the
  // reader below then stops short of it.
  if (CheckTrailerBytes(file) != TrailerCheck::Valid) return std::nullopt;
  pf::ByteReader in(file.data(), file.size() - kTrailerSize);
  SlotContents c;
  int32_t nameLength = in.ReadI32();
  c.name = ReadStringAsInts(in, nameLength);
  c.hour = in.ReadI32();
  c.minute = in.ReadI32();
  c.rating = in.ReadI32();
  c.score = in.ReadI32();
  c.gold = in.ReadI32();
  c.tickets = in.ReadI32();
  for (int32_t i = 1; i <= 7; ++i) c.statistics[static_cast<size_t>(i)] = in.ReadI32();
  for (int32_t& flag : c.sceneFlags) flag = in.ReadI32();

  // The count is read before CheckedCount runs, so Remaining() there already excludes the count's
  // own 4 bytes.
  size_t counters = CheckedCount(in, in.ReadI32(), kCounterBytes);
  c.counters.reserve(counters);
  for (size_t i = 0; i < counters && !in.Failed(); ++i) {
    PersType p;
    p.WORLD = in.ReadCountedString();
    p.LIFE = in.ReadI32();
    p.TREASURE = in.ReadI32();
    p.GREAT = in.ReadI32();
    // The value is dropped, but the read must stay: it keeps the following fields aligned with
    // what BuildSlotFile writes.
    in.ReadI32();  // reserved
    p.LEVEL = in.ReadI32();
    p.HEALTH = in.ReadI32();
    p.GET_BAGAGE = in.ReadI32();
    c.counters.push_back(std::move(p));
  }

  for (int32_t i = 1; i <= 25; ++i) c.cups[static_cast<size_t>(i)] = in.ReadU8();

  size_t records = CheckedCount(in, in.ReadI32(), kProgressBytes);
  c.progress.reserve(records);
  for (size_t i = 0; i < records && !in.Failed(); ++i) {
    WSType w;
    w.world = in.ReadCountedString();
    for (int32_t& v : w.secret) v = in.ReadI32();
    for (int32_t& v : w.isle) v = in.ReadI32();
    for (int32_t& v : w.GLOB) v = in.ReadI32();
    c.progress.push_back(std::move(w));
  }

  // One check at the end covers all the reads above, because a failed reader discards the whole
  // result. No caller sees half a profile.
  if (in.Failed()) return std::nullopt;
  return c;
}

// Field order and widths must mirror ParseSlotFile exactly; a change to one needs the same change
// in the other, and makes existing slot files unreadable or misread.
pf::Bytes BuildSlotFile() {
  pf::ByteWriter out;
  WriteStringAsInts(out, PlayerName);
  out.WriteI32(GameHour);
  out.WriteI32(GameMinute);
  out.WriteI32(Rating);
  out.WriteI32(Score);
  out.WriteI32(Gold);
  out.WriteI32(Tickets);
  for (int32_t i = 1; i <= 7; ++i) out.WriteI32(Statistics[static_cast<size_t>(i)]);
  for (int32_t flag : SceneFlags) out.WriteI32(flag);

  out.WriteI32(static_cast<int32_t>(PersList.Count()));
  for (const auto& p : PersList) {
    out.WriteCountedString(p->WORLD);
    out.WriteI32(p->LIFE);
    out.WriteI32(p->TREASURE);
    out.WriteI32(p->GREAT);
    out.WriteI32(0);  // reserved
    out.WriteI32(p->LEVEL);
    out.WriteI32(p->HEALTH);
    out.WriteI32(p->GET_BAGAGE);
  }

  // Cups take one byte each, unlike the other numbers, so only values from 0 to 255 come back
  // unchanged.
  for (int32_t i = 1; i <= 25; ++i) out.WriteU8(static_cast<uint8_t>(Cups[static_cast<size_t>(i)]));

  out.WriteI32(static_cast<int32_t>(WorldProgressList.Count()));
  for (const auto& w : WorldProgressList) {
    out.WriteCountedString(w->world);
    for (int32_t v : w->secret) out.WriteI32(v);
    for (int32_t v : w->isle) out.WriteI32(v);
    for (int32_t v : w->GLOB) out.WriteI32(v);
  }

  pf::Bytes file = std::move(out.Data());
  // The trailer goes on last, once the body is complete.
  AppendTrailer(file);
  return file;
}

std::string FolderOfSlot(int32_t slot) { return AppDataDir + "save\\save " + std::to_string(slot); }

void RemoveSlotTemporaries(const std::string& folder) {
  std::vector<std::string> copies;
  // These names must match those that CopyPath builds.
  for (int32_t k = 0; k < kCopies; ++k) copies.push_back("save " + std::to_string(k));
  pf::RemoveWriteTemporaries(folder, copies);
}

std::string CopyPath(const std::string& folder, int32_t k) { return folder + "\\save " + std::to_string(k); }

// The first copy of the slot folder that is a file, checks and parses.
std::optional<SlotContents> ReadFirstGoodCopy(const std::string& folder) {
  // A copy that is missing, unreadable or damaged is passed over: with "save 0" damaged and "save
  // 1" good, the result comes from "save 1".
  for (int32_t k = 0; k < kCopies; ++k) {
    std::string path = CopyPath(folder, k);
    if (pf::GetFileType(path) != pf::FileType::File) continue;
    std::optional<pf::Bytes> bytes = pf::ReadWholeFile(path);
    if (!bytes) continue;
    if (std::optional<SlotContents> c = ParseSlotFile(*bytes)) return c;
  }
  return std::nullopt;
}

void ReportWriteFailure(const std::string& path) {
  std::fprintf(stderr, "Vorlen: could not write %s; the old file is kept\n", path.c_str());
}

// When the slot has files but no good copy, they are what is left of the
// player's progress: move them aside as "save K.bad" instead of writing over
// them. False for a copy that could not be moved (it must not be overwritten).
std::array<bool, kCopies> KeepDamagedCopies(const std::string& folder) {
  std::array<bool, kCopies> writable{};
  writable.fill(true);
  bool anyFile = false;
  for (int32_t k = 0; k < kCopies; ++k)
    anyFile = anyFile || pf::GetFileType(CopyPath(folder, k)) == pf::FileType::File;
  // One good copy is enough to let the damaged ones be overwritten, since the progress can still
  // be read from it. Only when none is good are the files moved aside.
  if (!anyFile || ReadFirstGoodCopy(folder)) return writable;
  for (int32_t k = 0; k < kCopies; ++k) {
    std::string path = CopyPath(folder, k);
    if (pf::GetFileType(path) != pf::FileType::File) continue;
    if (!pf::RenamePath(path, path + ".bad")) {
      std::fprintf(stderr, "Vorlen: could not keep the damaged %s aside; it is left as it is\n",
                   path.c_str());
      writable[static_cast<size_t>(k)] = false;
    }
  }
  return writable;
}

std::string CurrentWorldId() {
  const auto* row = ElementAt(WorldTable, CurrentWorld);
  return row ? (*row)[1] : std::string();
}

std::shared_ptr<PersType> CurrentWorldCounters() {
  // Checked before the search because a world outside the table has an empty id, which could match
  // a record with an empty WORLD.
  if (!ElementAt(WorldTable, CurrentWorld)) return nullptr;
  const std::string id = CurrentWorldId();
  for (const auto& p : PersList)
    if (p->WORLD == id) return p;
  return nullptr;
}

// The current world's record, when there is one, gives the counters that
// StoreWorldProgress keeps in it. False when there is none.
bool TakeCurrentWorldCounters() {
  std::shared_ptr<PersType> p = CurrentWorldCounters();
  if (!p) return false;
  Lives = p->LIFE;
  Treasure = p->TREASURE;
  GreatFairies = p->GREAT;
  StartLevel = p->LEVEL;
  HeroHp = p->HEALTH;
  CarriedBag = p->GET_BAGAGE;
  return true;
}

}  // namespace

// Writes the count itself, then each UTF-16 unit as 32 bits: a name of five letters takes 4 + 5 *
// 4 = 24 bytes. ReadStringAsInts expects its caller to have read that count already.
int32_t WriteStringAsInts(pf::ByteWriter& out, const std::string& text) {
  std::vector<uint16_t> units = pf::Cp1251ToUtf16(text);
  out.WriteI32(static_cast<int32_t>(units.size()));
  for (uint16_t u : units) out.WriteI32(u);
  return 0;
}

std::string ReadStringAsInts(pf::ByteReader& in, int32_t count) {
  size_t n = CheckedCount(in, count, 4);
  std::vector<uint16_t> units;
  units.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    int32_t v = in.ReadI32();
    // A value that is no 16-bit code unit reads as a question mark.
    units.push_back(v >= 0 && v <= 0xFFFF ? static_cast<uint16_t>(v) : static_cast<uint16_t>('?'));
  }
  // The reader stays failed, so ParseSlotFile still rejects the file after getting this empty
  // name.
  if (in.Failed()) return std::string();
  return pf::Utf16ToCp1251(units);
}

int32_t EnsureSaveFolder() {
  const std::string folder = AppDataDir + "save";
  if (pf::GetFileType(folder) != pf::FileType::Folder) pf::CreateFolder(folder);
  // A game killed while it wrote leaves its hidden temporaries behind.
  pf::RemoveWriteTemporaries(AppDataDir, {"options.dat"});
  pf::RemoveWriteTemporaries(folder, {"HiScore.dat"});
  for (int32_t n = 1; n <= kSlotCount; ++n) RemoveSlotTemporaries(FolderOfSlot(n));
  return 0;
}

int32_t SaveSlot() {
  if (SaveEnabled != 1) return 0;
  if (SlotFolder.empty()) return 0;  // no slot selected yet: nowhere to write
  SaveHighScores();
  // Must run before BuildSlotFile, which writes PersList and not the live counters; otherwise the
  // file would hold the world's previous lives, treasure and level.
  StoreWorldProgress();
  const pf::Bytes file = BuildSlotFile();
  RemoveSlotTemporaries(SlotFolder);
  // Runs before the first write, while the old files can still be judged and moved.
  std::array<bool, kCopies> writable = KeepDamagedCopies(SlotFolder);
  for (int32_t k = 0; k < kCopies; ++k) {
    if (!writable[static_cast<size_t>(k)]) continue;
    std::string path = CopyPath(SlotFolder, k);
    // A failed copy is reported and the loop goes on, so the remaining copies still get the new
    // state.
    if (!pf::WriteFileAtomic(path, file)) ReportWriteFailure(path);
  }
  return 0;
}

int32_t LoadSlot(int32_t slot) {
  SlotFolder = FolderOfSlot(slot);
  std::optional<SlotContents> c = ReadFirstGoodCopy(SlotFolder);
  // With no good copy only SlotFolder has changed; the profile keeps the values the caller set
  // beforehand.
  if (!c) return 0;
  PlayerName = c->name;
  GameHour = c->hour;
  GameMinute = c->minute;
  Rating = c->rating;
  Score = c->score;
  Gold = c->gold;
  Tickets = c->tickets;
  for (size_t i = 1; i <= 7; ++i) Statistics[i] = c->statistics[i];
  SceneFlags = c->sceneFlags;
  for (PersType& p : c->counters) {
    // Each counter overwrites the last, so StartLevel ends as the LEVEL of the final record:
    // levels 3 and 7 leave 7. The records are appended to PersList, which the caller must have
    // emptied.
    StartLevel = p.LEVEL;
    PersList.Append(std::make_shared<PersType>(std::move(p)));
  }
  for (size_t i = 1; i <= 25; ++i) Cups[i] = c->cups[i];
  // Old progress goes before the file's records are appended, or a second load would leave both
  // sets in the list.
  ClearProgress();
  for (WSType& w : c->progress) WorldProgressList.Append(std::make_shared<WSType>(std::move(w)));
  return 0;
}

int32_t ReadSlotTitles() {
  for (int32_t n = 1; n <= kSlotCount; ++n) {
    std::optional<SlotContents> c = ReadFirstGoodCopy(FolderOfSlot(n));
    SlotTitles[static_cast<size_t>(n)] = c ? c->name : std::string();
  }
  return 0;
}

int32_t DeleteSlot(int32_t slot) {
  if (slot < 1 || slot > kSlotCount) return 0;
  const std::string folder = FolderOfSlot(slot);
  pf::RemoveTree(folder);
  // Success is judged by reading the slot again: if a good copy survived the removal, the title
  // stays and the result is 0. Leftovers that do not parse count as deleted.
  std::optional<SlotContents> c = ReadFirstGoodCopy(folder);
  SlotTitles[static_cast<size_t>(slot)] = c ? c->name : std::string();
  if (c) {
    std::fprintf(stderr, "Vorlen: slot %d could not be deleted; its player is kept\n",
                 static_cast<int>(slot));
    return 0;
  }
  // The deleted profile is not written back by a later save.
  if (SlotFolder == folder) SlotFolder.clear();
  return 1;
}

int32_t SelectSlot(int32_t slot) {
  // The slot number comes from the options file: keep it to a slot that exists.
  if (slot < 1 || slot > kSlotCount) slot = 1;
  CurrentSlot = slot;
  SlotFolder = FolderOfSlot(slot);
  if (pf::GetFileType(SlotFolder) != pf::FileType::Folder) pf::CreateFolder(SlotFolder);

  ReadSlotTitles();
  const std::string& title = SlotTitles[static_cast<size_t>(slot)];
  PlayerName = !title.empty() ? title : EnterPlayerName(slot);

  PersList.Clear();
  for (size_t i = 1; i <= 25; ++i) Cups[i] = 0;
  SceneFlags.fill(0);
  Rating = 0;
  ChangeHeroHealth(70, 0);
  Statistics.fill(0);

  ResetProgress(0);
  ClearProgress();

  LoadSlot(slot);
  // With a world loaded, the counters in play become the loaded slot's for
  // that world, so this save (and any before play starts again) writes the
  // record back as it was read instead of the reset values.
  TakeCurrentWorldCounters();
  SaveSlot();
  return 0;
}

int32_t StoreWorldProgress() {
  if (!ElementAt(WorldTable, CurrentWorld)) return 0;  // no world loaded yet
  std::shared_ptr<PersType> p = CurrentWorldCounters();
  // The first save in a world adds its record; later saves update that same record, so a world
  // keeps one entry.
  if (!p) {
    p = std::make_shared<PersType>();
    p->WORLD = CurrentWorldId();
    PersList.Append(p);
  }
  p->LIFE = Lives;
  p->TREASURE = Treasure;
  p->GREAT = GreatFairies;
  // The record keeps StartLevel, not LevelNumber; RestoreWorldProgress sets both from it.
  p->LEVEL = StartLevel;
  p->HEALTH = HeroHp;
  p->GET_BAGAGE = CarriedBag;
  return 0;
}

int32_t RestoreWorldProgress() {
  ResetProgress(1);
  LastWay = -1;  // arrived by a restored game
  if (TakeCurrentWorldCounters()) LevelNumber = StartLevel;
  if (Lives < 1) {
    Lives = 3;
    Score = 0;
    Treasure = 0;
    ChangeHeroHealth(70, 0);
  }
  return 0;
}

// Resets the counters of a world in every case; only keepScore 0 also clears the totals that carry
// over between worlds.
int32_t ResetProgress(int32_t keepScore) {
  LevelNumber = 0;
  StartLevel = 1;
  Lives = 3;
  Treasure = 0;
  ChangeHeroHealth(70, 0);
  GreatFairies = 0;
  CarriedBag = -1;
  if (keepScore == 0) {
    Score = 0;
    Gold = 0;
    Tickets = 0;
  }
  return 0;
}

int32_t ClearLevelObjects() {
  BackList.Clear();
  WallList.Clear();
  NoteWallsChanged();
  UseList.Clear();
  EnemyList.Clear();
  ParticleList.Clear();
  AreaList.Clear();
  TriggerList.Clear();
  BackRecordList.Clear();
  WallRecordList.Clear();
  UseRecordList.Clear();
  EnemyRecordList.Clear();
  SubjectList.Clear();
  return 0;
}
