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

RendererPath ChooseRendererPath(std::string_view askedDriver, bool acceleratedOpened, std::string_view glRenderer) {
  if (!askedDriver.empty()) return RendererPath::AsAsked;
  if (!acceleratedOpened || IsSoftwareRasterizer(glRenderer)) return RendererPath::Software;
  return RendererPath::Accelerated;
}

namespace {

// The decision of this run, once the accelerated renderer was tried: trying
// it again at every change of display mode would only repeat the answer.
bool gDecided = false;
RendererPath gPath = RendererPath::Accelerated;

// GL_RENDERER of the OpenGL context the renderer just made current; "" for a
// renderer that does not draw through OpenGL.
std::string GlRendererName(SDL_Renderer* r) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0 || info.name == nullptr) return {};
  if (std::string_view(info.name).substr(0, 6) != "opengl") return {};
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return {};
  const GLubyte* name = getString(GL_RENDERER);
  return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();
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
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (gDecided && gPath == RendererPath::Accelerated && r != nullptr) return r;
  const std::string gl = r != nullptr ? GlRendererName(r) : std::string();
  const std::string accelerated = r != nullptr ? NameOf(r) : "none";
  gPath = ChooseRendererPath(askedDriver, r != nullptr, gl);
  gDecided = true;
  if (gPath == RendererPath::Software) {
    if (r != nullptr) SDL_DestroyRenderer(r);
    r = CreateSoftware(window);
    std::printf("vorlen: renderer %s, window pixels shown directly (accelerated: %s%s%s)\n", NameOf(r),
                accelerated.c_str(), gl.empty() ? "" : " on ", gl.c_str());
  } else {
    std::printf("vorlen: renderer %s%s%s\n", accelerated.c_str(), gl.empty() ? "" : " on ", gl.c_str());
  }
  std::fflush(stdout);
  return r;
}

void ForgetRendererChoice() { gDecided = false; }

}  // namespace pf::detail
