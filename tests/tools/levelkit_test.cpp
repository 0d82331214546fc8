/*
 * Checks the conversions between level text, level records and binary files, in both directions,
 * against bytes laid out by hand. Small writers build the expected bytes without the kit's
 * encoder, and one golden body made with them serves the decoding, text and damage tests. A change
 * to the binary layout therefore has to be made in that body and in the golden text together. The
 * refusal tests feed in bad text, bad records or damaged copies and look for a fragment of the
 * error message. The tests share no changing state, so they can run in any order.
 */
#include "levelkit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Little-endian pieces for hand-written files, independent of the kit.
void I32(pf::Bytes& b, int32_t v) {
  // Going through unsigned gives negative values their two's complement bytes: -8 becomes F8 FF FF
  // FF, and 258 becomes 02 01 00 00.
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}
// An int32_t passed in is widened with its sign first, so a negative sum fills the upper four
// bytes with FF. The wrapping test relies on this.
void I64(pf::Bytes& b, int64_t v) {
  const auto u = static_cast<uint64_t>(v);
  for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}
// A counted string is its length in four bytes and then its characters, with no end mark. "go"
// takes six bytes and an empty string four zero bytes.
void Str(pf::Bytes& b, const std::string& s) {
  I32(b, static_cast<int32_t>(s.size()));
  b.insert(b.end(), s.begin(), s.end());
}
// Writes characters without a length, for area names, which end with a line feed instead of being
// counted.
void Raw(pf::Bytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }

// The body comes in by value, so the trailer goes onto a copy and the caller can go on damaging or
// reusing its own bytes.
pf::Bytes WithTrailer(pf::Bytes body) {
  levelkit::AppendTrailer(body);
  return body;
}

// Turns a refusal into its message so that tests can search it. Accepted text gives a marker that
// holds none of the fragments looked for, so wrong acceptance fails the search.
std::string ErrorOf(std::string_view text) {
  try {
    levelkit::ParseLevelText(text);
  } catch (const levelkit::Error& e) {
    return e.what();
  }
  return "(accepted)";
}

}  // namespace

// ---- Trailer --------------------------------------------------------------

TEST(LevelKitTrailer, WorkedExampleAbc) {
  pf::Bytes file = {'a', 'b', 'c'};
  levelkit::AppendTrailer(file);
  pf::Bytes expected = {'a', 'b', 'c'};
  // The stored size counts the 16 trailer bytes too: 3 + 16 = 19. The sum weights each byte by its
  // position: 0*97 + 1*98 + 2*99 = 296.
  I64(expected, 19);
  I64(expected, 296);
  EXPECT_EQ(file, expected);
  EXPECT_EQ(levelkit::CheckTrailer(file), levelkit::TrailerState::Valid);
}

TEST(LevelKitTrailer, DetectsDamage) {
  pf::Bytes good = WithTrailer({1, 2, 3, 4, 5, 6});

  pf::Bytes changed = good;
  // The byte goes from 4 to 20 at position 3, so the sum grows by 3 * 16 = 48, from 70 to 118,
  // while the trailer still says 70.
  changed[3] ^= 0x10;
  EXPECT_EQ(levelkit::CheckTrailer(changed), levelkit::TrailerState::BadSum);

  pf::Bytes first = good;  // position 0 has weight 0: not detected
  first[0] = 99;
  EXPECT_EQ(levelkit::CheckTrailer(first), levelkit::TrailerState::Valid);

  pf::Bytes size = good;
  // The six body bytes put the trailer at index 6, and it starts with the size, here 22.
  size[6] = 7;  // low byte of the stored size
  EXPECT_EQ(levelkit::CheckTrailer(size), levelkit::TrailerState::BadSize);

  // Dropping the first byte makes the size wrong and also shifts each remaining byte to another
  // weight, so the test asks only that the file is not valid.
  pf::Bytes cut(good.begin() + 1, good.end());
  EXPECT_NE(levelkit::CheckTrailer(cut), levelkit::TrailerState::Valid);
  // Fifteen bytes cannot hold a 16-byte trailer; such a short file is reported as a bad sum, not
  // as a bad size.
  EXPECT_EQ(levelkit::CheckTrailer(pf::Bytes(15, 0)), levelkit::TrailerState::BadSum);

  // Even an empty body gets a full trailer: size 16 and sum 0.
  pf::Bytes empty = WithTrailer({});
  pf::Bytes emptyExpected;
  I64(emptyExpected, 16);
  I64(emptyExpected, 0);
  EXPECT_EQ(empty, emptyExpected);
}

TEST(LevelKitTrailer, SumWrapsAt32BitsAndIsStoredSignExtended) {
  pf::Bytes body(100000, 0xFF);
  uint32_t sum = 0;
  // Unsigned arithmetic wraps by definition, where a signed sum would overflow. The full sum
  // 1274987250000 leaves 3676930384 in 32 bits, which reads as -618036912 when signed.
  for (uint32_t i = 0; i < body.size(); ++i) sum += i * 0xFFu;
  ASSERT_GT(static_cast<uint64_t>(99999) * 99999 / 2 * 255, 0xFFFFFFFFull);  // the sum does overflow
  const auto wrapped = static_cast<int32_t>(sum);
  EXPECT_EQ(levelkit::TrailerSum(body.data(), body.size()), wrapped);
  pf::Bytes file = WithTrailer(body);
  // The sum is the second half of the trailer, so it is the file's last eight bytes.
  pf::Bytes tail(file.end() - 8, file.end());
  pf::Bytes expected;
  I64(expected, wrapped);  // a negative 32-bit sum becomes a negative 64-bit value
  EXPECT_EQ(tail, expected);
  EXPECT_EQ(levelkit::CheckTrailer(file), levelkit::TrailerState::Valid);
}

// ---- Golden level file ----------------------------------------------------

namespace {

// A small level written out byte by byte: one script, use set 3, one monster
// slot, one record of each kind (a wall and an item with extended fields, an
// item whose extra byte 2 brings none), two areas.
pf::Bytes GoldenBody() {
  pf::Bytes b;
  I32(b, 1);  // scripts
  Str(b, "intro");
  Str(b, "go");
  // A script has room for exactly 24 lines and stores them all, so the unused ones are written as
  // empty strings.
  for (int i = 2; i <= 24; ++i) Str(b, "");
  I32(b, 7);  // header: two unused values, then the use set
  I32(b, -8);
  I32(b, 3);
  I32(b, 3);  // slot 1: ai, picture, shot, contact, hp
  Str(b, "slime");
  I32(b, 0);
  I32(b, 4);
  I32(b, 2);
  // The five slots have no count in front, so unused ones must be written too, each taking 20
  // bytes. Leaving one out would shift all blocks after it.
  for (int slot = 2; slot <= 5; ++slot) {
    I32(b, 0);
    Str(b, "");
    I32(b, 0);
    I32(b, 0);
    I32(b, 0);
  }
  I32(b, 1);  // decorations
  I32(b, 5), I32(b, 100), I32(b, 900);
  I32(b, 2);  // walls
  // With an extra byte of 0 the record stops after 13 bytes: tip, x, y and that byte.
  I32(b, 1), I32(b, 25), I32(b, 975), b.push_back(0);
  I32(b, 17), I32(b, -1099), I32(b, 925), b.push_back(1);
  // Extra byte 1 brings the extended fields: mode, hide byte and counted name.
  I32(b, 2), b.push_back(1), Str(b, "door");
  I32(b, 2);  // items
  I32(b, 9), I32(b, 2010), I32(b, 905), b.push_back(1);
  // Items have the same extended layout as walls, but with an id in the place of the mode. An
  // empty name still takes its four length bytes.
  I32(b, 2), b.push_back(0), Str(b, "");
  I32(b, 26), I32(b, 300), I32(b, 920), b.push_back(2);
  I32(b, 1);  // zones
  I32(b, 13), I32(b, 200), I32(b, 600), I32(b, 2);
  I32(b, 1);  // enemies
  I32(b, 1), I32(b, 450), I32(b, 920);
  I32(b, 2);  // areas
  // Top and width are stored once, for the first area only; after them come just the names, each
  // ended by a line feed.
  I32(b, 232), I32(b, 2048);
  Raw(b, "Meadow\nBurrow\n");
  return b;
}

}  // namespace

TEST(LevelKitFile, GoldenFileDecodesToItsRecords) {
  const pf::Bytes file = WithTrailer(GoldenBody());
  const levelkit::Level level = levelkit::DecodeLevelFile(file);

  ASSERT_EQ(level.scripts.records.size(), 1u);
  EXPECT_EQ(level.scripts.records[0].label, "intro");
  EXPECT_EQ(level.scripts.records[0].lines[0], "go");
  // Lines are indexed from 0, so 23 is the last of the 24; reading it as empty shows that the
  // unused lines were consumed.
  EXPECT_EQ(level.scripts.records[0].lines[23], "");
  EXPECT_EQ(level.spare1, 7);
  EXPECT_EQ(level.spare2, -8);
  EXPECT_EQ(level.useSet, 3);
  EXPECT_EQ(level.monsters[0].ai, 3);
  EXPECT_EQ(level.monsters[0].picture, "slime");
  EXPECT_EQ(level.monsters[0].contact, 4);
  EXPECT_EQ(level.monsters[0].hp, 2);
  EXPECT_EQ(level.monsters[4].picture, "");

  ASSERT_EQ(level.decorations.records.size(), 1u);
  EXPECT_EQ(level.decorations.records[0].tip, 5);
  ASSERT_EQ(level.walls.records.size(), 2u);
  EXPECT_EQ(level.walls.records[0].extra, 0);
  const levelkit::Wall& w = level.walls.records[1];
  EXPECT_EQ(w.tip, 17);
  EXPECT_EQ(w.x, -1099);
  EXPECT_EQ(w.extra, 1);
  EXPECT_EQ(w.pro, 2);
  EXPECT_EQ(w.hide, 1);
  EXPECT_EQ(w.name, "door");

  ASSERT_EQ(level.items.records.size(), 2u);
  EXPECT_EQ(level.items.records[0].tip, 9);
  EXPECT_EQ(level.items.records[0].id, 2);
  // Extra byte 2: no extended fields, so the next record starts right after it.
  EXPECT_EQ(level.items.records[1].tip, 26);
  EXPECT_EQ(level.items.records[1].extra, 2);
  // The file holds no id for this item, so the field keeps its zero.
  EXPECT_EQ(level.items.records[1].id, 0);

  ASSERT_EQ(level.zones.records.size(), 1u);
  EXPECT_EQ(level.zones.records[0].id, 2);
  ASSERT_EQ(level.enemies.records.size(), 1u);
  EXPECT_EQ(level.enemies.records[0].x, 450);
  ASSERT_EQ(level.areas.records.size(), 2u);
  EXPECT_EQ(level.areas.records[0].top, 232);
  EXPECT_EQ(level.areas.records[0].width, 2048);
  EXPECT_EQ(level.areas.records[0].name, "Meadow");
  EXPECT_EQ(level.areas.records[1].name, "Burrow");

  // Written back, and through the text form, it is the same file.
  EXPECT_EQ(levelkit::EncodeLevelFile(level), file);
  // Comparing whole files also covers the fields that the checks above do not name.
  EXPECT_EQ(levelkit::CompileLevelText(levelkit::LevelToText(level)), file);
}

TEST(LevelKitFile, TextFormBuildsTheGoldenFile) {
  // Shows what the text may leave out: missing fields become zero or empty, unused slots and
  // script lines are filled in, and only the walls give a count. Writing id=2 on the exit sets its
  // extra byte to 1 unasked. Names stand for numbers, such as exit for 9 and crumbling for 2.
  const char* text = R"(# the golden level, written by hand
script label="intro"
line "go"
end
header use-set=3 spare1=7 spare2=-8
monster slot=1 ai=3 picture="slime" contact=4 hp=2
deco tip=5 x=100 y=900
walls count=2
wall tip=1 x=25 y=975
wall tip=17 x=-1099 y=925 pro=crumbling hide=hidden name="door"
item tip=exit x=2010 y=905 id=2   # extended fields written
item tip=coin1 x=300 y=920 extra=2
zone tip=music x=200 y=600 id=2
enemy tip=1 x=450 y=920
area top=232 width=2048 name="Meadow"
area name="Burrow"
)";
  EXPECT_EQ(levelkit::CompileLevelText(text), WithTrailer(GoldenBody()));
}

TEST(LevelKitFile, KeepsCountsOfZeroOrLessAndOddBytes) {
  // Counts of zero or less read no records; they are kept as they stand.
  const levelkit::Level counted = levelkit::ParseLevelText("scripts count=-1\nitems count=-5\nareas count=-2\n");
  const pf::Bytes countedFile = levelkit::EncodeLevelFile(counted);
  // The script count opens the file, so its first four bytes show whether -1 was kept or turned
  // into 0.
  pf::Bytes start(countedFile.begin(), countedFile.begin() + 4);
  pf::Bytes minusOne;
  I32(minusOne, -1);
  EXPECT_EQ(start, minusOne);
  const levelkit::Level back = levelkit::DecodeLevelFile(countedFile);
  EXPECT_EQ(back.scripts.emptyCount, -1);
  EXPECT_EQ(back.items.emptyCount, -5);
  EXPECT_EQ(back.areas.emptyCount, -2);
  EXPECT_EQ(levelkit::CompileLevelText(levelkit::LevelToText(back)), countedFile);

  // Any byte a counted string can hold survives the text form.
  levelkit::Level level;
  levelkit::Script s;
  // The quote and the backslash have a meaning in the text form, so they come back only if the
  // writer escapes them and the reader undoes it.
  s.label = "a\"b\\c";
  // A carriage return is accepted in a script line, while an area name with one is refused.
  s.lines[3] = "tab\there \xC0\x98\xFF\x01\r";  // 0x98 has no Unicode form
  // With empty lines between index 3 and 23, this shows that the text form keeps a line's position
  // and does not close the gaps.
  s.lines[23] = "last";
  level.scripts.records.push_back(s);
  const pf::Bytes file = levelkit::EncodeLevelFile(level);
  const levelkit::Level again = levelkit::ParseLevelText(levelkit::LevelToText(levelkit::DecodeLevelFile(file)));
  EXPECT_EQ(again.scripts.records[0].label, s.label);
  EXPECT_EQ(again.scripts.records[0].lines[3], s.lines[3]);
  EXPECT_EQ(again.scripts.records[0].lines[23], "last");
  EXPECT_EQ(levelkit::EncodeLevelFile(again), file);
}

TEST(LevelKitFile, TextAcceptsUtf8AndWritesReadableText) {
  const levelkit::Level level = levelkit::ParseLevelText("area name=\"\xD0\x9B\xD1\x83\xD0\xB3\"\n");  // Луг
  // Two UTF-8 bytes for each letter become one byte of code page 1251: D0 9B turns into CB, D1 83
  // into F3 and D0 B3 into E3.
  EXPECT_EQ(level.areas.records[0].name, "\xCB\xF3\xE3");
  // The way back must give readable letters, not escapes for the high bytes.
  EXPECT_NE(levelkit::LevelToText(level).find("\xD0\x9B\xD1\x83\xD0\xB3"), std::string::npos);
  EXPECT_NE(ErrorOf("area name=\"caf\xC3\xA9\"\n").find("1251"), std::string::npos);  // é has no 1251 form
}

// ---- Refusals -------------------------------------------------------------

TEST(LevelKitRefusal, TextThatTheGameWouldMisread) {
  struct Case {
    const char* text;
    const char* message;  // a fragment of the expected message
  };
  // Each text breaks one rule. Fragments that include a line number also fix where the error is
  // reported: a wrong count at the count line, and a script without its end at the script's first
  // line.
  const Case cases[] = {
      {"area name=\"one\\ntwo\"\n", "line 1: the name holds a line feed"},
      {"area name=\"a\\rb\"\n", "carriage return"},
      {"wall tip=1 x=0 y=0 name=\"w\\0\"\n", "zero byte"},
      {"script label=\"s\"\nline \"go\\nnow\"\nend\n", "line 2: line 1 holds a line feed"},
      {"monster slot=2 picture=\"a\\nb\"\n", "picture name holds a line feed"},
      {"walls count=3\nwall tip=1 x=0 y=0\nwall tip=1 x=50 y=0\n", "line 1: walls: the count says 3 but 2 records follow"},
      {"items count=0\nitem tip=26 x=0 y=0\n", "a count of 0 reads no records, but 1 follow"},
      {"enemy tip=6 x=0 y=0\n", "monster slot 1..5"},
      {"enemy tip=0 x=0 y=0\n", "monster slot 1..5"},
      {"wall tip=201 x=0 y=0\n", "tile numbers"},
      {"deco tip=-1 x=0 y=0\n", "tile numbers"},
      {"zone tip=music x=0 y=0 id=21\n", "music"},
      {"zone tip=14 x=0 y=0 id=-1\n", "background"},
      {"zone tip=mover x=0 y=0 id=11\n", "mover groups"},
      {"zone tip=use-switch x=0 y=0 id=11\n", "mover groups"},
      {"wall tip=1 x=0 y=0 extra=2 pro=1\n", "only when extra is 1"},
      {"item tip=1 x=0 y=0 extra=0 id=4\n", "only when extra is 1"},
      {"wall tip=1 x=0 y=0 hide=256\n", "outside 0..255"},
      {"wall tip=1 x=0 y=0 x=5\n", "given twice"},
      {"wall tip=1 x=0 y=0 colour=5\n", "has no field 'colour'"},
      {"wall tip=1 x=0\n", "needs the field 'y'"},
      {"item tip=treasure x=0 y=0\n", "not a known name"},
      {"wall tip=1 x=3000000000 y=0\n", "outside"},
      {"area name=\"a\"\narea top=100 name=\"b\"\n", "only the first area"},
      {"item tip=1 x=0 y=0\nwall tip=1 x=0 y=0\n", "walls must come before items"},
      {"script label=\"s\"\nline \"go\"\n", "line 1: the script has no 'end'"},
      {"line \"go\"\n", "outside a script"},
      {"monster slot=6\n", "outside 1..5"},
      {"monster slot=1\nmonster slot=1\n", "given twice"},
      {"area name=\"unclosed\n", "no closing quote"},
      {"area name=\"bad\\q\"\n", "unknown escape"},
      {"header use-set=1\nheader use-set=2\n", "a second 'header'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string e = ErrorOf(c.text);
    EXPECT_NE(e.find(c.message), std::string::npos) << e;
  }

  std::string lines = "script label=\"long\"\n";
  // 25 lines are one more than a script can store.
  for (int i = 0; i < 25; ++i) lines += "line \"x\"\n";
  lines += "end\n";
  EXPECT_NE(ErrorOf(lines).find("at most 24 lines"), std::string::npos);
}

TEST(LevelKitRefusal, LevelsBuiltInCode) {
  levelkit::Level level;
  // Records built in code bypass the text parser, so the encoder has to apply the same rules
  // itself. It throws, whereas ValidateLevel returns the message.
  level.areas.records.push_back({232, 1024, "bad\nname"});
  EXPECT_THROW(levelkit::EncodeLevelFile(level), levelkit::Error);
  EXPECT_NE(levelkit::ValidateLevel(level).find("areas record 1"), std::string::npos);

  levelkit::Level counted;
  counted.walls.records.push_back({});
  counted.walls.emptyCount = 4;  // a count for a block that has records
  EXPECT_NE(levelkit::ValidateLevel(counted).find("walls"), std::string::npos);

  levelkit::Level empty;
  // A reader would take the bytes of the next block for the two promised records, so only counts
  // of zero or less may stand for an empty block.
  empty.zones.emptyCount = 2;  // says two records, has none
  EXPECT_NE(levelkit::ValidateLevel(empty).find("zones"), std::string::npos);
}

TEST(LevelKitRefusal, DamagedFiles) {
  const pf::Bytes body = GoldenBody();
  struct Case {
    const char* what;
    pf::Bytes file;
    const char* message;
  };
  pf::Bytes badSum = WithTrailer(body);
  // Changed after the trailer was added, so the stored sum is stale. The body copies below are
  // damaged first and then get a matching trailer, so that decoding gets past the sum to the
  // structure checks.
  badSum[10] ^= 1;
  // Takes off the 14 bytes of the two names and the 4 bytes of the width, so the data ends right
  // after the top value.
  pf::Bytes truncated(body.begin(), body.end() - 18);  // cut inside the first area's width
  pf::Bytes trailing = body;
  trailing.push_back(0);
  pf::Bytes longString = body;
  // A length of 127 still fits in the file. Read on by the layout, the label runs into the word
  // "slime" and later lengths come from misplaced bytes, until the decoration's y of 900 is taken
  // as a length that exceeds the bytes left.
  longString[4] = 0x7F;  // the label's length
  pf::Bytes negative = body;
  // All four bytes are set to FF because the length is signed; together they read as -1.
  negative[4] = 0xFF, negative[5] = 0xFF, negative[6] = 0xFF, negative[7] = 0xFF;
  pf::Bytes zeroEnded = body;
  // Replaces the line feed that ends the last name. A zero byte is not accepted in its place.
  zeroEnded[zeroEnded.size() - 1] = 0;
  pf::Bytes open = body;
  open.pop_back();
  const Case cases[] = {
      {"bad sum", badSum, "sum does not match"},
      {"short", pf::Bytes(10, 0), "shorter than its trailer"},
      {"truncated", WithTrailer(truncated), "ends inside"},
      {"trailing", WithTrailer(trailing), "bytes follow the area block"},
      {"long string", WithTrailer(longString), "does not fit"},
      {"negative string", WithTrailer(negative), "text length -1"},
      {"zero-ended name", WithTrailer(zeroEnded), "zero byte"},
      {"open name", WithTrailer(open), "not ended by a line feed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      levelkit::DecodeLevelFile(c.file);
      // Reached only if decoding returned normally; without it, an accepted file would pass
      // unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const levelkit::Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(LevelKitRefusal, HugeCountsFailWithoutReadingPastTheEnd) {
  pf::Bytes body;
  I32(body, 0x7FFFFFFF);  // two thousand million scripts, no bytes for them
  // The error must be the kit's own. If the decoder reserved room for the count first, a memory
  // exception could come out instead and fail the test.
  EXPECT_THROW(levelkit::DecodeLevelFile(WithTrailer(body)), levelkit::Error);
}

// ---- World map ------------------------------------------------------------

TEST(LevelKitMap, TextAndBinary) {
  const levelkit::WorldMap map = levelkit::ParseWorldMapText(
      "signs count=2\n"
      "sign x=250 y=890 stage=1 tip=4\n"
      "sign x=-5 y=0 stage=12\n");
  pf::Bytes expected;
  I32(expected, 2);
  // Each sign is x, y, stage and tip, in that order, and a tip left out is written as 0. The map
  // file has a count but no trailer.
  for (int32_t v : {250, 890, 1, 4, -5, 0, 12, 0}) I32(expected, v);
  const pf::Bytes file = levelkit::EncodeWorldMap(map);
  EXPECT_EQ(file, expected);
  EXPECT_EQ(levelkit::EncodeWorldMap(levelkit::ParseWorldMapText(levelkit::WorldMapToText(
                levelkit::DecodeWorldMap(file)))),
            file);

  // As in level text, a count that differs from the number of records is refused.
  EXPECT_THROW(levelkit::ParseWorldMapText("signs count=2\nsign x=1 y=1 stage=1\n"), levelkit::Error);
  pf::Bytes cut = file;
  // One missing byte leaves the last number incomplete, which must be an error and not a shorter
  // map.
  cut.pop_back();
  EXPECT_THROW(levelkit::DecodeWorldMap(cut), levelkit::Error);
}

TEST(LevelKitNames, KindNamesMatchTheirNumbers) {
  struct Case {
    const char* name;
    // Here -1 means that the name is unknown for that kind. Items and zones have separate name
    // lists, and "Exit" finding 9 shows that case is ignored.
    int32_t item, zone;
  };
  const Case cases[] = {{"hero-start", 1, -1}, {"door5", 6, -1},  {"coin1", 26, -1},  {"label", 55, -1},
                        {"Exit", 9, -1},       {"music", -1, 13}, {"snow", -1, 43},   {"hold-hero", -1, 1},
                        {"exit-door", -1, 29}, {"", -1, -1},      {"nothing", -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(levelkit::ItemKindByName(c.name), c.item);
    EXPECT_EQ(levelkit::ZoneKindByName(c.name), c.zone);
  }
  // Two kinds with the same name would break this round trip, so it also proves that the names are
  // distinct.
  for (int32_t k = 1; k <= 55; ++k) EXPECT_EQ(levelkit::ItemKindByName(levelkit::ItemKindName(k)), k);
  for (int32_t k = 1; k <= 43; ++k) EXPECT_EQ(levelkit::ZoneKindByName(levelkit::ZoneKindName(k)), k);
  // A number past the last kind gives an empty name, which the lookup above in turn answers with
  // -1.
  EXPECT_EQ(levelkit::ItemKindName(56), "");
}
