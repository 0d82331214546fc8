// The menus played through on the built demo data, in-process on the headless
// backend: the first name, a second profile by the name panel, the options,
// the cups and the statistics room, then quitting from the title.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/game_main.h"
#include "frame/game_state.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/userdir.h"
#include "support/menu_screens_fixture.h"
#include "world/save_slots.h"

#ifdef VORLEN_GAME_DIR

namespace {

namespace hl = pf::headless;
using testsupport::DrawnText;

constexpr int kEnter = 13, kEsc = 27, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int kA = 65, kY = 89;

// One step of the route: it waits until ready() holds, then act() runs, and
// the next step waits at least three polls, so that every frame sees one
// input.
struct Step {
  const char* what;
  std::function<bool()> ready;
  std::function<void()> act;
};

class MenuRoute : public testsupport::MenuScreensTest {
 protected:
  static bool Shows(const std::string& text) {
    return FindText(TextsOf(hl::LastPresentedFrame()), text) != nullptr;
  }
  static std::function<bool()> On(const char* screen) {
    return [screen] { return ScreenName == screen; };
  }
  static std::function<void()> Press(int vk) {
    return [vk] { hl::PressKey(vk); };
  }
  static std::function<bool()> Always() {
    return [] { return true; };
  }
};

TEST_F(MenuRoute, ProfilesOptionsCupsAndTheStatisticsRoom) {
  ResetGameState();  // as at program start
  pf::SetGameFolder(VORLEN_GAME_DIR);
  bool greeted = false, roomShowsName = false;
  const auto naming = [] { return Shows("enteryourname"); };
  const std::vector<Step> route = {
      {"first name", naming, [] { hl::TypeText("ann"); }},
      {"", Always(), Press(kEnter)},
      {"name panel", On("title"), [] { hl::ClickMouse(1, 700, 90); }},
      {"slot 2", On("players"), Press(kDown)},
      {"", Always(), Press(kEnter)},
      {"second name", naming, [] { hl::TypeText("zed"); }},
      {"", Always(), Press(kEnter)},
      {"greeting", [] { return ScreenName == "title" && Shows("welcome,zed"); },
       [&] { greeted = true; }},
      {"", Always(), Press(kDown)},
      {"", Always(), Press(kDown)},
      {"options", Always(), Press(kEnter)},
      {"volume", On("options"), Press(kRight)},
      {"", Always(), Press(kEnter)},
      {"jump", Always(), Press(kLeft)},
      {"", Always(), Press(kDown)},
      {"", Always(), Press(kDown)},
      {"", Always(), Press(kEnter)},
      {"key prompt", [] { return Shows("key?"); }, Press(kA)},
      {"back", [] { return KeyJump == kA; }, Press(kEsc)},
      {"cups", On("title"), Press(kDown)},
      {"", Always(), Press(kEnter)},
      {"magic room", On("cups"), [] { hl::HoldKey(kRight); }},
      {"", Always(), [] { hl::ReleaseKey(kRight); }},
      {"", Always(), Press(kEnter)},
      {"statistics", [] { return ScreenName == "mroom" && Shows("name............zed"); },
       [&] { roomShowsName = true; }},
      {"", Always(), Press(kEsc)},
      {"cups again", On("cups"), Press(kEsc)},
      {"quit", On("title"), Press(kUp)},
      {"", Always(), Press(kEnter)},
      {"", Always(), Press(kY)},
  };
  size_t next = 0;
  int readyAt = 0;
  bool timedOut = false;
  hl::SetPollHook([&](int poll) {
    // Thrown through every modal loop, so a route that gets stuck ends.
    if (poll > 6000) throw testsupport::RunawayLoop{poll};
    if (next >= route.size() || poll < readyAt || !route[next].ready()) return;
    route[next].act();
    ++next;
    readyAt = poll + 3;
  });
  int status = -1;
  try {
    GameMain();
  } catch (const ProgramExit& e) {
    status = e.status;
  } catch (const testsupport::RunawayLoop&) {
    timedOut = true;
  }
  ASSERT_FALSE(timedOut) << "stuck before: " << (next < route.size() ? route[next].what : "the end")
                         << " (" << next << ")";
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(greeted);
  EXPECT_TRUE(roomShowsName);
  EXPECT_EQ(CurrentSlot, 2);
  EXPECT_EQ(MusicVolume, 75);
  const std::vector<int32_t> options = Int32s(ReadUserFile("options.dat"));
  ASSERT_EQ(options.size(), 14u);
  EXPECT_EQ(options[0], 75);
  EXPECT_EQ(options[6], 65);
  EXPECT_EQ(options[11], 2);
  AppDataDir = pf::UserFolder();
  ReadSlotTitles();
  EXPECT_EQ(SlotTitles[1], "ann");
  EXPECT_EQ(SlotTitles[2], "zed");
}

}  // namespace

#endif
