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

std::string Embedded(std::string_view name) { return std::string(kEmbeddedMark) + std::string(name); }

void RegisterEmbedded(std::string_view name, const uint8_t* data, size_t size) {
  gEmbedded[std::string(name)] = {data, size};
}

std::optional<Bytes> ReadSource(std::string_view source) {
  if (source.substr(0, kEmbeddedMark.size()) == kEmbeddedMark) {
    auto it = gEmbedded.find(std::string(source.substr(kEmbeddedMark.size())));
    if (it == gEmbedded.end()) return std::nullopt;
    return Bytes(it->second.first, it->second.first + it->second.second);
  }
  std::ifstream in{std::string(source), std::ios::binary};
  if (!in) return std::nullopt;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Utf8ToCp1251(std::string_view s) {
  std::string out;
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<uint8_t>(s[i]);
    uint32_t cp = 0;
    size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out += '?';
      ++i;
      continue;
    }
    cp = len == 1 ? b : b & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<uint8_t>(s[i + k]) & 0x3F);
    i += len;
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp >= 0x410 && cp <= 0x44F) out += static_cast<char>(0xC0 + (cp - 0x410));
    else if (cp == 0x401) out += static_cast<char>(0xA8);
    else if (cp == 0x451) out += static_cast<char>(0xB8);
    else out += '?';
  }
  return out;
}

int32_t ToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

int32_t ToInt(float v) { return ToInt(static_cast<double>(v)); }

}  // namespace pf
