/*
 * Brings the program up, keeps watch on its window and takes it down. GameMain opens the display,
 * loads pictures and sounds in a fixed order and enters the main loop; PollAppEvents turns close
 * requests, signals and an inactive window into saving, asking or pausing. Both leave through
 * ExitProgram, whose exception unwinds through open dialogs. MusicPaused carries the inactive
 * state from one poll to the next.
 */
#include "frame/game_main.h"

#include <array>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/display.h"
#include "platform/embedded_assets.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "frame/sound.h"
#include "frame/text_sets.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "platform/userdir.h"
#include "ui/dialogs.h"
#include "ui/logo.h"
#include "world/high_scores.h"
#include "world/options_file.h"
#include "world/save_slots.h"
#include "world/world_loader.h"

// The order is the slot numbering: entry i is loaded into Sounds[i + 1], so "up" at index 13
// becomes Sounds[14]. Moving an entry changes which sound a slot plays.
const char* const kSoundFileNames[44] = {
    "coin",  "coin 2",   "key",      "jump",    "clatch",   "foot",    "door",       "oh",
    "open",  "hide",     "chpock",   "gong",    "wow",      "up",      "no",         "go2",
    "select", "list",    "logo",     "drop",    "lock",     "ball",    "laser",      "unlaser",
    "ball2", "1 up",     "unselect", "ball3",   "ball4",    "teleport", "car",       "change",
    "touch", "fairy",    "cow",      "step",    "well",     "time",    "fall",       "go4",
    "discover", "waterflash", "bulp", "bigfall"};

namespace {

// The hero animations as stored: the row count, then per row its frame count
// and its frames.
constexpr int32_t kHeroAnimData[] = {
    19,
    1, 19,                                               // 0
    1, 19,                                               // 1
    16, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,  // 2
    16, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,  // 3
    1, 0,                                                // 4
    1, 0,                                                // 5
    8, 16, 17, 18, 17, 16, 17, 18, 17,                   // 6
    8, 16, 17, 18, 17, 16, 17, 18, 17,                   // 7
    9, 46, 47, 48, 49, 50, 51, 52, 53, 54,               // 8
    9, 46, 47, 48, 49, 50, 51, 52, 53, 54,               // 9
    8, 30, 31, 32, 33, 34, 35, 36, 37,                   // 10
    8, 30, 31, 32, 33, 34, 35, 36, 37,                   // 11
    8, 38, 39, 40, 41, 42, 43, 44, 45,                   // 12
    8, 38, 39, 40, 41, 42, 43, 44, 45,                   // 13
    30, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,      // 14
    28, 27, 28, 29, 28, 27, 28, 29, 28, 27, 28, 29, 28, 27, 28, 29, 28, 27, 28,
    30, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,      // 15
    28, 27, 28, 29, 28, 27, 28, 29, 28, 27, 28, 29, 28, 27, 28, 29, 28, 27, 28,
    5, 55, 55, 55, 55, 55,                               // 16
    10, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16,          // 17
    9, 56, 57, 58, 59, 60, 61, 62, 63, 56,               // 18
};

int32_t closeQuestions = 0;

// Counts an open close question for as long as it is asked, also when the
// answer ends the program.
struct CloseQuestion {
  CloseQuestion() { ++closeQuestions; }
  ~CloseQuestion() { --closeQuestions; }
  // A copy would lower the count in its destructor without having raised it.
  CloseQuestion(const CloseQuestion&) = delete;
  CloseQuestion& operator=(const CloseQuestion&) = delete;
};

// Both saves come first because ExitProgram throws and nothing after it would run.
[[noreturn]] void SaveAndExit() {
  SaveSlot();
  SaveOptions();
  ExitProgram();
}

void LoadBuiltinSounds() {
  std::vector<std::string> sources;
  for (int i = 0; i < 44; ++i) sources.push_back(pf::Embedded(std::string("sound\\") + kSoundFileNames[i] + ".ogg"));
  const std::vector<pf::Sound> effects = pf::LoadSounds(sources, false);
  for (int i = 0; i < 44; ++i) Sounds[i + 1] = effects[static_cast<size_t>(i)];
  MusicTracks[0] = pf::LoadSound(pf::Embedded("music\\logo.ogg"), true);
  MusicTracks[1] = pf::LoadSound(pf::Embedded("music\\over.ogg"), true);
}

}  // namespace

void FillHeroAnimTable() {
  HeroAnimTable = {};
  constexpr size_t kSize = sizeof(kHeroAnimData) / sizeof(kHeroAnimData[0]);
  size_t at = 0;
  const int32_t rows = kHeroAnimData[at++];
  for (int32_t r = 0; r < rows && r < 101 && at < kSize; ++r) {
    const int32_t n = kHeroAnimData[at++];
    HeroAnimTable[r][0] = n;
    for (int32_t i = 1; i <= n && at < kSize; ++i) {
      const int32_t frame = kHeroAnimData[at++];
      // Column 0 holds the row's frame count, so frames start at column 1: row 6 gives [6][0] = 8
      // and [6][1] = 16. A frame past column 30 would still be read but not stored, which keeps
      // the cursor in step with the next row.
      if (i < 31) HeroAnimTable[r][i] = frame;
    }
  }
}

int32_t CloseQuestionDepth() { return closeQuestions; }

void GameMain() {
  RegisterEmbeddedAssets();
  // The platform is started by the caller (main, or a test's headless set-up).
  pf::SetWindowTitle(kWindowTitle);
  // The renderer is the platform's own choice, double-buffered.
  AppDataDir = pf::UserFolder();
  EnsureSaveFolder();
  LoadOptions();  // opens the display
  pf::Cls();
  // Set before the first picture is loaded, so that the built-in pictures get their handle at the
  // centre.
  pf::SetAutoMidHandle(true);
  pf::SeedRnd(pf::MilliSecs());
  // The object lists and fixed tables exist from program start.
  LoadGameTexts();
  LoadSplashPictures();
  PlayLogoSequence();
  // Switches the mask colour to red for the groups loaded after it, until
  // LoadScreenAndHeroPictures brings back black, so these calls cannot be reordered freely.
  LoadLoadingBarPicture();
  // The values passed during start-up are steps that add up to 100.
  DrawLoadingBar(0);
  LoadEffectAndShotPictures();
  DrawLoadingBar(10);
  FillHeroAnimTable();
  DrawLoadingBar(20);
  LoadPhotoPicture();
  DrawLoadingBar(20);
  LoadGoalPictures();
  DrawLoadingBar(20);
  LoadScreenAndHeroPictures();
  DrawLoadingBar(20);
  LoadBuiltinSounds();
  // A close request made during start-up is dropped.
  pf::PollEvents();
  pf::CloseRequested();
  pf::FlushKeys();
  pf::FlushMouse();
  DrawLoadingBar(10);
  LoadHighScores();
  SaveEnabled = 1;
  ScanWorlds();
  LastMouseX = 512;
  LastMouseY = 420;
  pf::MoveMouse(512, 420);
  SetMusic(0);
  SelectSlot(CurrentSlot);
  SetScreen("pretitle");
  // Drops presses made while scores and worlds were loading, so they do not act on the first
  // screen.
  pf::FlushKeys();
  pf::FlushMouse();
  RunMainLoop();
  ExitProgram();
}

int32_t PollAppEvents() {
  int32_t result = 1;
  // SIGTERM or SIGHUP (logout, shutdown): a close from outside, as from the
  // task bar while inactive; no question.
  if (pf::CloseSignalled()) SaveAndExit();
  if (pf::CloseRequested()) {
    // The flag is still set from an earlier poll that found the window inactive; this function
    // sets it below but does not clear it.
    if (MusicPaused != 0) {
      // Closed from outside while inactive (the task bar): no question.
      SaveAndExit();
    }
    // The question's own wait polls again, so a second request opens a second question inside the
    // first. Requests at depth 0, 1 and 2 ask; one at depth 3 is ignored.
    if (closeQuestions < 3) {
      bool yes = false;
      {
        CloseQuestion asking;
        yes = AskYesNo(GetText(2, "other")) == 1;
      }
      if (yes) SaveAndExit();
    }
  }
  if (pf::AppInactive()) {
    result = 0;
    if (WorldMapOn == 0 && ScreenName == "game") SetScreen("main");
  }
  // While the flag stays set, later polls do not pause the channel again. It is set even when
  // there is no channel.
  if (result == 0 && MusicPaused == 0) {
    MusicPaused = 1;
    if (MusicChannel) pf::PauseChannel(MusicChannel);
  }
  return result;
}

void ExitProgram(int32_t status) {
  pf::Flip();
  pf::Cls();
  pf::CloseDisplay();
  // Only regular files are handed to the desktop.
  if (pf::GetFileType("play.url") == pf::FileType::File) pf::OpenWithDesktop("play.url");
  if (pf::GetFileType("fscommand\\launcher") == pf::FileType::File)
    pf::OpenWithDesktop("fscommand\\launcher");
  // ProgramExit does not derive from std::exception, so handlers for that type let it pass; a
  // catch-all on the way has to rethrow it.
  throw ProgramExit{status};
}
