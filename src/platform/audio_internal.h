// Shared by the audio module's own files and by the platform's tests; game
// code never includes it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/headless.h"

namespace pf {

namespace detail {
struct Stream;
}

// Decoded sample data at the mixing rate, interleaved when stereo; or, for a
// streamed sound (music), the file's bytes, decoded block by block by each
// channel that plays it. Never changed after loading, so channels on other
// threads may read it freely.
struct SoundData {
  std::string source;
  bool loop = false;
  int channels = 1;  // 1 mono, 2 stereo
  int64_t frames = 0;  // for a stream: the length its file announces, at the mixing rate
  std::vector<int16_t> samples;
  std::shared_ptr<const std::vector<uint8_t>> file;  // set for a streamed sound
  int rate = 44100;                                  // a streamed sound's own rate
};

// One playing instance of a sound. Every field but `sound` and `serial` is
// read and written under the mixer's lock.
struct ChannelData {
  Sound sound;
  int64_t position = 0;  // the next frame to mix
  float volume = 1;
  int32_t gain = 65536;  // volume in 1/65536
  bool paused = false;
  bool stopped = false;
  bool finished = false;  // a plain sound played to its end
  int serial = 0;
  std::shared_ptr<detail::Stream> stream;  // this channel's decoder of a streamed sound
};

namespace detail {

inline constexpr int kMixRate = 44100;

// 16-bit PCM of one Ogg Vorbis file, mono or stereo, at the file's own rate.
struct Pcm {
  int channels = 0;
  int rate = 0;
  int64_t frames = 0;
  std::vector<int16_t> samples;  // interleaved
};

// Decodes a whole Ogg Vorbis file from memory. False for anything damaged:
// not Ogg Vorbis, more than two channels, a rate or a channel count that
// changes between chained streams, a decoding error, no samples at all, or
// more than kMaxSoundSeconds of sound (effects are short; music streams).
inline constexpr int64_t kMaxSoundSeconds = 60;
bool DecodeOggVorbis(const uint8_t* data, size_t size, Pcm& out);

// A streamed sound over the bytes of an Ogg Vorbis file: only the headers are
// read here. Empty when they are damaged (not Ogg Vorbis, more than two
// channels, a rate outside 1..192000 Hz).
Sound StreamFromBytes(std::string source, std::shared_ptr<const std::vector<uint8_t>> file, bool loop);
// A decoder of its own for one channel of a streamed sound, at its start;
// empty when the file cannot be opened.
std::shared_ptr<Stream> OpenStream(const SoundData& s);
// Writes up to `frames` frames at the mixing rate (interleaved as the sound's
// channels) and returns how many: the same samples as a whole decode followed
// by ResampleToMixRate. A looping stream seeks back to its start at the end;
// fewer frames come only at the end of a plain stream, or when a whole pass
// of a looping one gave nothing (a file with nothing to decode).
int ReadStream(Stream& stream, int16_t* out, int frames);
// Blocks decoded by every stream so far (a test reads it to see that loading
// decodes nothing).
int64_t StreamBlocksDecoded();

// Linear interpolation from `fromRate` to the mixing rate; the sound keeps
// its length in time (frames * kMixRate / fromRate frames, at least 1).
std::vector<int16_t> ResampleToMixRate(const std::vector<int16_t>& samples, int channels,
                                       int64_t frames, int fromRate, int64_t& outFrames);

// A sound from the bytes of an Ogg Vorbis file; empty when damaged.
Sound SoundFromBytes(std::string source, const uint8_t* data, size_t size, bool loop);

// Mixes every live channel into `frames` stereo frames of 16-bit samples
// (interleaved left, right), advancing them; silence when none plays. The
// audio device's callback calls it; tests call it directly.
void MixInto(int16_t* out, int frames);

// Channels that the mixer still holds (started and not yet dropped).
int LiveChannelCount();
// Whether an audio device is open and playing what the mixer makes.
bool AudioDeviceOpen();

// The headless sound log (sound_log.cpp).
void LogSound(headless::SoundEvent::Type type, const ChannelData& c, float volume);
void ClearSoundLogState();

}  // namespace detail
}  // namespace pf
