// Input-device detection, the idle timer and the pointer hit test.
#include <gtest/gtest.h>

#include "frame/game_state.h"
#include "frame/input_utils.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/hero_fixture.h"

namespace {

namespace hl = pf::headless;

// Every test starts in keyboard mode with the pointer exactly on the remembered place, so no
// distance has built up before the test moves it.
class InputUtils : public testsupport::HeroTest {
 protected:
  void MovePointer(int x, int y) {
    hl::InputEvent e;
    e.type = hl::InputEvent::MouseMove;
    e.x = x;
    e.y = y;
    hl::QueueInput(e);
    // A queued event takes effect only with a poll, and PollInputMode judges the position known by
    // then.
    pf::PollEvents();
  }
  void SetUp() override {
    // The base set-up runs first, so the values below are the ones the test starts with.
    HeroTest::SetUp();
    LastMouseX = 512;
    LastMouseY = 420;
    MovePointer(512, 420);
    InputMode = kInputKeyboard;
  }
};

// The limit applies to each axis on its own and in both directions: from 512, 562 is 50 away and
// keeps the keyboard, 563 is 51 away and switches.
TEST_F(InputUtils, FiftyPixelsKeepTheKeyboardAndFiftyOneSwitchToTheMouse) {
  struct Case {
    int x, y;
    int32_t mode;
  };
  const Case cases[] = {
      {562, 420, kInputKeyboard}, {563, 420, kInputMouse}, {462, 420, kInputKeyboard},
      {461, 420, kInputMouse},    {512, 470, kInputKeyboard}, {512, 471, kInputMouse},
      {512, 370, kInputKeyboard}, {512, 369, kInputMouse},
  };
  for (const Case& c : cases) {
    // Put back for each case, because a switch to the mouse overwrites the remembered place.
    LastMouseX = 512;
    LastMouseY = 420;
    InputMode = kInputKeyboard;
    MovePointer(c.x, c.y);
    EXPECT_EQ(PollInputMode(0), 0);
    EXPECT_EQ(InputMode, c.mode) << c.x << "," << c.y;
    if (c.mode == kInputMouse) {
      // A switch stores the new position; without one the old place stays. Small movements are
      // therefore measured from the same point and can add up to a switch.
      EXPECT_EQ(LastMouseX, c.x);
      EXPECT_EQ(LastMouseY, c.y);
    } else {
      EXPECT_EQ(LastMouseX, 512);
      EXPECT_EQ(LastMouseY, 420);
    }
  }
}

TEST_F(InputUtils, InMouseModeTheRememberedPlaceStays) {
  InputMode = kInputMouse;
  MovePointer(900, 700);
  PollInputMode(0);
  EXPECT_EQ(LastMouseX, 512);
  // Back on the keyboard, a movement within 50 of the old place keeps it.
  hl::HoldKey(37);
  pf::PollEvents();
  PollInputMode(0);
  EXPECT_EQ(InputMode, kInputKeyboard);
  hl::ReleaseKey(37);
  // 38 and 30 away from the remembered 512, 420, so the keyboard stays. Measured from the last
  // pointer position, 900, 700, it would have counted as a large movement.
  MovePointer(550, 450);
  PollInputMode(0);
  EXPECT_EQ(InputMode, kInputKeyboard);
}

TEST_F(InputUtils, ConfirmingInputs) {
  // With nothing held, the argument 1 alone does not produce a confirmation.
  EXPECT_EQ(PollInputMode(1), 0);

  hl::HoldKey(27);  // Esc confirms but keeps the device
  pf::PollEvents();
  InputMode = kInputMouse;
  EXPECT_EQ(PollInputMode(1), 1);
  EXPECT_EQ(InputMode, kInputMouse);
  EXPECT_EQ(PollInputMode(0), 0) << "only asked for with 1";
  hl::ReleaseKey(27);

  hl::HoldKey(32);  // Space confirms and means the keyboard
  pf::PollEvents();
  EXPECT_EQ(PollInputMode(1), 1);
  EXPECT_EQ(InputMode, kInputKeyboard);
  EXPECT_EQ(pf::KeyHit(32), 1) << "held states are read, hits are left";
  hl::ReleaseKey(32);

  hl::InputEvent press;
  press.type = hl::InputEvent::ButtonPress;
  press.code = 2;
  press.x = 512;
  press.y = 420;
  hl::QueueInput(press);
  pf::PollEvents();
  EXPECT_EQ(PollInputMode(1), 1);
  EXPECT_EQ(InputMode, kInputMouse);

  // A held button with an arrow key: the keyboard wins.
  hl::HoldKey(39);
  // The mouse button from above is still down, so both devices claim this poll.
  pf::PollEvents();
  EXPECT_EQ(PollInputMode(1), 1);
  EXPECT_EQ(InputMode, kInputKeyboard);
}

TEST_F(InputUtils, TheSystemPointerFollowsTheDeviceUnlessKeptHidden) {
  HideSystemCursor = 0;
  // Hidden beforehand, so that the pointer seen below must have been shown by PollInputMode.
  pf::HidePointer();
  MovePointer(700, 420);
  PollInputMode(0);
  EXPECT_TRUE(hl::PointerVisible());
  hl::HoldKey(38);
  pf::PollEvents();
  PollInputMode(0);
  EXPECT_FALSE(hl::PointerVisible());

  // With this flag set the switch to the mouse still happens, but the pointer stays hidden.
  HideSystemCursor = 1;
  hl::ReleaseKey(38);
  MovePointer(100, 100);
  PollInputMode(0);
  EXPECT_EQ(InputMode, kInputMouse);
  EXPECT_FALSE(hl::PointerVisible());
}

TEST_F(InputUtils, ResetIdleTimer) {
  InputIdle = 1;
  // The clock is set by hand, so the stamp can be compared with an exact value.
  pf::SetManualTime(4321);
  EXPECT_EQ(ResetIdleTimer(), 0);
  EXPECT_EQ(IdleStamp, 4321);
  EXPECT_EQ(InputIdle, 0);
}

TEST_F(InputUtils, IsMouseInRectIsStrictlyInside) {
  MovePointer(100, 200);
  // The smallest rectangle that holds the point 100, 200. The cases below each move one edge onto
  // the pointer, which already puts it outside.
  EXPECT_EQ(IsMouseInRect(99, 199, 101, 201), 1);
  EXPECT_EQ(IsMouseInRect(100, 199, 101, 201), 0) << "left edge";
  EXPECT_EQ(IsMouseInRect(99, 199, 100, 201), 0) << "right edge";
  EXPECT_EQ(IsMouseInRect(99, 200, 101, 201), 0) << "top edge";
  EXPECT_EQ(IsMouseInRect(99, 199, 101, 200), 0) << "bottom edge";
  // Left and right are not swapped into order: no x lies both right of 101 and left of 99.
  EXPECT_EQ(IsMouseInRect(101, 199, 99, 201), 0) << "reversed";
}

}  // namespace
