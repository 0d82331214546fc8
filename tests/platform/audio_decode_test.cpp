// Ogg Vorbis decoding and resampling to the mixing rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "platform/headless.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "support/ogg_writer.h"

namespace {

using testsupport::EncodeOggVorbis;
using testsupport::SineTone;

class SoundFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a platform that
    // did not start.
    ASSERT_TRUE(pf::InitPlatform(pf::Backend::Headless));
    pf::headless::Reset();
  }
  void TearDown() override { pf::ShutdownPlatform(); }

  static pf::Sound FromBytes(const std::vector<uint8_t>& bytes, bool loop = false) {
    return pf::detail::SoundFromBytes("test.ogg", bytes.data(), bytes.size(), loop);
  }
};

// Rising zero crossings of one channel of a sound.
int RisingCrossings(const pf::SoundData& s, int channel) {
  int count = 0;
  for (int64_t i = 1; i < s.frames; ++i) {
    int16_t a = s.samples[static_cast<size_t>((i - 1) * s.channels + channel)];
    int16_t b = s.samples[static_cast<size_t>(i * s.channels + channel)];
    // Only steps from negative to non-negative count, which gives one per period of a sine.
    if (a < 0 && b >= 0) ++count;
  }
  return count;
}

// The largest distance from zero; an int can hold 32768, the magnitude of the lowest 16-bit
// sample.
int Peak(const pf::SoundData& s, int channel) {
  int peak = 0;
  for (int64_t i = 0; i < s.frames; ++i) {
    peak = std::max(peak, std::abs(static_cast<int>(s.samples[static_cast<size_t>(i * s.channels + channel)])));
  }
  return peak;
}

// 22050 frames at 44100 Hz last half a second, so 441 Hz gives about 220 periods. Vorbis is lossy,
// so level and crossings get a tolerance, while the frame count must be exact.
TEST_F(SoundFiles, MonoFileDecodesToItsLengthAndLevel) {
  pf::Sound s = FromBytes(EncodeOggVorbis(SineTone(441.0f, 22050, 44100, 1), 1, 44100));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->channels, 1);
  EXPECT_EQ(pf::SoundFrames(s), 22050);
  EXPECT_NEAR(Peak(*s, 0), 16384, 1500);
  EXPECT_NEAR(RisingCrossings(*s, 0), 220, 3);
}

TEST_F(SoundFiles, StereoFileKeepsItsSides) {
  pf::Sound s = FromBytes(EncodeOggVorbis(SineTone(441.0f, 11025, 44100, 2), 2, 44100));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->channels, 2);
  EXPECT_EQ(pf::SoundFrames(s), 11025);
  EXPECT_GT(Peak(*s, 0), 14000);
  // A bound instead of zero, because lossy coding may leave faint noise on a silent side.
  EXPECT_LT(Peak(*s, 1), 1000) << "the silent right side stays nearly silent";
}

TEST_F(SoundFiles, OtherRatesAreResampledTo44100) {
  pf::Sound s = FromBytes(EncodeOggVorbis(SineTone(441.0f, 11025, 22050, 1), 1, 22050));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(pf::SoundFrames(s), 22050) << "half a second stays half a second";
  EXPECT_NEAR(RisingCrossings(*s, 0), 220, 3) << "the pitch is kept";
  EXPECT_NEAR(Peak(*s, 0), 16384, 1500);
}

TEST(Resampler, InterpolatesLinearlyBetweenFrames) {
  int64_t frames = 0;
  // 22050 Hz to 44100: every other output frame lies halfway.
  std::vector<int16_t> up = pf::detail::ResampleToMixRate({0, 100, 200, -200}, 1, 4, 22050, frames);
  EXPECT_EQ(frames, 8);
  // Output frame 1 lies between 0 and 100 and gives 50; frame 5 lies between 200 and -200 and
  // gives 0. The last one, at input position 3.5, has no right neighbour and repeats -200.
  EXPECT_EQ(up, (std::vector<int16_t>{0, 50, 100, 150, 200, 0, -200, -200}));
  // Stereo frames stay together.
  std::vector<int16_t> st = pf::detail::ResampleToMixRate({0, 1000, 10, 2000}, 2, 2, 22050, frames);
  EXPECT_EQ(frames, 4);
  // Frame 1 is halfway on each side by itself: left (0 + 10) / 2 = 5, right (1000 + 2000) / 2 =
  // 1500.
  EXPECT_EQ(st, (std::vector<int16_t>{0, 1000, 5, 1500, 10, 2000, 10, 2000}));
  // 88200 Hz to 44100: every other frame.
  std::vector<int16_t> down = pf::detail::ResampleToMixRate({1, 2, 3, 4, 5, 6}, 1, 6, 88200, frames);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(down, (std::vector<int16_t>{1, 3, 5}));
  // The mixing rate itself is left alone; one frame never vanishes.
  EXPECT_EQ(pf::detail::ResampleToMixRate({9, 8}, 1, 2, 44100, frames), (std::vector<int16_t>{9, 8}));
  // One frame at 96000 Hz scales to about 0.46 of a frame, which plain rounding down would turn
  // into none.
  EXPECT_EQ(pf::detail::ResampleToMixRate({9}, 1, 1, 96000, frames), (std::vector<int16_t>{9}));
  EXPECT_EQ(frames, 1);
}

TEST_F(SoundFiles, DecodedSoundPlaysThroughTheMixer) {
  pf::Sound s = FromBytes(EncodeOggVorbis(SineTone(441.0f, 4410, 44100, 1), 1, 44100), true);
  ASSERT_NE(s, nullptr);
  pf::Channel c = pf::PlaySound(s);
  // Room for 8820 stereo frames, two rounds of the 4410-frame loop. The left side is checked in
  // the first round and the right side in the second, which covers both the wrap and the copying
  // of mono to both sides.
  std::vector<int16_t> out(2 * 8820);
  pf::detail::MixInto(out.data(), 8820);
  EXPECT_TRUE(pf::ChannelPlaying(c)) << "a looping sound plays on past its end";
  for (int i = 0; i < 4410; ++i) {
    ASSERT_EQ(out[2 * i], s->samples[static_cast<size_t>(i)]) << i;
    ASSERT_EQ(out[2 * (i + 4410) + 1], s->samples[static_cast<size_t>(i)]) << i;
  }
}

TEST_F(SoundFiles, LoadSoundReadsItsSource) {
  // Registration takes a bare pointer, and static storage keeps it valid after the test has ended.
  static const std::vector<uint8_t> bytes = EncodeOggVorbis(SineTone(441.0f, 2000, 44100, 1), 1, 44100);
  pf::RegisterEmbedded("sound\\beep.ogg", bytes.data(), bytes.size());
  pf::Sound s = pf::LoadSound(pf::Embedded("sound\\beep.ogg"), false);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(pf::SoundFrames(s), 2000);
  EXPECT_EQ(s->source, pf::Embedded("sound\\beep.ogg"));
  EXPECT_FALSE(s->loop);
  EXPECT_TRUE(pf::LoadSound(pf::Embedded("sound\\beep.ogg"), true)->loop);
  EXPECT_EQ(pf::LoadSound(pf::Embedded("sound\\missing.ogg"), false), nullptr);
}

TEST_F(SoundFiles, DamagedFilesAreRefused) {
  const std::vector<uint8_t> good = EncodeOggVorbis(SineTone(441.0f, 44100, 44100, 1), 1, 44100);
  // The undamaged file has to load first, or the refusals below would prove nothing about the
  // damage.
  ASSERT_NE(FromBytes(good), nullptr);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"not Ogg at all", std::vector<uint8_t>(4000, 0x5A)});
  // The first page of a Vorbis stream takes 58 bytes (27 of page header, 1 of segment table, 30 of
  // identification), so a cut at 100 falls in the headers after it.
  cases.push_back({"cut inside the headers", std::vector<uint8_t>(good.begin(), good.begin() + 100)});
  std::vector<uint8_t> header = good;
  header[40] ^= 0xFF;  // inside the first page: its checksum no longer holds
  cases.push_back({"a broken header page", header});
  std::vector<uint8_t> middle = good;
  // Flips bits in 64 bytes halfway through, leaving the start of the file intact: such a file is
  // refused whole and not returned as a shorter sound.
  for (size_t i = middle.size() / 2; i < middle.size() / 2 + 64; ++i) middle[i] ^= 0x55;
  cases.push_back({"broken sound data", middle});
  std::vector<uint8_t> onlyOgg(good.begin(), good.begin() + 4);
  onlyOgg.resize(200, 0);
  cases.push_back({"an Ogg mark and nothing else", onlyOgg});
  for (const Case& c : cases) {
    pf::Sound s = FromBytes(c.bytes);
    // The null sound is passed on to the calls below, which must take it as an empty sound and
    // start no channel.
    EXPECT_EQ(s, nullptr) << c.what;
    EXPECT_EQ(pf::SoundFrames(s), 0) << c.what;
    EXPECT_EQ(pf::PlaySound(s), nullptr) << c.what;
  }
}

TEST_F(SoundFiles, MoreThanTwoChannelsAreRefused) {
  // A tenth of a second of interleaved samples for three channels.
  std::vector<float> three(3 * 4410, 0.1f);
  EXPECT_EQ(FromBytes(EncodeOggVorbis(three, 3, 44100)), nullptr);
}

}  // namespace
