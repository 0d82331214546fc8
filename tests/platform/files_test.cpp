/*
 * Checks the file functions against a real temporary folder that serves as the game folder. Most
 * tests write files with exact names, reach them through game paths with other separators or
 * letter case, and then look at the disk directly or through ListFolder. Results that can fail
 * come back empty or false, and the tests keep those apart from an empty file or folder. The later
 * tests make atomic writes fail and check that the old contents and the listing are unchanged. The
 * game folder is a setting shared by the whole process, so each test sets it first and clears it
 * afterwards.
 */
#include "platform/files.h"

#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;

pf::Bytes BytesOf(std::string_view s) { return pf::Bytes(s.begin(), s.end()); }

// Reads with the standard library, past the functions under test. A file that cannot be opened
// comes back as an empty string.
std::string ReadDisk(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// TearDown runs before the members are destroyed, so the setting is cleared while the temporary
// folder still exists.
class Files : public ::testing::Test {
 protected:
  void SetUp() override { pf::SetGameFolder(game.path()); }
  void TearDown() override { pf::SetGameFolder(""); }
  // Gives the real path with the case exactly as written, with no lookup, so it suits expected
  // values.
  std::string At(const std::string& relative) const { return (fs::path(game.path()) / relative).string(); }
  testsupport::TempFolder game;
};

}  // namespace

TEST_F(Files, GameFolderIsTheWorkingFolderUnlessSet) {
  EXPECT_EQ(pf::GameFolder(), game.path());
  pf::SetGameFolder("");
  EXPECT_EQ(pf::GameFolder(), fs::current_path().string());
}

TEST_F(Files, ResolvesSeparatorsAndCase) {
  game.Write("world/0/level/1.lvl", "L");
  game.Write("World2/Level/a.txt", "A");
  struct Case {
    const char* gamePath;
    const char* real;  // below the game folder
  };
  // Parts that exist take their spelling from the disk, and parts that do not keep the caller's:
  // World becomes world, but New and Save.dat stay as they are.
  const Case cases[] = {
      {"world\\0\\level\\1.lvl", "world/0/level/1.lvl"},
      {"world/0/level/1.lvl", "world/0/level/1.lvl"},
      {"WORLD\\0\\Level\\1.LVL", "world/0/level/1.lvl"},   // case differs
      {"world2\\level\\A.TXT", "World2/Level/a.txt"},
      {"world\\0\\\\level\\\\1.lvl", "world/0/level/1.lvl"},  // doubled separators
      {"world\\.\\0\\level\\1.lvl", "world/0/level/1.lvl"},
      {"world\\0\\", "world/0"},
      {"World\\New\\Save.dat", "world/New/Save.dat"},       // missing: where it would be
  };
  for (const Case& c : cases) {
    auto got = pf::ResolvePath(c.gamePath);
    ASSERT_TRUE(got) << c.gamePath;
    // Normalising drops doubled separators and single dots but keeps a trailing separator, so the
    // folder case also needs a result without one.
    EXPECT_EQ(fs::path(*got).lexically_normal(), fs::path(At(c.real)).lexically_normal()) << c.gamePath;
  }
  EXPECT_EQ(pf::ResolvePath(""), game.path());
  EXPECT_EQ(pf::GetFileType("WORLD\\0\\LEVEL\\1.lvl"), pf::FileType::File);
  EXPECT_EQ(pf::ReadWholeFile("world2/LEVEL/a.Txt"), BytesOf("A"));
}

TEST_F(Files, ExactNameWinsThenFirstInByteOrder) {
  // Three names that differ only in case need a file system that tells them apart, or each write
  // would replace the one before.
  game.Write("pack/data", "lower");
  game.Write("pack/Data", "mixed");
  game.Write("pack/DATA", "upper");
  EXPECT_EQ(pf::ReadWholeFile("pack\\Data"), BytesOf("mixed"));  // exists as written
  EXPECT_EQ(pf::ReadWholeFile("pack\\data"), BytesOf("lower"));
  // No file has this exact spelling, so the order of bytes decides: capitals come before small
  // letters, as 'A' is 65 and 'a' is 97.
  EXPECT_EQ(pf::ReadWholeFile("pack\\dATA"), BytesOf("upper"));  // "DATA" < "Data" < "data"
}

TEST_F(Files, AbsolutePathsSkipTheGameFolder) {
  testsupport::TempFolder other;
  other.Write("Sub/File.txt", "abs");
  std::string exact = other.path() + "/Sub/File.txt";
  EXPECT_EQ(pf::ReadWholeFile(exact), BytesOf("abs"));
  // The temporary folder's own name may hold letters of either case; only the
  // part below it is changed here.
  EXPECT_EQ(pf::ReadWholeFile(other.path() + "\\SUB\\file.TXT"), BytesOf("abs"));
  EXPECT_EQ(pf::GetFileType(other.path()), pf::FileType::Folder);
  // Compared as plain text, so the doubled slash must be gone and both names must have the
  // spelling found on disk.
  EXPECT_EQ(*pf::ResolvePath(other.path() + "//sub/file.txt"), exact);
}

TEST_F(Files, ParentComponentsResolveToNothing) {
  game.Write("inside/keep.txt", "keep");
  testsupport::TempFolder outside;
  // A parent component is refused wherever it stands, even in the third path, which would lead
  // back to an existing file. The last string is given its length because one built from a bare
  // pointer would end at the zero byte.
  const std::string escapes[] = {
      "..",
      "..\\x.txt",
      "inside\\..\\inside\\keep.txt",
      "inside/../../escape.txt",
      "inside\\..",
      "/tmp/../etc/passwd",
      std::string("inside\\keep.txt\0.png", 21),  // a zero byte would cut the name short
  };
  for (const std::string& p : escapes) {
    EXPECT_FALSE(pf::ResolvePath(p)) << p;
    EXPECT_EQ(pf::GetFileType(p), pf::FileType::Missing) << p;
    EXPECT_FALSE(pf::ListFolder(p)) << p;
    EXPECT_FALSE(pf::ReadWholeFile(p)) << p;
    EXPECT_FALSE(pf::CreateFolder(p)) << p;
    EXPECT_FALSE(pf::WriteFileAtomic(p, BytesOf("x"))) << p;
    EXPECT_FALSE(pf::RemoveFile(p)) << p;
    EXPECT_FALSE(pf::RemoveTree(p)) << p;
    EXPECT_FALSE(pf::RenamePath(p, "moved.txt")) << p;
    // The source is a real file here, so only the target can be the reason for refusing.
    EXPECT_FALSE(pf::RenamePath("inside\\keep.txt", p)) << p;
  }
  // The file is still there after every removal and rename tried above.
  EXPECT_EQ(ReadDisk(At("inside/keep.txt")), "keep");
  // This is where the fourth path would have landed, one level above the game folder.
  EXPECT_FALSE(fs::exists(fs::path(game.path()).parent_path() / "escape.txt"));
  // Names that only start with dots are ordinary names.
  game.Write(".../a", "three dots");
  EXPECT_EQ(pf::ReadWholeFile("...\\a"), BytesOf("three dots"));
  EXPECT_TRUE(pf::WriteFileAtomic("..x", BytesOf("dots")));
  EXPECT_EQ(ReadDisk(At("..x")), "dots");
}

TEST_F(Files, TypesAndListings) {
  game.Write("a/b.txt", "");
  game.Write("a/B.txt", "");
  game.Write("a/c/d.txt", "");
  game.Write("a/_x", "");
  game.Write("a/\xc0.txt", "");  // a 1251 byte sorts after ASCII
  struct Case {
    const char* path;
    pf::FileType type;
  };
  // The path that goes on below b.txt counts as missing, because a file has nothing inside it.
  const Case cases[] = {{"a", pf::FileType::Folder},  {"A\\C", pf::FileType::Folder},
                        {"a\\b.txt", pf::FileType::File}, {"a\\c\\d.txt", pf::FileType::File},
                        {"a\\nothing", pf::FileType::Missing}, {"a\\b.txt\\x", pf::FileType::Missing},
                        {"", pf::FileType::Folder}};
  for (const Case& c : cases) EXPECT_EQ(pf::GetFileType(c.path), c.type) << c.path;

  // Sorted by unsigned byte: B is 66, _ is 95, b is 98, c is 99 and the last is 192. Compared as
  // signed characters, 192 would be -64 and come first.
  EXPECT_EQ(pf::ListFolder("A"), (std::vector<std::string>{"B.txt", "_x", "b.txt", "c", "\xc0.txt"}));
  EXPECT_EQ(pf::ListFolder("a\\c\\"), (std::vector<std::string>{"d.txt"}));
  EXPECT_FALSE(pf::ListFolder("a\\b.txt"));
  EXPECT_FALSE(pf::ListFolder("missing"));
  ASSERT_TRUE(pf::CreateFolder("empty"));
  // An empty folder gives a list with no names, while a file or a missing path above gives no list
  // at all.
  EXPECT_EQ(pf::ListFolder("empty"), std::vector<std::string>{});
}

TEST_F(Files, CreateRemoveAndRename) {
  // Missing parents are made along the way, since neither save nor slot exists yet.
  EXPECT_TRUE(pf::CreateFolder("save\\slot\\1"));
  EXPECT_EQ(pf::GetFileType("save/slot/1"), pf::FileType::Folder);
  EXPECT_TRUE(pf::CreateFolder("SAVE\\slot"));  // already there
  game.Write("save/file", "f");
  EXPECT_FALSE(pf::CreateFolder("save\\file"));       // a file in the way
  EXPECT_FALSE(pf::CreateFolder("save\\file\\deeper"));

  game.Write("save/slot/1/a.dat", "a");
  game.Write("save/slot/2/b.dat", "b");
  EXPECT_FALSE(pf::RemoveFile("save\\slot"));  // a folder is not a file
  EXPECT_TRUE(pf::RemoveFile("save\\FILE"));
  EXPECT_FALSE(pf::RemoveFile("save\\file"));  // gone now
  EXPECT_TRUE(pf::RenamePath("save\\slot\\2\\b.dat", "save\\slot\\1\\c.dat"));
  EXPECT_EQ(pf::ReadWholeFile("save/slot/1/c.dat"), BytesOf("b"));
  // The source went away with the rename above, so a second rename from it has nothing to move.
  EXPECT_FALSE(pf::RenamePath("save\\slot\\2\\b.dat", "save\\x.dat"));

  // The folder still holds a.dat and c.dat in 1 and an empty 2, so removal has to work from the
  // inside out.
  EXPECT_TRUE(pf::RemoveTree("Save\\Slot"));
  EXPECT_EQ(pf::GetFileType("save\\slot"), pf::FileType::Missing);
  EXPECT_EQ(pf::GetFileType("save"), pf::FileType::Folder);
  EXPECT_FALSE(pf::RemoveTree("save\\slot"));  // nothing there
  // The game folder itself is never removed.
  EXPECT_FALSE(pf::RemoveTree(""));
  EXPECT_FALSE(pf::RemoveTree("\\"));
  EXPECT_TRUE(fs::is_directory(game.path()));
}

TEST_F(Files, ReadWholeFile) {
  std::string big(200000, '\0');
  // Multiplying by 7 runs through all 256 byte values before repeating, so zero bytes, line ends
  // and high bytes all have to come through unchanged.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  game.Write("big.bin", big);
  game.Write("empty.bin", "");
  EXPECT_EQ(pf::ReadWholeFile("big.bin"), BytesOf(big));
  auto empty = pf::ReadWholeFile("EMPTY.BIN");
  // An empty file is a result with no bytes in it, unlike the missing file below, which is no
  // result.
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  EXPECT_FALSE(pf::ReadWholeFile("missing.bin"));
  EXPECT_FALSE(pf::ReadWholeFile(""));  // a folder
}

TEST_F(Files, AtomicWriteReplacesTheTarget) {
  EXPECT_TRUE(pf::WriteFileAtomic("scores.dat", BytesOf("first")));
  EXPECT_EQ(ReadDisk(At("scores.dat")), "first");
  // The name is matched to scores.dat on disk. Written as given, it would leave a second file,
  // which the listing at the end would show.
  EXPECT_TRUE(pf::WriteFileAtomic("SCORES.DAT", BytesOf("second")));  // the existing file, whatever its case
  EXPECT_EQ(ReadDisk(At("scores.dat")), "second");
  EXPECT_TRUE(pf::WriteFileAtomic("scores.dat", pf::Bytes{}));
  EXPECT_EQ(ReadDisk(At("scores.dat")), "");
  game.Write("Sub/x", "");
  EXPECT_TRUE(pf::WriteFileAtomic("sub\\New.dat", BytesOf("n")));
  EXPECT_EQ(ReadDisk(At("Sub/New.dat")), "n");
  // Only the targets are left: no temporary files beside them.
  EXPECT_EQ(pf::ListFolder(""), (std::vector<std::string>{"Sub", "scores.dat"}));
  EXPECT_EQ(pf::ListFolder("sub"), (std::vector<std::string>{"New.dat", "x"}));
}

TEST_F(Files, AtomicWriteFailuresLeaveThingsAsTheyWere) {
  game.Write("user", "a file where a folder should be");
  game.Write("folder/inner.txt", "i");
  struct Case {
    const char* what;
    const char* target;
  };
  const Case cases[] = {
      {"parent is a regular file", "user\\options.dat"},
      {"parent missing", "nowhere\\options.dat"},
      {"target is a folder", "folder"},
      {"the game folder itself", ""},
  };
  for (const Case& c : cases) EXPECT_FALSE(pf::WriteFileAtomic(c.target, BytesOf("new"))) << c.what;
  EXPECT_EQ(ReadDisk(At("user")), "a file where a folder should be");
  EXPECT_EQ(ReadDisk(At("folder/inner.txt")), "i");
  // Listing both folders shows that the failed writes left no temporary file behind either.
  EXPECT_EQ(pf::ListFolder(""), (std::vector<std::string>{"folder", "user"}));
  EXPECT_EQ(pf::ListFolder("folder"), (std::vector<std::string>{"inner.txt"}));
}

TEST_F(Files, AtomicWriteThatFailsMidwayKeepsTheOldFile) {
  game.Write("save.dat", "old contents");
  // A file-size limit makes the write itself fail, also for root. The signal
  // it would raise is ignored so the write reports the error instead.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  // Only the soft limit is lowered, because a process may raise that again up to the hard one. Of
  // the 10000 bytes, those past 4096 cannot be written.
  small.rlim_cur = 4096;
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool ok = pf::WriteFileAtomic("save.dat", pf::Bytes(10000, 'x'));
  // The limit holds for the whole process, so it is lifted right after the call, before anything
  // else writes a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(ok);
  EXPECT_EQ(ReadDisk(At("save.dat")), "old contents");
  EXPECT_EQ(pf::ListFolder(""), std::vector<std::string>{"save.dat"});  // temporary file removed
}
