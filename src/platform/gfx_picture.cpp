// Pictures: loading (with the mask colour and automatic handles), strips,
// handles, and the per-renderer textures made from the kept pixels.
#include <SDL.h>

#include <algorithm>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "platform/picture_decode.h"
#include "platform/resources.h"
#include "platform/system.h"

namespace pf {
namespace {

// The mask colour is applied once, in MakePicture, where it is written into the alpha of the kept
// pixels. Changing it affects pictures loaded afterwards and leaves existing ones alone.
int gMaskR = 0;
int gMaskG = 0;
int gMaskB = 0;
bool gAutoMidHandle = false;

int Clamp255(int v) { return std::clamp(v, 0, 255); }

// Empties all eight texture sets, so the next FrameTexture call makes them again.
// SDL_DestroyTexture is called only while the renderer that made the textures is still the current
// one. Destroying a renderer frees its textures, so the old pointers must not be touched then.
void DestroyTextures(PictureData& p) {
  const bool live = p.textureGeneration == detail::RendererGeneration() && detail::Renderer() != nullptr;
  for (auto& copy : p.textures) {
    for (auto& set : copy) {
      if (live) {
        for (SDL_Texture* t : set) {
          if (t != nullptr) SDL_DestroyTexture(t);
        }
      }
      set.clear();  // textures of a renderer already gone went with it
    }
  }
}

// Alpha is every fourth byte, starting at 3. An empty buffer counts as not opaque.
bool EveryPixelOpaque(const std::vector<uint8_t>& rgba) {
  for (size_t i = 3; i < rgba.size(); i += 4) {
    if (rgba[i] != 255) return false;
  }
  return !rgba.empty();
}

// Makes the picture from decoded pixels; null when the frames do not fit.
Picture MakePicture(std::string_view source, detail::DecodedPicture&& decoded, int frameW, int frameH,
                    int frames, int flags) {
  if (frameW <= 0 || frameH <= 0 || frames <= 0) return nullptr;
  if (frameW > decoded.width || frameH > decoded.height) return nullptr;
  // Only whole cells count: an image 100 wide with frames 32 wide has 3 columns, and its last 4
  // pixels belong to no frame. Both counts are at least 1 after the check above, so FrameRect can
  // divide by columns.
  const int columns = decoded.width / frameW;
  const int rows = decoded.height / frameH;
  if (static_cast<int64_t>(columns) * rows < frames) return nullptr;

  if ((flags & kPicMasked) != 0) {
    std::vector<uint8_t>& px = decoded.rgba;
    // Only an exact match of all three components is masked, and only its alpha changes. This has
    // to come before EveryPixelOpaque, as one masked pixel makes the picture need blending.
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
      if (px[i] == gMaskR && px[i + 1] == gMaskG && px[i + 2] == gMaskB) px[i + 3] = 0;
    }
  }
  auto p = std::make_shared<PictureData>();
  p->source = std::string(source);
  p->imageW = decoded.width;
  p->imageH = decoded.height;
  p->frameW = frameW;
  p->frameH = frameH;
  p->frames = frames;
  p->columns = columns;
  p->filtered = (flags & kPicFiltered) != 0;
  if (gAutoMidHandle) {
    p->handleX = static_cast<float>(frameW) * 0.5f;
    p->handleY = static_cast<float>(frameH) * 0.5f;
  }
  // Headless, only the size matters: the pixels are dropped.
  if (CurrentBackend() != Backend::Headless) {
    // Tested before the move below empties the decoded buffer. In headless mode rgba stays empty,
    // which FrameTexture and FramePixels take as nothing to draw.
    p->opaque = EveryPixelOpaque(decoded.rgba);
    p->rgba = std::move(decoded.rgba);
  }
  return p;
}

// Headless, an embedded picture (the program's own, known to be whole) needs
// only the size its header gives: nothing is decoded.
bool HeaderOnly(std::string_view source, detail::DecodedPicture& decoded) {
  if (CurrentBackend() != Backend::Headless || source.substr(0, kEmbeddedMark.size()) != kEmbeddedMark) return false;
  const auto file = FindEmbedded(source.substr(kEmbeddedMark.size()));
  return file && detail::ReadPictureSize(file->first, file->second, decoded.width, decoded.height);
}

// With single set, the frame arguments are ignored: the size of the whole image is known only once
// the header or the pixels have been read.
Picture LoadFrames(std::string_view source, int frameW, int frameH, int frames, bool single, int flags) {
  detail::DecodedPicture decoded;
  if (!HeaderOnly(source, decoded)) {
    std::optional<Bytes> bytes = ReadSource(source);
    if (!bytes) return nullptr;
    if (!detail::DecodePicture(bytes->data(), bytes->size(), decoded)) return nullptr;
  }
  if (single) {
    frameW = decoded.width;
    frameH = decoded.height;
    frames = 1;
  }
  return MakePicture(source, std::move(decoded), frameW, frameH, frames, flags);
}

// The pixels of the rectangle in a 32-bit format with red and blue swapped
// (xBGR) or not (xRGB), the alpha thresholded at 128 for the mask copy, and
// mirrored by the kMirror* bits.
std::vector<uint32_t> PackPixels(const PictureData& p, int x0, int y0, int w, int h, bool maskCopy, int mirror = 0,
                                 bool swapRedBlue = false) {
  // The kept bytes are in the order R, G, B, A. Bytes 0x10, 0x20, 0x30, 0xFF become 0xFF102030, or
  // 0xFF302010 with red and blue swapped.
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  const int rs = swapRedBlue ? 0 : 16;
  const int bs = swapRedBlue ? 16 : 0;
  for (int y = 0; y < h; ++y) {
    // Mirroring stays inside the rectangle: with h = 4, output row 0 reads row 3 of the rectangle,
    // not of the image.
    const int sy = (mirror & detail::kMirrorY) != 0 ? h - 1 - y : y;
    const uint8_t* row = p.rgba.data() + (static_cast<size_t>(y0 + sy) * p.imageW + x0) * 4;
    uint32_t* dst = out.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      const uint8_t* src = row + static_cast<size_t>((mirror & detail::kMirrorX) != 0 ? w - 1 - x : x) * 4;
      uint32_t a = src[3];
      if (maskCopy) a = a >= 128 ? 255 : 0;
      dst[x] = a << 24 | static_cast<uint32_t>(src[0]) << rs | static_cast<uint32_t>(src[1]) << 8 |
               static_cast<uint32_t>(src[2]) << bs;
    }
  }
  return out;
}

// An opaque picture's texture takes the frame's own pixel format, so that its
// draws are plain copies; others are ARGB.
SDL_Texture* MakeTexture(const PictureData& p, int x0, int y0, int w, int h, bool maskCopy, int mirror) {
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (p.opaque) format = detail::TargetPixelFormat();
  // TargetFormat picks one of four formats, all with 32-bit pixels, so red and blue order is the
  // only difference PackPixels has to handle.
  const bool swap = format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888;
  SDL_Texture* t = SDL_CreateTexture(detail::Renderer(), format, SDL_TEXTUREACCESS_STATIC, w, h);
  if (t == nullptr) return nullptr;
  const std::vector<uint32_t> pixels = PackPixels(p, x0, y0, w, h, maskCopy, mirror, swap);
  if (SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureScaleMode(t, p.filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return t;
}

// Frames run left to right, then down. With 4 columns of 32x32 frames, frame 5 is in column 1 of
// row 1, at (32, 32).
detail::PixelRect FrameRect(const PictureData& p, int frame) {
  return {(frame % p.columns) * p.frameW, (frame / p.columns) * p.frameH, p.frameW, p.frameH};
}

}  // namespace

PictureData::~PictureData() {
  // Both calls run before any member is destroyed, so they still see the picture whole.
  detail::ForgetRotated(*this);
  DestroyTextures(*this);
}

namespace detail {

void ResetPictureLoading() {
  gMaskR = gMaskG = gMaskB = 0;
  gAutoMidHandle = false;
}

bool FrameTexture(PictureData& p, int frame, bool maskCopy, int mirror, SDL_Texture*& texture, PixelRect& source) {
  if (Renderer() == nullptr || frame < 0 || frame >= p.frames || p.rgba.empty()) return false;
  if (p.textureGeneration != RendererGeneration()) {
    // Must come before the new generation is stored. While the old number stands, DestroyTextures
    // just drops the stale pointers; afterwards it would take them for live textures and destroy
    // them a second time.
    DestroyTextures(p);
    p.textureGeneration = RendererGeneration();
  }
  // An opaque picture therefore shares copy 0 between both modes instead of holding the same
  // texture twice.
  if (p.opaque) maskCopy = false;  // thresholding changes nothing
  // Keeps the index into the four mirror sets within 0 to 3.
  mirror &= kMirrorX | kMirrorY;
  std::vector<SDL_Texture*>& set = p.textures[maskCopy ? 1 : 0][mirror];
  const int limit = RendererMaxTextureSide();
  const bool whole = limit == 0 || (p.imageW <= limit && p.imageH <= limit);
  if (set.empty()) {
    if (whole) {
      // A null result is stored as well, so the set counts as made and the frames stay undrawable
      // until the generation changes.
      set.push_back(MakeTexture(p, 0, 0, p.imageW, p.imageH, maskCopy, mirror));
    } else {
      set.assign(static_cast<size_t>(p.frames), nullptr);  // made frame by frame
    }
  }
  const PixelRect r = FrameRect(p, frame);
  if (whole) {
    texture = set[0];
    // In the mirrored image the frame lies mirrored too.
    source = r;
    // The whole image was mirrored, including pixels outside the frames. In an image 128 wide, a
    // frame at x = 32 with width 32 is found at 128 - 32 - 32 = 64.
    if ((mirror & kMirrorX) != 0) source.x = p.imageW - r.x - r.w;
    if ((mirror & kMirrorY) != 0) source.y = p.imageH - r.y - r.h;
  } else {
    // A reference, so a texture made here stays in the set for later draws. A frame larger than
    // the limit gets none, and the call returns false.
    SDL_Texture*& t = set[static_cast<size_t>(frame)];
    if (t == nullptr && r.w <= limit && r.h <= limit) t = MakeTexture(p, r.x, r.y, r.w, r.h, maskCopy, mirror);
    texture = t;
    // The frame was mirrored within its own texture, so its rectangle needs no shift.
    source = {0, 0, r.w, r.h};
  }
  return texture != nullptr;
}

// Works from the kept pixels alone, so no renderer is needed. The result is never mirrored and
// always has red in the high colour byte.
std::vector<uint32_t> FramePixels(const PictureData& p, int frame, bool maskCopy) {
  if (frame < 0 || frame >= p.frames || p.rgba.empty()) return {};
  const PixelRect r = FrameRect(p, frame);
  return PackPixels(p, r.x, r.y, r.w, r.h, maskCopy);
}

}  // namespace detail

// Clamping keeps the components comparable with pixel bytes: (300, -5, 0) is stored as (255, 0,
// 0).
void SetMaskColor(int r, int g, int b) {
  gMaskR = Clamp255(r);
  gMaskG = Clamp255(g);
  gMaskB = Clamp255(b);
}

void SetAutoMidHandle(bool on) { gAutoMidHandle = on; }

Picture LoadPicture(std::string_view source, int flags) { return LoadFrames(source, 0, 0, 1, true, flags); }

Picture LoadStrip(std::string_view source, int frameW, int frameH, int frames, int flags) {
  // Checked here as well as in MakePicture, so that a bad size is refused before the source is
  // read and decoded.
  if (frameW <= 0 || frameH <= 0 || frames <= 0) return nullptr;
  return LoadFrames(source, frameW, frameH, frames, false, flags);
}

Picture CreatePicture(int frameW, int frameH, int frames) {
  if (frameW <= 0 || frameH <= 0 || frames <= 0) return nullptr;
  // Dividing tests frameW * frames against the limit without risking overflow. With more frames
  // than the limit the quotient is 0, which every valid width exceeds.
  if (frameH > detail::kMaxPictureSide || frameW > detail::kMaxPictureSide / frames) return nullptr;
  detail::DecodedPicture blank;
  blank.width = frameW * frames;
  blank.height = frameH;
  // All zero means every pixel is fully transparent, so the new picture is never marked opaque.
  blank.rgba.assign(static_cast<size_t>(blank.width) * blank.height * 4, 0);
  return MakePicture("", std::move(blank), frameW, frameH, frames, 0);
}

int PictureWidth(const Picture& p) { return p ? p->frameW : 0; }
int PictureHeight(const Picture& p) { return p ? p->frameH : 0; }
int PictureFrames(const Picture& p) { return p ? p->frames : 0; }

// The handle belongs to the picture, not to a frame or a draw, so every holder of the same picture
// sees the change. It replaces one set by gAutoMidHandle.
void SetPictureHandle(const Picture& p, float x, float y) {
  if (!p) return;
  p->handleX = x;
  p->handleY = y;
}

void MidHandlePicture(const Picture& p) {
  if (!p) return;
  // The half is kept unrounded: a frame 33 wide gets a handle at 16.5.
  p->handleX = static_cast<float>(p->frameW) * 0.5f;
  p->handleY = static_cast<float>(p->frameH) * 0.5f;
}

float PictureHandleX(const Picture& p) { return p ? p->handleX : 0.0f; }
float PictureHandleY(const Picture& p) { return p ? p->handleY : 0.0f; }
// Empty for a null picture and also for one made by CreatePicture, which has no source.
std::string PictureSource(const Picture& p) { return p ? p->source : std::string(); }

}  // namespace pf
