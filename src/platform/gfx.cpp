// The drawing state and the drawing calls, for both backends: the SDL backend
// draws into the display's frame, the headless one records each call.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "platform/numbers.h"
#include "platform/system.h"

namespace pf {
namespace {

constexpr int kGlyphSize = 8;

// The setters keep colours in 0..255, alpha in 0..1 and blend at one of the three modes. Scale and
// rotation are stored as given.
struct DrawState {
  int r = 255, g = 255, b = 255;
  float alpha = 1.0f;
  int blend = kBlendMask;
  float scaleX = 1.0f, scaleY = 1.0f;
  float rotation = 0.0f;
  int clsR = 0, clsG = 0, clsB = 0;
};
DrawState gState;

bool Headless() { return CurrentBackend() == Backend::Headless; }

// Tests the pointer first, so callers may dereference p once this returns true.
bool FrameDrawable(const Picture& p, int frame) { return p && frame >= 0 && frame < p->frames; }

// Copies the state as it is now, so later setter calls do not alter a recorded call. The clear
// colour is left out because Cls hands it to RecordCls itself.
headless::DrawCall StateCall(headless::DrawKind kind, float x, float y, float w, float h) {
  headless::DrawCall c;
  c.kind = kind;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.scaleX = gState.scaleX;
  c.scaleY = gState.scaleY;
  c.rotation = gState.rotation;
  c.r = gState.r;
  c.g = gState.g;
  c.b = gState.b;
  c.alpha = gState.alpha;
  c.blend = gState.blend;
  return c;
}

void RecordPictureCall(headless::DrawKind kind, const Picture& p, int frame, float x, float y, float w, float h) {
  if (!headless::DrawRecording()) return;
  headless::DrawCall c = StateCall(kind, x, y, w, h);
  c.picture = p;
  c.frame = frame;
  detail::RecordDraw(std::move(c));
}

// The current alpha counts in alpha mode only; mask and solid draw at full strength. An alpha of
// 0.5 gives 127.5 + 0.5 = 128.
Uint8 AlphaByte() {
  if (gState.blend != kBlendAlpha) return 255;
  return static_cast<Uint8>(std::clamp(ToInt(gState.alpha * 255.0f + 0.5f), 0, 255));
}

// The angle the rotated-frame cache turns by: whole degrees, 0 to 359.
int WholeDegrees(float rotation) {
  const double d = std::fmod(std::round(static_cast<double>(rotation)), 360.0);
  if (!std::isfinite(d)) return 0;
  const int whole = static_cast<int>(d);
  return whole < 0 ? whole + 360 : whole;
}

// Frame f of p drawn as a w x h rectangle (picture pixels) whose point
// (hx, hy) lands on (x, y); scaled by (sx, sy) about that point (a negative
// factor mirrors) and then turned clockwise by rotation degrees about it.
void DrawTextured(PictureData& p, int frame, float x, float y, float w, float h, float hx, float hy, float sx,
                  float sy, float rotation) {
  SDL_Renderer* r = detail::Renderer();
  if (r == nullptr) return;
  const bool maskCopy = gState.blend != kBlendSolid && gState.blend != kBlendAlpha;
  const Uint8 alpha = AlphaByte();

  const float ax = std::fabs(sx);
  const float ay = std::fabs(sy);
  SDL_FPoint centre;
  centre.x = (sx < 0 ? w - hx : hx) * ax;
  centre.y = (sy < 0 ? h - hy : hy) * ay;
  SDL_FRect dst;
  dst.x = x - centre.x;
  dst.y = y - centre.y;
  dst.w = w * ax;
  dst.h = h * ay;
  if (!(dst.w > 0 && dst.h > 0)) return;
  const int flip = (sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sy < 0 ? SDL_FLIP_VERTICAL : 0);

  // SDL's software renderer would copy and turn the picture on every
  // mirrored or rotated draw: there a mirrored draw takes the picture's
  // mirrored texture, a rotated one the frame turned once and kept. Both
  // turn by whole degrees, so that a turned frame comes again.
  int mirror = 0;
  if ((flip != 0 || rotation != 0.0f) && detail::SoftwareRendering() && detail::SpriteCachesOn()) {
    const int degrees = WholeDegrees(rotation);
    rotation = static_cast<float>(degrees);
    if (degrees == 0) {
      mirror = (flip & SDL_FLIP_HORIZONTAL ? detail::kMirrorX : 0) | (flip & SDL_FLIP_VERTICAL ? detail::kMirrorY : 0);
    } else if (gState.blend != kBlendSolid || p.opaque) {
      if (detail::DrawRotated(p, frame, maskCopy, flip, dst.x, dst.y, dst.w, dst.h, centre.x, centre.y, degrees,
                              gState.r, gState.g, gState.b, alpha)) {
        return;
      }
    }
  }

  SDL_Texture* texture = nullptr;
  detail::PixelRect src;
  if (!detail::FrameTexture(p, frame, maskCopy, mirror, texture, src)) return;
  SDL_SetTextureColorMod(texture, static_cast<Uint8>(gState.r), static_cast<Uint8>(gState.g),
                         static_cast<Uint8>(gState.b));
  SDL_SetTextureAlphaMod(texture, alpha);
  // A picture without a transparent pixel drawn at full alpha is a plain copy.
  const bool blend = gState.blend != kBlendSolid && !(p.opaque && alpha == 255);
  SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);

  const SDL_Rect s = {src.x, src.y, src.w, src.h};
  if (mirror != 0 || (flip == 0 && rotation == 0.0f)) {
    SDL_RenderCopyF(r, texture, &s, &dst);
  } else {
    SDL_RenderCopyExF(r, texture, &s, &dst, static_cast<double>(rotation), &centre,
                      static_cast<SDL_RendererFlip>(flip));
  }
}

}  // namespace

namespace detail {

void ResetDrawingState() { gState = DrawState{}; }

}  // namespace detail

// --- State -----------------------------------------------------------------

void SetColor(int r, int g, int b) {
  // Clamped here because the drawing calls cast to Uint8, where 256 would become 0.
  gState.r = std::clamp(r, 0, 255);
  gState.g = std::clamp(g, 0, 255);
  gState.b = std::clamp(b, 0, 255);
}

void GetColor(int& r, int& g, int& b) {
  r = gState.r;
  g = gState.g;
  b = gState.b;
}

void SetAlpha(float a) { gState.alpha = a >= 0.0f ? std::min(a, 1.0f) : 0.0f; }  // NaN gives 0
float GetAlpha() { return gState.alpha; }

void SetBlend(int mode) {
  if (mode == kBlendMask || mode == kBlendSolid || mode == kBlendAlpha) gState.blend = mode;
}
int GetBlend() { return gState.blend; }

// A zero or NaN factor is accepted here; the SDL drawing paths then skip the shape when its size
// comes out unusable.
void SetScale(float sx, float sy) {
  gState.scaleX = sx;
  gState.scaleY = sy;
}
float GetScaleX() { return gState.scaleX; }
float GetScaleY() { return gState.scaleY; }

void SetRotation(float degrees) { gState.rotation = degrees; }
float GetRotation() { return gState.rotation; }

void SetClsColor(int r, int g, int b) {
  gState.clsR = std::clamp(r, 0, 255);
  gState.clsG = std::clamp(g, 0, 255);
  gState.clsB = std::clamp(b, 0, 255);
}

void Cls() {
  if (Headless()) {
    detail::RecordCls(gState.clsR, gState.clsG, gState.clsB);
    return;
  }
  SDL_Renderer* r = detail::Renderer();
  if (r == nullptr) return;
  // The renderer has one draw colour, shared with DrawRect, so it is set before each clear.
  SDL_SetRenderDrawColor(r, static_cast<Uint8>(gState.clsR), static_cast<Uint8>(gState.clsG),
                         static_cast<Uint8>(gState.clsB), 255);
  SDL_RenderClear(r);
}

// --- Drawing -----------------------------------------------------------------

void DrawPicture(const Picture& p, float x, float y, int frame) {
  if (!FrameDrawable(p, frame)) return;
  const float w = static_cast<float>(p->frameW);
  const float h = static_cast<float>(p->frameH);
  if (Headless()) {
    // The record holds the position as passed and the unscaled frame size; the handle is not
    // subtracted.
    RecordPictureCall(headless::DrawKind::Picture, p, frame, x, y, w, h);
    return;
  }
  DrawTextured(*p, frame, x, y, w, h, p->handleX, p->handleY, gState.scaleX, gState.scaleY, gState.rotation);
}

void DrawPictureRect(const Picture& p, float x, float y, float w, float h, int frame) {
  if (!FrameDrawable(p, frame)) return;
  if (Headless()) {
    // Unlike DrawPicture, this records the requested size, not the frame's.
    RecordPictureCall(headless::DrawKind::PictureRect, p, frame, x, y, w, h);
    return;
  }
  // The handle stays where it is in the unstretched picture, so the top-left
  // corner lands at (x - hx * sx, y - hy * sy) whatever the stretch.
  DrawTextured(*p, frame, x, y, w, h, p->handleX, p->handleY, gState.scaleX, gState.scaleY, gState.rotation);
}

void TilePicture(const Picture& p, float x, float y, int frame) {
  if (!FrameDrawable(p, frame)) return;
  const float w = static_cast<float>(p->frameW);
  const float h = static_cast<float>(p->frameH);
  if (Headless()) {
    RecordPictureCall(headless::DrawKind::Tile, p, frame, x, y, w, h);
    return;
  }
  const int dw = DisplayWidth();
  const int dh = DisplayHeight();
  // One copy's handle lies on (x, y); the first copy is the one whose left
  // (top) edge lies in (-w, 0] (in (-h, 0]).
  double left = std::fmod(static_cast<double>(x) - p->handleX, static_cast<double>(p->frameW));
  // fmod keeps the sign of its first argument, so the result may be positive and is moved back one
  // tile below. It gives NaN for an infinite position or a zero frame size, which the next check
  // rejects before the casts to int.
  double top = std::fmod(static_cast<double>(y) - p->handleY, static_cast<double>(p->frameH));
  if (!std::isfinite(left) || !std::isfinite(top)) return;
  if (left > 0) left -= p->frameW;
  if (top > 0) top -= p->frameH;
  // With a 640 pixel display, 32 pixel tiles and left at -24, 664 / 32 = 20.75 rounds up to 21
  // copies; the last starts at 616 and covers the right edge.
  const int across = static_cast<int>(std::ceil((dw - left) / p->frameW));
  const int down = static_cast<int>(std::ceil((dh - top) / p->frameH));
  for (int j = 0; j < down; ++j) {
    for (int i = 0; i < across; ++i) {
      // Computed from the index instead of by repeated adding, so rounding errors do not build up
      // across the display.
      const float cx = static_cast<float>(left + static_cast<double>(i) * p->frameW);
      const float cy = static_cast<float>(top + static_cast<double>(j) * p->frameH);
      // The handle is already part of left and top, so it is passed as zero. Colour, alpha and
      // blend mode still apply.
      DrawTextured(*p, frame, cx, cy, w, h, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f);
    }
  }
}

void DrawRect(float x, float y, float w, float h) {
  if (Headless()) {
    if (headless::DrawRecording()) detail::RecordDraw(StateCall(headless::DrawKind::Rect, x, y, w, h));
    return;
  }
  SDL_Renderer* r = detail::Renderer();
  if (r == nullptr) return;
  SDL_FRect rect;
  rect.w = w * gState.scaleX;
  rect.h = h * gState.scaleY;
  rect.x = rect.w < 0 ? x + rect.w : x;
  rect.y = rect.h < 0 ? y + rect.h : y;
  rect.w = std::fabs(rect.w);
  rect.h = std::fabs(rect.h);
  if (!(rect.w > 0 && rect.h > 0)) return;
  SDL_SetRenderDrawBlendMode(r, gState.blend == kBlendAlpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, static_cast<Uint8>(gState.r), static_cast<Uint8>(gState.g), static_cast<Uint8>(gState.b),
                         AlphaByte());
  SDL_RenderFillRectF(r, &rect);
}

void DrawText(std::string_view text, float x, float y) {
  if (Headless()) {
    if (!headless::DrawRecording()) return;
    headless::DrawCall c = StateCall(headless::DrawKind::Text, x, y, static_cast<float>(TextWidth(text)),
                                     static_cast<float>(TextHeight()));
    c.text = std::string(text);
    detail::RecordDraw(std::move(c));
    return;
  }
  const Picture& font = detail::FontPicture();
  if (!font) return;
  const float step = kGlyphSize * gState.scaleX;
  for (size_t i = 0; i < text.size(); ++i) {
    const int c = static_cast<unsigned char>(text[i]);
    if (c <= 32 || c > 126) continue;
    DrawTextured(*font, c - 32, x + static_cast<float>(i) * step, y, kGlyphSize, kGlyphSize, 0.0f, 0.0f,
                 gState.scaleX, gState.scaleY, 0.0f);
  }
}

// Counts bytes, matching the one cell per byte in DrawText: a two-byte UTF-8 character measures
// 16, and a newline counts as a cell.
int TextWidth(std::string_view text) { return static_cast<int>(text.size()) * kGlyphSize; }
int TextHeight() { return kGlyphSize; }

}  // namespace pf
