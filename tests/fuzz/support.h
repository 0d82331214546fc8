// Shared set-up of the fuzz targets: the headless platform on a manual clock,
// a temporary game folder holding a main world "0" and a temporary per-user
// folder, and every global at its start value before each input.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/files.h"

namespace fuzz {

// Sets the game up once, then puts every global back to its start for this
// input (world 0 current, saving on, no slot selected).
void Prepare();

// Writes bytes as a file of the game folder (a relative path with slashes)
// or of the per-user folder (relative to AppDataDir, with backslashes),
// creating its folders.
void WriteGameFile(const std::string& relative, const uint8_t* data, size_t size);
void WriteUserFile(const std::string& relative, const pf::Bytes& bytes);

// The input as it is, and the input as the body of a file with a correct
// integrity trailer, so that the readers behind the check get to work.
pf::Bytes AsIs(const uint8_t* data, size_t size);
pf::Bytes WithTrailer(const uint8_t* data, size_t size);

}  // namespace fuzz
