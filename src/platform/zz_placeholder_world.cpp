// Minimal stand-ins for the platform's pictures, drawing, headless draw
// recording and message box, so that the world code and its tests link until
// the display module lands. Pictures know only their size (read from a PNG header);
// draw calls are recorded as the headless backend records them.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend_internal.h"
#include "platform/clock.h"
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

namespace {

// The drawing state that Record copies into each call. It stays in force across Cls, Flip and
// ClearRecording, so a caller that changes it must put it back.
struct DrawState {
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  int blend = 1;
  float scaleX = 1, scaleY = 1;
  float rotation = 0;
  bool autoMid = true;
};

// Here, as in the four accessors below, the value is a static inside the function: it is created
// on first use, whatever order the source files are initialised in.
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

int32_t& FlipAdvance() {
  static int32_t ms = 17;
  return ms;
}

// The size of a PNG picture from its header.
bool PngSize(const Bytes& data, int& w, int& h) {
  static const uint8_t kSig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  // 24 bytes reach exactly to the end of the height field, so the reads below stay inside the
  // data.
  if (data.size() < 24) return false;
  for (int i = 0; i < 8; ++i)
    if (data[i] != kSig[i]) return false;
  // Joins four bytes, highest first: 00 00 02 80 gives 2 * 256 + 128 = 640. The top byte is
  // widened to unsigned before the shift; a value too large for int turns negative and fails the
  // range test below.
  auto be32 = [&](size_t at) {
    return static_cast<int>(static_cast<uint32_t>(data[at]) << 24 | data[at + 1] << 16 |
                            data[at + 2] << 8 | data[at + 3]);
  };
  w = be32(16);
  h = be32(20);
  // The 16384 limit on each side also keeps damaged headers from yielding huge pictures.
  return w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

// The one place where pictures are made, so the loaders and CreatePicture follow the same rule for
// the handle. Sizes are taken as given; a caller that needs them checked does so first.
Picture MakePicture(std::string_view source, int w, int h, int frames) {
  auto p = std::make_shared<PictureData>();
  p->source = std::string(source);
  p->frameW = w;
  p->frameH = h;
  p->frames = frames;
  // autoMid starts as true, so unless it is switched off the handle is the middle of a frame: 16,
  // 24 for 32 by 48.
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
  // The state is copied by value, so the entry shows how things stood when the call was made,
  // whatever is set afterwards.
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
// Applies to pictures made from now on; existing ones need MidHandlePicture.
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
  // Must come before the divisions below, which would otherwise divide by zero.
  if (frameW <= 0 || frameH <= 0 || frames <= 0) return nullptr;
  // Counts whole cells only: a 130 by 64 sheet with 32 by 32 frames has 4 * 2 = 8, and the last 2
  // columns of pixels are ignored. A request for 9 frames then fails, while 8 or fewer pass.
  const long long fit = static_cast<long long>(w / frameW) * (h / frameH);
  if (fit < frames) return nullptr;
  return MakePicture(source, frameW, frameH, frames);
}

Picture CreatePicture(int frameW, int frameH, int frames) {
  // The picture has no source, so its draw calls are recorded with an empty one and must be told
  // apart by the picture pointer.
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
  // Works whatever autoMid says, and replaces a handle set earlier.
  if (p) SetPictureHandle(p, p->frameW * 0.5f, p->frameH * 0.5f);
}
float PictureHandleX(const Picture& p) { return p ? p->handleX : 0; }
float PictureHandleY(const Picture& p) { return p ? p->handleY : 0; }
std::string PictureSource(const Picture& p) { return p ? p->source : std::string(); }

// --- Display -----------------------------------------------------------------
bool DisplayModeExists(int, int, int) { return true; }
// Open is judged by the width alone; the display size itself is kept behind the detail functions.
bool DisplayIsOpen() { return detail::DisplayW() > 0; }
int DisplayWidth() { return detail::DisplayW(); }
int DisplayHeight() { return detail::DisplayH(); }
void SetWindowTitle(std::string_view) {}
void SetFixedWindowStyle() {}
void SetClsColor(int, int, int) {}
void Cls() { Current().clear(); }
// Copies the current calls to the presented frame and leaves them in place; only Cls or
// ClearRecording empties the current list. With a manual clock, time then advances by FlipAdvance,
// so three flips at the starting 17 ms add 51 ms. Events are polled after that.
void Flip() {
  Presented() = Current();
  ++Presents();
  if (ManualClock()) AdvanceManualTime(FlipAdvance());
  PollEvents();
}

// --- Drawing state and drawing -----------------------------------------------
void SetColor(int r, int g, int b) {
  // Out-of-range parts are brought to the nearest end, so GetColor may return other values than
  // were set: 300, -5, 90 reads back as 255, 0, 90.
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
  // Checks the frame as DrawPicture does; a bad one is skipped without an entry.
  if (!p || frame < 0 || frame >= p->frames) return;
  Record(headless::DrawKind::PictureRect, p, frame, x, y, w, h, "");
}
void TilePicture(const Picture& p, float x, float y, int frame) {
  if (!p) return;
  Record(headless::DrawKind::Tile, p, frame, x, y, 0, 0, "");
}
void DrawRect(float x, float y, float w, float h) {
  // A rectangle has no picture, so the entry holds a null one and an empty source; readers must
  // check before they use it.
  Record(headless::DrawKind::Rect, nullptr, 0, x, y, w, h, "");
}
void DrawText(std::string_view text, float x, float y) {
  // The text itself goes into the entry, so tests can find out what was written and where.
  Record(headless::DrawKind::Text, nullptr, 0, x, y, 0, 0, text);
}
// A fixed 8 pixels for each byte, which keeps layouts the same on every machine; "menu" is 32
// wide.
int TextWidth(std::string_view text) { return static_cast<int>(text.size()) * 8; }
int TextHeight() { return 8; }

// --- System ------------------------------------------------------------------
void ShowMessageBox(std::string_view title, std::string_view text, bool) {
  // The lengths are passed along because a string_view need not end in a zero byte.
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(),
               static_cast<int>(text.size()), text.data());
}
bool OpenWithDesktop(std::string_view) { return false; }

// --- Headless recording --------------------------------------------------------
namespace headless {
// A reference to the live list: it grows with later draws, so a test that wants to compare frames
// must take a copy.
const std::vector<DrawCall>& CurrentFrame() { return Current(); }
const std::vector<DrawCall>& LastPresentedFrame() { return Presented(); }
int PresentCount() { return Presents(); }
void ClearRecording() {
  Current().clear();
  Presented().clear();
  // The count restarts with the lists, so the next Flip makes it 1. Drawing state and flip advance
  // are not touched.
  Presents() = 0;
}
void SetFlipAdvance(int32_t ms) { FlipAdvance() = ms; }
}  // namespace headless

}  // namespace pf
