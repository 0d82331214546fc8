// Temporary stand-ins for the platform modules that the input and audio
// modules lean on but do not own (start-up, display, embedded files, text
// conversion, the checked float conversion). Removed when those land.
#include <SDL.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/backend_internal.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/numbers.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "platform/text.h"

namespace pf {
namespace {

Backend gBackend = Backend::Headless;
bool gVideo = false;
int gDisplayW = 0;
int gDisplayH = 0;
std::map<std::string, std::pair<const uint8_t*, size_t>> gEmbedded;

}  // namespace

namespace detail {

bool VideoInit(Backend backend) {
  if (backend == Backend::Sdl) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    gVideo = true;
  }
  return true;
}

void VideoShutdown() {
  if (gVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  gVideo = false;
  gDisplayW = gDisplayH = 0;
}

SDL_Window* Window() { return nullptr; }
int DisplayW() { return gDisplayW; }
int DisplayH() { return gDisplayH; }
void ResetHeadlessVideo() { gDisplayW = gDisplayH = 0; }

}  // namespace detail

bool InitPlatform(Backend backend) {
  ShutdownPlatform();
  gBackend = backend;
  if (backend == Backend::Sdl) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!detail::VideoInit(backend)) return false;
  if (!detail::InputInit(backend)) return false;
  return detail::AudioInit(backend);
}

void ShutdownPlatform() {
  detail::AudioShutdown();
  detail::InputShutdown();
  detail::VideoShutdown();
  gBackend = Backend::Headless;
}

Backend CurrentBackend() { return gBackend; }

bool OpenDisplay(int width, int height, bool, int) {
  gDisplayW = width;
  gDisplayH = height;
  return true;
}

void CloseDisplay() { gDisplayW = gDisplayH = 0; }

namespace headless {

void Reset() {
  detail::ResetHeadlessVideo();
  detail::ResetHeadlessInput();
  detail::ResetHeadlessAudio();
}

}  // namespace headless


}  // namespace pf
