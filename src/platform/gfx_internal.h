// Shared between the platform's video modules only (pictures, display,
// drawing, headless recording); game code never includes it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/headless.h"

struct SDL_Renderer;
struct SDL_Texture;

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

  // Textures for the renderer of generation textureGeneration, made on first
  // use: [0] the pixels as they are, [1] the copy with alpha thresholded at
  // 128 for mask mode. Each holds one texture of the whole image, or one per
  // frame when the image is larger than the renderer allows.
  uint32_t textureGeneration = 0;
  std::vector<SDL_Texture*> textures[2];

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

// The texture and source rectangle of one frame, made for the current
// renderer when needed. False when the frame cannot be drawn.
bool FrameTexture(PictureData& p, int frame, bool maskCopy, SDL_Texture*& texture, PixelRect& source);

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
