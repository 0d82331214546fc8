// The 16-byte integrity trailer that ends level, save-slot and high-score
// files: the file size, then the position-weighted sum of the body bytes,
// each a little-endian 64-bit integer (the sign extension of a 32-bit value).
// It catches damaged or cut files; it is no protection.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/files.h"

// What CheckTrailer reports.
namespace TrailerCheck {
inline constexpr int32_t BadSum = 0;   // the weighted sum differs
inline constexpr int32_t BadSize = 1;  // the sum matches, the stored size does not
inline constexpr int32_t Valid = 2;    // both match
}  // namespace TrailerCheck

inline constexpr size_t kTrailerSize = 16;

// The sum over bytes [0, n) of position times byte (unsigned), wrapped to 32
// bits. The byte at position 0 adds nothing.
int32_t TrailerSum(const uint8_t* data, size_t n);

// The check of a whole file held in memory. A file shorter than the trailer
// is never valid (it reports BadSum).
int32_t CheckTrailerBytes(const pf::Bytes& file);

// The check of a file on disk; an unreadable file reports BadSum.
int32_t CheckTrailer(const std::string& path);

// Fills in the trailer of an existing file that ends with 16 placeholder
// bytes. Returns 0; a missing or too short file is left alone.
int32_t WriteTrailer(const std::string& path);

// For writers that build the file in memory: appends the trailer of body.
void AppendTrailer(pf::Bytes& body);
