// Sounds, channels and our own mixer. The SDL backend opens a 44100 Hz stereo
// 16-bit device whose callback pulls from the mixer; without a device (the
// headless backend, or no sound card) the channels keep their state and
// nothing is heard. One mutex guards the channels against the audio thread.
#include "platform/audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/audio_internal.h"
#include "platform/backend_internal.h"
#include "platform/numbers.h"
#include "platform/resources.h"

namespace pf {
namespace {

// The mixer works in steps of a fixed size, so that the audio thread never
// allocates.
constexpr int kMixStep = 1024;

std::mutex gMixMutex;
std::vector<Channel> gLive;  // channels the mixer holds, in start order
int gChannelSerial = 0;
Backend gAudioBackend = Backend::Headless;
bool gAudioSubsystem = false;
SDL_AudioDeviceID gDevice = 0;

bool Dropped(const Channel& c) {
  if (c->stopped || c->finished) return true;
  // With no device on the SDL backend nothing will ever mix a channel that
  // only the mixer still holds, so it is dropped instead of piling up.
  return gAudioBackend == Backend::Sdl && gDevice == 0 && c.use_count() == 1;
}

// Removes the channels the mixer no longer needs; their memory is released
// by the caller after the lock, never on the audio thread.
std::vector<Channel> PruneLocked() {
  std::vector<Channel> gone;
  auto keep = std::stable_partition(gLive.begin(), gLive.end(), [](const Channel& c) { return !Dropped(c); });
  std::move(keep, gLive.end(), std::back_inserter(gone));
  gLive.erase(keep, gLive.end());
  return gone;
}

float ClampVolume(float v) {
  if (std::isnan(v)) return 0.0f;
  return std::clamp(v, 0.0f, 1.0f);
}

void Log(headless::SoundEvent::Type type, const ChannelData& c, float volume) {
  if (gAudioBackend == Backend::Headless) detail::LogSound(type, c, volume);
}

Channel StartChannel(const Sound& s, bool paused) {
  if (!s || s->frames <= 0) return nullptr;
  auto c = std::make_shared<ChannelData>();
  c->sound = s;
  c->paused = paused;
  if (s->file) {
    c->stream = detail::OpenStream(*s);
    if (!c->stream) return nullptr;
  }
  std::vector<Channel> gone;
  {
    std::lock_guard<std::mutex> lock(gMixMutex);
    gone = PruneLocked();
    c->serial = ++gChannelSerial;
    gLive.push_back(c);
  }
  Log(paused ? headless::SoundEvent::Cue : headless::SoundEvent::Play, *c, 1.0f);
  return c;
}

// A streamed sound decodes the frames it mixes; they come at most a mixing
// step at a time.
void MixStreamed(ChannelData& c, int32_t* acc, int frames) {
  int16_t block[2 * kMixStep];
  const int channels = c.sound->channels;
  const int got = detail::ReadStream(*c.stream, block, frames);
  const int64_t gain = c.gain;
  for (int i = 0; i < got; ++i) {
    const int32_t left = block[i * channels];
    const int32_t right = block[i * channels + channels - 1];
    acc[2 * i] += static_cast<int32_t>((left * gain) >> 16);
    acc[2 * i + 1] += static_cast<int32_t>((right * gain) >> 16);
  }
  c.position += got;
  if (got < frames) c.finished = true;
}

void MixChannel(ChannelData& c, int32_t* acc, int frames) {
  if (c.stream) {
    MixStreamed(c, acc, frames);
    return;
  }
  const SoundData& s = *c.sound;
  const int16_t* data = s.samples.data();
  const int64_t gain = c.gain;
  for (int i = 0; i < frames; ++i) {
    if (c.position >= s.frames) {
      if (!s.loop) {
        c.finished = true;
        return;
      }
      c.position = 0;
    }
    int32_t left, right;
    if (s.channels == 2) {
      left = data[2 * c.position];
      right = data[2 * c.position + 1];
    } else {
      left = right = data[c.position];
    }
    acc[2 * i] += static_cast<int32_t>((left * gain) >> 16);
    acc[2 * i + 1] += static_cast<int32_t>((right * gain) >> 16);
    ++c.position;
  }
  // A plain sound that ends exactly here is finished too.
  if (!s.loop && c.position >= s.frames) c.finished = true;
}

void SDLCALL AudioCallback(void*, Uint8* stream, int len) {
  detail::MixInto(reinterpret_cast<int16_t*>(stream), len / 4);
}

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  gAudioSubsystem = true;
  SDL_AudioSpec want{};
  want.freq = detail::kMixRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = AudioCallback;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware wants.
  gDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (gDevice == 0) return false;
  SDL_PauseAudioDevice(gDevice, 0);
  return true;
}

void ForgetChannels() {
  std::vector<Channel> gone;
  {
    std::lock_guard<std::mutex> lock(gMixMutex);
    gone.swap(gLive);
    gChannelSerial = 0;
  }
}

}  // namespace

namespace detail {

Sound SoundFromBytes(std::string source, const uint8_t* data, size_t size, bool loop) {
  Pcm pcm;
  if (!DecodeOggVorbis(data, size, pcm)) return nullptr;
  auto s = std::make_shared<SoundData>();
  s->source = std::move(source);
  s->loop = loop;
  s->channels = pcm.channels;
  s->samples = ResampleToMixRate(pcm.samples, pcm.channels, pcm.frames, pcm.rate, s->frames);
  if (s->frames <= 0) return nullptr;
  return s;
}

void MixInto(int16_t* out, int frames) {
  if (out == nullptr) return;
  int32_t acc[2 * kMixStep];
  while (frames > 0) {
    const int n = std::min(frames, kMixStep);
    std::fill(acc, acc + 2 * n, 0);
    {
      std::lock_guard<std::mutex> lock(gMixMutex);
      for (const Channel& c : gLive) {
        if (c->paused || c->stopped || c->finished) continue;
        MixChannel(*c, acc, n);
      }
    }
    for (int i = 0; i < 2 * n; ++i) out[i] = static_cast<int16_t>(std::clamp<int32_t>(acc[i], INT16_MIN, INT16_MAX));
    out += 2 * n;
    frames -= n;
  }
}

int LiveChannelCount() {
  std::lock_guard<std::mutex> lock(gMixMutex);
  return static_cast<int>(gLive.size());
}

bool AudioDeviceOpen() { return gDevice != 0; }

bool AudioInit(Backend backend) {
  AudioShutdown();
  gAudioBackend = backend;
  // A missing sound card is no reason to stop the game: it plays silently.
  if (backend == Backend::Sdl) OpenDevice();
  return true;
}

void AudioShutdown() {
  if (gDevice != 0) SDL_CloseAudioDevice(gDevice);
  gDevice = 0;
  if (gAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gAudioSubsystem = false;
  ForgetChannels();
  gAudioBackend = Backend::Headless;
}

void ResetHeadlessAudio() {
  ForgetChannels();
  ClearSoundLogState();
}

}  // namespace detail

Sound LoadSound(std::string_view source, bool loop) {
  std::optional<Bytes> bytes = ReadSource(source);
  if (!bytes) return nullptr;
  // Music (the looping sounds) streams: a long track costs only its file.
  if (loop) return detail::StreamFromBytes(std::string(source), std::make_shared<const Bytes>(std::move(*bytes)), loop);
  return detail::SoundFromBytes(std::string(source), bytes->data(), bytes->size(), loop);
}

std::vector<Sound> LoadSounds(const std::vector<std::string>& sources, bool loop) {
  std::vector<Sound> sounds(sources.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < sources.size(); i = next++) sounds[i] = LoadSound(sources[i], loop);
  };
  const size_t helpers = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), 8) - 1;
  std::vector<std::thread> threads;
  for (size_t t = 0; t < helpers && t + 1 < sources.size(); ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  return sounds;
}

Channel PlaySound(const Sound& s) { return StartChannel(s, false); }
Channel CueSound(const Sound& s) { return StartChannel(s, true); }

void StopChannel(const Channel& c) {
  if (!c) return;
  {
    std::lock_guard<std::mutex> lock(gMixMutex);
    c->stopped = true;
  }
  Log(headless::SoundEvent::Stop, *c, c->volume);
}

void PauseChannel(const Channel& c) {
  if (!c) return;
  {
    std::lock_guard<std::mutex> lock(gMixMutex);
    c->paused = true;
  }
  Log(headless::SoundEvent::Pause, *c, c->volume);
}

void ResumeChannel(const Channel& c) {
  if (!c) return;
  {
    std::lock_guard<std::mutex> lock(gMixMutex);
    c->paused = false;
  }
  Log(headless::SoundEvent::Resume, *c, c->volume);
}

void SetChannelVolume(const Channel& c, float volume) {
  if (!c) return;
  volume = ClampVolume(volume);
  {
    std::lock_guard<std::mutex> lock(gMixMutex);
    c->volume = volume;
    c->gain = ToInt(volume * 65536.0f);
  }
  Log(headless::SoundEvent::Volume, *c, volume);
}

bool ChannelPlaying(const Channel& c) {
  if (!c) return false;
  std::lock_guard<std::mutex> lock(gMixMutex);
  return !c->stopped && !c->finished;
}

long SoundFrames(const Sound& s) { return s ? static_cast<long>(s->frames) : 0; }

}  // namespace pf
