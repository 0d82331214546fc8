// Which renderer draws the display. A machine with a graphics card keeps SDL's
// accelerated renderer. Without one, SDL's OpenGL renderer runs on a software
// rasteriser (Mesa's llvmpipe and kin), which costs several times what SDL's
// own software renderer does; there the software renderer is used, and the
// window's pixels are shown directly rather than through an OpenGL texture.
// A renderer the player names in SDL_RENDER_DRIVER is always used as asked.
#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/gfx_internal.h"

namespace pf::detail {

bool IsSoftwareRasterizer(std::string_view glRenderer) {
  std::string lower(glRenderer);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  static constexpr std::array<std::string_view, 9> kNames = {
      "llvmpipe", "softpipe", "swrast", "software", "lavapipe", "swiftshader", "gdi generic",
      "basic render driver", "softrast"};
  return std::any_of(kNames.begin(), kNames.end(),
                     [&](std::string_view n) { return lower.find(n) != std::string::npos; });
}

RendererPath ChooseRendererPath(std::string_view askedDriver, bool gpuDevice, bool acceleratedOpened,
                                std::string_view glRenderer) {
  if (!askedDriver.empty()) return RendererPath::AsAsked;
  if (!gpuDevice || !acceleratedOpened || IsSoftwareRasterizer(glRenderer)) return RendererPath::Software;
  return RendererPath::Accelerated;
}

namespace {

// The decision of this run, once the accelerated renderer was tried: trying
// it again at every change of display mode would only repeat the answer.
bool gDecided = false;
RendererPath gPath = RendererPath::Accelerated;

// GL_RENDERER of a bare OpenGL context on a hidden window of its own, with
// whether one opened. A bare context is much cheaper to make than SDL's
// OpenGL renderer (no shaders to compile), and the game's window never
// becomes an OpenGL window when it is not to draw through OpenGL.
std::string ProbeGlRenderer(bool& opened) {
  opened = false;
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (probe == nullptr) return {};
  std::string name;
  SDL_GLContext context = SDL_GL_CreateContext(probe);
  if (context != nullptr) {
    opened = true;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* text = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    if (text != nullptr) name = reinterpret_cast<const char*>(text);
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(probe);
  return name;
}

// Whether the machine may have a graphics card. On Linux every hardware
// OpenGL driver works through a device node (/dev/dri, or NVIDIA's own);
// without one, OpenGL can only be a software rasteriser, and finding its name
// would load it (tens of megabytes that stay mapped) for nothing.
bool MayHaveGpu() {
#ifdef __linux__
  std::error_code e;
  return std::filesystem::exists("/dev/dri", e) || std::filesystem::exists("/dev/nvidiactl", e) ||
         std::filesystem::exists("/dev/nvidia0", e);
#else
  return true;
#endif
}

const char* NameOf(SDL_Renderer* r) {
  SDL_RendererInfo info;
  if (r == nullptr || SDL_GetRendererInfo(r, &info) != 0 || info.name == nullptr) return "none";
  return info.name;
}

SDL_Renderer* CreateSoftware(SDL_Window* window) {
  // The hint is read when the window's pixels are first asked for, so it is
  // set before the renderer is made; one set in the environment still wins.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

SDL_Renderer* CreateDisplayRenderer(SDL_Window* window) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const std::string_view askedDriver = asked != nullptr ? asked : "";
  if (!askedDriver.empty()) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!gDecided || gPath != RendererPath::AsAsked) {
      std::printf("vorlen: renderer %s (SDL_RENDER_DRIVER %s)\n", NameOf(r), asked);
      std::fflush(stdout);
    }
    gDecided = true;
    gPath = RendererPath::AsAsked;
    return r;
  }
  if (gDecided && gPath == RendererPath::Software) return CreateSoftware(window);
  if (gDecided) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (r != nullptr) return r;
  }
  const bool gpu = MayHaveGpu();
  bool glOpened = false;
  const std::string gl = gpu ? ProbeGlRenderer(glOpened) : std::string();
  // A software rasteriser is known without making the accelerated renderer;
  // otherwise it is tried (it may also draw through another interface than
  // OpenGL), and its failure too gives the software renderer.
  SDL_Renderer* r = nullptr;
  gPath = ChooseRendererPath(askedDriver, gpu, true, gl);
  if (gPath == RendererPath::Accelerated) {
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    gPath = ChooseRendererPath(askedDriver, gpu, r != nullptr, gl);
  }
  gDecided = true;
  std::string found = "no graphics device";
  if (gpu) found = glOpened ? "OpenGL on " + (gl.empty() ? std::string("an unnamed renderer") : gl) : "no OpenGL";
  if (gPath == RendererPath::Software) {
    if (r != nullptr) SDL_DestroyRenderer(r);
    r = CreateSoftware(window);
    std::printf("vorlen: renderer %s, the window's pixels shown directly (%s)\n", NameOf(r), found.c_str());
  } else {
    std::printf("vorlen: renderer %s (%s)\n", NameOf(r), found.c_str());
  }
  std::fflush(stdout);
  return r;
}

void ForgetRendererChoice() { gDecided = false; }

}  // namespace pf::detail
