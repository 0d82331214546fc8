// Polled input through the headless backend's scripted queue.
#include <gtest/gtest.h>

#include <string>

#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {

namespace hl = pf::headless;
using Ev = hl::InputEvent;

// Scripts keyboard, mouse, focus and close events for the headless backend and checks what the
// polled input calls report. Events wait in a queue until PollEvents applies those due at that
// poll, which is numbered from 0 after a Reset. Hits, typed characters and close requests are used
// up by reading, while held keys and buttons, the pointer position and the inactive flag last
// until something changes them. Most tests use the hl shortcuts; this helper builds a raw event
// where the exact order or poll matters.
Ev Event(Ev::Type type, int code = 0, int x = 0, int y = 0) {
  Ev e;
  e.type = type;
  e.code = code;
  e.x = x;
  e.y = y;
  return e;
}

class HeadlessInput : public ::testing::Test {
 protected:
  // Reset also sets the poll count back to 0, which the tests with numbered polls rely on.
  void SetUp() override {
    ASSERT_TRUE(pf::InitPlatform(pf::Backend::Headless));
    hl::Reset();
  }
  void TearDown() override { pf::ShutdownPlatform(); }
};

TEST_F(HeadlessInput, PressKeyIsOneHitThenReleasedAtTheFollowingPoll) {
  // Queues a press for the next poll and the release for the one after, so a test sees the key
  // held for exactly one poll.
  hl::PressKey(89);
  EXPECT_EQ(pf::KeyHit(89), 0) << "nothing applies before the poll";
  pf::PollEvents();
  EXPECT_TRUE(pf::KeyDown(89));
  EXPECT_EQ(pf::KeyHit(89), 1);
  EXPECT_EQ(pf::KeyHit(89), 0) << "reading clears the hits";
  EXPECT_TRUE(pf::KeyDown(89)) << "reading does not consume the held state";
  pf::PollEvents();
  EXPECT_FALSE(pf::KeyDown(89));
  EXPECT_EQ(pf::KeyHit(89), 0);
  EXPECT_EQ(pf::KeyHit(78), 0) << "other keys untouched";
}

TEST_F(HeadlessInput, HitsCountEveryPressSinceTheLastRead) {
  // Three full presses inside one poll count as three hits although the key ends up released. The
  // PressKey below makes four, and its release is not due until a later poll, so the key reads as
  // down.
  for (int i = 0; i < 3; ++i) {
    hl::QueueInput(Event(Ev::KeyPress, 32));
    hl::QueueInput(Event(Ev::KeyRelease, 32));
  }
  pf::PollEvents();
  hl::PressKey(32);
  pf::PollEvents();
  EXPECT_EQ(pf::KeyHit(32), 4);
  EXPECT_TRUE(pf::KeyDown(32));
}

TEST_F(HeadlessInput, HeldKeyStaysDownUntilReleased) {
  hl::HoldKey(37);
  // Five polls with the key held still make one hit: the press counts, not the time it lasts.
  for (int i = 0; i < 5; ++i) pf::PollEvents();
  EXPECT_TRUE(pf::KeyDown(37));
  EXPECT_EQ(pf::KeyHit(37), 1);
  hl::ReleaseKey(37);
  pf::PollEvents();
  EXPECT_FALSE(pf::KeyDown(37));
}

TEST_F(HeadlessInput, EitherSideOfAModifierCountsAsTheGenericKey) {
  // Each pair appears in both orders, so either side is tested as the pressed one and as the
  // untouched one.
  struct Case {
    int side, other, generic;
  } cases[] = {{160, 161, 16}, {161, 160, 16}, {162, 163, 17}, {163, 162, 17}, {164, 165, 18}, {165, 164, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    hl::HoldKey(c.side);
    pf::PollEvents();
    EXPECT_TRUE(pf::KeyDown(c.side));
    EXPECT_FALSE(pf::KeyDown(c.other));
    EXPECT_TRUE(pf::KeyDown(c.generic));
    // One press counts for the generic key and for its side separately; reading the first does not
    // use up the second.
    EXPECT_EQ(pf::KeyHit(c.generic), 1);
    EXPECT_EQ(pf::KeyHit(c.side), 1);
    EXPECT_EQ(pf::KeyHit(c.other), 0);
    // Needed before the next case: with 160 still held, the case for 161 would find its other side
    // down.
    hl::ReleaseKey(c.side);
    pf::PollEvents();
    EXPECT_FALSE(pf::KeyDown(c.generic));
  }
}

TEST_F(HeadlessInput, FlushKeysForgetsHitsHeldKeysAndTypedCharacters) {
  hl::HoldKey(13);
  hl::HoldKey(65);
  hl::TypeText("ab");
  hl::ClickMouse(1, 10, 10);
  pf::PollEvents();
  pf::FlushKeys();
  EXPECT_EQ(pf::KeyHit(13), 0);
  EXPECT_FALSE(pf::KeyDown(13));
  EXPECT_EQ(pf::GetChar(), 0);
  EXPECT_EQ(pf::MouseHit(1), 1) << "the mouse is flushed separately";
  // Still physically held, but down again only when pressed anew.
  pf::PollEvents();
  EXPECT_FALSE(pf::KeyDown(13));
  // A new press counts even though no release was queued since the first one. Key 65 gets no such
  // press and stays up.
  hl::HoldKey(13);
  pf::PollEvents();
  EXPECT_TRUE(pf::KeyDown(13));
  EXPECT_EQ(pf::KeyHit(13), 1);
  EXPECT_FALSE(pf::KeyDown(65));
}

TEST_F(HeadlessInput, FlushMouseForgetsButtonHitsAndHeldButtons) {
  hl::QueueInput(Event(Ev::ButtonPress, 2));
  hl::HoldKey(40);
  pf::PollEvents();
  pf::FlushMouse();
  EXPECT_EQ(pf::MouseHit(2), 0);
  EXPECT_FALSE(pf::MouseDown(2));
  EXPECT_TRUE(pf::KeyDown(40)) << "keys are flushed separately";
  // Pressed again with no release in between; after a flush this counts as a new press.
  hl::QueueInput(Event(Ev::ButtonPress, 2));
  pf::PollEvents();
  EXPECT_TRUE(pf::MouseDown(2));
}

TEST_F(HeadlessInput, CodesOutOfRangeReadAsNothing) {
  // 0 and 256 sit just outside the valid codes 1 to 255. The presses are still queued and polled,
  // so the poll must cope with such codes as well as the readers.
  for (int vk : {-1, 0, 256, 1000}) {
    hl::HoldKey(vk);
    pf::PollEvents();
    EXPECT_EQ(pf::KeyHit(vk), 0);
    EXPECT_FALSE(pf::KeyDown(vk));
  }
  // Buttons run from 1 to 3, so 0 and 4 are the nearest codes outside.
  for (int b : {-1, 0, 4}) {
    hl::ClickMouse(b, 5, 5);
    pf::PollEvents();
    EXPECT_EQ(pf::MouseHit(b), 0);
    EXPECT_FALSE(pf::MouseDown(b));
  }
}

TEST_F(HeadlessInput, ClickMouseMovesPressesAndReleases) {
  hl::ClickMouse(3, 120, 45);
  pf::PollEvents();
  EXPECT_EQ(pf::MouseX(), 120);
  EXPECT_EQ(pf::MouseY(), 45);
  EXPECT_TRUE(pf::MouseDown(3));
  EXPECT_EQ(pf::MouseHit(3), 1);
  EXPECT_EQ(pf::MouseHit(1), 0);
  pf::PollEvents();
  EXPECT_FALSE(pf::MouseDown(3));
  EXPECT_EQ(pf::MouseHit(3), 0);
}

TEST_F(HeadlessInput, PointerStaysOnTheDisplay) {
  // The pointer's limits come from the open display: 640 by 480 allows x from 0 to 639 and y from
  // 0 to 479.
  ASSERT_TRUE(pf::OpenDisplay(640, 480, false, 0));
  pf::MoveMouse(300, 200);
  EXPECT_EQ(pf::MouseX(), 300) << "moving the pointer takes effect at once";
  EXPECT_EQ(pf::MouseY(), 200);
  pf::MoveMouse(1000, -5);
  EXPECT_EQ(pf::MouseX(), 639);
  EXPECT_EQ(pf::MouseY(), 0);
  // A queued move is limited like a direct one: -30 becomes 0 and 900 becomes 479.
  hl::QueueInput(Event(Ev::MouseMove, 0, -30, 900));
  pf::PollEvents();
  EXPECT_EQ(pf::MouseX(), 0);
  EXPECT_EQ(pf::MouseY(), 479);
}

TEST_F(HeadlessInput, PointerCanBeHiddenAndShown) {
  EXPECT_TRUE(hl::PointerVisible());
  pf::HidePointer();
  EXPECT_FALSE(hl::PointerVisible());
  pf::ShowPointer();
  EXPECT_TRUE(hl::PointerVisible());
}

TEST_F(HeadlessInput, TypedCharactersComeOneByOneAsBytes) {
  hl::TypeText("a\xC0\x08");  // 'a', Cyrillic capital A in 1251, Backspace
  pf::PollEvents();
  EXPECT_EQ(pf::GetChar(), 'a');
  // The byte must come back as 192. Passed through a signed char it would turn into -64.
  EXPECT_EQ(pf::GetChar(), 0xC0);
  EXPECT_EQ(pf::GetChar(), 8);
  EXPECT_EQ(pf::GetChar(), 0);
}

TEST_F(HeadlessInput, UnreadTypedCharactersAreBounded) {
  // Of 300 characters 256 are kept and 44 dropped. As they are all alike, the test does not settle
  // which ones are dropped.
  hl::TypeText(std::string(300, 'x'));
  pf::PollEvents();
  int count = 0;
  while (pf::GetChar() != 0) ++count;
  EXPECT_EQ(count, 256);
}

TEST_F(HeadlessInput, CloseRequestIsClearedByReadingIt) {
  EXPECT_FALSE(pf::CloseRequested());
  hl::RequestClose();
  pf::PollEvents();
  EXPECT_TRUE(pf::CloseRequested());
  EXPECT_FALSE(pf::CloseRequested());
}

TEST_F(HeadlessInput, InactiveUntilFocusComesBack) {
  EXPECT_FALSE(pf::AppInactive());
  hl::SetInactive(true);
  pf::PollEvents();
  // The second poll brings no new event and must leave the flag as it is.
  pf::PollEvents();
  EXPECT_TRUE(pf::AppInactive());
  EXPECT_TRUE(pf::AppInactive()) << "reading does not clear it";
  hl::SetInactive(false);
  pf::PollEvents();
  EXPECT_FALSE(pf::AppInactive());
}

TEST_F(HeadlessInput, EventsApplyAtTheirNumberedPoll) {
  EXPECT_EQ(hl::PollCount(), 0);
  // The number names the poll, counted from 0, so this press applies in the third PollEvents call.
  hl::QueueInputAt(2, Event(Ev::KeyPress, 70));
  hl::QueueInputAt(4, Event(Ev::KeyRelease, 70));
  pf::PollEvents();  // poll 0
  pf::PollEvents();  // poll 1
  EXPECT_FALSE(pf::KeyDown(70));
  pf::PollEvents();  // poll 2
  EXPECT_TRUE(pf::KeyDown(70));
  pf::PollEvents();  // poll 3
  EXPECT_TRUE(pf::KeyDown(70));
  pf::PollEvents();  // poll 4
  EXPECT_FALSE(pf::KeyDown(70));
  // The count is also the number of the next poll: after polls 0 to 4 it reads 5.
  EXPECT_EQ(hl::PollCount(), 5);
  hl::QueueInputAt(1, Event(Ev::KeyPress, 71));  // already past: the next poll
  pf::PollEvents();
  EXPECT_TRUE(pf::KeyDown(71));
}

TEST_F(HeadlessInput, EventsOfOnePollApplyInTheOrderQueued) {
  // Both keys get a press and a release in the same poll, in opposite order, so the last event
  // decides: 50 ends up, 51 ends down.
  hl::QueueInput(Event(Ev::KeyPress, 50));
  hl::QueueInput(Event(Ev::KeyRelease, 50));
  hl::QueueInput(Event(Ev::KeyRelease, 51));
  hl::QueueInput(Event(Ev::KeyPress, 51));
  pf::PollEvents();
  EXPECT_FALSE(pf::KeyDown(50));
  EXPECT_TRUE(pf::KeyDown(51));
}

TEST_F(HeadlessInput, PollHookRunsFirstAndItsEventsApplyInTheSamePoll) {
  std::vector<int> seen;
  // Starts as true, so the check below fails if the hook never runs at poll 1.
  bool downInHook = true;
  // The lambda holds references to locals of this test, so no poll may run it after the test body
  // has ended.
  hl::SetPollHook([&](int poll) {
    seen.push_back(poll);
    if (poll == 1) {
      downInHook = pf::KeyDown(72);
      hl::HoldKey(73);
      hl::ReleaseKey(74);  // after the press queued earlier for this poll
    }
  });
  hl::QueueInputAt(1, Event(Ev::KeyPress, 72));
  hl::QueueInputAt(1, Event(Ev::KeyPress, 74));
  pf::PollEvents();
  pf::PollEvents();
  EXPECT_FALSE(downInHook) << "the hook runs before the queued events apply";
  EXPECT_TRUE(pf::KeyDown(72));
  EXPECT_TRUE(pf::KeyDown(73));
  EXPECT_FALSE(pf::KeyDown(74));
  pf::PollEvents();
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST_F(HeadlessInput, PollHookMayReplaceItself) {
  int calls = 0;
  hl::SetPollHook([&](int) {
    // Counted before the replacement, so the lambda uses none of its captures once it has been
    // replaced.
    ++calls;
    hl::SetPollHook(nullptr);
  });
  pf::PollEvents();
  pf::PollEvents();
  EXPECT_EQ(calls, 1);
}

TEST_F(HeadlessInput, ResetForgetsQueueStateHookAndCount) {
  int calls = 0;
  hl::SetPollHook([&](int) { ++calls; });
  hl::HoldKey(65);
  hl::RequestClose();
  pf::PollEvents();
  // Queued after the poll, so it is still waiting when Reset runs. Key 65 and the close request
  // have already been applied, which covers both the queue and the state.
  hl::PressKey(66);
  pf::HidePointer();
  hl::Reset();
  EXPECT_EQ(hl::PollCount(), 0);
  EXPECT_FALSE(pf::KeyDown(65));
  EXPECT_FALSE(pf::CloseRequested());
  EXPECT_TRUE(hl::PointerVisible());
  // Polls once more because a surviving queue entry or hook would show up only now, as a hit on 66
  // or a second call.
  pf::PollEvents();
  EXPECT_EQ(pf::KeyHit(66), 0);
  EXPECT_EQ(calls, 1);
}

TEST(KeyNames, NameTheKeysTheGameShows) {
  struct Case {
    int vk;
    const char* name;
  } cases[] = {{65, "A"}, {90, "Z"}, {48, "0"}, {57, "9"}, {112, "F1"}, {123, "F12"}, {37, "Left"},
               {38, "Up"}, {39, "Right"}, {40, "Down"}, {96, "Numpad 0"}, {105, "Numpad 9"},
               {13, "Enter"}, {27, "Esc"}, {32, "Space"}, {161, "Right Shift"}, {186, ";"}, {222, "'"}};
  // EXPECT_STREQ compares the characters; EXPECT_EQ on two const char pointers would compare
  // addresses.
  for (const Case& c : cases) EXPECT_STREQ(pf::KeyName(c.vk), c.name) << c.vk;
  for (int vk : {-1, 0, 1, 7, 255, 256}) EXPECT_STREQ(pf::KeyName(vk), "") << vk;
}

}  // namespace
