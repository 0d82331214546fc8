// Ogg Vorbis sounds: the whole decode, and the load of a sound from bytes.
#include <cstddef>
#include <cstdint>

#include "support.h"
#include "platform/audio_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  pf::detail::Pcm pcm;
  pf::detail::DecodeOggVorbis(data, size, pcm);
  pf::detail::SoundFromBytes("fz.ogg", data, size, false);
  return 0;
}
