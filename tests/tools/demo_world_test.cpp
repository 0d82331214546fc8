// Checks of the data folder: the demo world's levels and the text, cup,
// logo and world files that the game reads beside the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levelkit.h"

namespace fs = std::filesystem;

namespace {

// Three parent_path calls take off the file name, tools and tests, which leaves the project root.
// A move of this file to another depth needs another number of calls.
fs::path DataDir() { return fs::path(__FILE__).parent_path().parent_path().parent_path() / "data"; }
fs::path World0() { return DataDir() / "world" / "0"; }

// Binary mode keeps carriage returns and high bytes as they are on disk. A missing file is noted
// as a failure and gives an empty string, so the caller goes on and must cope with empty text.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing " << p;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Lines as the game's reader gives them: a line feed ends a line, carriage
// returns are dropped, and the end of the file ends the last line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i++];
    // A zero byte ends a line just as a line feed does. The text "a\r\n\nb" gives "a", "" and "b".
    if (c == '\n' || c == '\0') {
      out.push_back(cur);
      cur.clear();
    } else if (c != '\r') {
      cur += c;
    }
  }
  // Only a last line that holds something is added here, so "a" and "a\n" both give one line, and
  // a final line feed brings no extra blank line.
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// Splits at white space. A run of blanks counts as one gap, so no word is empty and a blank line
// gives an empty vector.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A text set as the game reads it: line 1 a heading, then lines 1..30.
using TextSet = std::vector<std::string>;  // index 1..30

// The list file id.sss names the sets, one per line, and each name leads to a file beside it.
// Failed checks do not stop the loop, so one run reports the faults of the whole folder.
std::map<std::string, TextSet> ReadTextSets(const fs::path& folder) {
  std::map<std::string, TextSet> sets;
  for (const std::string& name : Lines(ReadText(folder / "id.sss"))) {
    EXPECT_FALSE(name.empty()) << "a blank line in " << folder / "id.sss" << " makes a set without a name";
    const std::string text = ReadText(folder / (name + ".sss"));
    const std::vector<std::string> lines = Lines(text);
    EXPECT_EQ(lines.size(), 31u) << name << ": a heading and 30 lines";
    // Lines would accept a last line without its line feed, so the ending is checked on the raw
    // text.
    EXPECT_TRUE(!text.empty() && text.back() == '\n') << name;
    // The size is fixed at 31 so that indexes 1..30 exist however short the file is. Index 0, the
    // heading's place, stays empty, and so does each line that the file lacks.
    TextSet set(31);
    for (size_t i = 1; i < lines.size() && i <= 30; ++i) set[i] = lines[i];
    sets[name] = set;
  }
  return sets;
}

// The bitmap font draws letters (Latin, and the Cyrillic of code page 1251:
// bytes 192..255, with 168 and 184 for the letter yo), digits, the blank and
// thirteen signs; every other character would show as a question mark.
bool Drawable(char c) {
  const std::string signs = " -!</.,:%$'+=?";
  // Plain char may be signed, in which case byte 192 would read as -64 and fail the comparison
  // with 192. The cast gives 0..255 on any platform.
  const auto byte = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         signs.find(c) != std::string::npos || byte >= 192 || byte == 168 || byte == 184;
}

// Starts at index 1 because the heading is not kept in a set. Blank lines pass, since they have no
// characters to test; ExpectLines is the check for lines that must hold text.
void ExpectDrawable(const std::map<std::string, TextSet>& sets) {
  for (const auto& [name, set] : sets)
    for (size_t i = 1; i < set.size(); ++i)
      for (char c : set[i]) EXPECT_TRUE(Drawable(c)) << name << " line " << i << ": '" << c << "'";
}

void ExpectLines(const std::map<std::string, TextSet>& sets, const std::string& name, std::vector<int> lines) {
  SCOPED_TRACE(name);
  auto it = sets.find(name);
  // The assertion leaves only this function, before the end iterator could be dereferenced; the
  // calling test goes on with its next set.
  ASSERT_NE(it, sets.end()) << "no text set " << name;
  for (int i : lines) EXPECT_FALSE(it->second[static_cast<size_t>(i)].empty()) << "line " << i;
}

// Both ends are included: Range(1, 3) gives 1, 2, 3. When b is below a the result is empty.
std::vector<int> Range(int a, int b) {
  std::vector<int> v;
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

std::vector<fs::path> DemoLevelSources() {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(World0() / "level"))
    if (e.path().extension() == ".txt") out.push_back(e.path());
  // Directory order is unspecified, so sorting keeps the order of reports the same between runs.
  // It compares text, not numbers: 10.txt comes before 2.txt.
  std::sort(out.begin(), out.end());
  return out;
}

// The file name without its extension is the level number, and it may be negative. A name that
// does not start with a number makes stoi throw, which fails the test.
int LevelNumber(const fs::path& p) { return std::stoi(p.stem().string()); }

}  // namespace

// Compares binaries, not sources: the text is compiled, decoded, written as text and compiled
// again. Layout and comments in the source may therefore differ from the text that comes back.
TEST(DemoWorld, EveryLevelRoundTripsByteForByte) {
  const std::vector<fs::path> sources = DemoLevelSources();
  // Without a minimum, an empty folder would pass because the loop would have nothing to check.
  ASSERT_GE(sources.size(), 3u);
  for (const fs::path& p : sources) {
    SCOPED_TRACE(p.string());
    const pf::Bytes file = levelkit::CompileLevelText(ReadText(p));
    EXPECT_EQ(levelkit::CheckTrailer(file), levelkit::TrailerState::Valid);
    const std::string text = levelkit::LevelToText(levelkit::DecodeLevelFile(file));
    EXPECT_EQ(levelkit::CompileLevelText(text), file);  // binary -> text -> binary
  }
}

TEST(DemoWorld, LevelsHoldWhatAPlayerNeeds) {
  const auto sets = ReadTextSets(World0() / "lang");
  std::map<int32_t, int32_t> tileClass;  // from the world's tile kinds
  for (const std::string& line : Lines(ReadText(World0() / "tile" / "pro.dat"))) {
    // The search from position 0 backwards is a test for a leading star, which ends the list;
    // later lines are not read.
    if (line.rfind('*', 0) == 0) break;
    const size_t slash = line.find('/');
    // The text before the slash is the tile and the text after it the class, so "17/1" stores
    // class 1 for tile 17.
    tileClass[std::stoi(line.substr(0, slash))] = std::stoi(line.substr(slash + 1));
  }
  const std::set<std::string> monsters = {"slime",    "bat",      "spiker", "turret",  "boss", "toad",
                                          "wormhead", "wormbody", "diver",  "floater", "fish", "ember", "bumper",
                                          "hedgehog", "owl",      "butterfly", "icicle", "wisp"};

  for (const fs::path& p : DemoLevelSources()) {
    SCOPED_TRACE(p.string());
    const int number = LevelNumber(p);
    const levelkit::Level level = levelkit::ParseLevelText(ReadText(p));
    const bool map = std::any_of(level.zones.records.begin(), level.zones.records.end(),
                                 [](const levelkit::Zone& z) { return z.tip == 37; });

    EXPECT_EQ(level.useSet, 1);
    // An empty picture is not in the set either, so a slot without a picture fails.
    for (const levelkit::MonsterSlot& m : level.monsters) EXPECT_TRUE(monsters.count(m.picture)) << m.picture;
    EXPECT_FALSE(level.areas.records.empty());
    EXPECT_FALSE(level.decorations.records.empty());
    EXPECT_FALSE(level.scripts.records.empty());

    std::map<int32_t, int> kinds, doors;
    for (const levelkit::Item& it : level.items.records) {
      ++kinds[it.tip];
      // Tips 2 to 6 are doors and share one count per id, so doors of two different tips with the
      // same id make a pair.
      if (it.tip >= 2 && it.tip <= 6) ++doors[it.id];
      // An exit's id is the number of the level it leads to, so that level's source must exist.
      if (it.tip == 9) {
        EXPECT_TRUE(fs::exists(World0() / "level" / (std::to_string(it.id) + ".txt"))) << it.id;
      }
      // The name of this item is either the word "rating" or a line number in the "board" set.
      // Other text makes stoi throw, and the number must lie within the set's 31 entries.
      if (it.tip == 51 && it.name != "rating") {
        const int line = std::stoi(it.name);
        EXPECT_FALSE(sets.at("board")[static_cast<size_t>(line)].empty()) << "board line " << line;
      }
      if (it.tip == 40) {  // a parked vehicle: the world has its scripts
        for (const char* script : {"_k.sss", "_m.sss", "_a.sss"})
          EXPECT_TRUE(fs::exists(World0() / "veh" / (std::to_string(it.id) + script))) << it.id << script;
      }
      if (it.tip == 54) {
        EXPECT_FALSE(sets.at("worldmap")[static_cast<size_t>(std::stoi(it.name))].empty());
      }
    }
    // Reading a missing key creates it with 0, so a level without a start fails here just as one
    // with two does.
    EXPECT_EQ(kinds[1], 1) << "one hero start";
    // A door without its partner fails, and so does a third door with the same id.
    for (const auto& [id, count] : doors) EXPECT_EQ(count, 2) << "door pair " << id;
    for (const levelkit::Zone& z : level.zones.records)
      if (z.tip == 29) {
        EXPECT_TRUE(fs::exists(World0() / "level" / (std::to_string(z.id) + ".txt"))) << z.id;
      }

    // Script triggers run blocks by label; "wall-hide" names walls.
    std::set<std::string> labels, wallNames;
    // Labels and wall names are gathered in full before the checks, so a reference may point to
    // any block or wall whatever its place in the level.
    for (const levelkit::Script& s : level.scripts.records) labels.insert(s.label);
    for (const levelkit::Wall& w : level.walls.records) wallNames.insert(w.name);
    for (const levelkit::Item& it : level.items.records)
      if (it.tip == 52) {
        EXPECT_TRUE(labels.count(it.name)) << it.name;
      }
    for (const levelkit::Script& s : level.scripts.records)
      for (const std::string& line : s.lines) {
        const std::vector<std::string> w = Words(line);
        // Only the word straight after "wall-hide" is looked up; script lines with other first
        // words pass unchecked here.
        if (w.size() >= 2 && w[0] == "wall-hide") {
          EXPECT_TRUE(wallNames.count(w[1])) << line;
        }
      }

    // The map, and the levels that only the car reaches (numbers below 1),
    // are no stages of their own.
    if (map || number < 1) continue;
    EXPECT_FALSE(doors.empty()) << "a door pair";
    EXPECT_EQ(kinds[9], 1) << "an exit";
    EXPECT_GT(kinds[26] + kinds[27] + kinds[28] + kinds[29] + kinds[30], 0) << "coins";
    EXPECT_FALSE(level.enemies.records.empty());
    std::set<int32_t> classes, modes;
    for (const levelkit::Wall& w : level.walls.records) {
      // A tile that pro.dat does not list counts as class 0.
      classes.insert(tileClass.count(w.tip) ? tileClass[w.tip] : 0);
      modes.insert(w.pro);
    }
    // The sets must be equal, so a class outside 0..2 fails just as a missing one does. The same
    // holds for the wall modes below.
    EXPECT_EQ(classes, (std::set<int32_t>{0, 1, 2})) << "solid, breakable and one-way tiles";
    EXPECT_EQ(modes, (std::set<int32_t>{0, 1, 2, 3})) << "solid, passable, crumbling and secret walls";
    EXPECT_GE(level.areas.records.size(), 2u) << "several areas";
  }
}

TEST(DemoWorld, ScriptTextReferencesExist) {
  const auto sets = ReadTextSets(World0() / "lang");
  // Words whose operands name a line of a world text set: word -> (index of
  // the line number, index of the set name).
  const std::map<std::string, std::pair<size_t, size_t>> textWords = {
      {"area-text", {1, 2}}, {"text", {1, 2}}, {"talk", {1, 2}}, {"talk-pause", {1, 2}},
      {"draw-text", {1, 2}}, {"boss-name", {2, 3}}, {"q-name1", {1, 2}}, {"q-name2", {1, 2}}};
  auto checkLine = [&](const std::string& line, const std::string& where) {
    const std::vector<std::string> w = Words(line);
    if (w.empty()) return;
    auto it = textWords.find(w[0]);
    if (it == textWords.end()) return;
    // The set's index is the larger of each pair, so this one check covers both reads. A failure
    // leaves only the lambda, and the scan goes on with the next line.
    ASSERT_GT(w.size(), it->second.second) << where << ": " << line;
    const std::string& set = w[it->second.second];
    ASSERT_TRUE(sets.count(set)) << where << ": no world set " << set;
    const int n = std::stoi(w[it->second.first]);
    EXPECT_FALSE(sets.at(set)[static_cast<size_t>(n)].empty()) << where << ": " << line;
  };
  for (const fs::path& p : DemoLevelSources())
    for (const levelkit::Script& s : levelkit::ParseLevelText(ReadText(p)).scripts.records)
      for (const std::string& line : s.lines) checkLine(line, p.filename().string());
  for (const char* folder : {"bin", "item"})
    for (const auto& e : fs::directory_iterator(World0() / folder))
      if (e.path().extension() == ".sss")
        for (const std::string& line : Lines(ReadText(e.path()))) checkLine(line, e.path().string());

  for (const char* name : {"q", "know", "draw", "progress"}) EXPECT_TRUE(fs::exists(World0() / "bin" / (std::string(name) + ".sss")));
}

TEST(DemoWorld, WorldMapMatchesTheMapLevel) {
  const levelkit::WorldMap map = levelkit::ParseWorldMapText(ReadText(World0() / "map.txt"));
  std::set<int32_t> stages;
  for (const levelkit::MapSign& s : map.signs.records) {
    stages.insert(s.stage);
    EXPECT_TRUE(fs::exists(World0() / "level" / (std::to_string(s.stage) + ".txt"))) << s.stage;
  }
  // Sign items are collected from all levels, not just the map level, so a stray sign elsewhere
  // also shows up in the comparison.
  std::set<int32_t> signItems;
  for (const fs::path& p : DemoLevelSources())
    for (const levelkit::Item& it : levelkit::ParseLevelText(ReadText(p)).items.records)
      if (it.tip == 54) {
        signItems.insert(it.id);
        EXPECT_EQ(it.hide, 2) << "a map sign shows only once its island is open";
      }
  // Equality works both ways: each sign in map.txt needs an item with its stage as id, and each
  // such item needs a sign.
  EXPECT_EQ(signItems, stages);
  // The set holds a stage once however many signs name it, so this also fails when two signs share
  // a stage.
  EXPECT_EQ(levelkit::DecodeWorldMap(levelkit::EncodeWorldMap(map)).signs.records.size(), stages.size());
}

TEST(DemoWorld, WorldFolderFiles) {
  EXPECT_EQ(Lines(ReadText(World0() / "data.pak")), (std::vector<std::string>{"0", "main"}));
  std::map<int, int> kinds;
  bool ended = false;
  for (const std::string& line : Lines(ReadText(World0() / "tile" / "pro.dat"))) {
    if (line.rfind('*', 0) == 0) {
      ended = true;
      break;
    }
    const size_t slash = line.find('/');
    ASSERT_NE(slash, std::string::npos) << line;
    kinds[std::stoi(line.substr(0, slash))] = std::stoi(line.substr(slash + 1));
  }
  EXPECT_TRUE(ended);
  // Tiles 1 to 16 must have class 0, 17 to 20 class 1 and 21 to 24 class 2. A tile absent from the
  // list reads as 0.
  for (int t = 1; t <= 24; ++t) EXPECT_EQ(kinds[t], t <= 16 ? 0 : t <= 20 ? 1 : 2) << "tile " << t;
  // Here the star must be the last line, whereas the loop over pro.dat stops at the first star and
  // ignores what follows.
  EXPECT_EQ(Lines(ReadText(World0() / "use" / "init1.dat")).back(), "*");
  EXPECT_EQ(Lines(ReadText(World0() / "bin" / "init.dat"))[0], "2");
  EXPECT_EQ(Lines(ReadText(World0() / "blob" / "init.dat"))[0], "3");
  EXPECT_EQ(Lines(ReadText(World0() / "subj" / "init.dat"))[0], "4");

  const auto sets = ReadTextSets(World0() / "lang");
  ExpectDrawable(sets);
  ExpectLines(sets, "worldmap", {1, 2, 3, 4});
  ExpectLines(sets, "board", {17});
}

TEST(GameTexts, EverySetTheGameReadsHasItsLines) {
  const auto sets = ReadTextSets(DataDir() / "lang");
  ExpectDrawable(sets);
  ExpectLines(sets, "title", Range(1, 6));
  ExpectLines(sets, "menu", Range(1, 5));
  ExpectLines(sets, "other", Range(2, 14));
  ExpectLines(sets, "level", Range(1, 7));
  ExpectLines(sets, "player", Range(1, 2));
  ExpectLines(sets, "options", Range(1, 16));
  ExpectLines(sets, "magic", Range(1, 4));
  ExpectLines(sets, "rare", Range(1, 25));
  ExpectLines(sets, "pro", Range(1, 13));
  ExpectLines(sets, "score", Range(1, 11));
  ExpectLines(sets, "stat", Range(1, 14));
  std::vector<int> text = Range(1, 12);
  text.push_back(14);
  ExpectLines(sets, "text", text);
  // High-score rows pad name and score to 23 characters; statistics rows
  // pad label and value to 19.
  for (int i = 2; i <= 11; ++i) EXPECT_LE(sets.at("score")[static_cast<size_t>(i)].size(), 15u);
  // Sizes are in bytes, one for each character of the one-byte code page. A label of 14 leaves 5
  // of 19 places for the value; a score name of 15 leaves 8 of 23.
  for (int i = 1; i <= 14; ++i) EXPECT_LE(sets.at("stat")[static_cast<size_t>(i)].size(), 14u);
}

TEST(GameTexts, CupScriptsGrantDistinctSkills) {
  // The skill words the cups screen describes, by their first six characters.
  const std::vector<std::string> prefixes = {"d-jump", "max-ox", "shield", "kung-f", "eye-sk",
                                             "mich-s", "mich-j", "chi-sk", "ninja ", "fall-m"};
  std::set<std::string> seen;
  for (int cup = 1; cup <= 25; ++cup) {
    SCOPED_TRACE(cup);
    const std::string text = ReadText(DataDir() / "cup" / (std::to_string(cup) + ".sss"));
    EXPECT_TRUE(!text.empty() && text.back() == '\n');
    const std::vector<std::string> lines = Lines(text);
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines) {
      // The added blank lets a bare "ninja" match the six-character "ninja ". Longer words are
      // cut: "max-oxid 1000" becomes "max-ox".
      const std::string head = (line + " ").substr(0, 6);
      EXPECT_NE(std::find(prefixes.begin(), prefixes.end(), head), prefixes.end()) << line;
    }
    // Whole texts are compared, so the same lines in another order count as different.
    EXPECT_TRUE(seen.insert(text).second) << "same skills as another cup";
  }
  EXPECT_EQ(ReadText(DataDir() / "cup" / "3.sss"), "max-oxid 1000\n");
  EXPECT_EQ(ReadText(DataDir() / "cup" / "7.sss"), "max-oxid + 500\n");
}

TEST(GameTexts, LogoListNamesTheLogoPictures) {
  const std::vector<std::string> lines = Lines(ReadText(DataDir() / "logo" / "logo.dat"));
  ASSERT_EQ(lines.size(), 2u);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string> w = Words(lines[i]);
    ASSERT_EQ(w.size(), 4u) << lines[i];
    // The pictures must be listed in order and numbered from 1: index 0 needs 1.png, index 1 needs
    // 2.png.
    EXPECT_EQ(w[0], std::to_string(i + 1) + ".png");
    for (size_t k = 1; k < 4; ++k) {
      const int v = std::stoi(w[k]);
      EXPECT_TRUE(v >= 0 && v <= 255) << lines[i];
    }
    // Words swallows runs of blanks, so the word count above cannot reveal a double blank; the raw
    // line has to be searched.
    EXPECT_EQ(lines[i].find("  "), std::string::npos) << "two blanks shift the numbers";
  }
}
