// Ogg Vorbis files made in memory for the sound tests.
#pragma once
#include <cstdint>
#include <vector>

namespace testsupport {

// Encodes interleaved samples (-1..1, `channels` per frame) at `rate` Hz.
std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& interleaved, int channels, int rate);

// A sine tone of `frames` frames; with two channels the right one is silent.
std::vector<float> SineTone(float hz, int frames, int rate, int channels, float amplitude = 0.5f);

}  // namespace testsupport
