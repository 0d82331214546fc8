// herotrace: runs the game frame headless in a small built-in test room, or
// in a level of a world, and prints one line per frame (frame, HeroX, HeroY,
// HeroSX, HeroSY, HeroState, HeroAct, HeroFrame), to see the hero's motion.
//
//   herotrace [script]                                 (the built-in room)
//   herotrace --level N.lvl [--world FOLDER] [script]  (a level)
//
// The script is read from the file named, else from standard input.
//
// With --level the game loads the level file as level N (1 when its name is
// no number) with the tile pictures and kinds, texts and scripts of the world
// folder (by default the folder above the level's folder, so that
// game/world/0/level/1.lvl traces in world 0); the hero starts where the
// level puts him, and the level's scripts run. The level need not lie in the
// world folder: the tool lays out a temporary game folder whose world links
// to the world folder's files and to the level, and removes it at the end.
//
// The script has one line per stretch of frames: a frame count and the keys
// held during it (input_script.h has the form).
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "frame/builtin_images.h"
#include "frame/game_frame.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/system.h"
#include "world/level_file.h"
#include "world/world_loader.h"
#include "input_script.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kSolid = 1, kOneWay = 2;

void AddWall(int32_t tip, float x, float y) {
  auto w = std::make_shared<WType>();
  w->tip = tip;
  w->x = x;
  w->y = y;
  WallList.Append(w);
}

// The test room: a floor, a 9-pixel step, a one-way plank, a wall with a
// ledge to grab. The pictures have the sizes of the game's own: the hero's
// box 48x60, the probe 10x10, the tiles 50x50.
void BuildTestRoom() {
  HeroCollisionImage = pf::CreatePicture(48, 60);
  SensorImage = pf::CreatePicture(10, 10);
  ImageLib[1][kSolid] = pf::CreatePicture(50, 50);
  ImageLib[1][kOneWay] = pf::CreatePicture(50, 50);
  TileKinds[kSolid] = 0;
  TileKinds[kOneWay] = 2;
  for (float x = 25.0f; x <= 475.0f; x += 50.0f) AddWall(kSolid, x, 600.0f);
  for (float x = 525.0f; x <= 775.0f; x += 50.0f) AddWall(kSolid, x, 591.0f);
  AddWall(kOneWay, 300.0f, 480.0f);
  for (float y = 391.0f; y <= 541.0f; y += 50.0f) AddWall(kSolid, 825.0f, y);
  for (float x = 875.0f; x <= 1000.0f; x += 50.0f) AddWall(kSolid, x, 600.0f);
}

void SetUpHero() {
  HeroX = 100.0f;
  HeroY = 500.0f;
  HeroDir = 1;
  HeroHp = 70;
  Lives = 3;
  CarriedBag = -1;
  FallStartY = 4000;
  HeroJumpSpeed = 6.0f;
  HeroMaxSpeed = 1.64f;
  Water = 1500;
  WaterLevel = 1500;
  AreaLeft = 0;
  AreaRight = 1024;
  AreaTop = 0;
  AreaBottom = 1000;
  CurrentArea = 1;
  LevelNumber = 1;
  ScreenName = "game";
  KeyLeft = 37;
  KeyRight = 39;
  KeyJump = 38;
  KeyUse = 40;
  MouseJumpButton = 1;
  MouseUseButton = 2;
}

// The level's number from its file name ("3.lvl"); 1 for any other name.
int32_t LevelNumberOf(const fs::path& level) {
  const std::string stem = level.stem().string();
  int32_t n = 0;
  const auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), n);
  return ec == std::errc() && end == stem.data() + stem.size() && n > 0 ? n : 1;
}

// A temporary game folder holding world/<name>/: links to every entry of
// the world folder but its levels, and level/<n>.lvl linking to the level.
// Empty when it cannot be made.
fs::path StageGameFolder(const fs::path& world, const std::string& name, const fs::path& level,
                         int32_t number) {
  std::string pattern = (fs::temp_directory_path() / "herotrace-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::fprintf(stderr, "herotrace: cannot make a folder in %s\n", fs::temp_directory_path().c_str());
    return {};
  }
  const fs::path game = pattern;
  const fs::path staged = game / "world" / name;
  std::error_code ec;
  fs::create_directories(staged / "level", ec);
  for (fs::directory_iterator it(world, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->path().filename() != "level") fs::create_symlink(it->path(), staged / it->path().filename(), ec);
  if (!ec) fs::create_symlink(level, staged / "level" / (std::to_string(number) + ".lvl"), ec);
  if (ec) {
    std::fprintf(stderr, "herotrace: cannot lay out %s: %s\n", game.c_str(), ec.message().c_str());
    fs::remove_all(game, ec);
    return {};
  }
  return game;
}

// Loads the level into world row 0 from a staged game folder, as the game
// does when a level starts. False (with a message) when the files are not
// there.
bool LoadTraceLevel(const fs::path& levelPath, const fs::path& worldPath, fs::path& game) {
  std::error_code ec;
  const fs::path level = fs::canonical(levelPath, ec);
  if (ec || !fs::is_regular_file(level)) {
    std::fprintf(stderr, "herotrace: no level file %s\n", levelPath.c_str());
    return false;
  }
  const fs::path given = worldPath.empty() ? level.parent_path().parent_path() : worldPath;
  const fs::path world = fs::canonical(given, ec);
  if (ec || !fs::is_directory(world)) {
    std::fprintf(stderr, "herotrace: no world folder %s\n", given.c_str());
    return false;
  }
  const std::string name = world.filename().string();
  const int32_t number = LevelNumberOf(level);
  game = StageGameFolder(world, name, level, number);
  if (game.empty()) return false;

  pf::SetGameFolder(game.string());
  // The hero's box and probe at the sizes of the game's own pictures.
  HeroCollisionImage = pf::CreatePicture(48, 60);
  SensorImage = pf::CreatePicture(10, 10);
  std::vector<std::string> header = ReadTextLines("world\\" + name + "\\data.pak", 2);
  header.resize(2);
  WorldTable[0] = {name, header[1]};
  CurrentWorld = -1;
  LoadWorld(0);
  ScreenName = "game";
  LoadLevel(number);
  return true;
}

int KeyOf(inputscript::Key key) {
  switch (key) {
    case inputscript::kLeft: return KeyLeft;
    case inputscript::kRight: return KeyRight;
    case inputscript::kJump: return KeyJump;
    case inputscript::kEnter: return 13;
    default: return KeyUse;
  }
}

}  // namespace

int main(int argc, char** argv) {
  fs::path levelPath, worldPath;
  const char* scriptPath = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--level" || arg == "--world") && i + 1 < argc) {
      (arg == "--level" ? levelPath : worldPath) = argv[++i];
    } else if (arg.rfind("--", 0) == 0 || scriptPath != nullptr) {
      std::fprintf(stderr, "usage: herotrace [--level N.lvl [--world FOLDER]] [script]\n");
      return 1;
    } else {
      scriptPath = argv[i];
    }
  }
  if (!worldPath.empty() && levelPath.empty()) {
    std::fprintf(stderr, "herotrace: --world needs --level\n");
    return 1;
  }
  std::ifstream file;
  if (scriptPath != nullptr) {
    file.open(scriptPath);
    if (!file) {
      std::fprintf(stderr, "herotrace: cannot read %s\n", scriptPath);
      return 1;
    }
  }
  std::istream& in = scriptPath != nullptr ? static_cast<std::istream&>(file) : std::cin;

  if (!pf::InitPlatform(pf::Backend::Headless)) return 1;
  pf::UseManualClock(true);
  pf::SetManualTime(100000);
  pf::SeedRnd(1);
  ResetGameState();
  FillHeroAnimTable();  // the animation rows, as start-up fills them
  SetUpHero();
  fs::path game;
  if (levelPath.empty()) {
    BuildTestRoom();
  } else if (!LoadTraceLevel(levelPath, worldPath, game)) {
    pf::ShutdownPlatform();
    return 1;
  }

  const inputscript::Script script = inputscript::ParseScript(in);
  for (const std::string& w : script.unknownWords) std::fprintf(stderr, "herotrace: unknown key %s\n", w.c_str());
  int frame = 0;
  std::printf("# frame HeroX HeroY HeroSX HeroSY HeroState HeroAct HeroFrame\n");
  inputscript::Stretch before;
  for (const inputscript::Stretch& s : script.stretches) {
    inputscript::ForEachKeyChange(before, s, [](inputscript::Key k, bool down) {
      if (down)
        pf::headless::HoldKey(KeyOf(k));
      else
        pf::headless::ReleaseKey(KeyOf(k));
    });
    before = s;
    for (int32_t i = 0; i < s.frames; ++i) {
      pf::PollEvents();
      RunGameFrame();
      pf::AdvanceManualTime(17);
      ++frame;
      std::printf("%d %.4f %.4f %.4f %.4f %d %d %.3f\n", frame, HeroX, HeroY, HeroSX, HeroSY, HeroState, HeroAct,
                  HeroFrame);
    }
  }
  pf::ShutdownPlatform();
  if (!game.empty()) {
    std::error_code ec;
    fs::remove_all(game, ec);
  }
  return 0;
}
