// Streamed music: decoded block by block as it plays, the same samples as a
// whole decode, looping without a gap, and cheap to load whatever its file
// announces.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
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
using Bytes = std::vector<uint8_t>;

// Starts every test on a freshly reset headless platform. The tests pull sound themselves through
// MixInto, so what they hear depends on how many frames they ask for and not on elapsed time.
// Whole gives the reference samples that the streamed ones are held against.
class Streams : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pf::InitPlatform(pf::Backend::Headless));
    pf::headless::Reset();
  }
  void TearDown() override { pf::ShutdownPlatform(); }

  static pf::Sound Whole(const Bytes& bytes) {
    return pf::detail::SoundFromBytes("whole.ogg", bytes.data(), bytes.size(), false);
  }
  // The bytes are copied into a shared buffer, so a test may pass a temporary: the compressed data
  // stays alive with whoever holds the pointer.
  static pf::Sound Streamed(const Bytes& bytes, bool loop) {
    return pf::detail::StreamFromBytes("music.ogg", std::make_shared<const Bytes>(bytes), loop);
  }
};

// Every sample a stream gives, read in blocks of the given sizes by turns.
std::vector<int16_t> ReadAll(pf::detail::Stream& st, int channels, const std::vector<int>& blocks) {
  std::vector<int16_t> all;
  // Room for 4096 stereo frames, the largest block asked for here. A larger size in `blocks` would
  // write past the end.
  std::vector<int16_t> block(2 * 4096);
  for (size_t turn = 0;; ++turn) {
    const int want = blocks[turn % blocks.size()];
    const int got = pf::detail::ReadStream(st, block.data(), want);
    // ReadStream counts frames, not values: 333 stereo frames append 666 values.
    all.insert(all.end(), block.begin(), block.begin() + got * channels);
    // A short block marks the end. When the length is an exact multiple of the block, one more
    // read returning 0 ends the loop.
    if (got < want) return all;
  }
}

TEST_F(Streams, BlocksGiveTheSamplesOfAWholeDecode) {
  struct Case {
    int rate;
    int channels;
    int frames;
  };
  // The rates make the decoder convert up, down and not at all, since playback runs at 44100. The
  // last case, three frames long, is over within one block.
  const Case cases[] = {{44100, 1, 30000}, {22050, 2, 20000}, {192000, 2, 50000}, {8000, 1, 9000}, {96000, 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels, " << c.frames << " frames");
    const Bytes bytes = EncodeOggVorbis(SineTone(441.0f, c.frames, c.rate, c.channels), c.channels, c.rate);
    const pf::Sound whole = Whole(bytes);
    ASSERT_NE(whole, nullptr);
    const pf::Sound music = Streamed(bytes, false);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->samples.empty()) << "loading decodes nothing";
    EXPECT_EQ(music->channels, c.channels);
    EXPECT_EQ(pf::SoundFrames(music), whole->frames) << "the announced length";
    // The uneven sizes cut the sound at awkward places, down to a single frame, so anything lost
    // or repeated between two reads shifts the samples that follow.
    for (const std::vector<int>& blocks : {std::vector<int>{1024}, std::vector<int>{1, 7, 333, 4096}}) {
      // Each pattern opens its own stream, which begins at the first sample again whatever an
      // earlier one has read.
      std::shared_ptr<pf::detail::Stream> st = pf::detail::OpenStream(*music);
      ASSERT_NE(st, nullptr);
      const std::vector<int16_t> streamed = ReadAll(*st, c.channels, blocks);
      ASSERT_EQ(streamed.size(), whole->samples.size());
      EXPECT_TRUE(streamed == whole->samples);
    }
  }
}

TEST_F(Streams, ALoopingTrackStartsAgainWithoutAGap) {
  const Bytes bytes = EncodeOggVorbis(SineTone(441.0f, 5000, 22050, 2), 2, 22050);
  const pf::Sound whole = Whole(bytes);
  ASSERT_NE(whole, nullptr);
  // Frames after conversion to the playback rate, so about twice the 5000 that were encoded at
  // 22050.
  const int64_t n = whole->frames;
  pf::Channel c = pf::PlaySound(Streamed(bytes, true));
  ASSERT_NE(c, nullptr);
  // Two passes and a bit, mixed in the device's odd-sized pulls.
  const int64_t total = 2 * n + 700;
  std::vector<int16_t> out(static_cast<size_t>(2 * total));
  for (int64_t done = 0; done < total;) {
    // With n at 10000, eleven pulls of 901 reach frame 9911 and the twelfth crosses the seam, so
    // the restart has to happen in the middle of a pull.
    const int step = static_cast<int>(std::min<int64_t>(total - done, 901));
    pf::detail::MixInto(out.data() + 2 * done, step);
    done += step;
  }
  EXPECT_TRUE(pf::ChannelPlaying(c));
  for (int64_t i = 0; i < total; ++i) {
    // Frame n must equal frame 0 again. One frame of silence or one dropped at the seam would put
    // every later comparison out of step.
    const int64_t k = i % n;
    ASSERT_EQ(out[static_cast<size_t>(2 * i)], whole->samples[static_cast<size_t>(2 * k)]) << i;
    ASSERT_EQ(out[static_cast<size_t>(2 * i + 1)], whole->samples[static_cast<size_t>(2 * k + 1)]) << i;
  }
}

TEST_F(Streams, PauseResumeAndVolumeActAsOnAnyChannel) {
  const Bytes bytes = EncodeOggVorbis(SineTone(441.0f, 4000, 44100, 1), 1, 44100);
  const pf::Sound whole = Whole(bytes);
  ASSERT_NE(whole, nullptr);
  pf::Channel c = pf::CueSound(Streamed(bytes, true));
  ASSERT_NE(c, nullptr);
  std::vector<int16_t> out(2 * 300);
  pf::detail::MixInto(out.data(), 300);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t v) { return v == 0; })) << "a cued track waits";
  pf::ResumeChannel(c);
  pf::detail::MixInto(out.data(), 300);
  // Starting from sample 0 shows that the pull made while the track was cued used up nothing. The
  // track is mono, so one sample stands for each output frame.
  for (int i = 0; i < 300; ++i) ASSERT_EQ(out[static_cast<size_t>(2 * i)], whole->samples[static_cast<size_t>(i)]) << i;
  pf::PauseChannel(c);
  // The buffer still holds the tone of the last pull, so zeros here mean that the mixer wrote
  // silence over it.
  pf::detail::MixInto(out.data(), 300);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t v) { return v == 0; })) << "paused";
  pf::ResumeChannel(c);
  pf::SetChannelVolume(c, 0.5f);
  pf::detail::MixInto(out.data(), 300);
  for (int i = 0; i < 300; ++i) {
    // Half volume is 32768 in 65536ths. The shift rounds downwards: 1001 gives 500, but -1001
    // gives -501, so dividing by two would not match for odd negative samples. The index starts at
    // 300 because the paused pull took no frames.
    const int32_t expected = (whole->samples[static_cast<size_t>(300 + i)] * 32768) >> 16;
    ASSERT_EQ(out[static_cast<size_t>(2 * i)], expected) << "resumed where it paused, at half volume: " << i;
  }
  pf::StopChannel(c);
  EXPECT_FALSE(pf::ChannelPlaying(c));
}

// The CRC of an Ogg page (its checksum field taken as zero).
uint32_t OggCrc(const uint8_t* page, size_t size) {
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) {
    // Each byte enters at the top of the register and leaves highest bit first, from a start of
    // zero and with no final inversion. The common zip CRC-32 works in the other direction and
    // would not match.
    crc ^= static_cast<uint32_t>(page[i]) << 24;
    for (int b = 0; b < 8; ++b) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

// The file with its last page claiming that the sound lasts `frames` frames.
Bytes AnnouncingLength(Bytes file, int64_t frames) {
  size_t last = 0;
  // The scan runs to the end and keeps the latest match, since the length of a track is read from
  // its last page. The bound keeps the 27 header bytes inside the file.
  for (size_t i = 0; i + 27 <= file.size(); ++i)
    if (std::memcmp(&file[i], "OggS", 4) == 0) last = i;
  uint8_t* page = &file[last];
  // A page is its 27-byte header, one length byte for each segment, and the segments. Three
  // segments of 255, 255 and 10 bytes make 27 + 3 + 520 = 550.
  size_t size = 27 + page[26];
  for (int s = 0; s < page[26]; ++s) size += page[27 + s];
  // Bytes 6 to 13 hold the page's end position in frames, lowest byte first.
  for (int b = 0; b < 8; ++b) page[6 + b] = static_cast<uint8_t>(static_cast<uint64_t>(frames) >> (8 * b));
  // The checksum is worked out with its own field at zero, so this has to come before OggCrc. Ogg
  // readers drop a page whose checksum does not match.
  std::memset(page + 22, 0, 4);
  const uint32_t crc = OggCrc(page, size);
  for (int b = 0; b < 4; ++b) page[22 + b] = static_cast<uint8_t>(crc >> (8 * b));
  return file;
}

TEST_F(Streams, ATrackAnnouncingFifteenMinutesLoadsCheaply) {
  // Counted in the file's own frames: 172,800,000. Decoded whole to 16-bit stereo at 44100 they
  // would take about 159 MB, far above the limit checked below.
  constexpr int64_t kFifteenMinutes = 15 * 60 * 192000;
  const Bytes bytes = AnnouncingLength(EncodeOggVorbis(SineTone(441.0f, 3 * 192000, 192000, 2), 2, 192000), kFifteenMinutes);
  static std::vector<uint8_t> keep;  // the registry keeps only a pointer
  keep = bytes;
  pf::RegisterEmbedded("music\\long.ogg", keep.data(), keep.size());

  // Processor time, so a busy machine that keeps the test waiting does not count against it.
  const std::clock_t cpu = std::clock();
  const size_t heapBefore = mallinfo2().uordblks;
  pf::Sound music = pf::LoadSound(pf::Embedded("music\\long.ogg"), true);
  ASSERT_NE(music, nullptr);
  pf::Channel c = pf::PlaySound(music);
  ASSERT_NE(c, nullptr);
  std::vector<int16_t> out(2 * 4410);
  for (int i = 0; i < 20; ++i) pf::detail::MixInto(out.data(), 4410);  // two seconds
  // Read while the sound and its channel are still alive, so that everything they hold is counted.
  const size_t heapAfter = mallinfo2().uordblks;
  const double seconds = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;

  // 900 seconds at 44100 make 39,690,000 frames. The product before the division needs 64 bits.
  EXPECT_EQ(pf::SoundFrames(music), kFifteenMinutes * 44100 / 192000) << "announced, not decoded";
  EXPECT_TRUE(music->samples.empty());
  EXPECT_LT(seconds, 1.0);
  // The allocator's figures are there only without the sanitizers' own.
  if (heapBefore != 0 && heapAfter >= heapBefore) {
    // Leaves room for one copy of the file besides the megabyte.
    EXPECT_LT(heapAfter - heapBefore, bytes.size() + (1u << 20)) << "the file and under a megabyte";
  }
  EXPECT_TRUE(pf::ChannelPlaying(c)) << "the three seconds it holds loop";
}

TEST_F(Streams, TracksWithNothingToPlayEndQuietly) {
  const Bytes good = EncodeOggVorbis(SineTone(441.0f, 5 * 44100, 44100, 1), 1, 44100);
  EXPECT_EQ(Streamed({}, true), nullptr);
  EXPECT_EQ(Streamed(Bytes(4000, 0x5A), true), nullptr) << "not Ogg";
  EXPECT_EQ(Streamed(EncodeOggVorbis(std::vector<float>(3 * 4410, 0.1f), 3, 44100), true), nullptr) << "three channels";
  // Sound data broken after the headers: what decodes plays, then the track
  // loops or ends, and the mixer never hangs on it.
  Bytes broken = good;
  // The flip changes every byte from three fifths of the file on, while the headers at the front
  // stay whole, so the track still opens.
  for (size_t i = broken.size() * 3 / 5; i < broken.size(); ++i) broken[i] ^= 0x55;
  pf::Sound s = Streamed(broken, true);
  ASSERT_NE(s, nullptr);
  pf::Channel c = pf::PlaySound(s);
  std::vector<int16_t> out(2 * 44100);
  // Twelve seconds of a five-second track: even if all of it decoded, the mixer would have to go
  // round the damaged part more than once.
  for (int i = 0; i < 12; ++i) pf::detail::MixInto(out.data(), 44100);
  // Only the start of the file is sound: the rest ends each pass.
  const Bytes headersOnly(good.begin(), good.begin() + 4400);
  pf::Sound empty = Streamed(headersOnly, true);
  // Refusing the file or playing it are both accepted. What counts is that a looping track with
  // little or nothing to give does not keep MixInto going round forever.
  if (empty != nullptr) {
    pf::Channel e = pf::PlaySound(empty);
    pf::detail::MixInto(out.data(), 44100);
    pf::detail::MixInto(out.data(), 44100);
  }
  SUCCEED() << "no hang and no fault";
}

TEST_F(Streams, EffectsLongerThanAMinuteAreRefused) {
  // The limit is on playing time: 61 seconds at 8000 Hz are only 488,000 frames.
  const Bytes longer = EncodeOggVorbis(SineTone(220.0f, 61 * 8000, 8000, 1), 1, 8000);
  EXPECT_EQ(Whole(longer), nullptr);
  EXPECT_NE(Whole(EncodeOggVorbis(SineTone(220.0f, 59 * 8000, 8000, 1), 1, 8000)), nullptr);
  EXPECT_NE(Streamed(longer, true), nullptr) << "music of any length streams";
}

// Many effects decoded side by side are the same sounds, in the same order,
// as one by one; a missing one stays missing in its place.
TEST_F(Streams, SoundsLoadedSideBySideMatchOneByOne) {
  // Static because the registered pointers stay in the registry after the test has returned.
  static std::vector<Bytes> files;
  files.clear();
  std::vector<std::string> sources;
  for (int i = 0; i < 12; ++i) {
    // Pitch, length and channel count change with i, so two results that swapped places could not
    // pass for each other.
    files.push_back(EncodeOggVorbis(SineTone(200.0f + 40.0f * i, 2000 + 300 * i, 22050, 1 + i % 2), 1 + i % 2, 22050));
  }
  for (int i = 0; i < 12; ++i) {
    const std::string name = "sound\\many " + std::to_string(i) + ".ogg";
    pf::RegisterEmbedded(name, files[static_cast<size_t>(i)].data(), files[static_cast<size_t>(i)].size());
    sources.push_back(pf::Embedded(name));
    // The missing name lands at index 6 of 13, with real sounds on both sides, so a batch that
    // skipped it would shift all that follow.
    if (i == 5) sources.push_back(pf::Embedded("sound\\none.ogg"));
  }
  const std::vector<pf::Sound> all = pf::LoadSounds(sources, false);
  ASSERT_EQ(all.size(), sources.size());
  for (size_t i = 0; i < sources.size(); ++i) {
    // Loading the same source alone gives the reference, for failures too: what is null here must
    // be null in the batch.
    const pf::Sound one = pf::LoadSound(sources[i], false);
    if (!one) {
      EXPECT_EQ(all[i], nullptr) << i;
      continue;
    }
    ASSERT_NE(all[i], nullptr) << i;
    EXPECT_EQ(all[i]->source, sources[i]);
    EXPECT_TRUE(all[i]->samples == one->samples) << i;
  }
}

}  // namespace
