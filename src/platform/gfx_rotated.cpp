// Rotated sprites on SDL's software renderer. That renderer scales and turns
// a copy of the picture on every rotated draw; here each rotated frame is
// made once, by SDL's own rotation, and kept as a texture: later draws at the
// same whole-degree angle, size, centre and flip are plain blended copies.
// The cache is bounded by a memory cap and forgets the least recently used
// frames first. A frame is kept only when it comes again soon after it was
// first seen: one that turns on with every frame (a spinning shine) would
// only push the others out, and is left to SDL.
#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <list>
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

struct Cache {
  std::list<Entry> order;  // most recently used first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index;
  size_t bytes = 0;
  size_t cap = kDefaultCap;
  uint32_t generation = 0;  // of the renderer the textures belong to
  uint64_t hits = 0, misses = 0, firstSights = 0;
  // Frames seen once and left to SDL, the oldest forgotten first.
  std::unordered_map<Key, int, KeyHash> seen;
  std::vector<Key> seenRing;
  size_t seenNext = 0;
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

// Turns the frame with SDL's software renderer into a transparent surface.
// Drawn without blending, the surface takes the turned pixels exactly as
// SDL's rotation makes them (alpha included); the border that stayed fully
// transparent is then cut away.
bool Turn(PictureData& p, const Key& k, Entry& e) {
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
  return {c.order.size(), c.bytes, c.hits, c.misses, c.firstSights};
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
