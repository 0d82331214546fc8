// Rotated sprites on SDL's software renderer. That renderer makes, scales
// and turns new copies of the picture on every rotated draw. Here a frame is
// turned by the same mapping as SDL's rotation (each pixel of the turned box
// mapped back into the frame stretched to the size drawn, which is kept, as
// it does not change with the angle), and SDL only blends the result, as it
// would blend its own turned copy. A turned frame that comes again soon is
// kept as a texture: later draws at the same whole-degree angle, size,
// centre and flip are plain blended copies. That cache is bounded by a
// memory cap and forgets the least recently used frames first; a frame that
// turns on with every frame (a spinning shine) would only push the others
// out, so it is turned on the spot into a streaming texture instead. Right
// angles are left to SDL, which turns them by plain copies.
#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <list>
#include <numbers>
#include <unordered_map>

#include "platform/gfx_internal.h"

namespace pf::detail {
namespace {

constexpr size_t kDefaultCap = size_t{8} << 20;  // bytes of rotated pixels
constexpr int kLargestSide = 4096;               // larger frames are turned by SDL as they are
constexpr size_t kSeenKeys = 256;                // the first sights remembered

struct Key {
  const PictureData* picture = nullptr;
  int frame = 0;
  bool maskCopy = false;
  int flip = 0;
  int w = 0, h = 0;  // the size drawn, whole pixels as SDL truncates it
  uint32_t centreX = 0, centreY = 0;  // the bits of the float centre
  int degrees = 0;
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  size_t operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.picture);
    auto mix = [&h](uint64_t v) { h ^= static_cast<size_t>(v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2)); };
    mix(static_cast<uint64_t>(k.frame) << 3 | static_cast<uint64_t>(k.maskCopy) << 2 | static_cast<uint64_t>(k.flip));
    mix(static_cast<uint64_t>(static_cast<uint32_t>(k.w)) << 32 | static_cast<uint32_t>(k.h));
    mix(static_cast<uint64_t>(k.centreX) << 32 | k.centreY);
    mix(static_cast<uint64_t>(static_cast<uint32_t>(k.degrees)));
    return h;
  }
};

// A turned frame: its pixels with the fully transparent border cut away, and
// where they lie from the top-left corner of the unturned destination.
struct Entry {
  Key key;
  SDL_Texture* texture = nullptr;  // null: nothing visible
  int dx = 0, dy = 0, w = 0, h = 0;
  size_t bytes = 0;
};

// A frame stretched to the size drawn, as SDL stretches it before turning.
struct Stretched {
  const PictureData* picture = nullptr;
  int frame = 0;
  bool maskCopy = false;
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;  // ARGB, w * h
};
constexpr size_t kStretchedKept = 32;
constexpr size_t kStretchedBytes = size_t{4} << 20;

struct Cache {
  std::list<Entry> order;  // most recently used first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index;
  size_t bytes = 0;
  size_t cap = kDefaultCap;
  uint32_t generation = 0;  // of the renderer the textures belong to
  uint64_t hits = 0, misses = 0, firstSights = 0, leftToSdl = 0;
  // Frames seen once and not kept, the oldest forgotten first.
  std::unordered_map<Key, int, KeyHash> seen;
  std::vector<Key> seenRing;
  size_t seenNext = 0;
  // Turning on the spot: stretched frames, most recently used first, and the
  // texture the turned pixels are written into.
  std::list<Stretched> stretched;
  size_t stretchedBytes = 0;
  SDL_Texture* scratch = nullptr;
  int scratchW = 0, scratchH = 0;
  std::vector<int> rowLit;
};
// Made once and never destroyed: pictures held in the game's globals may go
// away after every other static at exit, and they forget their frames here.
Cache& TheCache() {
  static Cache* const cache = new Cache();
  return *cache;
}
bool gCachesOn = true;

void Drop(std::list<Entry>::iterator it, bool destroy) {
  if (destroy && it->texture != nullptr) SDL_DestroyTexture(it->texture);
  TheCache().bytes -= it->bytes;
  TheCache().index.erase(it->key);
  TheCache().order.erase(it);
}

// Textures of a renderer that is gone went with it; only the records stay.
void FollowRenderer() {
  Cache& c = TheCache();
  if (c.generation == RendererGeneration()) return;
  c.order.clear();
  c.index.clear();
  c.bytes = 0;
  c.seen.clear();
  c.seenRing.clear();
  c.seenNext = 0;
  c.scratch = nullptr;  // went with its renderer
  c.scratchW = c.scratchH = 0;
  c.generation = RendererGeneration();
}

// True when the frame was seen before (recently); else remembers it.
bool SeenBefore(const Key& k) {
  Cache& c = TheCache();
  if (c.seen.contains(k)) return true;
  if (c.seenRing.size() < kSeenKeys) {
    c.seenRing.push_back(k);
  } else {
    c.seen.erase(c.seenRing[c.seenNext]);
    c.seenRing[c.seenNext] = k;
    c.seenNext = (c.seenNext + 1) % kSeenKeys;
  }
  c.seen.emplace(k, 0);
  return false;
}

bool Live() { return TheCache().generation == RendererGeneration() && Renderer() != nullptr; }

void Trim() {
  const bool live = Live();
  while (TheCache().bytes > TheCache().cap && !TheCache().order.empty()) Drop(std::prev(TheCache().order.end()), live);
}

// Turns the frame with SDL's software renderer into a transparent surface
// (for right angles and frames too large to turn here).
// Drawn without blending, the surface takes the turned pixels exactly as
// SDL's rotation makes them (alpha included); the border that stayed fully
// transparent is then cut away.
bool TurnBySdl(PictureData& p, const Key& k, Entry& e) {
  const float cx = std::bit_cast<float>(k.centreX);
  const float cy = std::bit_cast<float>(k.centreY);
  // Every turned corner lies within `reach` of the centre.
  float reach = 0;
  for (const float x : {0.0f, static_cast<float>(k.w)}) {
    for (const float y : {0.0f, static_cast<float>(k.h)}) reach = std::max(reach, std::hypot(x - cx, y - cy));
  }
  if (!std::isfinite(reach) || reach > kLargestSide) return false;
  const int left = static_cast<int>(std::ceil(std::max(0.0f, reach - cx))) + 2;
  const int top = static_cast<int>(std::ceil(std::max(0.0f, reach - cy))) + 2;
  const int width = left + static_cast<int>(std::ceil(std::max(static_cast<float>(k.w), cx + reach))) + 2;
  const int height = top + static_cast<int>(std::ceil(std::max(static_cast<float>(k.h), cy + reach))) + 2;

  const std::vector<uint32_t> pixels = FramePixels(p, k.frame, k.maskCopy);
  if (pixels.empty()) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return false;
  SDL_FillRect(surface, nullptr, 0);
  SDL_Renderer* turner = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* source = turner != nullptr ? SDL_CreateTexture(turner, SDL_PIXELFORMAT_ARGB8888,
                                                              SDL_TEXTUREACCESS_STATIC, p.frameW, p.frameH)
                                          : nullptr;
  bool ok = source != nullptr && SDL_UpdateTexture(source, nullptr, pixels.data(), p.frameW * 4) == 0;
  if (ok) {
    SDL_SetTextureScaleMode(source, p.filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    const SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), static_cast<float>(k.w),
                        static_cast<float>(k.h)};
    const SDL_FPoint centre{cx, cy};
    ok = SDL_RenderCopyExF(turner, source, nullptr, &dst, static_cast<double>(k.degrees), &centre,
                           static_cast<SDL_RendererFlip>(k.flip)) == 0;
    SDL_RenderFlush(turner);
  }
  if (source != nullptr) SDL_DestroyTexture(source);
  if (turner != nullptr) SDL_DestroyRenderer(turner);

  if (ok) {
    // The box of the pixels that show.
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    const auto* base = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(base + static_cast<size_t>(y) * surface->pitch);
      for (int x = 0; x < width; ++x) {
        if ((row[x] >> 24) == 0) continue;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = y;
      }
    }
    if (x1 >= x0) {
      e.dx = x0 - left;
      e.dy = y0 - top;
      e.w = x1 - x0 + 1;
      e.h = y1 - y0 + 1;
      e.texture = SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, e.w, e.h);
      ok = e.texture != nullptr &&
           SDL_UpdateTexture(e.texture, nullptr, base + static_cast<size_t>(y0) * surface->pitch + x0 * 4,
                             surface->pitch) == 0;
      if (ok) {
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        e.bytes = static_cast<size_t>(e.w) * e.h * 4;
      } else if (e.texture != nullptr) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
      }
    }
  }
  SDL_FreeSurface(surface);
  return ok;
}

// The frame stretched to w x h as SDL stretches a texture's frame before it
// turns it (nearest or linear by the picture's filtering; unstretched, the
// frame's own pixels), kept for the next draws.
const std::vector<uint32_t>* StretchedFrame(PictureData& p, int frame, bool maskCopy, int w, int h) {
  Cache& c = TheCache();
  for (auto it = c.stretched.begin(); it != c.stretched.end(); ++it) {
    if (it->picture == &p && it->frame == frame && it->maskCopy == maskCopy && it->w == w && it->h == h) {
      c.stretched.splice(c.stretched.begin(), c.stretched, it);
      return &c.stretched.front().pixels;
    }
  }
  Stretched s;
  s.picture = &p;
  s.frame = frame;
  s.maskCopy = maskCopy;
  s.w = w;
  s.h = h;
  s.pixels = FramePixels(p, frame, maskCopy);
  if (s.pixels.empty()) return nullptr;
  if (w != p.frameW || h != p.frameH) {
    std::vector<uint32_t> out(static_cast<size_t>(w) * h, 0);
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(s.pixels.data(), p.frameW, p.frameH, 32, p.frameW * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    bool ok = from != nullptr && to != nullptr;
    if (ok) {
      SDL_Rect fromRect{0, 0, p.frameW, p.frameH};
      SDL_Rect toRect{0, 0, w, h};
      ok = (p.filtered ? SDL_SoftStretchLinear(from, &fromRect, to, &toRect)
                       : SDL_SoftStretch(from, &fromRect, to, &toRect)) == 0;
    }
    if (from != nullptr) SDL_FreeSurface(from);
    if (to != nullptr) SDL_FreeSurface(to);
    if (!ok) return nullptr;
    s.pixels = std::move(out);
  }
  c.stretchedBytes += s.pixels.size() * 4;
  c.stretched.push_front(std::move(s));
  while (c.stretched.size() > 1 && (c.stretched.size() > kStretchedKept || c.stretchedBytes > kStretchedBytes)) {
    c.stretchedBytes -= c.stretched.back().pixels.size() * 4;
    c.stretched.pop_back();
  }
  return &c.stretched.front().pixels;
}

// One channel (the byte at `shift`) of four neighbours mixed by the 16-bit
// fractions ex, ey, rounded as SDL's smooth rotation rounds it.
inline uint32_t MixChannel(uint32_t c00, uint32_t c01, uint32_t c10, uint32_t c11, int ex, int ey, int shift) {
  const int a00 = static_cast<int>((c00 >> shift) & 0xFF), a01 = static_cast<int>((c01 >> shift) & 0xFF);
  const int a10 = static_cast<int>((c10 >> shift) & 0xFF), a11 = static_cast<int>((c11 >> shift) & 0xFF);
  const int t1 = ((((a01 - a00) * ex) >> 16) + a00) & 0xFF;
  const int t2 = ((((a11 - a10) * ex) >> 16) + a10) & 0xFF;
  return static_cast<uint32_t>(((((t2 - t1) * ey) >> 16) + t1) & 0xFF) << shift;
}
inline uint32_t Mix(uint32_t c00, uint32_t c01, uint32_t c10, uint32_t c11, int ex, int ey) {
  return MixChannel(c00, c01, c10, c11, ex, ey, 0) | MixChannel(c00, c01, c10, c11, ex, ey, 8) |
         MixChannel(c00, c01, c10, c11, ex, ey, 16) | MixChannel(c00, c01, c10, c11, ex, ey, 24);
}

// What one turned draw maps: the stretched frame (sw x sh ARGB) and the
// turned box (relative to the unturned destination's corner) it is mapped
// into, written to `out` with `pitch` bytes a row.
struct TurnJob {
  const uint32_t* src = nullptr;
  int sw = 0, sh = 0;
  uint8_t* out = nullptr;
  int pitch = 0;
  int boxX = 0, boxY = 0, boxW = 0, boxH = 0;
  double cx = 0, cy = 0;
  int isin = 0, icos = 0;
  int* rowLit = nullptr;  // boxH pairs: the first and last x that show in each row (-1 -1: none)
};
struct LitRows {
  int y0, y1;  // the first and last row with a pixel that shows; y1 < 0: none
};

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }
int64_t CeilDiv(int64_t a, int64_t b) { return a / b + (a % b != 0 && (a < 0) == (b < 0) ? 1 : 0); }

// Narrows [from, to) to the x of a row where floor(s / 65536), with
// s = s0 + x * step, lies within [lo, hi].
void Narrow(int s0, int step, int lo, int hi, int& from, int& to) {
  const int64_t low = static_cast<int64_t>(lo) * 65536 - s0;         // x * step >= low
  const int64_t high = (static_cast<int64_t>(hi) + 1) * 65536 - 1 - s0;  // x * step <= high
  int64_t first = from, last = static_cast<int64_t>(to) - 1;
  if (step > 0) {
    first = std::max(first, CeilDiv(low, step));
    last = std::min(last, FloorDiv(high, step));
  } else if (step < 0) {
    first = std::max(first, CeilDiv(high, step));
    last = std::min(last, FloorDiv(low, step));
  } else if (low > 0 || high < 0) {
    last = first - 1;
  }
  if (last < first) {
    to = from;
    return;
  }
  from = static_cast<int>(first);
  to = static_cast<int>(last + 1);
}

// Every pixel of the turned box as SDL's rotation computes it: the pixel's
// centre mapped back into the stretched frame in 16.16 fixed point, then the
// nearest pixel taken or the four around it mixed (smooth), 0 where nothing
// lands. Notes which pixels show (alpha above 0).
template <bool Smooth, bool FlipX, bool FlipY>
LitRows TurnPixels(const TurnJob& j) {
  LitRows lit{j.boxH, -1};
  const int sw = j.sw, sh = j.sh;
  // The unflipped source columns and rows a pixel may come from.
  const int loX = Smooth && FlipX ? 1 : 0;
  const int hiX = Smooth && !FlipX ? sw - 2 : sw - 1;
  const int loY = Smooth && FlipY ? 1 : 0;
  const int hiY = Smooth && !FlipY ? sh - 2 : sh - 1;
  const int fixedCx = static_cast<int>(j.cx * 65536.0);
  const int fixedCy = static_cast<int>(j.cy * 65536.0);
  constexpr int kHalf = 1 << 15;
  const double fromX = static_cast<double>(j.boxX) + 0.5 - j.cx;
  for (int y = 0; y < j.boxH; ++y) {
    auto* out = reinterpret_cast<uint32_t*>(j.out + static_cast<size_t>(y) * j.pitch);
    const double fromY = static_cast<double>(j.boxY) + y + 0.5 - j.cy;
    const int sdx0 = static_cast<int>((j.icos * fromX - j.isin * fromY) + fixedCx - kHalf);
    const int sdy0 = static_cast<int>((j.isin * fromX + j.icos * fromY) + fixedCy - kHalf);
    int from = 0, to = j.boxW;
    if (hiX < loX || hiY < loY) {
      to = 0;
    } else {
      Narrow(sdx0, j.icos, loX, hiX, from, to);
      Narrow(sdy0, j.isin, loY, hiY, from, to);
    }
    j.rowLit[2 * y] = j.rowLit[2 * y + 1] = -1;
    if (to <= from) {
      std::memset(out, 0, static_cast<size_t>(j.boxW) * 4);
      continue;
    }
    std::memset(out, 0, static_cast<size_t>(from) * 4);
    std::memset(out + to, 0, static_cast<size_t>(j.boxW - to) * 4);
    int sdx = sdx0 + from * j.icos;
    int sdy = sdy0 + from * j.isin;
    int rowX0 = j.boxW, rowX1 = -1;
    for (int x = from; x < to; ++x, sdx += j.icos, sdy += j.isin) {
      // Within [loX, hiX] and [loY, hiY] for every x of the range.
      const int dx = FlipX ? sw - 1 - (sdx >> 16) : sdx >> 16;
      const int dy = FlipY ? sh - 1 - (sdy >> 16) : sdy >> 16;
      const uint32_t* at = j.src + static_cast<size_t>(dy) * sw + dx;
      uint32_t v = *at;
      if constexpr (Smooth) {
        uint32_t c00 = v, c01 = at[1], c10 = at[sw], c11 = at[sw + 1];
        if constexpr (FlipX) {
          std::swap(c00, c01);
          std::swap(c10, c11);
        }
        if constexpr (FlipY) {
          std::swap(c00, c10);
          std::swap(c01, c11);
        }
        // Mixing like pixels gives the same pixel.
        if (c00 != c01 || c00 != c10 || c00 != c11) v = Mix(c00, c01, c10, c11, sdx & 0xFFFF, sdy & 0xFFFF);
      }
      out[x] = v;
      if ((v >> 24) != 0) {
        rowX0 = std::min(rowX0, x);
        rowX1 = x;
      }
    }
    if (rowX1 >= 0) {
      j.rowLit[2 * y] = rowX0;
      j.rowLit[2 * y + 1] = rowX1;
      lit.y0 = std::min(lit.y0, y);
      lit.y1 = y;
    }
  }
  return lit;
}

template <bool Smooth>
LitRows TurnPixelsFlipped(const TurnJob& j, bool flipX, bool flipY) {
  if (flipX) return flipY ? TurnPixels<Smooth, true, true>(j) : TurnPixels<Smooth, true, false>(j);
  return flipY ? TurnPixels<Smooth, false, true>(j) : TurnPixels<Smooth, false, false>(j);
}

// Plans turning frame k as SDL's software renderer turns it: the turned box
// about the centre and the steps back into the stretched frame, worked out
// as SDL works them out (all of the job but where it writes). False when this
// path does not turn it (a right angle, which SDL turns by another copy
// loop, or a frame or box too large).
bool PlanTurn(PictureData& p, const Key& k, TurnJob& job) {
  if (k.degrees % 90 == 0) return false;
  const float cx = std::bit_cast<float>(k.centreX);
  const float cy = std::bit_cast<float>(k.centreY);
  const double rad = static_cast<double>(k.degrees) * (std::numbers::pi / 180.0);
  const double sine = std::sin(rad);
  const double cosine = std::cos(rad);
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool first = true;
  for (const double sx : {0.5, k.w - 0.5}) {
    for (const double sy : {0.5, k.h - 0.5}) {
      const double ux = sx - cx, uy = sy - cy;
      const double x = cosine * ux - sine * uy + cx;
      const double y = sine * ux + cosine * uy + cy;
      minX = first ? x : std::min(minX, x);
      maxX = first ? x : std::max(maxX, x);
      minY = first ? y : std::min(minY, y);
      maxY = first ? y : std::max(maxY, y);
      first = false;
    }
  }
  const int boxX = static_cast<int>(std::floor(minX));
  const int boxY = static_cast<int>(std::floor(minY));
  const int boxW = static_cast<int>(std::ceil(maxX)) - boxX;
  const int boxH = static_cast<int>(std::ceil(maxY)) - boxY;
  if (boxW <= 0 || boxH <= 0 || boxW > kLargestSide || boxH > kLargestSide) return false;
  // A frame stretched beyond the room for stretched frames, or turned into
  // a box four times that, is left to SDL.
  if (static_cast<size_t>(k.w) * k.h * 4 > kStretchedBytes) return false;
  if (static_cast<size_t>(boxW) * boxH > kStretchedBytes) return false;
  const std::vector<uint32_t>* stretched = StretchedFrame(p, k.frame, k.maskCopy, k.w, k.h);
  if (stretched == nullptr) return false;
  Cache& c = TheCache();
  c.rowLit.resize(static_cast<size_t>(boxH) * 2);
  job = TurnJob{.src = stretched->data(), .sw = k.w, .sh = k.h, .out = nullptr, .pitch = 0, .boxX = boxX,
                .boxY = boxY, .boxW = boxW, .boxH = boxH, .cx = cx, .cy = cy,
                .isin = static_cast<int>(-sine * 65536.0), .icos = static_cast<int>(cosine * 65536.0),
                .rowLit = c.rowLit.data()};
  return true;
}

LitRows RunTurn(const TurnJob& job, bool smooth, int flip) {
  const bool flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
  const bool flipY = (flip & SDL_FLIP_VERTICAL) != 0;
  return smooth ? TurnPixelsFlipped<true>(job, flipX, flipY) : TurnPixelsFlipped<false>(job, flipX, flipY);
}

// Turns frame k as SDL's software renderer turns it for a draw at (dstX,
// dstY) and blends the result into the frame; false when this path does not
// draw it (the caller leaves it to SDL).
bool TurnAndDraw(PictureData& p, const Key& k, float dstX, float dstY, int r, int g, int b, int alpha) {
  TurnJob job;
  if (!PlanTurn(p, k, job)) return false;
  const int boxW = job.boxW, boxH = job.boxH, boxX = job.boxX, boxY = job.boxY;
  Cache& c = TheCache();
  if (c.scratch == nullptr || c.scratchW < boxW || c.scratchH < boxH) {
    if (c.scratch != nullptr) SDL_DestroyTexture(c.scratch);
    c.scratchW = std::max(c.scratchW, boxW);
    c.scratchH = std::max(c.scratchH, boxH);
    c.scratch = SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, c.scratchW,
                                  c.scratchH);
    if (c.scratch == nullptr) {
      c.scratchW = c.scratchH = 0;
      return false;
    }
    SDL_SetTextureBlendMode(c.scratch, SDL_BLENDMODE_BLEND);
  }
  const SDL_Rect box{0, 0, boxW, boxH};
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(c.scratch, &box, &locked, &pitch) != 0) return false;

  job.out = static_cast<uint8_t*>(locked);
  job.pitch = pitch;
  // Only the pixels that show are blended: a pixel of alpha 0 leaves the
  // frame as it is.
  const LitRows lit = RunTurn(job, p.filtered, k.flip);
  SDL_UnlockTexture(c.scratch);
  if (lit.y1 < 0) return true;  // nothing shows
  SDL_SetTextureColorMod(c.scratch, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b));
  SDL_SetTextureAlphaMod(c.scratch, static_cast<Uint8>(alpha));
  // A turned frame's corners are empty: blended in bands of rows, each as
  // wide as its pixels that show.
  constexpr int kBand = 8;
  bool drawn = true;
  for (int y0 = lit.y0; y0 <= lit.y1; y0 += kBand) {
    const int y1 = std::min(y0 + kBand - 1, lit.y1);
    int x0 = boxW, x1 = -1;
    for (int y = y0; y <= y1; ++y) {
      if (c.rowLit[2 * y + 1] < 0) continue;
      x0 = std::min(x0, c.rowLit[2 * y]);
      x1 = std::max(x1, c.rowLit[2 * y + 1]);
    }
    if (x1 < 0) continue;
    const SDL_Rect from{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    const SDL_Rect to{static_cast<int>(dstX) + boxX + x0, static_cast<int>(dstY) + boxY + y0, from.w, from.h};
    drawn = SDL_RenderCopy(Renderer(), c.scratch, &from, &to) == 0 && drawn;
  }
  return drawn;
}

// Turns frame k into a cached texture of the pixels that show.
bool Turn(PictureData& p, const Key& k, Entry& e) {
  TurnJob job;
  if (!PlanTurn(p, k, job)) return TurnBySdl(p, k, e);
  std::vector<uint32_t> pixels(static_cast<size_t>(job.boxW) * job.boxH);
  job.out = reinterpret_cast<uint8_t*>(pixels.data());
  job.pitch = job.boxW * 4;
  const LitRows lit = RunTurn(job, p.filtered, k.flip);
  if (lit.y1 < 0) return true;  // nothing shows
  int x0 = job.boxW, x1 = -1;
  for (int y = lit.y0; y <= lit.y1; ++y) {
    if (job.rowLit[2 * y + 1] < 0) continue;
    x0 = std::min(x0, job.rowLit[2 * y]);
    x1 = std::max(x1, job.rowLit[2 * y + 1]);
  }
  e.dx = job.boxX + x0;
  e.dy = job.boxY + lit.y0;
  e.w = x1 - x0 + 1;
  e.h = lit.y1 - lit.y0 + 1;
  e.texture = SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, e.w, e.h);
  if (e.texture == nullptr) return false;
  if (SDL_UpdateTexture(e.texture, nullptr, pixels.data() + static_cast<size_t>(lit.y0) * job.boxW + x0,
                        job.pitch) != 0) {
    SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
    return false;
  }
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  e.bytes = static_cast<size_t>(e.w) * e.h * 4;
  return true;
}

}  // namespace

bool DrawRotated(PictureData& p, int frame, bool maskCopy, int flip, float dstX, float dstY, float dstW, float dstH,
                 float centreX, float centreY, int degrees, int r, int g, int b, int alpha) {
  SDL_Renderer* renderer = Renderer();
  if (renderer == nullptr || p.rgba.empty() || frame < 0 || frame >= p.frames) return false;
  FollowRenderer();
  // SDL truncates the destination to whole pixels before it turns the frame.
  const int w = static_cast<int>(dstW);
  const int h = static_cast<int>(dstH);
  if (w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide) return false;
  Key k;
  k.picture = &p;
  k.frame = frame;
  k.maskCopy = maskCopy && !p.opaque;
  k.flip = flip;
  k.w = w;
  k.h = h;
  k.centreX = std::bit_cast<uint32_t>(centreX);
  k.centreY = std::bit_cast<uint32_t>(centreY);
  k.degrees = degrees;

  Entry e;
  bool kept = true;
  if (auto found = TheCache().index.find(k); found != TheCache().index.end()) {
    TheCache().order.splice(TheCache().order.begin(), TheCache().order, found->second);
    e = *found->second;
    ++TheCache().hits;
  } else {
    if (!SeenBefore(k)) {
      ++TheCache().firstSights;
      if (!p.opaque && TurnAndDraw(p, k, dstX, dstY, r, g, b, alpha)) return true;
      ++TheCache().leftToSdl;
      return false;
    }
    e.key = k;
    if (!Turn(p, k, e)) return false;
    ++TheCache().misses;
    kept = e.bytes <= TheCache().cap;  // one larger than the whole cap is drawn once
    if (kept) {
      TheCache().order.push_front(e);
      TheCache().index.emplace(k, TheCache().order.begin());
      TheCache().bytes += e.bytes;
      Trim();  // never the entry just made: it alone fits
    }
  }
  if (e.texture == nullptr) return true;
  SDL_SetTextureColorMod(e.texture, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b));
  SDL_SetTextureAlphaMod(e.texture, static_cast<Uint8>(alpha));
  const SDL_Rect dst{static_cast<int>(dstX) + e.dx, static_cast<int>(dstY) + e.dy, e.w, e.h};
  const bool drawn = SDL_RenderCopy(renderer, e.texture, nullptr, &dst) == 0;
  if (!kept) SDL_DestroyTexture(e.texture);
  return drawn;
}

void ForgetRotated(const PictureData& p) {
  Cache& c = TheCache();
  // A picture made later at the same address is another picture.
  for (size_t i = 0; i < c.seenRing.size(); ++i) {
    if (c.seenRing[i].picture == &p) c.seenRing[i].picture = nullptr;
  }
  std::erase_if(c.seen, [&p](const auto& kv) { return kv.first.picture == &p; });
  c.stretched.remove_if([&c, &p](const Stretched& s) {
    if (s.picture != &p) return false;
    c.stretchedBytes -= s.pixels.size() * 4;
    return true;
  });
  if (c.order.empty()) return;
  if (TheCache().generation != RendererGeneration()) {
    FollowRenderer();
    return;
  }
  const bool live = Live();
  for (auto it = TheCache().order.begin(); it != TheCache().order.end();) {
    auto next = std::next(it);
    if (it->key.picture == &p) Drop(it, live);
    it = next;
  }
}

RotatedCacheStats RotatedCacheState() {
  FollowRenderer();
  const Cache& c = TheCache();
  return {c.order.size(), c.bytes, c.hits, c.misses, c.firstSights, c.leftToSdl};
}

size_t RotatedCacheCap() { return TheCache().cap; }

void SetRotatedCacheCap(size_t bytes) {
  TheCache().cap = bytes;
  FollowRenderer();
  Trim();
}

void UseSpriteCaches(bool on) { gCachesOn = on; }
bool SpriteCachesOn() { return gCachesOn; }

}  // namespace pf::detail
