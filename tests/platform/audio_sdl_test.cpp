// The SDL audio backend: the dummy device plays what the mixer makes, and
// with no device at all the game goes on silently.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "platform/headless.h"
#include "platform/system.h"

namespace {

pf::Sound Tone(int frames, bool loop) {
  auto s = std::make_shared<pf::SoundData>();
  s->source = "tone";
  s->loop = loop;
  s->channels = 1;
  s->frames = frames;
  s->samples.assign(static_cast<size_t>(frames), 1000);
  return s;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SdlAudio, DummyDeviceOpensAndChannelsWorkBesideItsThread) {
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  ASSERT_TRUE(pf::InitPlatform(pf::Backend::Sdl));
  EXPECT_TRUE(pf::detail::AudioDeviceOpen());
  pf::Sound s = Tone(100000, true);
  pf::Channel c = pf::PlaySound(s);
  for (int i = 0; i < 200; ++i) {
    pf::SetChannelVolume(c, (i % 10) * 0.1f);
    if (i % 3 == 0) pf::PauseChannel(c);
    else pf::ResumeChannel(c);
    pf::PlaySound(Tone(64, false));
  }
  s.reset();
  EXPECT_TRUE(pf::ChannelPlaying(c));
  pf::StopChannel(c);
  EXPECT_FALSE(pf::ChannelPlaying(c));
  EXPECT_TRUE(pf::headless::SoundLog().empty()) << "only the headless backend keeps a log";
  pf::ShutdownPlatform();
  EXPECT_FALSE(pf::detail::AudioDeviceOpen());
}

TEST(SdlAudio, WithoutADeviceTheGameGoesOnSilently) {
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  ScopedEnv audio("SDL_AUDIODRIVER", "no-such-driver");
  ASSERT_TRUE(pf::InitPlatform(pf::Backend::Sdl));
  EXPECT_FALSE(pf::detail::AudioDeviceOpen());
  pf::Channel c = pf::PlaySound(Tone(10, false));
  EXPECT_TRUE(pf::ChannelPlaying(c));
  pf::PauseChannel(c);
  EXPECT_TRUE(pf::ChannelPlaying(c));
  pf::StopChannel(c);
  EXPECT_FALSE(pf::ChannelPlaying(c));
  // Effects nobody keeps are not piled up, as nothing would ever finish them.
  for (int i = 0; i < 100; ++i) pf::PlaySound(Tone(10, false));
  EXPECT_LE(pf::detail::LiveChannelCount(), 1);
  pf::ShutdownPlatform();
}

}  // namespace
