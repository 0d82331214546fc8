// Four short music loops: the menu (logo.ogg), game over (over.ogg) and two
// world tracks. Each is a melody over a bass line and a soft beat, written
// as note lists and rendered by the synthesiser; every note ends inside the
// loop so that it repeats cleanly.
#include <string>
#include <vector>

#include "generate.h"
#include "synth.h"

namespace ag {
namespace {

struct Line {
  std::vector<int> notes;  // MIDI note per step, 0 = rest, -1 = hold the previous
  Osc osc;
  float vol;
  float decay;             // seconds
};

Wave Render(float bpm, int steps, const std::vector<Line>& lines, int drumEvery, bool gentle) {
  float step = 60.0f / bpm / 2;  // eighth notes
  float length = step * steps;
  Wave w(size_t(length * kRate) + 1, 0.0f);
  for (const Line& l : lines) {
    for (int i = 0; i < steps; ++i) {
      int n = l.notes[size_t(i) % l.notes.size()];
      if (n <= 0) continue;
      int held = 1;
      while (i + held < steps && l.notes[size_t(i + held) % l.notes.size()] == -1) ++held;
      float dur = std::min(step * held * 0.9f, length - i * step - l.decay - 0.01f);
      Tone t;
      t.f0 = t.f1 = Midi(n);
      t.dur = std::max(0.02f, dur);
      t.osc = l.osc;
      t.vol = l.vol;
      t.env = Env{0.01f, l.decay * 0.5f, 0.55f, l.decay};
      AddTone(w, i * step, t);
    }
  }
  for (int i = 0; drumEvery > 0 && i < steps; i += drumEvery) {
    bool kick = (i / drumEvery) % 2 == 0;
    if (kick) {
      Tone k;
      k.f0 = 120;
      k.f1 = 45;
      k.dur = 0.08f;
      k.vol = gentle ? 0.3f : 0.5f;
      k.env = Env{0.002f, 0.1f, 0.0f, 0.02f};
      AddTone(w, i * step, k);
    } else {
      AddNoise(w, i * step, 0.04f, 8000, 5000, gentle ? 0.08f : 0.14f, Env{0.001f, 0.05f, 0.0f, 0.02f}, 7 + uint32_t(i));
    }
  }
  w.resize(size_t(length * kRate));
  Normalise(w, 0.7f);
  return w;
}

}  // namespace

void BuildMusic(Sink& s) {
  // Menu: a bright tune in C major, 32 eighths at 132 beats a minute.
  Wave menu = Render(132, 32,
                     {{{72, -1, 76, 79, 77, 76, 74, -1, 72, 74, 76, -1, 79, -1, 0, 0,
                        81, -1, 79, 77, 76, 74, 72, -1, 74, 76, 74, 72, 71, -1, 72, 0},
                       Osc::Square, 0.22f, 0.12f},
                      {{48, 0, 55, 0, 48, 0, 55, 0, 53, 0, 60, 0, 53, 0, 60, 0,
                        45, 0, 52, 0, 45, 0, 52, 0, 43, 0, 50, 0, 43, 0, 47, 0},
                       Osc::Triangle, 0.5f, 0.1f}},
                     2, false);
  EmitOgg(s, "embedded/music/logo.ogg", menu, 0.35f);
  // Game over: slow, in A minor.
  Wave over = Render(84, 16,
                     {{{69, -1, 67, -1, 65, -1, 64, -1, 62, -1, 64, -1, 57, -1, -1, 0}, Osc::Triangle, 0.35f, 0.3f},
                      {{45, -1, -1, -1, 41, -1, -1, -1, 38, -1, -1, -1, 40, -1, -1, 0}, Osc::Sine, 0.45f, 0.4f}},
                     4, true);
  EmitOgg(s, "embedded/music/over.ogg", over, 0.35f);
  // World track 2: a walking tune in G major.
  Wave walk = Render(116, 32,
                     {{{67, 71, 74, -1, 72, 71, 69, -1, 71, 74, 79, -1, 78, 76, 74, -1,
                        76, 74, 72, 71, 69, -1, 67, 69, 71, -1, 69, 67, 66, -1, 67, 0},
                       Osc::Triangle, 0.3f, 0.12f},
                      {{43, 0, 50, 0, 47, 0, 50, 0, 48, 0, 52, 0, 50, 0, 54, 0,
                        48, 0, 52, 0, 50, 0, 47, 0, 45, 0, 50, 0, 43, 0, 50, 0},
                       Osc::Square, 0.18f, 0.08f}},
                     2, false);
  EmitOgg(s, "game/world/0/music/music 2.ogg", walk, 0.3f);
  // World track 3: calm cave arpeggios in D minor.
  Wave cave = Render(90, 32,
                     {{{62, 65, 69, 74, 69, 65, 62, 65, 58, 62, 65, 70, 65, 62, 58, 62,
                        60, 64, 67, 72, 67, 64, 60, 64, 57, 61, 64, 69, 64, 61, 57, 0},
                       Osc::Sine, 0.3f, 0.25f},
                      {{38, -1, -1, -1, -1, -1, -1, 0, 34, -1, -1, -1, -1, -1, -1, 0,
                        36, -1, -1, -1, -1, -1, -1, 0, 33, -1, -1, -1, -1, -1, -1, 0},
                       Osc::Triangle, 0.4f, 0.3f}},
                     0, true);
  EmitOgg(s, "game/world/0/music/music 3.ogg", cave, 0.3f);
}

}  // namespace ag
