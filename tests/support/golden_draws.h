// Golden files of recorded draw calls: one call a line (kind, source, frame,
// x, y, w, h, scale, rotation, colour, alpha), compared line by line with a
// file kept beside the test. When a drawing changes on purpose, write the
// files anew from a run with VORLEN_UPDATE_GOLDEN=1 and look at the
// difference before committing it.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/headless.h"

namespace testsupport {

// Names for pictures that have no source of their own (made in the test).
using PictureNames = std::map<const pf::PictureData*, std::string>;

// One line per call. A picture's source is its name in names when it has
// one there, else its source, else "-".
std::string DrawCallLines(const std::vector<pf::headless::DrawCall>& calls,
                          const PictureNames& names = {});

// Compares text with the file, line by line (writes the file instead when
// VORLEN_UPDATE_GOLDEN is 1).
void ExpectGoldenFile(const std::filesystem::path& file, const std::string& text);

}  // namespace testsupport
