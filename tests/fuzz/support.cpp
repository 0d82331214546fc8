/*
 * Builds one temporary tree per process, with a game folder and a user folder, and starts the
 * headless platform on it once; after that, Prepare only resets globals, clock and pending input.
 * Files written for one input stay on disk for the next, since the tree is removed at process
 * exit. The writers use paths that the first Prepare sets, so it has to come first.
 */
#include "support.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "frame/game_main.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/userdir.h"
#include "world/trailer.h"

namespace fuzz {
namespace {

std::filesystem::path gRoot;
std::filesystem::path gGameFolder;
std::filesystem::path gUserFolder;

void WritePath(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::filesystem::create_directories(path.parent_path());
  // Truncating matters because paths are reused: a shorter input must not keep the tail of a
  // longer one before it.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void StartOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  // In memory where the system has such a folder: the game flushes what it
  // writes, and on disk that would be most of each run.
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                : std::filesystem::temp_directory_path();
  gRoot = base / ("vorlen-fuzz-" + std::to_string(getpid()));
  gGameFolder = gRoot / "game";
  // The error_code overload reports a failed removal instead of throwing, as an exception leaving
  // an exit handler would terminate the process.
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(gRoot, ignored);
  });
  std::filesystem::create_directories(gGameFolder / "cup");
  // Set before the platform starts and the user folder is asked for, so per-user files land in the
  // temporary tree.
  setenv("APPDATA", (gRoot / "user").c_str(), 1);
  if (!pf::InitPlatform(pf::Backend::Headless)) abort();
  gUserFolder = pf::UserFolder();
  pf::UseManualClock(true);
  pf::SetGameFolder(gGameFolder.string());
  const std::string header = "0\nmain\n";
  WritePath(gGameFolder / "world" / "0" / "data.pak", reinterpret_cast<const uint8_t*>(header.data()),
            header.size());
  // Modal waits (messages, questions) end at the first key.
  pf::headless::SetFlipAdvance(17);
  pf::headless::SetPollHook([](int) { pf::headless::PressKey(13); });
}

}  // namespace

void Prepare() {
  StartOnce();
  pf::SetManualTime(1000);
  ResetGameState();
  AppDataDir = pf::UserFolder();
  WorldTable[0] = {"0", "main"};
  CurrentWorld = 0;
  FillHeroAnimTable();
  pf::FlushKeys();
  pf::FlushMouse();
}

void WriteGameFile(const std::string& relative, const uint8_t* data, size_t size) {
  WritePath(gGameFolder / relative, data, size);
}

void WriteUserFile(const std::string& relative, const pf::Bytes& bytes) {
  std::string path = relative;
  // On POSIX a backslash is an ordinary file name character, so "save\HiScore.dat" has to become
  // "save/HiScore.dat" to name a file inside a folder.
  for (char& c : path)
    if (c == '\\') c = '/';
  WritePath(gUserFolder / path, bytes.data(), bytes.size());
}

pf::Bytes AsIs(const uint8_t* data, size_t size) { return pf::Bytes(data, data + size); }

pf::Bytes WithTrailer(const uint8_t* data, size_t size) {
  pf::Bytes body = AsIs(data, size);
  AppendTrailer(body);
  return body;
}

}  // namespace fuzz
