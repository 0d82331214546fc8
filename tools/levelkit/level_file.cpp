// The binary level file: the nine blocks, the checks of what the game would
// misread, and the integrity trailer.
#include <string>

#include "levelkit.h"
#include "platform/stream.h"

namespace levelkit {

// ---- Trailer --------------------------------------------------------------

int32_t TrailerSum(const uint8_t* body, size_t size) {
  // Each byte is weighted by its offset, so the sum depends on the order of the bytes as well as
  // their values: 5, 2, 3 gives 0*5 + 1*2 + 2*3 = 8. Unsigned arithmetic makes a large sum wrap
  // instead of overflowing.
  uint32_t sum = 0;
  for (size_t i = 0; i < size; ++i) sum += static_cast<uint32_t>(i) * body[i];
  return static_cast<int32_t>(sum);
}

// Expects the body alone; a second call would treat the first trailer as part of the body.
void AppendTrailer(pf::Bytes& file) {
  // Must be taken before the insert, because CheckTrailer sums only the bytes ahead of the
  // trailer.
  const int32_t sum = TrailerSum(file.data(), file.size());
  // The stored size includes the trailer itself, as CheckTrailer compares it with the whole file.
  const auto size = static_cast<int32_t>(static_cast<uint32_t>(file.size() + kTrailerSize));
  pf::ByteWriter w;
  w.WriteI64(size);
  w.WriteI64(sum);
  file.insert(file.end(), w.Data().begin(), w.Data().end());
}

// The sum is tested before the size, so a file with both wrong reports BadSum. BadSize therefore
// means that the body agrees with its sum and only the stored length differs.
TrailerState CheckTrailer(const pf::Bytes& file) {
  // Also keeps the subtraction below from wrapping around.
  if (file.size() < kTrailerSize) return TrailerState::BadSum;
  const size_t bodySize = file.size() - kTrailerSize;
  pf::ByteReader r(file.data() + bodySize, kTrailerSize);
  // Both fields take 64 bits in the file, but only the low 32 are compared. A sum with its top bit
  // set is handed to the writer as a negative number, and the narrowing makes its upper half
  // irrelevant.
  const auto storedSize = static_cast<uint32_t>(r.ReadI64());
  const auto storedSum = static_cast<uint32_t>(r.ReadI64());
  if (storedSum != static_cast<uint32_t>(TrailerSum(file.data(), bodySize))) return TrailerState::BadSum;
  if (storedSize != static_cast<uint32_t>(file.size())) return TrailerState::BadSize;
  return TrailerState::Valid;
}

// ---- Checks ---------------------------------------------------------------

namespace {

// A text the game reads as a counted string must not hold a line feed or a
// zero byte: script lines and names are cut at them when shown or split.
std::string CheckText(const std::string& s, const char* what) {
  // Walks the full length of the string, so a zero byte in the middle is found. An empty result
  // means no problem, the convention of the checks that follow.
  for (char c : s) {
    if (c == '\n') return std::string(what) + " holds a line feed";
    if (c == '\0') return std::string(what) + " holds a zero byte";
  }
  return std::string();
}

// Area names are read as text lines, which also drop carriage returns.
std::string CheckLineText(const std::string& s, const char* what) {
  std::string e = CheckText(s, what);
  if (e.empty() && s.find('\r') != std::string::npos) e = std::string(what) + " holds a carriage return";
  return e;
}

// Both ends are allowed. A tip of 250 against 0..200 gives "tip 250 is outside 0..200" followed by
// the reason in brackets.
std::string Range(const char* field, int32_t v, int32_t lo, int32_t hi, const char* why) {
  if (v >= lo && v <= hi) return std::string();
  return std::string(field) + " " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." +
         std::to_string(hi) + " (" + why + ")";
}

template <typename T>
std::string CheckCount(const Block<T>& b) {
  // emptyCount holds the stored count of a block without records, so it must be 0 once there are
  // records.
  if (!b.records.empty() && b.emptyCount != 0)
    return "a count of " + std::to_string(b.emptyCount) + " is given for a block that has " +
           std::to_string(b.records.size()) + " records";
  // Zero and negative counts pass, since ReadCount accepts them as an empty block.
  if (b.records.empty() && b.emptyCount > 0)
    return "the count says " + std::to_string(b.emptyCount) + " records but the block has none";
  // Counts are stored as signed 32-bit numbers.
  if (b.records.size() > 0x7fffffffu) return "too many records";
  return std::string();
}

// Passes an empty result through unchanged, so callers can wrap a check without testing it first.
// Records are numbered from 1 in messages, so index 2 reads "record 3".
std::string Prefixed(const char* block, size_t index, const std::string& e) {
  if (e.empty()) return e;
  return std::string(block) + " record " + std::to_string(index + 1) + ": " + e;
}

}  // namespace

// The single-record checks are shared with the text parser, which prefixes
// them with a line number instead of a record number.
namespace detail {

// Stops at the first bad text, the label before the lines.
std::string CheckScript(const Script& s) {
  std::string e = CheckText(s.label, "the label");
  for (int i = 0; e.empty() && i < kScriptLines; ++i) {
    std::string what = "line " + std::to_string(i + 1);
    e = CheckText(s.lines[static_cast<size_t>(i)], what.c_str());
  }
  return e;
}

std::string CheckMonster(const MonsterSlot& m) { return CheckText(m.picture, "the picture name"); }

std::string CheckDecoration(const Decoration& d) {
  return Range("tip", d.tip, 0, 200, "tile numbers index 201 entries");
}

std::string CheckWall(const Wall& w) {
  std::string e = Range("tip", w.tip, 0, 200, "tile numbers index 201 entries");
  // With any other value of extra, the encoder leaves these three fields out, so values set in
  // them would be lost without a word.
  if (e.empty() && w.extra != 1 && (w.pro != 0 || w.hide != 0 || !w.name.empty()))
    e = "pro, hide and name are written only when extra is 1 (extra is " + std::to_string(w.extra) + ")";
  if (e.empty()) e = CheckText(w.name, "the name");
  return e;
}

std::string CheckItem(const Item& it) {
  std::string e;
  // The same rule as for walls, with id in place of pro. The item's tip is not checked here.
  if (it.extra != 1 && (it.id != 0 || it.hide != 0 || !it.name.empty()))
    e = "id, hide and name are written only when extra is 1 (extra is " + std::to_string(it.extra) + ")";
  if (e.empty()) e = CheckText(it.name, "the name");
  return e;
}

// What id refers to depends on the zone kind, so the allowed range does too. Kinds without a case
// accept any id.
std::string CheckZone(const Zone& z) {
  switch (z.tip) {
    case 13:
      return Range("id", z.id, 0, 20, "music zones name tracks 0..20");
    case 14:
      return Range("id", z.id, 0, 20, "background zones name pictures 0..20");
    // In the zone name table these are exit-ride, mover, switch and use-switch.
    case 30:
    case 31:
    case 34:
    case 35:
      return Range("id", z.id, 0, 10, "mover groups are numbered 0..10");
    default:
      return std::string();
  }
}

// Slots count from 1, as in the messages about monster slots, so a tip of 0 is refused.
std::string CheckEnemy(const Enemy& en) { return Range("tip", en.tip, 1, kMonsterSlots, "enemies name a monster slot 1..5"); }

std::string CheckArea(const Area& a) { return CheckLineText(a.name, "the name"); }

}  // namespace detail

// Returns the first problem found, or an empty string. The counts of all blocks are checked first,
// then the records in the order in which the file stores them.
std::string ValidateLevel(const Level& level) {
  using namespace detail;
  struct Named {
    const char* name;
    std::string error;
  };
  const Named counts[] = {
      {"scripts", CheckCount(level.scripts)}, {"decorations", CheckCount(level.decorations)},
      {"walls", CheckCount(level.walls)},     {"items", CheckCount(level.items)},
      {"zones", CheckCount(level.zones)},     {"enemies", CheckCount(level.enemies)},
      {"areas", CheckCount(level.areas)},
  };
  for (const Named& c : counts)
    if (!c.error.empty()) return std::string(c.name) + ": " + c.error;
  // Each loop below runs only while e is empty, so the first error skips the remaining records and
  // blocks and is returned as it stands. A bad third wall gives "walls record 3: ...".
  std::string e;
  for (size_t i = 0; e.empty() && i < level.scripts.records.size(); ++i)
    e = Prefixed("scripts", i, CheckScript(level.scripts.records[i]));
  for (size_t i = 0; e.empty() && i < level.monsters.size(); ++i)
    e = Prefixed("monster slots", i, CheckMonster(level.monsters[i]));
  for (size_t i = 0; e.empty() && i < level.decorations.records.size(); ++i)
    e = Prefixed("decorations", i, CheckDecoration(level.decorations.records[i]));
  for (size_t i = 0; e.empty() && i < level.walls.records.size(); ++i)
    e = Prefixed("walls", i, CheckWall(level.walls.records[i]));
  for (size_t i = 0; e.empty() && i < level.items.records.size(); ++i)
    e = Prefixed("items", i, CheckItem(level.items.records[i]));
  for (size_t i = 0; e.empty() && i < level.zones.records.size(); ++i)
    e = Prefixed("zones", i, CheckZone(level.zones.records[i]));
  for (size_t i = 0; e.empty() && i < level.enemies.records.size(); ++i)
    e = Prefixed("enemies", i, CheckEnemy(level.enemies.records[i]));
  for (size_t i = 0; e.empty() && i < level.areas.records.size(); ++i)
    e = Prefixed("areas", i, CheckArea(level.areas.records[i]));
  return e;
}

// ---- Writing --------------------------------------------------------------

pf::Bytes EncodeLevelBody(const Level& level) {
  // Nothing is written for a level that fails the checks. The writes below fix the file layout:
  // DecodeLevelBody reads the same fields in the same order and widths, so a change here needs its
  // twin there.
  if (std::string e = ValidateLevel(level); !e.empty()) throw Error(e);
  pf::ByteWriter w;
  w.WriteI32(level.scripts.StoredCount());
  for (const Script& s : level.scripts.records) {
    w.WriteCountedString(s.label);
    // The number of lines is not stored; the reader fills the same fixed set.
    for (const std::string& line : s.lines) w.WriteCountedString(line);
  }
  w.WriteI32(level.spare1);
  w.WriteI32(level.spare2);
  w.WriteI32(level.useSet);
  // Monster slots have no count either, so all of them are written, used or not.
  for (const MonsterSlot& m : level.monsters) {
    w.WriteI32(m.ai);
    w.WriteCountedString(m.picture);
    w.WriteI32(m.shot);
    w.WriteI32(m.contact);
    w.WriteI32(m.hp);
  }
  w.WriteI32(level.decorations.StoredCount());
  for (const Decoration& d : level.decorations.records) {
    w.WriteI32(d.tip);
    w.WriteI32(d.x);
    w.WriteI32(d.y);
  }
  w.WriteI32(level.walls.StoredCount());
  for (const Wall& wall : level.walls.records) {
    w.WriteI32(wall.tip);
    w.WriteI32(wall.x);
    w.WriteI32(wall.y);
    w.WriteU8(wall.extra);
    // Extra tells the reader whether these three fields follow. Writing them for another value
    // would shift everything after this record.
    if (wall.extra == 1) {
      w.WriteI32(wall.pro);
      w.WriteU8(wall.hide);
      w.WriteCountedString(wall.name);
    }
  }
  w.WriteI32(level.items.StoredCount());
  for (const Item& it : level.items.records) {
    w.WriteI32(it.tip);
    w.WriteI32(it.x);
    w.WriteI32(it.y);
    w.WriteU8(it.extra);
    // Optional fields under the same condition as for walls.
    if (it.extra == 1) {
      w.WriteI32(it.id);
      w.WriteU8(it.hide);
      w.WriteCountedString(it.name);
    }
  }
  w.WriteI32(level.zones.StoredCount());
  for (const Zone& z : level.zones.records) {
    w.WriteI32(z.tip);
    w.WriteI32(z.x);
    w.WriteI32(z.y);
    w.WriteI32(z.id);
  }
  w.WriteI32(level.enemies.StoredCount());
  for (const Enemy& en : level.enemies.records) {
    w.WriteI32(en.tip);
    w.WriteI32(en.x);
    w.WriteI32(en.y);
  }
  w.WriteI32(level.areas.StoredCount());
  for (size_t i = 0; i < level.areas.records.size(); ++i) {
    const Area& a = level.areas.records[i];
    // Top and width are stored once, ahead of the first name. In later areas they are not written,
    // and with no areas at all they are absent from the file.
    if (i == 0) {
      w.WriteI32(a.top);
      w.WriteI32(a.width);
    }
    // Names here end at a line feed instead of carrying a length, which is why CheckArea is
    // stricter than the other text checks.
    w.WriteLine(a.name);
  }
  return std::move(w.Data());
}

pf::Bytes EncodeLevelFile(const Level& level) {
  pf::Bytes file = EncodeLevelBody(level);
  AppendTrailer(file);
  return file;
}

// ---- Reading --------------------------------------------------------------

namespace {

// Wraps the byte reader so that a failed read throws an Error naming the place, which spares the
// decoders a test after each field. Set the place with Where before reading, since it stays in
// force until the next call.
class BodyReader {
 public:
  BodyReader(const uint8_t* data, size_t size) : r_(data, size) {}

  void Where(std::string what) { where_ = std::move(what); }

  int32_t Int() {
    int32_t v = r_.ReadI32();
    Fail();
    return v;
  }
  uint8_t Byte() {
    uint8_t v = r_.ReadU8();
    Fail();
    return v;
  }
  std::string Counted() {
    // Remembered so that the length can be read again if the text fails.
    const size_t at = r_.Position();
    std::string s = r_.ReadCountedString();
    if (r_.Failed()) {
      // A fresh reader is used because r_ is already in its failed state. It tells a wrong length
      // from a file that simply ends: a length of 500 with 20 bytes left is reported with both
      // numbers.
      pf::ByteReader peek(r_.Data() + at, r_.Size() - at);
      const int32_t n = peek.ReadI32();
      // The negative case is tested first, so the cast sees only values of 0 or more.
      if (!peek.Failed() && (n < 0 || static_cast<size_t>(n) > peek.Remaining()))
        throw Error(where_ + ": text length " + std::to_string(n) + " does not fit the " +
                    std::to_string(peek.Remaining()) + " bytes that follow");
      // Reached when the length itself is cut off; the general message then applies.
      Fail();
    }
    return s;
  }
  // A text line as the game reads it. The builder always ends a name with a
  // line feed, so a name ended otherwise, or one with a carriage return that
  // the game would drop, could not be written back as it stands.
  std::string Line() {
    std::string s;
    for (;;) {
      // Tested before each byte, so a missing line feed ends in this error and not in a read past
      // the end.
      if (r_.Eof()) throw Error(where_ + ": the name is not ended by a line feed");
      const auto c = static_cast<char>(r_.ReadU8());
      if (c == '\n') return s;
      if (c == '\0') throw Error(where_ + ": the name is ended by a zero byte, not a line feed");
      if (c == '\r') throw Error(where_ + ": the name holds a carriage return");
      s += c;
    }
  }
  size_t Remaining() const { return r_.Remaining(); }

 private:
  void Fail() const {
    if (r_.Failed()) throw Error(where_ + ": the file ends inside this record");
  }
  pf::ByteReader r_;
  std::string where_;
};

std::string RecordName(const char* block, int32_t i) { return std::string(block) + " record " + std::to_string(i + 1); }

// Reads a count; a count of 0 or less reads no records and is kept so that
// the block is written back as it was.
template <typename T>
int32_t ReadCount(BodyReader& r, Block<T>& b, const char* block) {
  r.Where(std::string(block) + " count");
  const int32_t n = r.Int();
  // A count of -3 is kept here, and the caller's loop then runs zero times. A positive count
  // leaves emptyCount alone, as CheckCount demands of a block with records.
  if (n <= 0) b.emptyCount = n;
  return n;
}

}  // namespace

Level DecodeLevelBody(const uint8_t* body, size_t size) {
  // Reads the layout that EncodeLevelBody writes. Ranges are not checked here, so a wall with tip
  // 250 decodes, but ValidateLevel refuses it when the level is encoded again.
  Level level;
  BodyReader r(body, size);

  const int32_t scripts = ReadCount(r, level.scripts, "scripts");
  // The count is not trusted for reserving memory: records are added one at a time, and a count
  // too large for the file throws at the first record that runs out of bytes.
  for (int32_t i = 0; i < scripts; ++i) {
    r.Where(RecordName("scripts", i));
    Script s;
    s.label = r.Counted();
    for (std::string& line : s.lines) line = r.Counted();
    level.scripts.records.push_back(std::move(s));
  }
  r.Where("header");
  level.spare1 = r.Int();
  level.spare2 = r.Int();
  level.useSet = r.Int();
  for (int i = 0; i < kMonsterSlots; ++i) {
    r.Where("monster slot " + std::to_string(i + 1));
    MonsterSlot& m = level.monsters[static_cast<size_t>(i)];
    m.ai = r.Int();
    m.picture = r.Counted();
    m.shot = r.Int();
    m.contact = r.Int();
    m.hp = r.Int();
  }
  const int32_t decorations = ReadCount(r, level.decorations, "decorations");
  for (int32_t i = 0; i < decorations; ++i) {
    r.Where(RecordName("decorations", i));
    Decoration d;
    d.tip = r.Int();
    d.x = r.Int();
    d.y = r.Int();
    level.decorations.records.push_back(d);
  }
  const int32_t walls = ReadCount(r, level.walls, "walls");
  for (int32_t i = 0; i < walls; ++i) {
    r.Where(RecordName("walls", i));
    Wall w;
    w.tip = r.Int();
    w.x = r.Int();
    w.y = r.Int();
    w.extra = r.Byte();
    // Without these fields the wall keeps the values it was created with.
    if (w.extra == 1) {
      w.pro = r.Int();
      w.hide = r.Byte();
      w.name = r.Counted();
    }
    level.walls.records.push_back(std::move(w));
  }
  const int32_t items = ReadCount(r, level.items, "items");
  for (int32_t i = 0; i < items; ++i) {
    r.Where(RecordName("items", i));
    Item it;
    it.tip = r.Int();
    it.x = r.Int();
    it.y = r.Int();
    it.extra = r.Byte();
    if (it.extra == 1) {
      it.id = r.Int();
      it.hide = r.Byte();
      it.name = r.Counted();
    }
    level.items.records.push_back(std::move(it));
  }
  const int32_t zones = ReadCount(r, level.zones, "zones");
  for (int32_t i = 0; i < zones; ++i) {
    r.Where(RecordName("zones", i));
    Zone z;
    z.tip = r.Int();
    z.x = r.Int();
    z.y = r.Int();
    z.id = r.Int();
    level.zones.records.push_back(z);
  }
  const int32_t enemies = ReadCount(r, level.enemies, "enemies");
  for (int32_t i = 0; i < enemies; ++i) {
    r.Where(RecordName("enemies", i));
    Enemy en;
    en.tip = r.Int();
    en.x = r.Int();
    en.y = r.Int();
    level.enemies.records.push_back(en);
  }
  const int32_t areas = ReadCount(r, level.areas, "areas");
  for (int32_t i = 0; i < areas; ++i) {
    r.Where(RecordName("areas", i));
    Area a;
    // Mirrors the writer: top and width precede the first name only, and later areas keep their
    // initial values.
    if (i == 0) {
      a.top = r.Int();
      a.width = r.Int();
    }
    a.name = r.Line();
    level.areas.records.push_back(std::move(a));
  }
  // Extra bytes are refused because Level has no place for them, so they would vanish when the
  // level is written back.
  if (r.Remaining() != 0)
    throw Error(std::to_string(r.Remaining()) + " bytes follow the area block; the game ignores them");
  return level;
}

Level DecodeLevelFile(const pf::Bytes& file) {
  // The trailer is checked before any of the body is parsed. Once it is valid, the file is at
  // least kTrailerSize long, so the subtraction at the end cannot wrap.
  switch (CheckTrailer(file)) {
    case TrailerState::Valid:
      break;
    case TrailerState::BadSize:
      throw Error("the trailer's size does not match the file size");
    case TrailerState::BadSum:
      // BadSum also stands for a file too short to have a trailer, so the length is tested again
      // to choose the message.
      throw Error(file.size() < kTrailerSize ? "the file is shorter than its trailer"
                                             : "the trailer's sum does not match the file");
  }
  return DecodeLevelBody(file.data(), file.size() - kTrailerSize);
}

// ---- World map ------------------------------------------------------------

pf::Bytes EncodeWorldMap(const WorldMap& map) {
  // A map has no trailer, and its signs get no check beyond their count.
  if (std::string e = CheckCount(map.signs); !e.empty()) throw Error("signs: " + e);
  pf::ByteWriter w;
  w.WriteI32(map.signs.StoredCount());
  for (const MapSign& s : map.signs.records) {
    w.WriteI32(s.x);
    w.WriteI32(s.y);
    w.WriteI32(s.stage);
    w.WriteI32(s.tip);
  }
  return std::move(w.Data());
}

WorldMap DecodeWorldMap(const pf::Bytes& file) {
  WorldMap map;
  // The level reader is reused, so a cut-off map is reported in the same way, for example at
  // "signs record 2".
  BodyReader r(file.data(), file.size());
  const int32_t n = ReadCount(r, map.signs, "signs");
  for (int32_t i = 0; i < n; ++i) {
    r.Where(RecordName("signs", i));
    MapSign s;
    s.x = r.Int();
    s.y = r.Int();
    s.stage = r.Int();
    s.tip = r.Int();
    map.signs.records.push_back(s);
  }
  // Anything left over means that the count and the contents disagree.
  if (r.Remaining() != 0) throw Error(std::to_string(r.Remaining()) + " bytes follow the last sign");
  return map;
}

}  // namespace levelkit
