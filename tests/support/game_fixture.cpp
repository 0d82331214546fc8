/*
 * Gives each test a clean headless game and takes it down again. SetUp points the environment and
 * the platform at the test's temporary folders, resets the globals and only then fills in what the
 * reset clears, such as the user folder and the animation table. TearDown resets once more and
 * detaches the platform from those folders. The free helpers build test data, and the byte readers
 * decode what the game saved.
 */
#include "support/game_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "frame/game_main.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/userdir.h"

namespace testsupport {

void StartHeadlessPlatform() {
  // The flag lasts for the whole test program. It turns true only on success, so after a failed
  // start the next test tries again.
  static bool started = false;
  if (started) return;
  started = pf::InitPlatform(pf::Backend::Headless);
  ASSERT_TRUE(started);
}

std::shared_ptr<PType> PutParticle(int32_t tip, float x, float y, float xx, float yy) {
  auto p = std::make_shared<PType>();
  p->tip = tip;
  p->x = x;
  p->y = y;
  p->xx = xx;
  p->yy = yy;
  ParticleList.Append(p);
  return p;
}

std::string TinyBmp(int w, int h) {
  // BMP rows are padded to a multiple of 4 bytes: w = 5 needs 15, and (15 + 3) / 4 * 4 gives 16.
  // With h = 2 the file has 54 + 32 = 86 bytes, the 54 being the two headers.
  const int row = (w * 3 + 3) / 4 * 4;
  const int size = 54 + row * h;
  std::string b(static_cast<size_t>(size), '\0');
  auto put32 = [&](int at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[static_cast<size_t>(at + k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<uint32_t>(size));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  b[26] = 1;   // planes
  b[28] = 24;  // bits per pixel
  put32(34, static_cast<uint32_t>(row * h));
  return b;
}

bool RunOnePass() { return RunMainLoopPass(); }

void GameTest::SetUp() {
  setenv("APPDATA", appData.path().c_str(), 1);
  StartHeadlessPlatform();
  pf::headless::Reset();
  pf::headless::SetPollHook(nullptr);
  pf::headless::SetFlipAdvance(17);
  pf::UseManualClock(true);
  pf::SetManualTime(1000);
  pf::SetGameFolder(gameFolder.path());
  // The smallest game folder start-up accepts: the main world and the cups.
  gameFolder.Write("world/main/data.pak", "0\nmain\n");
  pf::CreateFolder("cup");
  ResetGameState();
  // Set after ResetGameState, which would clear it, and after APPDATA names the temporary folder.
  AppDataDir = pf::UserFolder();
  FillHeroAnimTable();
  pf::FlushKeys();
  pf::FlushMouse();
}

void GameTest::TearDown() {
  pf::headless::SetPollHook(nullptr);
  ResetGameState();
  pf::headless::Reset();
  pf::SetGameFolder(std::filesystem::current_path().string());
  unsetenv("APPDATA");
}

void GameTest::OpenTestDisplay() { pf::OpenDisplay(1024, 768, false, 0); }

std::vector<uint8_t> GameTest::ReadUserFile(const std::string& name) const {
  std::ifstream in(pf::UserFolder() + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<int32_t> GameTest::Int32s(const std::vector<uint8_t>& bytes) {
  std::vector<int32_t> v;
  // Leftover bytes are dropped, so 10 bytes give two values. Each byte is widened to unsigned
  // before its shift, so FF FF FF FF comes out as -1 without shifting into a sign bit.
  for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
    v.push_back(static_cast<int32_t>(static_cast<uint32_t>(bytes[i]) |
                                     static_cast<uint32_t>(bytes[i + 1]) << 8 |
                                     static_cast<uint32_t>(bytes[i + 2]) << 16 |
                                     static_cast<uint32_t>(bytes[i + 3]) << 24));
  return v;
}

}  // namespace testsupport
