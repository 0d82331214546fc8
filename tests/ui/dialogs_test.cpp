/*
 * Tests the dialogs that run their own loop until they are answered: the yes/no question, the name
 * entry and the script message box, along with the any-key polls and the speech bubble. Such a
 * dialog does not return between frames, so a test has to arrange its input beforehand, either as
 * events queued for given poll numbers or through a callback run at every poll, which can also
 * look at the last presented frame. Time comes from the headless clock, so polls, frames and
 * milliseconds can be related exactly. Input, the clock, the camera and the globals are shared by
 * all tests, so order matters: prepare first, then open the dialog.
 */
#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "play/particles.h"
#include "support/menu_fixture.h"

namespace {

namespace hl = pf::headless;
using testsupport::DrawnText;
using testsupport::SfxFile;

// Key codes as the platform reports them. Typed characters arrive as separate Char events, so
// pressing one of these keys does not type anything by itself.
constexpr int kBackspace = 8, kEnter = 13, kEsc = 27, kSpace = 32, kLeft = 37, kRight = 39;
constexpr int kN = 78, kY = 89, kA = 65;

// For button events the code is the button number: 1 left, 2 right, 3 middle.
hl::InputEvent Key(hl::InputEvent::Type type, int code) {
  hl::InputEvent e;
  e.type = type;
  e.code = code;
  return e;
}
hl::InputEvent Move(int x, int y) {
  hl::InputEvent e;
  e.type = hl::InputEvent::MouseMove;
  e.x = x;
  e.y = y;
  return e;
}

// One step of scripted input: a key pressed, or a left click at a point.
struct Step {
  int key = 0;
  int x = -1, y = -1;
};
// A key of 0 tells the two kinds of step apart, so Press must not be given 0: the step would be
// queued as a click at (-1, -1).
Step Press(int key) { return Step{key, -1, -1}; }
Step Click(int x, int y) { return Step{0, x, y}; }

class Dialogs : public testsupport::MenuTest {
 protected:
  // Queues the steps for the polls that follow, one poll apart, each pressed
  // at its poll and released at the next; then a runaway guard.
  void Script(const std::vector<Step>& steps, int gap = 1) {
    // Polls are counted from now, so call this right before opening the dialog. With the default
    // gap and a count of 10, two keys are pressed at polls 10 and 12 and released at 11 and 13. A
    // gap of 0 would put the next press on the same poll as the last release.
    int at = hl::PollCount();
    for (const Step& s : steps) {
      if (s.key != 0) {
        hl::QueueInputAt(at, Key(hl::InputEvent::KeyPress, s.key));
        hl::QueueInputAt(at + 1, Key(hl::InputEvent::KeyRelease, s.key));
      } else {
        // The move is queued ahead of the press for the same poll, so that the click lands at the
        // new point and not at the old one.
        hl::QueueInputAt(at, Move(s.x, s.y));
        hl::QueueInputAt(at, Key(hl::InputEvent::ButtonPress, 1));
        hl::QueueInputAt(at + 1, Key(hl::InputEvent::ButtonRelease, 1));
      }
      at += gap + 1;
    }
    OnEveryPoll(nullptr, 200);
  }
};

// --- The yes/no question -------------------------------------------------------

struct YesNoCase {
  const char* name;
  std::vector<Step> steps;
  int32_t answer;
};
void PrintTo(const YesNoCase& c, std::ostream* os) { *os << c.name; }

class YesNoAnswers : public Dialogs, public ::testing::WithParamInterface<YesNoCase> {};

TEST_P(YesNoAnswers, AnswerTheQuestion) {
  const YesNoCase& c = GetParam();
  Script(c.steps);
  EXPECT_EQ(AskYesNo("quit?"), c.answer);
  // The question draws scaled text, so it has to put the scale back to 1 before it returns,
  // whichever way it was answered.
  EXPECT_EQ(pf::GetScaleX(), 1.0f);
}

// The question opens with "no" selected, which is why Enter alone gives 0. From there Left and
// Right both reach "yes", and Left followed by Right comes back. Esc and a click outside answer no
// even when "yes" is selected, and other keys leave the question open.
INSTANTIATE_TEST_SUITE_P(
    Cases, YesNoAnswers,
    ::testing::Values(
        YesNoCase{"EnterAnswersNo", {Press(kEnter)}, 0},
        YesNoCase{"LeftThenEnterAnswersYes", {Press(kLeft), Press(kEnter)}, 1},
        YesNoCase{"RightThenEnterAnswersYes", {Press(kRight), Press(kEnter)}, 1},
        YesNoCase{"LeftAndBackAnswersNo", {Press(kLeft), Press(kRight), Press(kEnter)}, 0},
        YesNoCase{"YAnswersYes", {Press(kY)}, 1},
        YesNoCase{"NAnswersNo", {Press(kN)}, 0},
        YesNoCase{"EscAnswersNo", {Press(kLeft), Press(kEsc)}, 0},
        YesNoCase{"OtherKeysDoNothing", {Press(kA), Press(kSpace), Press(kY)}, 1},
        YesNoCase{"ClickOutsideAnswersNo", {Click(100, 100)}, 0},
        YesNoCase{"ClickOnYesAnswersYes", {Click(510, 463)}, 1},
        YesNoCase{"ClickOnTheYesCornerAnswersYes", {Click(540, 478)}, 1},
        YesNoCase{"ClickOnNoAnswersNo", {Click(590, 464)}, 0},
        YesNoCase{"ClickAfterLeftOutsideAnswersNo", {Press(kLeft), Click(700, 464)}, 0}),
    [](const ::testing::TestParamInfo<YesNoCase>& info) { return std::string(info.param.name); });

TEST_F(Dialogs, YesNoRectanglesAreTruncatedAtTheSmallScale) {
  // At full size the "yes" box reaches to (540, 478). Scaled by 0.625 that is 337.5 and 298.75,
  // cut to 337 and 298. So x 337 still answers yes, while 338 lies outside and counts as no.
  UseResolution(0);  // yes: 300..337 x 280..298
  Script({Click(337, 280)});
  EXPECT_EQ(AskYesNo("quit?"), 1);
  Script({Click(338, 280)});
  EXPECT_EQ(AskYesNo("quit?"), 0);
}

TEST_F(Dialogs, YesNoDrawsTheBoxTheQuestionAndTheSelection) {
  hl::ClearSoundLog();
  std::vector<std::vector<DrawnText>> frames;
  std::vector<size_t> slotDraws;
  // One entry is added per poll to both lists, so frames[i] and slotDraws[i] belong to poll i. The
  // assertion of at least four frames protects the later use of frames[3].
  OnEveryPoll([&](int) {
    frames.push_back(TextsOf(hl::LastPresentedFrame()));
    slotDraws.push_back(CallsOf(hl::LastPresentedFrame(), SlotImage).size());
    if (PollsSinceStart() == 1) hl::PressKey(kLeft);
    if (PollsSinceStart() == 3) hl::PressKey(kEnter);
  });
  EXPECT_EQ(AskYesNo("quit?"), 1);
  ASSERT_GE(frames.size(), 4u);
  // The presented frame of poll 1 (drawn with "no" selected).
  const std::vector<DrawnText>& first = frames[1];
  const DrawnText* question = FindText(first, "quit?");
  const DrawnText* yes = FindText(first, "yes");
  const DrawnText* no = FindText(first, "no");
  ASSERT_TRUE(question && yes && no);
  EXPECT_EQ(question->r, 255);
  EXPECT_FLOAT_EQ(question->scale, 0.8f);
  // Centred half an advance right of the point: 500 - 3 * 16 / 2 + 16.
  EXPECT_FLOAT_EQ(yes->x, 492.0f);
  EXPECT_FLOAT_EQ(yes->y, 460.0f);
  EXPECT_EQ((std::vector<int>{yes->r, yes->g, yes->b}), (std::vector<int>{0, 75, 255}));
  // "no" is placed the same way around 575: 575 - 2 * 16 / 2 + 16 = 575. The selected answer is
  // red and the other one blue.
  EXPECT_FLOAT_EQ(no->x, 575.0f);
  EXPECT_EQ((std::vector<int>{no->r, no->g, no->b}), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(slotDraws[1], 1u);
  // Left, read in the frame after poll 1, shows from the next frame on.
  const DrawnText* yesAfter = FindText(frames[3], "yes");
  ASSERT_TRUE(yesAfter);
  EXPECT_EQ(yesAfter->r, 255);
  EXPECT_EQ(yesAfter->b, 0);
  // "win 2" belongs to the opening and "list" to the move to "yes". Enter adds no sound of its
  // own.
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{SfxFile("win 2"), SfxFile("list")}));
}

TEST_F(Dialogs, HoveringAnAnswerSelectsIt) {
  // The pointer over "yes", then Enter.
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 0) hl::QueueInput(Move(510, 463));
    if (PollsSinceStart() == 1) hl::ClickMouse(3, 510, 463);  // puts the mouse in use
    if (PollsSinceStart() == 3) hl::PressKey(kEnter);
  });
  InputMode = 1;
  // Enter would answer no without the hover, because "no" is selected at the start. A result of 1
  // therefore shows that the pointer moved the selection.
  EXPECT_EQ(AskYesNo("quit?"), 1);
}

TEST_F(Dialogs, ACloseRequestInsideTheQuestionAsksAgain) {
  int deepest = 0;
  bool innerShown = false;
  bool innerAnswered = false;
  // CloseQuestionDepth() counts only the questions raised by a close request, so it is 0 while
  // "save?" is open alone and 1 while "quit?" lies over it. The callback uses it to tell which
  // question the next key will reach.
  OnEveryPoll([&](int) {
    deepest = std::max(deepest, CloseQuestionDepth());
    if (PollsSinceStart() == 1) hl::RequestClose();
    if (CloseQuestionDepth() == 1 && !innerAnswered) {
      if (FindText(TextsOf(hl::LastPresentedFrame()), "quit?")) innerShown = true;
      // N refuses to quit and must end the inner question alone. The flag stops the callback from
      // pressing N again, and Y then goes to the outer question, which was kept open and returns
      // 1.
      hl::PressKey(kN);
      innerAnswered = true;
    } else if (CloseQuestionDepth() == 0 && innerAnswered) {
      hl::PressKey(kY);
    }
  });
  EXPECT_EQ(AskYesNo("save?"), 1);
  EXPECT_EQ(deepest, 1);
  EXPECT_TRUE(innerShown);
  EXPECT_EQ(CloseQuestionDepth(), 0);
}

TEST_F(Dialogs, YesToTheCloseQuestionInsideEndsTheProgram) {
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 1) hl::RequestClose();
    if (CloseQuestionDepth() == 1) hl::PressKey(kY);
  });
  // Leaving the program is an exception that passes through the open question. On its way the
  // depth has to return to 0, and the display is closed, so code that runs on after it must open
  // the display again.
  EXPECT_THROW(AskYesNo("save?"), ProgramExit);
  EXPECT_EQ(CloseQuestionDepth(), 0);
  EXPECT_FALSE(pf::DisplayIsOpen());
}

// --- The own pointer of the dialogs -------------------------------------------------

struct PointerCase {
  const char* name;
  int32_t inputMode;
  int32_t hideSystemCursor;
  bool drawn;
};
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class DialogPointer : public Dialogs, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(DialogPointer, IsDrawnOnlyForTheMouseWithTheSystemPointerHidden) {
  const PointerCase& c = GetParam();
  // The pointer's position has to be polled before the question opens. LastMouseX and LastMouseY
  // are then set to the same point, so the question sees no movement and keeps the InputMode of
  // the case.
  hl::QueueInput(Move(200, 150));
  pf::PollEvents();
  HideSystemCursor = c.hideSystemCursor;
  InputMode = c.inputMode;
  LastMouseX = 200;  // the pointer does not move far enough to change the device
  LastMouseY = 150;
  std::vector<hl::DrawCall> pointer;
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 1) {
      pointer = CallsOf(hl::LastPresentedFrame(), CursorImage);
      hl::PressKey(kN);
    }
  });
  EXPECT_EQ(AskYesNo("quit?"), 0);
  // The size is asserted first, because pointer[0] is read below. The pointer's size varies
  // between 1 - 0.125 and 1 + 0.125, so it is checked as a range and not as one value.
  ASSERT_EQ(pointer.size(), c.drawn ? 1u : 0u);
  if (c.drawn) {
    EXPECT_FLOAT_EQ(pointer[0].x, 200.0f);
    EXPECT_FLOAT_EQ(pointer[0].y, 150.0f);
    EXPECT_EQ(pointer[0].r, 255);
    EXPECT_GE(pointer[0].scaleX, 0.875f);
    EXPECT_LE(pointer[0].scaleX, 1.125f);
  }
}

// Both conditions are needed: InputMode 1 and a hidden system pointer. Changing either one alone
// leaves the pointer undrawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogPointer,
    ::testing::Values(PointerCase{"MouseHidden", 1, 1, true},
                      PointerCase{"MouseSystemPointerShown", 1, 0, false},
                      PointerCase{"KeyboardHidden", 3, 1, false}),
    [](const ::testing::TestParamInfo<PointerCase>& info) { return std::string(info.param.name); });

// --- The name entry --------------------------------------------------------------

struct NameCase {
  const char* name;
  std::string typed;  // all typed at the first poll, taken one a frame
  int32_t slot;
  std::vector<Step> end;  // after every typed character was taken
  std::string result;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class NameEntry : public Dialogs, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameEntry, TypesAName) {
  const NameCase& c = GetParam();
  const int start = hl::PollCount();
  if (!c.typed.empty()) {
    hl::InputEvent e = Key(hl::InputEvent::Char, 0);
    // The characters go through unsigned char because plain char may be signed: "\xC0" would then
    // become -64 instead of the code 192.
    for (unsigned char ch : c.typed) {
      e.code = ch;
      hl::QueueInputAt(start, e);
    }
  }
  // The end steps come once every character had its frame.
  int at = start + static_cast<int>(c.typed.size()) + 1;
  // With three letters and a start of 10, the first end step comes at poll 14, after the letters
  // have been taken. Ending earlier would close the entry with letters still waiting and cut the
  // name short.
  for (const Step& s : c.end) {
    if (s.key != 0) {
      hl::QueueInputAt(at, Key(hl::InputEvent::KeyPress, s.key));
      hl::QueueInputAt(at + 1, Key(hl::InputEvent::KeyRelease, s.key));
    } else {
      hl::QueueInputAt(at, Move(s.x, s.y));
      hl::QueueInputAt(at, Key(hl::InputEvent::ButtonPress, 1));
      hl::QueueInputAt(at + 1, Key(hl::InputEvent::ButtonRelease, 1));
    }
    at += 2;
  }
  OnEveryPoll(nullptr, 200);
  EXPECT_EQ(EnterPlayerName(c.slot), c.result);
}

// A name holds at most 11 characters, so the twelfth is dropped. An empty name becomes "player "
// and the slot number. Backspace arrives as a typed character and does nothing on an empty name,
// other control characters are skipped, and codes above 127 are kept. Esc accepts the name just
// like Enter.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameEntry,
    ::testing::Values(
        NameCase{"EmptyNameForSlotThree", "", 3, {Press(kEnter)}, "player 3"},
        NameCase{"EscAcceptsTheName", "ann", 1, {Press(kEsc)}, "ann"},
        NameCase{"TwelveLettersKeepEleven", "abcdefghijkl", 1, {Press(kEnter)}, "abcdefghijk"},
        NameCase{"BackspaceOnAnEmptyNameDoesNothing", "\bab", 1, {Press(kEnter)}, "ab"},
        NameCase{"BackspaceRemovesTheLastLetter", "abc\b\bd", 1, {Press(kEnter)}, "ad"},
        NameCase{"ControlCharactersAreNotAdded", "a\tb\x01", 1, {Press(kEnter)}, "ab"},
        NameCase{"CyrillicLettersAreKept", "\xC0\xE1", 1, {Press(kEnter)}, "\xC0\xE1"},
        NameCase{"ClickOnOkAccepts", "bo", 2, {Click(525, 495)}, "bo"},
        NameCase{"ClickBesideOkDoesNotAccept", "bo", 2, {Click(700, 495), Press(kEnter)}, "bo"},
        NameCase{"OtherKeysTypeNothing", "", 5, {Press(kSpace), Press(kLeft), Press(kEnter)},
                 "player 5"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST_F(Dialogs, TypedBeforeTheEntryDoesNotCount) {
  // These letters are polled into the character queue before the entry opens. The entry has to
  // empty the queue first, or the result would be "xy" and not the default name.
  hl::TypeText("xy");
  pf::PollEvents();
  Script({Press(kEnter)});
  EXPECT_EQ(EnterPlayerName(4), "player 4");
}

TEST_F(Dialogs, NameEntryDrawsThePromptTheNameAndTheButton) {
  std::vector<DrawnText> texts;
  std::vector<hl::DrawCall> bar;
  InputMode = 1;
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 0) {
      hl::TypeText("jo");
      hl::QueueInput(Move(525, 495));
    }
    // Letters are taken one a frame, so both are in the name and on a presented frame by poll 3,
    // and the pointer has had time to reach the button.
    if (PollsSinceStart() == 3) {
      texts = TextsOf(hl::LastPresentedFrame());
      bar = CallsOf(hl::LastPresentedFrame(), Bar2Image);
      hl::PressKey(kEnter);
    }
  });
  EXPECT_EQ(EnterPlayerName(1), "jo");
  const DrawnText* prompt = FindText(texts, "name");
  ASSERT_TRUE(prompt);
  EXPECT_EQ(prompt->r, 255);
  EXPECT_EQ(prompt->g, 0);
  // The name with its cursor ("-" or a blank) in yellow.
  const DrawnText* name = FindText(texts, "jo-");
  if (!name) name = FindText(texts, "jo");
  ASSERT_TRUE(name);
  EXPECT_EQ((std::vector<int>{name->r, name->g, name->b}), (std::vector<int>{255, 255, 0}));
  // The OK button under the pointer, in red.
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ((std::vector<int>{bar[0].r, bar[0].g, bar[0].b}), (std::vector<int>{255, 0, 0}));
  const DrawnText* ok = FindText(texts, "ok");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->r, 255);
  EXPECT_EQ(ok->g, 0);
}

// This is a plain test without the fixture, so it starts the platform and empties the key buffer
// itself. Each call takes one waiting character and appends it to the name it was given; the queue
// lives in the platform, not in the name, so "b" goes to the second call. The reset at the end
// leaves no input for the next test.
TEST(NameEditing, OneCharacterAFrame) {
  testsupport::StartHeadlessPlatform();
  hl::Reset();
  pf::FlushKeys();
  hl::TypeText("ab");
  pf::PollEvents();
  EXPECT_EQ(EditNameText("x"), "xa");
  EXPECT_EQ(EditNameText(""), "b");
  EXPECT_EQ(EditNameText("q"), "q");  // nothing typed
  hl::Reset();
}

// --- The any-key tests ---------------------------------------------------------------

struct AnyKeyCase {
  const char* name;
  bool button;  // a mouse button, else a key
  int code;
  int32_t plain;    // PollAnyKey
  int32_t control;  // PollAnyKeyOrControl
};
void PrintTo(const AnyKeyCase& c, std::ostream* os) { *os << c.name; }

class AnyKey : public Dialogs, public ::testing::WithParamInterface<AnyKeyCase> {};

TEST_P(AnyKey, HeldInputs) {
  const AnyKeyCase& c = GetParam();
  // The four controls are set to keys that PollAnyKey does not know. That way a control key gives
  // 0 from one function and 1 from the other.
  KeyLeft = 37;
  KeyRight = 39;
  KeyUse = 38;
  KeyJump = 17;
  // Round 0 tests PollAnyKey and round 1 PollAnyKeyOrControl. The input is pressed and not
  // released, so it is still held when the function looks.
  for (int test = 0; test < 2; ++test) {
    hl::QueueInput(Key(c.button ? hl::InputEvent::ButtonPress : hl::InputEvent::KeyPress, c.code));
    pf::PollEvents();
    const int32_t got = test == 0 ? PollAnyKey(0) : PollAnyKeyOrControl();
    EXPECT_EQ(got, test == 0 ? c.plain : c.control) << (test == 0 ? "plain" : "control");
    // A reported input is flushed: still held, it no longer counts.
    if (got == 1) {
      EXPECT_EQ(PollAnyKey(0), 0);
      EXPECT_FALSE(c.button ? pf::MouseDown(c.code) : pf::KeyDown(c.code));
    }
    hl::QueueInput(Key(c.button ? hl::InputEvent::ButtonRelease : hl::InputEvent::KeyRelease, c.code));
    pf::PollEvents();
    // An input that was not reported has not been flushed either, so its press would still be
    // waiting. Both flushes make the second round start from a clean state.
    pf::FlushKeys();
    pf::FlushMouse();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnyKey,
    ::testing::Values(AnyKeyCase{"Enter", false, kEnter, 1, 1},
                      AnyKeyCase{"Space", false, kSpace, 1, 1},
                      AnyKeyCase{"Esc", false, kEsc, 1, 1},
                      AnyKeyCase{"LeftButton", true, 1, 1, 1},
                      AnyKeyCase{"RightButton", true, 2, 1, 1},
                      AnyKeyCase{"MiddleButton", true, 3, 1, 1},
                      AnyKeyCase{"ControlLeft", false, 37, 0, 1},
                      AnyKeyCase{"ControlRight", false, 39, 0, 1},
                      AnyKeyCase{"ControlUse", false, 38, 0, 1},
                      AnyKeyCase{"ControlJump", false, 17, 0, 1},
                      AnyKeyCase{"OtherKey", false, kA, 0, 0}),
    [](const ::testing::TestParamInfo<AnyKeyCase>& info) { return std::string(info.param.name); });

TEST_F(Dialogs, AnyKeyPollsTheWindowUnlessTold) {
  bool asked = false;
  OnEveryPoll([&](int) {
    if (CloseQuestionDepth() > 0) {
      asked = true;
      hl::PressKey(kN);
    }
  });
  hl::RequestClose();
  pf::PollEvents();
  // With 1 the function leaves the window's close request alone; with 0 it handles the request,
  // which opens the question. N then refuses it, and neither the request nor that key counts as an
  // any-key press, so the result is 0 both times.
  EXPECT_EQ(PollAnyKey(1), 0);
  EXPECT_FALSE(asked);
  EXPECT_EQ(PollAnyKey(0), 0);  // the request waited and is asked now
  EXPECT_TRUE(asked);
}

// --- The script message box ------------------------------------------------------

struct LayoutCase {
  const char* name;
  std::string text;
  int32_t x, y;
  float cameraX, cameraY;
  int32_t count, w, h, bx, by, tail;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class MessageLayout : public Dialogs, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MessageLayout, SizeAndPlace) {
  const LayoutCase& c = GetParam();
  CameraX = c.cameraX;
  CameraY = c.cameraY;
  // The layout depends only on the text, the speaker's point and the camera. Bx and by are the
  // centre of the box in level coordinates, not on the screen.
  const ScriptMessageLayout box = LayoutScriptMessage(c.text, c.x, c.y);
  EXPECT_EQ(box.count, c.count);
  EXPECT_EQ(box.w, c.w);
  EXPECT_EQ(box.h, c.h);
  EXPECT_EQ(box.bx, c.bx);
  EXPECT_EQ(box.by, c.by);
  EXPECT_EQ(box.tail, c.tail);
  // The lines are counted from 1; entry 0 stays empty.
  EXPECT_EQ(box.lines[0], "");
}

// The width is 12 for each character of the longest line plus 10, and the height 20 a line: "cdef"
// gives 4 * 12 + 10 = 58 and three lines give 60. The centre starts 40 right of the speaker and 10
// a line plus 50 above it. It is then moved until the box keeps 10 pixels to the edge it crossed,
// for example 768 - 10 - 10 = 748 at the bottom. Adding 40 to INT32_MAX would overflow int32_t, so
// that sum needs a wider type.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageLayout,
    ::testing::Values(
        // by = 400 - (3 * 10 + 50)
        LayoutCase{"ThreeLines", "ab/cdef/g", 300, 400, 0, 0, 3, 58, 60, 340, 320, 1},
        LayoutCase{"OneLine", "hello", 300, 400, 0, 0, 1, 70, 20, 340, 340, 1},
        LayoutCase{"EmptyTextIsOneEmptyLine", "", 300, 400, 0, 0, 1, 10, 20, 340, 340, 1},
        // 1040 + 35 > 1024: bx = 1024 - 35 - 10, and the tail points back left.
        LayoutCase{"RightEdgeMovesLeft", "hello", 1000, 400, 0, 0, 1, 70, 20, 979, 340, -1},
        LayoutCase{"RightEdgeWithTheCamera", "hello", 1500, 400, 500, 0, 1, 70, 20, 1479, 340, -1},
        // 130 - 35 < 100: bx = 35 + 100 + 10; the tail keeps its direction.
        LayoutCase{"LeftEdgeMovesRight", "hello", 90, 400, 100, 0, 1, 70, 20, 145, 340, 1},
        // by = 30 - 60 = -30 above the view: 10 + 0 + 10.
        LayoutCase{"TopEdgeMovesDown", "hello", 300, 30, 0, 0, 1, 70, 20, 340, 20, 1},
        LayoutCase{"BottomEdgeMovesUp", "hello", 300, 900, 0, 0, 1, 70, 20, 340, 748, 1},
        LayoutCase{"TenLinesKeepNine", "a/b/c/d/e/f/g/h/i/j", 300, 400, 0, 0, 9, 22, 180, 340,
                   260, 1},
        LayoutCase{"FarSpeakerDoesNotOverflow", "hi", INT32_MAX, 400, 0, 0, 1, 34, 20, 997, 340,
                   -1}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(Dialogs, MessageLinesAreTheTextBetweenTheSlashes) {
  const ScriptMessageLayout box = LayoutScriptMessage("ab/cdef/g", 0, 0);
  EXPECT_EQ(box.lines[1], "ab");
  EXPECT_EQ(box.lines[2], "cdef");
  EXPECT_EQ(box.lines[3], "g");
  const ScriptMessageLayout nine = LayoutScriptMessage("1/2/3/4/5/6/7/8/9/10/11", 0, 0);
  // Lines after the ninth are dropped, so "10" and "11" are lost and "9" is the last one kept.
  EXPECT_EQ(nine.lines[9], "9");
  const ScriptMessageLayout empty = LayoutScriptMessage("a//", 0, 0);
  // Two slashes in a row and a slash at the end each produce an empty line: "a", "" and "".
  EXPECT_EQ(empty.count, 3);
}

class Message : public Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    HoldCamera(0.0f, 0.0f);
  }
  // The level drawing inside the box eases the camera toward the hero: with
  // the hero in the middle of the view and a large area it stays where it is.
  static void HoldCamera(float x, float y) {
    // The view is 1024 x 768, so its middle is 512 right of and 384 below the camera. The wide
    // area keeps its borders from pushing the camera back.
    AreaLeft = AreaTop = -100000;
    AreaRight = AreaBottom = 100000;
    CameraX = x;
    CameraY = y;
    HeroX = CameraCentreX = x + 512.0f;
    HeroY = CameraCentreY = y + 384.0f;
  }
  // The message's own lines: black text at the box's scale.
  static std::vector<DrawnText> MessageLines(const std::vector<hl::DrawCall>& frame) {
    // The level drawn behind the box has texts of its own. Colour and scale pick out the message,
    // and the scale is compared exactly, so changing it in the box means changing it here.
    std::vector<DrawnText> lines;
    for (const DrawnText& t : TextsOf(frame))
      if (t.scale == 0.45f && t.r == 0 && t.g == 0 && t.b == 0) lines.push_back(t);
    return lines;
  }
  // The white body of the box.
  static std::vector<hl::DrawCall> BoxBodies(const std::vector<hl::DrawCall>& frame, float w,
                                             float h) {
    // The exact size is the filter here, since the level may draw other rectangles. A box of the
    // wrong size shows up as an empty list.
    std::vector<hl::DrawCall> rects;
    for (const auto& c : frame)
      if (c.kind == hl::DrawKind::Rect && c.w == w && c.h == h) rects.push_back(c);
    return rects;
  }

  // Runs the box; returns the clock time it took.
  int32_t Show(int32_t index, const std::string& text, int32_t x, int32_t y) {
    // The difference is measured on the headless clock, so it does not depend on how fast the
    // machine runs.
    const int32_t start = pf::MilliSecs();
    ShowScriptMessage(index, text, x, y);
    return pf::MilliSecs() - start;
  }
};

TEST_F(Message, KeysInTheFirst400MsAreIgnored) {
  int closedAt = -1;
  OnEveryPoll([&](int) {
    // A frame takes about 18 ms, so 400 ms are over after about 22 polls. Enter at poll 1 and
    // Space from poll 10 fall inside the quiet time, Esc at poll 30 well after it.
    const int p = PollsSinceStart();
    if (p == 1) hl::PressKey(kEnter);      // about 36 ms in
    if (p == 10) hl::HoldKey(kSpace);      // held from about 180 ms on
    if (p == 30) hl::PressKey(kEsc);       // well after 400 ms
    if (p == 31) closedAt = p;
  });
  const int32_t took = Show(0, "hello", 300, 400);
  EXPECT_GT(took, 400);
  // The held Space was flushed away; only the Esc press of poll 30 closes.
  EXPECT_EQ(PollsSinceStart(), 31);
  // Polls 0 to 30 make 31. The box closes on the key of poll 30, so the callback never sees a poll
  // 31 and closedAt keeps its first value.
  EXPECT_EQ(closedAt, -1);
  EXPECT_EQ(pf::GetScaleX(), 1.0f);
  // The key is still held in the headless platform. Without the release it would reach the tests
  // that follow.
  hl::ReleaseKey(kSpace);
  pf::PollEvents();
}

struct CloseCase {
  const char* name;
  bool button;
  int code;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class MessageCloses : public Message, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(MessageCloses, AfterTheQuietTime) {
  const CloseCase& c = GetParam();
  // The controls are moved to letter keys, so the control cases cannot pass because of the fixed
  // keys Enter, Space and Esc.
  KeyLeft = 65;
  KeyRight = 68;
  KeyUse = 87;
  KeyJump = 83;
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 30) {
      hl::QueueInput(Key(c.button ? hl::InputEvent::ButtonPress : hl::InputEvent::KeyPress, c.code));
      hl::QueueInputAt(hl::PollCount() + 1,
                       Key(c.button ? hl::InputEvent::ButtonRelease : hl::InputEvent::KeyRelease, c.code));
    }
  }, 100);
  Show(0, "hello", 300, 400);
  // 31 polls mean that the box closed on the very poll that brought the input. A higher count
  // would mean that the input was missed or taken late.
  EXPECT_EQ(PollsSinceStart(), 31);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageCloses,
    ::testing::Values(CloseCase{"Enter", false, kEnter}, CloseCase{"Space", false, kSpace},
                      CloseCase{"Esc", false, kEsc}, CloseCase{"LeftButton", true, 1},
                      CloseCase{"RightButton", true, 2}, CloseCase{"MiddleButton", true, 3},
                      CloseCase{"ControlLeft", false, 65}, CloseCase{"ControlRight", false, 68},
                      CloseCase{"ControlUse", false, 87}, CloseCase{"ControlJump", false, 83}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(Message, DrawsTheBoxTheTailAndTheLinesOverTheLevel) {
  HoldCamera(100.0f, 50.0f);
  HitUse = 1;
  std::vector<hl::DrawCall> frame;
  int32_t hitUseInside = -1;
  hl::ClearSoundLog();
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 2) {
      frame = hl::LastPresentedFrame();
      hitUseInside = HitUse;
      // HitUse is set once more while the box is open. The 0 at the end then shows that the box
      // clears it again later and not just when it opens.
      HitUse = 1;
    }
    if (PollsSinceStart() == 30) hl::PressKey(kEnter);
  });
  // Speaker at (260, 450): bx 300, by 450 - 80 = 370; on screen (200, 320).
  Show(0, "ab/cdef/g", 260, 450);
  EXPECT_EQ(hitUseInside, 0);
  EXPECT_EQ(HitUse, 0);
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{SfxFile("list")}));

  // The expected screen positions below are level positions minus the camera (100, 50). If the
  // camera had moved, all of them would fail, so this is checked first.
  ASSERT_FLOAT_EQ(CameraX, 100.0f);
  const std::vector<hl::DrawCall> rects = BoxBodies(frame, 58.0f, 60.0f);
  ASSERT_EQ(rects.size(), 1u);
  // A rectangle is placed by its upper left corner, while the box is computed from its centre:
  // half of 58 and half of 60 are taken off.
  EXPECT_FLOAT_EQ(rects[0].x, 200.0f - 29.0f);
  EXPECT_FLOAT_EQ(rects[0].y, 320.0f - 30.0f);
  EXPECT_FLOAT_EQ(rects[0].w, 58.0f);
  EXPECT_FLOAT_EQ(rects[0].h, 60.0f);
  EXPECT_EQ((std::vector<int>{rects[0].r, rects[0].g, rects[0].b}), (std::vector<int>{255, 255, 255}));

  const auto edges = CallsOf(frame, TalkCImage);
  ASSERT_EQ(edges.size(), 4u);
  EXPECT_FLOAT_EQ(edges[0].x, 171.0f);  // left, stretched along the height
  // The edge picture is stretched by a tenth of the side it covers: 60 / 10 = 6 along the height
  // and 58 / 10 = 5.8 along the width. Turning it by 180, 90 and -90 degrees makes the other three
  // edges from the same picture.
  EXPECT_FLOAT_EQ(edges[0].scaleY, 6.0f);
  EXPECT_FLOAT_EQ(edges[1].rotation, 180.0f);
  EXPECT_FLOAT_EQ(edges[2].y, 290.0f);  // top, stretched along the width
  EXPECT_FLOAT_EQ(edges[2].scaleY, 5.8f);
  EXPECT_FLOAT_EQ(edges[2].rotation, 90.0f);
  EXPECT_FLOAT_EQ(edges[3].rotation, -90.0f);
  const auto corners = CallsOf(frame, TalkBImage);
  ASSERT_EQ(corners.size(), 4u);
  // The last corner is the lower right one, at 200 + 29 and 320 + 30. It is the same picture
  // mirrored on both axes.
  EXPECT_FLOAT_EQ(corners[3].x, 229.0f);
  EXPECT_FLOAT_EQ(corners[3].y, 350.0f);
  EXPECT_FLOAT_EQ(corners[3].scaleX, -1.0f);
  EXPECT_FLOAT_EQ(corners[3].scaleY, -1.0f);
  const auto tail = CallsOf(frame, TalkAImage);
  ASSERT_EQ(tail.size(), 1u);
  EXPECT_FLOAT_EQ(tail[0].x, 200.0f);
  // The tail hangs 11 below the lower edge of the box: 320 + 30 + 11 = 361.
  EXPECT_FLOAT_EQ(tail[0].y, 361.0f);
  EXPECT_FLOAT_EQ(tail[0].scaleX, 1.0f);

  const auto texts = MessageLines(frame);
  ASSERT_EQ(texts.size(), 3u);
  // Line i at y = by + 20 i - 40, centred on bx - 6 with spacing 11.
  EXPECT_EQ(texts[0].text, "ab");
  // "ab" is 2 * 11 wide, so half of it is 11 to the left of 194, and one advance of 11 to the
  // right cancels that out.
  EXPECT_FLOAT_EQ(texts[0].x, 194.0f - 11.0f + 11.0f);
  EXPECT_FLOAT_EQ(texts[0].y, 300.0f);
  EXPECT_EQ(texts[1].text, "cdef");
  EXPECT_FLOAT_EQ(texts[1].y, 320.0f);
  EXPECT_EQ(texts[2].text, "g");
  EXPECT_FLOAT_EQ(texts[2].y, 340.0f);
  EXPECT_EQ(texts[0].r, 0);
  EXPECT_FLOAT_EQ(texts[0].scale, 0.45f);
}

TEST_F(Message, NearTheRightEdgeTheTailIsMirrored) {
  std::vector<hl::DrawCall> tail;
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 1) tail = CallsOf(hl::LastPresentedFrame(), TalkAImage);
    if (PollsSinceStart() == 30) hl::PressKey(kEnter);
  });
  Show(0, "hello", 1000, 400);
  ASSERT_EQ(tail.size(), 1u);
  // The box was moved left to 1024 - 35 - 10 = 979. The speaker at 1000 is now right of its
  // centre, so the tail is flipped to point that way.
  EXPECT_FLOAT_EQ(tail[0].x, 979.0f);
  EXPECT_FLOAT_EQ(tail[0].scaleX, -1.0f);
}

TEST_F(Message, ShowsATextSetLine) {
  std::vector<DrawnText> texts;
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 1) texts = MessageLines(hl::LastPresentedFrame());
    if (PollsSinceStart() == 30) hl::PressKey(kEnter);
  });
  // An index other than 0 takes the line of that number from the text set and ignores the text
  // passed in. Index 0, as in the other tests, shows the passed text.
  Show(2, "other", 300, 400);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "quit?");
}

// The effects go on behind the box: a floating text rises a pixel a loop.
TEST_F(Message, ParticlesMoveWhileTheBoxIsShown) {
  SpawnParticle(45, 300, 400, 0, "up");
  const auto text = ParticleList.Last();
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 30) hl::PressKey(kEnter);
  });
  const int before = hl::PresentCount();
  Show(0, "hello", 300, 400);
  // One frame is presented per loop, so the difference counts the loops of the box. The check for
  // more than 20 makes sure the effect had time to move at all, and one pixel a loop then gives
  // 400 - loops exactly.
  const int loops = hl::PresentCount() - before;
  EXPECT_GT(loops, 20);
  EXPECT_EQ(text->y, 400.0f - static_cast<float>(loops));
}

TEST_F(Message, AMessageAskedWhileOneIsOpenReturnsAtOnce) {
  int innerPolls = -1;
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 3) {
      const int before = hl::PollCount();
      // This call comes from inside the poll of the open box. If it opened a second box it would
      // start polling again within the callback, so it has to return without a single poll.
      ShowScriptMessage(0, "again", 300, 400);
      innerPolls = hl::PollCount() - before;
    }
    if (PollsSinceStart() == 30) hl::PressKey(kEnter);
  });
  Show(0, "hello", 300, 400);
  EXPECT_EQ(innerPolls, 0);
  // Once closed, a message can be shown again.
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 30) hl::PressKey(kEnter);
  });
  Show(0, "hello", 300, 400);
  EXPECT_EQ(PollsSinceStart(), 31);
}

TEST_F(Message, ACloseRequestIsAskedOnlyAfterTheQuietTime) {
  int askedAt = -1;
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 1) hl::RequestClose();
    // The request is made at poll 1 but has to wait until the quiet time is over. Only the first
    // poll with the question open is recorded, and Y is pressed just that once.
    if (CloseQuestionDepth() > 0 && askedAt < 0) {
      askedAt = PollsSinceStart();
      hl::PressKey(kY);
    }
  });
  EXPECT_THROW(Show(0, "hello", 300, 400), ProgramExit);
  EXPECT_GT(askedAt, 20);  // 400 ms are about 22 frames
  // The box closed with the program: another one can open.
  OnEveryPoll([&](int) {
    if (PollsSinceStart() == 30) hl::PressKey(kEnter);
  });
  // Ending the program closed the display, so it has to be opened again before another box can
  // draw. The box must also have cleared its mark of being open while the exception passed
  // through, or this call would return at once with no polls.
  pf::OpenDisplay(1024, 768, false, 0);
  Show(0, "hello", 300, 400);
  EXPECT_EQ(PollsSinceStart(), 31);
}

// --- The speech bubble ----------------------------------------------------------

TEST_F(Dialogs, SpeechBubbleInTheTintWithTheTextFading) {
  // One line of two characters gives 2 * 12 + 10 = 34 by 20. The centre is 100 + 40 and 200 - 60
  // in the level, and the camera (50, 20) brings it to (90, 120) on the screen.
  CameraX = 50;
  CameraY = 20;
  TintRed = 200;
  TintGreen = 100;
  TintBlue = 50;
  hl::ClearRecording();
  DrawSpeechBubble("hi", 100, 200, 0.5f);
  // The bubble only draws and does not present, so its calls are in the current frame, not in the
  // last presented one as with the dialogs above.
  const auto& frame = hl::CurrentFrame();
  // bx 140, by 140: on screen (90, 120); 34 x 20.
  std::vector<hl::DrawCall> rects;
  for (const auto& c : frame)
    if (c.kind == hl::DrawKind::Rect) rects.push_back(c);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_FLOAT_EQ(rects[0].x, 73.0f);
  EXPECT_FLOAT_EQ(rects[0].y, 110.0f);
  EXPECT_FLOAT_EQ(rects[0].w, 34.0f);
  EXPECT_FLOAT_EQ(rects[0].h, 20.0f);
  EXPECT_EQ((std::vector<int>{rects[0].r, rects[0].g, rects[0].b}), (std::vector<int>{200, 100, 50}));
  // The 0.5 applies to the text alone. The body stays opaque and takes the tint instead of the
  // white used by the message box.
  EXPECT_FLOAT_EQ(rects[0].alpha, 1.0f);
  const auto tail = CallsOf(frame, TalkAImage);
  ASSERT_EQ(tail.size(), 1u);
  // This uses the same distances as the message box: 120 + 10 + 11 = 141.
  EXPECT_FLOAT_EQ(tail[0].y, 141.0f);
  EXPECT_FLOAT_EQ(tail[0].scaleX, 1.0f);
  EXPECT_EQ(CallsOf(frame, TalkCImage).size(), 4u);
  EXPECT_EQ(CallsOf(frame, TalkBImage).size(), 4u);
  const auto texts = TextsOf(frame);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "hi");
  EXPECT_FLOAT_EQ(texts[0].alpha, 0.5f);
  EXPECT_FLOAT_EQ(texts[0].y, 120.0f);
  EXPECT_FLOAT_EQ(texts[0].x, 84.0f - 11.0f + 11.0f);
  // The drawing state is back: alpha 1, scale 1, the tint.
  EXPECT_FLOAT_EQ(pf::GetAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f);
  // The text is drawn with its own scale and alpha, and the caller goes on drawing afterwards. All
  // three values are checked because one left behind would change whatever is drawn next.
  int r = 0, g = 0, b = 0;
  pf::GetColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{200, 100, 50}));
}

}  // namespace
