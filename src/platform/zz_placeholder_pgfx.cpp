// Temporary stand-ins for functions other modules own (input, audio, files,
// embedded resources, text, numbers), so the video modules link and test on
// their own. Deleted when those modules land.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "platform/backend_internal.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/resources.h"
#include "platform/text.h"

namespace pf {
namespace {
std::string gFolder;
// The map lives inside the function, so it is built on the first call; code that registers data
// during static initialisation in another source file cannot reach it before it exists.
std::map<std::string, std::pair<const uint8_t*, size_t>>& EmbeddedMap() {
  static std::map<std::string, std::pair<const uint8_t*, size_t>> map;
  return map;
}
}  // namespace

void PollEvents() {}

namespace detail {
bool InputInit(Backend) { return true; }
void InputShutdown() {}
bool AudioInit(Backend) { return true; }
void AudioShutdown() {}
void ResetHeadlessInput() {}
void ResetHeadlessAudio() {}
}  // namespace detail

void SetGameFolder(const std::string& folder) { gFolder = folder; }
std::string GameFolder() { return gFolder; }

// Turns a game path into a disk path, or nullopt when it has a ".." step. Backslashes are changed
// first so the checks need to look for slashes only. With the folder "g", "data\a.png" gives
// "g/data/a.png"; "a/../b" is refused, while "a..b" passes. A path that starts with a slash is
// returned without the folder.
std::optional<std::string> ResolvePath(std::string_view gamePath) {
  std::string p(gamePath);
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  if (p == ".." || p.find("../") == 0 || p.find("/../") != std::string::npos ||
      (p.size() >= 3 && p.compare(p.size() - 3, 3, "/..") == 0)) {
    return std::nullopt;
  }
  if (!p.empty() && p[0] == '/') return p;
  return gFolder.empty() ? p : gFolder + "/" + p;
}

std::string Embedded(std::string_view name) { return std::string(kEmbeddedMark) + std::string(name); }

// Only the pointer and size are kept, so the bytes must outlive every later ReadSource.
// Registering a name again replaces its entry.
void RegisterEmbedded(std::string_view name, const uint8_t* data, size_t size) {
  EmbeddedMap()[std::string(name)] = {data, size};
}

std::optional<Bytes> ReadSource(std::string_view source) {
  if (source.substr(0, kEmbeddedMark.size()) == kEmbeddedMark) {
    auto it = EmbeddedMap().find(std::string(source.substr(kEmbeddedMark.size())));
    if (it == EmbeddedMap().end()) return std::nullopt;
    return Bytes(it->second.first, it->second.first + it->second.second);
  }
  std::optional<std::string> path = ResolvePath(source);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Cp1251ToUtf8(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c >= 0xC0) {
      // 0xC0 to 0xFF map in one run to U+0410 to U+044F, which always take two UTF-8 bytes: 0xC0
      // gives 0x410, written as 0xD0 0x90.
      const uint32_t cp = 0x410u + (c - 0xC0u);
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += '?';
    }
  }
  return out;
}

std::string Utf8ToCp1251(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (c < 0x80) out += static_cast<char>(c);
    else if ((c & 0xC0) != 0x80) out += '?';
  }
  return out;
}

int32_t ToInt(float v) {
  if (std::isnan(v)) return 0;
  // As a float this constant rounds up to 2147483648, hence ">=": a cast from that value would be
  // undefined.
  if (v >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace pf
