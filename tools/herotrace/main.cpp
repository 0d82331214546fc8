// herotrace: runs the game frame headless in a small built-in test room and
// prints one line per frame (frame, HeroX, HeroY, HeroSX, HeroSY, HeroState,
// HeroAct, HeroFrame), to see the hero's motion.
//
//   herotrace [script]      (the input script, else standard input)
//
// The script has one line per stretch of frames: a frame count and the keys
// held during it, out of left, right, jump and use; a key not held in the
// line before is pressed anew. '#' starts a comment. For example:
//   30 right
//   1 right jump
//   60 right
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "frame/builtin_images.h"
#include "frame/game_frame.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/system.h"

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

int KeyOf(const std::string& word) {
  if (word == "left") return KeyLeft;
  if (word == "right") return KeyRight;
  if (word == "jump") return KeyJump;
  if (word == "use") return KeyUse;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ifstream file;
  if (argc > 1) {
    file.open(argv[1]);
    if (!file) {
      std::fprintf(stderr, "herotrace: cannot read %s\n", argv[1]);
      return 1;
    }
  }
  std::istream& in = argc > 1 ? static_cast<std::istream&>(file) : std::cin;

  if (!pf::InitPlatform(pf::Backend::Headless)) return 1;
  pf::UseManualClock(true);
  pf::SetManualTime(100000);
  pf::SeedRnd(1);
  ResetGameState();
  SetUpHero();
  BuildTestRoom();

  bool held[4] = {false, false, false, false};
  const char* const names[4] = {"left", "right", "jump", "use"};
  int frame = 0;
  std::printf("# frame HeroX HeroY HeroSX HeroSY HeroState HeroAct HeroFrame\n");
  std::string line;
  while (std::getline(in, line)) {
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    long count = 0;
    if (!(words >> count)) continue;
    bool want[4] = {false, false, false, false};
    for (std::string w; words >> w;) {
      for (int k = 0; k < 4; ++k) {
        if (w == names[k]) want[k] = true;
      }
      if (KeyOf(w) == 0) std::fprintf(stderr, "herotrace: unknown key %s\n", w.c_str());
    }
    for (int k = 0; k < 4; ++k) {
      if (want[k] && !held[k]) pf::headless::HoldKey(KeyOf(names[k]));
      if (!want[k] && held[k]) pf::headless::ReleaseKey(KeyOf(names[k]));
      held[k] = want[k];
    }
    for (long i = 0; i < count && i < 1000000; ++i) {
      pf::PollEvents();
      RunGameFrame();
      pf::AdvanceManualTime(17);
      ++frame;
      std::printf("%d %.4f %.4f %.4f %.4f %d %d %.3f\n", frame, HeroX, HeroY, HeroSX, HeroSY, HeroState, HeroAct,
                  HeroFrame);
    }
  }
  pf::ShutdownPlatform();
  return 0;
}
