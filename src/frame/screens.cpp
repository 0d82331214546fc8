/*
 * Runs the program as a set of named screens, with ScreenName as the shared state. A main-loop
 * pass polls events and input, then Dispatch compares ScreenName and runs one branch, which may
 * call SetScreen. SetScreen flushes input, stores the name and runs the entry action, which
 * prepares things such as the cursor, fade counter, tint or level. A switch made inside a branch
 * therefore gets its first frame on the next pass. ShowCutscene and ShowHelp fill in their content
 * before they switch.
 */
#include "frame/screens.h"

#include "frame/builtin_images.h"
#include "frame/clocks.h"
#include "frame/game_frame.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "frame/input_utils.h"
#include "frame/sound.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/resources.h"
#include "ui/level_drawing.h"
#include "ui/menu_common.h"
#include "ui/menus.h"
#include "world/high_scores.h"
#include "world/level_file.h"
#include "world/options_file.h"
#include "world/save_slots.h"
#include "world/world_loader.h"

namespace {

constexpr int kVkEnter = 13, kVkEsc = 27, kVkSpace = 32;
constexpr int kRightButton = 2;

void LoadTitlePictureOnce() {
  if (!TitlePicture) TitlePicture = pf::LoadPicture(pf::Embedded("draw\\backx.jpg"));
}

// The entry of the options and magic-room screens: the hero stands as a
// mannequin in the middle of the screen.
void PoseHeroForMenu() {
  HeroX = 500.0f;
  HeroY = 500.0f;
  SetTint(255, 255, 255);
  HeroAct = 14;
  HeroMaxFrame = HeroAnimTable[14][0];
  HeroFrame = 1.0f;
}

void RunEntryAction(const std::string& name) {
  if (name == "pretitle") {
    LoadTitlePictureOnce();
    FadeCounter = 255;
    SetMusic(0);
  } else if (name == "title") {
    MenuCursor = 1;
  } else if (name == "preplayers") {
    LoadTitlePictureOnce();
    ReadSlotTitles();
    FadeCounter = 200;
  } else if (name == "players") {
    MenuCursor = CurrentSlot;
  } else if (name == "options") {
    PoseHeroForMenu();
    HeroGrab = 0;
    MenuCursor = 8;
  } else if (name == "cups") {
    MenuCursor = 0;
  } else if (name == "mroom") {
    PoseHeroForMenu();
    MenuCursor = 0;
  } else if (name == "select") {
    LoadTitlePictureOnce();
    PlaySfx("select", 0);
    // The world is loaded before its progress is restored, and StartLevel is read after both, so a
    // value they set is the one used.
    LoadWorld(0);
    RestoreWorldProgress();
    LoadLevel(StartLevel);
    // Straight into play: no flush and no second entry action.
    ScreenName = "game";
    SetTint(255, 255, 255);
  } else if (name == "game") {
    SetTint(255, 255, 255);
  } else if (name == "main") {
    MenuCursor = 1;
    // Darkens the level drawn behind the pause menu to about half; entering "game" sets the tint
    // back to 255.
    SetTint(125, 125, 125);
  } else if (name == "gameover") {
    SaveSlot();
    InsertHighScore(Score);
    LoadTitlePictureOnce();
    FadeCounter = 255;
    SetMusic(1);
  } else if (name == "wind") {
    ScreenStartTime = pf::MilliSecs();
    PlaySfx("logo", 0);
  }
  // "rating", "help", "cutscene" and unknown names: no entry action.
}

// The fade of "pretitle" and "preplayers": 6 a pass, then the next screen.
void RunFadeInto(const char* next) {
  // From 255 the counter falls for 43 passes to -3 and the 44th pass switches; from 200 it falls
  // for 34 passes to -4 and the 35th switches.
  if (FadeCounter > 0) {
    FadeCounter -= 6;
  } else {
    SetScreen(next);
    // Runs after the entry action of the next screen, so a fade value set there would be wiped;
    // "title" and "players" set none.
    FadeCounter = 0;
  }
}

// Leaves to screen when the key or button was hit; later tests of the same
// pass find the hits flushed.
bool LeaveOnKey(int vk, const char* screen) {
  if (pf::KeyHit(vk) == 0) return false;
  SetScreen(screen);
  PlaySfx("unselect", 0);
  return true;
}
bool LeaveOnButton(int button, const char* screen) {
  if (pf::MouseHit(button) == 0) return false;
  SetScreen(screen);
  PlaySfx("unselect", 0);
  return true;
}

void RunGameOverScreen() {
  DrawGameOver();
  // The last step overshoots from 3 to -3, so the else branch brings the counter to exactly 0.
  // Held inputs count only from then on, so a key still down from play cannot end the screen
  // during the fade.
  if (FadeCounter > 0)
    FadeCounter -= 6;
  else
    FadeCounter = 0;
  if (FadeCounter == 0 && PollInputMode(1) != 0) {
    LoadLevel(StartLevel);
    SetScreen("game");
  }
}

void Dispatch() {
  const std::string& s = ScreenName;
  if (s == "cups") {
    UpdateCupsScreen();
    if (!LeaveOnKey(kVkSpace, "pretitle")) LeaveOnButton(kRightButton, "pretitle");
  } else if (s == "rating") {
    UpdateRatingScreen();
  } else if (s == "help") {
    UpdateHelpScreen();
  } else if (s == "cutscene") {
    UpdateCutsceneScreen();
  } else if (s == "wind") {
    UpdateWindScreen();
  } else if (s == "options") {
    UpdateOptionsScreen();
    DrawMenuPointer();
    bool leave = pf::KeyHit(kVkEsc) != 0;
    if (!leave) leave = pf::MouseHit(kRightButton) != 0;
    if (leave) {
      SaveOptions();
      SetScreen("pretitle");
      PlaySfx("unselect", 0);
    }
  } else if (s == "mroom") {
    TickGameClock();
    UpdateMagicRoomScreen();
    if (!LeaveOnKey(kVkEnter, "cups") && !LeaveOnKey(kVkSpace, "cups"))
      LeaveOnButton(kRightButton, "cups");
  } else if (s == "preplayers") {
    DrawPlayerListIntro();
    RunFadeInto("players");
  } else if (s == "players") {
    UpdatePlayerList();
  } else if (s == "gameover") {
    RunGameOverScreen();
  } else if (s == "pretitle") {
    DrawPretitle();
    RunFadeInto("title");
  } else if (s == "title") {
    UpdateTitleMenu();
  } else if (s == "main") {
    DrawLevel();
    UpdatePauseMenu();
    LeaveOnKey(kVkEsc, "game");
  } else if (s == "game") {
    RunGameFrame();
  }
}

}  // namespace

int32_t SetScreen(const std::string& name) {
  // Drops pending hits, so the key press that caused the switch cannot also act on the new screen.
  pf::FlushKeys();
  pf::FlushMouse();
  // Stored before the entry action, because "select" replaces it with "game" and that later value
  // must stand.
  ScreenName = name;
  RunEntryAction(name);
  return 0;
}

int32_t SetTint(int32_t red, int32_t green, int32_t blue) {
  TintRed = red;
  TintGreen = green;
  TintBlue = blue;
  return 0;
}

int32_t ShowCutscene(int32_t n) {
  CutscenePicture.reset();
  const std::string* folder = nullptr;
  if (auto* row = ElementAt(WorldTable, CurrentWorld)) folder = &(*row)[0];
  if (folder != nullptr) {
    const std::string path = "world\\" + *folder + "\\cutscene\\" + std::to_string(n) + ".jpg";
    if (pf::GetFileType(path) == pf::FileType::File) CutscenePicture = pf::LoadPicture(path);
  }
  // HeroCollisionImage fills in when the world is outside the table, the file is missing or
  // loading gave nothing.
  if (!CutscenePicture) CutscenePicture = HeroCollisionImage;
  // A number outside the table is still shown; it just cannot be marked.
  if (int32_t* seen = ElementAt(SceneFlags, n)) *seen = 1;
  SetScreen("cutscene");
  return 0;
}

int32_t ShowHelp(const std::string& label) {
  HelpText = label;
  SetScreen("help");
  return 0;
}

int32_t UpdateWindScreen() {
  const float s = UIScale;
  const int32_t t = pf::MilliSecs();
  pf::SetScale(s, s);
  // The background scrolls left half a design pixel per millisecond; one
  // copy's handle (its centre) lies on that point.
  pf::TilePicture(WindPicture, (512.0f - static_cast<float>(t) * 0.5f) * s, 384.0f * s);
  const int32_t shown = pf::MilliSecsSince(ScreenStartTime);
  // fx falls from 1024 to its floor of 500 in 1048 ms. Meanwhile the fly picture moves from -74 to
  // 450 and the cup from 1074 to 550, so they close in from opposite sides.
  int32_t fx = pf::ToInt(1024.0f - static_cast<float>(shown) * 0.5f);
  if (fx < 500) fx = 500;
  pf::DrawPicture(FlyImage, static_cast<float>(950 - fx) * s, 384.0f * s);
  pf::SetScale(2.0f * s, 2.0f * s);
  if (pf::Picture* cup = ElementAt(CupImages, LastCup))
    pf::DrawPicture(*cup, static_cast<float>(fx + 50) * s, 384.0f * s);
  if (shown > 3500) SetScreen("game");
  pf::SetScale(s, s);
  return 0;
}

namespace {
std::function<void()> gPassHook;
}  // namespace

void SetMainLoopPassHook(std::function<void()> hook) { gPassHook = std::move(hook); }

bool RunMainLoopPass() {
  if (gPassHook) gPassHook();
  // A pulse set to 1 during a pass becomes 2 at the start of the next and 0 at the start of the
  // one after. The order matters: with these two tests swapped, 1 would drop to 0 at once.
  if (PointerWarpPulse > 1) PointerWarpPulse = 0;
  if (PointerWarpPulse > 0) ++PointerWarpPulse;
  // On 0, input and screen work are skipped, but the pass still presents, sleeps and checks
  // QuitGame.
  if (PollAppEvents() != 0) {
    if (MusicPaused == 1 && MusicChannel) pf::ResumeChannel(MusicChannel);
    MusicPaused = 0;
    PollInputMode(0);
    Dispatch();
  }
  pf::Flip();
  pf::Delay(1);
  return QuitGame != 1;
}

void RunMainLoop() {
  while (RunMainLoopPass()) {
  }
}
