// The size of a picture from its file's header alone, and the headless
// loading of the program's own embedded pictures that rests on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/picture_decode.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "support/picture_writer.h"
#include "support/platform_fixture.h"

namespace {

using testsupport::TestImage;

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

TEST(PictureSize, TheHeaderGivesTheSizeADecodeGives) {
  struct Case {
    const char* what;
    std::string file;
  };
  const TestImage wide(37, 5), tall(3, 41);
  const Case cases[] = {
      {"png", testsupport::WritePng(wide)},
      {"interlaced png", testsupport::WritePng(tall, testsupport::PngForm::Rgba, true)},
      {"palette png", testsupport::WritePng(wide, testsupport::PngForm::Palette)},
      {"jpeg", testsupport::WriteJpeg(tall, false)},
      {"progressive jpeg", testsupport::WriteJpeg(wide, true)},
      {"bmp 24", testsupport::WriteBmp(tall, 24)},
      {"bmp 32 top-down", testsupport::WriteBmp(wide, 32, true)},
      {"bmp 8", testsupport::WriteBmp(tall, 8)},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> b = Bytes(c.file);
    pf::detail::DecodedPicture decoded;
    ASSERT_TRUE(pf::detail::DecodePicture(b.data(), b.size(), decoded)) << c.what;
    int w = 0, h = 0;
    ASSERT_TRUE(pf::detail::ReadPictureSize(b.data(), b.size(), w, h)) << c.what;
    EXPECT_EQ(w, decoded.width) << c.what;
    EXPECT_EQ(h, decoded.height) << c.what;
  }
}

TEST(PictureSize, HeadersThatGiveNoSizeAreRefused) {
  const std::vector<uint8_t> png = Bytes(testsupport::WritePng(TestImage(4, 4)));
  const std::vector<uint8_t> jpeg = Bytes(testsupport::WriteJpeg(TestImage(4, 4), false));
  std::vector<uint8_t> zeroWide = png;
  zeroWide[16] = zeroWide[17] = zeroWide[18] = zeroWide[19] = 0;
  std::vector<uint8_t> huge = png;
  huge[16] = 0x7F;
  const std::vector<std::vector<uint8_t>> bad = {
      {},
      std::vector<uint8_t>(png.begin(), png.begin() + 20),   // cut inside the header
      std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 30),  // no frame header yet
      zeroWide,
      huge,
      std::vector<uint8_t>(100, 0x42),
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    int w = -1, h = -1;
    EXPECT_FALSE(pf::detail::ReadPictureSize(bad[i].data(), bad[i].size(), w, h)) << i;
    EXPECT_EQ(w, -1) << i;
  }
}

// Headless, an embedded picture is sized from its header (its body is never
// decoded); a picture on disk is still decoded, and a damaged one refused.
TEST(PictureSize, HeadlessEmbeddedPicturesAreNotDecoded) {
  ASSERT_TRUE(pf::InitPlatform(pf::Backend::Headless));
  std::string file = testsupport::WritePng(TestImage(64, 32));
  for (size_t i = 40; i < file.size(); ++i) file[i] = 'x';  // the body is garbage
  static std::string keep;
  keep = file;
  pf::RegisterEmbedded("draw\\sized.png", reinterpret_cast<const uint8_t*>(keep.data()), keep.size());
  const pf::Picture embedded = pf::LoadStrip(pf::Embedded("draw\\sized.png"), 16, 32, 4);
  ASSERT_TRUE(embedded);
  EXPECT_EQ(pf::PictureWidth(embedded), 16);
  EXPECT_EQ(pf::PictureFrames(embedded), 4);

  testsupport::TempFolder folder;
  folder.Write("sized.png", file);
  EXPECT_FALSE(pf::LoadPicture(folder.path() + "/sized.png")) << "a file on disk is decoded";
  pf::ShutdownPlatform();
}

}  // namespace
