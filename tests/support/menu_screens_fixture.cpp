/*
 * Prepares the global pictures and text sets that the screens read, then lets a test act as the
 * player by queueing input events and polling once. The pictures and lines live in globals, so the
 * base set-up runs first and this one adds to it. The input helpers each end in a single poll, so
 * their events are taken in before they return. WriteSlot borrows the globals of the running game
 * for one save and puts them back.
 */
#include "support/menu_screens_fixture.h"

#include <memory>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "world/save_slots.h"

namespace testsupport {

namespace hl = pf::headless;

namespace {

// The handle is moved to the middle, so a draw position names the picture's centre whatever its
// size.
pf::Picture Sized(int w, int h, int frames = 1) {
  pf::Picture p = pf::CreatePicture(w, h, frames);
  pf::MidHandlePicture(p);
  return p;
}

}  // namespace

void MenuScreensTest::SetUp() {
  MenuTest::SetUp();
  MagicPicture = Sized(1024, 768);
  NewSlotImage = Sized(120, 20);
  ColonImage = Sized(60, 60);
  PhotoImage = Sized(70, 70);
  ButtImage = Sized(24, 24);
  TickImage = Sized(24, 24);
  KeyGlyphImage = Sized(48, 18, 110);
  HeroImage = Sized(78, 78, 64);
  SetTextLine("player", 1, "profiles");
  SetTextLine("player", 2, "hint");
  SetTextLine("other", 5, "presskey");
  SetTextLine("other", 6, "pressbutton");
  SetTextLine("other", 10, "delete?");
  SetTextLine("score", 1, "best");
  const char* const magic[] = {"", "cupsroom", "holdacup", "magicroom", "back"};
  for (int i = 1; i <= 4; ++i) SetTextLine("magic", i, magic[i]);
  const char* const stat[] = {"",      "name",  "cups", "rating", "score", "gold",  "tickets", "time",
                              "wins",  "lost",  "found", "great", "bags",  "coins", "keys"};
  for (int i = 1; i <= 14; ++i) SetTextLine("stat", i, stat[i]);
  const char* const pro[] = {"",      "skills", "dj",     "air",  "shield", "kungfu", "notyours",
                             "findit", "eye",   "speed",  "jump", "chi",    "ninja",  "fall"};
  for (int i = 1; i <= 13; ++i) SetTextLine("pro", i, pro[i]);
  SetTextLine("rare", 1, "doublecup");
  SetTextLine("rare", 3, "watercup");
  const char* const options[] = {"",       "settings", "music",  "effects", "fullscreen",
                                 "size",   "pointer",  "players", "defaults", "keys",
                                 "left",   "right",    "jump",   "use",     "mouse",
                                 "mjump",  "muse"};
  for (int i = 1; i <= 16; ++i) SetTextLine("options", i, options[i]);
}

void MenuScreensTest::TapKey(int vk) {
  hl::InputEvent e;
  e.type = hl::InputEvent::KeyPress;
  e.code = vk;
  hl::QueueInput(e);
  // Only the type changes, so the release carries the same key code. Both events wait for the one
  // poll below; a poll between them would show the key as held.
  e.type = hl::InputEvent::KeyRelease;
  hl::QueueInput(e);
  pf::PollEvents();
}

void MenuScreensTest::TapButton(int button) {
  hl::InputEvent e;
  e.type = hl::InputEvent::ButtonPress;
  e.code = button;
  // The event carries the pointer's present position, so the click does not move the pointer.
  e.x = pf::MouseX();
  e.y = pf::MouseY();
  hl::QueueInput(e);
  e.type = hl::InputEvent::ButtonRelease;
  hl::QueueInput(e);
  pf::PollEvents();
}

// Queues one event per call, so a pressed button stays down through later polls until a call with
// down false.
void MenuScreensTest::HoldButton(int button, bool down) {
  hl::InputEvent e;
  e.type = down ? hl::InputEvent::ButtonPress : hl::InputEvent::ButtonRelease;
  e.code = button;
  e.x = pf::MouseX();
  e.y = pf::MouseY();
  hl::QueueInput(e);
  pf::PollEvents();
}

void MenuScreensTest::WriteSlot(int n, const std::string& name, const std::vector<int>& cups) {
  // These are copies, because the globals themselves are overwritten before the save.
  const std::string keptFolder = SlotFolder, keptName = PlayerName;
  const auto keptCups = Cups;
  const int32_t keptSave = SaveEnabled;
  EnsureSaveFolder();
  SlotFolder = AppDataDir + "save\\save " + std::to_string(n);
  pf::CreateFolder(SlotFolder);
  PlayerName = name;
  Cups.fill(0);
  // Cup numbers index the array directly: {2, 5} sets Cups[2] and Cups[5] and leaves the others 0.
  // A number must lie within the array; a repeated one changes nothing.
  for (int c : cups) Cups[static_cast<size_t>(c)] = 1;
  SaveEnabled = 1;
  SaveSlot();
  SlotFolder = keptFolder;
  PlayerName = keptName;
  Cups = keptCups;
  SaveEnabled = keptSave;
}

// Overwrites the line in the first set of that name, or appends a new set with just this line
// filled. Later calls with the same name therefore share one set.
void MenuScreensTest::SetTextLine(const std::string& set, int line, const std::string& text) {
  for (const auto& s : GameTextSets) {
    if (s->name == set) {
      s->mass[static_cast<size_t>(line)] = text;
      return;
    }
  }
  auto s = std::make_shared<TXType>();
  s->name = set;
  s->mass[static_cast<size_t>(line)] = text;
  GameTextSets.Append(s);
}

// The step is relative to the present time, so repeated calls add up: from 5000 the clock goes to
// 6000, then 7000.
void MenuScreensTest::PastSoundGuards() { pf::SetManualTime(pf::MilliSecs() + 1000); }

}  // namespace testsupport
