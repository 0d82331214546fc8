// Loading pictures with the SDL backend (which keeps the pixels): the mask
// colour in every format, and what the load flags keep.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "platform/system.h"
#include "support/picture_writer.h"
#include "support/platform_fixture.h"

namespace {

using testsupport::Rgba;
using testsupport::TestImage;

// Starts and stops the SDL backend around each test. A failure in SetUp skips the test body, but
// TearDown still runs. The folder is a member, so it is removed only after the platform has shut
// down.
class PictureLoad : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pf::InitPlatform(pf::Backend::Sdl)); }
  void TearDown() override { pf::ShutdownPlatform(); }
  pf::Picture Load(const std::string& name, const std::string& bytes, int flags) {
    folder_.Write(name, bytes);
    return pf::LoadPicture(folder_.path() + "/" + name, flags);
  }
  testsupport::TempFolder folder_;
};

// The picture must have loaded, as the pointer is used unchecked. The row stride is imageW, the
// width of the whole image.
Rgba PixelOf(const pf::Picture& p, int x, int y) {
  const uint8_t* px = p->rgba.data() + (static_cast<size_t>(y) * p->imageW + x) * 4;
  return Rgba{px[0], px[1], px[2], px[3]};
}

TEST_F(PictureLoad, TheMaskColourBecomesTransparentInEveryFormat) {
  // Black, pure red, a red one step off, and white, in columns 16 wide so the
  // JPEG keeps each flat.
  TestImage img(64, 16, Rgba{0, 0, 0, 255});
  img.Fill(16, 0, 16, 16, Rgba{255, 0, 0, 255});
  img.Fill(32, 0, 16, 16, Rgba{254, 0, 0, 255});
  img.Fill(48, 0, 16, 16, Rgba{255, 255, 255, 255});
  const std::pair<const char*, std::function<std::string()>> formats[] = {
      {"png", [&] { return testsupport::WritePng(img); }},
      {"bmp 8-bit", [&] { return testsupport::WriteBmp(img, 8); }},
      {"bmp 24-bit", [&] { return testsupport::WriteBmp(img, 24, true); }},
      {"bmp 32-bit", [&] { return testsupport::WriteBmp(img, 32); }},
  };
  const Rgba masks[] = {{0, 0, 0, 255}, {255, 0, 0, 255}};
  int n = 0;
  for (const auto& [name, write] : formats) {
    for (const Rgba& mask : masks) {
      SCOPED_TRACE(std::string(name) + (mask.r == 0 ? " on black" : " on red"));
      // The mask colour is global state read through the loaded pixels, so it is set before each
      // masked load. The last round leaves it red, which is why the JPEG part below sets black
      // again.
      pf::SetMaskColor(mask.r, mask.g, mask.b);
      const pf::Picture p = Load("m" + std::to_string(n++), write(), pf::kPicMasked);
      ASSERT_TRUE(p);
      for (int column = 0; column < 4; ++column) {
        // Samples x = 3, 19, 35 and 51, one inside each column.
        const Rgba px = PixelOf(p, column * 16 + 3, 5);
        // The expected alpha follows from the colour that was loaded, so a masked pixel must keep
        // its colour. A red one blanked to black would not match the mask, and 255 would then be
        // expected of it.
        const bool isMask = px.r == mask.r && px.g == mask.g && px.b == mask.b;
        EXPECT_EQ(px.a, isMask ? 0 : 255) << column;
      }
      EXPECT_EQ(PixelOf(p, 35, 5).r, 254);  // near the mask colour stays
      // The mask colour is still set here; without kPicMasked it must have no effect on the black
      // and red columns.
      const pf::Picture unmasked = Load("u" + std::to_string(n++), write(), 0);
      EXPECT_EQ(PixelOf(unmasked, 3, 5).a, 255);
      EXPECT_EQ(PixelOf(unmasked, 19, 5).a, 255);
    }
  }
  // A JPEG masked on black: its flat black decodes exactly and turns clear.
  pf::SetMaskColor(0, 0, 0);
  const pf::Picture jpeg = Load("m.jpg", testsupport::WriteJpeg(img, true, 100), pf::kPicMasked);
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(PixelOf(jpeg, 3, 5).a, 0);
  EXPECT_EQ(PixelOf(jpeg, 51, 5).a, 255);
}

TEST_F(PictureLoad, FlagsKeptAndMipmappedAccepted) {
  const std::string png = testsupport::WritePng(TestImage(4, 4));
  const pf::Picture filtered = Load("f.png", png, pf::kPicDefault | pf::kPicMipmapped);
  const pf::Picture sharp = Load("s.png", png, pf::kPicMasked);
  ASSERT_TRUE(filtered && sharp);
  EXPECT_TRUE(filtered->filtered);
  EXPECT_FALSE(sharp->filtered);
  // 64 bytes are the 4 x 4 picture alone: asking for mipmaps adds no smaller levels to the kept
  // pixels.
  EXPECT_EQ(filtered->rgba.size(), 4u * 4 * 4);
}

TEST_F(PictureLoad, FilteredPicturesScaleSmoothlyOthersByNearestPixel) {
  ASSERT_TRUE(pf::OpenDisplay(640, 480, false, 0));
  TestImage img(2, 1, Rgba{0, 0, 0, 255});
  img.At(1, 0) = Rgba{255, 255, 255, 255};
  const pf::Picture smooth = Load("a.png", testsupport::WritePng(img), pf::kPicFiltered);
  const pf::Picture sharp = Load("b.png", testsupport::WritePng(img), 0);
  pf::SetBlend(pf::kBlendSolid);
  // The 2 x 1 picture becomes 16 x 8 on screen. The smooth one covers rows 0 to 7 and the sharp
  // one rows 20 to 27, so rows 4 and 24 run through their middles.
  pf::SetScale(8, 8);
  pf::DrawPicture(smooth, 0, 0);
  pf::DrawPicture(sharp, 0, 20);
  const std::vector<uint32_t> px = pf::ReadDisplayPixels();
  ASSERT_FALSE(px.empty());
  // One channel is enough, since black, white and their blends have equal channels.
  auto grey = [&](int x, int y) { return static_cast<int>(px[static_cast<size_t>(y) * 640 + x] & 0xFF); };
  int between = 0;
  for (int x = 0; x < 16; ++x) {
    between += grey(x, 4) > 20 && grey(x, 4) < 235 ? 1 : 0;
    EXPECT_TRUE(grey(x, 24) == 0 || grey(x, 24) == 255) << x;
  }
  // Linear filtering blends between the pixel centres, about x = 4 to 12, so several columns are
  // grey. Nearest-pixel scaling jumps between x = 7 and x = 8 instead.
  EXPECT_GE(between, 4);
  EXPECT_EQ(grey(7, 24), 0);
  EXPECT_EQ(grey(8, 24), 255);
}

}  // namespace
