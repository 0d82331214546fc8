// The 44 sound effects, each a few tones and noises that suit its name.
#include <functional>
#include <string>

#include "generate.h"
#include "synth.h"

namespace ag {
namespace {

// Envelope for struck sounds: the third value is 0, so a caller shapes the sound through decay
// alone. Hold keeps that value at 0.8 for sounds that last, and its callers set only the release.
Env Pluck(float decay = 0.12f) { return Env{0.002f, decay, 0.0f, 0.02f}; }
Env Hold(float release = 0.1f) { return Env{0.005f, 0.02f, 0.8f, release}; }

// Sets the fields that nearly all effects need. Vibrato keeps the defaults of Tone, so effects
// that want it change the returned tone before passing it to AddTone.
Tone T(float f0, float f1, float dur, Osc osc, float vol, Env env) {
  Tone t;
  t.f0 = f0;
  t.f1 = f1;
  t.dur = dur;
  t.osc = osc;
  t.vol = vol;
  t.env = env;
  return t;
}

// Plays MIDI notes one after another, starting at t and step seconds apart. Each note has the same
// fixed duration of 0.01, so decay is the only length a caller can set.
void Arp(Wave& w, float t, std::initializer_list<int> notes, float step, Osc osc, float vol, float decay) {
  float at = t;
  for (int n : notes) {
    AddTone(w, at, T(Midi(n), Midi(n), 0.01f, osc, vol, Pluck(decay)));
    at += step;
  }
}

// One recipe: name becomes the file name, and make mixes its layers into the wave it is given.
struct Effect {
  const char* name;
  std::function<void(Wave&)> make;
};

// The table is built on the first call and then shared. Its order is the order of the files in the
// Sink. Renaming an entry changes its path and, through EmitOgg, the stream serial, so the bytes
// differ even if the sound does not.
const std::vector<Effect>& Effects() {
  static const std::vector<Effect> fx = {
      {"coin", [](Wave& w) { Arp(w, 0, {83, 88}, 0.06f, Osc::Square, 0.4f, 0.18f); }},
      {"coin 2", [](Wave& w) { Arp(w, 0, {84, 88, 91}, 0.05f, Osc::Triangle, 0.6f, 0.2f); }},
      {"key", [](Wave& w) {
         Arp(w, 0, {96, 93, 96, 100}, 0.045f, Osc::Sine, 0.5f, 0.12f);
         // The last argument is a constant and differs between the noises of this table, so every
         // run passes the same values; a new noise should get its own number.
         AddNoise(w, 0, 0.05f, 6000, 4000, 0.15f, Pluck(0.05f), 3);
       }},
      {"jump", [](Wave& w) {
         AddTone(w, 0, T(180, 90, 0.08f, Osc::Sine, 0.7f, Pluck(0.1f)));
         AddNoise(w, 0, 0.06f, 900, 300, 0.4f, Pluck(0.06f), 4);
       }},
      {"clatch", [](Wave& w) {
         AddNoise(w, 0, 0.25f, 2500, 300, 0.8f, Pluck(0.25f), 5);
         AddTone(w, 0, T(120, 50, 0.2f, Osc::Square, 0.3f, Pluck(0.2f)));
       }},
      {"foot", [](Wave& w) { AddNoise(w, 0, 0.04f, 1200, 500, 0.6f, Pluck(0.05f), 6); }},
      {"door", [](Wave& w) {
         Tone t = T(160, 110, 0.35f, Osc::Saw, 0.25f, Hold(0.1f));
         t.vibrato = 0.6f;
         t.vibratoRate = 18;
         AddTone(w, 0, t);
         // Starts at 0.38, just after the 0.35 seconds of the creaking tone.
         AddNoise(w, 0.38f, 0.05f, 700, 200, 0.7f, Pluck(0.08f), 7);
       }},
      {"oh", [](Wave& w) {
         Tone a = T(330, 220, 0.4f, Osc::Triangle, 0.5f, Hold(0.15f));
         a.vibrato = 0.3f;
         AddTone(w, 0, a);
         // A quiet layer one octave higher: 660 to 440 keeps twice the pitch of 330 to 220
         // throughout the slide.
         AddTone(w, 0, T(660, 440, 0.4f, Osc::Sine, 0.15f, Hold(0.15f)));
       }},
      {"open", [](Wave& w) {
         AddTone(w, 0, T(300, 700, 0.15f, Osc::Triangle, 0.4f, Hold(0.05f)));
         // The two notes begin exactly when the 0.15 second slide ends.
         Arp(w, 0.15f, {84, 91}, 0.07f, Osc::Sine, 0.4f, 0.25f);
       }},
      {"hide", [](Wave& w) { AddNoise(w, 0, 0.25f, 5000, 400, 0.6f, Hold(0.08f), 10); }},
      {"chpock", [](Wave& w) {
         AddNoise(w, 0, 0.5f, 3000, 120, 1.0f, Pluck(0.5f), 11);
         AddTone(w, 0, T(110, 35, 0.4f, Osc::Sine, 0.8f, Pluck(0.45f)));
       }},
      {"gong", [](Wave& w) {
         // The ratios are not whole numbers, which gives a metallic ring instead of one clear
         // pitch. Higher partials are quieter: at 3.6 the tone starts at 504 Hz with a volume of
         // about 0.1.
         for (float r : {1.0f, 1.48f, 2.03f, 2.74f, 3.6f})
           AddTone(w, 0, T(140 * r, 139 * r, 0.01f, Osc::Sine, 0.35f / r, Pluck(1.6f)));
       }},
      {"wow", [](Wave& w) { Arp(w, 0, {72, 76, 79, 84, 88}, 0.07f, Osc::Square, 0.3f, 0.3f); }},
      {"up", [](Wave& w) { AddTone(w, 0, T(300, 900, 0.12f, Osc::Square, 0.3f, Pluck(0.14f))); }},
      {"no", [](Wave& w) {
         AddTone(w, 0, T(200, 200, 0.12f, Osc::Square, 0.3f, Hold(0.02f)));
         // Begins 0.04 seconds after the first tone's duration ends, so that two separate buzzes
         // are heard, the second lower and longer.
         AddTone(w, 0.16f, T(150, 150, 0.18f, Osc::Square, 0.3f, Hold(0.05f)));
       }},
      {"go2", [](Wave& w) {
         AddNoise(w, 0, 0.3f, 500, 4000, 0.4f, Hold(0.1f), 16);
         AddTone(w, 0, T(200, 600, 0.3f, Osc::Triangle, 0.3f, Hold(0.1f)));
       }},
      {"select", [](Wave& w) { AddTone(w, 0, T(420, 840, 0.07f, Osc::Square, 0.35f, Pluck(0.09f))); }},
      {"list", [](Wave& w) { AddTone(w, 0, T(1400, 1200, 0.02f, Osc::Triangle, 0.4f, Pluck(0.03f))); }},
      {"logo", [](Wave& w) {
         // Two layers with different steps that meet at the end: six notes 0.06 apart and four
         // notes 0.09 apart from 0.03 both start their last note at 0.30.
         Arp(w, 0, {79, 83, 86, 91, 95, 98}, 0.06f, Osc::Sine, 0.45f, 0.4f);
         Arp(w, 0.03f, {91, 95, 98, 103}, 0.09f, Osc::Triangle, 0.15f, 0.3f);
       }},
      {"drop", [](Wave& w) { AddTone(w, 0, T(1200, 300, 0.15f, Osc::Sine, 0.5f, Pluck(0.18f))); }},
      {"lock", [](Wave& w) {
         AddNoise(w, 0, 0.03f, 7000, 3000, 0.5f, Pluck(0.04f), 21);
         AddTone(w, 0, T(1800, 1700, 0.01f, Osc::Square, 0.25f, Pluck(0.08f)));
         // The second click, 0.08 seconds later and lower, makes the pair sound like a mechanism
         // closing.
         AddTone(w, 0.08f, T(1300, 1250, 0.01f, Osc::Square, 0.25f, Pluck(0.08f)));
       }},
      {"ball", [](Wave& w) { AddTone(w, 0, T(320, 140, 0.1f, Osc::Sine, 0.7f, Pluck(0.12f))); }},
      {"laser", [](Wave& w) { AddTone(w, 0, T(2200, 300, 0.25f, Osc::Square, 0.3f, Pluck(0.28f))); }},
      {"unlaser", [](Wave& w) {
         AddNoise(w, 0, 0.3f, 6000, 2000, 0.4f, Hold(0.1f), 24);
         AddTone(w, 0, T(300, 2000, 0.25f, Osc::Sine, 0.2f, Hold(0.05f)));
       }},
      {"ball2", [](Wave& w) {
         Tone t = T(260, 520, 0.18f, Osc::Sine, 0.6f, Pluck(0.25f));
         t.vibrato = 1.5f;
         t.vibratoRate = 22;
         AddTone(w, 0, t);
       }},
      {"1 up", [](Wave& w) { Arp(w, 0, {76, 79, 88, 84, 86, 91}, 0.08f, Osc::Square, 0.28f, 0.15f); }},
      {"unselect", [](Wave& w) { AddTone(w, 0, T(800, 380, 0.08f, Osc::Square, 0.3f, Pluck(0.1f))); }},
      {"ball3", [](Wave& w) {
         AddTone(w, 0, T(150, 70, 0.1f, Osc::Sine, 0.8f, Pluck(0.14f)));
         AddNoise(w, 0, 0.04f, 800, 300, 0.3f, Pluck(0.04f), 28);
       }},
      {"ball4", [](Wave& w) { AddTone(w, 0, T(400, 800, 0.1f, Osc::Triangle, 0.5f, Pluck(0.16f))); }},
      {"teleport", [](Wave& w) {
         Tone t = T(300, 1600, 0.5f, Osc::Sine, 0.35f, Hold(0.15f));
         t.vibrato = 2;
         t.vibratoRate = 14;
         AddTone(w, 0, t);
         // Runs at 1.5 times the pitch of the first tone, 450 to 2400 against 300 to 1600. It
         // starts 0.05 later but is 0.05 shorter, so both durations end at 0.5.
         AddTone(w, 0.05f, T(450, 2400, 0.45f, Osc::Triangle, 0.15f, Hold(0.15f)));
       }},
      {"car", [](Wave& w) {
         Tone e = T(60, 80, 0.6f, Osc::Saw, 0.4f, Hold(0.15f));
         e.vibrato = 1.2f;
         e.vibratoRate = 25;
         AddTone(w, 0, e);
         // Two horn beeps at 0.10 to 0.22 and 0.28 to 0.40, both inside the 0.6 seconds of the
         // engine tone.
         AddTone(w, 0.1f, T(520, 520, 0.12f, Osc::Square, 0.2f, Hold(0.03f)));
         AddTone(w, 0.28f, T(520, 520, 0.12f, Osc::Square, 0.2f, Hold(0.03f)));
       }},
      {"change", [](Wave& w) {
         AddTone(w, 0, T(600, 600, 0.06f, Osc::Triangle, 0.4f, Hold(0.02f)));
         // A step up by a ratio of 3 to 2, after a gap of 0.02 seconds.
         AddTone(w, 0.08f, T(900, 900, 0.08f, Osc::Triangle, 0.4f, Pluck(0.12f)));
       }},
      {"touch", [](Wave& w) { AddTone(w, 0, T(900, 500, 0.04f, Osc::Sine, 0.5f, Pluck(0.06f))); }},
      {"fairy", [](Wave& w) {
         Arp(w, 0, {93, 98, 100, 105, 100, 105, 110}, 0.04f, Osc::Sine, 0.35f, 0.3f);
       }},
      {"cow", [](Wave& w) {
         Tone t = T(150, 110, 0.5f, Osc::Saw, 0.35f, Env{0.08f, 0.1f, 0.8f, 0.15f});
         t.vibrato = 0.4f;
         AddTone(w, 0, t);
         // One octave above the first tone and with the same envelope, so the two swell and fade
         // as one voice.
         AddTone(w, 0, T(300, 220, 0.5f, Osc::Triangle, 0.15f, Env{0.08f, 0.1f, 0.8f, 0.15f}));
       }},
      {"step", [](Wave& w) {
         AddTone(w, 0, T(90, 50, 0.1f, Osc::Sine, 0.9f, Pluck(0.14f)));
         AddNoise(w, 0, 0.06f, 600, 200, 0.5f, Pluck(0.08f), 36);
       }},
      {"well", [](Wave& w) {
         Arp(w, 0, {72, 76, 79}, 0.12f, Osc::Square, 0.25f, 0.2f);
         // The three notes start at 0, 0.12 and 0.24; the closing chord follows at 0.4 with all
         // four notes at once, each at a low volume because they add up.
         for (int n : {72, 76, 79, 84}) AddTone(w, 0.4f, T(Midi(n), Midi(n), 0.5f, Osc::Triangle, 0.2f, Hold(0.4f)));
       }},
      {"time", [](Wave& w) {
         // Three ticks at 0, 0.15 and 0.30, then the long low tone at 0.5.
         for (int k = 0; k < 3; ++k) AddTone(w, k * 0.15f, T(1800, 1800, 0.01f, Osc::Square, 0.2f, Pluck(0.03f)));
         AddTone(w, 0.5f, T(180, 170, 0.4f, Osc::Square, 0.3f, Hold(0.1f)));
       }},
      {"fall", [](Wave& w) { AddTone(w, 0, T(1100, 180, 0.7f, Osc::Triangle, 0.4f, Hold(0.1f))); }},
      {"go4", [](Wave& w) {
         AddNoise(w, 0, 0.45f, 300, 2500, 0.5f, Hold(0.15f), 40);
         Tone t = T(120, 360, 0.45f, Osc::Sine, 0.3f, Hold(0.15f));
         t.vibrato = 0.8f;
         t.vibratoRate = 9;
         AddTone(w, 0, t);
       }},
      {"discover", [](Wave& w) {
         Arp(w, 0, {69, 72, 76, 81}, 0.12f, Osc::Triangle, 0.3f, 0.5f);
         // The run before uses A, C and E, a minor chord; note 85 is C sharp, so the closing chord
         // turns to major.
         for (int n : {81, 85, 88}) AddTone(w, 0.5f, T(Midi(n), Midi(n), 0.4f, Osc::Sine, 0.2f, Hold(0.4f)));
       }},
      {"waterflash", [](Wave& w) {
         AddNoise(w, 0, 0.3f, 3000, 800, 0.7f, Pluck(0.35f), 42);
         AddTone(w, 0.02f, T(500, 900, 0.05f, Osc::Sine, 0.2f, Pluck(0.06f)));
       }},
      {"bulp", [](Wave& w) { AddTone(w, 0, T(300, 950, 0.06f, Osc::Sine, 0.6f, Pluck(0.07f))); }},
      {"bigfall", [](Wave& w) {
         AddTone(w, 0, T(80, 30, 0.5f, Osc::Sine, 0.9f, Pluck(0.6f)));
         AddNoise(w, 0, 0.4f, 1500, 100, 0.8f, Pluck(0.5f), 44);
       }},
  };
  return fx;
}

}  // namespace

// Builds each effect from an empty wave, so the recipe alone decides its length, then levels and
// encodes it.
void BuildSounds(Sink& s) {
  for (const auto& e : Effects()) {
    Wave w;
    e.make(w);
    // One fiftieth of the sample rate is 20 milliseconds at any rate.
    w.resize(w.size() + kRate / 50, 0.0f);  // a short silence to end on
    // Must follow the complete mix: layers are summed, and volumes such as 0.9 and 0.8 in bigfall
    // can pass 1, where EncodeOgg would clip them.
    Normalise(w, 0.8f);
    EmitOgg(s, std::string("embedded/sound/") + e.name + ".ogg", w, 0.3f);
  }
}

}  // namespace ag
