// The headless backend's drawing half: what it records, presents and the
// manual clock, display modes, and size-only pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "platform/headless.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "support/picture_writer.h"
#include "support/platform_fixture.h"

namespace {

using pf::headless::DrawCall;
using pf::headless::DrawKind;
using testsupport::Rgba;
using testsupport::TestImage;

// Checks the drawing half of the headless backend by issuing pf draw calls and reading back the
// record kept of them. The fixture starts the platform, resets the backend, pins the clock at 1000
// and opens a display before each test. Draw calls gather in CurrentFrame; Flip moves them to
// LastPresentedFrame, adds one to PresentCount and steps the clock. Pictures carry size, frames,
// handle and source here, so loading is judged by those and not by pixels.
class HeadlessGfx : public ::testing::Test {
 protected:
  // A failed ASSERT here skips the test body but still runs TearDown, so a test never draws
  // without a platform and a display.
  void SetUp() override {
    ASSERT_TRUE(pf::InitPlatform(pf::Backend::Headless));
    pf::headless::Reset();
    pf::UseManualClock(true);
    pf::SetManualTime(1000);
    ASSERT_TRUE(pf::OpenDisplay(1024, 768, false, 0));
  }
  void TearDown() override {
    pf::ShutdownPlatform();
    pf::UseManualClock(false);
  }
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    folder_.Write(name, bytes);
    return folder_.path() + "/" + name;
  }
  testsupport::TempFolder folder_;
};

TEST_F(HeadlessGfx, EveryDrawCallIsRecordedWithTheState) {
  const pf::Picture p = pf::CreatePicture(10, 20, 3);
  pf::SetColor(10, 20, 300);
  pf::SetAlpha(0.25f);
  pf::SetBlend(pf::kBlendAlpha);
  pf::SetScale(2, -1);
  pf::SetRotation(45);
  pf::DrawPicture(p, 1, 2, 2);
  pf::DrawPictureRect(p, 3, 4, 50, 6, 1);
  pf::TilePicture(p, 5, 6);
  pf::DrawRect(7, 8, 9, 10);
  pf::DrawText("Hi", 11, 12);

  const auto& calls = pf::headless::CurrentFrame();
  // Has to be fatal: the loop below runs to calls.size() and indexes want, so a sixth entry would
  // read past the table.
  ASSERT_EQ(calls.size(), 5u);
  struct Want {
    DrawKind kind;
    int frame;
    float x, y, w, h;
    bool picture;
  };
  // Sizes are recorded before scaling: the 10 by 20 picture stays 10 by 20 under a scale of 2 and
  // -1, and the rectangle call keeps its own 50 by 6. The text is 16 by 8 for two characters.
  const Want want[] = {
      {DrawKind::Picture, 2, 1, 2, 10, 20, true},  {DrawKind::PictureRect, 1, 3, 4, 50, 6, true},
      {DrawKind::Tile, 0, 5, 6, 10, 20, true},     {DrawKind::Rect, 0, 7, 8, 9, 10, false},
      {DrawKind::Text, 0, 11, 12, 16, 8, false},
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    const DrawCall& c = calls[i];
    EXPECT_EQ(c.kind, want[i].kind);
    EXPECT_EQ(c.frame, want[i].frame);
    EXPECT_EQ(c.x, want[i].x);
    EXPECT_EQ(c.y, want[i].y);
    EXPECT_EQ(c.w, want[i].w);
    EXPECT_EQ(c.h, want[i].h);
    EXPECT_EQ(c.picture == p, want[i].picture);
    EXPECT_EQ(c.scaleX, 2.0f);
    EXPECT_EQ(c.scaleY, -1.0f);
    EXPECT_EQ(c.rotation, 45.0f);
    EXPECT_EQ(c.r, 10);
    EXPECT_EQ(c.g, 20);
    EXPECT_EQ(c.b, 255);
    EXPECT_EQ(c.alpha, 0.25f);
    EXPECT_EQ(c.blend, pf::kBlendAlpha);
  }
  EXPECT_EQ(calls[4].text, "Hi");
}

TEST_F(HeadlessGfx, EmptyPicturesAndFramesOutOfRangeRecordNothing) {
  const pf::Picture p = pf::CreatePicture(4, 4, 2);
  pf::DrawPicture(nullptr, 0, 0);
  pf::DrawPicture(p, 0, 0, 2);
  pf::DrawPicture(p, 0, 0, -1);
  pf::DrawPictureRect(nullptr, 0, 0, 5, 5);
  pf::TilePicture(p, 0, 0, 7);
  EXPECT_TRUE(pf::headless::CurrentFrame().empty());
  EXPECT_EQ(pf::PictureWidth(nullptr), 0);
  EXPECT_EQ(pf::PictureHeight(nullptr), 0);
  EXPECT_EQ(pf::PictureFrames(nullptr), 0);
  EXPECT_EQ(pf::PictureSource(nullptr), "");
  pf::SetPictureHandle(nullptr, 1, 1);  // harmless
  pf::MidHandlePicture(nullptr);
}

TEST_F(HeadlessGfx, FlipPresentsCountsAndAdvancesTheManualClock) {
  const pf::Picture p = pf::CreatePicture(4, 4);
  pf::SetClsColor(1, 2, 3);
  pf::DrawRect(0, 0, 1, 1);
  pf::Cls();  // starts the frame afresh
  pf::DrawPicture(p, 5, 5);
  // The rectangle drawn before Cls is gone and Cls itself is entry 0, which leaves two entries.
  ASSERT_EQ(pf::headless::CurrentFrame().size(), 2u);
  EXPECT_EQ(pf::headless::CurrentFrame()[0].kind, DrawKind::Cls);
  EXPECT_EQ(pf::headless::CurrentFrame()[0].b, 3);

  pf::Flip();
  EXPECT_EQ(pf::headless::PresentCount(), 1);
  EXPECT_EQ(pf::MilliSecs(), 1017);
  EXPECT_TRUE(pf::headless::CurrentFrame().empty());
  ASSERT_EQ(pf::headless::LastPresentedFrame().size(), 2u);
  EXPECT_EQ(pf::headless::LastPresentedFrame()[1].kind, DrawKind::Picture);

  pf::Flip();  // nothing drawn: the last presented frame is empty
  EXPECT_TRUE(pf::headless::LastPresentedFrame().empty());
  pf::headless::SetFlipAdvance(5);
  pf::Flip();
  // 1000 + 17 + 17 + 5 = 1039: a flip adds 17 until SetFlipAdvance changes the step. A step of 0
  // then holds the clock still while presents go on counting.
  EXPECT_EQ(pf::MilliSecs(), 1039);
  pf::headless::SetFlipAdvance(0);
  pf::Flip();
  EXPECT_EQ(pf::MilliSecs(), 1039);
  EXPECT_EQ(pf::headless::PresentCount(), 4);
}

// The null sink: every drawing call goes nowhere, presents still count and
// move the clock; Reset records again.
TEST_F(HeadlessGfx, TheNullSinkRecordsNothingUntilReset) {
  const pf::Picture p = pf::CreatePicture(4, 4);
  // This rectangle is recorded before the sink goes in, and the empty frame checked below shows
  // that it does not survive either.
  pf::DrawRect(0, 0, 1, 1);
  pf::headless::SetDrawRecording(false);
  EXPECT_FALSE(pf::headless::DrawRecording());
  pf::Cls();
  pf::DrawPicture(p, 1, 1);
  pf::DrawPictureRect(p, 1, 1, 8, 8);
  pf::TilePicture(p, 0, 0);
  pf::DrawRect(0, 0, 5, 5);
  pf::DrawText("ab", 0, 0);
  EXPECT_TRUE(pf::headless::CurrentFrame().empty());
  pf::Flip();
  EXPECT_EQ(pf::headless::PresentCount(), 1);
  EXPECT_EQ(pf::MilliSecs(), 1017);
  EXPECT_TRUE(pf::headless::LastPresentedFrame().empty());

  pf::headless::Reset();
  EXPECT_TRUE(pf::headless::DrawRecording());
  pf::DrawPicture(p, 1, 1);
  EXPECT_EQ(pf::headless::CurrentFrame().size(), 1u);
}

TEST_F(HeadlessGfx, ResetForgetsTheRecordingAndRestoresTheState) {
  pf::DrawRect(0, 0, 1, 1);
  pf::Flip();
  pf::DrawRect(0, 0, 1, 1);
  pf::SetColor(1, 2, 3);
  pf::SetAlpha(0.5f);
  pf::SetBlend(pf::kBlendSolid);
  pf::SetScale(3, 3);
  pf::SetRotation(10);
  pf::SetAutoMidHandle(true);
  pf::headless::SetFlipAdvance(2);
  pf::headless::Reset();
  EXPECT_TRUE(pf::headless::CurrentFrame().empty());
  EXPECT_TRUE(pf::headless::LastPresentedFrame().empty());
  EXPECT_EQ(pf::headless::PresentCount(), 0);
  int r = 0, g = 0, b = 0;
  pf::GetColor(r, g, b);
  // Channels lie in 0 to 255, so the sum reaches 765 only when all three are 255.
  EXPECT_EQ(r + g + b, 255 * 3);
  EXPECT_EQ(pf::GetAlpha(), 1.0f);
  EXPECT_EQ(pf::GetBlend(), pf::kBlendMask);
  EXPECT_EQ(pf::GetScaleX(), 1.0f);
  EXPECT_EQ(pf::GetScaleY(), 1.0f);
  EXPECT_EQ(pf::GetRotation(), 0.0f);
  // A new picture serves as the probe: with auto mid handle still on, its handle would be at 4 / 2
  // = 2.
  EXPECT_EQ(pf::PictureHandleX(pf::CreatePicture(4, 4)), 0.0f);
  const int32_t before = pf::MilliSecs();
  pf::Flip();
  EXPECT_EQ(pf::MilliSecs(), before + 17);
}

TEST_F(HeadlessGfx, StateIsClamped) {
  // NaN fails every ordered comparison, so a plain less-than and greater-than clamp would let it
  // through; here it has to become 0.
  const std::pair<float, float> alphas[] = {
      {1.5f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const auto& [in, out] : alphas) {
    pf::SetAlpha(in);
    EXPECT_EQ(pf::GetAlpha(), out) << in;
  }
  pf::SetColor(-1, 256, 77);
  int r = 0, g = 0, b = 0;
  pf::GetColor(r, g, b);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(b, 77);
  // Solid differs from the default, mask, so a bad mode that fell back to the default would show
  // up.
  pf::SetBlend(pf::kBlendSolid);
  pf::SetBlend(7);  // not a mode: unchanged
  EXPECT_EQ(pf::GetBlend(), pf::kBlendSolid);
}

TEST_F(HeadlessGfx, DisplayModesAndOpening) {
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}}) {
    for (int depth : {16, 32}) EXPECT_TRUE(pf::DisplayModeExists(w, h, depth)) << w << " " << depth;
  }
  EXPECT_FALSE(pf::DisplayModeExists(1280, 1024, 32));
  EXPECT_FALSE(pf::DisplayModeExists(800, 600, 24));
  // The display from SetUp is still open, so this also covers opening over an open one, which
  // takes on the new size.
  ASSERT_TRUE(pf::OpenDisplay(800, 600, true, 16));
  EXPECT_TRUE(pf::DisplayIsOpen());
  EXPECT_EQ(pf::DisplayWidth(), 800);
  EXPECT_EQ(pf::DisplayHeight(), 600);
  pf::CloseDisplay();
  EXPECT_FALSE(pf::DisplayIsOpen());
  EXPECT_EQ(pf::DisplayWidth(), 0);
  EXPECT_FALSE(pf::OpenDisplay(0, 600, false, 0));
}

TEST_F(HeadlessGfx, PicturesHaveTheirFileSizeButNoPixels) {
  const std::string path = WriteFile("strip.png", testsupport::WritePng(TestImage(30, 20)));
  pf::SetAutoMidHandle(true);
  // A 30 by 20 image holds 3 by 2 frames of 10 by 10; asking for 5 of those 6 is allowed, and the
  // last index is then 4.
  const pf::Picture strip = pf::LoadStrip(path, 10, 10, 5);
  ASSERT_TRUE(strip);
  EXPECT_EQ(pf::PictureWidth(strip), 10);
  EXPECT_EQ(pf::PictureHeight(strip), 10);
  EXPECT_EQ(pf::PictureFrames(strip), 5);
  EXPECT_EQ(pf::PictureSource(strip), path);
  EXPECT_TRUE(strip->rgba.empty());
  pf::DrawPicture(strip, 0, 0, 4);
  ASSERT_EQ(pf::headless::CurrentFrame().size(), 1u);
  EXPECT_EQ(pf::headless::CurrentFrame()[0].Source(), path);

  // A PNG's signature and IHDR chunk fill the first 33 bytes, so 40 bytes still hold the size. The
  // load must fail all the same: a good header is not enough for a file on disk.
  const std::string damaged = WriteFile("bad.png", testsupport::WritePng(TestImage(30, 20)).substr(0, 40));
  EXPECT_FALSE(pf::LoadPicture(damaged));
  EXPECT_FALSE(pf::LoadPicture(folder_.path() + "/missing.png"));
}

TEST_F(HeadlessGfx, StripsAndHandles) {
  const std::string path = WriteFile("grid.bmp", testsupport::WriteBmp(TestImage(35, 20), 24));
  struct Case {
    int fw, fh, frames;
    bool loads;
  };
  // The image is 35 by 20. Frames of 7 by 10 fit 5 across and 2 down, so 10 load and 11 do not; 36
  // is one pixel too wide, 21 one too tall, and a zero width or count is refused.
  const Case cases[] = {
      {7, 10, 10, true},  {7, 10, 11, false}, {5, 20, 7, true}, {36, 20, 1, false},
      {7, 21, 1, false},  {0, 10, 1, false},  {7, 10, 0, false}, {35, 20, 1, true},
  };
  for (const Case& c : cases) {
    const pf::Picture p = pf::LoadStrip(path, c.fw, c.fh, c.frames);
    EXPECT_EQ(p != nullptr, c.loads) << c.fw << "x" << c.fh << " * " << c.frames;
  }

  pf::SetAutoMidHandle(false);
  const pf::Picture plain = pf::LoadStrip(path, 7, 10, 3);
  EXPECT_EQ(pf::PictureHandleX(plain), 0.0f);
  pf::SetAutoMidHandle(true);
  const pf::Picture centred = pf::LoadStrip(path, 7, 10, 3);
  EXPECT_EQ(pf::PictureHandleX(centred), 3.5f);  // the frame's centre, not the image's
  EXPECT_EQ(pf::PictureHandleY(centred), 5.0f);
  pf::SetPictureHandle(centred, 1, 1);
  EXPECT_EQ(pf::PictureHandleX(centred), 1.0f);
  pf::MidHandlePicture(plain);
  EXPECT_EQ(pf::PictureHandleY(plain), 5.0f);
  EXPECT_EQ(pf::PictureWidth(pf::LoadPicture(path)), 35);
}

TEST_F(HeadlessGfx, EmbeddedPicturesLoadByName) {
  // RegisterEmbedded is given a bare pointer and a length. Being static, the string keeps that
  // memory alive after the test returns.
  static const std::string bytes = testsupport::WriteJpeg(TestImage(16, 8), false);
  pf::RegisterEmbedded("headless_gfx_test.jpg", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  const pf::Picture p = pf::LoadPicture(pf::Embedded("headless_gfx_test.jpg"));
  ASSERT_TRUE(p);
  EXPECT_EQ(pf::PictureWidth(p), 16);
  EXPECT_EQ(pf::PictureSource(p), pf::Embedded("headless_gfx_test.jpg"));
}

TEST_F(HeadlessGfx, CreatedPicturesAreBounded) {
  // The limit counts frames side by side: 110 frames of 8 make 880 and pass, while 100 frames of
  // 200 make 20000 and fail, though 200 alone is far below the refused 16385.
  EXPECT_EQ(pf::PictureFrames(pf::CreatePicture(8, 8, 110)), 110);
  EXPECT_FALSE(pf::CreatePicture(0, 8));
  EXPECT_FALSE(pf::CreatePicture(8, 8, 0));
  EXPECT_FALSE(pf::CreatePicture(16385, 1));
  EXPECT_FALSE(pf::CreatePicture(200, 1, 100));  // 20000 pixels wide in all
}

}  // namespace
