#include "world/trailer.h"

#include <optional>

namespace {

// The low 32 bits of the little-endian 64-bit value at p.
uint32_t Low32At(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Writes v as the 64-bit sign extension of a 32-bit value.
void PutSignExtended(uint8_t* p, int32_t v) {
  const uint64_t wide = static_cast<uint64_t>(static_cast<int64_t>(v));
  for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(wide >> (8 * i));
}

// Fills the last 16 bytes of a buffer from the body in front of them.
void FillTrailer(pf::Bytes& file) {
  const size_t body = file.size() - kTrailerSize;
  PutSignExtended(file.data() + body, static_cast<int32_t>(static_cast<uint32_t>(file.size())));
  PutSignExtended(file.data() + body + 8, TrailerSum(file.data(), body));
}

}  // namespace

int32_t TrailerSum(const uint8_t* data, size_t n) {
  // Unsigned arithmetic wraps modulo 2^32, the same as the two's-complement
  // sum it stands for.
  uint32_t sum = 0;
  for (size_t i = 0; i < n; ++i) sum += static_cast<uint32_t>(i) * data[i];
  return static_cast<int32_t>(sum);
}

int32_t CheckTrailerBytes(const pf::Bytes& file) {
  if (file.size() < kTrailerSize) return TrailerCheck::BadSum;
  const size_t body = file.size() - kTrailerSize;
  const uint32_t storedSize = Low32At(file.data() + body);
  const uint32_t storedSum = Low32At(file.data() + body + 8);
  if (storedSum != static_cast<uint32_t>(TrailerSum(file.data(), body)))
    return TrailerCheck::BadSum;
  if (storedSize != static_cast<uint32_t>(file.size())) return TrailerCheck::BadSize;
  return TrailerCheck::Valid;
}

int32_t CheckTrailer(const std::string& path) {
  std::optional<pf::Bytes> file = pf::ReadWholeFile(path);
  if (!file) return TrailerCheck::BadSum;
  return CheckTrailerBytes(*file);
}

int32_t WriteTrailer(const std::string& path) {
  std::optional<pf::Bytes> file = pf::ReadWholeFile(path);
  if (!file || file->size() < kTrailerSize) return 0;
  FillTrailer(*file);
  pf::WriteFileAtomic(path, *file);
  return 0;
}

void AppendTrailer(pf::Bytes& body) {
  body.resize(body.size() + kTrailerSize, 0);
  FillTrailer(body);
}
