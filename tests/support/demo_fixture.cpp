/*
 * Builds a playable copy of the demo world in a temporary game folder and drives the game on it.
 * Level and map sources go through the level kit, other assets are copied, tile and subject
 * pictures are generated, and only then is world 0 loaded. The fixtures put this on top of the
 * hero's world, and their helpers write the game's globals and the headless keys directly before
 * running frames.
 */
#include "support/demo_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "frame/builtin_images.h"
#include "frame/game_frame.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "levelkit.h"
#include "platform/embedded_assets.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/hero_fixture.h"
#include "support/world_fixture.h"
#include "world/area.h"
#include "world/level_file.h"
#include "world/world_loader.h"

namespace fs = std::filesystem;

namespace testsupport {

namespace {

// The wall tiles of the demo world: tile\1.png .. tile\24.png.
constexpr int kDemoTileCount = 24;
// The subject pictures, one frame each: villager, platform, bird, crate.
struct Size {
  int w, h;
};
constexpr Size kSubjectSizes[] = {{64, 80}, {100, 30}, {56, 40}, {50, 50}};

std::string ReadSource(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing " << p;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

fs::path DemoWorldSource() {
  // Three steps up from this source file: tests/support, tests, then the root that holds data.
  // Moving the file to another depth breaks the path.
  return fs::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "world" / "0";
}

void InstallDemoWorld(TempFolder& gameFolder) {
  for (const auto& entry : fs::recursive_directory_iterator(DemoWorldSource())) {
    if (!entry.is_regular_file()) continue;
    const fs::path rel = fs::relative(entry.path(), DemoWorldSource());
    const std::string text = ReadSource(entry.path());
    if (rel.parent_path() == "level" && rel.extension() == ".txt") {
      const pf::Bytes level = levelkit::CompileLevelText(text);
      gameFolder.Write("world/0/level/" + rel.stem().string() + ".lvl", std::string(level.begin(), level.end()));
    } else if (rel == "map.txt") {
      const pf::Bytes map = levelkit::EncodeWorldMap(levelkit::ParseWorldMapText(text));
      gameFolder.Write("world/0/map.dat", std::string(map.begin(), map.end()));
    } else if (rel.extension() != ".txt") {
      // A .txt file that is neither a level nor map.txt, such as a recorded input under play/,
      // matches no branch and is not written.
      gameFolder.Write("world/0/" + rel.string(), text);
    }
  }
  for (int t = 1; t <= kDemoTileCount; ++t)
    gameFolder.Write("world/0/tile/" + std::to_string(t) + ".png", PngBytes(50, 50));
  // File numbers start at 1, so the 100 x 30 entry at index 1 becomes subj/2.png.
  for (size_t n = 0; n < std::size(kSubjectSizes); ++n)
    gameFolder.Write("world/0/subj/" + std::to_string(n + 1) + ".png",
                     PngBytes(kSubjectSizes[n].w, kSubjectSizes[n].h));
  WorldTable[0] = {"0", "main"};
  CurrentWorld = -1;
  LoadWorld(0);
}

std::vector<int32_t> DemoLevelNumbers(const std::string& gameDir) {
  std::vector<int32_t> levels;
  for (const auto& e : fs::directory_iterator(fs::path(gameDir) / "world" / "0" / "level"))
    if (e.path().extension() == ".lvl") levels.push_back(std::atoi(e.path().stem().c_str()));
  // A directory is listed in no fixed order. Sorting the numbers rather than the names puts -1
  // first and 10 after 2.
  std::sort(levels.begin(), levels.end());
  return levels;
}

// Writes no files and leaves WorldTable alone, unlike InstallDemoWorld, so gameDir must already
// hold a built world/0.
void LoadBuiltDemoWorld(const char* gameDir) {
  RegisterEmbeddedAssets();
  pf::SetAutoMidHandle(true);
  LoadEffectAndShotPictures();
  LoadPhotoPicture();
  LoadGoalPictures();
  LoadScreenAndHeroPictures();
  pf::SetGameFolder(gameDir);
  CurrentWorld = -1;
  LoadWorld(0);
}

void DemoGameTest::SetUp() {
  GameTest::SetUp();
  SetUpHeroWorld();
  FillHeroAnimTable();
  // Comes after SetUpHeroWorld, which resets the game state and would undo a world loaded earlier.
  InstallDemoWorld(gameFolder);
}

void DemoGameTest::TearDown() {
  TearDownHeroWorld();
  GameTest::TearDown();
}

void DemoGameTest::StartDemoLevel(int32_t n) {
  LastWay = 0;
  LoadLevel(n);
  ScreenName = "game";
  // A level that opens with a cutscene shows it in its first frame; the
  // player presses a key and the level goes on.
  RunFrames(1);
  LeaveCutscene();
  EXPECT_EQ(ScreenName, "game");
}

void DemoGameTest::LeaveCutscene() {
  if (ScreenName != "cutscene") return;
  constexpr int kSpaceKey = 32;
  pf::headless::HoldKey(kSpaceKey);
  // Ten passes at most: a cutscene that will not end leaves ScreenName unchanged, and the check in
  // StartDemoLevel fails instead of the test hanging.
  for (int pass = 0; pass < 10 && ScreenName == "cutscene"; ++pass) RunOnePass();
  // Without the release the key would still be down in the frames the test runs next.
  pf::headless::ReleaseKey(kSpaceKey);
}

void DemoGameTest::Hold(int vk) { pf::headless::HoldKey(vk); }
void DemoGameTest::Release(int vk) { pf::headless::ReleaseKey(vk); }

void DemoGameTest::RunFrames(int n) {
  for (int i = 0; i < n; ++i) RunFrame();
}

void DemoGameTest::PlaceHero(float x, float y) {
  HeroX = x;
  HeroY = y;
  HeroSX = HeroSY = HeroNSX = 0.0f;
  // Runs once the new position is set, since the area entered is the one the hero now stands in.
  EnterArea();
}

void DemoItemsTest::SetUp() {
  DemoGameTest::SetUp();
  RectBoxImage = pf::CreatePicture(50, 50);
  BigBoxImage = pf::CreatePicture(100, 100);
}

void DemoItemsTest::TearDown() {
  RectBoxImage = nullptr;
  BigBoxImage = nullptr;
  DemoGameTest::TearDown();
}

void DemoItemsTest::StandAt(float x) {
  PlaceHero(x, kOnFloor);
  // Twenty frames of 17 ms move the manual clock on by 340 ms.
  RunFrames(20);
}

}  // namespace testsupport
