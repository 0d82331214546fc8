// Bounded little-endian byte streams over a byte buffer. Reading past the end
// sets a failed state and gives zeros; it never reads outside the buffer.
// The failed state sticks: once set, every later read gives zeros or "".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace pf {

class ByteReader {
 public:
  ByteReader() = default;
  explicit ByteReader(Bytes data);
  ByteReader(const uint8_t* data, size_t size);
  // A reader that owns its bytes keeps pointing at its own copy.
  ByteReader(const ByteReader& other);
  ByteReader(ByteReader&& other) noexcept;
  ByteReader& operator=(const ByteReader& other);
  ByteReader& operator=(ByteReader&& other) noexcept;

  uint8_t ReadU8();
  int32_t ReadI32();
  int64_t ReadI64();
  float ReadF32();
  // A 32-bit length, then that many 8-bit characters. A negative length or one
  // larger than what remains fails without allocating.
  std::string ReadCountedString();
  // Text up to a line feed, a zero byte or the end; carriage returns dropped.
  // At the end of the data, gives "" and Eof() holds (not a failure, so text
  // can be read line by line until Eof()).
  std::string ReadLine();
  // Exactly n bytes of text (fails when fewer remain).
  std::string ReadText(int64_t n);

  bool Failed() const { return failed_; }
  bool Eof() const { return pos_ >= size_; }
  size_t Position() const { return pos_; }
  size_t Remaining() const { return size_ - pos_; }
  size_t Size() const { return size_; }
  const uint8_t* Data() const { return data_; }

 private:
  bool Take(size_t n);
  void AdoptFrom(const ByteReader& other);
  Bytes own_;
  bool owns_ = false;  // data_ points into own_
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t pos_ = 0;
  bool failed_ = false;
};

class ByteWriter {
 public:
  void WriteU8(uint8_t v);
  void WriteI32(int32_t v);
  void WriteI64(int64_t v);
  void WriteF32(float v);
  void WriteCountedString(std::string_view s);
  void WriteText(std::string_view s);
  void WriteLine(std::string_view s);  // the text and a line feed
  const Bytes& Data() const { return data_; }
  Bytes& Data() { return data_; }

 private:
  Bytes data_;
};

}  // namespace pf
