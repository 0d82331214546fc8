// Shared between the platform's video modules only (pictures, display,
// drawing, headless recording); game code never includes it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx.h"
#include "platform/headless.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace pf {

// A loaded or created picture. The decoded pixels stay for the picture's whole
// life, so textures can be made again for every new renderer.
struct PictureData {
  std::string source;
  int imageW = 0;  // the whole decoded image
  int imageH = 0;
  int frameW = 0;
  int frameH = 0;
  int frames = 0;
  int columns = 0;  // frames in one row of the image
  float handleX = 0;
  float handleY = 0;
  bool filtered = false;
  std::vector<uint8_t> rgba;  // imageW * imageH * 4; empty for pictures loaded headless
  // No pixel is transparent (every alpha 255 once the mask colour is applied):
  // drawn without blending, from a texture in the frame's pixel format.
  bool opaque = false;

  // Textures for the renderer of generation textureGeneration, made on first
  // use, by [copy][mirror]. Copy 0: the pixels as they are; 1: alpha
  // thresholded at 128 for mask mode (an opaque picture needs only copy 0).
  // Mirror (kMirror* bits): 0 as loaded, 1 left to right, 2 top to bottom, 3
  // both; made only when a draw mirrors the picture. Each holds one texture of
  // the whole image, or one per frame when the image is larger than the
  // renderer allows.
  uint32_t textureGeneration = 0;
  std::vector<SDL_Texture*> textures[2][4];

  PictureData() = default;
  PictureData(const PictureData&) = delete;
  PictureData& operator=(const PictureData&) = delete;
  ~PictureData();
};

namespace detail {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// The renderer of the open display (null headless or while none is open) and
// a number that changes whenever the renderer is replaced or closed.
SDL_Renderer* Renderer();
uint32_t RendererGeneration();
int RendererMaxTextureSide();  // 0: no limit

// How the display's renderer is chosen. AsAsked: the player named one in
// SDL_RENDER_DRIVER. Software: SDL's software renderer with the window's
// pixels shown directly, when the machine has no graphics device, or the
// accelerated renderer failed, or OpenGL draws on a software rasteriser
// (glRenderer: its GL_RENDERER, "" when there is no OpenGL).
enum class RendererPath { Accelerated, Software, AsAsked };
bool IsSoftwareRasterizer(std::string_view glRenderer);
RendererPath ChooseRendererPath(std::string_view askedDriver, bool gpuDevice, bool acceleratedOpened,
                                std::string_view glRenderer);
// Makes the renderer for the window by that choice (tried once a run) and
// prints a line naming it when the choice is made. Null when none opens.
SDL_Renderer* CreateDisplayRenderer(SDL_Window* window);
void ForgetRendererChoice();

inline constexpr int kMirrorX = 1;
inline constexpr int kMirrorY = 2;

// The texture and source rectangle of one frame, mirrored by the kMirror*
// bits, made for the current renderer when needed. False when the frame
// cannot be drawn.
bool FrameTexture(PictureData& p, int frame, bool maskCopy, int mirror, SDL_Texture*& texture, PixelRect& source);
// One frame's pixels as ARGB, rows top to bottom (alpha thresholded at 128
// for the mask copy).
std::vector<uint32_t> FramePixels(const PictureData& p, int frame, bool maskCopy);

// The pixel format of the display's frame (the target every draw goes to).
uint32_t TargetPixelFormat();
// Whether the display draws through SDL's software renderer, which mirrors
// and rotates by copying pixels on every call: there mirrored textures and
// the rotated-frame cache take that work away.
bool SoftwareRendering();

// Rotated draws on the software renderer: each frame turned once per whole
// degree, scale and flip, kept least recently used first out within a
// memory cap. DrawRotated draws frame f of p as SDL's own rotation would at
// that angle (dst, centre and flip as for SDL_RenderCopyEx), tinted by
// (r, g, b) and blended by alpha: from the cache once the same turned frame
// was asked for recently before, else turned on the spot and not kept;
// false when it does not draw it (the caller draws through SDL).
bool DrawRotated(PictureData& p, int frame, bool maskCopy, int flip, float dstX, float dstY, float dstW,
                 float dstH, float centreX, float centreY, int degrees, int r, int g, int b, int alpha);
void ForgetRotated(const PictureData& p);  // the picture is going away
struct RotatedCacheStats {
  size_t entries = 0;
  size_t bytes = 0;
  uint64_t hits = 0;         // drawn from the cache
  uint64_t misses = 0;       // turned and kept
  uint64_t firstSights = 0;  // not asked for recently before: turned on the spot
  uint64_t leftToSdl = 0;    // first sights drawn by SDL's rotation (right angles, opaque pictures)
};
RotatedCacheStats RotatedCacheState();
size_t RotatedCacheCap();
void SetRotatedCacheCap(size_t bytes);
// Off: every mirrored and rotated draw goes through SDL as it is (for
// comparing with SDL's own pixels). On by default.
void UseSpriteCaches(bool on);
bool SpriteCachesOn();

// The built-in 8x8 font as a strip of 95 frames, characters 32..126.
const Picture& FontPicture();

// Headless recording.
void RecordDraw(headless::DrawCall call);
void RecordCls(int r, int g, int b);
void RecordPresent();

// Start values of the drawing state and of the picture-loading settings.
void ResetDrawingState();
void ResetPictureLoading();

}  // namespace detail
}  // namespace pf
