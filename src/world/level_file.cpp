/*
 * Loads a level in separate stages. The running state is reset first, which also settles the level
 * number; the file is then checked and parsed into a LevelData that touches no game state. Only a
 * completely parsed file replaces the old objects, in a fixed order with the image, tile and music
 * loaders between the blocks. The closing steps run whatever happened to the file, so a missing or
 * damaged one leaves the previous level's objects in the lists while the state is already that of
 * the new number.
 */
#include "world/level_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

#include "frame/display.h"
#include "frame/game_state.h"
#include "frame/input_utils.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/stream.h"
#include "play/health.h"
#include "play/hero_animation.h"
#include "play/items.h"
#include "play/particles.h"
#include "play/subjects.h"
#include "play/zones.h"
#include "world/level_setup.h"
#include "world/save_slots.h"
#include "script/runners.h"
#include "world/subject_images.h"
#include "world/trailer.h"
#include "world/use_slots.h"
#include "world/world_loader.h"
#include "world/world_map.h"

namespace {

// The smallest size of one record of each block, for checking counts
// against the bytes that remain.
constexpr int64_t kScriptMinBytes = 25 * 4;
// Tiles and enemies are three 32-bit numbers each.
constexpr int64_t kTileBytes = 3 * 4;
// Three numbers and a flag byte; the optional part after the flag is not counted, as it may be
// absent. Items have the same form.
constexpr int64_t kWallMinBytes = 3 * 4 + 1;
constexpr int64_t kItemMinBytes = 3 * 4 + 1;
constexpr int64_t kZoneBytes = 4 * 4;
constexpr int64_t kEnemyBytes = 3 * 4;

// These limits must match the tables that the ids index, such as Cups with its entries 1 to 25.
constexpr int32_t kCupCount = 25;
constexpr int32_t kLastKeyColour = 2;
constexpr int32_t kLastSuperItem = 20;
constexpr int32_t kMonsterSlots = 5;

// The number of records to read for a stored count: 0 for a count of 0 or
// less; nothing when the records cannot fit in what remains.
std::optional<size_t> RecordCount(pf::ByteReader& reader, int64_t minBytes) {
  // Checking the count before the caller resizes a vector keeps a damaged number from asking for a
  // huge amount of memory. The result separates "no records", which is 0, from "unreadable", which
  // is empty.
  const int32_t n = reader.ReadI32();
  if (reader.Failed()) return std::nullopt;
  if (n <= 0) return 0;
  // The product is taken in 64 bits: 30 million scripts of 100 bytes would already exceed a 32-bit
  // integer.
  if (static_cast<int64_t>(n) * minBytes > static_cast<int64_t>(reader.Remaining()))
    return std::nullopt;
  return static_cast<size_t>(n);
}

// Script lines that are not empty get a closing blank; the label does not.
void AddClosingBlanks(std::array<std::string, 25>& lines) {
  for (size_t i = 1; i < lines.size(); ++i)
    if (!lines[i].empty() && lines[i].back() != ' ') lines[i] += ' ';
}

bool InRange(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

void ReportDropped(const char* what, int32_t kind, int32_t value) {
  std::printf("level %d: %s %d with index %d is out of range; dropped\n", LevelNumber, what, kind,
              value);
}

// Level records whose index would leave its table are dropped.
bool TileFits(const char* what, int32_t tip) {
  if (InRange(tip, 0, kLastTileNumber)) return true;
  ReportDropped(what, tip, tip);
  return false;
}

// Only kinds whose id is used as an index are tested; other zones pass with whatever id they have.
bool ZoneFits(const LevelData::Zone& z) {
  bool fits = true;
  if (z.tip == ZoneKind::Music || z.tip == ZoneKind::Background)
    fits = InRange(z.id, 0, kLastTrackId);
  else if (z.tip == ZoneKind::Mover)
    fits = InRange(z.id, 0, kLastMoverGroup);
  if (!fits) ReportDropped("zone of kind", z.tip, z.id);
  return fits;
}

bool ItemFits(const LevelData::Item& i) {
  bool fits = true;
  // Cup ids start at 1, the other ids at 0. CommitLevel reads Cups[i.id] without a test of its own
  // and relies on this one.
  if (i.tip == ItemKind::Cup) fits = InRange(i.id, 1, kCupCount);
  else if (i.tip == ItemKind::Key || i.tip == ItemKind::Lock) fits = InRange(i.id, 0, kLastKeyColour);
  else if (i.tip == ItemKind::SuperItem) fits = InRange(i.id, 0, kLastSuperItem);
  if (!fits) ReportDropped("item of kind", i.tip, i.id);
  return fits;
}

// Stays at the largest number instead of overflowing, which would be undefined for a signed
// integer.
int32_t SaturatedNext(int32_t n) {
  return n == std::numeric_limits<int32_t>::max() ? n : n + 1;
}

// Steps 1 to 8 of a level load: the hero's and the level's running state.
void ResetForLevel(int32_t level) {
  HeroStar = 0;
  HeroChi = 0;
  Oxygen = 0;
  QuakeTime = 0;
  QuakePower = 0;
  Lift = 0;
  Train = 0;
  VehicleDrawHero = 0;
  HeroSX = HeroSY = HeroNSX = 0.0f;
  VehiclePushX = VehiclePushY = 0.0f;
  BackOffsetX = BackOffsetY = BackSX = BackSY = 0.0f;
  AreaText = "";
  SpeedOn.fill(60);

  // Has to be stored before LevelNumber changes further down.
  LastLevel = LevelNumber;
  // A player without lives starts afresh with 3 lives and no score, before anything of the new
  // level is set up.
  if (Lives < 1) {
    Lives = 3;
    Score = 0;
    Treasure = 0;
    ChangeHeroHealth(70, 0);
  }
  HeroKeys.fill(0);
  // A level of 0 asks for the next one: from level 4 it gives 5, while an argument of 7 gives 7.
  LevelNumber = level != 0 ? level : SaturatedNext(LevelNumber);
  StartLevel = LevelNumber;

  EnsureWorldProgress();
  OpenSignsOfStage(LevelNumber);

  ScriptLocals.fill(0);
  TintRed = TintGreen = TintBlue = 255;
  TvMode = 0;
  HeroState = 0;
  HeroSavedState = 0;
  HeroAct = 0;
  HeroMaxFrame = HeroAnimTable[0][0];
  HeroFrame = 1.0f;
  HeroGrab = 0;
  PickupsPending = 0;
  HeroDoor = 0;
  HeroSX = HeroSY = 0.0f;
  PromptAlpha = 0.0f;
  PromptDirection = -1;

  AddIsle(LevelNumber);
}

// Replaces the level's objects by those of a parsed file, with the loaders
// that run between the blocks.
void CommitLevel(const LevelData& data) {
  // Expects data that ParseLevelBody accepted. Records with an index outside its table are skipped
  // one by one, so a single bad record does not cost the whole level.
  ClearLevelObjects();
  // A script object that is still held elsewhere outlives the list; with its lines emptied it has
  // nothing left to run.
  for (const auto& s : ScriptList) s->name.fill("");
  ScriptList.Clear();

  for (const auto& lines : data.scripts) {
    auto s = std::make_shared<SCType>();
    s->name = lines;
    ScriptList.Append(std::move(s));
  }
  LoadSubjectImages();

  LoadUseSet(data.useSet);

  for (int32_t slot = 1; slot <= kMonsterSlots; ++slot) {
    const LevelData::Slot& m = data.slots[slot];
    EnemyAI[slot] = m.ai;
    EnemyImageNames[slot] = m.picture;
    EnemyShot[slot] = m.shot;
    EnemyColl[slot] = m.contact;
    EnemyHp[slot] = m.hp;
    // Boss data of the last level is cleared together with the slot, or it would carry over to a
    // new monster in the same slot.
    BossPlace[slot] = 0;
    BossName[slot] = "";
    BossMax[slot] = 0;
  }
  // Called when the slots already hold the new picture names.
  LoadMonsterImages();

  for (const LevelData::Tile& t : data.backs) {
    if (!TileFits("decoration tile", t.tip)) continue;
    auto r = std::make_shared<RBType>();
    r->tip = t.tip;
    r->x = t.x;
    r->y = t.y;
    // The area is worked out once here; EnterArea later picks records by this number alone.
    r->Area = GetAreaOfX(t.x);
    BackRecordList.Append(std::move(r));
  }
  for (const LevelData::Wall& w : data.walls) {
    if (!TileFits("wall tile", w.tip)) continue;
    auto r = std::make_shared<RWType>();
    r->tip = w.tip;
    r->x = w.x;
    r->y = w.y;
    r->pro = w.pro;
    r->hide = w.hide;
    r->name = w.name;
    r->Area = GetAreaOfX(w.x);
    WallRecordList.Append(std::move(r));
  }
  LoadLevelTiles();

  for (const LevelData::Item& i : data.items) {
    if (!ItemFits(i)) continue;
    auto r = std::make_shared<RIType>();
    r->tip = i.tip;
    r->x = i.x;
    r->y = i.y;
    r->id = i.id;
    r->hide = i.hide;
    r->name = i.name;
    r->Area = GetAreaOfX(i.x);
    switch (i.tip) {
      case ItemKind::HeroStart:
        // The record is kept as well. If a level has several start items, the last one decides.
        HeroX = static_cast<float>(i.x);
        HeroY = static_cast<float>(i.y) + 27.0f;
        break;
      case ItemKind::Chest:
      case ItemKind::Blob:
        // Drawn once per level load and stored in the record, so leaving and re-entering the area
        // does not change the content. It is never 0, which EnterArea would show as an already
        // open chest.
        r->trig2 = pf::Rand(26, 35);  // a coin or a fruit
        break;
      case ItemKind::Cup:
        // The continue belongs to the loop, not to the switch: no record is made and the cup does
        // not appear.
        if (Cups[i.id] != 0) continue;  // already owned
        break;
      case ItemKind::GreatFairy:
        if (HasSecret(LevelNumber) != 0) continue;  // already found
        break;
      case ItemKind::SubjectSpawn:
        // Subjects go straight to their own creation call and leave no item record, so EnterArea
        // does not rebuild them.
        CreateSubject(i.id, i.x, i.y, i.name);
        continue;
      case ItemKind::Label: {
        // The name has to begin with a number from 1 to 30. "5" stays as it is, while "31" or a
        // text without a number becomes "27".
        const int32_t n = pf::ParseLeadingInt(r->name);
        if (n <= 0 || n > 30) r->name = "27";
        break;
      }
      default:
        break;
    }
    UseRecordList.Append(std::move(r));
  }
  // Waits until the item loop has created the level's subjects.
  ApplySubjectInit();

  for (const LevelData::Zone& z : data.zones) {
    if (!ZoneFits(z)) continue;
    auto r = std::make_shared<ZType>();
    r->tip = z.tip;
    r->x = z.x;
    r->y = z.y;
    r->id = z.id;
    r->Area = GetAreaOfX(z.x);
    TriggerList.Append(std::move(r));
  }
  for (const LevelData::Tile& e : data.enemies) {
    // The slot number indexes tables such as EnemyHp, whose entries 1 to 5 were filled above.
    if (!InRange(e.tip, 1, kMonsterSlots)) {
      ReportDropped("enemy of slot", e.tip, e.tip);
      continue;
    }
    auto r = std::make_shared<REType>();
    r->tip = e.tip;
    r->x = static_cast<float>(e.x);
    r->y = static_cast<float>(e.y);
    // The area of the float position, as the live enemy will stand there.
    r->Area = GetAreaOfX(pf::ToInt(r->x));
    EnemyRecordList.Append(std::move(r));
  }

  // Only the first area has its top and width in the file; AddArea computes the others. The list
  // must be empty at this point, because AddArea numbers areas by its length. The parser delivers
  // one name per area, so areaNames[0] exists here.
  if (data.areaCount >= 1) {
    auto first = std::make_shared<SType>();
    first->n = 1;
    first->x = 0;
    first->y = data.firstAreaTop;
    first->size = data.firstAreaWidth;
    first->name = data.areaNames[0];
    AreaList.Append(std::move(first));
    for (size_t k = 1; k < data.areaNames.size(); ++k) AddArea(data.areaNames[k]);
  }
  LoadLevelMusicAndBacks();
}

// Step 13: what every level load ends with.
void RunAfterSteps() {
  MergeItemsIntoContainers();
  CountLevelGoal();
  SaveSlot();
  // Keys and clicks made during loading are dropped, so they do not act on the new level.
  pf::FlushKeys();
  pf::FlushMouse();
  ResetIdleTimer();
  InputIdle = 1;
  LinkMoverZones();
  // Must come before the camera and the direction, since both are taken from HeroX.
  PlaceHeroAtEntry();
  CameraCentreX = HeroX;
  CameraCentreY = HeroY - 600.0f;
  // The width is taken in 64 bits because the distance between far edges can leave the int range.
  // Edges 0 and 1024 give 512: a hero at 100 gets direction 1, one at 512 or beyond gets -1.
  const float middle = static_cast<float>(AreaLeft) +
                       std::fabs(static_cast<float>(int64_t{AreaLeft} - int64_t{AreaRight})) * 0.5f;
  HeroDir = HeroX < middle ? 1 : -1;
  ApplyCupSkills();
}

}  // namespace

// Reads the blocks strictly in file order. The size must not include the trailer. A false result
// leaves out untouched, because the work is done on a local copy.
bool ParseLevelBody(const uint8_t* body, size_t size, LevelData& out) {
  pf::ByteReader reader(body, size);
  LevelData data;

  std::optional<size_t> n = RecordCount(reader, kScriptMinBytes);
  if (!n) return false;
  data.scripts.resize(*n);
  for (auto& lines : data.scripts) {
    // The strings vary in length, so the minimum size checked above does not prove that they fit;
    // hence the test after each script.
    for (std::string& line : lines) line = reader.ReadCountedString();
    if (reader.Failed()) return false;
    AddClosingBlanks(lines);
  }

  // These two numbers are read only to move on to the one behind them.
  reader.ReadI32();
  reader.ReadI32();
  data.useSet = reader.ReadI32();

  for (int32_t slot = 1; slot <= kMonsterSlots; ++slot) {
    LevelData::Slot& m = data.slots[slot];
    m.ai = reader.ReadI32();
    m.picture = reader.ReadCountedString();
    m.shot = reader.ReadI32();
    m.contact = reader.ReadI32();
    m.hp = reader.ReadI32();
  }
  if (reader.Failed()) return false;

  // Tiles have a fixed size, so RecordCount has already shown that all of them are present and the
  // loop needs no test.
  if (!(n = RecordCount(reader, kTileBytes))) return false;
  data.backs.resize(*n);
  for (LevelData::Tile& t : data.backs) {
    t.tip = reader.ReadI32();
    t.x = reader.ReadI32();
    t.y = reader.ReadI32();
  }

  if (!(n = RecordCount(reader, kWallMinBytes))) return false;
  data.walls.resize(*n);
  for (LevelData::Wall& w : data.walls) {
    w.tip = reader.ReadI32();
    w.x = reader.ReadI32();
    w.y = reader.ReadI32();
    // Only a flag of 1 is followed by the extra fields. Otherwise the wall keeps the defaults it
    // got from resize, and the next record starts right after the flag.
    if (reader.ReadU8() == 1) {
      w.pro = reader.ReadI32();
      w.hide = reader.ReadU8();
      w.name = reader.ReadCountedString();
    }
    if (reader.Failed()) return false;
  }

  if (!(n = RecordCount(reader, kItemMinBytes))) return false;
  data.items.resize(*n);
  for (LevelData::Item& i : data.items) {
    i.tip = reader.ReadI32();
    i.x = reader.ReadI32();
    i.y = reader.ReadI32();
    // The same flag as for walls, here with the id first. Reading the extra fields without it
    // would shift every later record.
    if (reader.ReadU8() == 1) {
      i.id = reader.ReadI32();
      i.hide = reader.ReadU8();
      i.name = reader.ReadCountedString();
    }
    if (reader.Failed()) return false;
  }

  if (!(n = RecordCount(reader, kZoneBytes))) return false;
  data.zones.resize(*n);
  for (LevelData::Zone& z : data.zones) {
    z.tip = reader.ReadI32();
    z.x = reader.ReadI32();
    z.y = reader.ReadI32();
    z.id = reader.ReadI32();
  }

  if (!(n = RecordCount(reader, kEnemyBytes))) return false;
  data.enemies.resize(*n);
  for (LevelData::Tile& e : data.enemies) {
    e.tip = reader.ReadI32();
    e.x = reader.ReadI32();
    e.y = reader.ReadI32();
  }

  // A count of 0 or less is accepted and means a level without areas.
  data.areaCount = reader.ReadI32();
  if (reader.Failed()) return false;
  if (data.areaCount >= 1) {
    data.firstAreaTop = reader.ReadI32();
    data.firstAreaWidth = reader.ReadI32();
    if (reader.Failed()) return false;
    // Every name but the last takes at least its line end.
    if (static_cast<int64_t>(data.areaCount) - 1 > static_cast<int64_t>(reader.Remaining()))
      return false;
    for (int32_t k = 0; k < data.areaCount; ++k) {
      // A name that would start at the end of the body is missing.
      if (reader.Eof()) return false;
      data.areaNames.push_back(reader.ReadLine());
    }
  }
  if (reader.Failed()) return false;
  // The only place where the caller's data changes.
  out = std::move(data);
  return true;
}

std::string LevelFilePath(int32_t level) {
  // Level 7 is "level\7.lvl" inside the folder of the current world.
  return CurrentWorldFolder() + "\\level\\" + std::to_string(level) + ".lvl";
}

int32_t AddArea(const std::string& name) {
  auto a = std::make_shared<SType>();
  // The number is the place the area will take, counted from 1, so the length has to be read
  // before the append.
  a->n = static_cast<int32_t>(std::min<size_t>(AreaList.Count() + 1, INT32_MAX));
  // Far areas of an absurd level stop at the edge of the number range.
  const int64_t x = -int64_t{kAreaStep} * (int64_t{a->n} - 1);
  // Areas extend to the left: the third one starts at -2 * kAreaStep.
  a->x = static_cast<int32_t>(std::max<int64_t>(x, std::numeric_limits<int32_t>::min()));
  a->y = 232;
  a->size = kAreaWidth;
  a->name = name;
  AreaList.Append(std::move(a));
  return 0;
}

namespace {
// Wraps to 0 after the largest value, so compare two readings for being different, not for which
// is larger.
uint32_t levelLoads = 0;
}  // namespace

uint32_t LevelLoadsSoFar() { return levelLoads; }

int32_t LoadLevel(int32_t level) {
  // Counts attempts: a load whose file is missing or damaged is included.
  ++levelLoads;
  // Sets LevelNumber, from which the path below is made.
  ResetForLevel(level);

  const std::string path = LevelFilePath(LevelNumber);
  if (pf::GetFileType(path) == pf::FileType::File) {
    std::optional<pf::Bytes> file = pf::ReadWholeFile(path);
    LevelData data;
    // The order of the tests matters: the file must have been read before its trailer is checked,
    // and the trailer must be valid before its size is subtracted.
    const bool valid = file && CheckTrailerBytes(*file) == TrailerCheck::Valid &&
                       ParseLevelBody(file->data(), file->size() - kTrailerSize, data);
    if (valid) {
      CommitLevel(data);
    } else {
      const char* ending = CurrentWorld == 0 ? "the game!" : "this game pack!";
      ShowMessage("Error: level " + std::to_string(LevelNumber) + "! Please, reinstall " + ending,
                  1);
    }
  }
  // Runs after a good load, after the error message and also when there is no such file, which is
  // passed over without a message.
  RunAfterSteps();
  return 0;
}
