// The picture decoders: every PNG form, progressive JPEG and our BMP reader,
// and damaged files refused cleanly.
#include "platform/picture_decode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/picture_writer.h"

namespace {

using pf::detail::DecodedPicture;
using pf::detail::DecodePicture;
using testsupport::Rgba;
using testsupport::TestImage;

bool Decode(const std::string& bytes, DecodedPicture& out) {
  return DecodePicture(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out);
}

// Rows are stored top first with no padding, four bytes a pixel: in a picture 13 wide, (2, 1)
// starts at byte (13 + 2) * 4 = 60. Nothing checks the bounds, so compare the size before calling
// this.
Rgba PixelOf(const DecodedPicture& d, int x, int y) {
  const uint8_t* p = d.rgba.data() + (static_cast<size_t>(y) * d.width + x) * 4;
  return Rgba{p[0], p[1], p[2], p[3]};
}

// A small picture with a distinct pixel in each corner, so flips and row order show.
TestImage CornerImage(int w, int h, bool withAlpha) {
  TestImage img(w, h, Rgba{10, 20, 30, 255});
  img.At(0, 0) = Rgba{255, 0, 0, 255};
  img.At(w - 1, 0) = Rgba{0, 255, 0, 255};
  img.At(0, h - 1) = Rgba{0, 0, 255, 255};
  img.At(w - 1, h - 1) = Rgba{255, 255, 255, withAlpha ? uint8_t{100} : uint8_t{255}};
  // The clear pixel keeps a colour of its own, so a decoder that blanks or premultiplies colour
  // under zero alpha is caught. In a 2 x 2 picture it would overwrite the bottom-right corner.
  if (withAlpha) img.At(1, 1) = Rgba{200, 100, 50, 0};
  return img;
}

// The sizes are compared first because PixelOf would otherwise read outside the buffer. A failed
// ASSERT leaves only this helper, not the calling test, and the comparison stops at the first
// pixel that differs.
void ExpectSame(const TestImage& want, const DecodedPicture& got) {
  ASSERT_EQ(got.width, want.width);
  ASSERT_EQ(got.height, want.height);
  for (int y = 0; y < want.height; ++y) {
    for (int x = 0; x < want.width; ++x) {
      ASSERT_EQ(PixelOf(got, x, y), want.At(x, y)) << "at " << x << "," << y;
    }
  }
}

TEST(PictureDecode, PngFormsComeOutAsRgba) {
  // Neither side is a multiple of 8, the block size of PNG interlacing, so the interlaced rows
  // also cover passes that end in partial blocks.
  const TestImage img = CornerImage(13, 7, true);
  struct Case {
    const char* name;
    testsupport::PngForm form;
    bool interlaced;
  };
  const Case cases[] = {
      {"rgba", testsupport::PngForm::Rgba, false},
      {"rgba interlaced", testsupport::PngForm::Rgba, true},
      {"palette with transparency", testsupport::PngForm::Palette, false},
      {"palette interlaced", testsupport::PngForm::Palette, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedPicture d;
    ASSERT_TRUE(Decode(testsupport::WritePng(img, c.form, c.interlaced), d));
    ExpectSame(img, d);
  }
}

TEST(PictureDecode, PngWithoutAlphaIsOpaqueAndSixteenBitGreyIsScaled) {
  const TestImage img = CornerImage(9, 5, false);
  DecodedPicture rgb;
  ASSERT_TRUE(Decode(testsupport::WritePng(img, testsupport::PngForm::Rgb), rgb));
  ExpectSame(img, rgb);

  // The grey level sits in red alone, and the decoded pixel must repeat it in all three colours.
  // The alpha of 64 shows that this form carries transparency too.
  TestImage grey(4, 3, Rgba{77, 0, 0, 255});
  grey.At(2, 1) = Rgba{200, 0, 0, 64};
  DecodedPicture g;
  ASSERT_TRUE(Decode(testsupport::WritePng(grey, testsupport::PngForm::Grey16, true), g));
  ASSERT_EQ(g.width, 4);
  EXPECT_EQ(PixelOf(g, 0, 0), (Rgba{77, 77, 77, 255}));
  EXPECT_EQ(PixelOf(g, 2, 1), (Rgba{200, 200, 200, 64}));
}

TEST(PictureDecode, ProgressiveAndBaselineJpeg) {
  // Flat blocks on the 16-pixel colour grid survive the compression nearly exactly.
  TestImage img(48, 32, Rgba{0, 0, 0, 255});
  img.Fill(16, 0, 16, 16, Rgba{255, 255, 255, 255});
  img.Fill(32, 16, 16, 16, Rgba{40, 90, 200, 255});
  for (bool progressive : {true, false}) {
    SCOPED_TRACE(progressive ? "progressive" : "baseline");
    DecodedPicture d;
    ASSERT_TRUE(Decode(testsupport::WriteJpeg(img, progressive, 100), d));
    ASSERT_EQ(d.width, 48);
    ASSERT_EQ(d.height, 32);
    // One point well inside each area, away from the block edges: black, white, blue, then black
    // again in the lower row.
    for (const auto& [x, y] : {std::pair{4, 4}, std::pair{20, 4}, std::pair{40, 20}, std::pair{10, 28}}) {
      const Rgba want = img.At(x, y);
      const Rgba got = PixelOf(d, x, y);
      // JPEG is lossy even at quality 100, so colours may be off by 3. Alpha must be exactly 255,
      // as the format stores none.
      EXPECT_LE(std::abs(got.r - want.r), 3);
      EXPECT_LE(std::abs(got.g - want.g), 3);
      EXPECT_LE(std::abs(got.b - want.b), 3);
      EXPECT_EQ(got.a, 255);
    }
  }
}

TEST(PictureDecode, BmpDepthsAndRowOrders) {
  const TestImage opaque = CornerImage(7, 5, false);  // odd width: rows are padded
  // BMP rows are padded to a multiple of 4 bytes. At width 7 an 8-bit row grows from 7 to 8 bytes
  // and a 24-bit row from 21 to 24, while a 32-bit row of 28 needs nothing.
  for (int bits : {8, 24, 32}) {
    for (bool topDown : {false, true}) {
      SCOPED_TRACE(std::to_string(bits) + (topDown ? " top-down" : " bottom-up"));
      DecodedPicture d;
      ASSERT_TRUE(Decode(testsupport::WriteBmp(opaque, bits, topDown), d));
      ExpectSame(opaque, d);
    }
  }
  // A 32-bit file that uses its fourth byte keeps it as alpha.
  const TestImage translucent = CornerImage(7, 5, true);
  DecodedPicture d;
  ASSERT_TRUE(Decode(testsupport::WriteBmp(translucent, 32), d));
  ExpectSame(translucent, d);
}

TEST(PictureDecode, DamagedFilesAreRefused) {
  const TestImage img = CornerImage(40, 30, true);
  const std::string png = testsupport::WritePng(img);
  const std::string pngInterlaced = testsupport::WritePng(img, testsupport::PngForm::Rgba, true);
  const std::string jpeg = testsupport::WriteJpeg(img, true);
  const std::string bmp = testsupport::WriteBmp(img, 24);
  std::string garbage(500, '\0');
  // A fixed formula gives the same bytes on every run. The first is 13, which starts no PNG, JPEG
  // or BMP file, and 0xFF cannot occur because the values stay below 251.
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919 + 13) % 251);

  std::string bmpHugeClaim = bmp;  // claims 16000 x 16000 with a few bytes behind it
  // A BMP header holds the width at byte 18 and the height at byte 22, low byte first, so 16000
  // (0x3E80) is written as 0x80, 0x3E. The upper bytes are already zero. 16000 is within the side
  // limit of 16384, so the claim has to be refused for another reason, such as the missing pixel
  // data.
  bmpHugeClaim[18] = static_cast<char>(16000 & 0xFF);
  bmpHugeClaim[19] = static_cast<char>(16000 >> 8);
  bmpHugeClaim[22] = static_cast<char>(16000 & 0xFF);
  bmpHugeClaim[23] = static_cast<char>(16000 >> 8);
  std::string bmpOffsetOut = bmp;  // pixel data said to start beyond the end
  // Bytes 10 onwards hold the offset of the pixels. It becomes at least 65535, while the 40 x 30
  // picture has only 3600 bytes of pixels.
  bmpOffsetOut[10] = static_cast<char>(0xFF);
  bmpOffsetOut[11] = static_cast<char>(0xFF);
  std::string jpegHuge = jpeg;  // the frame header's height and width set to 20000
  // FF C2 marks the frame header of a progressive JPEG, so the sample must be written as
  // progressive. Two length bytes and one precision byte follow the marker, which puts the height
  // at +5 and the width at +7, high byte first.
  const size_t sof = jpeg.find("\xFF\xC2");
  ASSERT_NE(sof, std::string::npos);
  jpegHuge[sof + 5] = static_cast<char>(20000 >> 8);
  jpegHuge[sof + 6] = static_cast<char>(20000 & 0xFF);
  jpegHuge[sof + 7] = static_cast<char>(20000 >> 8);
  jpegHuge[sof + 8] = static_cast<char>(20000 & 0xFF);

  // The end chunk of a PNG takes 12 bytes: length, type and checksum of 4 each. Cutting just that
  // leaves all the pixel data in place, and the file must still be refused. Claims of 20000 break
  // the side limit, while those of 16000 do not.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", std::string()},
      {"garbage", garbage},
      {"png signature then garbage", png.substr(0, 8) + garbage},
      {"jpeg marker then garbage", jpeg.substr(0, 3) + garbage},
      {"bmp magic then garbage", "BM" + garbage},
      {"truncated png", png.substr(0, png.size() / 2)},
      {"truncated interlaced png", pngInterlaced.substr(0, pngInterlaced.size() / 2)},
      {"png cut before its end chunk", png.substr(0, png.size() - 12)},
      {"truncated jpeg", jpeg.substr(0, jpeg.size() / 2)},
      {"truncated bmp", bmp.substr(0, bmp.size() - 10)},
      {"png claiming 20000 x 20000", testsupport::PatchPngSize(png, 20000, 20000)},
      {"png claiming 16000 x 16000", testsupport::PatchPngSize(png, 16000, 16000)},
      {"interlaced png claiming 16000 x 16000", testsupport::PatchPngSize(pngInterlaced, 16000, 16000)},
      {"jpeg claiming 20000 x 20000", jpegHuge},
      {"bmp claiming 16000 x 16000", bmpHugeClaim},
      {"bmp pixels beyond the end", bmpOffsetOut},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    DecodedPicture d;
    // A stale value, so the check below proves that a failed decode resets the width and does not
    // just leave the output alone.
    d.width = 99;
    EXPECT_FALSE(Decode(bytes, d));
    EXPECT_EQ(d.width, 0);
    EXPECT_TRUE(d.rgba.empty());
  }
}

TEST(PictureDecode, AtMost16384PixelsASide) {
  DecodedPicture d;
  // The other side is 1 pixel, which keeps these files small while the long side sits exactly at
  // the limit or one beyond it. Width is tried with BMP and height with PNG.
  EXPECT_TRUE(Decode(testsupport::WriteBmp(TestImage(16384, 1), 24), d));
  EXPECT_FALSE(Decode(testsupport::WriteBmp(TestImage(16385, 1), 24), d));
  EXPECT_TRUE(Decode(testsupport::WritePng(TestImage(1, 16384)), d));
  EXPECT_FALSE(Decode(testsupport::WritePng(TestImage(1, 16385)), d));
}

}  // namespace
