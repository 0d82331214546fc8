// The menus played through on a real X server (a virtual one under
// xvfb-run), on the built game folder: a second profile by the name panel,
// the options with the jump key bound, slot 1 chosen again, the cups with cup
// 3 held and the statistics room, then quitting from the title. A windowed
// options file and a slot 1 owning cups 1 and 3 are written first. PNG
// screenshots of the profile list, the options with the key prompt open, the
// cups and the statistics room are saved, and one pixel of each is checked.
// Usage: vorlen_xvfb_menus <game folder> <screenshot folder>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frame/game_main.h"
#include "frame/game_state.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/input_internal.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "platform/userdir.h"
#include "support/picture_writer.h"
#include "support/platform_fixture.h"
#include "support/sdl_events.h"
#include "world/save_slots.h"

namespace {

namespace fs = std::filesystem;
using testsupport::WindowChange;

int gFailures = 0;

void Check(bool ok, const std::string& what) {
  if (!ok) {
    std::fprintf(stderr, "xvfb menus: FAILED: %s\n", what.c_str());
    ++gFailures;
  }
}

void Key(const char* name, bool down) {
  const int code = testsupport::ScancodeNamed(name);
  if (code != 0) testsupport::PushKeyEvent(code, down);
}
void Tap(const char* name) {
  Key(name, true);
  Key(name, false);
}
void Click(int x, int y) {
  testsupport::PushMouseMotionEvent(x, y);
  testsupport::PushMouseButtonEvent(1, true, x, y);
  testsupport::PushMouseButtonEvent(1, false, x, y);
}

// The options of a first run, in a window.
void WriteWindowedOptions() {
  pf::ByteWriter out;
  for (int32_t v : {50, 1, 0, 1, 37, 39, 38, 40, 1, 1, 2, 1, 2, 1}) out.WriteI32(v);
  pf::CreateFolder(AppDataDir);
  Check(pf::WriteFileAtomic(AppDataDir + "options.dat", out.Data()), "the options file is written");
}

// Slot 1 of "ann", owning cups 1 and 3, as a save writes it; the high-score
// file that the save writes too is removed, so the defaults fill it.
void WriteFirstSlot() {
  EnsureSaveFolder();
  SlotFolder = AppDataDir + "save\\save 1";
  pf::CreateFolder(SlotFolder);
  PlayerName = "ann";
  Cups[1] = 1;
  Cups[3] = 1;
  SaveEnabled = 1;
  SaveSlot();
  pf::RemoveFile(AppDataDir + "save\\HiScore.dat");
  ResetGameState();
}

uint32_t PixelAt(const std::vector<uint32_t>& px, int w, int x, int y) {
  return px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] & 0xFFFFFFu;
}

struct Shot {
  std::string name;
  std::vector<uint32_t> pixels;
};
std::vector<Shot> gShots;

void TakeShot(const std::string& folder, const std::string& name) {
  const int w = pf::DisplayWidth(), h = pf::DisplayHeight();
  std::vector<uint32_t> pixels = pf::ReadWindowPixels();
  const bool read = pixels.size() == static_cast<size_t>(w) * static_cast<size_t>(h);
  Check(read, name + ": the window is read back");
  if (!read) return;
  Check(testsupport::SaveArgbPng(folder + "/" + name + ".png", pixels, w, h),
        name + ": the screenshot is saved");
  gShots.push_back({name, std::move(pixels)});
}

// One step of the route: when ready() holds (and at least wait polls after
// the step before), act() runs.
struct Step {
  const char* what;
  int wait;
  std::function<bool()> ready;
  std::function<void()> act;
};

std::function<bool()> On(const char* screen) {
  return [screen] { return ScreenName == screen; };
}
std::function<bool()> Always() {
  return [] { return true; };
}
std::function<void()> Press(const char* key) {
  return [key] { Tap(key); };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: vorlen_xvfb_menus <game folder> <screenshot folder>\n");
    return 2;
  }
  const std::string gameFolder = argv[1];
  const std::string shots = argv[2];
  fs::create_directories(shots);
  testsupport::TempFolder appData;
  setenv("APPDATA", appData.path().c_str(), 1);
  if (!pf::InitPlatform(pf::Backend::Sdl)) {
    std::fprintf(stderr, "xvfb menus: the SDL platform did not start\n");
    return 1;
  }
  pf::SetGameFolder(gameFolder);
  AppDataDir = pf::UserFolder();
  WriteWindowedOptions();
  WriteFirstSlot();

  const std::vector<Step> route = {
      {"name panel", 3, On("title"), [] { Click(700, 90); }},
      {"slot 2", 3, On("players"), Press("Down")},
      {"", 3, Always(), Press("Return")},
      {"second name", 10, [] { return CurrentSlot == 2; }, [] { testsupport::PushTextEvent("zed"); }},
      {"", 5, Always(), Press("Return")},
      {"options", 3, On("title"), Press("Down")},
      {"", 3, Always(), Press("Down")},
      {"", 3, Always(), Press("Return")},
      {"volume", 3, On("options"), Press("Right")},
      {"", 3, Always(), Press("Return")},
      {"jump", 3, Always(), Press("Left")},
      {"", 3, Always(), Press("Down")},
      {"", 3, Always(), Press("Down")},
      {"", 3, Always(), Press("Return")},
      {"key prompt", 10, [] { return MenuCursor == 11; }, [shots] { TakeShot(shots, "options_key_prompt"); }},
      {"", 1, Always(), Press("A")},
      {"back", 3, [] { return KeyJump == 65; }, Press("Escape")},
      {"profiles again", 3, On("title"), [] { Click(700, 90); }},
      {"profile list", 10, On("players"), [shots] { TakeShot(shots, "profile_list"); }},
      {"slot 1", 1, Always(), Press("Up")},
      {"", 3, Always(), Press("Return")},
      {"cups", 3, [] { return ScreenName == "title" && CurrentSlot == 1; }, Press("Down")},
      {"", 3, Always(), Press("Return")},
      {"cup 3", 3, On("cups"),
       [] {
         testsupport::PushMouseMotionEvent(715, 250);
         testsupport::PushMouseButtonEvent(1, true, 715, 250);
       }},
      {"", 3, [] { return FadeCounter == 3; },
       [] { testsupport::PushMouseButtonEvent(1, false, 715, 250); }},
      {"cups shot", 10, Always(), [shots] { TakeShot(shots, "cups_cup3"); }},
      {"magic room", 1, Always(), [] { Key("Right", true); }},
      {"", 3, Always(), [] { Key("Right", false); }},
      {"", 3, Always(), Press("Return")},
      {"statistics", 10, On("mroom"), [shots] { TakeShot(shots, "statistics_room"); }},
      {"", 1, Always(), Press("Escape")},
      {"cups again", 3, On("cups"), Press("Escape")},
      {"quit", 3, On("title"), Press("Up")},
      {"", 3, Always(), Press("Return")},
      {"", 10, Always(), Press("Y")},
  };
  size_t next = 0;
  int poll = 0, readyAt = 0;
  bool stuck = false;
  pf::detail::SetSdlPollHook([&] {
    ++poll;
    // Without a window manager the window may never get the focus; the game
    // would pause, so it is given back.
    if (pf::AppInactive()) testsupport::PushWindowEvent(WindowChange::FocusGained);
    if (poll > 20000) {
      stuck = true;
      QuitGame = 1;
      testsupport::PushQuitEvent();
      Tap("Y");
      return;
    }
    if (next >= route.size() || poll < readyAt || !route[next].ready()) return;
    route[next].act();
    ++next;
    readyAt = poll + (next < route.size() ? route[next].wait : 0);
  });

  int status = -1;
  try {
    GameMain();
  } catch (const ProgramExit& e) {
    status = e.status;
  }
  pf::detail::SetSdlPollHook(nullptr);
  Check(!stuck, std::string("the route ends (stuck before: ") +
                    (next < route.size() ? route[next].what : "the end") + ")");
  Check(status == 0, "the game ends by the quit question");
  Check(next == route.size(), "every step of the route ran");
  Check(KeyJump == 65, "the jump key is A");
  Check(CurrentSlot == 1, "slot 1 was chosen again");

  // One pixel of each: the magic room's picture fills every one of these
  // screens, so a corner that no item covers is the same in all four and is
  // not the black of an empty window.
  const int w = pf::DisplayWidth() > 0 ? pf::DisplayWidth() : 1024;
  Check(gShots.size() == 4, "four screenshots");
  if (!gShots.empty()) {
    const uint32_t corner = PixelAt(gShots[0].pixels, w, 1010, 12);
    for (const Shot& s : gShots) {
      const uint32_t p = PixelAt(s.pixels, w, 1010, 12);
      std::printf("%s: pixel (1010, 12) = %06X\n", s.name.c_str(), p);
      Check(p == corner && p != 0, s.name + ": the background shows in the corner");
    }
  }
  pf::ShutdownPlatform();
  if (gFailures == 0) std::printf("xvfb menus: passed\n");
  return gFailures == 0 ? 0 : 1;
}
