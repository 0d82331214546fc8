// The readable text form of a level and of a world map: one record per line,
// named fields, '#' comments, quoted strings with escapes (FORMAT.md).
#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "levelkit.h"
#include "platform/text.h"

namespace levelkit {

namespace detail {
// Each of these returns an empty string for an accepted record and a message otherwise, which
// Check turns into an Error with a line number. They are declared by hand here, so the parameter
// types must stay equal to those of the definitions or the link fails.
std::string CheckScript(const Script& s);
std::string CheckMonster(const MonsterSlot& m);
std::string CheckDecoration(const Decoration& d);
std::string CheckWall(const Wall& w);
std::string CheckItem(const Item& it);
std::string CheckZone(const Zone& z);
std::string CheckEnemy(const Enemy& en);
std::string CheckArea(const Area& a);
}  // namespace detail

namespace {

// ---- Lexing ---------------------------------------------------------------

enum class ValueKind { Number, Word, Text };

// Only a Number has a meaningful number member. The text member keeps the spelling of numbers too,
// which the out-of-range message in ReadValue relies on.
struct Value {
  ValueKind kind = ValueKind::Word;
  std::string text;  // the word, or the decoded string
  int64_t number = 0;
};

// LexLine refuses an empty name before '=', so an empty key can only come from a bare quoted
// string.
struct Field {
  std::string key;  // "" for a positional string
  Value value;
};

// The number counts from 1 and includes blank and comment lines, so it matches what a text editor
// shows.
struct SourceLine {
  int number = 0;
  std::string word;
  std::vector<Field> fields;
};

[[noreturn]] void Fail(int line, const std::string& message) {
  throw Error("line " + std::to_string(line) + ": " + message);
}

// The signs belong to words so that -5 and +5 lex as one value, and the hyphen so that use-set is
// one name. A dot is not included, which is why fractions are refused.
bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '+';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Literal text in the source is UTF-8 and becomes code page 1251; a character
// without a 1251 form, or bytes that are not UTF-8, are refused.
void AppendLiteral(std::string& out, const std::string& run, int line) {
  // ASCII bytes are the same in UTF-8 and code page 1251, so such a run needs no conversion.
  bool plain = true;
  for (char c : run) plain = plain && static_cast<unsigned char>(c) < 0x80;
  if (plain) {
    out += run;
    return;
  }
  std::string converted = pf::Utf8ToCp1251(run);
  // Converting back and comparing catches a lossy conversion: whatever was replaced or dropped on
  // the way makes the result differ from the source run.
  if (pf::Cp1251ToUtf8(converted) != run)
    Fail(line, "a string holds a character that code page 1251 cannot store (or bytes that are not UTF-8); "
               "write such bytes as \\xHH");
  out += converted;
}

// On entry i must be at the opening quote; on return it is just past the closing one. Plain
// characters gather in run and go through the code page conversion, while escapes write their byte
// straight to out. So \xC0 gives exactly the byte C0, whatever the conversion would do with it.
std::string ReadQuoted(const std::string& s, size_t& i, int line) {
  ++i;  // opening quote
  std::string out, run;
  for (;;) {
    if (i >= s.size()) Fail(line, "a string has no closing quote");
    char c = s[i++];
    if (c == '"') break;
    if (c != '\\') {
      run += c;
      continue;
    }
    // The pending run has to be flushed before the escape adds its byte, or the two would change
    // places in the result. It also means the bytes of one UTF-8 character cannot be split by an
    // escape.
    AppendLiteral(out, run, line);
    run.clear();
    if (i >= s.size()) Fail(line, "a string ends with a lone backslash");
    char e = s[i++];
    switch (e) {
      case '\\': out += '\\'; break;
      case '"': out += '"'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      // The zero escape takes one digit only, so \012 is a zero byte followed by the characters 1
      // and 2, not an octal number.
      case '0': out += '\0'; break;
      case 'x': {
        // Exactly two digits are read, with the end of the line checked for each. \x41B is
        // therefore 4 * 16 + 1 = 65, the letter A, followed by a plain B.
        int hi = i < s.size() ? HexDigit(s[i]) : -1;
        int lo = i + 1 < s.size() ? HexDigit(s[i + 1]) : -1;
        if (hi < 0 || lo < 0) Fail(line, "\\x needs two hex digits");
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default:
        Fail(line, std::string("unknown escape \\") + e + " (use \\\\ \\\" \\n \\r \\t \\0 or \\xHH)");
    }
  }
  AppendLiteral(out, run, line);
  return out;
}

// The index i must already be at the first character of the value, since blanks are not skipped
// here. That makes "x= 5" fail with a missing value.
Value ReadValue(const std::string& s, size_t& i, int line) {
  Value v;
  if (i < s.size() && s[i] == '"') {
    v.kind = ValueKind::Text;
    v.text = ReadQuoted(s, i, line);
    return v;
  }
  size_t start = i;
  while (i < s.size() && IsWordChar(s[i])) ++i;
  v.text = s.substr(start, i - start);
  if (v.text.empty()) Fail(line, "a value is missing");
  const char* b = v.text.data();
  const char* e = b + v.text.size();
  // std::from_chars accepts a minus but no plus, so the plus is stepped over first. The word "+"
  // alone leaves b equal to e and stays a Word.
  if (*b == '+') ++b;  // a leading plus is allowed on numbers
  int64_t n = 0;
  auto [p, ec] = std::from_chars(b, e, n);
  // A number must use up the whole word: "12ab" stops at the a and becomes a Word. On overflow
  // from_chars still moves p past all the digits, so the range error has to be tested inside this
  // branch; n holds no result in that case.
  if (p == e && b != e) {
    if (ec == std::errc::result_out_of_range) Fail(line, "the number " + v.text + " is too large");
    v.kind = ValueKind::Number;
    v.number = n;
  } else {
    v.kind = ValueKind::Word;
  }
  return v;
}

// Splits one line into its word and fields; false for a blank or comment line.
bool LexLine(const std::string& s, int line, SourceLine& out) {
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  };
  skipBlanks();
  // Returning before out is touched lets Lex drop the line while still counting it.
  if (i >= s.size() || s[i] == '#') return false;
  out.number = line;
  size_t start = i;
  while (i < s.size() && IsWordChar(s[i])) ++i;
  out.word = s.substr(start, i - start);
  if (out.word.empty()) Fail(line, "a line must start with a record word");
  for (;;) {
    skipBlanks();
    if (i >= s.size() || s[i] == '#') break;
    Field f;
    // A quote where a name could start makes a positional field, whose key stays empty.
    if (s[i] == '"') {
      f.value = ReadValue(s, i, line);
    } else {
      size_t k = i;
      while (i < s.size() && IsWordChar(s[i])) ++i;
      f.key = s.substr(k, i - k);
      // The '=' must touch the name, so "x = 5" is refused here. The message quotes at most 12
      // characters from the start of the field.
      if (f.key.empty() || i >= s.size() || s[i] != '=')
        Fail(line, "expected name=value, found '" + s.substr(k, std::min<size_t>(12, s.size() - k)) + "'");
      ++i;
      f.value = ReadValue(s, i, line);
    }
    // This catches values that stop early at a character no word may hold: x=1.5 is read as 1 and
    // then refused at the dot. It also keeps two fields from running together, as in name="a"x=1.
    if (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '#')
      Fail(line, "a field must be followed by a blank or a comment");
    out.fields.push_back(std::move(f));
  }
  return true;
}

std::vector<SourceLine> Lex(std::string_view text) {
  std::vector<SourceLine> lines;
  int number = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    // Lines are split before any quoting is looked at, so a string cannot run over a line end; a
    // line feed inside one has to be written as \n.
    std::string s(text.substr(pos, end - pos));
    // Files with CR LF line ends are accepted; without this the CR would be taken for a stray
    // character in the line.
    if (!s.empty() && s.back() == '\r') s.pop_back();
    ++number;
    SourceLine l;
    if (LexLine(s, number, l)) lines.push_back(std::move(l));
    // The last line ends at the end of the text rather than at a line feed. A text that closes
    // with a line feed gives one more empty line, which LexLine drops.
    if (end == text.size()) break;
    pos = end + 1;
  }
  return lines;
}

// ---- Fields of one record -------------------------------------------------

enum class Named { None, ItemKind, ZoneKind, WallMode, HideState };

// The constructor checks the names of a record, and the getters then check each value as it is
// fetched. The source line is held by reference, so it must outlive this object.
class Fields {
 public:
  Fields(const SourceLine& l, std::set<std::string> allowed) : line_(l), allowed_(std::move(allowed)) {
    std::set<std::string> seen;
    for (const Field& f : l.fields) {
      // Positional strings have no name to check; the parsers refuse them through NoPositional
      // before they build a Fields.
      if (f.key.empty()) continue;
      if (!allowed_.count(f.key)) {
        std::string list;
        for (const std::string& a : allowed_) list += (list.empty() ? "" : ", ") + a;
        Fail(l.number, "'" + l.word + "' has no field '" + f.key + "' (fields: " + list + ")");
      }
      // Refusing duplicates here is what lets Find stop at the first match.
      if (!seen.insert(f.key).second) Fail(l.number, "the field '" + f.key + "' is given twice");
    }
  }

  bool Has(const std::string& key) const { return Find(key) != nullptr; }

  // A missing optional field returns the fallback as it is, without the range check. A bare word
  // is accepted only when the caller names a table, and a plain number is accepted there as well,
  // so pro=2 and pro=crumbling mean the same.
  int64_t Number(const std::string& key, int64_t fallback, bool required, int64_t lo, int64_t hi,
                 Named named = Named::None) const {
    const Field* f = Find(key);
    if (!f) {
      if (required) Fail(line_.number, "'" + line_.word + "' needs the field '" + key + "'");
      return fallback;
    }
    int64_t v = 0;
    if (f->value.kind == ValueKind::Number) {
      v = f->value.number;
    } else if (f->value.kind == ValueKind::Word && named != Named::None) {
      v = ByName(named, f->value.text);
      // Unknown names come back as -1, so no table may give a name a negative value.
      if (v < 0) Fail(line_.number, "'" + f->value.text + "' is not a known name for " + key);
    } else {
      Fail(line_.number, "the field '" + key + "' needs a number");
    }
    // The check runs on the 64-bit value, before Int and ByteField narrow it. Thus extra=256 is an
    // error instead of wrapping around to 0.
    if (v < lo || v > hi)
      Fail(line_.number, "the field '" + key + "' is " + std::to_string(v) + ", outside " + std::to_string(lo) +
                             ".." + std::to_string(hi));
    return v;
  }

  int32_t Int(const std::string& key, int32_t fallback = 0, bool required = false, Named named = Named::None) const {
    return static_cast<int32_t>(Number(key, fallback, required, INT32_MIN, INT32_MAX, named));
  }
  uint8_t ByteField(const std::string& key, Named named = Named::None) const {
    return static_cast<uint8_t>(Number(key, 0, false, 0, 255, named));
  }

  // A missing field and an empty string both give "" here; Has tells them apart. An unquoted value
  // such as name=door is refused.
  std::string Text(const std::string& key) const {
    const Field* f = Find(key);
    if (!f) return std::string();
    if (f->value.kind != ValueKind::Text) Fail(line_.number, "the field '" + key + "' needs a quoted string");
    return f->value.text;
  }

 private:
  const Field* Find(const std::string& key) const {
    for (const Field& f : line_.fields)
      if (f.key == key) return &f;
    return nullptr;
  }
  // Words for walls and hiding are matched in lower case, so Solid and solid are the same. Item
  // and zone names are passed on as written because their lookups ignore case themselves.
  static int64_t ByName(Named named, const std::string& name) {
    static const std::map<std::string, int> modes = {{"solid", 0}, {"passable", 1}, {"crumbling", 2}, {"secret", 3}};
    static const std::map<std::string, int> hides = {{"shown", 0}, {"hidden", 1}, {"disabled", 2}};
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    switch (named) {
      case Named::ItemKind: return ItemKindByName(name);
      case Named::ZoneKind: return ZoneKindByName(name);
      case Named::WallMode: return modes.count(lower) ? modes.at(lower) : -1;
      case Named::HideState: return hides.count(lower) ? hides.at(lower) : -1;
      case Named::None: break;
    }
    return -1;
  }

  const SourceLine& line_;
  std::set<std::string> allowed_;
};

// Only 'line' inside a script takes a bare string, and ParseLevelText handles that record before
// it gets to this call.
void NoPositional(const SourceLine& l) {
  for (const Field& f : l.fields)
    if (f.key.empty()) Fail(l.number, "'" + l.word + "' takes only name=value fields");
}

void Check(int line, const std::string& error) {
  if (!error.empty()) Fail(line, error);
}

// ---- Blocks ---------------------------------------------------------------

enum BlockId { kScripts, kHeader, kMonsters, kDecorations, kWalls, kItems, kZones, kEnemies, kAreas, kBlockCount };

// Indexed by BlockId, so the names must stay in the order of that enum.
const char* const kBlockNames[kBlockCount] = {"scripts", "header",  "monsters", "decorations", "walls",
                                              "items",   "zones",   "enemies",  "areas"};

struct BlockWord {
  const char* word;
  BlockId block;
  bool heading;  // the plural word that may give the count
};

// The header and the monsters have no heading word, as neither stores a count: there is one header
// and a fixed number of slots. A heading and its record words share a BlockId, so both obey the
// block order.
const BlockWord kWords[] = {
    {"scripts", kScripts, true},         {"script", kScripts, false},       {"header", kHeader, false},
    {"monster", kMonsters, false},       {"decorations", kDecorations, true}, {"deco", kDecorations, false},
    {"decoration", kDecorations, false}, {"walls", kWalls, true},           {"wall", kWalls, false},
    {"items", kItems, true},             {"item", kItems, false},           {"zones", kZones, true},
    {"zone", kZones, false},             {"enemies", kEnemies, true},       {"enemy", kEnemies, false},
    {"areas", kAreas, true},             {"area", kAreas, false},
};

// The line is kept because a wrong count is only noticed after the last record, when the message
// must still point at the heading.
struct Declared {
  bool given = false;
  int line = 0;
  int32_t count = 0;
};

// Compares a heading's count with the records really read. count=3 with two records fails, and so
// does count=0 or count=-1 with any record. Without a heading the number of records stands by
// itself.
template <typename T>
void ApplyCount(Block<T>& b, const Declared& d, const char* name) {
  if (!d.given) return;
  const auto n = static_cast<int64_t>(b.records.size());
  if (d.count > 0 && d.count != n)
    Fail(d.line, std::string(name) + ": the count says " + std::to_string(d.count) + " but " + std::to_string(n) +
                     " records follow");
  if (d.count <= 0 && n != 0)
    Fail(d.line, std::string(name) + ": a count of " + std::to_string(d.count) + " reads no records, but " +
                     std::to_string(n) + " follow");
  // Only a count of 0 or less can get here with no records. Keeping it, rather than storing 0,
  // lets a block with count=-1 go through the text form unchanged.
  if (n == 0) b.emptyCount = d.count;
}

}  // namespace

// Makes one pass over the lexed lines. An open script takes every line until its 'end'; otherwise
// the word picks a block, and blocks may only move forward. Counts and whole-level rules wait
// until all records are in.
Level ParseLevelText(std::string_view text) {
  Level level;
  std::vector<SourceLine> lines = Lex(text);
  Declared declared[kBlockCount];
  bool seenRecords[kBlockCount] = {};
  bool seenSlot[kMonsterSlots] = {};
  bool headerSeen = false;
  int current = 0;
  Script* script = nullptr;
  int scriptLine = 0;  // where the open script started
  int scriptNext = 0;  // index of its next line

  for (const SourceLine& l : lines) {
    // This comes before the word table, since 'line' and 'end' are not block words and a block
    // word inside a script must be refused.
    if (script) {
      if (l.word == "end") {
        if (!l.fields.empty()) Fail(l.number, "'end' takes no fields");
        // The finished script is checked once more as a whole, and a problem is reported at the
        // line where the script started. The check after each 'line' points at that line instead.
        Check(scriptLine, detail::CheckScript(*script));
        script = nullptr;
        continue;
      }
      if (l.word != "line")
        Fail(l.number, "inside a script only 'line' and 'end' may follow (the script of line " +
                           std::to_string(scriptLine) + " has no 'end')");
      std::vector<const Field*> pos;
      for (const Field& f : l.fields) {
        if (!f.key.empty()) Fail(l.number, "'line' takes one quoted string");
        pos.push_back(&f);
      }
      if (pos.size() != 1 || pos[0]->value.kind != ValueKind::Text) Fail(l.number, "'line' takes one quoted string");
      // scriptNext runs from 0 to 23 for the lines stored, so the 25th 'line' is refused before it
      // could index past the array. Lines not given stay empty.
      if (scriptNext >= kScriptLines) Fail(l.number, "a script holds at most 24 lines");
      script->lines[static_cast<size_t>(scriptNext++)] = pos[0]->value.text;
      Check(l.number, detail::CheckScript(*script));
      continue;
    }
    if (l.word == "line" || l.word == "end") Fail(l.number, "'" + l.word + "' outside a script");

    const BlockWord* bw = nullptr;
    for (const BlockWord& w : kWords)
      if (l.word == w.word) bw = &w;
    if (!bw) Fail(l.number, "unknown record word '" + l.word + "'");
    const int b = bw->block;
    // Relies on the enum values being in file order: a 'deco' (3) after a 'wall' (4) is refused.
    // Equal values pass, so records of one block may follow each other, and a block may be left
    // out.
    if (b < current)
      Fail(l.number, std::string(kBlockNames[b]) + " must come before " + kBlockNames[current] +
                         " (the blocks follow the file order: scripts, header, monsters, decorations, walls, "
                         "items, zones, enemies, areas)");
    current = b;
    NoPositional(l);

    if (bw->heading) {
      if (declared[b].given) Fail(l.number, std::string("a second '") + l.word + "' line");
      if (seenRecords[b]) Fail(l.number, std::string("the '") + l.word + "' line must come before its records");
      Fields f(l, {"count"});
      // The count is required but may be zero or negative here; ApplyCount decides later whether
      // it fits the records.
      declared[b] = {true, l.number, f.Int("count", 0, true)};
      continue;
    }
    seenRecords[b] = true;

    switch (b) {
      case kScripts: {
        Fields f(l, {"label"});
        level.scripts.records.emplace_back();
        // This pointer into the vector stays valid while the script is open, because no second
        // 'script' line is accepted before its 'end' and so the vector cannot grow.
        script = &level.scripts.records.back();
        script->label = f.Text("label");
        scriptLine = l.number;
        scriptNext = 0;
        Check(l.number, detail::CheckScript(*script));
        break;
      }
      case kHeader: {
        if (headerSeen) Fail(l.number, "a second 'header' line");
        headerSeen = true;
        Fields f(l, {"use-set", "spare1", "spare2"});
        level.useSet = f.Int("use-set");
        level.spare1 = f.Int("spare1");
        level.spare2 = f.Int("spare2");
        break;
      }
      case kMonsters: {
        Fields f(l, {"slot", "ai", "picture", "shot", "contact", "hp"});
        // The range 1..5 is enforced before the value is used as an index, so slot - 1 is within
        // 0..4 below. Slots may come in any order, and those left out keep their defaults.
        const auto slot = static_cast<int>(f.Number("slot", 0, true, 1, kMonsterSlots));
        if (seenSlot[slot - 1]) Fail(l.number, "monster slot " + std::to_string(slot) + " is given twice");
        seenSlot[slot - 1] = true;
        MonsterSlot& m = level.monsters[static_cast<size_t>(slot - 1)];
        m.ai = f.Int("ai");
        m.picture = f.Text("picture");
        m.shot = f.Int("shot");
        m.contact = f.Int("contact");
        m.hp = f.Int("hp");
        Check(l.number, detail::CheckMonster(m));
        break;
      }
      case kDecorations: {
        Fields f(l, {"tip", "x", "y"});
        // A braced list is evaluated from left to right, so when several fields are missing the
        // message names the first one.
        Decoration d{f.Int("tip", 0, true), f.Int("x", 0, true), f.Int("y", 0, true)};
        Check(l.number, detail::CheckDecoration(d));
        level.decorations.records.push_back(d);
        break;
      }
      case kWalls: {
        Fields f(l, {"tip", "x", "y", "extra", "pro", "hide", "name"});
        Wall w;
        w.tip = f.Int("tip", 0, true);
        w.x = f.Int("x", 0, true);
        w.y = f.Int("y", 0, true);
        // Giving any extended field implies the extra byte 1, since only that value brings these
        // fields into the file. "wall tip=2 x=0 y=0 hide=hidden" gets extra 1 and hide 1. A
        // written extra field wins over this, and CheckWall then sees the combination as given.
        const bool extended = f.Has("pro") || f.Has("hide") || f.Has("name");
        w.extra = f.Has("extra") ? f.ByteField("extra") : static_cast<uint8_t>(extended ? 1 : 0);
        w.pro = f.Int("pro", 0, false, Named::WallMode);
        w.hide = f.ByteField("hide", Named::HideState);
        w.name = f.Text("name");
        Check(l.number, detail::CheckWall(w));
        level.walls.records.push_back(std::move(w));
        break;
      }
      case kItems: {
        Fields f(l, {"tip", "x", "y", "extra", "id", "hide", "name"});
        Item it;
        it.tip = f.Int("tip", 0, true, Named::ItemKind);
        it.x = f.Int("x", 0, true);
        it.y = f.Int("y", 0, true);
        // The same rule as for walls, with id in place of pro.
        const bool extended = f.Has("id") || f.Has("hide") || f.Has("name");
        it.extra = f.Has("extra") ? f.ByteField("extra") : static_cast<uint8_t>(extended ? 1 : 0);
        it.id = f.Int("id");
        it.hide = f.ByteField("hide", Named::HideState);
        it.name = f.Text("name");
        Check(l.number, detail::CheckItem(it));
        level.items.records.push_back(std::move(it));
        break;
      }
      case kZones: {
        Fields f(l, {"tip", "x", "y", "id"});
        Zone z{f.Int("tip", 0, true, Named::ZoneKind), f.Int("x", 0, true), f.Int("y", 0, true), f.Int("id")};
        Check(l.number, detail::CheckZone(z));
        level.zones.records.push_back(z);
        break;
      }
      case kEnemies: {
        Fields f(l, {"tip", "x", "y"});
        Enemy en{f.Int("tip", 0, true), f.Int("x", 0, true), f.Int("y", 0, true)};
        Check(l.number, detail::CheckEnemy(en));
        level.enemies.records.push_back(en);
        break;
      }
      case kAreas: {
        Fields f(l, {"top", "width", "name"});
        Area a;
        // Emptiness of the record list marks the first area, so the test must come before
        // push_back. Later areas keep the struct's defaults, which equal the fallbacks used here.
        if (level.areas.records.empty()) {
          a.top = f.Int("top", 232);
          a.width = f.Int("width", 1024);
        } else if (f.Has("top") || f.Has("width")) {
          Fail(l.number, "only the first area has top and width; the game places every later area itself");
        }
        a.name = f.Text("name");
        Check(l.number, detail::CheckArea(a));
        level.areas.records.push_back(std::move(a));
        break;
      }
      default:
        break;
    }
  }
  // The text ended with a script still open; its starting line is more useful in the message than
  // the last line.
  if (script) Fail(scriptLine, "the script has no 'end'");

  ApplyCount(level.scripts, declared[kScripts], "scripts");
  ApplyCount(level.decorations, declared[kDecorations], "decorations");
  ApplyCount(level.walls, declared[kWalls], "walls");
  ApplyCount(level.items, declared[kItems], "items");
  ApplyCount(level.zones, declared[kZones], "zones");
  ApplyCount(level.enemies, declared[kEnemies], "enemies");
  ApplyCount(level.areas, declared[kAreas], "areas");
  // A problem of the level as a whole belongs to no single line, so it is thrown without the line
  // prefix that Fail adds.
  if (std::string e = ValidateLevel(level); !e.empty()) throw Error(e);
  return level;
}

// ---- Writing the text form ------------------------------------------------

namespace {

// The inverse of ReadQuoted: reading the result back gives the same bytes. No escape can swallow
// the character after it, because \0 takes one digit and \x exactly two.
std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    // char may be signed, so the range tests and the hex output need the unsigned value; otherwise
    // a byte of 80 or above would compare as negative.
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        // A high byte is written as a readable character only if it survives the trip to UTF-8 and
        // back; the rest become \xHH. This is the same round trip that AppendLiteral demands when
        // the text is read.
        if (u >= 0x80 && pf::Utf8ToCp1251(pf::Cp1251ToUtf8(std::string(1, c))) == std::string(1, c)) {
          out += pf::Cp1251ToUtf8(std::string(1, c));  // readable; parses back to the same byte
        } else if (u < 0x20 || u >= 0x7f) {
          // Five bytes hold the backslash, the x, two digits and the closing zero.
          char buf[5];
          std::snprintf(buf, sizeof buf, "\\x%02X", u);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string I(int32_t v) { return std::to_string(v); }

// Writes StoredCount rather than the number of records, so an empty block shows its emptyCount,
// which ApplyCount puts back on reading.
template <typename T>
void Heading(std::string& out, const char* word, const Block<T>& b) {
  out += "\n";
  out += word;
  out += " count=" + I(b.StoredCount()) + "\n";
}

}  // namespace

// Writes the blocks in the order ParseLevelText insists on. Nothing is validated here, so a level
// with bad values can still be dumped, though parsing may then refuse the text.
std::string LevelToText(const Level& level) {
  std::string out = "# Vorlen level in the level kit's text form (tools/levelkit/FORMAT.md)\n";

  Heading(out, "scripts", level.scripts);
  for (const Script& s : level.scripts.records) {
    out += "script label=" + Quote(s.label) + "\n";
    int last = 0;
    for (int i = 0; i < kScriptLines; ++i)
      if (!s.lines[static_cast<size_t>(i)].empty()) last = i + 1;
    for (int i = 0; i < last; ++i) out += "line " + Quote(s.lines[static_cast<size_t>(i)]) + "\n";
    out += "end\n";
  }

  out += "\nheader use-set=" + I(level.useSet) + " spare1=" + I(level.spare1) + " spare2=" + I(level.spare2) + "\n\n";
  for (int i = 0; i < kMonsterSlots; ++i) {
    const MonsterSlot& m = level.monsters[static_cast<size_t>(i)];
    out += "monster slot=" + I(i + 1) + " ai=" + I(m.ai) + " picture=" + Quote(m.picture) + " shot=" + I(m.shot) +
           " contact=" + I(m.contact) + " hp=" + I(m.hp) + "\n";
  }

  Heading(out, "decorations", level.decorations);
  for (const Decoration& d : level.decorations.records)
    out += "deco tip=" + I(d.tip) + " x=" + I(d.x) + " y=" + I(d.y) + "\n";

  Heading(out, "walls", level.walls);
  for (const Wall& w : level.walls.records) {
    out += "wall tip=" + I(w.tip) + " x=" + I(w.x) + " y=" + I(w.y);
    // For extra 1 the byte itself is not written, as the parser infers it from the presence of
    // pro, hide and name. Any other nonzero value, say 7, is written as extra=7 without the
    // extended fields, and 0 is the parser's default.
    if (w.extra == 1)
      out += " pro=" + I(w.pro) + " hide=" + I(w.hide) + " name=" + Quote(w.name);
    else if (w.extra != 0)
      out += " extra=" + I(w.extra);
    out += "\n";
  }

  Heading(out, "items", level.items);
  for (const Item& it : level.items.records) {
    out += "item tip=" + I(it.tip) + " x=" + I(it.x) + " y=" + I(it.y);
    if (it.extra == 1)
      out += " id=" + I(it.id) + " hide=" + I(it.hide) + " name=" + Quote(it.name);
    else if (it.extra != 0)
      out += " extra=" + I(it.extra);
    // The kind name goes into a comment, which LexLine skips, so the number alone decides the kind
    // on reading and kinds without a name work too.
    if (std::string n = ItemKindName(it.tip); !n.empty()) out += "  # " + n;
    out += "\n";
  }

  Heading(out, "zones", level.zones);
  for (const Zone& z : level.zones.records) {
    out += "zone tip=" + I(z.tip) + " x=" + I(z.x) + " y=" + I(z.y) + " id=" + I(z.id);
    if (std::string n = ZoneKindName(z.tip); !n.empty()) out += "  # " + n;
    out += "\n";
  }

  Heading(out, "enemies", level.enemies);
  for (const Enemy& en : level.enemies.records)
    out += "enemy tip=" + I(en.tip) + " x=" + I(en.x) + " y=" + I(en.y) + "\n";

  Heading(out, "areas", level.areas);
  for (size_t i = 0; i < level.areas.records.size(); ++i) {
    const Area& a = level.areas.records[i];
    out += "area ";
    // The parser refuses top and width on any area but the first.
    if (i == 0) out += "top=" + I(a.top) + " width=" + I(a.width) + " ";
    out += "name=" + Quote(a.name) + "\n";
  }
  return out;
}

pf::Bytes CompileLevelText(std::string_view text) { return EncodeLevelFile(ParseLevelText(text)); }

// ---- World map text -------------------------------------------------------

WorldMap ParseWorldMapText(std::string_view text) {
  WorldMap map;
  Declared declared;
  for (const SourceLine& l : Lex(text)) {
    NoPositional(l);
    if (l.word == "signs") {
      if (declared.given) Fail(l.number, "a second 'signs' line");
      // Signs are the map's only block, so a non-empty list is enough to show that records came
      // before the heading.
      if (!map.signs.records.empty()) Fail(l.number, "the 'signs' line must come before its records");
      Fields f(l, {"count"});
      declared = {true, l.number, f.Int("count", 0, true)};
    } else if (l.word == "sign") {
      Fields f(l, {"x", "y", "stage", "tip"});
      // Position and stage are required, while a missing tip becomes 0.
      map.signs.records.push_back({f.Int("x", 0, true), f.Int("y", 0, true), f.Int("stage", 0, true), f.Int("tip")});
    } else {
      Fail(l.number, "unknown record word '" + l.word + "' (a map holds 'signs' and 'sign' lines)");
    }
  }
  ApplyCount(map.signs, declared, "signs");
  return map;
}

// Every field of a sign is written, even a tip of 0, and ParseWorldMapText reads the result back
// to the same records.
std::string WorldMapToText(const WorldMap& map) {
  std::string out = "# Vorlen world map in the level kit's text form (tools/levelkit/FORMAT.md)\n";
  Heading(out, "signs", map.signs);
  for (const MapSign& s : map.signs.records)
    out += "sign x=" + I(s.x) + " y=" + I(s.y) + " stage=" + I(s.stage) + " tip=" + I(s.tip) + "\n";
  return out;
}

}  // namespace levelkit
