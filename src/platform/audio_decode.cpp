// Ogg Vorbis files decoded from memory into 16-bit PCM, and the linear
// resampler that brings other rates to the mixing rate.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/audio_internal.h"

namespace pf::detail {
namespace {

struct MemorySource {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

size_t ReadMemory(void* ptr, size_t size, size_t count, void* source) {
  auto* src = static_cast<MemorySource*>(source);
  if (size == 0 || count == 0) return 0;
  size_t remaining = src->size - src->pos;
  size_t items = std::min(count, remaining / size);
  std::memcpy(ptr, src->data + src->pos, items * size);
  src->pos += items * size;
  return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* src = static_cast<MemorySource*>(source);
  ogg_int64_t base = 0;
  switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = static_cast<ogg_int64_t>(src->pos); break;
    case SEEK_END: base = static_cast<ogg_int64_t>(src->size); break;
    default: return -1;
  }
  if (offset < -base || offset > static_cast<ogg_int64_t>(src->size) - base) return -1;
  src->pos = static_cast<size_t>(base + offset);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemorySource*>(source)->pos); }

constexpr int kMaxRate = 192000;

bool DecodeOpened(OggVorbis_File& vf, Pcm& out) {
  const vorbis_info* first = ov_info(&vf, -1);
  if (first == nullptr || first->channels < 1 || first->channels > 2) return false;
  if (first->rate < 1 || first->rate > kMaxRate) return false;
  const int channels = first->channels;
  const long rate = first->rate;
  const int64_t maxFrames = static_cast<int64_t>(rate) * kMaxSoundSeconds;

  std::vector<int16_t> samples;
  const ogg_int64_t announced = ov_pcm_total(&vf, -1);  // only a hint: the file is untrusted
  if (announced > 0) samples.reserve(static_cast<size_t>(std::min<int64_t>(announced, maxFrames)) * static_cast<size_t>(channels));
  char buffer[8192];
  for (;;) {
    int stream = 0;
    long got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &stream);
    if (got == 0) break;
    if (got < 0) return false;  // a hole or a broken packet: the file is damaged
    const vorbis_info* info = ov_info(&vf, stream);
    if (info == nullptr || info->channels != channels || info->rate != rate) return false;
    const size_t count = static_cast<size_t>(got) / 2;
    if (static_cast<int64_t>((samples.size() + count) / static_cast<size_t>(channels)) > maxFrames) return false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(buffer);
    for (size_t i = 0; i < count; ++i) {
      samples.push_back(static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8))));
    }
  }
  if (samples.empty() || samples.size() % static_cast<size_t>(channels) != 0) return false;
  out.channels = channels;
  out.rate = static_cast<int>(rate);
  out.frames = static_cast<int64_t>(samples.size() / static_cast<size_t>(channels));
  out.samples = std::move(samples);
  return true;
}

}  // namespace

bool DecodeOggVorbis(const uint8_t* data, size_t size, Pcm& out) {
  if (data == nullptr || size == 0) return false;
  MemorySource src{data, size, 0};
  ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  OggVorbis_File vf;
  if (ov_open_callbacks(&src, &vf, nullptr, 0, callbacks) < 0) return false;
  bool ok = DecodeOpened(vf, out);
  ov_clear(&vf);
  return ok;
}

std::vector<int16_t> ResampleToMixRate(const std::vector<int16_t>& samples, int channels,
                                       int64_t frames, int fromRate, int64_t& outFrames) {
  outFrames = 0;
  if (frames <= 0 || channels < 1 || fromRate < 1) return {};
  if (fromRate == kMixRate) {
    outFrames = frames;
    return samples;
  }
  outFrames = std::max<int64_t>(1, frames * kMixRate / fromRate);
  std::vector<int16_t> out(static_cast<size_t>(outFrames * channels));
  // Output frame j sits at source position j * fromRate / kMixRate, kept as
  // an exact fraction so that the result does not depend on rounding.
  for (int64_t j = 0; j < outFrames; ++j) {
    const int64_t num = j * fromRate;
    const int64_t index = num / kMixRate;
    const int64_t frac = num % kMixRate;
    const int64_t next = std::min(index + 1, frames - 1);
    for (int c = 0; c < channels; ++c) {
      const int64_t a = samples[static_cast<size_t>(index * channels + c)];
      const int64_t b = samples[static_cast<size_t>(next * channels + c)];
      out[static_cast<size_t>(j * channels + c)] = static_cast<int16_t>(a + (b - a) * frac / kMixRate);
    }
  }
  return out;
}

}  // namespace pf::detail
