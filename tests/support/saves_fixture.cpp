/*
 * Gives tests a game without a selected slot, direct access to the per-user files, and sounds
 * whose use can be read back. One generated tone is registered under every sound name, so the
 * headless log tells sounds apart by source name and not by content. LoadTestSounds and
 * LoadTestMusic put these handles into the game's global arrays; StartedChannels and
 * LastLeftPaused then go through the log from its start. The tone and the loaded handles are
 * static and shared between tests.
 */
#include "support/saves_fixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "frame/game_state.h"
#include "platform/audio.h"
#include "platform/headless.h"
#include "platform/resources.h"
#include "platform/stream.h"
#include "platform/userdir.h"
#include "support/ogg_writer.h"
#include "world/save_slots.h"

namespace testsupport {

void SavesTest::SetUp() {
  GameTest::SetUp();
  SlotFolder.clear();
}

void SavesTest::TearDown() {
  SlotFolder.clear();
  GameTest::TearDown();
}

// The slot and the per-user folder are set after the reset, so they hold whatever the reset left
// in them.
void SavesTest::ResetState() {
  ResetGameState();
  SlotFolder.clear();
  AppDataDir = pf::UserFolder();
}

std::string SavesTest::UserPath(const std::string& relative) const {
  return pf::UserFolder() + relative;
}

std::optional<pf::Bytes> SavesTest::LoadUserFile(const std::string& relative) const {
  return pf::ReadWholeFile(UserPath(relative));
}

void SavesTest::WriteUserFile(const std::string& relative, const pf::Bytes& contents) const {
  std::filesystem::path p(UserPath(relative));
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(contents.data()), static_cast<std::streamsize>(contents.size()));
}

// For the bytes 5, 6, 7 the sum is 0 * 5 + 1 * 6 + 2 * 7 = 20 and the size 3 + 16 = 19. The size
// counts the trailer, the sum does not. The first byte has weight 0 and never changes the sum.
pf::Bytes WithTrailer(pf::Bytes body) {
  int32_t sum = 0;
  // The arithmetic is unsigned because it must wrap at 32 bits, and signed overflow is undefined
  // in C++.
  for (size_t i = 0; i < body.size(); ++i)
    sum = static_cast<int32_t>(static_cast<uint32_t>(sum) + static_cast<uint32_t>(i) * body[i]);
  const int32_t size = static_cast<int32_t>(body.size() + 16);
  pf::ByteWriter w;
  w.WriteI64(size);
  // The sum is signed, so a negative one is widened with its sign and fills the upper four bytes
  // with FF.
  w.WriteI64(sum);
  body.insert(body.end(), w.Data().begin(), w.Data().end());
  return body;
}

namespace {

// A short tone. The embedded registry keeps a pointer only, so the bytes live
// for the whole test program.
const pf::Bytes& TestSoundBytes() {
  // 2205 frames at 44100 Hz last 0.05 seconds. The tone is encoded once, on first use.
  static const pf::Bytes bytes = EncodeOggVorbis(SineTone(440.0f, 2205, 44100, 1), 1, 44100);
  return bytes;
}

// Decoded once per name and loop flag; the sounds are shared handles.
pf::Sound LoadEmbeddedTestSound(const std::string& name, bool loop) {
  static std::map<std::pair<std::string, bool>, pf::Sound> loaded;
  // A reference into the map: the first request finds an empty handle, and the assignment below
  // stores the loaded sound for later ones.
  pf::Sound& s = loaded[{name, loop}];
  if (!s) {
    // The name may already be registered through a load with the other loop flag, which has its
    // own entry in the map.
    if (!pf::HasEmbedded(name)) pf::RegisterEmbedded(name, TestSoundBytes().data(), TestSoundBytes().size());
    s = pf::LoadSound(pf::Embedded(name), loop);
  }
  return s;
}

// The order matters: entry i becomes Sounds[i + 1], so "coin" is sound 1 and "bigfall" sound 44.
const char* const kSoundFiles[44] = {
    "coin",     "coin 2",     "key",      "jump",    "clatch", "foot",     "door",   "oh",
    "open",     "hide",       "chpock",   "gong",    "wow",    "up",       "no",     "go2",
    "select",   "list",       "logo",     "drop",    "lock",   "ball",     "laser",  "unlaser",
    "ball2",    "1 up",       "unselect", "ball3",   "ball4",  "teleport", "car",    "change",
    "touch",    "fairy",      "cow",      "step",    "well",   "time",     "fall",   "go4",
    "discover", "waterflash", "bulp",     "bigfall"};

}  // namespace

void LoadTestSounds() {
  for (int i = 0; i < 44; ++i)
    Sounds[static_cast<size_t>(i + 1)] =
        LoadEmbeddedTestSound(std::string("sound\\") + kSoundFiles[i] + ".ogg", false);
  LoadTestMusic(0, "music\\logo.ogg");
  LoadTestMusic(1, "music\\over.ogg");
}

void LoadTestMusic(int track, const std::string& name) {
  MusicTracks[static_cast<size_t>(track)] = LoadEmbeddedTestSound(name, true);
}

// A cued channel counts as started although it waits paused. Resuming does not count, so a cue
// followed by a resume gives 1.
int StartedChannels(const std::string& source) {
  using E = pf::headless::SoundEvent;
  int n = 0;
  for (const auto& e : pf::headless::SoundLog())
    if ((e.type == E::Play || e.type == E::Cue) && e.source == source) ++n;
  return n;
}

// The last relevant event decides: cue, resume, pause ends as paused. A source with no such event
// gives false.
bool LastLeftPaused(const std::string& source) {
  using E = pf::headless::SoundEvent;
  bool paused = false;
  for (const auto& e : pf::headless::SoundLog()) {
    if (e.source != source) continue;
    if (e.type == E::Cue || e.type == E::Pause) paused = true;
    if (e.type == E::Play || e.type == E::Resume) paused = false;
  }
  return paused;
}

}  // namespace testsupport
