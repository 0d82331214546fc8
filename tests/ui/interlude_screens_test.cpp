/*
 * Checks the cutscene, rating and help screens, which stand between stretches of play. The drawing
 * tests call one screen's update function and compare the recorded backdrop and texts at two
 * resolutions, while the input tests queue keys or buttons, run whole passes of the game and look
 * at ScreenName. Interludes supplies known texts and pictures and the checks shared by the
 * screens. The help screen also runs a script block from ScriptList, which the last tests follow
 * through Score and the length of the list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "support/menu_fixture.h"
#include "ui/menus.h"

namespace {

namespace hl = pf::headless;
using testsupport::DrawnText;
using testsupport::RunOnePass;

constexpr int kEnter = 13, kEsc = 27, kSpace = 32, kLeft = 37, kA = 65;

// Puts the three parts into one value, so a single comparison covers the colour and a failure
// prints all of it.
std::vector<int> Rgb(const DrawnText& t) { return {t.r, t.g, t.b}; }
std::vector<int> Rgb(const hl::DrawCall& c) { return {c.r, c.g, c.b}; }

pf::Picture Sized(int w, int h) {
  pf::Picture p = pf::CreatePicture(w, h);
  // With the handle in the middle, the recorded position is the picture's centre, which
  // ExpectBackdrop relies on.
  pf::MidHandlePicture(p);
  return p;
}

class Interludes : public testsupport::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // Replaces two texts of the set named "other", so the tests can look for known words instead
    // of the game's own wording.
    for (const auto& set : GameTextSets) {
      if (set->name != "other") continue;
      set->mass[7] = "rating:";
      set->mass[8] = "press";
    }
    CutscenePicture = Sized(640, 480);
    HelpPicture = Sized(800, 600);
  }
  // The first glyph's centre of a style-0 text of n characters drawn at the
  // design point (x, y) with the design spacing sp.
  static void ExpectTextAt(const DrawnText* t, size_t n, float x, float y, float sp, float scale) {
    ASSERT_NE(t, nullptr);
    // The spacing is cut to a whole number after scaling. For "press" at x 512 and spacing 12,
    // full size gives 512 - 30 + 12 = 494; at 0.625 the spacing is 7 and the first glyph is at 320
    // - 17.5 + 7 = 309.5.
    const float s = static_cast<float>(pf::ToInt(sp * UIScale));
    EXPECT_FLOAT_EQ(t->x, x * UIScale - static_cast<float>(n) * s * 0.5f + s);
    EXPECT_FLOAT_EQ(t->y, y * UIScale);
    EXPECT_FLOAT_EQ(t->scale, scale * UIScale);
  }
  static void ExpectPrompt(const std::vector<DrawnText>& texts) {
    const DrawnText* prompt = FindText(texts, "press");
    ExpectTextAt(prompt, 5, 512, 750, 12, 0.5f);
    // A failed ASSERT in ExpectTextAt leaves only that helper, so the pointer needs its own check
    // before it is used.
    if (prompt != nullptr) {
      EXPECT_EQ(Rgb(*prompt), std::vector<int>({250, 0, 0}));
    }
  }
  static void ExpectBackdrop(const pf::Picture& p) {
    const auto calls = CallsOf(hl::CurrentFrame(), p);
    ASSERT_EQ(calls.size(), 1u);
    // The scale is UIScale itself for the 640-wide cutscene picture and the 800-wide help picture
    // alike; the picture is not stretched to fill the display.
    EXPECT_EQ(std::vector<float>({calls[0].x, calls[0].y, calls[0].scaleX}),
              std::vector<float>({512 * UIScale, 384 * UIScale, UIScale}));
    EXPECT_EQ(Rgb(calls[0]), std::vector<int>({255, 255, 255}));
  }
  // A help block as a level stores it: line 1 stops it in the level's own
  // runs, so only the help screen runs the lines after it.
  static std::shared_ptr<SCType> AddHelpBlock(const std::string& label, const std::string& line) {
    auto block = std::make_shared<SCType>();
    block->name[0] = label;
    block->name[1] = "! ";
    block->name[2] = line + " ";
    // The list shares the block with the caller, so a script that deletes itself shortens
    // ScriptList while the returned pointer stays valid.
    ScriptList.Append(block);
    return block;
  }
};

class InterludesAtScale : public Interludes, public ::testing::WithParamInterface<int> {};

TEST_P(InterludesAtScale, CutsceneShowsThePictureAndThePrompt) {
  UseResolution(GetParam());
  SetScreen("cutscene");
  UpdateCutsceneScreen();
  // The clear has to come first, or it would wipe the picture. The checked at() throws on an empty
  // frame instead of reading past it.
  EXPECT_EQ(hl::CurrentFrame().at(0).kind, hl::DrawKind::Cls);
  ExpectBackdrop(CutscenePicture);
  ExpectPrompt(TextsOf(hl::CurrentFrame()));
  // The cutscene leaves the interface scale set, while the rating and help screens go back to 1.
  EXPECT_FLOAT_EQ(pf::GetScaleX(), UIScale);
}

TEST_P(InterludesAtScale, RatingShowsTheTitleTheValueAndTheLinesUpToTheFirstEmpty) {
  UseResolution(GetParam());
  Rating = 42;
  // The first entry is the title. The empty fifth entry ends the list, so "five" and all after it
  // stay unwritten even though they hold text.
  RatingLines = {"win", "one", "two", "three", "", "five", "six", "seven", "eight", "nine", "ten"};
  SetScreen("rating");
  UpdateRatingScreen();
  ExpectBackdrop(TitlePicture);
  const std::vector<DrawnText> texts = TextsOf(hl::CurrentFrame());
  const DrawnText* title = FindText(texts, "win");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(Rgb(*title), std::vector<int>({255, 0, 0}));
  EXPECT_FLOAT_EQ(title->scale, 1.75f * UIScale);
  ExpectTextAt(FindText(texts, "rating:42"), 9, 512, 350, 21, 1);
  EXPECT_EQ(Rgb(*FindText(texts, "rating:42")), std::vector<int>({0, 255, 0}));
  const char* lines[] = {"one", "two", "three"};
  for (int i = 0; i < 3; ++i) {
    const DrawnText* t = FindText(texts, lines[i]);
    // The lines start at y 390 and follow 40 apart in design units: 390, 430 and 470.
    ExpectTextAt(t, std::string(lines[i]).size(), 512, 390.0f + 40.0f * static_cast<float>(i), 21, 1);
    if (t != nullptr) {
      EXPECT_EQ(Rgb(*t), std::vector<int>({255, 255, 255}));
    }
  }
  EXPECT_EQ(FindText(texts, "five"), nullptr);
  // The title, the rating and three lines, which also rules out a prompt on this screen.
  EXPECT_EQ(texts.size(), 5u);
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f);
}

TEST_P(InterludesAtScale, HelpShowsThePictureTheScriptDrawingAndThePrompt) {
  UseResolution(GetParam());
  AddHelpBlock("keys", "score + 1");
  ShowHelp("keys");
  UpdateHelpScreen();
  ExpectBackdrop(HelpPicture);
  ExpectPrompt(TextsOf(hl::CurrentFrame()));
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f);
}

// Resolution 2 is 1024 x 768 and 0 is 640 x 480, so the same checks run at scale 1 and 0.625.
INSTANTIATE_TEST_SUITE_P(Scales, InterludesAtScale, ::testing::Values(2, 0));

TEST_F(Interludes, ThePromptSpacingIsTruncatedAtTheSmallScale) {
  UseResolution(0);
  SetScreen("cutscene");
  UpdateCutsceneScreen();
  std::vector<float> xs;
  for (const hl::DrawCall& c : hl::CurrentFrame())
    if (c.picture == FontImage) xs.push_back(c.x);
  ASSERT_EQ(xs.size(), 5u);
  EXPECT_FLOAT_EQ(xs[1] - xs[0], 7.0f);  // Int(12 x 0.625)
}

// --- Leaving the screens ------------------------------------------------------

struct LeaveCase {
  // A key or button of 0 means that the case does not use it.
  const char* name;
  int key, button;
  bool leaves;
};

struct ScreenAndKey {
  const char* screen;
  LeaveCase input;
};
void PrintTo(const ScreenAndKey& c, std::ostream* os) { *os << c.screen << "_" << c.input.name; }

class InterludeKeys : public Interludes, public ::testing::WithParamInterface<ScreenAndKey> {
 protected:
  void Enter(const std::string& screen) {
    // Help is entered through ShowHelp with the label of a block, whereas the other two need only
    // the screen's name.
    if (screen == "help") {
      AddHelpBlock("page", "score + 1");
      ShowHelp("page");
    } else {
      SetScreen(screen);
    }
  }
  static void Hold(const LeaveCase& c) {
    // Keys and buttons go in by different calls, so Hold and Release hide the difference. The
    // tests poll the events afterwards, before running a pass.
    if (c.key != 0) hl::HoldKey(c.key);
    if (c.button != 0) hl::QueueInput({hl::InputEvent::ButtonPress, c.button, 10, 10});
  }
  static void Release(const LeaveCase& c) {
    if (c.key != 0) hl::ReleaseKey(c.key);
    if (c.button != 0) hl::QueueInput({hl::InputEvent::ButtonRelease, c.button, 10, 10});
  }
};

TEST_P(InterludeKeys, ReturnToPlayInTheSamePass) {
  const ScreenAndKey& c = GetParam();
  // The screen is entered before the input arrives, so this is a new press and must act within the
  // one pass that follows.
  Enter(c.screen);
  Hold(c.input);
  pf::PollEvents();
  RunOnePass();
  EXPECT_EQ(ScreenName, c.input.leaves ? "game" : c.screen);
}

class InterludeHeldKeys : public InterludeKeys {};

TEST_P(InterludeHeldKeys, CountOnlyWhenPressedAnew) {
  const ScreenAndKey& c = GetParam();
  // The input is already down when the screen appears, as when the key that opened it is still
  // held. Two passes must not take it for an answer.
  Hold(c.input);
  pf::PollEvents();
  Enter(c.screen);
  RunOnePass();
  RunOnePass();
  EXPECT_EQ(ScreenName, c.screen);
  // Release and press are polled separately, so the second press arrives as a new one after a
  // state of rest.
  Release(c.input);
  pf::PollEvents();
  Hold(c.input);
  pf::PollEvents();
  RunOnePass();
  EXPECT_EQ(ScreenName, "game");
}

// Three screens times eight inputs make 24 cases. The held-key test ends by expecting the game
// screen, so it takes just the six inputs that leave, 18 cases.
std::vector<ScreenAndKey> AllScreensAndKeys(bool onlyLeaving) {
  const LeaveCase inputs[] = {{"Enter", kEnter, 0, true}, {"Space", kSpace, 0, true},
                              {"Esc", kEsc, 0, true},     {"Left", 0, 1, true},
                              {"Right", 0, 2, true},      {"Middle", 0, 3, true},
                              {"A", kA, 0, false},        {"Arrow", kLeft, 0, false}};
  std::vector<ScreenAndKey> out;
  for (const char* screen : {"cutscene", "rating", "help"})
    for (const LeaveCase& in : inputs)
      if (in.leaves || !onlyLeaving) out.push_back({screen, in});
  return out;
}

// GoogleTest accepts only letters, digits and underscores here and needs unique names; screen and
// input together give for example help_Esc.
std::string CaseName(const ::testing::TestParamInfo<ScreenAndKey>& info) {
  return std::string(info.param.screen) + "_" + info.param.input.name;
}

INSTANTIATE_TEST_SUITE_P(Table, InterludeKeys, ::testing::ValuesIn(AllScreensAndKeys(false)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Table, InterludeHeldKeys, ::testing::ValuesIn(AllScreensAndKeys(true)),
                         CaseName);

// --- The help script --------------------------------------------------------------

TEST_F(Interludes, TheHelpBlockRunsEveryFrameWhileTheHelpShows) {
  AddHelpBlock("page", "score + 1");
  ShowHelp("page");
  // The block adds one on each pass, so three passes give 3.
  for (int i = 0; i < 3; ++i) RunOnePass();
  EXPECT_EQ(Score, 3);
  hl::PressKey(kSpace);
  pf::PollEvents();
  RunOnePass();
  EXPECT_EQ(ScreenName, "game");
  // Taken after the pass that leaves the screen, so the test does not depend on whether that pass
  // still ran the block.
  const int32_t left = Score;
  for (int i = 0; i < 3; ++i) RunOnePass();
  EXPECT_EQ(Score, left);
}

TEST_F(Interludes, AGoneHelpBlockLeavesThePictureAndThePrompt) {
  // "gone" names a block that deletes itself when it runs, and "unknown" matches no block. The
  // second update then meets a label without a block in both cases and must still draw the picture
  // and the prompt.
  for (const char* label : {"gone", "unknown"}) {
    ScriptList.Clear();
    AddHelpBlock("gone", "delete");
    ShowHelp(label);
    for (int i = 0; i < 2; ++i) {
      UpdateHelpScreen();
      ExpectBackdrop(HelpPicture);
      const std::vector<DrawnText> texts = TextsOf(hl::CurrentFrame());
      ASSERT_EQ(texts.size(), 1u) << label;
      ExpectPrompt(texts);
    }
    // The self-deleting block is gone after its run; under the other label it was never run and is
    // still there.
    EXPECT_EQ(ScriptList.Count(), std::string(label) == "gone" ? 0u : 1u);
  }
}

}  // namespace
