// Files built into the program, registered by relative path ("draw\font.png")
// and opened by name. A source string that starts with kEmbeddedMark names an
// embedded file; such a name never falls back to a file on disk.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace pf {

inline constexpr std::string_view kEmbeddedMark = "res:";

// "res:" + name: the source string for an embedded file.
std::string Embedded(std::string_view name);

// Registers bytes that live as long as the program (no copy is made).
void RegisterEmbedded(std::string_view name, const uint8_t* data, size_t size);
bool HasEmbedded(std::string_view name);
// Names are compared with backslashes and slashes alike.
std::optional<std::pair<const uint8_t*, size_t>> FindEmbedded(std::string_view name);
// The names as registered, in the byte order of their slash forms.
std::vector<std::string> EmbeddedNames();

// Reads a source: an embedded file ("res:...") or a game path on disk.
std::optional<Bytes> ReadSource(std::string_view source);

}  // namespace pf
