// The demo world from the data folder, in play: a game test whose temporary
// game folder holds world 0 as the build assembles it (its text files as they
// are, its levels and map built with the level kit) and a 50 x 50 picture for
// every wall tile (the size of the generated tiles), so that the hero stands
// on the floors, and a picture of one frame for every subject. The hero's boxes have the game's sizes, the keys are on the
// arrows (use on the down arrow), the clock is manual and the generator
// seeded with 1.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace testsupport {

// The source folder of the demo world (data/world/0).
std::filesystem::path DemoWorldSource();

// Writes world 0 into the game folder as the build assembles it (see above)
// and loads it as the current world.
void InstallDemoWorld(TempFolder& gameFolder);

// The numbers of the levels of world 0 in a game folder, in order.
std::vector<int32_t> DemoLevelNumbers(const std::string& gameDir);

// The program's own pictures as start-up loads them (headless, only their
// sizes are read: the touch boxes of the hero, the items, the boards and the
// hero's grab sensor), then world 0 from the built game folder with its
// generated pictures, so that the sizes of the tiles, items and subjects are
// those a player meets.
void LoadBuiltDemoWorld(const char* gameDir);

class DemoGameTest : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads level n of the demo world as a new game does (three lives, no
  // score), on the screen "game", and runs its first frame (leaving the
  // cutscene that level 1 opens with).
  void StartDemoLevel(int32_t n);

  // On the screen "cutscene": presses a key as a player does until the game
  // goes on.
  static void LeaveCutscene();
  // Holds or lets go of a key from the next frame on.
  static void Hold(int vk);
  static void Release(int vk);
  // Runs n game frames as the main loop does (poll, frame, 17 ms).
  static void RunFrames(int n);
  // Puts the hero at (x, y) at rest, in the area there.
  static void PlaceHero(float x, float y);
};

// The demo world with the item boxes of the game's sizes (the square touch
// box 50 x 50, the big box 100 x 100), for play tests of its items and
// passages.
class DemoItemsTest : public DemoGameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The floor of the demo levels' ground row.
  static constexpr float kOnFloor = 927.75f;
  // Puts the hero on the floor there and lets the entry pause run out.
  static void StandAt(float x);
};

}  // namespace testsupport
