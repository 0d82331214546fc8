// The mixer, pulled directly, and the channel operations and sound log of
// the headless backend.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/system.h"

namespace {

namespace hl = pf::headless;

// The samples are interleaved, so four values in two channels make two frames. The frame count is
// taken before the move, as the vector's size cannot be relied on afterwards.
pf::Sound MakeSound(std::vector<int16_t> samples, int channels, bool loop = false, const char* source = "test") {
  auto s = std::make_shared<pf::SoundData>();
  s->source = source;
  s->loop = loop;
  s->channels = channels;
  s->frames = static_cast<int64_t>(samples.size()) / channels;
  s->samples = std::move(samples);
  return s;
}

pf::Sound Constant(int16_t value, int frames, bool loop = false) {
  return MakeSound(std::vector<int16_t>(static_cast<size_t>(frames), value), 1, loop);
}

// `frames` stereo frames from the mixer, interleaved left, right.
std::vector<int16_t> Mix(int frames) {
  // The nonzero filler makes a check for silence fail if the mixer leaves part of the buffer
  // unwritten.
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 12345);
  pf::detail::MixInto(out.data(), frames);
  return out;
}

// Enough for mono sounds, which the mixer puts on both sides alike.
std::vector<int16_t> Lefts(const std::vector<int16_t>& mixed) {
  std::vector<int16_t> out;
  for (size_t i = 0; i < mixed.size(); i += 2) out.push_back(mixed[i]);
  return out;
}

class Mixer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pf::InitPlatform(pf::Backend::Headless));
    hl::Reset();
  }
  void TearDown() override { pf::ShutdownPlatform(); }
};

TEST_F(Mixer, SilenceWhenNothingPlays) {
  for (int16_t v : Mix(8)) EXPECT_EQ(v, 0);
}

// The mono 1000 is added to each side: 1000 + 300 = 1300 on the left and 1000 - 2000 = -1000 on
// the right.
TEST_F(Mixer, MonoGoesToBothSidesStereoStaysApart) {
  pf::Sound mono = Constant(1000, 4);
  pf::Sound stereo = MakeSound({300, -2000, 300, -2000, 300, -2000, 300, -2000}, 2);
  pf::Channel a = pf::PlaySound(mono);
  pf::Channel b = pf::PlaySound(stereo);
  std::vector<int16_t> out = Mix(4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(out[2 * i], 1300);
    EXPECT_EQ(out[2 * i + 1], -1000);
  }
}

// A sum out of range must stop at the limit: 20000 + 20000 gives 32767, where wrapping would give
// -25536.
TEST_F(Mixer, ChannelsSumAndClipToSixteenBits) {
  struct Case {
    int16_t a, b;
    int16_t expected;
  } cases[] = {{20000, 20000, 32767}, {-20000, -20000, -32768}, {20000, -5000, 15000},
               {32767, 1, 32767}, {-32768, -1, -32768}};
  for (const Case& c : cases) {
    hl::Reset();
    pf::Channel a = pf::PlaySound(Constant(c.a, 2));
    pf::Channel b = pf::PlaySound(Constant(c.b, 2));
    std::vector<int16_t> out = Mix(2);
    EXPECT_EQ(out[0], c.expected) << c.a << " + " << c.b;
    // Index 3 is the right side of the second frame, so both sides and both frames are covered.
    EXPECT_EQ(out[3], c.expected) << c.a << " + " << c.b;
  }
  // The sum is clipped once at the end, not after each channel.
  hl::Reset();
  pf::Sound loud = Constant(30000, 2);
  pf::Sound low = Constant(-32768, 2);
  std::vector<pf::Channel> keep;
  for (int i = 0; i < 3; ++i) keep.push_back(pf::PlaySound(loud));
  for (int i = 0; i < 2; ++i) keep.push_back(pf::PlaySound(low));
  // The sum is 90000 - 65536 = 24464, which fits. Clipping after each channel would hold the three
  // loud ones at 32767, then fall to -1 and end at -32768.
  EXPECT_EQ(Mix(1)[0], 3 * 30000 - 2 * 32768);
}

// NaN counts as silence. It needs care in a clamp, because every ordered comparison with NaN is
// false and a plain one lets it through.
TEST_F(Mixer, VolumeScalesAndIsClampedToZeroToOne) {
  struct Case {
    float volume;
    int16_t expected;
  } cases[] = {{1.0f, 20000}, {0.5f, 10000}, {0.25f, 5000}, {0.0f, 0},
               {2.0f, 20000}, {-1.0f, 0}, {std::nanf(""), 0}};
  for (const Case& c : cases) {
    hl::Reset();
    pf::Channel ch = pf::PlaySound(Constant(20000, 2));
    pf::SetChannelVolume(ch, c.volume);
    EXPECT_EQ(Mix(1)[0], c.expected) << c.volume;
    EXPECT_TRUE(pf::ChannelPlaying(ch)) << "a silent channel still plays";
  }
}

TEST_F(Mixer, PausedChannelHoldsItsPlaceUntilResumed) {
  pf::Channel ch = pf::PlaySound(MakeSound({1, 2, 3, 4, 5}, 1));
  EXPECT_EQ(Lefts(Mix(2)), (std::vector<int16_t>{1, 2}));
  pf::PauseChannel(ch);
  // These three silent frames use up nothing of the sound, so it goes on with 3 after the resume.
  EXPECT_EQ(Lefts(Mix(3)), (std::vector<int16_t>{0, 0, 0}));
  EXPECT_TRUE(pf::ChannelPlaying(ch)) << "paused still counts as playing";
  pf::ResumeChannel(ch);
  EXPECT_EQ(Lefts(Mix(2)), (std::vector<int16_t>{3, 4}));
}

TEST_F(Mixer, CuedChannelWaitsForResume) {
  pf::Channel ch = pf::CueSound(MakeSound({7, 8}, 1));
  EXPECT_TRUE(pf::ChannelPlaying(ch));
  EXPECT_EQ(Lefts(Mix(2)), (std::vector<int16_t>{0, 0}));
  // A volume set while the channel waits must still hold once it starts. Half of 7 is 3.5, which
  // comes out as 3, so fractions are cut off and not rounded up.
  pf::SetChannelVolume(ch, 0.5f);
  pf::ResumeChannel(ch);
  EXPECT_EQ(Lefts(Mix(2)), (std::vector<int16_t>{3, 4}));
}

TEST_F(Mixer, LoopingSoundWrapsAroundAndKeepsPlaying) {
  pf::Channel ch = pf::PlaySound(MakeSound({1, 2, 3}, 1, true));
  // Seven frames are two full rounds of three and one sample more, so the next pull has to begin
  // with 2.
  EXPECT_EQ(Lefts(Mix(7)), (std::vector<int16_t>{1, 2, 3, 1, 2, 3, 1}));
  EXPECT_TRUE(pf::ChannelPlaying(ch));
  // Across the mixer's internal steps as well.
  std::vector<int16_t> longer = Lefts(Mix(3000));
  // Index 0 gives (0 + 1) % 3 + 1 = 2, the sample after the seven already taken; then come 3, 1
  // and 2 again.
  for (size_t i = 0; i < longer.size(); ++i) ASSERT_EQ(longer[i], static_cast<int16_t>((i + 1) % 3 + 1)) << i;
}

TEST_F(Mixer, PlainSoundEndsAndThenReportsNotPlaying) {
  pf::Channel ch = pf::PlaySound(MakeSound({1, 2, 3}, 1));
  EXPECT_EQ(Lefts(Mix(5)), (std::vector<int16_t>{1, 2, 3, 0, 0}));
  EXPECT_FALSE(pf::ChannelPlaying(ch));
  pf::ResumeChannel(ch);  // a finished channel does not start again
  EXPECT_EQ(Lefts(Mix(2)), (std::vector<int16_t>{0, 0}));

  pf::Channel exact = pf::PlaySound(MakeSound({4, 5}, 1));
  // The pull takes exactly the two frames there are. The channel must count as finished now, not
  // only after a later pull finds nothing left.
  Mix(2);
  EXPECT_FALSE(pf::ChannelPlaying(exact)) << "ending exactly at the end of a pull";
}

TEST_F(Mixer, StoppedChannelIsSilentAndDropped) {
  pf::Sound s = Constant(100, 100);
  pf::Channel a = pf::PlaySound(s);
  pf::Channel b = pf::PlaySound(s);
  pf::StopChannel(a);
  EXPECT_FALSE(pf::ChannelPlaying(a));
  EXPECT_TRUE(pf::ChannelPlaying(b));
  // Only b is heard; with a still mixed in, this would be 200.
  EXPECT_EQ(Mix(1)[0], 100);
  pf::ResumeChannel(a);
  EXPECT_EQ(Mix(1)[0], 100) << "a stopped channel stays stopped";
  pf::Channel c = pf::PlaySound(s);  // starting a channel drops the stopped ones
  // The two are b and c. The stopped channel is no longer counted, although its handle is still
  // held here.
  EXPECT_EQ(pf::detail::LiveChannelCount(), 2);
}

TEST_F(Mixer, SoundReleasedWhilePlayingKeepsPlaying) {
  pf::Sound s = MakeSound({10, 20, 30, 40}, 1);
  pf::Channel kept = pf::PlaySound(s);
  pf::PlaySound(s);  // nobody keeps this channel: it plays on regardless
  // Drops the test's own reference while two channels are in the middle of the sound, so they have
  // to keep the samples alive themselves.
  s.reset();
  // Both channels play in step, so each sample comes out doubled: 10 + 10 = 20, then 20 + 20 = 40.
  EXPECT_EQ(Lefts(Mix(2)), (std::vector<int16_t>{20, 40}));
  kept.reset();
  // Letting go of a handle is not a stop: 60 and 80 still hold both channels' samples, and silence
  // follows at the end.
  EXPECT_EQ(Lefts(Mix(3)), (std::vector<int16_t>{60, 80, 0}));
  pf::PlaySound(Constant(1, 1));
  EXPECT_EQ(pf::detail::LiveChannelCount(), 1) << "finished channels are let go";
}

TEST_F(Mixer, EmptySoundsAndChannelsDoNothing) {
  pf::Sound none;
  EXPECT_EQ(pf::PlaySound(none), nullptr);
  EXPECT_EQ(pf::CueSound(none), nullptr);
  EXPECT_EQ(pf::SoundFrames(none), 0);
  pf::Channel c;
  pf::StopChannel(c);
  pf::PauseChannel(c);
  pf::ResumeChannel(c);
  pf::SetChannelVolume(c, 0.5f);
  EXPECT_FALSE(pf::ChannelPlaying(c));
  // Calls on an empty sound or channel must leave no entries in the log either.
  EXPECT_TRUE(hl::SoundLog().empty());
  // With a null buffer nothing may be written, not even silence, although ten frames are asked
  // for.
  pf::detail::MixInto(nullptr, 10);
  pf::detail::MixInto(nullptr, 0);
}

TEST_F(Mixer, SoundLogRecordsWhatTheGameDid) {
  pf::UseManualClock(true);
  // With the clock set by hand the logged times are exact: 500 for the first sound and 520 for
  // everything after the step of 20.
  pf::SetManualTime(500);
  pf::Sound jump = MakeSound({1}, 1, false, "res:sound\\jump.ogg");
  pf::Sound music = MakeSound({1}, 1, true, "res:music\\logo.ogg");
  pf::Channel a = pf::PlaySound(jump);
  pf::AdvanceManualTime(20);
  pf::Channel m = pf::CueSound(music);
  pf::SetChannelVolume(m, 0.3f);
  pf::ResumeChannel(m);
  pf::PauseChannel(m);
  // Out of range on purpose: the log must show the clamped 1.0, not the 7.0 passed in.
  pf::SetChannelVolume(m, 7.0f);
  pf::StopChannel(a);
  // Switched back before the checks, because a failing ASSERT_EQ leaves the test at once and would
  // skip this call.
  pf::UseManualClock(false);

  using E = hl::SoundEvent;
  struct Want {
    E::Type type;
    const char* source;
    float volume;
    int32_t time;
    int channel;
  } want[] = {
      {E::Play, "res:sound\\jump.ogg", 1.0f, 500, 1},   {E::Cue, "res:music\\logo.ogg", 1.0f, 520, 2},
      {E::Volume, "res:music\\logo.ogg", 0.3f, 520, 2}, {E::Resume, "res:music\\logo.ogg", 0.3f, 520, 2},
      {E::Pause, "res:music\\logo.ogg", 0.3f, 520, 2},  {E::Volume, "res:music\\logo.ogg", 1.0f, 520, 2},
      {E::Stop, "res:sound\\jump.ogg", 1.0f, 520, 1},
  };
  const std::vector<E>& log = hl::SoundLog();
  ASSERT_EQ(log.size(), std::size(want));
  for (size_t i = 0; i < log.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log[i].type, want[i].type);
    EXPECT_EQ(log[i].source, want[i].source);
    EXPECT_FLOAT_EQ(log[i].volume, want[i].volume);
    EXPECT_EQ(log[i].time, want[i].time);
    EXPECT_EQ(log[i].channel, want[i].channel);
  }
  hl::ClearSoundLog();
  EXPECT_TRUE(hl::SoundLog().empty());
}

TEST_F(Mixer, ResetForgetsChannelsAndTheLog) {
  pf::Channel c = pf::PlaySound(Constant(50, 10));
  hl::Reset();
  EXPECT_TRUE(hl::SoundLog().empty());
  // The count drops to zero although c still holds its handle, so a reset does not wait for
  // handles to be released.
  EXPECT_EQ(pf::detail::LiveChannelCount(), 0);
  EXPECT_EQ(Mix(1)[0], 0);
  pf::PlaySound(Constant(1, 1));
  EXPECT_EQ(hl::SoundLog().back().channel, 1) << "channel numbers start again";
}

}  // namespace
