/*
 * Mixes tones and filtered noise, sample by sample, into one growing buffer. AddTone and AddNoise
 * each lengthen the buffer to fit the sound and its release, then add to what is there, so sounds
 * may overlap. Normalise and FadeOut rescale the samples present, so they belong after the last
 * sound is added.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "prng.h"

namespace ag {
namespace {

constexpr double kTwoPi = 6.283185307179586;

float EnvAt(const Env& e, float t, float dur) {
  // A zero attack or decay divides nothing, since its branch is then not taken.
  if (t < e.attack) return t / e.attack;
  if (t < e.attack + e.decay) return 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
  if (t < dur) return e.sustain;
  float r = (t - dur) / e.release;
  return r >= 1 ? 0 : e.sustain * (1 - r);
}

void Grow(Wave& w, size_t n) {
  if (w.size() < n) w.resize(n, 0.0f);
}

}  // namespace

float Midi(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

void AddTone(Wave& w, float t, const Tone& tone) {
  float total = tone.dur + tone.env.release;
  size_t start = size_t(t * kRate), n = size_t(total * kRate);
  Grow(w, start + n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    float s = float(i) / kRate;
    // The sweep ends at dur, so the release stays at f1.
    float k = std::min(1.0f, s / std::max(tone.dur, 1e-3f));
    float f = tone.f0 * std::pow(tone.f1 / tone.f0, k);
    if (tone.vibrato > 0) f *= std::pow(2.0f, tone.vibrato / 12.0f * float(std::sin(kTwoPi * tone.vibratoRate * s)));
    phase += f / kRate;
    // Kept in 0..1, the range that the waveform formulas below expect.
    phase -= std::floor(phase);
    float v = 0;
    switch (tone.osc) {
      case Osc::Sine: v = float(std::sin(kTwoPi * phase)); break;
      case Osc::Square: v = phase < tone.duty ? 0.7f : -0.7f; break;
      // Runs from -1 at phase 0 up to 1 at 0.5 and back.
      case Osc::Triangle: v = float(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase); break;
      case Osc::Saw: v = float(2 * phase - 1) * 0.7f; break;
    }
    w[start + i] += v * tone.vol * EnvAt(tone.env, s, tone.dur);
  }
}

void AddNoise(Wave& w, float t, float dur, float c0, float c1, float vol, Env env, uint32_t seed) {
  Rng rng(seed);
  float total = dur + env.release;
  size_t start = size_t(t * kRate), n = size_t(total * kRate);
  Grow(w, start + n);
  float y = 0;
  for (size_t i = 0; i < n; ++i) {
    float s = float(i) / kRate;
    float k = std::min(1.0f, s / std::max(dur, 1e-3f));
    float cut = c0 * std::pow(c1 / c0, k);
    // Smoothing factor for this cutoff: 1000 Hz gives about 0.13.
    float a = 1 - std::exp(float(-kTwoPi) * cut / kRate);
    y += a * (rng.Range(-1, 1) - y);
    w[start + i] += y * vol * EnvAt(env, s, dur);
  }
}

void Normalise(Wave& w, float peak) {
  float m = 0;
  for (float v : w) m = std::max(m, std::fabs(v));
  // A silent wave has no peak to divide by.
  if (m > 0)
    for (float& v : w) v *= peak / m;
}

void FadeOut(Wave& w, float seconds) {
  size_t n = std::min(w.size(), size_t(seconds * kRate));
  // Counts back from the end, so the last sample becomes 0.
  for (size_t i = 0; i < n; ++i) w[w.size() - 1 - i] *= float(i) / float(n);
}

}  // namespace ag
