// A screenshot of play. Starts the game's content on the SDL display (run it
// under xvfb-run where there is no screen), loads world 0 and its first level
// as the title menu's "play" does, walks the hero to the right, lets him jump
// and saves the window as a PNG while he is in the air.
//
// With "hud" the shot shows the head-up display instead: the hero stands
// under water at the start of the level with keys, gold, tickets, a great
// fairy and a countdown on show, and the window is saved once the counters
// panel and the air meter have slid in. The shot then checks the health
// fill's green and the air fill's orange in the window and fails without
// them.
// Usage: vorlen_screenshot <game folder> <screenshot.png> [hud]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/display.h"
#include "platform/embedded_assets.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "frame/text_sets.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/system.h"
#include "platform/userdir.h"
#include "ui/hud.h"
#include "support/picture_writer.h"
#include "support/sdl_events.h"
#include "world/world_loader.h"

namespace {

constexpr int kWalkPasses = 150;   // walking right before the jump
constexpr int kJumpHold = 12;      // passes the jump key is held
constexpr int kLastPass = kWalkPasses + 60;
// The counters panel slides in over 66 frames, the air meter over 25.
constexpr int kHudPasses = 90;

void Key(const char* name, bool down) {
  const int code = testsupport::ScancodeNamed(name);
  if (code != 0) testsupport::PushKeyEvent(code, down);
}

// The options a first run would use, in a window of 1024x768 and silent.
void UseWindowedOptions() {
  MusicVolume = 0;
  SoundOn = 0;
  FullScreen = 0;
  AlphaBlendOption = 1;
  KeyLeft = 37;
  KeyRight = 39;
  KeyJump = 38;
  KeyUse = 40;
  MouseJumpButton = 1;
  MouseUseButton = 2;
  CurrentSlot = 1;
  ResolutionIndex = 2;
  HideSystemCursor = 0;
}

// Start-up without the logos, the menus and the sounds.
void StartGame() {
  RegisterEmbeddedAssets();
  pf::SetWindowTitle(kWindowTitle);
  AppDataDir = pf::UserFolder();
  UseWindowedOptions();
  OpenGraphics();
  pf::Cls();
  pf::SetAutoMidHandle(true);
  pf::SeedRnd(20240601);
  LoadGameTexts();
  LoadSplashPictures();
  LoadLoadingBarPicture();
  LoadEffectAndShotPictures();
  FillHeroAnimTable();
  LoadPhotoPicture();
  LoadGoalPictures();
  LoadScreenAndHeroPictures();
  SaveEnabled = 0;  // nothing is written to the temporary player folder
  ScanWorlds();
}

void Report(const char* when) {
  std::printf(
      "%s: screen \"%s\", world %d, level %d, area %d (%d..%d), hero (%.1f, %.1f) mode %d "
      "animation %d frame %.2f jump %d; walls %zu, back tiles %zu, items %zu, enemies %zu, "
      "particles %zu; background %d\n",
      when, ScreenName.c_str(), CurrentWorld, LevelNumber, CurrentArea, AreaLeft, AreaRight, HeroX,
      HeroY, HeroState, HeroAct, HeroFrame, HeroJump, WallList.Count(), BackList.Count(),
      UseList.Count(), EnemyList.Count(), ParticleList.Count(), BackMode);
}

// The window as a PNG.
bool SaveWindow(const std::string& shot) {
  const std::vector<uint32_t> pixels = pf::ReadWindowPixels();
  const int w = pf::DisplayWidth();
  const int h = pf::DisplayHeight();
  if (pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h) ||
      !testsupport::SaveArgbPng(shot, pixels, w, h)) {
    std::fprintf(stderr, "screenshot: the window could not be read or saved\n");
    return false;
  }
  std::printf("screenshot: %s (%dx%d)\n", shot.c_str(), w, h);
  return true;
}

// Without a window manager the window may never get the focus; the game
// would pause, so it is given back.
void KeepFocus() {
  if (pf::AppInactive()) {
    testsupport::PushWindowEvent(testsupport::WindowChange::FocusGained);
    pf::PollEvents();
  }
}

// Whether the pixel at (x, y) of the window is the colour the test asks for.
bool CheckPixel(const std::vector<uint32_t>& pixels, int w, int x, int y, const char* what,
                bool (*test)(int r, int g, int b)) {
  const uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
  const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
            b = static_cast<int>(p & 0xFF);
  const bool ok = test(r, g, b);
  std::printf("%s at (%d, %d): (%d, %d, %d)%s\n", what, x, y, r, g, b, ok ? "" : " - wrong");
  return ok;
}

// The shot of play: the hero walks right and jumps; 1 when it failed.
int JumpShot(const std::string& shot) {
  int status = 0;
  Key("Right", true);
  bool taken = false;
  for (int pass = 1; pass <= kLastPass && !taken; ++pass) {
    KeepFocus();
    if (pass == kWalkPasses) Key("Up", true);
    if (pass == kWalkPasses + kJumpHold) Key("Up", false);
    RunMainLoopPass();
    if (ScreenName != "game") {
      std::printf("pass %d: screen \"%s\", back to \"game\"\n", pass, ScreenName.c_str());
      SetScreen("game");
    }
    const bool inAir = pass > kWalkPasses && HeroJump == 1 && HeroSY > -1.0f;
    if (inAir || pass == kLastPass) {
      Report(inAir ? "in the air" : "last pass");
      if (!SaveWindow(shot)) status = 1;
      taken = true;
    }
  }
  Key("Right", false);
  return status;
}

// The head-up display shot: 0 when it was taken and its colours are right.
int HudShot(const std::string& shot) {
  // Under water at the start; a third of the air is used once he is in.
  // The weather sets Water from the resting level in every frame.
  WaterLevel = static_cast<int32_t>(HeroY) - 150;
  WavePower = 0.0f;
  Water = WaterLevel;
  HeroKeys = {1, 1, 0};
  Gold = 6;
  Tickets = 3;
  GreatFairies = 1;
  CountdownMinutes = 1;
  CountdownSeconds = 30;
  for (int pass = 1; pass <= kHudPasses; ++pass) {
    KeepFocus();
    // The level has no time limit of its own: the countdown is held on show.
    CountdownAlpha = 1.05f;
    if (pass == 2) Oxygen = 300;
    RunMainLoopPass();
    if (ScreenName != "game") SetScreen("game");
  }
  Report("hud");
  std::printf("hud: panel side %d slide %d, air meter x %d, oxygen %d, health %d\n",
              StatusPanelSide, StatusPanelSlide, AirBarX, Oxygen, HeroHp);
  if (!SaveWindow(shot)) return 1;
  const std::vector<uint32_t> pixels = pf::ReadWindowPixels();
  const int w = pf::DisplayWidth();
  // The health fill spans x 58.. and y 52..64; the air fill rises from y 409
  // at x 19..31 (design points at the 1024x768 of the shot).
  const bool health = CheckPixel(pixels, w, 80, 58, "health fill", [](int r, int g, int b) {
    return g > 150 && g > r + 50 && g > b + 50;
  });
  const bool air = CheckPixel(pixels, w, 25, 405, "air fill", [](int r, int g, int b) {
    return r > 200 && g > 70 && g < 160 && b < 120;
  });
  return health && air ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || (argc > 3 && std::string(argv[3]) != "hud")) {
    std::fprintf(stderr, "usage: vorlen_screenshot <game folder> <screenshot.png> [hud]\n");
    return 2;
  }
  const std::string gameFolder = argv[1];
  const std::string shot = argv[2];
  const bool hud = argc > 3;
  // A fresh player folder, so that no settings or saves of the user are read.
  std::string appData = (std::filesystem::temp_directory_path() / "vorlen-shot-XXXXXX").string();
  if (mkdtemp(appData.data()) == nullptr) {
    std::fprintf(stderr, "screenshot: no temporary folder\n");
    return 1;
  }
  setenv("APPDATA", appData.c_str(), 1);
  if (!pf::InitPlatform(pf::Backend::Sdl)) {
    std::fprintf(stderr, "screenshot: the SDL platform did not start\n");
    return 1;
  }
  pf::SetGameFolder(gameFolder);

  int status = 0;
  try {
    StartGame();
    SetScreen("select");  // world 0, its progress, the start level, then "game"
    Report("loaded");
    status = hud ? HudShot(shot) : JumpShot(shot);
  } catch (const ProgramExit& e) {
    std::fprintf(stderr, "screenshot: the game ended (status %d)\n", e.status);
    status = 1;
  }
  pf::ShutdownPlatform();
  std::filesystem::remove_all(appData);
  return status;
}
