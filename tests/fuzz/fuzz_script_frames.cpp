// Script lines as a level's own block, run in every frame of a demo level:
// the values and counts a hostile world's scripts set are stepped, offset
// and multiplied by the game for a few hundred frames.
//
// Input: the first byte picks the level and the second the held keys; the
// rest is up to 24 lines of the block (label "fz").
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "platform/embedded_assets.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "support.h"
#include "world/level_file.h"
#include "world/world_loader.h"

namespace {

constexpr int32_t kLevels[] = {1, 2, 3, 4, 5, -1};
constexpr int kFrames = 240;
constexpr size_t kMaxLines = 24;
constexpr int kLeft = 37, kRight = 39, kJump = 38, kUse = 40, kEnter = 13;

// The keys held in a frame: byte bits 0-3 switch left, right, jump and use on
// in alternate stretches of 32 frames, so the hero walks, jumps and swims.
void HoldKeys(uint8_t pattern, int frame) {
  const bool on = (frame / 32) % 2 == 0;
  const std::array<int, 4> keys = {kLeft, kRight, kJump, kUse};
  for (size_t k = 0; k < keys.size(); ++k) {
    if ((pattern >> k & 1) != 0 && on)
      pf::headless::HoldKey(keys[k]);
    else
      pf::headless::ReleaseKey(keys[k]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  fuzz::Prepare();
  // The level and its pictures as the game has them after start-up.
  pf::SetGameFolder(VORLEN_FUZZ_GAME_DIR);
  static const bool registered = [] {
    RegisterEmbeddedAssets();
    return true;
  }();
  (void)registered;
  pf::SetAutoMidHandle(true);
  LoadEffectAndShotPictures();
  LoadPhotoPicture();
  LoadGoalPictures();
  LoadScreenAndHeroPictures();
  CurrentWorld = -1;
  LoadWorld(0);
  pf::headless::SetPollHook(nullptr);
  LastWay = 0;
  LoadLevel(kLevels[data[0] % std::size(kLevels)]);
  SetScreen("game");

  auto block = std::make_shared<SCType>();
  block->name[0] = "fz";
  size_t next = 1;
  std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  while (!rest.empty() && next <= kMaxLines && next < block->name.size()) {
    const size_t end = rest.find('\n');
    block->name[next++] = std::string(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  ScriptList.Append(block);

  for (int frame = 0; frame < kFrames && QuitGame != 1; ++frame) {
    HoldKeys(data[1], frame);
    // Cutscenes, the rating, the pause menu and messages go on at a key.
    if (ScreenName != "game") pf::headless::PressKey(kEnter);
    RunMainLoopPass();
  }
  for (int key : {kLeft, kRight, kJump, kUse}) pf::headless::ReleaseKey(key);
  return 0;
}
