// The generated content: every embedded file is registered and loads through
// the platform with the frame count and frame size of the manifest, pictures
// keep the mask colours out of their visible pixels, every sound decodes, the
// world-0 files come with matching frame files, and the generator gives the
// same bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "generate.h"
#include "manifest.h"
#include "platform/audio.h"
#include "platform/embedded_assets.h"
#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "platform/resources.h"
#include "platform/system.h"

namespace {

using Bytes = std::vector<uint8_t>;

// --- Header readers of our own, independent of the platform decoders --------

struct Size {
  // Zero by zero means the header was not recognised, which then fails the comparison with any
  // real picture size.
  int w = 0, h = 0;
};

// Each byte is widened before its shift, so a top byte of 128 or more cannot run into the sign bit
// of an int. PNG needs this byte order; BMP and Ogg need the other.
uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

Size HeaderSize(const uint8_t* d, size_t n) {
  // The 8-byte signature, the chunk length and the chunk name fill bytes 0 to 15, so the width is
  // at 16 and the height at 20.
  if (n >= 24 && std::memcmp(d, "\x89PNG\r\n\x1a\n", 8) == 0) return {int(Be32(d + 16)), int(Be32(d + 20))};
  // Byte 28 is the low byte of the bit depth; a bitmap of any depth but 24 is reported as
  // unrecognised.
  if (n >= 30 && d[0] == 'B' && d[1] == 'M' && d[28] == 24) return {int(Le32(d + 18)), int(Le32(d + 22))};
  if (n >= 4 && d[0] == 0xFF && d[1] == 0xD8) {
    // Walks the JPEG segments from just after the two-byte start marker. The bound keeps the
    // furthest byte read, i + 9, inside the data.
    for (size_t i = 2; i + 9 < n;) {
      if (d[i] != 0xFF) break;
      uint8_t m = d[i + 1];
      size_t len = size_t(d[i + 2]) << 8 | d[i + 3];
      // After marker, length and a precision byte come the height at +5, the width at +7 and the
      // component count at +9. A baseline frame (0xC0) is stepped over like any other segment, so
      // such a file ends up as 0 x 0.
      if (m == 0xC2 && d[i + 9] == 3) return {int(d[i + 7] << 8 | d[i + 8]), int(d[i + 5] << 8 | d[i + 6])};  // progressive, 3 components
      // The length counts its own two bytes but not the marker: a length of 16 moves 18 bytes on.
      i += 2 + len;
    }
  }
  return {};
}

// Byte 28 is the last field of the PNG header chunk, the interlace method; 1 stands for Adam7.
bool IsInterlacedPng(const uint8_t* d, size_t n) { return n > 28 && std::memcmp(d, "\x89PNG", 4) == 0 && d[28] == 1; }

// The Vorbis identification header: channels and sample rate.
bool OggVorbisMono44100(const uint8_t* d, size_t n) {
  // 58 is 27 bytes of page header, one segment entry and the 30 bytes of the identification
  // packet.
  if (n < 58 || std::memcmp(d, "OggS", 4) != 0) return false;
  // Byte 26 holds the number of segment entries, one byte each: with one entry the packet begins
  // at 28.
  const uint8_t* id = d + 27 + d[26];  // after the segment table
  if (std::memcmp(id, "\x01vorbis", 7) != 0) return false;
  return id[11] == 1 && Le32(id + 12) == 44100;
}

// A single picture skips LayoutFor; the size test relies on the default layout being one column by
// one row.
ag::StripLayout LayoutOf(const ag::ManifestEntry& e) {
  return e.frames == 1 ? ag::StripLayout{} : ag::LayoutFor(e.frames, e.width);
}

// Files are registered once for the suite, while the platform is opened and shut around each test.
// The tests read decoded pixels and sound lengths, so they run on the SDL backend.
class EmbeddedAssets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterEmbeddedAssets(); }
  void SetUp() override {
    ASSERT_TRUE(pf::InitPlatform(pf::Backend::Sdl));
    pf::SetAutoMidHandle(true);
  }
  void TearDown() override { pf::ShutdownPlatform(); }
};

// Gives null and 0 for a file that is not registered, so callers check the pointer before reading.
std::pair<const uint8_t*, size_t> BytesOf(const ag::ManifestEntry& e) {
  auto f = pf::FindEmbedded(ag::EmbeddedName(e));
  return f ? *f : std::make_pair(static_cast<const uint8_t*>(nullptr), size_t(0));
}

bool EndsWith(const std::string& s, const char* tail) {
  size_t n = std::strlen(tail);
  // The length test comes first, as the subtraction would wrap round for a string shorter than the
  // tail.
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// The five folder counts add up to 199, so together with the total they leave no room for an entry
// in a sixth folder.
TEST_F(EmbeddedAssets, TheManifestListsThe199FilesByFolder) {
  std::map<std::string, int> perFolder;
  for (const auto& e : ag::Manifest()) ++perFolder[std::string(e.path).substr(0, std::string(e.path).find('/'))];
  EXPECT_EQ(ag::Manifest().size(), 199u);
  EXPECT_EQ(perFolder["draw"], 94);
  EXPECT_EQ(perFolder["use"], 57);
  EXPECT_EQ(perFolder["subj"], 2);
  EXPECT_EQ(perFolder["sound"], 44);
  EXPECT_EQ(perFolder["music"], 2);
  for (const auto& e : ag::Manifest()) {
    SCOPED_TRACE(e.path);
    EXPECT_TRUE(pf::HasEmbedded(ag::EmbeddedName(e)));
    EXPECT_TRUE(pf::HasEmbedded(std::string(e.path)));  // slashes find it too
    EXPECT_GT(BytesOf(e).second, 0u);
  }
}

TEST_F(EmbeddedAssets, EveryPictureHasTheManifestSizeInItsHeader) {
  int interlaced = 0;
  for (const auto& e : ag::Manifest()) {
    if (e.kind != ag::AssetKind::Picture) continue;
    SCOPED_TRACE(e.path);
    auto [data, size] = BytesOf(e);
    ASSERT_NE(data, nullptr);
    Size s = HeaderSize(data, size);
    ag::StripLayout l = LayoutOf(e);
    // The header gives the size of the whole sheet, the manifest that of one frame: eight frames
    // of 50 x 60 laid out 4 by 2 would need 200 x 120.
    EXPECT_EQ(s.w, l.cols * e.width);
    EXPECT_EQ(s.h, l.rows * e.height);
    if (IsInterlacedPng(data, size)) ++interlaced;
  }
  // Counted over the whole manifest, so adding or dropping an interlaced PNG means changing this
  // number.
  EXPECT_EQ(interlaced, 1);
}

TEST_F(EmbeddedAssets, EveryPictureLoadsWithItsFramesAndFrameSize) {
  for (const auto& e : ag::Manifest()) {
    if (e.kind != ag::AssetKind::Picture) continue;
    SCOPED_TRACE(e.path);
    // Masking happens during loading, so the colour has to be set before it. It also stays in
    // force for later loads, which is why both branches set it.
    if (e.mask == 'R') pf::SetMaskColor(255, 0, 0);
    else pf::SetMaskColor(0, 0, 0);
    std::string source = pf::Embedded(ag::EmbeddedName(e));
    pf::Picture p = e.frames == 1 ? pf::LoadPicture(source) : pf::LoadStrip(source, e.width, e.height, e.frames);
    ASSERT_TRUE(p);
    EXPECT_EQ(pf::PictureFrames(p), e.frames);
    EXPECT_EQ(pf::PictureWidth(p), e.width);
    EXPECT_EQ(pf::PictureHeight(p), e.height);
    // Something of it shows.
    bool anyVisible = false;
    // Starts at 3 and steps by 4 to read only alpha bytes; 128 or more counts as showing, and the
    // first such pixel ends the search.
    for (size_t i = 3; i < p->rgba.size() && !anyVisible; i += 4) anyVisible = p->rgba[i] >= 128;
    EXPECT_TRUE(anyVisible);
  }
}

TEST_F(EmbeddedAssets, VisiblePixelsNeverHoldAMaskColour) {
  // Loaded without masking: a PNG's transparent pixels have alpha 0, and no
  // shown pixel of any picture is pure black or pure red, so whichever mask
  // colour is in force only takes what is meant to be transparent.
  for (const auto& e : ag::Manifest()) {
    if (e.kind != ag::AssetKind::Picture) continue;
    std::string path = e.path;
    if (EndsWith(path, ".bmp")) continue;  // no alpha: the mask colour is its transparency
    SCOPED_TRACE(path);
    pf::Picture p = pf::LoadPicture(pf::Embedded(ag::EmbeddedName(e)), 0);
    ASSERT_TRUE(p);
    int bad = 0;
    for (size_t i = 0; i + 3 < p->rgba.size(); i += 4) {
      const uint8_t* px = &p->rgba[i];
      // Even an alpha of 1 counts as visible here, stricter than the 128 of the loading test. Only
      // exact colours are bad: (1, 0, 0) passes.
      if (px[3] == 0) continue;
      bool black = px[0] == 0 && px[1] == 0 && px[2] == 0, red = px[0] == 255 && px[1] == 0 && px[2] == 0;
      if (black || red) ++bad;
    }
    EXPECT_EQ(bad, 0);
  }
}

TEST_F(EmbeddedAssets, EverySoundDecodesAsShortMonoVorbis) {
  for (const auto& e : ag::Manifest()) {
    if (e.kind == ag::AssetKind::Picture) continue;
    SCOPED_TRACE(e.path);
    auto [data, size] = BytesOf(e);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(OggVorbisMono44100(data, size));
    bool music = e.kind == ag::AssetKind::Music;
    pf::Sound s = pf::LoadSound(pf::Embedded(ag::EmbeddedName(e)), music);
    ASSERT_TRUE(s);
    long frames = pf::SoundFrames(s);
    if (music) {
      // Frames are samples at 44100 a second: music must last between 2 and 30 seconds, other
      // sounds between 20 milliseconds (882 frames) and 2 seconds.
      EXPECT_GT(frames, 2 * 44100);
      EXPECT_LT(frames, 30 * 44100);
    } else {
      EXPECT_GT(frames, 44100 / 50);
      EXPECT_LT(frames, 2 * 44100);
    }
  }
}

TEST(AssetGenerator, GivesTheSameBytesOnEveryRun) {
  ag::Sink a = ag::GenerateGroups({"fonts", "hero", "sounds", "front"});
  ag::Sink b = ag::GenerateGroups({"fonts", "hero", "sounds", "front"});
  // Equal counts are asserted before the loop because it indexes both lists together; the files
  // must therefore also come in the same order.
  ASSERT_EQ(a.files.size(), b.files.size());
  ASSERT_GT(a.files.size(), 70u);
  for (size_t i = 0; i < a.files.size(); ++i) {
    EXPECT_EQ(a.files[i].path, b.files[i].path);
    EXPECT_TRUE(a.files[i].data == b.files[i].data) << a.files[i].path;
  }
  // And the program carries exactly what the generator makes.
  RegisterEmbeddedAssets();
  for (const char* path : {"embedded/draw/font.png", "embedded/draw/mice.png", "embedded/sound/coin 2.ogg"}) {
    const ag::OutFile* f = a.Find(path);
    ASSERT_NE(f, nullptr) << path;
    // Drops the nine characters of "embedded/", so "embedded/draw/font.png" is looked up as
    // "draw/font.png".
    auto embedded = pf::FindEmbedded(std::string(path).substr(9));
    ASSERT_TRUE(embedded) << path;
    EXPECT_TRUE(Bytes(embedded->first, embedded->first + embedded->second) == f->data) << path;
  }
}

TEST(AssetGenerator, WorldPicturesComeWithMatchingFrameFiles) {
  ag::Sink s = ag::GenerateGroups({"world", "front", "music"});
  std::map<std::string, const ag::OutFile*> files;
  // The map points into s.files, so s must stay alive and unchanged while the map is used.
  for (const auto& f : s.files) files[f.path] = &f;
  const std::string w = "game/world/0/";
  for (int n = 1; n <= 24; ++n) {
    // Indexing the map with a missing path inserts a null pointer, which the assertion below turns
    // into a failure that ends the test.
    const ag::OutFile* f = files[w + "tile/" + std::to_string(n) + ".png"];
    ASSERT_NE(f, nullptr) << n;
    Size sz = HeaderSize(f->data.data(), f->data.size());
    EXPECT_EQ(sz.w, ag::kTileSize);
    EXPECT_EQ(sz.h, ag::kTileSize);
  }
  const char* required[] = {"btile/16.png", "back/back4.jpg", "music/music 2.ogg", "music/music 3.ogg",
                            "cutscene/3.jpg", "veh/1.png", "veh/1.dat", "veh/1_coll.png", "veh/1b.png",
                            "veh/2.png", "bag/2.png", "item/4.png", "blob/3.png", "bin/0.dat", "bin/1.dat",
                            "subj/4.png", "monstr/boss.dat", "monstr/toad.dat", "monstr/wormhead.dat",
                            "monstr/wormbody.dat"};
  // Uses count and not indexing: a missing ".dat" name must not be added as a null entry, since
  // the frame file loop below would follow it.
  for (const char* r : required) EXPECT_TRUE(files.count(w + r)) << r;
  for (int n = 1; n <= 25; ++n) EXPECT_TRUE(files.count("game/cup/" + std::to_string(n) + ".png")) << n;
  for (const char* r : {"game/logo/1.png", "game/logo/2.png", "game/qkdata/logo_a.png", "game/qkdata/logo_na.png",
                        "game/qkdata/splash1.jpg"})
    EXPECT_TRUE(files.count(r)) << r;
  // One splash picture only: no key shortens its hold.
  EXPECT_FALSE(files.count("game/qkdata/splash2.jpg"));
  // Every frame file: width, height, count (and a mode for vehicles and
  // monsters) that cut its picture exactly.
  int frameFiles = 0;
  for (const auto& [path, f] : files) {
    if (!EndsWith(path, ".dat")) continue;
    ++frameFiles;
    SCOPED_TRACE(path);
    std::string text(f->data.begin(), f->data.end());
    int fw = 0, fh = 0, count = 0, mode = -1;
    // The number of values read tells the two forms apart: a fourth number where no mode belongs
    // gives 4 and fails, and a missing mode gives 3.
    int got = std::sscanf(text.c_str(), "%d\n%d\n%d\n%d", &fw, &fh, &count, &mode);
    bool withMode = path.find("/veh/") != std::string::npos || path.find("/monstr/") != std::string::npos;
    EXPECT_EQ(got, withMode ? 4 : 3);
    // Swaps the four characters of ".dat", so "veh/1.dat" is checked against "veh/1.png". A
    // missing picture is inserted during the loop, which a std::map allows without upsetting the
    // iteration.
    const ag::OutFile* png = files[path.substr(0, path.size() - 4) + ".png"];
    ASSERT_NE(png, nullptr);
    Size sz = HeaderSize(png->data.data(), png->data.size());
    ag::StripLayout l = ag::LayoutFor(count, fw);
    EXPECT_EQ(sz.w, l.cols * fw);
    EXPECT_EQ(sz.h, l.rows * fh);
  }
  // Pins the number of frame files in these groups, so the loop cannot pass by finding none; a new
  // frame file means raising it.
  EXPECT_EQ(frameFiles, 26);
}

}  // namespace
