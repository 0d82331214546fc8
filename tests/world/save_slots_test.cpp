/*
 * Checks that a player's profile survives being saved, loaded, selected, deleted, damaged and
 * killed in mid-write. A typical test fills the game's global variables, writes a slot with
 * SaveInto, then either compares the bytes on disk or changes the globals and reads them back
 * through LoadSlot, SelectSlot or ReadSlotTitles. A slot is a folder with four identical copies,
 * and a reader falls back to a later copy when an earlier one is damaged. The globals are shared
 * by the tests and the code under test, so SaveEnabled and SlotFolder must be set before SaveSlot
 * writes anything, and CurrentWorld before the world counters are recorded.
 */
#include "world/save_slots.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "frame/game_state.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/stream.h"
#include "platform/text.h"
#include "support/saves_fixture.h"
#include "world/trailer.h"

namespace {

using testsupport::WithTrailer;

// Gives the path relative to the per-user folder, with forward slashes, for UserPath, LoadUserFile
// and WriteUserFile. SlotFolder names the same place with backslashes and the AppDataDir prefix,
// so the two forms are not interchangeable in comparisons.
std::string Copy(int slot, int k) {
  return "save/save " + std::to_string(slot) + "/save " + std::to_string(k);
}

// Gives each test saving switched on, one known world and a keyboard that answers the name prompt
// by itself. Tests that call ResetState and then save set SaveEnabled again, and the world table
// where they need it.
class SaveSlots : public testsupport::SavesTest {
 protected:
  void SetUp() override {
    SavesTest::SetUp();
    SaveEnabled = 1;
    // The second string is the world's id: it is what counter records carry in WORLD, so the tests
    // look for "main" and not "demo".
    WorldTable[0] = {"demo", "main"};
    // Selecting an empty slot asks for a name: Enter at every poll confirms
    // the empty entry, which names the player after the slot.
    pf::headless::SetPollHook([](int) { pf::headless::PressKey(13); });
  }

  // Saves the current globals into slot n.
  void SaveInto(int n) {
    // Setting SlotFolder makes n the current slot, which later SaveSlot and DeleteSlot calls
    // depend on. The folder is created first because this path skips SelectSlot, which would
    // otherwise make it.
    SlotFolder = AppDataDir + "save\\save " + std::to_string(n);
    pf::CreateFolder(SlotFolder);
    SaveSlot();
  }

  // Hidden files in a folder of the per-user folder.
  int TemporariesIn(const std::string& folder) const {
    // A leading dot is what marks a write temporary here, so the count is taken from names alone
    // and the finished files are passed over.
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(UserPath(folder)))
      n += e.path().filename().string().rfind('.', 0) == 0 ? 1 : 0;
    return n;
  }

  // Directory iteration has no defined order, so the names are sorted to let tests compare the
  // whole list, which also exposes any unexpected extra file.
  std::vector<std::string> FilesOf(int slot) const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(UserPath("save/save " + std::to_string(slot))))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// The body of a slot file up to the end of the cutscene flags.
void WriteHead(pf::ByteWriter& w, int32_t nameLength, const std::vector<int32_t>& units) {
  // The length is written as given and not taken from units, so a test can claim a longer name
  // than it supplies. The fixed part after the name is 6 + 7 + 250 = 263 integers, or 1052 bytes.
  // The caller still has to add the counter records, the 25 cup bytes and the progress records.
  w.WriteI32(nameLength);
  for (int32_t u : units) w.WriteI32(u);
  for (int i = 0; i < 6; ++i) w.WriteI32(0);      // clock, rating, score, gold, tickets
  for (int i = 0; i < 7; ++i) w.WriteI32(0);      // statistics
  for (int i = 0; i < 250; ++i) w.WriteI32(0);    // cutscene flags
}

TEST(SavesTrailer, MatchesTheWorkedExample) {
  pf::Bytes file = WithTrailer({'a', 'b', 'c'});
  // The trailer is two 8-byte integers after the body. The first is the size of the whole file
  // including the trailer itself: 3 + 16 = 19.
  pf::ByteReader r(file.data() + 3, 16);
  EXPECT_EQ(file.size(), 19u);
  EXPECT_EQ(r.ReadI64(), 19);
  EXPECT_EQ(r.ReadI64(), 296);
}

// Pins the on-disk layout byte by byte, so a change to field order or width fails here even if
// saving and loading still agree with each other. Such a change would make existing saves
// unreadable.
TEST_F(SaveSlots, WritesTheGoldenFileInFourCopies) {
  PlayerName = "Ann";
  GameHour = 7;
  GameMinute = 45;
  Rating = 60;
  Score = 12345;
  Gold = 77;
  Tickets = 4;
  Statistics[0] = 999;  // a clock stamp, not saved
  // Index 0 stays out of the file, so the seven saved statistics are 1 to 7. Values at the first
  // and last index of an array, here and below, would reveal a loop that starts or stops one
  // element off.
  for (int i = 1; i <= 7; ++i) Statistics[static_cast<size_t>(i)] = 100 + i;
  SceneFlags[3] = 1;
  SceneFlags[249] = 1;
  Cups[1] = 1;
  Cups[25] = 1;
  CurrentWorld = 0;
  Lives = 2;
  Treasure = 5;
  GreatFairies = 1;
  StartLevel = 6;
  HeroHp = 40;
  CarriedBag = -1;
  auto progress = std::make_shared<WSType>();
  progress->world = "main";
  progress->secret[100] = 6;
  progress->isle[100] = 2;
  progress->isle[99] = 6;
  progress->GLOB[0] = -3;
  progress->GLOB[100] = 9;
  WorldProgressList.Append(progress);

  SaveInto(2);

  // The expected bytes are built by hand with a plain writer and not by the saving code, so the
  // two sides cannot share a mistake in the layout.
  pf::ByteWriter w;
  w.WriteI32(3);
  w.WriteI32('A');
  w.WriteI32('n');
  w.WriteI32('n');
  for (int32_t v : {7, 45, 60, 12345, 77, 4}) w.WriteI32(v);
  for (int i = 1; i <= 7; ++i) w.WriteI32(100 + i);
  for (int f = 0; f < 250; ++f) w.WriteI32(f == 3 || f == 249 ? 1 : 0);
  // PersList was empty before the save, so this record shows that SaveSlot first stores the
  // current world's counters from the globals.
  w.WriteI32(1);  // one world counter record, made from the globals
  w.WriteI32(4);
  w.WriteText("main");
  for (int32_t v : {2, 5, 1, 0, 6, 40, -1}) w.WriteI32(v);  // LIFE TREASURE GREAT reserved LEVEL HEALTH BAG
  for (int c = 1; c <= 25; ++c) w.WriteU8(c == 1 || c == 25 ? 1 : 0);
  w.WriteI32(1);  // one progress record
  w.WriteI32(4);
  w.WriteText("main");
  // The three arrays of a progress record have 101 elements each, written from index 0 to 100 in
  // the order secret, isle, GLOB. The -3 in GLOB[0] shows that negative values are stored as they
  // are.
  for (int i = 0; i <= 100; ++i) w.WriteI32(i == 100 ? 6 : 0);
  for (int i = 0; i <= 100; ++i) w.WriteI32(i == 100 ? 2 : i == 99 ? 6 : 0);
  for (int i = 0; i <= 100; ++i) w.WriteI32(i == 0 ? -3 : i == 100 ? 9 : 0);
  const pf::Bytes golden = WithTrailer(w.Data());

  for (int k = 0; k < 4; ++k) {
    auto file = LoadUserFile(Copy(2, k));
    ASSERT_TRUE(file) << "copy " << k;
    EXPECT_EQ(*file, golden) << "copy " << k;
  }
  EXPECT_EQ(FilesOf(2), (std::vector<std::string>{"save 0", "save 1", "save 2", "save 3"}));
}

TEST_F(SaveSlots, LoadsBackEveryField) {
  PlayerName = "Ann";
  GameHour = 7;
  GameMinute = 45;
  Rating = 60;
  Score = 12345;
  Gold = 77;
  Tickets = 4;
  Statistics[7] = 70;
  SceneFlags[249] = 1;
  Cups[25] = 1;
  // No current world is set here, so the two records come from this list and none is added from
  // the globals. Their differing levels, 6 and 9, show below which record decides StartLevel.
  for (const char* id : {"main", "second"}) {
    auto p = std::make_shared<PersType>();
    p->WORLD = id;
    p->LIFE = 2;
    p->LEVEL = std::string(id) == "main" ? 6 : 9;
    PersList.Append(p);
  }
  auto progress = std::make_shared<WSType>();
  progress->world = "main";
  progress->GLOB[50] = 5;
  WorldProgressList.Append(progress);
  SaveInto(2);

  ResetState();
  // Leftovers from another session: loading has to replace the progress list rather than append to
  // it, and has to drop signs that are still on the screen.
  auto stale = std::make_shared<WSType>();
  stale->world = "stale";
  WorldProgressList.Append(stale);
  Sign::Create(1, 2, 3);
  LoadSlot(2);

  EXPECT_EQ(SlotFolder, AppDataDir + "save\\save 2");
  EXPECT_EQ(PlayerName, "Ann");
  EXPECT_EQ(GameHour, 7);
  EXPECT_EQ(GameMinute, 45);
  EXPECT_EQ(Rating, 60);
  EXPECT_EQ(Score, 12345);
  EXPECT_EQ(Gold, 77);
  EXPECT_EQ(Tickets, 4);
  EXPECT_EQ(Statistics[7], 70);
  EXPECT_EQ(SceneFlags[249], 1);
  EXPECT_EQ(Cups[25], 1);
  ASSERT_EQ(PersList.Count(), 2u);
  EXPECT_EQ(PersList.First()->WORLD, "main");
  EXPECT_EQ(PersList.Last()->WORLD, "second");
  EXPECT_EQ(StartLevel, 9);  // the last counter record read
  ASSERT_EQ(WorldProgressList.Count(), 1u);  // the stale record is gone
  EXPECT_EQ(WorldProgressList.First()->world, "main");
  EXPECT_EQ(WorldProgressList.First()->GLOB[50], 5);
  EXPECT_TRUE(SignList.Empty());
}

TEST_F(SaveSlots, CyrillicNameSurvivesAsSixteenBitUnits) {
  // In memory a name is one byte per character in code page 1251, while the file holds one Unicode
  // unit per character in a 32-bit integer. Conversion is therefore needed in both directions, and
  // a raw byte copy would pass for Latin names only.
  const std::string name = pf::Utf8ToCp1251("Жёлудь Ann");
  PlayerName = name;
  SaveInto(2);

  auto file = LoadUserFile(Copy(2, 0));
  ASSERT_TRUE(file);
  pf::ByteReader r(*file);
  // Six Cyrillic letters, a space and three Latin letters make ten units. The count is in
  // characters, not in UTF-8 bytes.
  EXPECT_EQ(r.ReadI32(), 10);
  EXPECT_EQ(r.ReadI32(), 0x0416);  // Ж
  EXPECT_EQ(r.ReadI32(), 0x0451);  // ё
  EXPECT_EQ(r.ReadI32(), 0x043B);  // л

  PlayerName.clear();
  LoadSlot(2);
  EXPECT_EQ(PlayerName, name);
  ReadSlotTitles();
  EXPECT_EQ(SlotTitles[2], name);
}

TEST_F(SaveSlots, NameEncodingReadsBackAndRejectsWhatDoesNotFit) {
  pf::ByteWriter w;
  WriteStringAsInts(w, pf::Utf8ToCp1251("Яz"));
  pf::ByteReader r(w.Data());
  EXPECT_EQ(ReadStringAsInts(r, r.ReadI32()), pf::Utf8ToCp1251("Яz"));
  EXPECT_FALSE(r.Failed());

  struct Case {
    int32_t count;
    std::vector<int32_t> units;
    std::string want;
    bool failed;
  };
  // 0x10041 does not fit 16 bits; cutting it down would give 0x41, the letter A, so the expected
  // question mark shows that the value is checked and not truncated. A count beyond the data
  // yields an empty string and a failed reader, never the part that could be read: three units
  // claimed with "ab" present gives "" and not "ab".
  const Case cases[] = {
      {0, {}, "", false},
      {-5, {}, "", false},                  // a count of 0 or less reads nothing
      {2, {'o', 0x10041}, "o?", false},     // no 16-bit code unit
      {3, {'a', 'b'}, "", true},            // longer than the bytes left
      {0x7FFFFFFF, {'a'}, "", true},
  };
  for (const Case& c : cases) {
    pf::ByteWriter units;
    for (int32_t u : c.units) units.WriteI32(u);
    pf::ByteReader in(units.Data());
    EXPECT_EQ(ReadStringAsInts(in, c.count), c.want) << c.count;
    EXPECT_EQ(in.Failed(), c.failed) << c.count;
  }
}

TEST_F(SaveSlots, DamagedFirstCopyFallsBackToTheNext) {
  PlayerName = "Eve";
  SaveInto(9);
  // The damaged bytes come from another player's file. If a reader accepted them, the name would
  // turn out as something based on "Eve", whereas a proper fallback gives "Bob".
  const pf::Bytes eve = *LoadUserFile(Copy(9, 0));

  struct Damage {
    const char* what;
    void (*apply)(pf::Bytes&);
  };
  // Byte 10 lies in the second unit of the name, since the length takes bytes 0 to 3 and each unit
  // four more. The stored size starts 16 bytes before the end. The last case has a correct trailer
  // but no body, so a valid trailer alone must not be enough to accept a copy.
  const Damage damages[] = {
      {"a body byte changed", [](pf::Bytes& b) { b[10] ^= 0x40; }},
      {"the stored size wrong", [](pf::Bytes& b) { b[b.size() - 16] += 1; }},
      {"cut short", [](pf::Bytes& b) { b.pop_back(); }},
      {"empty", [](pf::Bytes& b) { b.clear(); }},
      {"the trailer alone", [](pf::Bytes& b) { b = WithTrailer({}); }},
  };
  for (const Damage& d : damages) {
    ResetState();
    SaveEnabled = 1;
    PlayerName = "Bob";
    SaveInto(3);
    pf::Bytes bad = eve;
    d.apply(bad);
    WriteUserFile(Copy(3, 0), bad);

    PlayerName.clear();
    // Titles and full loading are separate readers of the same files, so both are checked for the
    // fallback.
    ReadSlotTitles();
    EXPECT_EQ(SlotTitles[3], "Bob") << d.what;
    EXPECT_EQ(SlotTitles[9], "Eve") << d.what;
    LoadSlot(3);
    EXPECT_EQ(PlayerName, "Bob") << d.what;
  }
}

TEST_F(SaveSlots, CopyThatIsAFolderIsSkipped) {
  PlayerName = "Bob";
  SaveInto(3);
  // Opening a folder as a file fails in another way than a missing or damaged file, and that too
  // must lead on to the next copy.
  std::filesystem::remove(UserPath(Copy(3, 0)));
  std::filesystem::create_directories(UserPath(Copy(3, 0)));
  ReadSlotTitles();
  EXPECT_EQ(SlotTitles[3], "Bob");
}

TEST_F(SaveSlots, CountsAreCheckedAgainstTheBytesLeft) {
  // Wraps the body in a correct trailer, so that the trailer check passes and the counts inside
  // are what decides whether the file loads.
  auto body = [](int32_t nameLength, std::vector<int32_t> units, int32_t counters, int32_t records) {
    pf::ByteWriter w;
    WriteHead(w, nameLength, units);
    w.WriteI32(counters);
    for (int c = 0; c < 25; ++c) w.WriteU8(0);
    w.WriteI32(records);
    return WithTrailer(w.Data());
  };
  struct Case {
    const char* what;
    pf::Bytes file;
    bool loads;
  };
  // 0x40000000 records of even four bytes come to 2^32, which wraps to 0 in 32 bits, so a size
  // check in that width would let it through. In the last case a record needs at least 4 + 7 * 4 =
  // 32 bytes, but only the 25 cup bytes and a 4-byte count, 29 in all, are left in the body.
  const Case cases[] = {
      {"plain", body(2, {'O', 'k'}, 0, 0), true},
      {"negative counts read no records", body(2, {'O', 'k'}, -1, -7), true},
      {"name longer than the file", body(0x7FFFFFFF, {'O', 'k'}, 0, 0), false},
      {"more counter records than bytes", body(2, {'O', 'k'}, 0x7FFFFFFF, 0), false},
      {"more progress records than bytes", body(2, {'O', 'k'}, 0, 0x40000000), false},
      {"one counter record missing", body(2, {'O', 'k'}, 1, 0), false},
  };
  for (const Case& c : cases) {
    ResetState();
    PlayerName = "before";
    WriteUserFile(Copy(5, 0), c.file);
    LoadSlot(5);
    // A refused file must leave the globals as they were, so "before" would be lost if loading
    // stored the name before the rest of the file had been checked.
    EXPECT_EQ(PlayerName, c.loads ? "Ok" : "before") << c.what;
    EXPECT_TRUE(PersList.Empty()) << c.what;
    ReadSlotTitles();
    EXPECT_EQ(SlotTitles[5], c.loads ? "Ok" : "") << c.what;
  }
}

TEST_F(SaveSlots, EmptySlotGetsAFolderANameAndFourValidCopies) {
  GameHour = 13;  // the clock is not reset by selecting a slot
  GameMinute = 5;
  SelectSlot(4);

  EXPECT_EQ(CurrentSlot, 4);
  EXPECT_EQ(PlayerName, "player 4");
  EXPECT_EQ(GameHour, 13);
  EXPECT_EQ(FilesOf(4), (std::vector<std::string>{"save 0", "save 1", "save 2", "save 3"}));
  // Leaves copy k alone in the folder, reads it, then saves again. That save brings back the three
  // deleted copies for the next round. It needs SaveEnabled switched on and the slot folder that
  // LoadSlot has just set.
  for (int k = 0; k < 4; ++k) {
    // Each copy on its own is a good slot file.
    for (int other = 0; other < 4; ++other)
      if (other != k) std::filesystem::remove(UserPath(Copy(4, other)));
    ReadSlotTitles();
    EXPECT_EQ(SlotTitles[4], "player 4") << "copy " << k;
    ResetState();
    LoadSlot(4);
    EXPECT_EQ(GameHour, 13) << "copy " << k;
    EXPECT_EQ(GameMinute, 5) << "copy " << k;
    SaveEnabled = 1;
    SaveSlot();
  }
}

TEST_F(SaveSlots, SelectingResetsTheProgressAndLoadsTheSlot) {
  PlayerName = "Ann";
  Score = 500;
  Gold = 20;
  Cups[3] = 1;
  CurrentWorld = 0;
  Lives = 1;
  StartLevel = 8;
  SaveInto(6);

  // Another player's state is in memory when slot 6 is chosen.
  PlayerName = "Other";
  Score = 9;
  Cups[3] = 0;
  Cups[4] = 1;
  SceneFlags[0] = 1;
  Rating = 40;
  HeroHp = 3;
  Statistics[0] = 5;
  // With no world current, the stray counters in memory belong to no world and cannot end up in a
  // record of the slot.
  CurrentWorld = -1;
  auto stale = std::make_shared<PersType>();
  stale->WORLD = "stale";
  PersList.Append(stale);

  SelectSlot(6);
  EXPECT_EQ(PlayerName, "Ann");
  EXPECT_EQ(Score, 500);
  EXPECT_EQ(Gold, 20);
  EXPECT_EQ(Cups[3], 1);
  EXPECT_EQ(Cups[4], 0);
  EXPECT_EQ(SceneFlags[0], 0);
  // Rating and the flags were at their defaults when slot 6 was saved, so the values in memory
  // have to be overwritten. Statistics[0] and HeroHp are not among the player fields of the file,
  // so only a reset can clear them.
  EXPECT_EQ(Rating, 0);
  EXPECT_EQ(HeroHp, 70);
  EXPECT_EQ(Statistics[0], 0);
  // The saved 1 life stays in the slot's record until RestoreWorldProgress copies it out.
  // StartLevel differs, because loading sets it from the last record read.
  EXPECT_EQ(Lives, 3);  // the world's counters come back when play starts
  EXPECT_EQ(StartLevel, 8);
  ASSERT_EQ(PersList.Count(), 1u);
  EXPECT_EQ(PersList.First()->WORLD, "main");
  EXPECT_EQ(PersList.First()->LIFE, 1);
}

// Choosing a profile while a world is loaded (from the profiles screen after
// play) keeps that world's counters in the slot: in the file, through later
// saves before play starts, and at the next play start.
TEST_F(SaveSlots, SelectingWithAWorldLoadedKeepsTheSlotsWorldCounters) {
  struct Case {
    const char* what;
    int32_t livesInPlay, treasureInPlay;  // the counters in memory before choosing
  };
  const Case cases[] = {
      {"the profile in use", 5, 12},
      {"another profile's counters in play", 1, 0},
  };
  for (const Case& c : cases) {
    ResetState();
    SaveEnabled = 1;
    WorldTable[0] = {"demo", "main"};
    WorldTable[1] = {"other", "second"};
    // Slot 6 holds 5 lives and 12 coins in "main", and a later record of
    // another world (whose level the load leaves in StartLevel).
    PlayerName = "Ann";
    CurrentWorld = 0;
    Lives = 5;
    Treasure = 12;
    GreatFairies = 2;
    StartLevel = 4;
    HeroHp = 40;
    CarriedBag = 3;
    SaveInto(6);
    // The second save only touches the record of the second world, so the slot now holds "main"
    // with level 4 followed by "second" with level 9.
    CurrentWorld = 1;
    StartLevel = 9;
    SaveInto(6);

    // None of these values may reach the slot. A level of 2 in the "main" record would mean that
    // the counters in memory were stored over it, 3 lives that the reset defaults were, and 9 that
    // the StartLevel left by loading was.
    CurrentWorld = 0;
    Lives = c.livesInPlay;
    Treasure = c.treasureInPlay;
    StartLevel = 2;
    SelectSlot(6);
    ASSERT_EQ(PlayerName, "Ann") << c.what;
    // This second save is the dangerous one: the globals now hold reset counters while
    // CurrentWorld may still point at a world, so storing them blindly would replace the 5 lives.
    SaveSlot();  // quitting from the title before playing

    ResetState();
    WorldTable[0] = {"demo", "main"};
    CurrentWorld = 0;
    LoadSlot(6);
    ASSERT_EQ(PersList.Count(), 2u) << c.what;
    const auto& main = PersList.First();
    EXPECT_EQ(main->WORLD, "main") << c.what;
    EXPECT_EQ(main->LIFE, 5) << c.what;
    EXPECT_EQ(main->TREASURE, 12) << c.what;
    EXPECT_EQ(main->GREAT, 2) << c.what;
    EXPECT_EQ(main->LEVEL, 4) << c.what;
    EXPECT_EQ(main->HEALTH, 40) << c.what;
    EXPECT_EQ(main->GET_BAGAGE, 3) << c.what;
    EXPECT_EQ(PersList.Last()->LEVEL, 9) << c.what;

    // Loading left StartLevel at 9 from the other world's record, so a LevelNumber of 4 shows that
    // the level is taken from the record of the current world.
    RestoreWorldProgress();  // the next play start
    EXPECT_EQ(Lives, 5) << c.what;
    EXPECT_EQ(Treasure, 12) << c.what;
    EXPECT_EQ(HeroHp, 40) << c.what;
    EXPECT_EQ(LevelNumber, 4) << c.what;
  }
}

TEST_F(SaveSlots, SlotNumberOutsideTheRangeSelectsSlotOne) {
  // 0 and 11 are the nearest numbers outside the range 1 to 10. They are mapped to slot 1 before
  // any path is built, so no folder with a stray number appears.
  for (int32_t slot : {0, 11, -3}) {
    SelectSlot(slot);
    EXPECT_EQ(CurrentSlot, 1) << slot;
    EXPECT_EQ(SlotFolder, AppDataDir + "save\\save 1") << slot;
  }
  EXPECT_FALSE(std::filesystem::exists(UserPath("save/save 0")));
  EXPECT_FALSE(std::filesystem::exists(UserPath("save/save 11")));
}

TEST_F(SaveSlots, NothingIsWrittenWhileSavingIsOffOrNoSlotIsSelected) {
  SaveEnabled = 0;
  SaveInto(2);
  EXPECT_FALSE(std::filesystem::exists(UserPath(Copy(2, 0))));
  SaveEnabled = 1;
  SlotFolder.clear();
  // An empty SlotFolder stops the whole save, the score table included. DeleteSlot depends on this
  // to keep a deleted current slot from coming back.
  SaveSlot();
  EXPECT_FALSE(std::filesystem::exists(UserPath("save/HiScore.dat")));
}

TEST_F(SaveSlots, DamagedSlotIsKeptAsideBeforeItIsRewritten) {
  // No copy is readable, so the slot counts as empty and gets a new name and new copies. The old
  // bytes are first moved to ".bad" names, where they can still be recovered. Copy 2 does not
  // exist, so it gets no ".bad" file but is written like the others.
  const std::string junk[4] = {"junk 0", "junk 1", "", "junk 3"};
  for (int k = 0; k < 4; ++k) {
    if (k == 2) continue;  // a copy may be missing too
    WriteUserFile(Copy(7, k), pf::Bytes(junk[k].begin(), junk[k].end()));
  }
  SelectSlot(7);

  EXPECT_EQ(PlayerName, "player 7");
  EXPECT_EQ(FilesOf(7), (std::vector<std::string>{"save 0", "save 0.bad", "save 1", "save 1.bad",
                                                  "save 2", "save 3", "save 3.bad"}));
  for (int k : {0, 1, 3}) {
    auto kept = LoadUserFile(Copy(7, k) + ".bad");
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::string(kept->begin(), kept->end()), junk[k]);
  }
  ReadSlotTitles();
  EXPECT_EQ(SlotTitles[7], "player 7");

  // Saving again finds good copies and keeps nothing more aside.
  WriteUserFile(Copy(7, 0) + ".bad", pf::Bytes{'o', 'l', 'd'});
  SaveSlot();
  EXPECT_EQ(*LoadUserFile(Copy(7, 0) + ".bad"), (pf::Bytes{'o', 'l', 'd'}));
}

TEST_F(SaveSlots, DamagedCopyThatCannotBeKeptAsideIsNotOverwritten) {
  // Losing the only remains of a save is worse than having one copy fewer. When copy 0 cannot be
  // moved aside it keeps its bytes and the problem goes to stderr, while the other three copies
  // are handled as usual. The title then comes from one of those.
  WriteUserFile(Copy(7, 0), pf::Bytes{'o', 'l', 'd'});
  WriteUserFile(Copy(7, 1), pf::Bytes{'x'});
  // A folder with a file in it stands where copy 0 would be kept.
  WriteUserFile(Copy(7, 0) + ".bad/inside", pf::Bytes{'i'});
  testing::internal::CaptureStderr();
  SelectSlot(7);
  const std::string err = testing::internal::GetCapturedStderr();

  EXPECT_NE(err.find("save 0"), std::string::npos) << err;
  EXPECT_EQ(*LoadUserFile(Copy(7, 0)), (pf::Bytes{'o', 'l', 'd'}));
  EXPECT_EQ(*LoadUserFile(Copy(7, 1) + ".bad"), (pf::Bytes{'x'}));
  for (int k = 1; k < 4; ++k) EXPECT_NE(*LoadUserFile(Copy(7, k)), (pf::Bytes{'x'})) << k;
  ReadSlotTitles();
  EXPECT_EQ(SlotTitles[7], "player 7");
}

TEST_F(SaveSlots, OneGoodCopyIsEnoughAndNothingIsKeptAside) {
  PlayerName = "Ann";
  SaveInto(8);
  // Copy 2 is the one left intact, so a reader has to get past two bad copies. A slot that still
  // loads is not treated as damaged, hence no ".bad" files.
  for (int k : {0, 1, 3}) WriteUserFile(Copy(8, k), pf::Bytes{'x'});
  SelectSlot(8);
  EXPECT_EQ(PlayerName, "Ann");
  EXPECT_EQ(FilesOf(8), (std::vector<std::string>{"save 0", "save 1", "save 2", "save 3"}));
  ReadSlotTitles();
  EXPECT_EQ(SlotTitles[8], "Ann");
}

TEST_F(SaveSlots, UnwritableSlotFolderIsReportedAndLeftAsItWas) {
  // A regular file stands where the folder of slot 5 must be.
  WriteUserFile("save/save 5", pf::Bytes{'k', 'e', 'e', 'p'});
  PlayerName = "Ann";
  testing::internal::CaptureStderr();
  SelectSlot(5);
  const std::string err = testing::internal::GetCapturedStderr();

  EXPECT_NE(err.find("save 5"), std::string::npos) << err;
  EXPECT_EQ(*LoadUserFile("save/save 5"), (pf::Bytes{'k', 'e', 'e', 'p'}));
  // The session goes on under the default name even though nothing could be stored for it, so a
  // write failure does not block play.
  EXPECT_EQ(PlayerName, "player 5");
  // The score table beside it is still written.
  EXPECT_TRUE(LoadUserFile("save/HiScore.dat"));
}

TEST_F(SaveSlots, CopyThatCannotBeWrittenKeepsItsOldContent) {
  PlayerName = "Old";
  SaveInto(6);
  // Copy 2 cannot be replaced: a folder with a file stands in its place.
  std::filesystem::remove(UserPath(Copy(6, 2)));
  WriteUserFile(Copy(6, 2) + "/inside", pf::Bytes{'i'});

  PlayerName = "New";
  testing::internal::CaptureStderr();
  SaveSlot();
  const std::string err = testing::internal::GetCapturedStderr();

  EXPECT_NE(err.find("save 2"), std::string::npos) << err;
  EXPECT_EQ(*LoadUserFile(Copy(6, 2) + "/inside"), pf::Bytes{'i'});
  // The other good copies are renamed out of the way for a moment, so the title must come from
  // copy k itself. Without this, copy 0 could hide a later copy that still holds "Old". They are
  // renamed back before the next round needs them.
  for (int k : {0, 1, 3}) {
    for (int other : {0, 1, 3})
      if (other != k) std::filesystem::rename(UserPath(Copy(6, other)), UserPath(Copy(6, other) + ".off"));
    ReadSlotTitles();
    EXPECT_EQ(SlotTitles[6], "New") << "copy " << k;
    for (int other : {0, 1, 3})
      if (other != k) std::filesystem::rename(UserPath(Copy(6, other) + ".off"), UserPath(Copy(6, other)));
  }
}

TEST_F(SaveSlots, StoreWorldProgressKeepsOneRecordPerWorld) {
  StoreWorldProgress();  // no world loaded yet
  EXPECT_TRUE(PersList.Empty());

  CurrentWorld = 0;
  Lives = 4;
  Treasure = 2;
  GreatFairies = 3;
  StartLevel = 5;
  HeroHp = 60;
  CarriedBag = 7;
  StoreWorldProgress();
  // The same world is stored twice with a different life count: the existing record has to be
  // updated, so one record with 1 life remains.
  Lives = 1;
  StoreWorldProgress();
  CurrentWorld = 1;
  WorldTable[1] = {"other", "second"};
  StoreWorldProgress();

  ASSERT_EQ(PersList.Count(), 2u);
  const auto& main = PersList.First();
  EXPECT_EQ(main->WORLD, "main");
  EXPECT_EQ(main->LIFE, 1);
  EXPECT_EQ(main->TREASURE, 2);
  EXPECT_EQ(main->GREAT, 3);
  EXPECT_EQ(main->LEVEL, 5);
  EXPECT_EQ(main->HEALTH, 60);
  EXPECT_EQ(main->GET_BAGAGE, 7);
  EXPECT_EQ(PersList.Last()->WORLD, "second");
}

TEST_F(SaveSlots, RestoreTakesTheWorldsCountersBack) {
  struct Case {
    int32_t life;
    int32_t wantLives, wantScore, wantTreasure, wantHp;
  };
  // A record with no lives left resets lives, score, treasure and health, and nothing else. Great
  // fairies, level and bag still come from the record, and gold and tickets stay as they were in
  // memory.
  const Case cases[] = {
      {2, 2, 500, 9, 33},
      {0, 3, 0, 0, 70},   // a lost game starts again with three lives and no score
      {-4, 3, 0, 0, 70},
  };
  for (const Case& c : cases) {
    ResetGameState();
    WorldTable[0] = {"demo", "main"};
    CurrentWorld = 0;
    Score = 500;
    Gold = 42;
    Tickets = 3;
    auto p = std::make_shared<PersType>();
    p->WORLD = "main";
    p->LIFE = c.life;
    p->TREASURE = 9;
    p->GREAT = 2;
    p->LEVEL = 7;
    p->HEALTH = 33;
    p->GET_BAGAGE = 4;
    PersList.Append(p);

    RestoreWorldProgress();
    EXPECT_EQ(Lives, c.wantLives) << c.life;
    EXPECT_EQ(Score, c.wantScore) << c.life;
    EXPECT_EQ(Treasure, c.wantTreasure) << c.life;
    EXPECT_EQ(HeroHp, c.wantHp) << c.life;
    EXPECT_EQ(Gold, 42) << c.life;
    EXPECT_EQ(Tickets, 3) << c.life;
    EXPECT_EQ(GreatFairies, 2) << c.life;
    EXPECT_EQ(StartLevel, 7) << c.life;
    EXPECT_EQ(LevelNumber, 7) << c.life;
    EXPECT_EQ(CarriedBag, 4) << c.life;
    EXPECT_EQ(LastWay, -1) << c.life;
  }
}

TEST_F(SaveSlots, RestoreWithoutARecordStartsFresh) {
  CurrentWorld = 0;
  Score = 500;
  GreatFairies = 4;
  LevelNumber = 9;
  RestoreWorldProgress();
  EXPECT_EQ(Lives, 3);
  // A world without a record is new to the player but not a lost game, so the score is kept here,
  // unlike in the case of a record with 0 lives.
  EXPECT_EQ(Score, 500);
  EXPECT_EQ(GreatFairies, 0);
  EXPECT_EQ(LevelNumber, 0);
  EXPECT_EQ(StartLevel, 1);
  EXPECT_EQ(CarriedBag, -1);
}

TEST_F(SaveSlots, ResetProgressKeepsTheScoreOnlyWhenAsked) {
  // The flag covers score, gold and tickets alone; the counters that belong to a world are reset
  // either way. The globals are filled again each round because the first call has already cleared
  // them.
  for (int32_t keep : {0, 1}) {
    LevelNumber = 4;
    StartLevel = 4;
    Lives = 1;
    Treasure = 8;
    HeroHp = 2;
    GreatFairies = 3;
    CarriedBag = 5;
    Score = 100;
    Gold = 10;
    Tickets = 1;
    ResetProgress(keep);
    EXPECT_EQ(LevelNumber, 0);
    EXPECT_EQ(StartLevel, 1);
    EXPECT_EQ(Lives, 3);
    EXPECT_EQ(Treasure, 0);
    EXPECT_EQ(HeroHp, 70);
    EXPECT_EQ(GreatFairies, 0);
    EXPECT_EQ(CarriedBag, -1);
    EXPECT_EQ(Score, keep ? 100 : 0);
    EXPECT_EQ(Gold, keep ? 10 : 0);
    EXPECT_EQ(Tickets, keep ? 1 : 0);
  }
}

TEST_F(SaveSlots, ClearLevelObjectsEmptiesTheLevelListsOnly) {
  BackList.Append(std::make_shared<BType>());
  WallList.Append(std::make_shared<WType>());
  UseList.Append(std::make_shared<IType>());
  EnemyList.Append(std::make_shared<EType>());
  ParticleList.Append(std::make_shared<PType>());
  AreaList.Append(std::make_shared<SType>());
  TriggerList.Append(std::make_shared<ZType>());
  BackRecordList.Append(std::make_shared<RBType>());
  WallRecordList.Append(std::make_shared<RWType>());
  UseRecordList.Append(std::make_shared<RIType>());
  EnemyRecordList.Append(std::make_shared<REType>());
  SubjectList.Append(std::make_shared<SbType>());
  PersList.Append(std::make_shared<PersType>());
  ClearLevelObjects();
  EXPECT_TRUE(BackList.Empty() && WallList.Empty() && UseList.Empty() && EnemyList.Empty());
  EXPECT_TRUE(ParticleList.Empty() && AreaList.Empty() && TriggerList.Empty());
  EXPECT_TRUE(BackRecordList.Empty() && WallRecordList.Empty() && UseRecordList.Empty());
  EXPECT_TRUE(EnemyRecordList.Empty() && SubjectList.Empty());
  // World counters are progress and not part of a level. Clearing them here would lose them at a
  // level change.
  EXPECT_EQ(PersList.Count(), 1u);
}

TEST_F(SaveSlots, EnsureSaveFolderMakesTheFolderWithItsParents) {
  EXPECT_FALSE(std::filesystem::exists(UserPath("save")));
  EnsureSaveFolder();
  EXPECT_TRUE(std::filesystem::is_directory(UserPath("save")));
  // Called at each start-up, so a folder that already exists must be no error.
  EnsureSaveFolder();
  EXPECT_TRUE(std::filesystem::is_directory(UserPath("save")));
}

// The names a killed write leaves, and names that only look like them.
TEST_F(SaveSlots, StartUpRemovesOnlyTheGamesLeftoverTemporaries) {
  Score = 1234;
  SaveInto(3);
  // A temporary is a dot, a file name the game writes in that folder, two dot-separated numbers
  // and ".tmp". The entries marked false each break one part of this, so a looser match would
  // delete a file that is not the game's. Slot 7 has no copies at all, and its folder is swept
  // too.
  const std::vector<std::pair<std::string, bool>> files = {
      {"save/save 3/.save 0.4711.0.tmp", true},
      {"save/save 3/.save 3.99.12.tmp", true},
      {"save/save 7/.save 1.5.5.tmp", true},
      {"save/.HiScore.dat.123.7.tmp", true},
      {".options.dat.8.0.tmp", true},
      {"save/save 3/notes.txt", false},
      {"save/save 3/.save 0.tmp", false},        // no process id and counter
      {"save/save 3/.save 0.12.x.tmp", false},   // not a counter
      {"save/save 3/save 0.12.3.tmp", false},    // not hidden
      {"save/save 3/.save 4.12.3.tmp", false},   // no such copy
      {"save/save 3/.save 0.12.3.tmp.bak", false},
      {"save/.options.dat.1.2.tmp", false},      // the options live one folder up
  };
  for (const auto& [name, temporary] : files) WriteUserFile(name, {'x'});
  EnsureSaveFolder();
  for (const auto& [name, temporary] : files)
    EXPECT_EQ(std::filesystem::exists(UserPath(name)), !temporary) << name;
  // The score is cleared first so that 1234 can only come from the file, which shows that the
  // sweep left the real copies readable.
  Score = 0;
  LoadSlot(3);
  EXPECT_EQ(Score, 1234);
}

TEST_F(SaveSlots, SavingRemovesTheSlotsLeftoverTemporaries) {
  SaveInto(2);
  WriteUserFile("save/save 2/.save 1.77.3.tmp", {'x'});
  WriteUserFile("save/save 2/keep.me", {'x'});
  SaveInto(2);
  EXPECT_EQ(FilesOf(2), (std::vector<std::string>{"keep.me", "save 0", "save 1", "save 2", "save 3"}));
}

// A save killed at any of 300 moments leaves every copy with the old or the
// new contents, and nothing beside them that the next start-up would not
// remove.
TEST_F(SaveSlots, ASaveKilledAtAnyMomentLosesNothing) {
  static constexpr std::array<const char*, 4> kCopyNames = {"save 0", "save 1", "save 2", "save 3"};
  constexpr int32_t kOld = 111;
  constexpr int32_t kNew = 222;
  Score = kOld;
  SaveInto(4);
  // The kills fall anywhere in a whole save (the score table, then four
  // copies, each flushed), as long as this machine takes for one.
  const auto started = std::chrono::steady_clock::now();
  SaveSlot();
  const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  std::mt19937 pick(20261219);
  // The range reaches a quarter past one measured save, so that some kills fall into the next one,
  // and is at least 1000 microseconds. A save of 8000 gives 0 to 10000; one of 400 would give 500
  // and is raised to 1000.
  std::uniform_int_distribution<int64_t> delayUs(0, std::max<int64_t>(oneSave.count() * 5 / 4, 1000));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int leftBehind = 0;
  // The time limit keeps a slow disk from holding up the test run. Fewer kills are then tried, and
  // that is not a failure.
  for (int kill = 0; kill < 300 && std::chrono::steady_clock::now() < deadline; ++kill) {
    SCOPED_TRACE(kill);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves the two contents by turns until it is killed.
      for (int32_t turn = 0;; ++turn) {
        Score = turn % 2 == 0 ? kNew : kOld;
        SaveSlot();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(pick)));
    // SIGKILL cannot be caught, so the child gets no chance to clean up, as in a real crash.
    // Waiting for it to end is necessary before looking at the folder, since until then files
    // could still change.
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Counted before the clean-up below, and each round starts with a clean folder, so a leftover
    // belongs to this kill. The total is only recorded, because whether a kill hits the short life
    // of a temporary depends on timing.
    if (FilesOf(4).size() > 4 || TemporariesIn("save") > 0) ++leftBehind;
    // Whatever the kill left beside the copies is a write temporary of one
    // of them (or of the score table), never a name a later run reads.
    for (const std::string& name : FilesOf(4)) {
      if (name.size() == 6 && name.rfind("save ", 0) == 0) continue;
      const bool temporary = std::any_of(kCopyNames.begin(), kCopyNames.end(),
                                         [&](const char* copy) { return pf::IsWriteTemporary(name, copy); });
      ASSERT_TRUE(temporary) << name;
    }
    for (const auto& e : std::filesystem::directory_iterator(UserPath("save"))) {
      if (const std::string name = e.path().filename().string(); name.rfind('.', 0) == 0) {
        ASSERT_TRUE(pf::IsWriteTemporary(name, "HiScore.dat")) << name;
      }
    }
    // The next run starts: its start-up clears them and finds the slot whole.
    EnsureSaveFolder();
    ASSERT_EQ(FilesOf(4), (std::vector<std::string>{"save 0", "save 1", "save 2", "save 3"}));
    ASSERT_EQ(TemporariesIn("save"), 0);
    // Each copy is checked by itself, because LoadSlot would skip a broken one without saying so.
    // The copies need not agree: a kill between two of them leaves some old and some new.
    for (int k = 0; k < 4; ++k) ASSERT_EQ(CheckTrailer(UserPath(Copy(4, k))), TrailerCheck::Valid) << k;
    Score = 0;
    LoadSlot(4);
    ASSERT_TRUE(Score == kOld || Score == kNew) << Score;
  }
  RecordProperty("killsThatLeftATemporary", leftBehind);
}

TEST_F(SaveSlots, DeletingRemovesTheSlotAndOnlyTheCurrentSlotStopsSaving) {
  PlayerName = "ann";
  SaveInto(4);
  PlayerName = "bea";
  SaveInto(5);  // the current slot
  ReadSlotTitles();
  ASSERT_EQ(SlotTitles[4], "ann");
  EXPECT_EQ(DeleteSlot(4), 1);
  EXPECT_FALSE(std::filesystem::exists(UserPath("save/save 4")));
  EXPECT_EQ(SlotTitles[4], "");
  // Slot 5 was saved last and is still current, so deleting slot 4 must leave the target of later
  // saves alone. Deleting slot 5 clears SlotFolder, and SaveSlot then writes nothing.
  EXPECT_EQ(SlotFolder, AppDataDir + "save\\save 5");
  EXPECT_EQ(DeleteSlot(5), 1);
  EXPECT_EQ(SlotFolder, "");
  // Nothing outside 1..10, and a slot that was never there reads empty.
  for (int32_t slot : {0, 11, -1}) EXPECT_EQ(DeleteSlot(slot), 0) << slot;
  // The result tells whether the number is in range, not whether anything was removed: slot 7
  // never existed and still gives 1.
  EXPECT_EQ(DeleteSlot(7), 1);
  EXPECT_TRUE(std::filesystem::exists(UserPath("save")));
}

}  // namespace
