/*
 * Keeps one process-wide map from slash-normalised names to byte ranges that the map does not own.
 * Registration and lookup share NameKey, so either slash form finds the same entry. ReadSource
 * strips the mark and copies the bytes out, or hands an unmarked source to ReadWholeFile.
 */
#include "platform/resources.h"

#include <map>

namespace pf {
namespace {

struct EmbeddedFile {
  std::string name;  // as registered
  const uint8_t* data = nullptr;
  size_t size = 0;
};

// Only the slashes change: "draw\a.png" and "draw/a.png" share a key, while names differing in
// letter case stay apart.
std::string NameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c == '\\') c = '/';
  }
  return key;
}

// Built on first use: generated files may register themselves from static
// initialisers that run before this file's globals would.
std::map<std::string, EmbeddedFile>& Registry() {
  static std::map<std::string, EmbeddedFile> registry;
  return registry;
}

}  // namespace

std::string Embedded(std::string_view name) { return std::string(kEmbeddedMark) + std::string(name); }

void RegisterEmbedded(std::string_view name, const uint8_t* data, size_t size) {
  // Registering an equal key again replaces the whole entry, name included. Null data is stored
  // with size 0.
  Registry()[NameKey(name)] = EmbeddedFile{std::string(name), data, data ? size : 0};
}

bool HasEmbedded(std::string_view name) { return Registry().count(NameKey(name)) != 0; }

std::optional<std::pair<const uint8_t*, size_t>> FindEmbedded(std::string_view name) {
  auto& registry = Registry();
  auto it = registry.find(NameKey(name));
  if (it == registry.end()) return std::nullopt;
  return std::make_pair(it->second.data, it->second.size);
}

std::vector<std::string> EmbeddedNames() {
  std::vector<std::string> names;
  for (const auto& [key, file] : Registry()) names.push_back(file.name);
  return names;
}

std::optional<Bytes> ReadSource(std::string_view source) {
  if (source.substr(0, kEmbeddedMark.size()) == kEmbeddedMark) {
    auto file = FindEmbedded(source.substr(kEmbeddedMark.size()));
    if (!file) return std::nullopt;
    return Bytes(file->first, file->first + file->second);
  }
  return ReadWholeFile(source);
}

}  // namespace pf
