// Reads the size of a PNG, JPEG or BMP from its header, and decodes a PNG
// for the contact sheets.
#pragma once
#include <optional>
#include <utility>

#include "canvas.h"
#include "output.h"

namespace ag {

std::optional<std::pair<int, int>> ImageSize(const Bytes& data);
std::optional<Canvas> DecodePng(const Bytes& data);

}  // namespace ag
