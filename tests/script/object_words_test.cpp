// The statement words of the items, walls, back tiles, particles, groups,
// movers and lookups, on the small level of the word fixture.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <string_view>

#include "frame/game_state.h"
#include "play/zones.h"
#include "script/lookup.h"
#include "script/statement_families.h"
#include "script/statements.h"
#include "support/word_fixture.h"
#include "world/area.h"

namespace {

using ObjectWords = testsupport::WordFixtureTest;

// These accessors index the lists in fixture order: items c, d and j are 0, 1 and 2, walls w and x
// are 0 and 1. A deletion shifts the later indices down, so after "part-del 9" the particle of
// kind 10 is number 0.
IType& Item(size_t n) { return ObjectWords::At(UseList, n); }
RIType& ItemRecord(size_t n) { return ObjectWords::At(UseRecordList, n); }
WType& Wall(size_t n) { return ObjectWords::At(WallList, n); }
RWType& WallRecord(size_t n) { return ObjectWords::At(WallRecordList, n); }
BType& Back(size_t n) { return ObjectWords::At(BackList, n); }
PType& Particle(size_t n) { return ObjectWords::At(ParticleList, n); }

size_t CountOfKind(int32_t tip) {
  size_t n = 0;
  for (const auto& p : ParticleList) n += p->tip == tip ? 1 : 0;
  return n;
}

// The first and second mover zone of group 2.
ZType& Mover(size_t n) {
  // Counts movers, not zones: the && evaluates i++ only for a zone that is a mover, so other zones
  // in between do not use up an index.
  size_t i = 0;
  for (const auto& z : TriggerList)
    if (z->tip == ZoneKind::Mover && i++ == n) return *z;
  // The failure is recorded without ending the test, so a valid reference must still be returned.
  // The static object outlives the call; it is shared by all failed calls.
  ADD_FAILURE() << "no mover " << n;
  static ZType none;
  return none;
}

// One statement and a check of its effect. The check reads the global lists and takes no
// arguments, so a lambda without captures converts to the plain function pointer. It has to be
// false on the untouched fixture, because the test also calls it before running the line.
struct GoldenRow {
  const char* line;
  bool (*changed)();
};

// One line per word and what it changes on the fixture.
const GoldenRow kGolden[] = {
    {"use-hide c 1", [] { return Item(0).hide == 1 && ItemRecord(0).hide == 1 && Item(1).hide == 0; }},
    {"use-id c = 5", [] { return Item(0).id == 5 && ItemRecord(0).id == 5 && Item(1).id == 0; }},
    {"use-fall c", [] { return Item(0).num == 1 && Item(0).trig == -21 && Item(1).num == 0; }},
    {"use-tele c 4",
     [] { return Item(0).x == 800.0f && ItemRecord(0).y == 600 && Item(1).x == 350.0f; }},
    {"use-del c", [] { return UseList.Count() == 2 && UseRecordList.Count() == 2; }},
    {"use-on-num c = 3", [] { return Item(0).on_num == 3 && Item(1).on_num == 0; }},
    {"all-use-on-num 0 3", [] { return Item(0).on_num == 3 && Item(2).on_num == 3; }},
    {"use-all-move 10 -20", [] { return Item(0).x == 310.0f && Item(2).y == 380.0f; }},
    {"use-move c 10 -20", [] { return Item(0).x == 310.0f && Item(1).x == 350.0f; }},
    {"use-new 26 n 300 400", [] { return UseList.Count() == 4 && Item(3).name == "n"; }},
    {"use-area-del j 20 0", [] { return UseList.Count() == 2 && UseRecordList.Count() == 3; }},
    {"wall-hide w 1", [] { return Wall(0).hide == 1 && WallRecord(0).hide == 1 && Wall(1).hide == 0; }},
    {"wall-id w 2", [] { return Wall(0).pro == 2 && WallRecord(0).pro == 2 && Wall(1).pro == 0; }},
    {"wall-tele 16 4", [] { return Wall(0).x == 800.0f && WallRecord(0).x == 800 && Wall(1).x == 550.0f; }},
    {"wall-del w", [] { return WallList.Count() == 1 && WallRecordList.Count() == 1; }},
    {"wall-fall w", [] { return Wall(0).fall == 0.1f && Wall(1).fall == 0.0f; }},
    {"wall-on-num w = 3", [] { return Wall(0).on_num == 3 && Wall(1).on_num == 0; }},
    {"all-wall-on-num 0 3", [] { return Wall(0).on_num == 3 && Wall(1).on_num == 3; }},
    {"wall-move w 10 -20", [] { return Wall(0).x == 510.0f && Wall(1).x == 550.0f; }},
    {"wall-all-move 10 -20", [] { return Wall(0).x == 510.0f && Wall(1).y == 880.0f; }},
    {"back-del", [] { return BackList.Empty() && BackRecordList.Empty(); }},
    {"back-new 7 3", [] { return BackList.Count() == 5 && BackRecordList.Count() == 5; }},
    {"back-on-num 7 = 3", [] { return Back(0).on_num == 3 && Back(1).on_num == 0; }},
    {"all-back-on-num 0 3", [] { return Back(0).on_num == 3 && Back(1).on_num == 3; }},
    {"back-all-move 10 -20", [] { return Back(0).x == 610.0f && Back(1).y == 780.0f; }},
    {"back-move 7 10 -20", [] { return Back(0).x == 610.0f && Back(1).x == 650.0f; }},
    {"part-del 9", [] { return ParticleList.Count() == 1 && Particle(0).tip == 10; }},
    {"part-new-trig 1 3 4", [] { return CountOfKind(1) == 6; }},
    {"part-new 2 5 300 400", [] { return CountOfKind(2) == 5; }},
    {"part-shot 9 45 300 400", [] { return CountOfKind(9) == 2; }},
    {"part-all-move 10 -20", [] { return Particle(0).x == 710.0f && Particle(1).y == 680.0f; }},
    {"part-move 9 10 -20", [] { return Particle(0).x == 710.0f && Particle(1).x == 750.0f; }},
    {"all-on-num 0 4", [] { return Item(0).on_num == 4 && Back(1).on_num == 4; }},
    {"speed-on 2 = 120", [] { return SpeedOn[2] == 120 && Mover(0).dist == 5.0f; }},
    // Starting a group is the movers' work; the word hands the group on.
    {"move-on 2", [] { return true; }},
    {"get-xy enem 3", [] { return XYX == 400 && XYY == 500 && XYFound == 1; }},
    {"dist hero 0 enem 2", [] { return LastDistance == 70; }},
};

TEST_F(ObjectWords, GoldenTableCoversTheFamily) {
  std::set<std::string_view> rows;
  for (const GoldenRow& r : kGolden) {
    const std::string_view line = r.line;
    // A line without operands, such as "back-del", has no blank; find then returns npos and substr
    // keeps the whole line.
    rows.insert(line.substr(0, line.find(' ')));
  }
  std::set<std::string_view> family;
  for (const StatementRow& r : ObjectStatementRows()) family.insert(r.word);
  EXPECT_EQ(rows, family);
  // The fixed count catches a word that is dropped from the family and from the table together,
  // which the comparison of the two sets would let pass.
  EXPECT_EQ(family.size(), 37u);
}

// The word fixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class ObjectGolden : public ObjectWords, public ::testing::WithParamInterface<GoldenRow> {};

TEST_P(ObjectGolden, LineChangesItsField) {
  // The check of "move-on 2" is constantly true, so it cannot be asked to fail before the line
  // runs.
  if (std::string_view(GetParam().line) != "move-on 2") {
    EXPECT_FALSE(GetParam().changed()) << "already so before the line";
  }
  // Some words print, for example one message per item deleted by "use-area-del". The text is
  // captured to keep it out of the test log and then dropped.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Run(GetParam().line), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(GetParam().changed()) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(EveryWord, ObjectGolden, ::testing::ValuesIn(kGolden),
                         [](const ::testing::TestParamInfo<GoldenRow>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so "use-hide c 1" becomes "use_hide". Names must also
                           // be unique within the suite, which holds as long as each word has a
                           // single row.
                           std::string name;
                           for (const char* c = info.param.line; *c != '\0' && *c != ' '; ++c)
                             name += (*c == '-') ? '_' : *c;
                           return name;
                         });

// -1 hides the live objects for the visit; any other value goes into the
// records. "wall-id" writes -1 into the records too.
TEST_F(ObjectWords, HideMinusOneIsForTheVisitWallIdAlwaysRecords) {
  Run("use-hide c -1");
  Run("wall-hide w -1");
  Run("wall-id x -1");
  EXPECT_EQ(Item(0).hide, -1);
  EXPECT_EQ(Wall(0).hide, -1);
  EXPECT_EQ(ItemRecord(0).hide, 0);
  EXPECT_EQ(WallRecord(0).hide, 0);
  EXPECT_EQ(WallRecord(1).pro, -1);
  // Coming back builds the live objects from the records. The item and the first wall return with
  // hide 0, since their -1 never reached a record, while the second wall keeps its pro of -1.
  ReenterArea();
  EXPECT_EQ(Named(UseList, "c").at(0)->hide, 0);
  EXPECT_EQ(Wall(0).hide, 0);
  EXPECT_EQ(Wall(1).pro, -1);
  // A value other than -1 is written to the record as well, so this 2 survives the next visit.
  Run("use-hide c 2");
  ReenterArea();
  EXPECT_EQ(Named(UseList, "c").at(0)->hide, 2);
}

// Teleports take the first point of the id; the records keep their area.
TEST_F(ObjectWords, TeleportsUseTheFirstPointAndKeepTheRecordsArea) {
  // Id 3 belongs to three points, and the first is at (100, 200). The item's live position and its
  // record both move there.
  Run("use-tele c 3");
  Run("wall-tele 17 3");
  EXPECT_EQ(Item(0).x, 100.0f);
  EXPECT_EQ(Item(0).y, 200.0f);
  EXPECT_EQ(ItemRecord(0).x, 100);
  EXPECT_EQ(ItemRecord(0).Area, 1);
  EXPECT_EQ(Wall(1).x, 100.0f) << "selected by kind";
  EXPECT_EQ(Wall(0).x, 500.0f);
  EXPECT_EQ(WallRecord(1).y, 200);
  // An id without a point leaves the item where it was instead of sending it to the origin.
  Run("use-tele d 9");
  EXPECT_EQ(Item(1).x, 350.0f) << "no point 9";
  Run("wall-tele w 4");
  EXPECT_EQ(Wall(0).x, 500.0f) << "a name is no kind";
}

TEST_F(ObjectWords, NewItemIsLiveOnly) {
  // The name is already taken by the first item on purpose: a second item of that name is
  // appended, not merged. It gets no record, so after the area is entered again only the original
  // "c" is left.
  Run("use-new 26 c 300 400");
  ASSERT_EQ(UseList.Count(), 4u);
  EXPECT_EQ(Item(3).tip, 26);
  EXPECT_EQ(Item(3).anim, 1);
  EXPECT_EQ(Item(3).name, "c");
  EXPECT_EQ(Item(3).x, 300.0f);
  EXPECT_EQ(Item(3).y, 400.0f);
  EXPECT_EQ(UseRecordList.Count(), 3u);
  ReenterArea();
  EXPECT_EQ(Named(UseList, "c").size(), 1u);
  // Neither lookup reports a find: "hero" sets a position but leaves XYFound at 0, and no item is
  // called "nothing". Without a find no item is made, so the count stays at 3.
  Run("use-new 26 c hero");
  Run("use-new 26 c use nothing");
  EXPECT_EQ(UseList.Count(), 3u);
}

// Outside the area widened by the margins, in 64 bits.
TEST_F(ObjectWords, AreaDeleteRemovesLiveItemsOutsideTheWidenedArea) {
  UseList.Clear();
  // The x margin of 20 and the y margin of 0 widen the area on both sides. The edge itself still
  // belongs to it: y 1000 stays. The fraction counts too, as 1000.5 goes although it would be cut
  // to 1000.
  struct At {
    float x, y;
    bool goes;
  } junk[] = {{-30.0f, 500.0f, true},   {1050.0f, 500.0f, true}, {500.0f, 231.0f, true},
              {-10.0f, 500.0f, false},  {1040.0f, 500.0f, false}, {500.0f, 1000.0f, false},
              {500.0f, 1000.5f, true}};
  for (const At& a : junk) {
    auto i = std::make_shared<IType>();
    i->name = "junk";
    i->x = a.x;
    i->y = a.y;
    UseList.Append(i);
  }
  // Lies far outside but has no name, so it shows that only items with the given name are deleted.
  auto other = std::make_shared<IType>();
  other->x = 5000.0f;
  UseList.Append(other);
  testing::internal::CaptureStdout();
  Run("use-area-del junk 20 0");
  // One message for each of the four junk items marked true above.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Deleted Use!\nDeleted Use!\nDeleted Use!\nDeleted Use!\n");
  std::vector<float> left;
  for (const auto& i : UseList) left.push_back(i->x);
  EXPECT_EQ(left, (std::vector<float>{-10.0f, 1040.0f, 500.0f, 5000.0f}));
  EXPECT_EQ(UseRecordList.Count(), 3u);

  // Margins at the int limits: the bounds cannot wrap.
  AreaRight = std::numeric_limits<int32_t>::max();
  AreaLeft = std::numeric_limits<int32_t>::min();
  testing::internal::CaptureStdout();
  // In 64 bits the right bound is 2147483647 + 2147483647 = 4294967294. In 32 bits it would wrap
  // to -2, and the item at x 500 would be deleted as lying outside.
  Run("use-area-del junk 2147483647 0");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  testing::internal::CaptureStdout();
  // The left bound becomes -2147483648 + 2147483648 = 0 and the right one 2147483647 - 2147483648
  // = -1. No x is both at least 0 and at most -1, so the three remaining junk items go and the
  // unnamed one stays.
  Run("use-area-del junk -2147483648 0");
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(UseList.Count(), 1u) << "every junk item: the area turned inside out";
}

TEST_F(ObjectWords, AreaDeleteWithTheFixtureArea) {
  // The first line names no item of the fixture. The second names j, which a margin of 20 leaves
  // outside, as the golden row shows; the huge x margin takes it in, so nothing is printed.
  for (const char* line : {"use-area-del junk 2147483647 0", "use-area-del j 2147483647 0"}) {
    testing::internal::CaptureStdout();
    Run(line);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << line;
  }
  testing::internal::CaptureStdout();
  Run("use-area-del j -2147483648 0");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Deleted Use!\n");
  EXPECT_EQ(UseList.Count(), 2u);
}

TEST_F(ObjectWords, BackTilesAtEveryPointAndDeletedForTheLevel) {
  // Id 3 has three points, so the two tiles of the fixture become five, live and in the records.
  // The third point lies in area 2; its tile is live at once but is gone after area 1 is entered
  // again, which leaves four.
  Run("back-new 7 3");
  ASSERT_EQ(BackList.Count(), 5u);
  ASSERT_EQ(BackRecordList.Count(), 5u);
  std::vector<int32_t> areas;
  for (const auto& r : BackRecordList) areas.push_back(r->Area);
  EXPECT_EQ(areas, (std::vector<int32_t>{1, 1, 1, 1, 2}));
  EXPECT_EQ(Back(4).x, -400.0f) << "live also in the other area";
  EXPECT_EQ(Back(4).tip, 7);
  ReenterArea();
  EXPECT_EQ(BackList.Count(), 4u);

  Run("back-del");
  ReenterArea();
  EXPECT_TRUE(BackList.Empty());
  // Moves the hero so that the other area is entered. The tile recorded there at x -400 must be
  // gone as well, because "back-del" empties the records of the whole level.
  HeroX = -600.0f;
  EnterArea();
  EXPECT_TRUE(BackList.Empty());
}

TEST_F(ObjectWords, ParticleCounts) {
  // "part-new" makes the count once, and "part-new-trig" makes it at each point of the id: 3 at
  // the two points of id 4 give 6, at the three points of id 3 give 9. The count is held to 0 to
  // 1000 before that, so 5000 at two points gives 2000. A place that is not found gives none.
  struct Case {
    const char* line;
    int32_t kind;
    size_t made;
  } cases[] = {{"part-new 2 5 300 400", 2, 5},      {"part-new 2 0 300 400", 2, 0},
               {"part-new 2 -3 300 400", 2, 0},     {"part-new 2 5000 300 400", 2, 1000},
               {"part-new 2 5 hero", 2, 0},         {"part-new 2 2147483647 enem 3", 2, 1000},
               {"part-new-trig 1 3 4", 1, 6},       {"part-new-trig 1 3 3", 1, 9},
               {"part-new-trig 1 5000 4", 1, 2000}, {"part-new-trig 1 -1 4", 1, 0},
               {"part-new-trig 1 3 9", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ParticleList.Clear();
    Run(c.line);
    EXPECT_EQ(CountOfKind(c.kind), c.made);
  }
  // The count of part-new-trig is read as a number, that of part-new as a
  // value token.
  ScriptLocals[1] = 4;
  ParticleList.Clear();
  // As a value token "l-1" reads script local 1, which holds 4, so four particles appear. Read as
  // a plain number the same text gives 0, and the next line makes none.
  Run("part-new 2 l-1 300 400");
  Run("part-new-trig 1 l-1 4");
  EXPECT_EQ(CountOfKind(2), 4u);
  EXPECT_EQ(CountOfKind(1), 0u);
}

TEST_F(ObjectWords, ShotAtCoordinatesOrAtTheObjectFound) {
  ParticleList.Clear();
  Run("part-shot 9 45 300 400");
  ASSERT_EQ(ParticleList.Count(), 1u);
  EXPECT_EQ(Particle(0).tip, 9);
  EXPECT_EQ(Particle(0).x, 300.0f);
  EXPECT_EQ(Particle(0).y, 400.0f);
  Run("part-shot 9 45 enem 2");
  ASSERT_EQ(ParticleList.Count(), 2u);
  EXPECT_EQ(Particle(1).x, 130.0f);
  EXPECT_EQ(Particle(1).y, 140.0f);
  // The hero is located but never counts as found, and there is no enemy 7, so neither line adds a
  // shot.
  Run("part-shot 9 45 hero");
  Run("part-shot 9 45 enem 7");
  EXPECT_EQ(ParticleList.Count(), 2u);
}

// Records and particles keep their groups.
TEST_F(ObjectWords, AllOnNumRegroupsTheFiveLiveLists) {
  Run("all-on-num 0 4");
  for (const auto& s : SubjectList) EXPECT_EQ(s->on_num, 4);
  for (const auto& e : EnemyList) EXPECT_EQ(e->on_num, 4);
  for (const auto& i : UseList) EXPECT_EQ(i->on_num, 4);
  for (const auto& w : WallList) EXPECT_EQ(w->on_num, 4);
  for (const auto& b : BackList) EXPECT_EQ(b->on_num, 4);
  // Takes one item out of group 4. The next line selects group 4 only, so this item has to keep
  // its 5.
  Item(0).on_num = 5;
  Run("all-on-num 4 4");
  EXPECT_EQ(Item(0).on_num, 5);
  EXPECT_EQ(Item(1).on_num, 4);
}

TEST_F(ObjectWords, SpeedOnSetsTheLegTimeOfTheGroup) {
  // The rows build on each other, as the group is not reset between them: "/ 0" keeps the 120 set
  // before it, and "* 2" doubles the 60. The mover's leg is 600 long, so dist is 600 / frames: 120
  // frames give 5 and 60 give 10. Values below 1 are raised to 1, which gives the full 600 in one
  // frame and avoids a division by zero.
  struct Case {
    const char* line;
    int32_t frames;
    float dist;
  } cases[] = {{"speed-on 2 = 120", 120, 5.0f}, {"speed-on 2 / 0", 120, 5.0f},
               {"speed-on 2 = 0", 1, 600.0f},   {"speed-on 2 = -5", 1, 600.0f},
               {"speed-on 2 = 60", 60, 10.0f},  {"speed-on 2 * 2", 120, 5.0f},
               {"speed-on 2 = -2147483648", 1, 600.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Run(c.line);
    EXPECT_EQ(SpeedOn[2], c.frames);
    EXPECT_EQ(Mover(0).ang, 180);
    EXPECT_EQ(Mover(0).dist, c.dist);
  }
  const auto before = SpeedOn;
  // None of these names a usable group: 11 and -1 are out of range, and 1e39 is larger than a
  // float can hold. The lines must leave all entries as they were.
  for (const char* line : {"speed-on 11 = 5", "speed-on -1 = 5", "speed-on 1e39 = 5"}) Run(line);
  EXPECT_EQ(SpeedOn, before);
}

TEST_F(ObjectWords, LookupsSetThePositionAndTheDistance) {
  Run("get-xy use d");
  EXPECT_EQ(XYX, 350);
  EXPECT_EQ(XYY, 400);
  EXPECT_EQ(XYFound, 1);
  Run("get-xy hero");
  EXPECT_EQ(XYFound, 0);
  Run("dist hero 0 enem 2");
  EXPECT_EQ(LastDistance, 70);
  // Enemy 3 stands at (400, 500) and item c at x 300, so 100 of the 200 comes from x and the rest
  // from y.
  Run("dist enem 3 use c");
  EXPECT_EQ(LastDistance, 200);
}

}  // namespace
