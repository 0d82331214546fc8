// A small synthesiser for the sound effects and music loops: tones with
// pitch sweeps and envelopes, filtered noise, mixing. 44100 Hz mono floats.
#pragma once
#include <cstdint>
#include <vector>

namespace ag {

inline constexpr int kRate = 44100;
using Wave = std::vector<float>;

enum class Osc { Sine, Square, Triangle, Saw };

struct Env {
  float attack = 0.005f, decay = 0.05f, sustain = 0.6f, release = 0.1f;  // seconds, level
};

struct Tone {
  float f0 = 440, f1 = 440;  // start and end pitch (exponential sweep)
  float dur = 0.2f;          // seconds before release
  Osc osc = Osc::Sine;
  float duty = 0.5f;         // square width
  float vol = 0.5f;
  float vibrato = 0, vibratoRate = 6;  // depth in semitones, rate in Hz
  Env env;
};

// Renders a tone and adds it to w at time t (seconds); grows w as needed.
void AddTone(Wave& w, float t, const Tone& tone);
// Noise through a one-pole low-pass whose cutoff sweeps from c0 to c1 Hz.
void AddNoise(Wave& w, float t, float dur, float c0, float c1, float vol, Env env, uint32_t seed);
// Scales the whole wave so its peak is `peak`.
void Normalise(Wave& w, float peak);
void FadeOut(Wave& w, float seconds);
float Midi(int note);  // pitch of a MIDI note number

}  // namespace ag
