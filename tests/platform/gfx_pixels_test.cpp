// Pixel tests of the SDL backend: SDL's software renderer under the dummy
// video driver, read back from the display's frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "platform/system.h"
#include "platform/input.h"
#include "support/picture_writer.h"
#include "support/sdl_events.h"
#include "support/platform_fixture.h"

namespace {

using testsupport::Rgba;
using testsupport::TestImage;

// Colours are 0xRRGGBB, the form At returns once it has cut off the top byte.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kWhite = 0xFFFFFF;

class GfxPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pf::InitPlatform(pf::Backend::Sdl));
    ASSERT_TRUE(pf::OpenDisplay(640, 480, false, 0));
    pf::UseManualClock(true);
    pf::SetManualTime(0);
    // ExpectRect takes everything outside its rectangle to be black, so tests that use it rely on
    // this background.
    pf::SetClsColor(0, 0, 0);
    pf::Cls();
  }
  void TearDown() override {
    pf::ShutdownPlatform();
    // The manual clock is a setting outside the platform's start and shutdown here, so it is
    // switched back for the tests that follow.
    pf::UseManualClock(false);
  }

  // Loads the image, written as a PNG, unfiltered so scaled pixels stay exact.
  pf::Picture Load(const TestImage& img, int flags = 0) {
    const std::string name = "p" + std::to_string(count_++) + ".png";
    folder_.Write(name, testsupport::WritePng(img));
    return pf::LoadPicture(folder_.path() + "/" + name, flags);
  }
  pf::Picture LoadStrip(const TestImage& img, int fw, int fh, int frames, int flags = 0) {
    const std::string name = "s" + std::to_string(count_++) + ".png";
    folder_.Write(name, testsupport::WritePng(img));
    return pf::LoadStrip(folder_.path() + "/" + name, fw, fh, frames, flags);
  }

  void Read() {
    // A copy of the frame at this moment. Whatever is drawn later shows in At only after another
    // Read.
    pixels_ = pf::ReadDisplayPixels();
    ASSERT_EQ(pixels_.size(), static_cast<size_t>(pf::DisplayWidth()) * pf::DisplayHeight());
  }
  // Rows follow one another from the top, so (1, 1) on a display 640 wide is entry 641.
  uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * pf::DisplayWidth() + x] & 0xFFFFFFu; }

  // Every pixel of the display is `inside` within the rectangle and black outside it.
  void ExpectRect(int x0, int y0, int w, int h, uint32_t inside) {
    Read();
    int wrong = 0;
    for (int y = 0; y < pf::DisplayHeight(); ++y) {
      for (int x = 0; x < pf::DisplayWidth(); ++x) {
        const bool in = x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
        const uint32_t want = in ? inside : kBlack;
        // The count goes up only for a wrong pixel, since the left side is tested first. The first
        // five are reported one by one and the rest only counted, which keeps a failure readable
        // among 307,200 pixels.
        if (At(x, y) != want && wrong++ < 5) {
          ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << At(x, y) << ", want " << want;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  testsupport::TempFolder folder_;
  int count_ = 0;
  std::vector<uint32_t> pixels_;
};

TEST_F(GfxPixels, AutoMidHandleCentresThePicture) {
  pf::SetAutoMidHandle(true);
  const pf::Picture p = Load(TestImage(4, 2, Rgba{255, 0, 0, 255}));
  ASSERT_TRUE(p);
  EXPECT_EQ(pf::PictureHandleX(p), 2.0f);
  EXPECT_EQ(pf::PictureHandleY(p), 1.0f);
  pf::DrawPicture(p, 100, 50);
  // The handle (2, 1) lands on (100, 50), so the corner is at (98, 49).
  ExpectRect(98, 49, 4, 2, kRed);
}

TEST_F(GfxPixels, ScaleTwoGrowsAboutTheHandle) {
  pf::SetAutoMidHandle(true);
  const pf::Picture p = Load(TestImage(4, 2, Rgba{255, 0, 0, 255}));
  pf::SetScale(2, 2);
  pf::DrawPicture(p, 100, 50);
  // The distance from the handle doubles along with the size: 100 - 2 * 2 = 96 and 50 - 1 * 2 =
  // 48.
  ExpectRect(96, 48, 8, 4, kRed);
}

TEST_F(GfxPixels, NegativeScaleMirrorsAboutTheHandle) {
  TestImage img(2, 2, Rgba{255, 0, 0, 255});  // red left column, green right column
  img.At(1, 0) = img.At(1, 1) = Rgba{0, 255, 0, 255};
  const pf::Picture p = Load(img);  // handle (0, 0)
  pf::SetScale(-1, 1);
  pf::DrawPicture(p, 100, 50);
  Read();
  // Column 0 covers x 99 to 100 and column 1 covers 98 to 99. The picture ends at x 100 without
  // touching that pixel.
  EXPECT_EQ(At(99, 50), kRed);  // mirrored to the left of x 100
  EXPECT_EQ(At(98, 50), kGreen);
  EXPECT_EQ(At(100, 50), kBlack);

  pf::Cls();
  pf::SetScale(1, -1);  // flipped upwards from y 50
  pf::DrawPicture(p, 100, 50);
  Read();
  // Row 0 is now at y 49 and row 1 at 48, while the columns still run to the right from 100.
  EXPECT_EQ(At(100, 49), kRed);
  EXPECT_EQ(At(101, 48), kGreen);
  EXPECT_EQ(At(100, 50), kBlack);
}

TEST_F(GfxPixels, RotationIsClockwiseOnScreenAboutTheHandle) {
  TestImage img(2, 1, Rgba{255, 0, 0, 255});  // red, then green to its right
  img.At(1, 0) = Rgba{0, 255, 0, 255};
  const pf::Picture p = Load(img);  // handle (0, 0)
  pf::SetRotation(90);
  pf::DrawPicture(p, 100, 50);
  Read();
  // The picture's rightward axis now points down the screen.
  EXPECT_EQ(At(99, 50), kRed);
  // A point (x, y) from the handle turns to (-y, x). The red pixel's square goes from 0..1 across
  // to -1..0, which is screen column 99, and the green one follows below it.
  EXPECT_EQ(At(99, 51), kGreen);
  int lit = 0;
  for (int y = 45; y < 56; ++y) {
    for (int x = 95; x < 106; ++x) lit += At(x, y) != kBlack ? 1 : 0;
  }
  // Counting a margin around the picture catches pixels that the turn has smeared, doubled or put
  // elsewhere.
  EXPECT_EQ(lit, 2);
}

TEST_F(GfxPixels, MaskModeDrawsAlphaFrom128FullyAndSkipsBelow) {
  TestImage img(2, 1, Rgba{255, 255, 255, 127});
  img.At(1, 0).a = 128;
  const pf::Picture p = Load(img);
  struct Case {
    int blend;
    uint32_t at127, at128;
  };
  const Case cases[] = {
      {pf::kBlendMask, kBlack, kWhite},
      {pf::kBlendSolid, kWhite, kWhite},
      {pf::kBlendAlpha, 0x7F7F7F, 0x808080},
  };
  // SDL's blending may round a half either way.
  auto near = [](uint32_t got, uint32_t want) {
    // Each channel is compared on its own as a signed number. Comparing whole colours would let a
    // difference of one in red count as 65536.
    for (int shift = 0; shift < 24; shift += 8) {
      const int d = static_cast<int>((got >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF);
      if (d < -2 || d > 2) return false;
    }
    return true;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blend);
    // Alpha mode mixes with what is already there. Without clearing, the white left by solid mode
    // would hide the two greys expected in the last case.
    pf::Cls();
    pf::SetBlend(c.blend);
    pf::DrawPicture(p, 10, 10);
    Read();
    EXPECT_PRED2(near, At(10, 10), c.at127);
    EXPECT_PRED2(near, At(11, 10), c.at128);
  }
}

TEST_F(GfxPixels, AlphaModeMixesByPixelAlphaTimesCurrentAlpha) {
  const pf::Picture p = Load(TestImage(1, 1, Rgba{255, 255, 255, 255}));
  pf::SetBlend(pf::kBlendAlpha);
  pf::SetAlpha(0.5f);
  pf::DrawPicture(p, 10, 10);
  pf::SetBlend(pf::kBlendMask);  // mask mode ignores the current alpha
  pf::DrawPicture(p, 12, 10);
  Read();
  // White at half alpha over black is 127.5, hence 128 with some room for rounding.
  EXPECT_NEAR(static_cast<int>(At(10, 10) & 0xFF), 128, 2);
  // The left side holds red and green, the right side green and blue, so they are equal only when
  // all three channels agree.
  EXPECT_EQ(At(10, 10) >> 8, At(10, 10) & 0xFFFF);  // grey
  EXPECT_EQ(At(12, 10), kWhite);
}

TEST_F(GfxPixels, ColourIsClampedAndTintsPicturesAndRectangles) {
  pf::SetColor(300, -5, 128);
  int r = 0, g = 0, b = 0;
  pf::GetColor(r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 128);
  const pf::Picture p = Load(TestImage(1, 1, Rgba{255, 255, 255, 255}));
  pf::DrawPicture(p, 5, 5);
  pf::DrawRect(7, 5, 1, 1);
  Read();
  // 300 becomes 255, -5 becomes 0 and 128 is 0x80. A white source takes on the tint exactly, so
  // the picture and the rectangle must match.
  EXPECT_EQ(At(5, 5), 0xFF0080u);
  EXPECT_EQ(At(7, 5), 0xFF0080u);
}

TEST_F(GfxPixels, StretchKeepsTheUnstretchedTopLeftCorner) {
  pf::SetAutoMidHandle(true);
  const pf::Picture p = Load(TestImage(4, 4, Rgba{0, 0, 255, 255}));  // handle (2, 2)
  pf::DrawPictureRect(p, 100, 100, 10, 2);
  // The corner stays where the 4 x 4 picture would have it, at 100 - 2. If the handle were
  // stretched along with the size, the corner would be at (95, 99).
  ExpectRect(98, 98, 10, 2, kBlue);

  pf::Cls();
  pf::SetScale(2, 2);  // corner at (100 - 2 * 2, 100 - 2 * 2), size times 2
  pf::DrawPictureRect(p, 100, 100, 10, 2);
  ExpectRect(96, 96, 20, 4, kBlue);
}

TEST_F(GfxPixels, TileCoversTheDisplayFromTheHandleAtTheOrigin) {
  pf::SetAutoMidHandle(true);
  TestImage img(4, 4, Rgba{0, 255, 0, 255});
  img.At(0, 0) = Rgba{255, 0, 0, 255};
  const pf::Picture p = Load(img);  // handle (2, 2)
  pf::SetScale(3, 3);               // ignored, as is the rotation
  pf::SetRotation(45);
  pf::TilePicture(p, 11, 10);  // one copy's top-left at (9, 8)
  Read();
  // Copies repeat every 4 pixels from (9, 8), so red corners lie where x leaves 1 and y leaves 0
  // when divided by 4. (637, 476) is the last such corner on the display.
  for (const auto& [x, y] : {std::pair{9, 8}, std::pair{1, 0}, std::pair{5, 4}, std::pair{637, 476}}) {
    EXPECT_EQ(At(x, y), kRed) << x << "," << y;
  }
  // (0, 0) belongs to copies cut off by the left edge, and (639, 479) is the last pixel, so the
  // tiling has to reach all the way into both corners.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{10, 8}, std::pair{9, 9}, std::pair{639, 479}}) {
    EXPECT_EQ(At(x, y), kGreen) << x << "," << y;
  }
}

TEST_F(GfxPixels, FilledRectangleUnderScale) {
  pf::SetScale(2, 3);
  pf::SetRotation(30);  // ignored
  pf::DrawRect(10, 20, 5, 4);
  // Only the size is scaled, 5 * 2 by 4 * 3. The position stays at (10, 20).
  ExpectRect(10, 20, 10, 12, kWhite);

  pf::Cls();
  pf::SetScale(-1, 1);  // a negative width reaches left of x
  pf::SetRotation(0);
  pf::DrawRect(50, 50, 4, 2);
  // The width of -4 runs from x 50 back to 46.
  ExpectRect(46, 50, 4, 2, kWhite);
}

TEST_F(GfxPixels, StripFramesAreCutLeftToRightThenTopToBottom) {
  TestImage img(4, 4);  // a 2 x 2 grid of 2 x 2 frames
  img.Fill(0, 0, 2, 2, Rgba{255, 0, 0, 255});
  img.Fill(2, 0, 2, 2, Rgba{0, 255, 0, 255});
  img.Fill(0, 2, 2, 2, Rgba{0, 0, 255, 255});
  img.Fill(2, 2, 2, 2, Rgba{255, 255, 255, 255});
  const pf::Picture p = LoadStrip(img, 2, 2, 4);
  ASSERT_TRUE(p);
  EXPECT_EQ(pf::PictureFrames(p), 4);
  EXPECT_EQ(pf::PictureWidth(p), 2);
  const uint32_t want[4] = {kRed, kGreen, kBlue, kWhite};
  for (int f = 0; f < 4; ++f) pf::DrawPicture(p, 10.0f + 10 * f, 10, f);
  pf::DrawPicture(p, 60, 10, 4);  // out of range: nothing
  pf::DrawPicture(p, 70, 10, -1);
  Read();
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(At(10 + 10 * f, 10), want[f]) << f;
    // The opposite corner is checked as well, so a frame cut one pixel off shows its neighbour's
    // colour.
    EXPECT_EQ(At(11 + 10 * f, 11), want[f]) << f;
  }
  EXPECT_EQ(At(60, 10), kBlack);
  EXPECT_EQ(At(70, 10), kBlack);
}

TEST_F(GfxPixels, TheMaskColourBecomesTransparent) {
  TestImage img(3, 1, Rgba{0, 0, 0, 255});
  img.At(1, 0) = Rgba{255, 0, 0, 255};
  img.At(2, 0) = Rgba{254, 0, 0, 255};  // near the mask colour is not the mask colour
  // A background that is neither black nor red tells a transparent pixel from one drawn in black.
  pf::SetClsColor(0, 0, 90);
  pf::Cls();
  pf::SetMaskColor(255, 0, 0);
  const pf::Picture maskedRed = Load(img, pf::kPicMasked);
  // The first picture keeps red transparent although the mask colour is black by the time it is
  // drawn, so the colour that counts is the one set when a picture is loaded.
  pf::SetMaskColor(0, 0, 0);
  const pf::Picture maskedBlack = Load(img, pf::kPicMasked);
  // Without the flag the mask colour has no effect, and the black pixel is drawn as black.
  const pf::Picture unmasked = Load(img, 0);
  pf::DrawPicture(maskedRed, 10, 10);
  pf::DrawPicture(maskedBlack, 10, 11);
  pf::DrawPicture(unmasked, 10, 12);
  Read();
  EXPECT_EQ(At(10, 10), kBlack);
  EXPECT_EQ(At(11, 10), 0x00005Au);  // the background shows through
  EXPECT_EQ(At(12, 10), 0xFE0000u);
  EXPECT_EQ(At(10, 11), 0x00005Au);
  EXPECT_EQ(At(11, 11), kRed);
  EXPECT_EQ(At(10, 12), kBlack);
}

TEST_F(GfxPixels, TextUsesTheBuiltInFont) {
  pf::DrawText("H", 20, 30);
  Read();
  // H: both upright strokes and the bar, inside the 8 x 8 cell.
  EXPECT_EQ(At(21, 30), kWhite);
  EXPECT_EQ(At(25, 30), kWhite);
  EXPECT_EQ(At(23, 33), kWhite);
  EXPECT_EQ(At(23, 30), kBlack);
  int lit = 0;
  for (int y = 20; y < 45; ++y) {
    for (int x = 10; x < 40; ++x) {
      const bool inCell = x >= 20 && x < 28 && y >= 30 && y < 38;
      if (At(x, y) != kBlack) {
        ++lit;
        EXPECT_TRUE(inCell) << x << "," << y;
      }
    }
  }
  // An exact count, so a thicker or smoothed letter fails even if it stays inside its cell.
  EXPECT_EQ(lit, 17);
  EXPECT_EQ(pf::TextWidth("abc"), 24);
  EXPECT_EQ(pf::TextHeight(), 8);
}

TEST_F(GfxPixels, TheFramePersistsAcrossPresents) {
  pf::DrawRect(0, 0, 2, 2);
  pf::Flip();
  pf::Flip();  // a pass that draws nothing shows the last frame again
  Read();
  EXPECT_EQ(At(1, 1), kWhite);
  const std::vector<uint32_t> window = pf::ReadWindowPixels();
  ASSERT_EQ(window.size(), pixels_.size());
  // Entry 641 is pixel (1, 1) in a window 640 wide, the far corner of the small rectangle.
  EXPECT_EQ(window[641] & 0xFFFFFFu, kWhite);
  EXPECT_EQ(pf::MilliSecs(), 0);  // the manual clock is never waited on
}

TEST_F(GfxPixels, PicturesStayUsableAcrossReopeningInAnotherMode) {
  pf::SetAutoMidHandle(true);
  const pf::Picture p = Load(TestImage(4, 4, Rgba{255, 0, 0, 255}));
  // Drawn once in each blend mode before the display is reopened, so whatever drawing sets up for
  // either mode has to keep working afterwards.
  pf::DrawPicture(p, 10, 10);
  pf::SetBlend(pf::kBlendAlpha);
  pf::DrawPicture(p, 20, 10);
  pf::Flip();
  // The sizes go up twice and then back to the first, with the same picture loaded only once.
  for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{640, 480}}) {
    ASSERT_TRUE(pf::OpenDisplay(w, h, false, 0));
    EXPECT_EQ(pf::DisplayWidth(), w);
    EXPECT_EQ(pf::DisplayHeight(), h);
    pf::Cls();
    pf::SetBlend(pf::kBlendMask);
    // Placed near the right edge, where a narrower display left over from before would not reach.
    // The handle is in the middle, so the pixel at w - 10 lies inside the picture.
    pf::DrawPicture(p, static_cast<float>(w) - 10, 10);
    pf::SetBlend(pf::kBlendAlpha);
    pf::DrawPicture(p, static_cast<float>(w) - 20, 10);
    Read();
    EXPECT_EQ(At(w - 10, 10), kRed) << w;
    EXPECT_EQ(At(w - 20, 10), kRed) << w;
  }
}

TEST_F(GfxPixels, DisplayModesAreThoseSdlReports) {
  // The dummy driver offers one 1024 x 768 mode of 32 bits.
  EXPECT_TRUE(pf::DisplayModeExists(1024, 768, 32));
  // The depth has to match as well as the size.
  EXPECT_FALSE(pf::DisplayModeExists(1024, 768, 16));
  EXPECT_FALSE(pf::DisplayModeExists(640, 480, 32));
  EXPECT_TRUE(pf::OpenDisplay(1024, 768, true, 32));
  EXPECT_TRUE(pf::OpenDisplay(640, 480, false, 16));  // a window takes the desktop's depth
}

TEST_F(GfxPixels, FullScreenWithoutTheModeFillsTheDesktopScaled) {
  // No 640 x 480 mode: the display fills the 1024 x 768 desktop, and the
  // 640 x 480 frame is shown 1.6 times as large.
  ASSERT_TRUE(pf::OpenDisplay(640, 480, true, 32));
  EXPECT_EQ(pf::DisplayWidth(), 640);
  EXPECT_EQ(pf::DisplayHeight(), 480);
  pf::SetColor(255, 0, 0);
  pf::DrawRect(0, 0, 10, 10);
  pf::Flip();
  const std::vector<uint32_t> window = pf::ReadWindowPixels();
  // The window is as large as the desktop although the display reports 640 x 480.
  ASSERT_EQ(window.size(), 1024u * 768u);
  // The rectangle's edge at 10 moves to 10 * 1.6 = 16, so 15 is still inside and 17 is outside.
  EXPECT_EQ(window[15 * 1024 + 15] & 0xFFFFFFu, kRed);
  EXPECT_EQ(window[17 * 1024 + 17] & 0xFFFFFFu, kBlack);
  // The pointer is reported in display pixels: the window's middle is the
  // display's middle.
  testsupport::PushMouseMotionEvent(512, 384);
  // The pushed event only waits in the queue, and the pointer position changes when the queue is
  // read. 512 / 1.6 gives 320 and 384 / 1.6 gives 240.
  pf::PollEvents();
  EXPECT_EQ(pf::MouseX(), 320);
  EXPECT_EQ(pf::MouseY(), 240);
}

TEST_F(GfxPixels, TitleSetBeforeOpeningIsAppliedOnOpen) {
  // The fixture has already opened a display, so it is closed first to set the title with no
  // window there.
  pf::CloseDisplay();
  pf::SetWindowTitle("Vorlen");
  EXPECT_EQ(pf::WindowTitle(), "Vorlen");
  ASSERT_TRUE(pf::OpenDisplay(800, 600, false, 0));
  EXPECT_EQ(pf::WindowTitle(), "Vorlen");
  pf::SetWindowTitle("Other");
  EXPECT_EQ(pf::WindowTitle(), "Other");
}


// --- Mirrored and rotated sprites, opaque pictures ----------------------------

// A picture with no two pixels alike: colours run across and down, alpha steps
// through transparent, half and opaque, so a wrong turn, mirror or blend shows.
TestImage Sprite(int w, int h) {
  TestImage img(w, h);
  const uint8_t alphas[] = {0, 90, 200, 255, 255};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      img.At(x, y) = Rgba{static_cast<uint8_t>(40 + x * 9), static_cast<uint8_t>(30 + y * 13),
                          static_cast<uint8_t>((x * 31 + y * 17) & 0xFF), alphas[(x + 2 * y) % 5]};
    }
  }
  return img;
}

class SpriteCache : public GfxPixels {
 protected:
  void TearDown() override {
    pf::detail::UseSpriteCaches(true);
    pf::detail::SetRotatedCacheCap(cap_);
    GfxPixels::TearDown();
  }
  // The display after drawing p once over a grey ground.
  std::vector<uint32_t> DrawnOnce(const pf::Picture& p, float x, float y, int frame = 0) {
    pf::SetClsColor(70, 70, 70);
    pf::Cls();
    pf::DrawPicture(p, x, y, frame);
    return pf::ReadDisplayPixels();
  }
  // How many pixels differ from want by more than `slack` in a channel.
  static int Differing(const std::vector<uint32_t>& got, const std::vector<uint32_t>& want, int slack) {
    if (got.size() != want.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < got.size(); ++i) {
      for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((got[i] >> shift) & 0xFF) - static_cast<int>((want[i] >> shift) & 0xFF);
        if (d < -slack || d > slack) {
          ++n;
          break;
        }
      }
    }
    return n;
  }
  static int Lit(const std::vector<uint32_t>& px, uint32_t ground) {
    int n = 0;
    for (uint32_t v : px) n += (v & 0xFFFFFFu) != ground ? 1 : 0;
    return n;
  }
  const size_t cap_ = pf::detail::RotatedCacheCap();
};

// A turned frame drawn from the cache shows the pixels SDL's own rotation
// draws at the whole-degree angle; the angle asked for is rounded to it.
TEST_F(SpriteCache, RotatedDrawsMatchSdlsOwnRotationAtTheWholeDegree) {
  struct Case {
    float angle, whole;
    float sx, sy;
    int blend;
    float alpha;
    bool filtered;
    int r, g, b;
  };
  const Case cases[] = {
      {30.0f, 30.0f, 1.0f, 1.0f, pf::kBlendMask, 1.0f, false, 255, 255, 255},
      {45.4f, 45.0f, 1.5f, 1.0f, pf::kBlendAlpha, 0.7f, false, 255, 200, 100},
      {90.0f, 90.0f, -1.0f, 1.0f, pf::kBlendMask, 1.0f, false, 255, 255, 255},
      {136.6f, 137.0f, 2.0f, -1.25f, pf::kBlendAlpha, 1.0f, true, 255, 255, 255},
      {-20.0f, 340.0f, 1.0f, 1.0f, pf::kBlendAlpha, 0.5f, true, 90, 255, 160},
      {200.0f, 200.0f, -0.75f, -1.0f, pf::kBlendMask, 1.0f, true, 255, 255, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "angle " << c.angle << " scale " << c.sx << "," << c.sy);
    const pf::Picture p = Load(Sprite(21, 13), c.filtered ? pf::kPicFiltered : 0);
    pf::SetPictureHandle(p, 7.5f, 4.0f);
    pf::SetBlend(c.blend);
    pf::SetAlpha(c.alpha);
    pf::SetColor(c.r, c.g, c.b);
    pf::SetScale(c.sx, c.sy);

    pf::detail::UseSpriteCaches(false);
    pf::SetRotation(c.whole);
    const std::vector<uint32_t> sdl = DrawnOnce(p, 120.6f, 90.3f);
    ASSERT_GT(Lit(sdl, 0x464646), 100);

    pf::detail::UseSpriteCaches(true);
    pf::SetRotation(c.angle);
    const pf::detail::RotatedCacheStats before = pf::detail::RotatedCacheState();
    EXPECT_EQ(Differing(DrawnOnce(p, 120.6f, 90.3f), sdl, 1), 0) << "first sight, turned on the spot";
    EXPECT_EQ(Differing(DrawnOnce(p, 120.6f, 90.3f), sdl, 1), 0) << "turned and kept";
    EXPECT_EQ(Differing(DrawnOnce(p, 120.6f, 90.3f), sdl, 1), 0) << "from the cache";
    const pf::detail::RotatedCacheStats after = pf::detail::RotatedCacheState();
    EXPECT_EQ(after.firstSights - before.firstSights, 1u);
    EXPECT_EQ(after.misses - before.misses, 1u);
    EXPECT_EQ(after.hits - before.hits, 1u);
  }
}

// A frame not turned recently before is turned on the spot by the same
// mapping as SDL's rotation, stretched, mirrored and tinted as SDL does it,
// and blended as SDL blends: the pixels match SDL's own at many angles, for
// a frame of a strip too, and where the turned frame runs off the display.
TEST_F(SpriteCache, FramesTurnedOnTheSpotMatchSdlsOwnRotation) {
  struct Case {
    float angle;
    float sx, sy;
    int blend;
    float alpha;
    bool filtered;
    int r, g, b;
    float x, y;
  };
  const Case cases[] = {
      {1.0f, 1.75f, 1.0f, pf::kBlendMask, 1.0f, true, 240, 30, 255, 120.0f, 90.0f},  // as the aura's shines
      {17.0f, -1.75f, 1.0f, pf::kBlendAlpha, 0.38f, true, 10, 200, 255, 120.5f, 90.7f},
      {89.0f, 1.0f, 1.0f, pf::kBlendMask, 1.0f, false, 255, 255, 255, 60.0f, 60.0f},
      {91.0f, 2.5f, 0.5f, pf::kBlendAlpha, 0.9f, false, 255, 120, 0, 200.2f, 100.0f},
      {179.0f, -1.0f, -1.0f, pf::kBlendMask, 1.0f, true, 255, 255, 255, 90.0f, 200.0f},
      {233.0f, 0.6f, 1.3f, pf::kBlendAlpha, 0.2f, true, 200, 255, 90, 300.0f, 240.0f},
      {271.0f, 1.0f, -2.0f, pf::kBlendMask, 1.0f, true, 255, 255, 255, 320.0f, 150.0f},
      {359.0f, 3.0f, 3.0f, pf::kBlendAlpha, 1.0f, false, 255, 255, 255, 400.0f, 300.0f},
      {-316.0f, 1.75f, 1.0f, pf::kBlendMask, 1.0f, true, 0, 255, 255, 3.0f, 2.0f},  // off the top-left corner
      {300.0f, -1.5f, 1.2f, pf::kBlendAlpha, 0.6f, true, 255, 255, 255, 636.0f, 477.0f},  // off the bottom right
      {135.0f, -2.0f, -1.0f, pf::kBlendAlpha, 0.75f, false, 255, 255, 255, -2.0f, 470.0f},
  };
  for (const bool strip : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "angle " << c.angle << " scale " << c.sx << "," << c.sy << " blend "
                                      << c.blend << (c.filtered ? " filtered" : "") << (strip ? " strip" : ""));
      const int flags = c.filtered ? pf::kPicFiltered : 0;
      const pf::Picture p = strip ? LoadStrip(Sprite(63, 13), 21, 13, 3, flags) : Load(Sprite(21, 13), flags);
      const int frame = strip ? 1 : 0;
      pf::SetPictureHandle(p, 7.5f, 4.0f);
      pf::SetBlend(c.blend);
      pf::SetAlpha(c.alpha);
      pf::SetColor(c.r, c.g, c.b);
      pf::SetScale(c.sx, c.sy);
      pf::SetRotation(c.angle);

      pf::detail::UseSpriteCaches(false);
      const std::vector<uint32_t> sdl = DrawnOnce(p, c.x, c.y, frame);
      ASSERT_GT(Lit(sdl, 0x464646), 8);
      pf::detail::UseSpriteCaches(true);
      const pf::detail::RotatedCacheStats before = pf::detail::RotatedCacheState();
      EXPECT_EQ(Differing(DrawnOnce(p, c.x, c.y, frame), sdl, 1), 0);
      const pf::detail::RotatedCacheStats after = pf::detail::RotatedCacheState();
      EXPECT_EQ(after.firstSights - before.firstSights, 1u);
      EXPECT_EQ(after.leftToSdl, before.leftToSdl) << "turned on the spot";
      EXPECT_EQ(after.entries, before.entries) << "and not kept";
    }
  }
}

// Mirrored draws take the picture's mirrored texture, also for a frame of a
// strip, with the pixels SDL's own flip gives.
TEST_F(SpriteCache, MirroredDrawsMatchSdlsOwnFlip) {
  TestImage strip = Sprite(30, 14);
  const pf::Picture p = LoadStrip(strip, 10, 7, 6);
  pf::SetPictureHandle(p, 3.0f, 2.0f);
  const float scales[][2] = {{-1, 1}, {1, -1}, {-1, -1}, {-2, 1}};
  for (const auto& sc : scales) {
    for (const int blend : {pf::kBlendMask, pf::kBlendAlpha, pf::kBlendSolid}) {
      SCOPED_TRACE(testing::Message() << "scale " << sc[0] << "," << sc[1] << " blend " << blend);
      pf::SetBlend(blend);
      pf::SetScale(sc[0], sc[1]);
      pf::detail::UseSpriteCaches(false);
      const std::vector<uint32_t> sdl = DrawnOnce(p, 50.0f, 40.0f, 5);
      pf::detail::UseSpriteCaches(true);
      const std::vector<uint32_t> mirrored = DrawnOnce(p, 50.0f, 40.0f, 5);
      // Stretched, SDL blends the stretched copy with another blitter,
      // which may round a channel the other way.
      EXPECT_EQ(Differing(mirrored, sdl, std::fabs(sc[0] * sc[1]) == 1.0f ? 0 : 1), 0);
      EXPECT_GT(Lit(mirrored, 0x464646), 20);
    }
  }
  EXPECT_EQ(pf::detail::RotatedCacheState().entries, 0u);  // mirrors need no turned frames
}

// The least recently used turned frame goes first once the cap is reached;
// a frame larger than the whole cap is drawn but not kept; a picture that
// goes away takes its frames with it.
TEST_F(SpriteCache, EvictsTheLeastRecentlyUsedWithinTheMemoryCap) {
  const pf::Picture p = Load(TestImage(16, 16, Rgba{200, 40, 40, 255}));  // every turn 16 x 16 at right angles
  pf::SetAutoMidHandle(true);
  pf::MidHandlePicture(p);
  auto draw = [&](float angle) {
    pf::SetRotation(angle);
    pf::DrawPicture(p, 100, 100);
  };
  auto state = [] { return pf::detail::RotatedCacheState(); };
  const size_t frameBytes = 16 * 16 * 4;
  pf::detail::SetRotatedCacheCap(2 * frameBytes + frameBytes / 2);  // room for two

  draw(90);
  EXPECT_EQ(state().entries, 0u) << "a first sight is not kept";
  draw(90);
  draw(180);
  draw(180);
  ASSERT_EQ(state().entries, 2u);
  EXPECT_EQ(state().bytes, 2 * frameBytes);
  draw(90);  // now 180 is the least recently used
  const uint64_t hits = state().hits;
  draw(270);
  draw(270);  // kept: 180 makes room
  EXPECT_EQ(state().entries, 2u);
  EXPECT_LE(state().bytes, pf::detail::RotatedCacheCap());
  draw(90);
  EXPECT_EQ(state().hits, hits + 1) << "90 stayed";
  const uint64_t misses = state().misses;
  draw(180);
  EXPECT_EQ(state().misses, misses + 1) << "180 was turned anew";

  // Many angles never take more than the cap.
  for (int a = 1; a < 60; ++a) {
    draw(static_cast<float>(a));
    draw(static_cast<float>(a));
    ASSERT_LE(state().bytes, pf::detail::RotatedCacheCap()) << a;
  }

  // Larger than the cap: drawn, not kept.
  pf::detail::SetRotatedCacheCap(frameBytes / 2);
  EXPECT_EQ(state().entries, 0u);
  pf::Cls();
  draw(45);
  draw(45);
  EXPECT_EQ(state().entries, 0u);
  Read();
  EXPECT_EQ(At(100, 100), 0xC82828u);

  pf::detail::SetRotatedCacheCap(cap_);
  draw(10);
  draw(10);
  ASSERT_EQ(state().entries, 1u);
  pf::Picture gone = Load(TestImage(8, 8, Rgba{0, 0, 255, 255}));
  pf::SetRotation(33);
  pf::DrawPicture(gone, 50, 50);
  pf::DrawPicture(gone, 50, 50);
  ASSERT_EQ(state().entries, 2u);
  gone.reset();
  EXPECT_EQ(state().entries, 1u);
}

// A picture without a transparent pixel is drawn as a plain copy in every
// mode; at a lower alpha it still mixes. The mask colour makes a picture
// transparent where it lies.
TEST_F(SpriteCache, OpaquePicturesDrawAsPlainCopiesAndStillMixByAlpha) {
  TestImage img(3, 2, Rgba{0, 200, 100, 255});
  img.At(2, 1) = Rgba{0, 0, 0, 255};
  const pf::Picture opaque = Load(img);
  EXPECT_TRUE(opaque->opaque);
  const pf::Picture masked = Load(img, pf::kPicMasked);
  EXPECT_FALSE(masked->opaque);

  for (const int blend : {pf::kBlendMask, pf::kBlendSolid, pf::kBlendAlpha}) {
    SCOPED_TRACE(blend);
    pf::SetClsColor(255, 0, 0);
    pf::Cls();
    pf::SetBlend(blend);
    pf::DrawPicture(opaque, 10, 10);
    pf::DrawPicture(masked, 20, 10);
    Read();
    EXPECT_EQ(At(10, 10), 0x00C864u);
    EXPECT_EQ(At(12, 11), kBlack);
    // Solid draws every pixel, the transparent ones too.
    EXPECT_EQ(At(22, 11), blend == pf::kBlendSolid ? kBlack : kRed) << "the mask colour is transparent";
  }
  pf::Cls();
  pf::SetAlpha(0.5f);
  pf::DrawPicture(opaque, 10, 10);
  Read();
  EXPECT_NEAR(static_cast<int>(At(10, 10) >> 16), 128, 2);
  EXPECT_NEAR(static_cast<int>((At(10, 10) >> 8) & 0xFF), 100, 2);
}

}  // namespace
