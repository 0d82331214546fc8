/*
 * Turns byte buffers into little-endian values and text, and back. Numeric reads pass their bounds
 * check in Take before the position moves, and the float and counted-string forms build on
 * ReadI32. A reader owns its bytes or views a caller's, and its copies and moves go through
 * AdoptFrom to point data_ at the right buffer.
 */
#include "platform/stream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace pf {

ByteReader::ByteReader(Bytes data) : own_(std::move(data)), owns_(true) {
  data_ = own_.data();
  size_ = own_.size();
}

// Only a view: the caller's bytes must outlive this reader and its copies.
ByteReader::ByteReader(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}

// Call after own_ and owns_ are set: an owning reader must take its pointer from its own buffer,
// as the other's may be freed first.
void ByteReader::AdoptFrom(const ByteReader& other) {
  data_ = owns_ ? own_.data() : other.data_;
  size_ = other.size_;
  pos_ = other.pos_;
  failed_ = other.failed_;
}

ByteReader::ByteReader(const ByteReader& other) : own_(other.own_), owns_(other.owns_) { AdoptFrom(other); }

ByteReader::ByteReader(ByteReader&& other) noexcept : own_(std::move(other.own_)), owns_(other.owns_) {
  AdoptFrom(other);
  other = ByteReader();
}

ByteReader& ByteReader::operator=(const ByteReader& other) {
  if (this != &other) {
    own_ = other.own_;
    owns_ = other.owns_;
    AdoptFrom(other);
  }
  return *this;
}

ByteReader& ByteReader::operator=(ByteReader&& other) noexcept {
  if (this != &other) {
    own_ = std::move(other.own_);
    owns_ = other.owns_;
    AdoptFrom(other);
    other.own_.clear();
    other.owns_ = false;
    other.data_ = nullptr;
    other.size_ = other.pos_ = 0;
    other.failed_ = false;
  }
  return *this;
}

bool ByteReader::Take(size_t n) {
  // Comparing with Remaining() avoids the wrap that pos_ + n could suffer for a huge n.
  if (failed_ || n > Remaining()) {
    failed_ = true;
    return false;
  }
  return true;
}

uint8_t ByteReader::ReadU8() {
  if (!Take(1)) return 0;
  return data_[pos_++];
}

int32_t ByteReader::ReadI32() {
  if (!Take(4)) return 0;
  uint32_t v = 0;
  // Lowest byte first: 01 02 00 00 gives 1 + 2 * 256 = 513. Unsigned shifts let the fourth byte
  // reach the top bit.
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
  pos_ += 4;
  return static_cast<int32_t>(v);
}

int64_t ByteReader::ReadI64() {
  if (!Take(8)) return 0;
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
  pos_ += 8;
  return static_cast<int64_t>(v);
}

float ByteReader::ReadF32() {
  uint32_t bits = static_cast<uint32_t>(ReadI32());
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

std::string ByteReader::ReadCountedString() {
  int32_t n = ReadI32();
  if (failed_) return std::string();
  return ReadText(n);
}

std::string ByteReader::ReadLine() {
  std::string line;
  if (failed_) return line;
  while (pos_ < size_) {
    uint8_t c = data_[pos_++];
    // The terminator is consumed but not returned: "a\r\nb" gives "a", then "b".
    if (c == '\n' || c == 0) break;
    if (c != '\r') line += static_cast<char>(c);
  }
  return line;
}

std::string ByteReader::ReadText(int64_t n) {
  // Checked in 64 bits, before the count is narrowed to size_t.
  if (n < 0 || static_cast<uint64_t>(n) > Remaining()) {
    failed_ = true;
    return std::string();
  }
  // Catches a failure set by an earlier read, which the test above does not look at.
  if (!Take(static_cast<size_t>(n))) return std::string();
  std::string s(reinterpret_cast<const char*>(data_ + pos_), static_cast<size_t>(n));
  pos_ += static_cast<size_t>(n);
  return s;
}

void ByteWriter::WriteU8(uint8_t v) { data_.push_back(v); }

void ByteWriter::WriteI32(int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) data_.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void ByteWriter::WriteI64(int64_t v) {
  uint64_t u = static_cast<uint64_t>(v);
  for (int i = 0; i < 8; ++i) data_.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void ByteWriter::WriteF32(float v) {
  uint32_t bits;
  // Copies the bit pattern, so ReadF32 restores the same bits.
  std::memcpy(&bits, &v, sizeof bits);
  WriteI32(static_cast<int32_t>(bits));
}

void ByteWriter::WriteCountedString(std::string_view s) {
  // A 32-bit length cannot count more; the text is cut to what it can count.
  size_t n = std::min<size_t>(s.size(), static_cast<size_t>(std::numeric_limits<int32_t>::max()));
  WriteI32(static_cast<int32_t>(n));
  WriteText(s.substr(0, n));
}

void ByteWriter::WriteText(std::string_view s) { data_.insert(data_.end(), s.begin(), s.end()); }

void ByteWriter::WriteLine(std::string_view s) {
  WriteText(s);
  data_.push_back('\n');
}

}  // namespace pf
