// timedemo: plays a recorded input on a level of the built game folder as
// fast as the machine runs it and prints one line: the level, the frames
// played, the wall-clock seconds of the frame loop and the frames a second.
//
//   timedemo [--nodraw] [--frames N] GAME-FOLDER LEVEL INPUT
//
// GAME-FOLDER is the built game folder (build/game), LEVEL the number of a
// level of its main world (any number the world has, -1 too), INPUT a script in herotrace's input form (lines
// "frames keys...", tools/herotrace/input_script.h). --frames N stops after
// at most N frames.
//
// The run starts as a new game does: the built-in pictures and texts, the
// default options (a 1024x768 window), three lives and no score; then the
// level loads and every frame is the main loop's work for the screen "game"
// (poll, the game frame with its drawing of the level and the head-up
// display, present) with the manual clock advanced by 17 ms. Presents never
// wait for the 60 Hz step on the manual clock. The built-in sound effects are
// not loaded; the level's music is.
//
// By default the frames are drawn through SDL's software renderer, with
// SDL_VIDEODRIVER=dummy and SDL_AUDIODRIVER=dummy unless set otherwise (the
// offscreen video driver also works); the keys reach the game as SDL key
// events. With --nodraw the headless backend runs the game frame alone: its
// drawing calls go to a null sink that neither draws nor records them.
//
// The run fails (status 1) when the level cannot be loaded or when the game
// left the level before the input ended: such figures would time something
// else.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "frame/builtin_images.h"
#include "frame/display.h"
#include "frame/game_frame.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "frame/text_sets.h"
#include "input_script.h"
#include "platform/clock.h"
#include "platform/embedded_assets.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/system.h"
#include "support/sdl_events.h"
#include "world/level_file.h"
#include "world/options_file.h"
#include "world/save_slots.h"
#include "world/world_loader.h"

namespace {

struct Options {
  bool draw = true;
  int64_t maxFrames = -1;  // -1: the whole input
  std::string gameFolder;
  int32_t level = 0;
  std::string input;
};

bool ParseWhole(const char* text, int64_t& out) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0') return false;
  out = v;
  return true;
}

bool ParsePositive(const char* text, int64_t& out) { return ParseWhole(text, out) && out > 0; }

bool ParseArguments(int argc, char** argv, Options& o) {
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--nodraw") {
      o.draw = false;
    } else if (arg == "--frames" && i + 1 < argc) {
      if (!ParsePositive(argv[++i], o.maxFrames)) return false;
    } else if (arg.rfind("--", 0) == 0) {
      return false;
    } else if (positional == 0) {
      o.gameFolder = arg;
      ++positional;
    } else if (positional == 1) {
      int64_t level = 0;
      if (!ParseWhole(argv[i], level) || level < -1000000 || level > 1000000) return false;
      o.level = static_cast<int32_t>(level);
      ++positional;
    } else if (positional == 2) {
      o.input = arg;
      ++positional;
    } else {
      return false;
    }
  }
  return positional == 3;
}

// The start-up's work that play needs, without the logos and the loading
// bar's waits: the default options (which open the display), the texts, the
// built-in pictures and the worlds of the game folder.
void StartUp() {
  RegisterEmbeddedAssets();
  pf::SetWindowTitle(kWindowTitle);
  const auto& d = kDefaultOptions;
  // Windowed (full screen off), the resolution of the defaults (1024x768).
  ApplyOptions(d[0], d[1], 0, d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10], 0, d[12], d[13]);
  pf::Cls();
  pf::SetAutoMidHandle(true);
  pf::SeedRnd(1);
  LoadGameTexts();
  LoadLoadingBarPicture();
  LoadEffectAndShotPictures();
  FillHeroAnimTable();
  LoadPhotoPicture();
  LoadGoalPictures();
  LoadScreenAndHeroPictures();
  ScanWorlds();
}

// A new game on the level, as the screen "select" starts one.
bool StartNewGame(int32_t level) {
  LoadWorld(0);
  const std::string file = CurrentWorldFolder() + "\\level\\" + std::to_string(level) + ".lvl";
  if (pf::GetFileType(file) != pf::FileType::File) {
    std::fprintf(stderr, "timedemo: no level %d in %s\n", level, CurrentWorldFolder().c_str());
    return false;
  }
  ResetProgress(0);
  LastWay = 0;
  LoadLevel(level);
  ScreenName = "game";
  SetTint(255, 255, 255);
  // A level that opens with a cutscene shows it in its first frame; the
  // player's key takes the game back to the level.
  RunGameFrame();
  if (ScreenName == "cutscene") ScreenName = "game";
  return true;
}

// The game's key for a script key: the default options put them on the
// arrows (use on the down arrow).
int VirtualKeyOf(inputscript::Key k) {
  switch (k) {
    case inputscript::kLeft: return KeyLeft;
    case inputscript::kRight: return KeyRight;
    case inputscript::kJump: return KeyJump;
    case inputscript::kEnter: return 13;
    default: return KeyUse;
  }
}

const char* SdlKeyNameOf(inputscript::Key k) {
  switch (k) {
    case inputscript::kLeft: return "Left";
    case inputscript::kRight: return "Right";
    case inputscript::kJump: return "Up";
    case inputscript::kEnter: return "Return";
    default: return "Down";
  }
}

void ChangeKey(bool draw, inputscript::Key k, bool down) {
  if (draw) {
    testsupport::PushKeyEvent(testsupport::ScancodeNamed(SdlKeyNameOf(k)), down);
  } else if (down) {
    pf::headless::HoldKey(VirtualKeyOf(k));
  } else {
    pf::headless::ReleaseKey(VirtualKeyOf(k));
  }
}

// Plays the script; returns the frames played.
int64_t Play(const inputscript::Script& script, const Options& o) {
  int64_t frames = 0;
  inputscript::Stretch before;
  for (const inputscript::Stretch& s : script.stretches) {
    inputscript::ForEachKeyChange(before, s, [&](inputscript::Key k, bool down) { ChangeKey(o.draw, k, down); });
    before = s;
    for (int32_t i = 0; i < s.frames; ++i) {
      if (o.maxFrames >= 0 && frames >= o.maxFrames) return frames;
      pf::PollEvents();
      RunGameFrame();
      pf::Flip();
      pf::AdvanceManualTime(17);
      ++frames;
    }
  }
  return frames;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseArguments(argc, argv, o)) {
    std::fprintf(stderr, "usage: timedemo [--nodraw] [--frames N] GAME-FOLDER LEVEL INPUT\n");
    return 1;
  }
  std::ifstream file(o.input);
  if (!file) {
    std::fprintf(stderr, "timedemo: cannot read %s\n", o.input.c_str());
    return 1;
  }
  const inputscript::Script script = inputscript::ParseScript(file);
  if (!script.unknownWords.empty()) {
    std::fprintf(stderr, "timedemo: unknown key %s in %s\n", script.unknownWords.front().c_str(), o.input.c_str());
    return 1;
  }
  if (pf::GetFileType(o.gameFolder + "/world") != pf::FileType::Folder) {
    std::fprintf(stderr, "timedemo: no game folder %s\n", o.gameFolder.c_str());
    return 1;
  }
  if (o.draw) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
  }
  if (!pf::InitPlatform(o.draw ? pf::Backend::Sdl : pf::Backend::Headless)) {
    std::fprintf(stderr, "timedemo: the platform did not start\n");
    return 1;
  }
  pf::UseManualClock(true);
  pf::SetManualTime(100000);
  if (!o.draw) {
    pf::headless::SetFlipAdvance(0);  // the loop advances the clock itself
    pf::headless::SetDrawRecording(false);
  }
  pf::SetGameFolder(o.gameFolder);

  int status = 0;
  try {
    StartUp();
    if (o.draw && !pf::DisplayIsOpen()) {
      std::fprintf(stderr, "timedemo: no display\n");
      throw ProgramExit{1};
    }
    if (!StartNewGame(o.level)) throw ProgramExit{1};
    const auto start = std::chrono::steady_clock::now();
    const int64_t frames = Play(script, o);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("level %d frames %lld seconds %.3f fps %.0f\n", o.level, static_cast<long long>(frames), seconds,
                seconds > 0.0 ? static_cast<double>(frames) / seconds : 0.0);
    if (ScreenName != "game" || LevelNumber != o.level) {
      std::fprintf(stderr, "timedemo: the game left level %d (now screen \"%s\", level %d)\n", o.level,
                   ScreenName.c_str(), LevelNumber);
      status = 1;
    }
    pf::CloseDisplay();
  } catch (const ProgramExit& e) {
    status = e.status != 0 ? e.status : 1;
  }
  pf::ShutdownPlatform();
  return status;
}
