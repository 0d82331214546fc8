// PLACEHOLDER (to be deleted when the platform's video and audio modules
// land): the least of the headless backend that the save, text, font and
// sound code and their tests link against. Pictures have only a size; draw
// calls and sound-channel actions are recorded; nothing is shown or heard.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/resources.h"
#include "platform/system.h"

namespace pf {

struct PictureData {
  int w = 0, h = 0, frames = 0;
  std::string source;
};

struct SoundData {
  std::string source;
  bool loop = false;
};

struct ChannelData {
  Sound sound;
  float volume = 1.0f;
  bool paused = false, stopped = false;
};

namespace {

Backend gBackend = Backend::Headless;
std::vector<headless::DrawCall> gFrame;
std::vector<headless::SoundEvent> gSoundLog;
float gAlpha = 1.0f;

// Copies the channel's source and volume at this moment, so callers change the channel first and
// log afterwards; later changes do not alter the entry.
void LogSound(headless::SoundEvent::Type type, const ChannelData& c) {
  headless::SoundEvent e;
  e.type = type;
  e.source = c.sound ? c.sound->source : std::string();
  e.volume = c.volume;
  e.time = MilliSecs();
  gSoundLog.push_back(e);
}

// Shared by PlaySound and CueSound. A cued sound leaves two entries, Play and then Pause, so a
// test that counts Play entries sees cued sounds too. A null sound gives a null channel, which the
// channel functions below accept and ignore.
Channel Start(const Sound& s, bool paused) {
  if (!s) return nullptr;
  auto c = std::make_shared<ChannelData>();
  c->sound = s;
  c->paused = paused;
  LogSound(headless::SoundEvent::Play, *c);
  if (paused) LogSound(headless::SoundEvent::Pause, *c);
  return c;
}

}  // namespace

bool InitPlatform(Backend backend) {
  gBackend = backend;
  // Start-up also empties both recordings and puts alpha back to 1, so nothing drawn or played
  // earlier carries over.
  headless::Reset();
  return true;
}
void ShutdownPlatform() {}
Backend CurrentBackend() { return gBackend; }

Picture CreatePicture(int frameW, int frameH, int frames) {
  auto p = std::make_shared<PictureData>();
  p->w = frameW;
  p->h = frameH;
  p->frames = frames;
  return p;
}
int PictureFrames(const Picture& p) { return p ? p->frames : 0; }

void SetAlpha(float a) { gAlpha = std::clamp(a, 0.0f, 1.0f); }
float GetAlpha() { return gAlpha; }

void DrawPicture(const Picture& p, float x, float y, int frame) {
  // Valid frames run from 0 to frames - 1. A call outside that range, or with a null picture,
  // leaves no entry at all.
  if (!p || frame < 0 || frame >= p->frames) return;
  headless::DrawCall c;
  c.kind = headless::DrawKind::Picture;
  c.source = p->source;
  c.picture = p;
  c.frame = frame;
  c.x = x;
  c.y = y;
  c.alpha = gAlpha;
  gFrame.push_back(c);
}

Sound LoadSound(std::string_view source, bool loop) {
  // The bytes are read only to prove that the source exists and are then dropped; the sound keeps
  // just its name and loop flag.
  if (!ReadSource(source)) return nullptr;
  auto s = std::make_shared<SoundData>();
  s->source = std::string(source);
  s->loop = loop;
  return s;
}
Channel PlaySound(const Sound& s) { return Start(s, false); }
Channel CueSound(const Sound& s) { return Start(s, true); }
void StopChannel(const Channel& c) {
  if (!c) return;
  c->stopped = true;
  LogSound(headless::SoundEvent::Stop, *c);
}
void PauseChannel(const Channel& c) {
  if (!c) return;
  c->paused = true;
  LogSound(headless::SoundEvent::Pause, *c);
}
// Clears only the pause: a channel that was stopped stays stopped, although the Resume is still
// logged.
void ResumeChannel(const Channel& c) {
  if (!c) return;
  c->paused = false;
  LogSound(headless::SoundEvent::Resume, *c);
}
void SetChannelVolume(const Channel& c, float volume) {
  if (!c) return;
  // The clamp comes before the log, so a request for 1.5 is recorded as 1.0.
  c->volume = std::clamp(volume, 0.0f, 1.0f);
  LogSound(headless::SoundEvent::Volume, *c);
}
// No sound runs out by itself here. A channel counts as playing, even while paused, until
// StopChannel is called on it.
bool ChannelPlaying(const Channel& c) { return c && !c->stopped; }

namespace headless {

// This is the live list, not a copy: later draws add to it, and ClearRecording or Reset empties it
// under a caller that still holds the reference.
const std::vector<DrawCall>& CurrentFrame() { return gFrame; }
void ClearRecording() { gFrame.clear(); }
const std::vector<SoundEvent>& SoundLog() { return gSoundLog; }
void ClearSoundLog() { gSoundLog.clear(); }
void Reset() {
  gFrame.clear();
  gSoundLog.clear();
  gAlpha = 1.0f;
}

}  // namespace headless
}  // namespace pf
