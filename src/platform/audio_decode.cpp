// Ogg Vorbis files decoded from memory into 16-bit PCM, and the linear
// resampler that brings other rates to the mixing rate.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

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

std::atomic<int64_t> gStreamBlocks{0};

bool OpenMemory(MemorySource& src, OggVorbis_File& vf) {
  ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  return ov_open_callbacks(&src, &vf, nullptr, 0, callbacks) >= 0;
}

// The first stream's layout, when the mixer can play it.
bool PlayableInfo(OggVorbis_File& vf, int& channels, int& rate) {
  const vorbis_info* info = ov_info(&vf, -1);
  if (info == nullptr || info->channels < 1 || info->channels > 2) return false;
  if (info->rate < 1 || info->rate > kMaxRate) return false;
  channels = info->channels;
  rate = static_cast<int>(info->rate);
  return true;
}

bool DecodeOpened(OggVorbis_File& vf, Pcm& out) {
  int channels = 0;
  int rate = 0;
  if (!PlayableInfo(vf, channels, rate)) return false;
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
  out.rate = rate;
  out.frames = static_cast<int64_t>(samples.size() / static_cast<size_t>(channels));
  out.samples = std::move(samples);
  return true;
}

}  // namespace

bool DecodeOggVorbis(const uint8_t* data, size_t size, Pcm& out) {
  if (data == nullptr || size == 0) return false;
  MemorySource src{data, size, 0};
  OggVorbis_File vf;
  if (!OpenMemory(src, vf)) return false;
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

// One channel's decoder of a streamed sound. Output frame j of a pass lies at
// source position j * rate / kMixRate, as in ResampleToMixRate; the decoded
// source frames from the one under the current output frame on are kept in
// `buf`, whose first frame is source frame `bufBase`.
struct Stream {
  std::shared_ptr<const std::vector<uint8_t>> file;
  MemorySource src{nullptr, 0, 0};
  OggVorbis_File vf{};
  bool open = false;
  int channels = 1;
  int rate = kMixRate;
  bool loop = false;
  std::vector<int16_t> buf;
  int64_t bufBase = 0;
  int64_t known = 0;    // source frames decoded in this pass
  bool ended = false;   // the decoder has nothing more in this pass
  int64_t next = 0;     // the next output frame of this pass
  bool dead = false;    // nothing more will ever come

  Stream() = default;
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  ~Stream() {
    if (open) ov_clear(&vf);
  }
};

namespace {

// Room for the frames a pass needs ahead of the current one plus one decoded
// block, so that the audio thread never grows the buffer.
constexpr size_t kStreamBufferSamples = 16384;
constexpr int kDecodeBlockBytes = 4096;
// Frames already played are dropped from the buffer in batches of this many.
constexpr int64_t kCompactFrames = 4096;

// Decodes one block into the buffer. A decoding error, or a chained stream
// of another layout, ends the pass as the file's end does.
void DecodeBlock(Stream& st) {
  char block[kDecodeBlockBytes];
  int section = 0;
  const long got = ov_read(&st.vf, block, sizeof block, 0, 2, 1, &section);
  gStreamBlocks.fetch_add(1, std::memory_order_relaxed);
  if (got <= 0) {
    st.ended = true;
    return;
  }
  const vorbis_info* info = ov_info(&st.vf, section);
  if (info == nullptr || info->channels != st.channels || info->rate != st.rate) {
    st.ended = true;
    return;
  }
  const size_t count = static_cast<size_t>(got) / 2;
  const auto* bytes = reinterpret_cast<const uint8_t*>(block);
  for (size_t i = 0; i < count; ++i)
    st.buf.push_back(static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8))));
  st.known = st.bufBase + static_cast<int64_t>(st.buf.size()) / st.channels;
}

void DropPlayedFrames(Stream& st, int64_t index) {
  if (index - st.bufBase < kCompactFrames) return;
  const int64_t drop = index - st.bufBase;
  st.buf.erase(st.buf.begin(), st.buf.begin() + static_cast<ptrdiff_t>(drop * st.channels));
  st.bufBase = index;
}

int64_t CeilDiv(int64_t a, int64_t b) { return (a + b - 1) / b; }

// Output frame st.next of this pass into out; false at the end of the pass.
bool NextFrame(Stream& st, int16_t* out) {
  const int64_t j = st.next;
  const int64_t num = j * st.rate;
  const int64_t index = num / kMixRate;
  const int64_t frac = num % kMixRate;
  DropPlayedFrames(st, index);
  // Frame j exists while (j + 1) * rate <= frames * kMixRate, and it blends
  // source frames index and index + 1.
  const int64_t need = std::max(index + 2, CeilDiv((j + 1) * st.rate, kMixRate));
  while (!st.ended && st.known < need) DecodeBlock(st);
  int64_t following = index + 1;
  if (st.ended) {
    const int64_t frames = st.known;
    const bool oneFrame = j == 0 && frames >= 1;  // a pass never loses its only frame
    if ((j + 1) * st.rate > frames * kMixRate && !oneFrame) return false;
    following = std::min(following, frames - 1);
  }
  const int16_t* a = &st.buf[static_cast<size_t>((index - st.bufBase) * st.channels)];
  const int16_t* b = &st.buf[static_cast<size_t>((following - st.bufBase) * st.channels)];
  for (int c = 0; c < st.channels; ++c)
    out[c] = static_cast<int16_t>(a[c] + (static_cast<int64_t>(b[c]) - a[c]) * frac / kMixRate);
  ++st.next;
  return true;
}

bool RestartPass(Stream& st) {
  if (ov_pcm_seek(&st.vf, 0) != 0) return false;
  st.buf.clear();
  st.bufBase = 0;
  st.known = 0;
  st.ended = false;
  st.next = 0;
  return true;
}

}  // namespace

Sound StreamFromBytes(std::string source, std::shared_ptr<const std::vector<uint8_t>> file, bool loop) {
  if (!file || file->empty()) return nullptr;
  MemorySource src{file->data(), file->size(), 0};
  OggVorbis_File vf;
  if (!OpenMemory(src, vf)) return nullptr;
  int channels = 0;
  int rate = 0;
  const bool playable = PlayableInfo(vf, channels, rate);
  // Only a figure to report: the file is untrusted, so it is kept in range.
  const int64_t announced = std::clamp<int64_t>(ov_pcm_total(&vf, -1), 1, int64_t{1} << 40);
  ov_clear(&vf);
  if (!playable) return nullptr;
  auto s = std::make_shared<SoundData>();
  s->source = std::move(source);
  s->loop = loop;
  s->channels = channels;
  s->rate = rate;
  s->frames = std::max<int64_t>(1, announced * kMixRate / rate);
  s->file = std::move(file);
  return s;
}

std::shared_ptr<Stream> OpenStream(const SoundData& s) {
  if (!s.file) return nullptr;
  auto st = std::make_shared<Stream>();
  st->file = s.file;
  st->src = MemorySource{st->file->data(), st->file->size(), 0};
  if (!OpenMemory(st->src, st->vf)) return nullptr;
  st->open = true;
  int channels = 0;
  int rate = 0;
  if (!PlayableInfo(st->vf, channels, rate)) return nullptr;
  st->channels = channels;
  st->rate = rate;
  st->loop = s.loop;
  st->buf.reserve(kStreamBufferSamples);
  return st;
}

int ReadStream(Stream& st, int16_t* out, int frames) {
  int written = 0;
  while (written < frames && !st.dead) {
    if (NextFrame(st, out + static_cast<ptrdiff_t>(written) * st.channels)) {
      ++written;
      continue;
    }
    // The end of a pass: a plain stream is done; a looping one starts again,
    // unless its pass gave nothing at all.
    if (!st.loop || st.next == 0 || !RestartPass(st)) st.dead = true;
  }
  return written;
}

int64_t StreamBlocksDecoded() { return gStreamBlocks.load(std::memory_order_relaxed); }

}  // namespace pf::detail
