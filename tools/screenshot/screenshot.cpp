// A screenshot of play. Starts the game's content on the SDL display (run it
// under xvfb-run where there is no screen), loads world 0 and its first level
// as the title menu's "play" does, walks the hero to the right, lets him jump
// and saves the window as a PNG while he is in the air.
// Usage: vorlen_screenshot <game folder> <screenshot.png>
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
#include "support/picture_writer.h"
#include "support/sdl_events.h"
#include "world/world_loader.h"

namespace {

constexpr int kWalkPasses = 150;   // walking right before the jump
constexpr int kJumpHold = 12;      // passes the jump key is held
constexpr int kLastPass = kWalkPasses + 60;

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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: vorlen_screenshot <game folder> <screenshot.png>\n");
    return 2;
  }
  const std::string gameFolder = argv[1];
  const std::string shot = argv[2];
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
    Key("Right", true);
    bool taken = false;
    for (int pass = 1; pass <= kLastPass && !taken; ++pass) {
      // Without a window manager the window may never get the focus; the
      // game would pause, so it is given back.
      if (pf::AppInactive()) {
        testsupport::PushWindowEvent(testsupport::WindowChange::FocusGained);
        pf::PollEvents();
      }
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
        const std::vector<uint32_t> pixels = pf::ReadWindowPixels();
        const int w = pf::DisplayWidth();
        const int h = pf::DisplayHeight();
        if (pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h) ||
            !testsupport::SaveArgbPng(shot, pixels, w, h)) {
          std::fprintf(stderr, "screenshot: the window could not be read or saved\n");
          status = 1;
        } else {
          std::printf("screenshot: %s (%dx%d)\n", shot.c_str(), w, h);
        }
        taken = true;
      }
    }
    Key("Right", false);
  } catch (const ProgramExit& e) {
    std::fprintf(stderr, "screenshot: the game ended (status %d)\n", e.status);
    status = 1;
  }
  pf::ShutdownPlatform();
  std::filesystem::remove_all(appData);
  return status;
}
