// Minimal stand-ins for the platform's display, input, audio and headless
// recording, so that the world code and its tests link until the real
// backends land. Pictures know only their size (read from a PNG header);
// draw calls are recorded as the headless backend records them.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/system.h"

namespace pf {

struct PictureData {
  std::string source;
  int frameW = 0;
  int frameH = 0;
  int frames = 1;
  float handleX = 0;
  float handleY = 0;
};

struct SoundData {
  std::string source;
  bool loop = false;
};

struct ChannelData {
  Sound sound;
  bool playing = true;
};

namespace {

struct DrawState {
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  int blend = 1;
  float scaleX = 1, scaleY = 1;
  float rotation = 0;
  bool autoMid = true;
  bool displayOpen = false;
  int displayW = 0, displayH = 0;
  Backend backend = Backend::Headless;
};

DrawState& State() {
  static DrawState s;
  return s;
}

std::vector<headless::DrawCall>& Current() {
  static std::vector<headless::DrawCall> calls;
  return calls;
}

std::vector<headless::DrawCall>& Presented() {
  static std::vector<headless::DrawCall> calls;
  return calls;
}

int& Presents() {
  static int n = 0;
  return n;
}

std::vector<headless::SoundEvent>& Sounds() {
  static std::vector<headless::SoundEvent> log;
  return log;
}

// The size of a PNG picture from its header.
bool PngSize(const Bytes& data, int& w, int& h) {
  static const uint8_t kSig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  if (data.size() < 24) return false;
  for (int i = 0; i < 8; ++i)
    if (data[i] != kSig[i]) return false;
  auto be32 = [&](size_t at) {
    return static_cast<int>(static_cast<uint32_t>(data[at]) << 24 | data[at + 1] << 16 |
                            data[at + 2] << 8 | data[at + 3]);
  };
  w = be32(16);
  h = be32(20);
  return w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

Picture MakePicture(std::string_view source, int w, int h, int frames) {
  auto p = std::make_shared<PictureData>();
  p->source = std::string(source);
  p->frameW = w;
  p->frameH = h;
  p->frames = frames;
  if (State().autoMid) {
    p->handleX = w * 0.5f;
    p->handleY = h * 0.5f;
  }
  return p;
}

void Record(headless::DrawKind kind, const Picture& p, int frame, float x, float y, float w,
            float h, std::string_view text) {
  headless::DrawCall c;
  c.kind = kind;
  c.picture = p;
  c.source = p ? p->source : std::string();
  c.frame = frame;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  const DrawState& s = State();
  c.scaleX = s.scaleX;
  c.scaleY = s.scaleY;
  c.rotation = s.rotation;
  c.r = s.r;
  c.g = s.g;
  c.b = s.b;
  c.alpha = s.alpha;
  c.blend = s.blend;
  c.text = std::string(text);
  Current().push_back(std::move(c));
}

}  // namespace

// --- Pictures ----------------------------------------------------------------
void SetMaskColor(int, int, int) {}
void SetAutoMidHandle(bool on) { State().autoMid = on; }

Picture LoadPicture(std::string_view source, int /*flags*/) {
  std::optional<Bytes> data = ReadSource(source);
  int w = 0, h = 0;
  if (!data || !PngSize(*data, w, h)) return nullptr;
  return MakePicture(source, w, h, 1);
}

Picture LoadStrip(std::string_view source, int frameW, int frameH, int frames, int /*flags*/) {
  std::optional<Bytes> data = ReadSource(source);
  int w = 0, h = 0;
  if (!data || !PngSize(*data, w, h)) return nullptr;
  if (frameW <= 0 || frameH <= 0 || frames <= 0) return nullptr;
  const long long fit = static_cast<long long>(w / frameW) * (h / frameH);
  if (fit < frames) return nullptr;
  return MakePicture(source, frameW, frameH, frames);
}

Picture CreatePicture(int frameW, int frameH, int frames) {
  return MakePicture("", frameW, frameH, frames);
}

int PictureWidth(const Picture& p) { return p ? p->frameW : 0; }
int PictureHeight(const Picture& p) { return p ? p->frameH : 0; }
int PictureFrames(const Picture& p) { return p ? p->frames : 0; }
void SetPictureHandle(const Picture& p, float x, float y) {
  if (!p) return;
  p->handleX = x;
  p->handleY = y;
}
void MidHandlePicture(const Picture& p) {
  if (p) SetPictureHandle(p, p->frameW * 0.5f, p->frameH * 0.5f);
}
float PictureHandleX(const Picture& p) { return p ? p->handleX : 0; }
float PictureHandleY(const Picture& p) { return p ? p->handleY : 0; }
std::string PictureSource(const Picture& p) { return p ? p->source : std::string(); }

// --- Display -----------------------------------------------------------------
bool DisplayModeExists(int, int, int) { return true; }
bool OpenDisplay(int width, int height, bool, int) {
  State().displayOpen = true;
  State().displayW = width;
  State().displayH = height;
  return true;
}
void CloseDisplay() { State().displayOpen = false; }
bool DisplayIsOpen() { return State().displayOpen; }
int DisplayWidth() { return State().displayW; }
int DisplayHeight() { return State().displayH; }
void SetWindowTitle(std::string_view) {}
void SetFixedWindowStyle() {}
void SetClsColor(int, int, int) {}
void Cls() { Current().clear(); }
void Flip() {
  Presented() = Current();
  ++Presents();
}

// --- Drawing state and drawing -----------------------------------------------
void SetColor(int r, int g, int b) {
  auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
  State().r = clamp(r);
  State().g = clamp(g);
  State().b = clamp(b);
}
void GetColor(int& r, int& g, int& b) {
  r = State().r;
  g = State().g;
  b = State().b;
}
void SetAlpha(float a) { State().alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }
float GetAlpha() { return State().alpha; }
void SetBlend(int mode) { State().blend = mode; }
int GetBlend() { return State().blend; }
void SetScale(float sx, float sy) {
  State().scaleX = sx;
  State().scaleY = sy;
}
float GetScaleX() { return State().scaleX; }
float GetScaleY() { return State().scaleY; }
void SetRotation(float degrees) { State().rotation = degrees; }
float GetRotation() { return State().rotation; }

void DrawPicture(const Picture& p, float x, float y, int frame) {
  if (!p || frame < 0 || frame >= p->frames) return;
  Record(headless::DrawKind::Picture, p, frame, x, y, 0, 0, "");
}
void DrawPictureRect(const Picture& p, float x, float y, float w, float h, int frame) {
  if (!p || frame < 0 || frame >= p->frames) return;
  Record(headless::DrawKind::PictureRect, p, frame, x, y, w, h, "");
}
void TilePicture(const Picture& p, float x, float y, int frame) {
  if (!p) return;
  Record(headless::DrawKind::Tile, p, frame, x, y, 0, 0, "");
}
void DrawRect(float x, float y, float w, float h) {
  Record(headless::DrawKind::Rect, nullptr, 0, x, y, w, h, "");
}
void DrawText(std::string_view text, float x, float y) {
  Record(headless::DrawKind::Text, nullptr, 0, x, y, 0, 0, text);
}
int TextWidth(std::string_view text) { return static_cast<int>(text.size()) * 8; }
int TextHeight() { return 8; }

// --- Input -------------------------------------------------------------------
void PollEvents() {}
int KeyHit(int) { return 0; }
bool KeyDown(int) { return false; }
int MouseHit(int) { return 0; }
bool MouseDown(int) { return false; }
int MouseX() { return 0; }
int MouseY() { return 0; }
void MoveMouse(int, int) {}
void ShowPointer() {}
void HidePointer() {}
void FlushKeys() {}
void FlushMouse() {}
int GetChar() { return 0; }
bool CloseRequested() { return false; }
bool AppInactive() { return false; }
const char* KeyName(int) { return ""; }

// --- Audio -------------------------------------------------------------------
Sound LoadSound(std::string_view source, bool loop) {
  // Only Ogg streams count as sounds.
  std::optional<Bytes> data = ReadSource(source);
  if (!data || data->size() < 4 || (*data)[0] != 'O' || (*data)[1] != 'g' || (*data)[2] != 'g' ||
      (*data)[3] != 'S')
    return nullptr;
  auto s = std::make_shared<SoundData>();
  s->source = std::string(source);
  s->loop = loop;
  return s;
}
Channel PlaySound(const Sound& s) {
  if (!s) return nullptr;
  Sounds().push_back({headless::SoundEvent::Play, s->source, 1, 0});
  auto c = std::make_shared<ChannelData>();
  c->sound = s;
  return c;
}
Channel CueSound(const Sound& s) {
  if (!s) return nullptr;
  auto c = std::make_shared<ChannelData>();
  c->sound = s;
  c->playing = false;
  return c;
}
void StopChannel(const Channel& c) {
  if (c) c->playing = false;
}
void PauseChannel(const Channel&) {}
void ResumeChannel(const Channel& c) {
  if (c) c->playing = true;
}
void SetChannelVolume(const Channel&, float) {}
bool ChannelPlaying(const Channel& c) { return c && c->playing; }
long SoundFrames(const Sound&) { return 0; }

// --- System ------------------------------------------------------------------
bool InitPlatform(Backend backend) {
  State() = DrawState{};
  State().backend = backend;
  headless::Reset();
  return true;
}
void ShutdownPlatform() { State().displayOpen = false; }
Backend CurrentBackend() { return State().backend; }
void ShowMessageBox(std::string_view title, std::string_view text, bool) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(),
               static_cast<int>(text.size()), text.data());
}
bool OpenWithDesktop(std::string_view) { return false; }

// --- Headless recording --------------------------------------------------------
namespace headless {
const std::vector<DrawCall>& CurrentFrame() { return Current(); }
const std::vector<DrawCall>& LastPresentedFrame() { return Presented(); }
int PresentCount() { return Presents(); }
void ClearRecording() {
  Current().clear();
  Presented().clear();
  Presents() = 0;
}
void QueueInput(const InputEvent&) {}
void QueueInputAt(int, const InputEvent&) {}
void PressKey(int) {}
void HoldKey(int) {}
void ReleaseKey(int) {}
void ClickMouse(int, int, int) {}
void TypeText(const std::string&) {}
void RequestClose() {}
void SetInactive(bool) {}
int PollCount() { return 0; }
void SetPollHook(std::function<void(int)>) {}
void SetFlipAdvance(int32_t) {}
const std::vector<SoundEvent>& SoundLog() { return Sounds(); }
void ClearSoundLog() { Sounds().clear(); }
void Reset() {
  ClearRecording();
  ClearSoundLog();
}
}  // namespace headless

}  // namespace pf
