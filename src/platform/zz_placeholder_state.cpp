// Stand-ins for the display, drawing and picture calls that start-up and the
// screens need, until the display module lands. Headless only.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/backend_internal.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/system.h"

namespace pf {

struct PictureData {
  int w = 0, h = 0, frames = 0;
  float hx = 0, hy = 0;
  std::string source;
};

namespace {
// Read only when a picture is made; changing it leaves the handles of existing pictures alone.
bool gAutoMid = false;
int gR = 255, gG = 255, gB = 255;
float gAlpha = 1, gSx = 1, gSy = 1, gRot = 0;
int gBlend = 1;
int gFlipAdvance = 17;
int gPresents = 0;
// Draw calls collect in gCurrent; Flip copies them to gLast, so tests can look at a finished frame
// while the next one is being built.
std::vector<headless::DrawCall> gCurrent, gLast;

// Reads the size from the header alone, without decoding the picture. BMP stores width and height
// lowest byte first at 18 and 22; PNG stores them highest byte first at 16 and 20. The length
// checks, 26 and 24 bytes, cover the last byte read. Width 640 is 80 02 00 00 in a BMP and 00 00
// 02 80 in a PNG.
bool SizeOf(const Bytes& b, int& w, int& h) {
  if (b.size() >= 26 && b[0] == 'B' && b[1] == 'M') {
    w = b[18] | b[19] << 8 | b[20] << 16 | b[21] << 24;
    h = b[22] | b[23] << 8 | b[24] << 16 | b[25] << 24;
    // A BMP with a negative height stores its rows from the top down; the size is the same without
    // the sign.
    if (h < 0) h = -h;
    return w > 0 && h > 0;
  }
  if (b.size() >= 24 && b[0] == 0x89 && b[1] == 'P') {
    w = b[16] << 24 | b[17] << 16 | b[18] << 8 | b[19];
    h = b[20] << 24 | b[21] << 16 | b[22] << 8 | b[23];
    return w > 0 && h > 0;
  }
  return false;
}

// Stores the colour, alpha, blend, scale and rotation in force now, so a later SetColor or
// SetScale does not change calls already recorded. The entry also shares ownership of the picture,
// which keeps it alive as long as the recording does.
void Record(headless::DrawKind kind, const Picture& p, float x, float y, float w, float h, int f) {
  headless::DrawCall c;
  c.kind = kind;
  c.picture = p;
  c.source = p ? p->source : "";
  c.frame = f;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.scaleX = gSx;
  c.scaleY = gSy;
  c.rotation = gRot;
  c.r = gR;
  c.g = gG;
  c.b = gB;
  c.alpha = gAlpha;
  c.blend = gBlend;
  gCurrent.push_back(c);
}
}  // namespace

void SetMaskColor(int, int, int) {}
void SetAutoMidHandle(bool on) { gAutoMid = on; }

Picture LoadStrip(std::string_view source, int frameW, int frameH, int frames, int) {
  auto bytes = ReadSource(source);
  int w = 0, h = 0;
  // The size found here only proves that the source is a readable picture; the strip takes its
  // frame size and count from the caller.
  if (!bytes || !SizeOf(*bytes, w, h)) return nullptr;
  auto p = std::make_shared<PictureData>();
  p->w = frameW;
  p->h = frameH;
  p->frames = frames;
  p->source = std::string(source);
  if (gAutoMid) {
    // The handle is the middle of one frame, not of the whole strip: a 32 by 48 frame gets 16, 24.
    p->hx = frameW / 2.0f;
    p->hy = frameH / 2.0f;
  }
  return p;
}

Picture LoadPicture(std::string_view source, int flags) {
  auto bytes = ReadSource(source);
  int w = 0, h = 0;
  if (!bytes || !SizeOf(*bytes, w, h)) return nullptr;
  // A single picture is a strip of one frame that covers the whole image. LoadStrip reads the
  // source a second time.
  return LoadStrip(source, w, h, 1, flags);
}

Picture CreatePicture(int frameW, int frameH, int frames) {
  auto p = std::make_shared<PictureData>();
  p->w = frameW;
  p->h = frameH;
  p->frames = frames;
  if (gAutoMid) {
    p->hx = frameW / 2.0f;
    p->hy = frameH / 2.0f;
  }
  return p;
}

int PictureWidth(const Picture& p) { return p ? p->w : 0; }
int PictureHeight(const Picture& p) { return p ? p->h : 0; }
int PictureFrames(const Picture& p) { return p ? p->frames : 0; }
void SetPictureHandle(const Picture& p, float x, float y) {
  if (p) {
    p->hx = x;
    p->hy = y;
  }
}
void MidHandlePicture(const Picture& p) {
  if (p) SetPictureHandle(p, p->w / 2.0f, p->h / 2.0f);
}
float PictureHandleX(const Picture& p) { return p ? p->hx : 0; }
float PictureHandleY(const Picture& p) { return p ? p->hy : 0; }
std::string PictureSource(const Picture& p) { return p ? p->source : ""; }

bool DisplayModeExists(int, int, int) { return true; }
// There is no separate open flag: a width above 0 means open, so whatever resets the width also
// closes the display.
bool DisplayIsOpen() { return detail::DisplayW() > 0; }
int DisplayWidth() { return detail::DisplayW(); }
int DisplayHeight() { return detail::DisplayH(); }
void SetWindowTitle(std::string_view) {}
void SetFixedWindowStyle() {}
void SetClsColor(int, int, int) {}
void Cls() { gCurrent.clear(); }
// gCurrent is copied, not emptied, so a frame drawn without Cls keeps the earlier calls and adds
// to them. Under a manual clock each Flip moves time on by gFlipAdvance, 17 ms unless changed, so
// loops that wait for time to pass still end. Events are polled last, after the clock has moved.
void Flip() {
  gLast = gCurrent;
  ++gPresents;
  if (ManualClock()) AdvanceManualTime(gFlipAdvance);
  PollEvents();
}

void SetColor(int r, int g, int b) {
  gR = std::clamp(r, 0, 255);
  gG = std::clamp(g, 0, 255);
  gB = std::clamp(b, 0, 255);
}
void GetColor(int& r, int& g, int& b) {
  r = gR;
  g = gG;
  b = gB;
}
void SetAlpha(float a) { gAlpha = std::clamp(a, 0.0f, 1.0f); }
float GetAlpha() { return gAlpha; }
void SetBlend(int mode) { gBlend = mode; }
int GetBlend() { return gBlend; }
void SetScale(float sx, float sy) {
  gSx = sx;
  gSy = sy;
}
float GetScaleX() { return gSx; }
float GetScaleY() { return gSy; }
void SetRotation(float d) { gRot = d; }
float GetRotation() { return gRot; }

void DrawPicture(const Picture& p, float x, float y, int frame) {
  // A missing picture or a frame outside 0 to frames - 1 is dropped without an entry, so a test
  // sees only draws that had something to show.
  if (!p || frame < 0 || frame >= p->frames) return;
  Record(headless::DrawKind::Picture, p, x, y, 0, 0, frame);
}
void DrawPictureRect(const Picture& p, float x, float y, float w, float h, int frame) {
  if (!p) return;
  Record(headless::DrawKind::PictureRect, p, x, y, w, h, frame);
}
void TilePicture(const Picture& p, float x, float y, int frame) {
  if (!p) return;
  Record(headless::DrawKind::Tile, p, x, y, 0, 0, frame);
}
void DrawRect(float x, float y, float w, float h) {
  Record(headless::DrawKind::Rect, nullptr, x, y, w, h, 0);
}
void DrawText(std::string_view, float x, float y) {
  Record(headless::DrawKind::Text, nullptr, x, y, 0, 0, 0);
}
// Eight pixels for each byte, not each letter: "abc" is 24 wide, and a letter of two UTF-8 bytes
// counts as 16.
int TextWidth(std::string_view t) { return static_cast<int>(t.size()) * 8; }
int TextHeight() { return 8; }

void ShowMessageBox(std::string_view title, std::string_view text, bool) {
  // The precision arguments bound the output, because a string_view need not end in a zero byte.
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(),
               static_cast<int>(text.size()), text.data());
}
bool OpenWithDesktop(std::string_view gamePath) {
  // Under the headless backend this is false even for a file that exists.
  return GetFileType(gamePath) == FileType::File && CurrentBackend() == Backend::Sdl;
}

namespace headless {
const std::vector<DrawCall>& CurrentFrame() { return gCurrent; }
const std::vector<DrawCall>& LastPresentedFrame() { return gLast; }
int PresentCount() { return gPresents; }
// Empties both frames but leaves the present count running, so tests should compare counts before
// and after rather than expect 0.
void ClearRecording() {
  gCurrent.clear();
  gLast.clear();
}
void SetFlipAdvance(int32_t ms) { gFlipAdvance = ms; }
}  // namespace headless

}  // namespace pf
