/*
 * Checks how a binary level file becomes the global record lists, hero position and areas that the
 * game runs on. Most tests describe a level with LevelSource, write it into a temporary world,
 * call LoadLevel and read the globals. GoldenLevel spells out the byte layout by hand, so reader
 * and level kit are both held to the same reference. The damaged cases first load a good level and
 * then require its records to survive a refused one. Other tests cover the steps that run even
 * when no file is found, and the filtering of records by progress or index range.
 */
#include "world/level_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/game_state.h"
#include "levelkit.h"
#include "platform/numbers.h"
#include "platform/stream.h"
#include "play/hero_animation.h"
#include "support/world_fixture.h"
#include "world/trailer.h"
#include "world/world_map.h"

namespace {

using testsupport::LevelSource;

// Copies the list into a vector so that tests can index it. The pointers are shared, so the
// entries are the list's own records.
template <typename T>
std::vector<std::shared_ptr<T>> All(ObjectList<T>& list) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& p : list) out.push_back(p);
  return out;
}

size_t CountOccurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  // Moves on by one character after a match, so overlapping matches count: "aa" occurs twice in
  // "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class LevelFileTest : public testsupport::WorldTest {};

// A level file written field by field, as a reference for the reader. With
// cr, one area name ends in a carriage return and a line feed.
pf::Bytes GoldenLevel(bool cr = true) {
  // The order of the blocks is the format: scripts, three integers, five enemy slots, decorations,
  // walls, items, zones, enemies, areas, trailer. Nothing tags a block, so one field too many or
  // too few shifts everything after it.
  pf::ByteWriter w;
  w.WriteI32(1);  // one script
  w.WriteCountedString("main");
  w.WriteCountedString("go");
  w.WriteCountedString("stop ");
  // A script always has 25 strings, a label and 24 lines; unused ones are written as empty
  // strings.
  for (int i = 3; i < 25; ++i) w.WriteCountedString("");
  w.WriteI32(7);
  w.WriteI32(8);
  w.WriteI32(0);  // use set
  // Each field gets its own number, such as 30, "m3", 31, 32 and 33 for slot 3, so swapped fields
  // or slots show up in the checks.
  for (int slot = 1; slot <= 5; ++slot) {
    w.WriteI32(slot * 10);      // AI
    w.WriteCountedString("m" + std::to_string(slot));
    w.WriteI32(slot * 10 + 1);  // shot
    w.WriteI32(slot * 10 + 2);  // contact
    w.WriteI32(slot * 10 + 3);  // hit points
  }
  w.WriteI32(2);  // decorations
  for (int32_t v : {5, 10, 20, 6, -60, 30}) w.WriteI32(v);
  w.WriteI32(2);  // walls: one extended, one plain
  for (int32_t v : {3, 100, 200}) w.WriteI32(v);
  // This byte tells whether more fields follow. With 1 come a number, a byte and a name; with 0
  // the record ends here, as in the second wall.
  w.WriteU8(1);
  w.WriteI32(2);
  w.WriteU8(1);
  w.WriteCountedString("crumble");
  for (int32_t v : {4, -1100, 210}) w.WriteI32(v);
  w.WriteU8(0);
  w.WriteI32(2);  // items: the hero start, plain; a fairy with id 3
  for (int32_t v : {1, 150, 300}) w.WriteI32(v);
  w.WriteU8(0);
  for (int32_t v : {7, 400, 350}) w.WriteI32(v);
  w.WriteU8(1);
  w.WriteI32(3);
  w.WriteU8(1);
  w.WriteCountedString("fay");
  w.WriteI32(1);  // zones
  // Zones have no such byte: kind, x, y and id are always present.
  for (int32_t v : {16, 500, 100, 1}) w.WriteI32(v);
  w.WriteI32(1);  // enemies
  for (int32_t v : {2, -2200, 400}) w.WriteI32(v);
  w.WriteI32(3);  // areas
  // Top and width are stored once and apply to the first area. The names follow as lines, not as
  // counted strings.
  w.WriteI32(180);
  w.WriteI32(2048);
  w.WriteLine("Meadow");
  w.WriteText(cr ? "Cave\r\n" : "Cave\n");
  w.WriteLine("Tower");
  pf::Bytes file = w.Data();
  // Must come last, since the trailer is computed from the finished body.
  AppendTrailer(file);
  return file;
}

TEST_F(LevelFileTest, GoldenFileFillsEveryList) {
  Write("world/main/level/4.lvl", GoldenLevel());
  LoadLevel(4);

  EXPECT_EQ(LevelNumber, 4);
  EXPECT_EQ(StartLevel, 4);
  auto scripts = All(ScriptList);
  ASSERT_EQ(scripts.size(), 1u);
  EXPECT_EQ(scripts[0]->name[0], "main");
  // A script line gets one space at its end unless it has one: "go" becomes "go ", "stop " stays,
  // and an empty line stays empty. The label is left alone.
  EXPECT_EQ(scripts[0]->name[1], "go ");
  EXPECT_EQ(scripts[0]->name[2], "stop ");
  EXPECT_EQ(scripts[0]->name[3], "");

  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(EnemyAI[slot], slot * 10);
    EXPECT_EQ(EnemyImageNames[slot], "absolute no image!");  // no such picture in the world
    EXPECT_EQ(EnemyShot[slot], slot * 10 + 1);
    EXPECT_EQ(EnemyColl[slot], slot * 10 + 2);
    EXPECT_EQ(EnemyHp[slot], slot * 10 + 3);
  }

  auto backs = All(BackRecordList);
  ASSERT_EQ(backs.size(), 2u);
  EXPECT_EQ(backs[0]->tip, 5);
  EXPECT_EQ(backs[0]->x, 10);
  EXPECT_EQ(backs[0]->y, 20);
  EXPECT_EQ(backs[0]->Area, 1);
  EXPECT_EQ(backs[1]->Area, 2);  // x -60

  auto walls = All(WallRecordList);
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_EQ(walls[0]->tip, 3);
  EXPECT_EQ(walls[0]->pro, 2);
  EXPECT_EQ(walls[0]->hide, 1);
  EXPECT_EQ(walls[0]->name, "crumble");
  EXPECT_EQ(walls[1]->tip, 4);
  EXPECT_EQ(walls[1]->pro, 0);
  EXPECT_EQ(walls[1]->hide, 0);
  EXPECT_EQ(walls[1]->name, "");
  EXPECT_EQ(walls[1]->Area, 2);

  auto items = All(UseRecordList);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->tip, 1);
  EXPECT_EQ(items[1]->tip, 7);
  EXPECT_EQ(items[1]->id, 3);
  EXPECT_EQ(items[1]->hide, 1);
  EXPECT_EQ(items[1]->name, "fay");
  EXPECT_EQ(HeroX, 150.0f);
  // The start item's y of 300 plus 27.
  EXPECT_EQ(HeroY, 327.0f);

  auto zones = All(TriggerList);
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_EQ(zones[0]->tip, 16);
  EXPECT_EQ(zones[0]->id, 1);
  // The zone of kind 16 sets the quest to its id.
  EXPECT_EQ(QuestMode, 1);

  auto enemies = All(EnemyRecordList);
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_EQ(enemies[0]->tip, 2);
  EXPECT_EQ(enemies[0]->x, -2200.0f);
  EXPECT_EQ(enemies[0]->y, 400.0f);
  EXPECT_EQ(enemies[0]->Area, 3);

  auto areas = All(AreaList);
  ASSERT_EQ(areas.size(), 3u);
  struct Expected {
    int32_t n, x, y, size;
    const char* name;
  };
  // Area n starts at -(n - 1) * 1124, so the third is at -2248. Areas after the first take the
  // fixed top 232 and width 1024, and "Cave" has lost its carriage return.
  const Expected expected[] = {
      {1, 0, 180, 2048, "Meadow"}, {2, -1124, 232, 1024, "Cave"}, {3, -2248, 232, 1024, "Tower"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(areas[i]->n, expected[i].n);
    EXPECT_EQ(areas[i]->x, expected[i].x);
    EXPECT_EQ(areas[i]->y, expected[i].y);
    EXPECT_EQ(areas[i]->size, expected[i].size);
    EXPECT_EQ(areas[i]->name, expected[i].name);
  }
  // The hero's area is live.
  EXPECT_EQ(CurrentArea, 1);
  EXPECT_EQ(AreaTop, 180);
  EXPECT_EQ(AreaRight, 2048);
  EXPECT_EQ(UseList.Count(), 2u);
  EXPECT_EQ(HeroDir, 1);  // left of the middle
}

TEST(GoldenLevel, TheLevelKitReadsItTheSameWay) {
  // The kit refuses names it could not write back, so no carriage return.
  const levelkit::Level level = levelkit::DecodeLevelFile(GoldenLevel(false));
  ASSERT_EQ(level.scripts.records.size(), 1u);
  // The kit keeps the label apart, so lines[0] is the game's name[1]. It also leaves out the
  // closing space, which only the game's parser adds below.
  EXPECT_EQ(level.scripts.records[0].lines[0], "go");
  // The kit counts slots from 0, so index 2 is slot 3.
  EXPECT_EQ(level.monsters[2].picture, "m3");
  ASSERT_EQ(level.walls.records.size(), 2u);
  EXPECT_EQ(level.walls.records[0].name, "crumble");
  ASSERT_EQ(level.items.records.size(), 2u);
  EXPECT_EQ(level.items.records[1].id, 3);
  ASSERT_EQ(level.areas.records.size(), 3u);
  EXPECT_EQ(level.areas.records[0].width, 2048);
  EXPECT_EQ(level.areas.records[1].name, "Cave");
  // And the kit's encoding of it is what the game reads.
  LevelData data;
  // A body has no trailer, and ParseLevelBody expects it that way.
  const pf::Bytes body = levelkit::EncodeLevelBody(level);
  ASSERT_TRUE(ParseLevelBody(body.data(), body.size(), data));
  EXPECT_EQ(data.scripts[0][1], "go ");
  EXPECT_EQ(data.walls[0].pro, 2);
  EXPECT_EQ(data.enemies[0].x, -2200);
  EXPECT_EQ(data.areaNames, (std::vector<std::string>{"Meadow", "Cave", "Tower"}));
}

TEST(AreaOfX, SidesOfTheAreas) {
  // The border lies in the middle of the 100-wide gap, at -50, and repeats every 1124: -50 - 1124
  // = -1174 is the last x of area 2. Any x to the right is area 1, and INT32_MIN must not overflow
  // when its sign is turned.
  const std::pair<int32_t, int32_t> cases[] = {
      {0, 1},     {5000, 1},  {-50, 1},    {-51, 2},       {-1174, 2},
      {-1175, 3}, {-2298, 3}, {-2299, 4},  {INT32_MIN, 1910574}, {INT32_MAX, 1}};
  for (auto [x, area] : cases) EXPECT_EQ(GetAreaOfX(x), area) << x;
}

TEST_F(LevelFileTest, EnemyAreaComesFromItsFloatPosition) {
  // -33653734 is stored as the float -33653736, which lies one area further
  // left than the integer does.
  LevelSource level;
  level.enemies = {{1, -33653734, 0}, {1, -2200, 0}};
  WriteLevel(1, level);
  LoadLevel(1);
  auto enemies = All(EnemyRecordList);
  ASSERT_EQ(enemies.size(), 2u);
  EXPECT_EQ(enemies[0]->x, -33653736.0f);
  // Floats of this size are 4 apart. Past the border at -50, the integer is 33653684 units left,
  // exactly 29941 * 1124, which gives area 29942; the float is 2 further and falls into 29943.
  EXPECT_EQ(enemies[0]->Area, 29943);
  EXPECT_EQ(enemies[0]->Area, GetAreaOfX(pf::ToInt(enemies[0]->x)));
  EXPECT_EQ(enemies[1]->Area, 3);
}

TEST_F(LevelFileTest, ItemWithExtraByteTwoEndsAfterIt) {
  LevelSource level;
  level.items.push_back({26, 10, 20, 2, 99, 1, "ignored"});  // extra 2: no fields written
  level.items.push_back({27, 30, 40, 1, 5, 0, "second"});
  WriteLevel(1, level);
  LoadLevel(1);
  auto items = All(UseRecordList);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->tip, 26);
  // If the reader took any nonzero byte to mean that fields follow, it would eat the start of the
  // second item. The 99 and the name never reach the file.
  EXPECT_EQ(items[0]->id, 0);
  EXPECT_EQ(items[0]->name, "");
  EXPECT_EQ(items[1]->tip, 27);
  EXPECT_EQ(items[1]->id, 5);
  EXPECT_EQ(items[1]->name, "second");
}

TEST_F(LevelFileTest, LabelNamesOutsideOneToThirtyBecome27) {
  // The leading number decides, and a name within range keeps its text: "12x" counts as 12 and is
  // not shortened. Text without a number is treated as out of range.
  const std::pair<const char*, const char*> cases[] = {
      {"31", "27"}, {"0", "27"}, {"-4", "27"}, {"abc", "27"}, {"", "27"},
      {"30", "30"}, {"1", "1"},  {"12x", "12x"}};
  LevelSource level;
  for (auto [name, _] : cases) level.Item(55, 100, 100, 0, name);
  WriteLevel(1, level);
  LoadLevel(1);
  auto items = All(UseRecordList);
  ASSERT_EQ(items.size(), std::size(cases));
  for (size_t i = 0; i < items.size(); ++i)
    EXPECT_EQ(items[i]->name, cases[i].second) << cases[i].first;
}

TEST_F(LevelFileTest, LevelZeroIsTheNextAndMinusOneItsOwnFile) {
  LevelSource one;
  one.Item(1, 111, 0);
  WriteLevel(6, one);
  LevelSource minus;
  minus.Item(1, 222, 0);
  WriteLevel(-1, minus);

  // Level 0 is relative to this number, so it opens level 6 and leaves 5 as the last level. The -1
  // further down is a real file name, not a step back.
  LevelNumber = 5;
  LoadLevel(0);
  EXPECT_EQ(LevelNumber, 6);
  EXPECT_EQ(LastLevel, 5);
  EXPECT_EQ(HeroX, 111.0f);
  LoadLevel(-1);
  EXPECT_EQ(LevelNumber, -1);
  EXPECT_EQ(StartLevel, -1);
  EXPECT_EQ(HeroX, 222.0f);
}

// Writes every block with no records, except that block `block` (1 scripts,
// 4 decorations ... 9 areas) stores `count` and nothing after it.
pf::Bytes BodyWithCount(int block, int32_t count) {
  pf::ByteWriter w;
  // Returning right after the count leaves it with no records behind it, so the reader must
  // compare it with the remaining bytes before it reserves memory.
  w.WriteI32(block == 1 ? count : 0);
  if (block == 1) return w.Data();
  w.WriteI32(0);
  w.WriteI32(0);
  w.WriteI32(0);
  for (int slot = 1; slot <= 5; ++slot) {
    w.WriteI32(0);
    w.WriteCountedString("");
    w.WriteI32(0);
    w.WriteI32(0);
    w.WriteI32(0);
  }
  for (int b = 4; b <= 8; ++b) {
    w.WriteI32(b == block ? count : 0);
    if (b == block) return w.Data();
  }
  // Block 9 is the exception: it has a top, a width and one name, because these come between the
  // count and the names.
  w.WriteI32(count);
  w.WriteI32(232);
  w.WriteI32(1024);
  w.WriteLine("only");
  return w.Data();
}

class DamagedLevel : public LevelFileTest {
 protected:
  // Leaves two items, one zone, one script and one area in the lists. ExpectRefused looks for
  // exactly these, so changing this level means changing the counts there.
  void SetUp() override {
    LevelFileTest::SetUp();
    LevelSource good;
    good.Item(1, 300, 100).Item(26, 500, 100).Zone(13, 10, 10, 2);
    good.scripts.push_back({"keep", "x"});
    WriteLevel(1, good);
    LoadLevel(1);
    ASSERT_EQ(UseRecordList.Count(), 2u);
  }

  // Loads level 5 from body and expects the damage message and level 1 kept.
  void ExpectRefused(pf::Bytes body, const std::string& what) {
    // The trailer is computed for the broken body and therefore matches, so the refusal has to
    // come from reading the body itself.
    AppendTrailer(body);
    Write("world/main/level/5.lvl", body);
    testing::internal::CaptureStderr();
    LoadLevel(5);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Error: level 5! Please, reinstall the game!"), std::string::npos) << what;
    // The level number changes although the load fails, while the lists keep level 1. A reader
    // must therefore parse the whole body before it replaces any list.
    EXPECT_EQ(LevelNumber, 5) << what;
    EXPECT_EQ(UseRecordList.Count(), 2u) << what;
    EXPECT_EQ(TriggerList.Count(), 1u) << what;
    ASSERT_EQ(ScriptList.Count(), 1u) << what;
    EXPECT_EQ(ScriptList.First()->name[0], "keep") << what;
    EXPECT_EQ(AreaList.Count(), 1u) << what;
  }
};

TEST_F(DamagedLevel, AbsurdCountsAreRefusedWithoutAllocating) {
  // Blocks 2 and 3, the three integers and the enemy slots, have a fixed size and no count to
  // falsify.
  for (int block : {1, 4, 5, 6, 7, 8, 9}) {
    // The large counts catch size sums done in 32 bits: 1 << 28 zones of 16 bytes make 2^32, which
    // wraps to 0. The 3 looks plausible and is refused only because the data is too short.
    for (int32_t count : {INT32_MAX, 1 << 28, 3}) {
      // Area names may end at the end of the data, so 3 areas fit in "only\n"
      // plus two more bytes; make that case short by one.
      ExpectRefused(BodyWithCount(block, count),
                    "block " + std::to_string(block) + " count " + std::to_string(count));
    }
  }
}

TEST_F(DamagedLevel, ShortBodiesAreRefused) {
  LevelSource full;
  full.scripts.push_back({"s", "a", "b"});
  full.walls.push_back({3, 1, 2, 1, 0, 0, "name"});
  full.Item(26, 1, 2, 0, "coin").Zone(12, 0, 0, 30);
  full.enemies.push_back({1, 5, 5});
  full.areas = {"a", "b"};
  // Taken without its trailer, since ExpectRefused adds one for each cut. Steps of 7 bytes let the
  // cuts land at varying places within fields and records.
  const pf::Bytes body = full.Body();
  // Every cut that loses a whole field (the last name's line end may go).
  for (size_t cut = 1; cut + 2 < body.size(); cut += 7)
    ExpectRefused(pf::Bytes(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(cut)),
                  "cut at " + std::to_string(cut));
}

TEST_F(DamagedLevel, CountedStringLongerThanTheFile) {
  pf::ByteWriter w;
  w.WriteI32(1);
  // Claims 2^30 bytes where only the five of "label" follow.
  w.WriteI32(1 << 30);  // the label's length
  w.WriteText("label");
  ExpectRefused(w.Data(), "long label");
}

TEST_F(DamagedLevel, BadTrailerMessageByWorld) {
  LevelSource other;
  other.Item(26, 1, 1);
  pf::Bytes file = other.File();
  // Changes one byte of the body and keeps the old trailer. The file is written directly, because
  // ExpectRefused would compute a new one that fits.
  file[5] ^= 1;
  Write("world/main/level/5.lvl", file);
  testing::internal::CaptureStderr();
  LoadLevel(5);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Error: level 5! Please, reinstall the game!"), std::string::npos);
  EXPECT_EQ(UseRecordList.Count(), 2u);

  WorldTable[1] = {"main", "pack"};  // the same folder as an add-on
  CurrentWorld = 1;
  testing::internal::CaptureStderr();
  LoadLevel(5);
  err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Error: level 5! Please, reinstall this game pack!"), std::string::npos);
}

TEST_F(DamagedLevel, MissingFileIsSilentAndRunsTheAfterSteps) {
  // Area 2 covers x from -1174 to -51.
  HeroX = -1000.0f;  // in area 2, which level 1 does not have
  // Cleared so that the 15 below can only come from this load entering the area.
  ItemPause = 0;
  testing::internal::CaptureStderr();
  LoadLevel(9);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(LevelNumber, 9);
  EXPECT_EQ(StartLevel, 9);
  EXPECT_EQ(UseRecordList.Count(), 2u);
  EXPECT_EQ(ItemPause, 15);  // the area was entered
  EXPECT_EQ(CurrentArea, 2);
  EXPECT_EQ(InputIdle, 1);
  EXPECT_EQ(CameraCentreY, HeroY - 600.0f);
}

TEST_F(LevelFileTest, NoLivesLeftRestoresThreeBeforeReading) {
  Lives = 0;
  Score = 900;
  Treasure = 4;
  HeroHp = 10;
  // The reset hangs on the lives alone: with 0 left, score, treasure and health start over, while
  // the second load with 2 lives keeps its score of 50.
  LoadLevel(1);  // no file: the reset happens all the same
  EXPECT_EQ(Lives, 3);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(Treasure, 0);
  EXPECT_EQ(HeroHp, 70);

  Lives = 2;
  Score = 50;
  LoadLevel(1);
  EXPECT_EQ(Lives, 2);
  EXPECT_EQ(Score, 50);
}

TEST_F(LevelFileTest, OwnedCupAndRecordedGreatFairyAreLeftOut) {
  LevelSource level;
  level.Item(10, 100, 0, 4).Item(10, 200, 0, 5).Item(36, 300, 0);
  WriteLevel(8, level);
  // Marks cup 4 as owned; cup 5 must still appear.
  Cups[4] = 1;
  EnsureWorldProgress();
  // The great fairy is recorded by level number, so this must be the level that is loaded.
  AddSecret(8);
  LoadLevel(8);
  auto items = All(UseRecordList);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->id, 5);

  ClearProgress();
  LoadLevel(8);
  // Cup 5 and the fairy make two. Cup 4 is still missing, so clearing the progress does not take
  // back owned cups.
  EXPECT_EQ(UseRecordList.Count(), 2u);  // the great fairy is back
}

TEST_F(LevelFileTest, SubjectSpawnsBecomeSubjectsAndChestsGetContent) {
  LevelSource level;
  level.Item(49, -1300, 40, 2, "bob").Item(8, 10, 10).Item(24, 90, 10).Item(8, 400, 10);
  WriteLevel(1, level);
  LoadLevel(1);
  auto subjects = All(SubjectList);
  ASSERT_EQ(subjects.size(), 1u);
  EXPECT_EQ(subjects[0]->name, "bob");
  // The subject takes the spawn item's x.
  EXPECT_EQ(subjects[0]->idx, -1300);
  auto items = All(UseRecordList);
  // The spawn has left the item list. The two chests and the item of kind 24 remain, each given a
  // content from 26 to 35 because nothing lies on them.
  ASSERT_EQ(items.size(), 3u);
  for (const auto& r : items) {
    EXPECT_GE(r->trig2, 26);
    EXPECT_LE(r->trig2, 35);
  }
}

TEST_F(LevelFileTest, IndicesOutOfRangeAreDroppedWithALine) {
  LevelSource level;
  // Limits are tested from both sides: decoration 200 stays and -1 goes, wall 0 stays and 201
  // goes, enemy 5 stays while 0 and 6 go.
  level.backs = {{-1, 0, 0}, {200, 0, 0}};
  level.walls.push_back({201, 0, 0, 0, 0, 0, ""});
  level.walls.push_back({0, 0, 0, 0, 0, 0, ""});
  // Ids 20 and 10 are the highest that kinds 13 and 31 accept here; 21, 11 and the negative id are
  // dropped.
  level.Zone(13, 0, 0, 21).Zone(13, 0, 0, 20).Zone(14, 0, 0, -1).Zone(31, 0, 0, 11).Zone(31, 0, 0, 10);
  level.enemies = {{0, 0, 0}, {6, 0, 0}, {5, 0, 0}};
  level.Item(10, 0, 0, 0).Item(10, 0, 0, 26).Item(10, 0, 0, 25);
  // The accepted key has id 2, the highest allowed. It stands at x 500, away from the other items.
  level.Item(39, 0, 0, 3).Item(38, 0, 0, -1).Item(39, 500, 0, 2);
  level.Item(53, 0, 0, 21).Item(53, 0, 0, 20);
  WriteLevel(1, level);
  testing::internal::CaptureStdout();
  LoadLevel(1);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(BackRecordList.Count(), 1u);
  EXPECT_EQ(WallRecordList.Count(), 1u);
  EXPECT_EQ(TriggerList.Count(), 2u);
  EXPECT_EQ(EnemyRecordList.Count(), 1u);
  EXPECT_EQ(UseRecordList.Count(), 3u);
  // One line for each dropped record: one decoration, one wall, three zones, two enemies and five
  // items.
  EXPECT_EQ(CountOccurrences(out, "out of range"), 12u) << out;
}

TEST_F(LevelFileTest, ZeroAreasLeaveTheListEmptyAndTheBounds) {
  // Unusual values, so that bounds left untouched can be told from bounds set to some default.
  AreaLeft = -5;
  AreaRight = 77;
  AreaTop = 3;
  LevelSource level;
  level.areas.clear();
  WriteLevel(1, level);
  LoadLevel(1);
  EXPECT_TRUE(AreaList.Empty());
  EXPECT_EQ(AreaLeft, -5);
  EXPECT_EQ(AreaRight, 77);
  EXPECT_EQ(AreaTop, 3);
}

TEST_F(LevelFileTest, CountersResetOnEveryLoad) {
  // Each value differs from the one expected after the load, so a counter that is not reset fails
  // its check.
  HeroKeys = {1, 1, 1};
  ScriptLocals[100] = 4;
  SpeedOn[3] = 9;
  TvMode = 1;
  HeroState = 5;
  AreaText = "x";
  PromptDirection = 1;
  LoadLevel(3);  // missing: the counters reset anyway
  EXPECT_EQ(HeroKeys, (std::array<int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(ScriptLocals[100], 0);
  // The reset value is 60 and not 0, since mover zones divide their distance by it: 600 units make
  // 10 a frame.
  EXPECT_EQ(SpeedOn[3], 60);
  EXPECT_EQ(TvMode, 0);
  EXPECT_EQ(HeroState, 0);
  EXPECT_EQ(AreaText, "");
  EXPECT_EQ(PromptDirection, -1);
  EXPECT_EQ(TintRed, 255);  // set again by the area entry
}

}  // namespace
