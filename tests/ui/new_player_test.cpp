// A first run played through, in-process on the headless backend: the name
// entry of the empty slot, the fade into the title, play, the pause menu and
// the quit question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "platform/headless.h"
#include "platform/userdir.h"
#include "support/game_fixture.h"
#include "world/save_slots.h"

namespace {

namespace hl = pf::headless;

constexpr int kEnter = 13, kEsc = 27, kUp = 38, kDown = 40, kY = 89;

class NewPlayer : public testsupport::GameTest {
 protected:
  // One scripted press at a time, two polls apart, so each frame sees one.
  bool Ready(int poll) const { return poll >= nextAction; }
  void Act(int poll, int vk) {
    hl::PressKey(vk);
    nextAction = poll + 3;
  }
  int nextAction = 0;
  std::vector<std::string> screens;
};

TEST_F(NewPlayer, NamesTheSlotPlaysPausesAndQuits) {
  ResetGameState();  // as at program start
  enum Phase { kName, kTyped, kTitle, kGame, kPause, kPauseDown, kPauseQuit, kTitleAgain, kAsked };
  Phase phase = kName;
  int typedAt = 0;
  bool timedOut = false;
  hl::SetPollHook([&](int poll) {
    if (screens.empty() || screens.back() != ScreenName) screens.push_back(ScreenName);
    if (poll > 4000) {
      timedOut = true;
      QuitGame = 1;
      hl::PressKey(kEnter);
      return;
    }
    if (!Ready(poll)) return;
    switch (phase) {
      case kName:
        // The name entry shows the logo in the middle of the screen.
        for (const auto& c : hl::LastPresentedFrame()) {
          if (ScreenName.empty() && c.picture == LogoImage && c.x == 512.0f && c.y == 384.0f) {
            hl::TypeText("ann");
            typedAt = poll;
            phase = kTyped;
            break;
          }
        }
        break;
      case kTyped:
        if (poll > typedAt + 5) {
          Act(poll, kEnter);
          phase = kTitle;
        }
        break;
      case kTitle:
        if (ScreenName == "title") {
          Act(poll, kEnter);  // "play"
          phase = kGame;
        }
        break;
      case kGame:
        if (ScreenName == "game") {
          Act(poll, kEsc);
          phase = kPause;
        }
        break;
      case kPause:
        if (ScreenName == "main") {
          Act(poll, kDown);
          phase = kPauseDown;
        }
        break;
      case kPauseDown:
        Act(poll, kDown);
        phase = kPauseQuit;
        break;
      case kPauseQuit:
        Act(poll, kEnter);  // quit to the title
        phase = kTitleAgain;
        break;
      case kTitleAgain:
        if (ScreenName == "title") {
          Act(poll, kUp);  // wraps to "quit"
          phase = kAsked;
          nextAction = poll + 3;
        }
        break;
      case kAsked:
        if (MenuCursor == 4 && poll == nextAction) hl::PressKey(kEnter);
        if (poll > nextAction + 2) hl::PressKey(kY);  // answers the quit question
        break;
    }
  });
  int status = -1;
  try {
    GameMain();
  } catch (const ProgramExit& e) {
    status = e.status;
  }
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(PlayerName, "ann");
  // "select" shows while the world's loading bar is drawn.
  const std::vector<std::string> expected = {"pretitle", "title", "select", "game",
                                             "main",     "pretitle", "title"};
  std::vector<std::string> seen;
  for (const std::string& s : screens)
    if (!s.empty()) seen.push_back(s);
  EXPECT_EQ(seen, expected);
  // The slot carries the typed name, and the options were saved on the way out.
  AppDataDir = pf::UserFolder();
  ReadSlotTitles();
  EXPECT_EQ(SlotTitles[1], "ann");
  EXPECT_TRUE(std::filesystem::exists(AppDataDir + "options.dat"));
}

}  // namespace
