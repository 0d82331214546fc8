// The display: the window, its renderer and the persistent frame it draws
// into, the mode test, presenting with 60 Hz pacing, and read-back.
//
// All drawing goes to a target texture of the display's size; a present copies
// it to the window. So the frame persists: a pass that presents without
// drawing shows the last frame again.
#include <SDL.h>

#include <functional>
#include <string>
#include <utility>

#include "platform/backend_internal.h"
#include "platform/clock.h"
#include "platform/frame_pacer.h"
#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/picture_decode.h"
#include "platform/text.h"

namespace pf {
namespace {

bool gHeadless = true;
std::function<void(int)> gPresentHook;
int gPresentsShown = 0;
bool gVideoStarted = false;  // SDL's video subsystem, started by VideoInit
SDL_Window* gWindow = nullptr;
SDL_Renderer* gRenderer = nullptr;
SDL_Texture* gTarget = nullptr;
uint32_t gGeneration = 1;
int gMaxTextureSide = 0;
bool gOpen = false;
int gWidth = 0;
int gHeight = 0;
// The window that shows the frame: the display's size, or the desktop's for
// a full screen without a mode of the display's size.
int gWindowW = 0;
int gWindowH = 0;
// Headless: the desktop, and whether it offers modes of the game's sizes.
int gHeadlessDesktopW = 1024;
int gHeadlessDesktopH = 768;
bool gHeadlessGameModes = true;
std::string gTitle;  // code page 1251
detail::FramePacer gPacer;

bool DepthMatches(Uint32 format, int depth) {
  if (depth == 0) return true;
  const int bits = SDL_BITSPERPIXEL(format);
  const int bytes = SDL_BYTESPERPIXEL(format);
  if (depth == 32) return bytes == 4;  // 24 bits of colour in 32 count as 32
  if (depth == 16) return bits == 16 || bits == 15;
  return bits == depth;
}

// A mode of the first display with that size and depth, 60 Hz when offered.
bool FindMode(int width, int height, int depth, SDL_DisplayMode& found) {
  const int count = SDL_GetNumDisplayModes(0);
  bool any = false;
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
    if (m.w != width || m.h != height || !DepthMatches(m.format, depth)) continue;
    if (!any || m.refresh_rate == 60) found = m;
    any = true;
    if (m.refresh_rate == 60) break;
  }
  return any;
}

// The frame's pixel format: the window's own when it is a plain 32-bit one,
// so that presenting is a straight copy; else ARGB.
Uint32 TargetFormat() {
  const Uint32 window = gWindow != nullptr ? SDL_GetWindowPixelFormat(gWindow) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
  switch (window) {
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888:
    case SDL_PIXELFORMAT_BGR888:
    case SDL_PIXELFORMAT_ABGR8888:
      return window;
    default:
      return SDL_PIXELFORMAT_ARGB8888;
  }
}

void DestroyDisplay() {
  if (gTarget != nullptr) SDL_DestroyTexture(gTarget);
  if (gRenderer != nullptr) SDL_DestroyRenderer(gRenderer);  // takes every picture texture with it
  if (gWindow != nullptr) SDL_DestroyWindow(gWindow);
  gTarget = nullptr;
  gRenderer = nullptr;
  gWindow = nullptr;
  ++gGeneration;
  gMaxTextureSide = 0;
}

std::vector<uint32_t> ReadPixels(bool fromWindow) {
  if (gRenderer == nullptr) return {};
  int w = gWidth;
  int h = gHeight;
  if (fromWindow) {
    SDL_SetRenderTarget(gRenderer, nullptr);
    SDL_GetRendererOutputSize(gRenderer, &w, &h);
  }
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  const bool ok = SDL_RenderReadPixels(gRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
  if (fromWindow) SDL_SetRenderTarget(gRenderer, gTarget);
  if (!ok) return {};
  return pixels;
}


// Where the frame is shown in a window of size (ww, wh): as large as fits,
// keeping its shape, centred. A window of the frame's own size shows it 1:1.
SDL_Rect FrameRectIn(int ww, int wh) {
  SDL_Rect r{0, 0, ww, wh};
  if (gWidth <= 0 || gHeight <= 0 || ww <= 0 || wh <= 0) return r;
  if (static_cast<int64_t>(ww) * gHeight > static_cast<int64_t>(wh) * gWidth) {
    r.w = static_cast<int>(static_cast<int64_t>(wh) * gWidth / gHeight);
  } else {
    r.h = static_cast<int>(static_cast<int64_t>(ww) * gHeight / gWidth);
  }
  r.x = (ww - r.w) / 2;
  r.y = (wh - r.h) / 2;
  return r;
}

// The frame's place in window coordinates (those of the pointer events).
SDL_Rect FrameRectInWindow() {
  int ww = gWindowW, wh = gWindowH;
  if (gWindow != nullptr) SDL_GetWindowSize(gWindow, &ww, &wh);
  return FrameRectIn(ww, wh);
}

// The desktop's size, where a full screen without a mode of its own size goes.
bool DesktopSize(int& w, int& h) {
  if (gHeadless) {
    w = gHeadlessDesktopW;
    h = gHeadlessDesktopH;
    return true;
  }
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0) return false;
  w = desktop.w;
  h = desktop.h;
  return true;
}

// The window of a display of width x height. A full screen without a mode
// of exactly that size covers the desktop, and the window is made that large
// from the start: asking for full screen only marks the window, and without a
// window manager (a bare X server) nothing would resize it, while the
// renderer would take it for the desktop's size and draw beyond its edges.
void ChooseWindowSize(int width, int height, bool fullScreen, bool exactMode) {
  gWindowW = width;
  gWindowH = height;
  if (fullScreen && !exactMode) DesktopSize(gWindowW, gWindowH);
}

}  // namespace

namespace detail {

bool VideoInit(Backend backend) {
  gHeadless = backend == Backend::Headless;
  gOpen = false;
  gWidth = gHeight = 0;
  gPacer = FramePacer{};
  ResetDrawingState();
  ResetPictureLoading();
  if (gHeadless) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  gVideoStarted = true;
  return true;
}

void VideoShutdown() {
  CloseDisplay();
  if (gVideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  gVideoStarted = false;
  gHeadless = true;
  ForgetRendererChoice();
}

SDL_Window* Window() { return gWindow; }
int DisplayW() { return gOpen ? gWidth : 0; }
int DisplayH() { return gOpen ? gHeight : 0; }

void WindowToDisplay(int& x, int& y) {
  const SDL_Rect r = FrameRectInWindow();
  if (r.w <= 0 || r.h <= 0 || (r.w == gWidth && r.h == gHeight && r.x == 0 && r.y == 0)) return;
  x = static_cast<int>(static_cast<int64_t>(x - r.x) * gWidth / r.w);
  y = static_cast<int>(static_cast<int64_t>(y - r.y) * gHeight / r.h);
}

void DisplayToWindow(int& x, int& y) {
  const SDL_Rect r = FrameRectInWindow();
  if (gWidth <= 0 || gHeight <= 0) return;
  x = r.x + static_cast<int>(static_cast<int64_t>(x) * r.w / gWidth);
  y = r.y + static_cast<int>(static_cast<int64_t>(y) * r.h / gHeight);
}
SDL_Renderer* Renderer() { return gRenderer; }
uint32_t RendererGeneration() { return gGeneration; }
int RendererMaxTextureSide() { return gMaxTextureSide; }

uint32_t TargetPixelFormat() {
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (gTarget != nullptr) SDL_QueryTexture(gTarget, &format, nullptr, nullptr, nullptr);
  return format;
}

bool SoftwareRendering() {
  static uint32_t known = 0;  // the generation the answer is for
  static bool software = false;
  if (known != gGeneration) {
    SDL_RendererInfo info;
    software = gRenderer != nullptr && SDL_GetRendererInfo(gRenderer, &info) == 0 && info.name != nullptr &&
               std::string_view(info.name) == "software";
    known = gGeneration;
  }
  return software;
}

}  // namespace detail

bool DisplayModeExists(int width, int height, int depth) {
  if (gHeadless) {
    const bool gameSize = (width == 640 && height == 480) || (width == 800 && height == 600) ||
                          (width == 1024 && height == 768);
    const bool desktopSize = width == gHeadlessDesktopW && height == gHeadlessDesktopH;
    return (desktopSize || (gHeadlessGameModes && gameSize)) && (depth == 0 || depth == 16 || depth == 32);
  }
  if (!gVideoStarted) return false;
  SDL_DisplayMode m;
  return FindMode(width, height, depth, m);
}

bool OpenDisplay(int width, int height, bool fullScreen, int depth) {
  if (width <= 0 || height <= 0 || width > detail::kMaxPictureSide || height > detail::kMaxPictureSide) {
    return false;
  }
  CloseDisplay();
  gPacer = detail::FramePacer{};
  if (gHeadless) {
    ChooseWindowSize(width, height, fullScreen, fullScreen && DisplayModeExists(width, height, depth));
    gOpen = true;
    gWidth = width;
    gHeight = height;
    return true;
  }
  if (!gVideoStarted) return false;
  SDL_DisplayMode mode{};
  // Without a full-screen mode of exactly this size, the display fills the
  // desktop instead and the frame is shown scaled, with bars at the sides.
  const bool exactMode = fullScreen && FindMode(width, height, depth, mode);
  ChooseWindowSize(width, height, fullScreen, exactMode);

  const std::string title = Cp1251ToUtf8(gTitle);
  // A full-screen window starts at the corner: without a window manager
  // nothing would move it there.
  const int at = fullScreen ? 0 : SDL_WINDOWPOS_CENTERED;
  gWindow = SDL_CreateWindow(title.c_str(), at, at, gWindowW, gWindowH, SDL_WINDOW_HIDDEN);
  bool ok = gWindow != nullptr;
  if (ok && exactMode) {
    ok = SDL_SetWindowDisplayMode(gWindow, &mode) == 0 && SDL_SetWindowFullscreen(gWindow, SDL_WINDOW_FULLSCREEN) == 0;
  } else if (ok && fullScreen) {
    ok = SDL_SetWindowFullscreen(gWindow, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
  }
  if (ok) {
    SDL_ShowWindow(gWindow);
    gRenderer = detail::CreateDisplayRenderer(gWindow);
    ok = gRenderer != nullptr;
  }
  if (ok) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(gRenderer, &info) == 0) {
      const int side = info.max_texture_width < info.max_texture_height ? info.max_texture_width
                                                                          : info.max_texture_height;
      gMaxTextureSide = side > 0 ? side : 0;
    }
    gTarget = SDL_CreateTexture(gRenderer, TargetFormat(), SDL_TEXTUREACCESS_TARGET, width, height);
    ok = gTarget != nullptr && SDL_SetTextureBlendMode(gTarget, SDL_BLENDMODE_NONE) == 0 &&
         SDL_SetRenderTarget(gRenderer, gTarget) == 0;
  }
  if (!ok) {
    DestroyDisplay();
    return false;
  }
  ++gGeneration;  // a new renderer: every picture makes its textures again
  SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
  SDL_RenderClear(gRenderer);
  gOpen = true;
  gWidth = width;
  gHeight = height;
  return true;
}

void CloseDisplay() {
  if (gWindow != nullptr || gRenderer != nullptr) DestroyDisplay();
  gOpen = false;
  gWidth = gHeight = 0;
  gWindowW = gWindowH = 0;
}

FramePlacement ShownFrame() {
  FramePlacement f;
  if (!gOpen) return f;
  f.windowW = gWindowW;
  f.windowH = gWindowH;
  if (gWindow != nullptr) SDL_GetWindowSize(gWindow, &f.windowW, &f.windowH);
  const SDL_Rect r = FrameRectIn(f.windowW, f.windowH);
  f.x = r.x;
  f.y = r.y;
  f.w = r.w;
  f.h = r.h;
  return f;
}

bool DisplayIsOpen() { return gOpen; }
int DisplayWidth() { return gOpen ? gWidth : 0; }
int DisplayHeight() { return gOpen ? gHeight : 0; }

void SetWindowTitle(std::string_view title) {
  gTitle = std::string(title);
  if (gWindow != nullptr) SDL_SetWindowTitle(gWindow, Cp1251ToUtf8(gTitle).c_str());
}

std::string WindowTitle() {
  if (gWindow != nullptr) return Utf8ToCp1251(SDL_GetWindowTitle(gWindow));
  return gTitle;
}

void SetFixedWindowStyle() {
  if (gWindow == nullptr) return;
  SDL_SetWindowResizable(gWindow, SDL_FALSE);
  SDL_SetWindowBordered(gWindow, SDL_TRUE);
}

namespace {

void Present(bool paced) {
  if (gHeadless) {
    detail::RecordPresent();
  } else if (gRenderer != nullptr) {
    if (paced) {
      if (!ManualClock()) {
        for (int32_t wait = detail::PacerWait(gPacer, MilliSecs()); wait > 0;
             wait = detail::PacerWait(gPacer, MilliSecs())) {
          Delay(wait);
        }
      }
      detail::PacerPresented(gPacer, MilliSecs());
    }
    SDL_SetRenderTarget(gRenderer, nullptr);
    int ow = gWidth, oh = gHeight;
    SDL_GetRendererOutputSize(gRenderer, &ow, &oh);
    const SDL_Rect dst = FrameRectIn(ow, oh);
    if (dst.w != ow || dst.h != oh) {
      SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
      SDL_RenderClear(gRenderer);  // the bars beside a scaled frame
    }
    SDL_RenderCopy(gRenderer, gTarget, nullptr, &dst);
    SDL_RenderPresent(gRenderer);
    SDL_SetRenderTarget(gRenderer, gTarget);
  }
  ++gPresentsShown;
  if (gPresentHook) gPresentHook(gPresentsShown);
  PollEvents();
}

}  // namespace

namespace headless {

void SetDesktop(int width, int height, bool gameModes) {
  gHeadlessDesktopW = width;
  gHeadlessDesktopH = height;
  gHeadlessGameModes = gameModes;
}

}  // namespace headless

void Flip() { Present(true); }
void FlipNow() { Present(false); }
void SetPresentHook(std::function<void(int)> hook) {
  gPresentHook = std::move(hook);
  gPresentsShown = 0;
}

std::vector<uint32_t> ReadDisplayPixels() { return ReadPixels(false); }
std::vector<uint32_t> ReadWindowPixels() { return ReadPixels(true); }

}  // namespace pf
