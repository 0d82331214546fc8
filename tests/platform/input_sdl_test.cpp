// The SDL input backend: its key table, and SDL events read by PollEvents
// under the dummy video driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "platform/input.h"
#include "platform/input_internal.h"
#include "platform/system.h"
#include "support/sdl_events.h"

namespace {

using testsupport::ScancodeNamed;

// Checks the SDL backend in two ways: its table from scancodes to virtual keys, and the input
// state that results from events pushed into SDL's own queue. The table tests use kExpectedKeys in
// both directions, so a listed key must map to its code and an unlisted scancode to 0. The event
// tests push first, call PollEvents, and then read keys, characters, buttons, focus and close
// requests through pf. Reading a hit count, a character or a close request uses it up, so the
// order of the reads matters.
struct NamedKey {
  const char* sdlName;
  // Not unique in the table: Return and Keypad Enter both give 13, while left and right modifiers
  // have codes of their own.
  int vk;
};

// Every key the game may ask for, by SDL's own name for it.
const NamedKey kExpectedKeys[] = {
    {"A", 65}, {"B", 66}, {"C", 67}, {"D", 68}, {"E", 69}, {"F", 70}, {"G", 71}, {"H", 72}, {"I", 73},
    {"J", 74}, {"K", 75}, {"L", 76}, {"M", 77}, {"N", 78}, {"O", 79}, {"P", 80}, {"Q", 81}, {"R", 82},
    {"S", 83}, {"T", 84}, {"U", 85}, {"V", 86}, {"W", 87}, {"X", 88}, {"Y", 89}, {"Z", 90},
    {"0", 48}, {"1", 49}, {"2", 50}, {"3", 51}, {"4", 52}, {"5", 53}, {"6", 54}, {"7", 55}, {"8", 56}, {"9", 57},
    {"F1", 112}, {"F2", 113}, {"F3", 114}, {"F4", 115}, {"F5", 116}, {"F6", 117},
    {"F7", 118}, {"F8", 119}, {"F9", 120}, {"F10", 121}, {"F11", 122}, {"F12", 123},
    {"Left", 37}, {"Up", 38}, {"Right", 39}, {"Down", 40},
    {"Keypad 0", 96}, {"Keypad 1", 97}, {"Keypad 2", 98}, {"Keypad 3", 99}, {"Keypad 4", 100},
    {"Keypad 5", 101}, {"Keypad 6", 102}, {"Keypad 7", 103}, {"Keypad 8", 104}, {"Keypad 9", 105},
    {"Keypad *", 106}, {"Keypad +", 107}, {"Keypad -", 109}, {"Keypad .", 110}, {"Keypad /", 111},
    {"Return", 13}, {"Keypad Enter", 13}, {"Escape", 27}, {"Space", 32}, {"Backspace", 8}, {"Tab", 9},
    {"Insert", 45}, {"Delete", 46}, {"Home", 36}, {"End", 35}, {"PageUp", 33}, {"PageDown", 34},
    {"CapsLock", 20}, {"Left Shift", 160}, {"Right Shift", 161}, {"Left Ctrl", 162}, {"Right Ctrl", 163},
    {"Left Alt", 164}, {"Right Alt", 165},
    {";", 186}, {"=", 187}, {",", 188}, {"-", 189}, {".", 190}, {"/", 191}, {"`", 192},
    {"[", 219}, {"\\", 220}, {"]", 221}, {"'", 222},
    {"Clear", 12}, {"Pause", 19}, {"PrintScreen", 44}, {"Help", 47}, {"Left GUI", 91}, {"Right GUI", 92},
    {"Application", 93}, {"Numlock", 144}, {"ScrollLock", 145},
};

TEST(SdlKeyTable, MapsEveryKeyTheGameNames) {
  for (const NamedKey& k : kExpectedKeys) {
    int scancode = ScancodeNamed(k.sdlName);
    // Fatal, because 0 means that SDL does not know the name, and the check below would then look
    // at the wrong scancode.
    ASSERT_NE(scancode, 0) << "SDL knows no key named " << k.sdlName;
    EXPECT_EQ(pf::detail::VirtualKeyOfScancode(scancode), k.vk) << k.sdlName;
  }
}

TEST(SdlKeyTable, NoOtherScancodeGivesAVirtualKey) {
  // The table turned around, so that the loop can visit each scancode below the limit and expect 0
  // wherever no entry exists.
  std::map<int, int> expectedOfScancode;
  for (const NamedKey& k : kExpectedKeys) expectedOfScancode[ScancodeNamed(k.sdlName)] = k.vk;
  expectedOfScancode[100] = 226;  // the extra key of ISO keyboards, which SDL leaves unnamed
  std::map<int, int> scancodesOfKey;
  for (int sc = 0; sc < pf::detail::ScancodeLimit(); ++sc) {
    int vk = pf::detail::VirtualKeyOfScancode(sc);
    auto it = expectedOfScancode.find(sc);
    EXPECT_EQ(vk, it == expectedOfScancode.end() ? 0 : it->second) << "scancode " << sc;
    if (vk != 0) ++scancodesOfKey[vk];
  }
  // Key 13 is reached from Return and from Keypad Enter. Each other key must have exactly one
  // scancode, which catches two physical keys mapped to the same code.
  for (auto [vk, count] : scancodesOfKey) EXPECT_EQ(count, vk == 13 ? 2 : 1) << "virtual key " << vk;
  // The limit is exclusive: -1 and the limit itself lie just outside the table and must read as no
  // key.
  EXPECT_EQ(pf::detail::VirtualKeyOfScancode(-1), 0);
  EXPECT_EQ(pf::detail::VirtualKeyOfScancode(pf::detail::ScancodeLimit()), 0);
}

class SdlInput : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already chosen in the environment. This has to come before
    // InitPlatform, since SDL picks its video driver when it starts.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_TRUE(pf::InitPlatform(pf::Backend::Sdl));
    pf::PollEvents();  // whatever SDL reported on its own start
    // The flushes follow the poll because the poll is what turns waiting events into key and mouse
    // state.
    pf::FlushKeys();
    pf::FlushMouse();
    // Called for its side effect: reading clears a close request left by the first poll.
    pf::CloseRequested();
  }
  void TearDown() override { pf::ShutdownPlatform(); }

  // Queues the event and no more; a test must call PollEvents before it can see the effect.
  static void Key(const char* name, bool down, bool repeat = false) {
    testsupport::PushKeyEvent(ScancodeNamed(name), down, repeat);
  }
};

TEST_F(SdlInput, KeyPressesAreHitsAndHeldStates) {
  Key("Y", true);
  Key("Y", false);
  Key("Y", true);
  Key("Right Shift", true);
  // One poll applies all four events in order. Y goes down, up and down again, which makes two
  // hits and leaves it held.
  pf::PollEvents();
  EXPECT_EQ(pf::KeyHit(89), 2);
  EXPECT_TRUE(pf::KeyDown(89));
  EXPECT_TRUE(pf::KeyDown(161));
  // 16 is the generic Shift, held here through the right one alone; the left one, 160, stays up.
  EXPECT_TRUE(pf::KeyDown(16));
  EXPECT_FALSE(pf::KeyDown(160));
  Key("Y", false);
  pf::PollEvents();
  EXPECT_FALSE(pf::KeyDown(89));
}

TEST_F(SdlInput, RepeatsAreNoPressesAndDoNotUndoAFlush) {
  Key("Space", true);
  pf::PollEvents();
  EXPECT_EQ(pf::KeyHit(32), 1);
  Key("Space", true, true);
  pf::PollEvents();
  EXPECT_EQ(pf::KeyHit(32), 0);
  // The flush drops the held state while the key is still physically down. SDL keeps sending
  // repeats in that case, and they must not bring the state back.
  pf::FlushKeys();
  Key("Space", true, true);
  pf::PollEvents();
  EXPECT_FALSE(pf::KeyDown(32)) << "down again only after a new press";
  Key("Space", false);
  Key("Space", true);
  pf::PollEvents();
  EXPECT_TRUE(pf::KeyDown(32));
}

TEST_F(SdlInput, TypedCyrillicBecomesCodePage1251) {
  // Each Cyrillic letter is two bytes in UTF-8 and one in the result: D0 9F becomes CF. The last
  // two letters lie outside the contiguous alphabet block in both encodings, so a fixed offset
  // would not convert them.
  testsupport::PushTextEvent("Abc \xD0\x9F\xD1\x80\xD0\xB8\xD0\x81\xD1\x91");  // "Abc ПриЁё"
  pf::PollEvents();
  const int expected[] = {'A', 'b', 'c', ' ', 0xCF, 0xF0, 0xE8, 0xA8, 0xB8};
  for (int e : expected) EXPECT_EQ(pf::GetChar(), e);
  EXPECT_EQ(pf::GetChar(), 0);
}

TEST_F(SdlInput, BackspaceEnterAndTabAreTypedToo) {
  // These characters come from key events, not text events. A repeat types again although it is
  // not a new hit, and Escape types nothing.
  Key("Backspace", true);
  Key("Backspace", true, true);  // held: types again
  Key("Return", true);
  Key("Keypad Enter", true);
  Key("Tab", true);
  Key("Escape", true);
  pf::PollEvents();
  for (int e : {8, 8, 13, 13, 9}) EXPECT_EQ(pf::GetChar(), e);
  EXPECT_EQ(pf::GetChar(), 0);
}

TEST_F(SdlInput, MouseButtonsArePositionedLeftRightMiddle) {
  testsupport::PushMouseMotionEvent(33, 44);
  pf::PollEvents();
  EXPECT_EQ(pf::MouseX(), 33);
  EXPECT_EQ(pf::MouseY(), 44);
  // The numbering differs: SDL's 2 is read as button 3, and SDL's 3 as button 2.
  testsupport::PushMouseButtonEvent(2, true, 50, 60);  // SDL's middle button
  testsupport::PushMouseButtonEvent(3, true, 50, 60);  // SDL's right button
  pf::PollEvents();
  // No motion event was sent for this position; the button events carry it themselves.
  EXPECT_EQ(pf::MouseX(), 50);
  EXPECT_EQ(pf::MouseY(), 60);
  EXPECT_EQ(pf::MouseHit(3), 1);
  EXPECT_EQ(pf::MouseHit(2), 1);
  EXPECT_EQ(pf::MouseHit(1), 0);
  EXPECT_TRUE(pf::MouseDown(3));
  testsupport::PushMouseButtonEvent(2, false, 50, 60);
  testsupport::PushMouseButtonEvent(1, true, 50, 60);
  pf::PollEvents();
  EXPECT_FALSE(pf::MouseDown(3));
  EXPECT_TRUE(pf::MouseDown(2));
  EXPECT_TRUE(pf::MouseDown(1));
}

TEST_F(SdlInput, QuitAndWindowCloseAreCloseRequests) {
  testsupport::PushQuitEvent();
  pf::PollEvents();
  EXPECT_TRUE(pf::CloseRequested());
  EXPECT_FALSE(pf::CloseRequested());
  testsupport::PushWindowEvent(testsupport::WindowChange::Close);
  pf::PollEvents();
  EXPECT_TRUE(pf::CloseRequested());
  EXPECT_FALSE(pf::CloseRequested());
}

TEST_F(SdlInput, LostFocusOrMinimisedIsInactiveUntilFocusReturns) {
  using testsupport::WindowChange;
  for (WindowChange away : {WindowChange::FocusLost, WindowChange::Minimized}) {
    testsupport::PushWindowEvent(away);
    pf::PollEvents();
    EXPECT_TRUE(pf::AppInactive());
    // Gaining focus is enough to end both states; no separate restore event is needed after
    // minimising.
    testsupport::PushWindowEvent(WindowChange::FocusGained);
    pf::PollEvents();
    EXPECT_FALSE(pf::AppInactive());
  }
}

TEST_F(SdlInput, EventsWaitForThePoll) {
  Key("N", true);
  testsupport::PushQuitEvent();
  EXPECT_FALSE(pf::KeyDown(78));
  EXPECT_FALSE(pf::CloseRequested());
  pf::PollEvents();
  EXPECT_TRUE(pf::KeyDown(78));
  EXPECT_TRUE(pf::CloseRequested());
}

}  // namespace
