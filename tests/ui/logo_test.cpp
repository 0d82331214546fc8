/*
 * Runs the logo sequence and the title's web button on the headless platform and checks what they
 * draw, frame by frame, with no window or real clock. Files are written to the test's game folder
 * and input is queued; then the code under test runs, and the recorded draw calls are compared
 * with exact counts, colours and positions. The sequence tests depend on one poll per presented
 * frame, since frames are collected from a poll hook and then addressed by index. The button tests
 * draw single frames and read them back before anything is presented. Picture globals are shared
 * state, so the fixtures set them before each test.
 */
#include "ui/logo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "support/menu_fixture.h"
#include "ui/menu_common.h"

namespace {

namespace hl = pf::headless;
using Frames = std::vector<std::vector<hl::DrawCall>>;

constexpr int kSpace = 32;

std::vector<int> Rgb(const hl::DrawCall& c) { return {c.r, c.g, c.b}; }

// --- ParseLogoLine --------------------------------------------------------------

struct LineCase {
  const char* line;
  const char* name;
  int32_t r, g, b;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// LineCase. A failing row then shows its input line.
void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class LogoLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(LogoLines, GiveTheFirstWordAndThreeNumbers) {
  const LineCase& c = GetParam();
  // ParseLogoLine cuts the string it is given down to the name, so it gets a copy.
  std::string line = c.line;
  // Starting from -1 shows that a zero in the table was written by the parser and not merely left
  // over.
  int32_t r = -1, g = -1, b = -1;
  EXPECT_EQ(ParseLogoLine(line, r, g, b), 0);
  EXPECT_EQ(line, c.name);
  EXPECT_EQ(std::vector<int32_t>({r, g, b}), std::vector<int32_t>({c.r, c.g, c.b}));
}

// Single spaces separate the fields, so a doubled space makes an empty field that counts as zero:
// "a.png  10 20 30" gives 0, 10, 20 and the 30 falls off the end. Missing or non-numeric fields
// give 0, "9abc" gives its leading 9, and fields past the third number are ignored.
INSTANTIATE_TEST_SUITE_P(Table, LogoLines,
                         ::testing::Values(LineCase{"1.png 24 28 64", "1.png", 24, 28, 64},
                                           LineCase{"", "", 0, 0, 0},
                                           LineCase{"a.png", "a.png", 0, 0, 0},
                                           LineCase{"a.png  10 20 30", "a.png", 0, 10, 20},
                                           LineCase{"a.png 1 2 3 4 5 6", "a.png", 1, 2, 3},
                                           LineCase{"a.png x 7 9abc", "a.png", 0, 7, 9},
                                           LineCase{"b.png 255 255 255 ", "b.png", 255, 255, 255}));

// --- The sequence -----------------------------------------------------------------

class Logos : public testsupport::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // With both splashes empty the sequence goes straight to the logo list, so frame 0 belongs to
    // the list unless a test sets a splash itself.
    SplashImage1.reset();
    SplashImage2.reset();
    hl::ClearRecording();
  }
  // Plays the sequence and gives every presented frame's calls.
  Frames Play() {
    Frames frames;
    // The hook runs on each poll and copies the frame just presented, so the copies outlast the
    // next frame's drawing.
    OnEveryPoll([&frames](int) { frames.push_back(hl::LastPresentedFrame()); }, 20000);
    // The count is compared as a difference because a test may play the sequence more than once.
    const int before = hl::PresentCount();
    PlayLogoSequence();
    // A second poll for one frame, or a frame without a poll, would shift the indexes the tests
    // use; this check catches that first.
    EXPECT_EQ(static_cast<int>(frames.size()), hl::PresentCount() - before);
    return frames;
  }
  void WriteLogo(const std::string& name, int w = 200, int h = 100) {
    gameFolder.Write("logo/" + name, testsupport::TinyBmp(w, h));
  }
  // Draw order is kept, so element 0 is the first call of that kind. Callers use at(0), which
  // throws if the frame has none instead of reading past the end.
  static std::vector<hl::DrawCall> Kind(const std::vector<hl::DrawCall>& frame, hl::DrawKind kind) {
    std::vector<hl::DrawCall> out;
    for (const hl::DrawCall& c : frame)
      if (c.kind == kind) out.push_back(c);
    return out;
  }
  // Clears don't count, because a blank frame still records one.
  static bool DrawsAnything(const Frames& frames) {
    for (const auto& f : frames)
      for (const hl::DrawCall& c : f)
        if (c.kind != hl::DrawKind::Cls) return true;
    return false;
  }
};

TEST_F(Logos, AnEmptyListShowsTwentySixBlankFrames) {
  // The blank turn at the end of the list is shown even when there are no lines. A list of n
  // unusable lines therefore gives (n + 1) * 26 frames.
  gameFolder.Write("logo/logo.dat", "");
  const Frames frames = Play();
  EXPECT_EQ(frames.size(), 26u);
  EXPECT_FALSE(DrawsAnything(frames));
}

TEST_F(Logos, AMissingListEndsAfterTheSplashes) {
  // A missing file differs from an empty one: not even the 26 blank frames are shown.
  EXPECT_TRUE(Play().empty());
}

TEST_F(Logos, OneLogoFadesInHoldsAndFadesOut) {
  gameFolder.Write("logo/logo.dat", "1.png 100 28 64\n");
  WriteLogo("1.png");
  const Frames frames = Play();
  ASSERT_EQ(frames.size(), 365u);  // 26 + 18 + 277 + 18 + 26
  for (int k = 0; k < 26; ++k) EXPECT_TRUE(Kind(frames[k], hl::DrawKind::Picture).empty()) << k;
  std::vector<int> reds, greys;
  // Frames 26 to 43 are the fade in, 44 to 320 the hold, 321 to 338 the fade out.
  for (int k = 26; k < 44; ++k) {
    reds.push_back(Kind(frames[k], hl::DrawKind::Rect).at(0).r);
    greys.push_back(Kind(frames[k], hl::DrawKind::Picture).at(0).r);
  }
  // Each background channel is the picture's grey less (255 - target), never below 0. For red 100
  // that is grey - 155: grey 165 gives 10, 180 gives 25 and 255 gives 100, so both reach full
  // strength on the same frame.
  EXPECT_EQ(reds, std::vector<int>({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 25, 40, 55, 70, 85, 100}));
  EXPECT_EQ(greys, std::vector<int>({0, 15, 30, 45, 60, 75, 90, 105, 120, 135, 150, 165, 180, 195,
                                     210, 225, 240, 255}));
  // The first hold frame, one in the middle and the last.
  for (int k : {44, 200, 320}) {
    const hl::DrawCall fill = Kind(frames[k], hl::DrawKind::Rect).at(0);
    EXPECT_EQ(Rgb(fill), std::vector<int>({100, 28, 64}));
    EXPECT_EQ(std::vector<float>({fill.x, fill.y, fill.w, fill.h}),
              std::vector<float>({0, 0, 1024, 768}));
    const hl::DrawCall logo = Kind(frames[k], hl::DrawKind::Picture).at(0);
    EXPECT_EQ(Rgb(logo), std::vector<int>({255, 255, 255}));
    EXPECT_EQ(std::vector<float>({logo.x, logo.y, logo.scaleX}), std::vector<float>({512, 384, 1}));
  }
  // The fade out runs back down; the last 26 frames are blank again.
  EXPECT_EQ(Kind(frames[338], hl::DrawKind::Picture).at(0).r, 0);
  for (int k = 339; k < 365; ++k) EXPECT_TRUE(Kind(frames[k], hl::DrawKind::Picture).empty()) << k;
}

TEST_F(Logos, AreDrawnAtTheDesignScale) {
  UseResolution(0);
  gameFolder.Write("logo/logo.dat", "1.png 24 28 64");
  WriteLogo("1.png");
  const Frames frames = Play();
  ASSERT_EQ(frames.size(), 365u);
  const hl::DrawCall fill = Kind(frames[100], hl::DrawKind::Rect).at(0);
  // 0.625 is 640 / 1024, which puts the logo's centre at 320, 240.
  EXPECT_FLOAT_EQ(fill.scaleX, 0.625f);
  const hl::DrawCall logo = Kind(frames[100], hl::DrawKind::Picture).at(0);
  EXPECT_EQ(std::vector<float>({logo.x, logo.y, logo.scaleX, logo.scaleY}),
            std::vector<float>({320, 240, 0.625f, 0.625f}));
}

TEST_F(Logos, AKeyHeldFromTheStartEndsOnlyTheFirstHold) {
  gameFolder.Write("logo/logo.dat", "1.png 24 28 64\n2.png 255 255 255\n");
  WriteLogo("1.png");
  WriteLogo("2.png");
  hl::HoldKey(kSpace);
  // The poll makes the key count as down before the sequence starts.
  pf::PollEvents();
  const Frames frames = Play();
  // 26 + 18 + 0 + 18 for the first, the full turn of the second.
  EXPECT_EQ(frames.size(), 62u + 365u);
  // The second logo's background fades in from black to white.
  EXPECT_EQ(Rgb(Kind(frames[62 + 26], hl::DrawKind::Rect).at(0)), std::vector<int>({0, 0, 0}));
  // Index 43 is the last fade-in frame, 26 blank ones plus 17 steps, where white is reached in
  // full.
  EXPECT_EQ(Rgb(Kind(frames[62 + 43], hl::DrawKind::Rect).at(0)),
            std::vector<int>({255, 255, 255}));
}

TEST_F(Logos, APressAfterTheFirstHundredMillisecondsEndsTheHold) {
  gameFolder.Write("logo/logo.dat", "1.png 1 2 3\n");
  WriteLogo("1.png");
  // Pressed as the 20th hold frame is shown: that frame is the last.
  const int press = hl::PollCount() + 26 + 18 + 19;
  // 26 blank, 18 fading and 19 hold frames go by first, so the press arrives with hold frame 20
  // and the fade out follows at once.
  hl::QueueInputAt(press, {hl::InputEvent::ButtonPress, 1, 5, 5});
  const Frames frames = Play();
  EXPECT_EQ(frames.size(), 26u + 18u + 20u + 18u + 26u);
}

TEST_F(Logos, UnusableLinesAreSkippedButTheirBlankFramesShow) {
  // Five lines and the closing blank turn make six times 26 frames. The names are refused for
  // being empty, for a path or colon in them, or because no such picture exists.
  gameFolder.Write("logo/logo.dat", "\n../x.png 1 1 1\na/b.png 1 1 1\nc:x.png\nmissing.png 9 9 9\n");
  // This file and the next two do exist, so a line that got through would draw something and fail
  // the test.
  gameFolder.Write("x.png", testsupport::TinyBmp(4, 4));
  WriteLogo("a/b.png");
  WriteLogo("c:x.png");
  const Frames frames = Play();
  EXPECT_EQ(frames.size(), 6u * 26u);
  EXPECT_FALSE(DrawsAnything(frames));
}

// --- Splash pictures ---------------------------------------------------------------

TEST_F(Logos, ASplashFillsTheDisplayFadesInHoldsTwoSecondsAndFadesOut) {
  // 512 by 256 stretches to 1024 by 768 with factors 2 and 3, so the two axes scale separately and
  // the proportions are not kept.
  SplashImage1 = pf::CreatePicture(512, 256);
  const Frames frames = Play();
  // 61 frames in, 2000 ms of hold at 17 ms a frame, 61 out.
  ASSERT_EQ(frames.size(), 61u + 118u + 61u);
  for (int k = 1; k <= 61; ++k) {
    const hl::DrawCall c = Kind(frames[k - 1], hl::DrawKind::Picture).at(0);
    // Brightness is elapsed milliseconds over 4, at 17 ms a frame: frame 2 gives 17 / 4 = 4, and
    // frame 61 gives 1020 / 4 = 255.
    EXPECT_EQ(c.r, std::min(255, 17 * (k - 1) / 4)) << k;
    EXPECT_EQ(std::vector<float>({c.scaleX, c.scaleY, c.x, c.y}),
              std::vector<float>({2, 3, 512, 384}));
  }
  EXPECT_EQ(Kind(frames[61], hl::DrawKind::Picture).at(0).r, 255);
  EXPECT_EQ(Kind(frames[61 + 118], hl::DrawKind::Picture).at(0).r, 255);
  EXPECT_EQ(Kind(frames.back(), hl::DrawKind::Picture).at(0).r, 0);
}

TEST_F(Logos, KeysDoNotShortenTheSplashHold) {
  SplashImage1 = pf::CreatePicture(512, 256);
  hl::HoldKey(kSpace);
  pf::PollEvents();
  EXPECT_EQ(Play().size(), 61u + 118u + 61u);
}

// The millisecond count turning over during the splash and the logo (after
// some 24.8 days of running) changes no frame count: the fades and holds end.
TEST_F(Logos, TheClockWrappingDuringSplashAndLogoChangesNothing) {
  // At 17 ms a frame the splash fades in until about 1037 ms, holds until 3043 and is gone by
  // 4080. The four values therefore put the wrap in the fade in, the hold, the fade out and the
  // logo's part.
  for (const int32_t msBeforeWrap : {100, 1500, 3500, 7000}) {
    SCOPED_TRACE(msBeforeWrap);
    SplashImage1 = pf::CreatePicture(512, 256);
    gameFolder.Write("logo/logo.dat", "1.png 100 28 64\n");
    WriteLogo("1.png");
    pf::SetManualTime(INT32_MAX - msBeforeWrap);
    EXPECT_EQ(Play().size(), 61u + 118u + 61u + 365u);
  }
}

TEST_F(Logos, SplashTwoComesFirst) {
  SplashImage1 = pf::CreatePicture(100, 100);
  SplashImage2 = pf::CreatePicture(200, 200);
  gameFolder.Write("logo/logo.dat", "");
  const Frames frames = Play();
  // Each splash takes 61 + 118 + 61 = 240 frames, so the second one starts at index 240.
  ASSERT_EQ(frames.size(), 2u * 240u + 26u);
  EXPECT_EQ(Kind(frames[0], hl::DrawKind::Picture).at(0).picture, SplashImage2);
  EXPECT_EQ(Kind(frames[240], hl::DrawKind::Picture).at(0).picture, SplashImage1);
}

// --- The web button -------------------------------------------------------------------

struct ButtonCase {
  const char* name;
  int resolution;
  int x, y;  // the pointer
  // True if the hover picture is expected, false for the plain one.
  bool inside;
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class WebButton : public testsupport::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    WebTextImage = pf::CreatePicture(300, 40);
    WebButtonImage = pf::CreatePicture(160, 60);
    WebButtonHoverImage = pf::CreatePicture(160, 60);
    // Both button pictures are drawn about their middle, so the 160 by 60 area reaches 80 pixels
    // to each side of the given point and 30 above and below.
    pf::MidHandlePicture(WebButtonImage);
    pf::MidHandlePicture(WebButtonHoverImage);
  }
  // The title's call of the button, one frame.
  int32_t DrawFrame() {
    pf::Cls();
    return DrawWebButton(DesignPixels(120.0f), DesignPixels(700.0f));
  }
  // Counts by picture identity, since the plain and hover pictures have the same size and
  // position.
  static int DrawsOf(const pf::Picture& p) {
    int n = 0;
    for (const hl::DrawCall& c : hl::CurrentFrame())
      if (c.picture == p) ++n;
    return n;
  }
};

class WebButtonHits : public WebButton, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(WebButtonHits, ShowTheHoverPictureInsideTheButton) {
  const ButtonCase& c = GetParam();
  UseResolution(c.resolution);
  PointAt(c.x, c.y);
  EXPECT_EQ(DrawFrame(), 1);
  EXPECT_EQ(DrawsOf(WebButtonHoverImage), c.inside ? 1 : 0);
  EXPECT_EQ(DrawsOf(WebButtonImage), c.inside ? 0 : 1);
  // Read after UseResolution, which decides the scale. The caption has its own place at design
  // point 700, 720, apart from the point passed for the button.
  const float s = UIScale;
  for (const hl::DrawCall& call : hl::CurrentFrame()) {
    if (call.picture == WebTextImage) {
      EXPECT_EQ(std::vector<float>({call.x, call.y, call.scaleX}),
                std::vector<float>({700 * s, 720 * s, s}));
    } else if (call.picture == WebButtonImage || call.picture == WebButtonHoverImage) {
      // The title passes the point in whole pixels.
      EXPECT_EQ(std::vector<int>({pf::ToInt(call.x), pf::ToInt(call.y)}),
                std::vector<int>({DesignPixels(120), DesignPixels(700)}));
      EXPECT_EQ(call.x, static_cast<float>(DesignPixels(120)));
    }
  }
}

// The edges belong to the button. Around 120, 700 it covers x 40 to 200 and y 670 to 730, and one
// pixel further is outside. At resolution 0 the centre's x is 120 * 0.625 = 75, and x 25 to 125
// and y 418 to 455 are inside. The names become test name suffixes, so they may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, WebButtonHits,
    ::testing::Values(ButtonCase{"TopLeft", 2, 40, 670, true}, ButtonCase{"BottomRight", 2, 200, 730, true},
                      ButtonCase{"Centre", 2, 120, 700, true}, ButtonCase{"LeftOf", 2, 39, 700, false},
                      ButtonCase{"RightOf", 2, 201, 700, false}, ButtonCase{"Above", 2, 120, 669, false},
                      ButtonCase{"Below", 2, 120, 731, false},
                      ButtonCase{"SmallTopLeft", 0, 25, 418, true},
                      ButtonCase{"SmallBottomRight", 0, 125, 455, true},
                      ButtonCase{"SmallLeftOf", 0, 24, 437, false},
                      ButtonCase{"SmallRightOf", 0, 126, 437, false},
                      ButtonCase{"SmallAbove", 0, 75, 417, false},
                      ButtonCase{"SmallBelow", 0, 75, 456, false}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(WebButton, AMissingPictureLeavesTheCaptionOnly) {
  PointAt(120, 700);
  for (pf::Picture* gone : {&WebButtonImage, &WebButtonHoverImage}) {
    const pf::Picture kept = *gone;
    gone->reset();
    // Either picture missing gives 0, even the plain one while the pointer is over the button and
    // only the hover picture would show.
    EXPECT_EQ(DrawFrame(), 0);
    ASSERT_EQ(hl::CurrentFrame().size(), 2u);  // the clear and the caption
    EXPECT_EQ(hl::CurrentFrame()[1].picture, WebTextImage);
    *gone = kept;
  }
}

TEST_F(WebButton, OpensTheShortcutOncePerPress) {
  gameFolder.Write("website.url", "[InternetShortcut]\nURL=file:///x\n");
  PointAt(120, 700);
  hl::QueueInput({hl::InputEvent::ButtonPress, 1, 120, 700});
  // The button stays down for all ten frames, yet the file is opened once; a second opening takes
  // a release and a new press.
  for (int i = 0; i < 10; ++i) {
    pf::PollEvents();
    DrawFrame();
  }
  EXPECT_EQ(hl::OpenedFiles(), std::vector<std::string>({"website.url"}));
  hl::QueueInput({hl::InputEvent::ButtonRelease, 1, 120, 700});
  pf::PollEvents();
  DrawFrame();
  hl::QueueInput({hl::InputEvent::ButtonPress, 1, 120, 700});
  pf::PollEvents();
  DrawFrame();
  EXPECT_EQ(hl::OpenedFiles().size(), 2u);
}

TEST_F(WebButton, IsInertWithoutTheShortcutFile) {
  for (bool folder : {false, true}) {
    // The second round makes website.url a folder, which must not pass for the shortcut file.
    if (folder) gameFolder.Write("website.url/inside.txt", "x");
    PointAt(120, 700);
    hl::QueueInput({hl::InputEvent::ButtonPress, 1, 120, 700});
    pf::PollEvents();
    DrawFrame();
    EXPECT_EQ(DrawsOf(WebButtonHoverImage), 1);
    EXPECT_TRUE(hl::OpenedFiles().empty());
    // Still held: the button was not flushed.
    EXPECT_TRUE(pf::MouseDown(1));
    // Released so that the next round begins with a fresh press.
    hl::QueueInput({hl::InputEvent::ButtonRelease, 1, 120, 700});
    pf::PollEvents();
  }
}

}  // namespace
