// Soak: seeded random input on every level of the demo world, as the main
// loop runs it (screens, pause menu and all): walking, jumping, use, the
// pause menu opened and left, the window losing and regaining focus, and a
// mouse button. Nothing may go wrong (the sanitizer builds watch), and each
// level's frames must stay within a budget of the headless clock: a frame
// that hangs in a wait of its own shows there.
//
// CI runs 2000 frames a level; VORLEN_SOAK_FRAMES=10000 (scripts/soak.sh)
// runs more, and VORLEN_SOAK_SEED another input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "support/demo_fixture.h"


namespace {

constexpr int kLeft = 37, kRight = 39, kJump = 38, kUse = 40, kEsc = 27, kEnter = 13;

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' ? std::atoi(v) : fallback;
}

class Soak : public testsupport::DemoGameTest {};

TEST_F(Soak, SeededRandomInputOnEveryDemoLevel) {
  const int frames = EnvInt("VORLEN_SOAK_FRAMES", 2000);
  const auto seed = static_cast<uint32_t>(EnvInt("VORLEN_SOAK_SEED", 20261219));
  const std::vector<int32_t> levels = testsupport::DemoLevelNumbers(gameFolder.path());
  ASSERT_GE(levels.size(), 4u);
  for (int32_t level : levels) {
    SCOPED_TRACE("level " + std::to_string(level));
    std::mt19937 pick(seed + static_cast<uint32_t>(level));
    StartDemoLevel(level);
    const int32_t started = pf::MilliSecs();
    int restarts = 0, pauses = 0;
    std::map<std::string, int> left;
    for (int frame = 0; frame < frames; ++frame) {
      const uint32_t r = pick() % 1000;
      // Each held key changes now and then; pauses, focus and clicks are rare.
      if (r < 60) Hold(kRight);
      else if (r < 100) Release(kRight);
      else if (r < 140) Hold(kLeft);
      else if (r < 190) Release(kLeft);
      else if (r < 240) Hold(kJump);
      else if (r < 300) Release(kJump);
      else if (r < 320) Hold(kUse);
      else if (r < 350) Release(kUse);
      else if (r < 356) pf::headless::ClickMouse(1 + static_cast<int>(pick() % 2), static_cast<int>(pick() % 1024),
                                                 static_cast<int>(pick() % 768));
      else if (r < 358) pf::headless::PressKey(kEsc);
      else if (r < 360) pf::headless::SetInactive(true);
      else if (r < 370) pf::headless::SetInactive(false);
      // In the pause menu, an item is soon chosen (mostly "resume").
      if (ScreenName == "main" && pick() % 20 == 0) pf::headless::PressKey(kEnter);
      testsupport::RunOnePass();
      if (ScreenName == "main") ++pauses;  // the pause menu
      // The pause menu's "exit", a game over, the end of the level: back into
      // the level for the rest of the frames.
      if (ScreenName != "game" && ScreenName != "main" && ScreenName != "cutscene" &&
          ScreenName != "help" && ScreenName != "wind") {
        left[ScreenName] += 1;
        pf::headless::SetInactive(false);
        StartDemoLevel(level);
        ++restarts;
      }
    }
    pf::headless::SetInactive(false);
    for (int vk : {kLeft, kRight, kJump, kUse}) Release(vk);
    // Each pass shows one frame of 17 ms; waits of the game's own (a level's
    // loading bar, a message until a key) may take some more, never much.
    const int64_t spent = pf::MilliSecsBetween(started, pf::MilliSecs());
    EXPECT_LE(spent, int64_t{frames} * 17 * 3) << restarts << " restarts";
    RecordProperty("level" + std::to_string(level) + "Pauses", pauses);
    RecordProperty("level" + std::to_string(level) + "Restarts", restarts);
    for (const auto& [screen, times] : left) RecordProperty("level" + std::to_string(level) + "Left_" + screen, times);
  }
}

}  // namespace
