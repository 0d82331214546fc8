// The statement words of the enemies, the boss bar and the subjects, on the
// small level of the word fixture.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "frame/game_state.h"
#include "script/statement_families.h"
#include "script/statements.h"
#include "support/word_fixture.h"

namespace {

using ActorWords = testsupport::WordFixtureTest;

// n is a position in the list, not an id, and the reference leads to the live object, so tests
// also write through it. After a deletion the same number can mean another object: once "subj-del
// v" has run, Subject(0) is "u".
EType& Enemy(size_t n) { return ActorWords::At(EnemyList, n); }
REType& EnemyRecord(size_t n) { return ActorWords::At(EnemyRecordList, n); }
SbType& Subject(size_t n) { return ActorWords::At(SubjectList, n); }

// Both subjects "v" have the value, "u" does not.
template <typename T>
bool OnlyV(T SbType::*field, T value) {
  // The third comparison is an inequality, so the value in a golden row must differ from what "u"
  // already holds. Floats are compared exactly: 0.3 in a line has to be stored as the same float
  // as 0.3f.
  return Subject(0).*field == value && Subject(1).*field == value && Subject(2).*field != value;
}
// Both live enemies of slot 2 have the value, the one of slot 3 does not.
template <typename T>
bool OnlySlot2(T EType::*field, T value) {
  return Enemy(0).*field == value && Enemy(1).*field == value && Enemy(2).*field != value;
}

struct GoldenRow {
  const char* line;
  // Called once before the line and once after it, so it must only read. A plain function pointer
  // is enough, since the lambdas capture nothing and look at global state.
  bool (*changed)();
};

// One line per word and what it changes on the fixture.
const GoldenRow kGolden[] = {
    {"boss-name 5 4 talk", [] { return BossName[5] == "Old Thornback"; }},
    {"boss-place 3 = 1", [] { return BossPlace[3] == 1 && BossKind == 3 && BossHp == 3; }},
    {"boss-max 3", [] { return BossMax[3] == 3; }},
    {"enem-tele 2 4",
     [] {
       // The new place must reach the records too, because the live enemies are built from them
       // again on entering the area. The slot 3 enemy and its record stay at x 400.
       return Enemy(0).x == 800.0f && Enemy(1).y == 600.0f && EnemyRecord(0).x == 800.0f &&
              EnemyRecord(1).y == 600.0f && Enemy(2).x == 400.0f && EnemyRecord(2).x == 400.0f;
     }},
    {"enem-hide 2 1",
     [] { return OnlySlot2(&EType::hide, 1) && EnemyRecord(1).hide == 1 && EnemyRecord(2).hide == 0; }},
    {"enem-eye 2 = 45", [] { return OnlySlot2(&EType::CellEye, 45); }},
    {"enem-ai 2 = 7", [] { return EnemyAI[2] == 7 && EnemyAI[3] == 0; }},
    {"enem-hp 2 = 9", [] { return OnlySlot2(&EType::hp, 9); }},
    {"all-enem-hp + 1", [] { return Enemy(0).hp == 3 && Enemy(1).hp == 3 && Enemy(2).hp == 4; }},
    {"enem-shot 2 = 7", [] { return EnemyShot[2] == 7 && EnemyShot[3] == 0; }},
    {"enem-coll 2 = 7", [] { return EnemyColl[2] == 7 && EnemyColl[3] == 0; }},
    {"enem-tip 3 = 4", [] { return Enemy(2).tip == 4 && EnemyRecord(2).tip == 4 && Enemy(0).tip == 2; }},
    {"enem-dir 2 = -1", [] { return OnlySlot2(&EType::dir, -1); }},
    {"all-enem-dir = -1", [] { return Enemy(2).dir == -1 && Enemy(2).sx == -2.5f; }},
    {"enem-frame 2 = 2.5", [] { return OnlySlot2(&EType::frame, 2.5f); }},
    {"enem-del 2", [] { return EnemyList.Count() == 1 && EnemyRecordList.Count() == 1; }},
    {"all-enem-del", [] { return EnemyList.Empty() && EnemyRecordList.Empty(); }},
    {"enem-freeze 3", [] { return Enemy(2).freeze == 1 && Enemy(0).freeze == 0; }},
    {"enem-new 2 300 400", [] { return EnemyList.Count() == 4 && EnemyRecordList.Count() == 3; }},
    {"enem-on-num 2 = 5", [] { return OnlySlot2(&EType::on_num, 5); }},
    {"all-enem-on-num 0 6", [] { return Enemy(0).on_num == 6 && Enemy(2).on_num == 6; }},
    {"enem-all-move 10 -20", [] { return Enemy(0).x == 140.0f && Enemy(2).y == 480.0f; }},
    {"enem-move 3 10 -20", [] { return Enemy(2).x == 410.0f && Enemy(0).x == 130.0f; }},
    {"subj-mix v 2 3 0.5",
     [] {
       return OnlyV(&SbType::SCALE_X, 2.0f) && OnlyV(&SbType::SCALE_Y, 3.0f) &&
              OnlyV(&SbType::Backdraw, 1) && OnlyV(&SbType::PlaneCf, 0.5f);
     }},
    {"subj-plane v 0.5",
     [] { return OnlyV(&SbType::PlaneTrig, 1) && OnlyV(&SbType::Backdraw, 1); }},
    {"subj-init v 0.3 2 0.5",
     [] {
       // Unlike subj-plane, this word leaves Backdraw at 0 although PlaneTrig goes to 1.
       return OnlyV(&SbType::AnimSp, 0.3f) && OnlyV(&SbType::AnimTip, 2) &&
              OnlyV(&SbType::PlaneTrig, 1) && Subject(0).Backdraw == 0;
     }},
    {"subj-scale v 2 3", [] { return OnlyV(&SbType::SCALE_X, 2.0f) && OnlyV(&SbType::SCALE_Y, 3.0f); }},
    {"subj-ignore v = 7", [] { return OnlyV(&SbType::AREAIGNORE, 7); }},
    {"subj-tele v 3", [] { return OnlyV(&SbType::x, 100.0f) && OnlyV(&SbType::y, 200.0f); }},
    {"subj-follow v = 7", [] { return OnlyV(&SbType::Follow, 7); }},
    {"subj-frame v = 7", [] { return OnlyV(&SbType::fr, 7.0f); }},
    {"subj-hide v = 7", [] { return OnlyV(&SbType::Hide, 7); }},
    {"subj-ai v = 7", [] { return OnlyV(&SbType::AI, 7); }},
    {"subj-hp v = 7", [] { return OnlyV(&SbType::HP, 7); }},
    {"subj-shot v = 7", [] { return OnlyV(&SbType::Shot, 7); }},
    {"subj-tohero v = 7", [] { return OnlyV(&SbType::ToHero, 7); }},
    {"subj-coll v = 7", [] { return OnlyV(&SbType::Coll, 7); }},
    {"subj-anim v 2 7 1",
     [] { return OnlyV(&SbType::BeginFr, 2) && OnlyV(&SbType::MaxFr, 7) && OnlyV(&SbType::fr, 2.0f); }},
    {"subj-animsp v = 7", [] { return OnlyV(&SbType::AnimSp, 7.0f); }},
    {"subj-animtip v = 7", [] { return OnlyV(&SbType::AnimTip, 7); }},
    {"subj-draw v 1 2 0.3",
     [] { return OnlyV(&SbType::image, SubjectImages[1]) && OnlyV(&SbType::MaxFr, 4); }},
    {"subj-dir v = 7", [] { return OnlyV(&SbType::Dir, 7); }},
    {"subj-mass v = 7", [] { return OnlyV(&SbType::Mass, 7.0f); }},
    {"subj-maxs v = 7", [] { return OnlyV(&SbType::Maxs, 7.0f); }},
    {"subj-del v", [] { return SubjectList.Count() == 1 && Subject(0).name == "u"; }},
    {"subj-new n 2 300 400",
     [] { return SubjectList.Count() == 4 && Subject(3).name == "n" && Subject(3).x == 300.0f; }},
    {"subj-on-num v = 7", [] { return OnlyV(&SbType::on_num, 7); }},
    {"all-subj-on-num 0 4", [] { return Subject(0).on_num == 4 && Subject(2).on_num == 4; }},
    {"subj-all-move 10 -20", [] { return Subject(1).x == -490.0f && Subject(2).y == 280.0f; }},
    {"subj-ang v = 7", [] { return OnlyV(&SbType::ANGLE, 7.0f); }},
    {"subj-move v 10 -20",
     [] { return Subject(0).x == 310.0f && Subject(1).x == -490.0f && Subject(2).x == 320.0f; }},
    {"subj-x v = 7", [] { return OnlyV(&SbType::x, 7.0f); }},
    {"subj-y v = 7", [] { return OnlyV(&SbType::y, 7.0f); }},
    {"subj-backdraw v = 7", [] { return OnlyV(&SbType::Backdraw, 7); }},
};

// The comparison works in both directions: a family word without a row fails, and so does a row
// whose word is not in the family.
TEST_F(ActorWords, GoldenTableCoversTheFamily) {
  std::set<std::string_view> rows;
  for (const GoldenRow& r : kGolden) {
    const std::string_view line = r.line;
    // "all-enem-del" has no space, so find gives npos and substr takes the whole line. For
    // "boss-max 3" find gives 8 and the word is "boss-max".
    rows.insert(line.substr(0, line.find(' ')));
  }
  std::set<std::string_view> family;
  for (const StatementRow& r : ActorStatementRows()) family.insert(r.word);
  EXPECT_EQ(rows, family);
  // The two sets would still agree if a word vanished from both sides, so the number is pinned as
  // well. Adding a word means adding its row and raising this number.
  EXPECT_EQ(family.size(), 54u);
}

// Each word on its own fresh fixture: the line changes what the word names.
class ActorGolden : public ActorWords, public ::testing::WithParamInterface<GoldenRow> {};

TEST_P(ActorGolden, LineChangesItsField) {
  // A row that already holds on the fresh fixture would prove nothing about its line.
  EXPECT_FALSE(GetParam().changed()) << "already so before the line";
  EXPECT_EQ(Run(GetParam().line), 0);
  EXPECT_TRUE(GetParam().changed()) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(EveryWord, ActorGolden, ::testing::ValuesIn(kGolden),
                         [](const ::testing::TestParamInfo<GoldenRow>& info) {
                           // gtest accepts only letters, digits and underscores in these names, so
                           // "enem-hp 2 = 9" becomes enem_hp. The names must also be unique, so a
                           // second row for the same word needs a different naming scheme.
                           std::string name;
                           for (const char* c = info.param.line; *c != '\0' && *c != ' '; ++c)
                             name += (*c == '-') ? '_' : *c;
                           return name;
                         });

// With 1, as in the golden row, enem-hide writes both the live enemy and its record. With -1 the
// record keeps its 3, and ReenterArea brings that 3 back because it makes the live enemies from
// the records.
TEST_F(ActorWords, HideMinusOneChangesTheLiveEnemiesForTheVisitOnly) {
  EnemyRecord(0).hide = 3;
  EnemyRecord(1).hide = 3;
  Run("enem-hide 2 -1");
  EXPECT_EQ(Enemy(0).hide, -1);
  EXPECT_EQ(Enemy(1).hide, -1);
  EXPECT_EQ(Enemy(2).hide, 0);
  EXPECT_EQ(EnemyRecord(0).hide, 3);
  ReenterArea();
  ASSERT_EQ(EnemyList.Count(), 3u);
  EXPECT_EQ(Enemy(0).hide, 3);
  EXPECT_EQ(Enemy(1).hide, 3);
}

// A slot outside 1..5 as the result leaves the enemy and its record as they
// were: enemy code indexes its per-slot tables by the slot.
TEST_F(ActorWords, TipMovesLiveEnemiesAndRecordsToAnotherSlotOnly) {
  // Slots 4 and 5 are accepted, while 6 and 0 lie just outside. Dividing by zero keeps the old
  // slot, and the last case is the lowest int32 value. In "3 + 2" the current slot is the left
  // operand, which gives 5.
  struct Case {
    const char* line;
    int32_t tip;
  } cases[] = {{"enem-tip 3 = 4", 4}, {"enem-tip 3 = 6", 3}, {"enem-tip 3 = 0", 3},
               {"enem-tip 3 + 2", 5}, {"enem-tip 3 / 0", 3}, {"enem-tip 3 = -2147483648", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The word finds its enemies by slot, so once the first case has moved this one to 4, the next
    // "enem-tip 3" would find nothing. Enemy and record both go back to 3 before each line.
    Enemy(2).tip = EnemyRecord(2).tip = 3;
    Run(c.line);
    EXPECT_EQ(Enemy(2).tip, c.tip);
    EXPECT_EQ(EnemyRecord(2).tip, c.tip);
    EXPECT_EQ(Enemy(0).tip, 2);
    EXPECT_EQ(EnemyRecord(0).tip, 2);
  }
}

TEST_F(ActorWords, AllEnemiesTurnAndWalkThatWay) {
  Run("all-enem-dir = -1");
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Enemy(i).dir, -1);
    EXPECT_EQ(Enemy(i).sx, -2.5f);
  }
  // dir becomes -1 * -1 = 1 and sx turns with it from -2.5 to 2.5, so the walking speed has to be
  // set together with the direction.
  Run("all-enem-dir * -1");
  EXPECT_EQ(Enemy(0).sx, 2.5f);
}

TEST_F(ActorWords, NewEnemyIsLiveOnlyAndOfAMonsterSlot) {
  Run("enem-new 2 300 400");
  ASSERT_EQ(EnemyList.Count(), 4u);
  EXPECT_EQ(Enemy(3).x, 300.0f);
  EXPECT_EQ(Enemy(3).y, 400.0f);
  EXPECT_EQ(Enemy(3).tip, 2);
  EXPECT_EQ(Enemy(3).hp, 2);
  // The new enemy gets no record, which is why it is gone after the area is entered again.
  EXPECT_EQ(EnemyRecordList.Count(), 3u);
  ReenterArea();
  EXPECT_EQ(EnemyList.Count(), 3u);

  // Each of these adds nothing: "hero" is not accepted as a place here, slots 7, 0 and -1 are not
  // monster slots, and no enemy of slot 9 exists to take a position from.
  for (const char* line : {"enem-new 2 hero", "enem-new 7 300 400", "enem-new 0 300 400",
                           "enem-new 2 enem 9", "enem-new -1 300 400"}) {
    Run(line);
    EXPECT_EQ(EnemyList.Count(), 3u) << line;
  }
}

TEST_F(ActorWords, BossPlaceTakesItsOwnEntryAsTheCurrentValue) {
  // Gives slot 5 a live enemy, whose hp boss-place can then copy into BossHp.
  Run("enem-tip 3 = 5");
  Enemy(2).hp = 5;
  Run("boss-place 5 = 1");
  EXPECT_EQ(BossPlace[5], 1);
  EXPECT_EQ(BossKind, 5);
  EXPECT_EQ(BossHp, 5);
  Enemy(2).hp = 4;
  // The operator works on the slot's own entry, so 1 + 2 gives 3. The health is read from the
  // enemy again, which brings in the 4 set just before.
  Run("boss-place 5 + 2");
  EXPECT_EQ(BossPlace[5], 3);
  EXPECT_EQ(BossHp, 4);

  // Slot 0 is stored but shows no boss; no live enemy keeps the health.
  BossKind = 9;
  Run("boss-place 0 = 2");
  EXPECT_EQ(BossPlace[0], 2);
  EXPECT_EQ(BossKind, 9);
  // Slot 1 has no live enemy, so the kind changes to 1 while BossHp keeps the 4 of the boss
  // before.
  Run("boss-place 1 = 1");
  EXPECT_EQ(BossKind, 1);
  EXPECT_EQ(BossHp, 4);
  // Outside the tables nothing happens at all.
  Run("boss-place 6 = 1");
  Run("boss-place -1 = 1");
  EXPECT_EQ(BossKind, 1);
}

TEST_F(ActorWords, BossMaxAndNameNeedTheirEnemyAndLine) {
  BossMax[5] = 8;
  Run("boss-max 5");
  EXPECT_EQ(BossMax[5], 8) << "no slot-5 enemy in the area";
  Run("boss-max 3");
  EXPECT_EQ(BossMax[3], 3);

  // Line number 0 makes the third word itself the name. A missing line or a missing set gives an
  // empty name, and so do both ends of the int32 range. The lowest value has no positive
  // counterpart, so code that negates the line number must treat it separately.
  struct Case {
    const char* line;
    const char* name;
  } names[] = {{"boss-name 5 4 talk", "Old Thornback"},
               {"boss-name 5 0 literal", "literal"},
               {"boss-name 5 5 talk", ""},
               {"boss-name 5 4 none", ""},
               {"boss-name 5 -2147483648 talk", ""},
               {"boss-name 5 2147483647 talk", ""}};
  for (const Case& c : names) {
    // Without this reset an empty name could be left over from the case before instead of being
    // written by the line.
    BossName[5] = "old";
    Run(c.line);
    EXPECT_EQ(BossName[5], c.name) << c.line;
  }
}

TEST_F(ActorWords, SlotTablesOutsideTheirRangeAreNotTouched) {
  // Whole tables are copied, so a stray write to a neighbouring entry shows too.
  const auto ai = EnemyAI, shot = EnemyShot, coll = EnemyColl;
  for (const char* line : {"enem-ai 6 = 1", "enem-ai -1 = 1", "enem-shot 6 = 1",
                           "enem-coll 2147483647 = 1", "enem-ai x = 1"}) {
    Run(line);
  }
  EXPECT_EQ(EnemyShot, shot);
  EXPECT_EQ(EnemyColl, coll);
  EXPECT_EQ(EnemyAI[0], 1) << "\"x\" reads as slot 0";
  // Takes back the one write that did land, so that the rest of the table can be compared in one
  // go.
  EnemyAI[0] = 0;
  EXPECT_EQ(EnemyAI, ai);
}

// enem-eye alone takes its slot as a value token; the others read a number.
TEST_F(ActorWords, EyeSelectsByTokenTheOthersByNumber) {
  // As a value token l-1 gives 3, the slot of Enemy(2). Read as a plain number the same text is
  // neither 2 nor 3, so the enem-hp line leaves both checked enemies alone.
  ScriptLocals[1] = 3;
  Run("enem-eye l-1 = 30");
  EXPECT_EQ(Enemy(2).CellEye, 30);
  Run("enem-hp l-1 = 9");
  EXPECT_EQ(Enemy(2).hp, 3);
  EXPECT_EQ(Enemy(0).hp, 2);
}

TEST_F(ActorWords, SubjectAnimationWords) {
  // The subj-anim line carries no speed, yet the word sets AnimSp to 0.16. Starting from 1.0 makes
  // that visible.
  Subject(0).AnimSp = 1.0f;
  Run("subj-anim v 2 7 1");
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Subject(i).BeginFr, 2);
    EXPECT_EQ(Subject(i).MaxFr, 7);
    EXPECT_EQ(Subject(i).AnimTip, 1);
    EXPECT_EQ(Subject(i).fr, 2.0f);
    EXPECT_EQ(Subject(i).AnimSp, 0.16f);
  }
  // A new picture starts its animation over: BeginFr and fr go back from 2 to 0. The line gives
  // only picture, AnimTip and speed, so MaxFr 4 comes with picture 1.
  Run("subj-draw v 1 2 0.3");
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Subject(i).image, SubjectImages[1]);
    EXPECT_EQ(Subject(i).MaxFr, 4);
    EXPECT_EQ(Subject(i).BeginFr, 0);
    EXPECT_EQ(Subject(i).fr, 0.0f);
    EXPECT_EQ(Subject(i).AnimTip, 2);
    EXPECT_EQ(Subject(i).AnimSp, 0.3f);
  }
}

// A picture number without a picture keeps the old picture and takes the
// subject out of every area, with one line per subject on the output.
TEST_F(ActorWords, SubjectDrawWithoutAPicture) {
  LevelNumber = 4;
  for (const char* img : {"0", "3", "-1", "2147483647"}) {
    SCOPED_TRACE(img);
    for (size_t i = 0; i < 2; ++i) {
      // Each pass leaves Area at 1000000, so picture and area are set anew. Otherwise the later
      // passes would succeed even if the line did nothing.
      Subject(i).image = SubjectImages[2];
      Subject(i).Area = 1;
    }
    testing::internal::CaptureStdout();
    Run(std::string("subj-draw v ") + img + " 2 0.3");
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string line = "LEVEL: 4 !  ERRRRRRRORRRRR!!!!!!! SUBJECTO Not FOUND\n";
    EXPECT_EQ(out, line + line);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(Subject(i).image, SubjectImages[2]);
      EXPECT_EQ(Subject(i).Area, 1000000);
      // The rest of the line still takes effect: the speed 0.3 is stored although no picture was
      // found.
      EXPECT_EQ(Subject(i).MaxFr, 0);
      EXPECT_EQ(Subject(i).AnimSp, 0.3f);
    }
    EXPECT_EQ(Subject(2).Area, 1);
  }
  // A number inside the frame table but past the loaded pictures: the
  // frames are read, the picture is not.
  SubjectFrames.push_back(9);
  Run("subj-draw v 3 2 0.3");
  EXPECT_EQ(Subject(0).MaxFr, 9);
  EXPECT_EQ(Subject(0).Area, 1000000);
}

TEST_F(ActorWords, PlaneWithAndWithoutAFactor) {
  Subject(0).Backdraw = 0;
  Run("subj-plane v 0.5");
  EXPECT_EQ(Subject(0).PlaneTrig, 1);
  EXPECT_EQ(Subject(0).PlaneCf, 0.5f);
  EXPECT_EQ(Subject(0).Backdraw, 1);
  // Leaving out the factor switches the plane off, but the Backdraw set by the line before is not
  // taken back.
  Run("subj-plane v");
  EXPECT_EQ(Subject(0).PlaneTrig, 0);
  EXPECT_EQ(Subject(0).PlaneCf, 0.0f);
  EXPECT_EQ(Subject(0).Backdraw, 1) << "kept";
  // PlaneTrig is already 0 here, so this line and the subj-init line check that a missing factor
  // does not switch it on.
  Run("subj-mix v 2 3");
  EXPECT_EQ(Subject(0).PlaneTrig, 0);
  Run("subj-init v 0.2 3");
  EXPECT_EQ(Subject(0).PlaneTrig, 0);
  EXPECT_EQ(Subject(0).AnimTip, 3);
}

// The field words store by the field's type.
TEST_F(ActorWords, SubjectFieldWordsStoreByType) {
  struct IntField {
    const char* word;
    int32_t SbType::*field;
  } ints[] = {{"subj-ignore", &SbType::AREAIGNORE}, {"subj-follow", &SbType::Follow},
              {"subj-hide", &SbType::Hide},         {"subj-ai", &SbType::AI},
              {"subj-hp", &SbType::HP},             {"subj-shot", &SbType::Shot},
              {"subj-tohero", &SbType::ToHero},     {"subj-coll", &SbType::Coll},
              {"subj-animtip", &SbType::AnimTip},   {"subj-dir", &SbType::Dir},
              {"subj-on-num", &SbType::on_num},     {"subj-backdraw", &SbType::Backdraw}};
  struct FloatField {
    const char* word;
    float SbType::*field;
  } floats[] = {{"subj-frame", &SbType::fr},  {"subj-animsp", &SbType::AnimSp},
                {"subj-mass", &SbType::Mass}, {"subj-maxs", &SbType::Maxs},
                {"subj-ang", &SbType::ANGLE}, {"subj-x", &SbType::x},
                {"subj-y", &SbType::y}};
  // 12 whole-number words and 7 float words. A word added to either table changes this sum.
  EXPECT_EQ(std::size(ints) + std::size(floats), 19u);
  for (const IntField& f : ints) {
    SCOPED_TRACE(f.word);
    // The lines produce 7 and 9, so a 1 here reveals a write that reached "u" by mistake.
    Subject(2).*f.field = 1;
    Run(std::string(f.word) + " v = 7.9");
    EXPECT_EQ(Subject(0).*f.field, 7);
    EXPECT_EQ(Subject(1).*f.field, 7);
    EXPECT_EQ(Subject(2).*f.field, 1);
    Run(std::string(f.word) + " v + 2");
    EXPECT_EQ(Subject(1).*f.field, 9);
    Run(std::string(f.word) + " v / 0");
    EXPECT_EQ(Subject(1).*f.field, 9);
  }
  for (const FloatField& f : floats) {
    SCOPED_TRACE(f.word);
    Subject(2).*f.field = 1.0f;
    Run(std::string(f.word) + " v = 7.5");
    EXPECT_EQ(Subject(0).*f.field, 7.5f);
    EXPECT_EQ(Subject(1).*f.field, 7.5f);
    EXPECT_EQ(Subject(2).*f.field, 1.0f);
    Run(std::string(f.word) + " v * 2");
    EXPECT_EQ(Subject(1).*f.field, 15.0f);
  }
}

TEST_F(ActorWords, SubjectTeleportAndCreation) {
  Run("subj-tele v 9");
  EXPECT_EQ(Subject(0).x, 300.0f) << "no point 9";
  Run("subj-tele v 3");
  EXPECT_EQ(Subject(1).x, 100.0f);
  EXPECT_EQ(Subject(1).y, 200.0f);
  EXPECT_EQ(Subject(1).Area, 2) << "kept";

  // "hero" is refused as a place and the count stays at 3. "enem 3" takes the position of the slot
  // 3 enemy, x 400, and the new subject goes to the end of the list.
  Run("subj-new n 1 hero");
  EXPECT_EQ(SubjectList.Count(), 3u);
  Run("subj-new n 1 enem 3");
  ASSERT_EQ(SubjectList.Count(), 4u);
  EXPECT_EQ(Subject(3).name, "n");
  EXPECT_EQ(Subject(3).x, 400.0f);
  EXPECT_EQ(Subject(3).image, SubjectImages[1]);
}

}  // namespace
