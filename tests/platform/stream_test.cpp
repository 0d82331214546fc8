/*
 * Checks a reader and a writer of little-endian binary data. The reader moves a position through
 * its bytes; a request for more than is left gives zero or empty text and sets a failure flag that
 * blocks later reads. Reaching the end is a separate condition and no failure in itself. The bytes
 * carry no type marks, so values must be read back in the order they were written.
 */
#include "platform/stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

pf::Bytes BytesOf(std::string_view s) { return pf::Bytes(s.begin(), s.end()); }

}  // namespace

TEST(Stream, ReadsLittleEndianValues) {
  // The last byte of the i64 is 0x81, so its sign bit is set and a reader that loses the top byte
  // or the sign is caught.
  const pf::Bytes data = {0x7F,                                            // u8
                          0x78, 0x56, 0x34, 0x12,                          // i32 0x12345678
                          0xFE, 0xFF, 0xFF, 0xFF,                          // i32 -2
                          0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x81,  // i64
                          0x00, 0x00, 0xC0, 0x3F,                          // f32 1.5
                          0x00, 0x00, 0x80, 0xFF};                         // f32 -inf
  pf::ByteReader r(data);
  EXPECT_EQ(r.ReadU8(), 0x7F);
  EXPECT_EQ(r.ReadI32(), 0x12345678);
  EXPECT_EQ(r.ReadI32(), -2);
  EXPECT_EQ(r.ReadI64(), static_cast<int64_t>(0x8102030405060708ull));
  EXPECT_EQ(r.ReadF32(), 1.5f);
  EXPECT_EQ(r.ReadF32(), -std::numeric_limits<float>::infinity());
  EXPECT_FALSE(r.Failed());
  EXPECT_TRUE(r.Eof());
}

TEST(Stream, WriterMirrorsReader) {
  pf::ByteWriter w;
  w.WriteU8(200);
  w.WriteI32(std::numeric_limits<int32_t>::min());
  w.WriteI64(-1234567890123456789);
  w.WriteF32(-0.25f);
  w.WriteCountedString("\xc0\xe1 b");
  w.WriteCountedString("");
  w.WriteLine("first");
  w.WriteText("tail");
  // A counted string costs 4 length bytes plus its text, a line its text plus one line feed, and
  // plain text nothing extra: 39 bytes in all. That is why ReadText below must be told the length
  // 4.
  EXPECT_EQ(w.Data().size(), 1u + 4 + 8 + 4 + (4 + 4) + 4 + 6 + 4);

  pf::ByteReader r(w.Data());
  EXPECT_EQ(r.ReadU8(), 200);
  EXPECT_EQ(r.ReadI32(), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(r.ReadI64(), -1234567890123456789);
  EXPECT_EQ(r.ReadF32(), -0.25f);
  EXPECT_EQ(r.ReadCountedString(), "\xc0\xe1 b");
  EXPECT_EQ(r.ReadCountedString(), "");
  EXPECT_EQ(r.ReadLine(), "first");
  EXPECT_EQ(r.ReadText(4), "tail");
  EXPECT_FALSE(r.Failed());
  EXPECT_TRUE(r.Eof());
}

TEST(Stream, TruncatedReadsFailWithZeros) {
  struct Case {
    const char* what;
    size_t available;
    int read;  // 1: u8, 4: i32, 8: i64, 5: f32
  };
  const Case cases[] = {{"u8 of nothing", 0, 1}, {"i32 of 3", 3, 4}, {"i64 of 7", 7, 8}, {"f32 of 2", 2, 5}};
  for (const Case& c : cases) {
    // The filler is not zero, so a value pieced together from the bytes that are there would show.
    // The position must also stay at 0.
    const pf::Bytes data(c.available, 0xAB);
    pf::ByteReader r(data.data(), data.size());
    int64_t v = c.read == 1 ? r.ReadU8() : c.read == 4 ? r.ReadI32() : c.read == 8 ? r.ReadI64() : int64_t(r.ReadF32());
    EXPECT_EQ(v, 0) << c.what;
    EXPECT_TRUE(r.Failed()) << c.what;
    EXPECT_EQ(r.Position(), 0u) << c.what;
  }
}

TEST(Stream, FailureSticks) {
  pf::ByteReader r(pf::Bytes{1, 2, 3, 4, 5});
  EXPECT_EQ(r.ReadI64(), 0);
  EXPECT_TRUE(r.Failed());
  // Later reads that would fit still give nothing, so a damaged record cannot
  // be read half-way as something else.
  EXPECT_EQ(r.ReadU8(), 0);
  EXPECT_EQ(r.ReadLine(), "");
  EXPECT_EQ(r.ReadText(1), "");
  EXPECT_TRUE(r.Failed());
}

TEST(Stream, CountedStringLengthsAreChecked) {
  struct Case {
    const char* what;
    pf::Bytes data;
    bool fails;
    std::string text;
  };
  // The length is a signed 32-bit value: four 0xFF bytes mean -1, and 0x7F on top means
  // 2147483647, which would overflow a 32-bit sum with the position. A zero byte inside the text
  // does not end it.
  const Case cases[] = {
      {"exact", {3, 0, 0, 0, 'a', 'b', 'c'}, false, "abc"},
      {"zero", {0, 0, 0, 0}, false, ""},
      {"one too long", {4, 0, 0, 0, 'a', 'b', 'c'}, true, ""},
      {"negative", {0xFF, 0xFF, 0xFF, 0xFF, 'a'}, true, ""},
      {"huge", {0xFF, 0xFF, 0xFF, 0x7F, 'a'}, true, ""},
      {"length cut short", {3, 0}, true, ""},
      {"with a zero byte", {3, 0, 0, 0, 'a', 0, 'c'}, false, std::string("a\0c", 3)},
  };
  for (const Case& c : cases) {
    pf::ByteReader r(c.data);
    EXPECT_EQ(r.ReadCountedString(), c.text) << c.what;
    EXPECT_EQ(r.Failed(), c.fails) << c.what;
  }
}

TEST(Stream, ReadTextChecksItsLength) {
  pf::ByteReader r(BytesOf("hello"));
  EXPECT_EQ(r.ReadText(0), "");
  EXPECT_EQ(r.ReadText(2), "he");
  EXPECT_FALSE(r.Failed());
  EXPECT_EQ(r.ReadText(4), "");
  EXPECT_TRUE(r.Failed());

  pf::ByteReader neg(BytesOf("hello"));
  EXPECT_EQ(neg.ReadText(-1), "");
  EXPECT_TRUE(neg.Failed());

  pf::ByteReader big(BytesOf("hello"));
  // The largest length there is: position plus length would overflow, so it has to be refused
  // without relying on that sum.
  EXPECT_EQ(big.ReadText(std::numeric_limits<int64_t>::max()), "");
  EXPECT_TRUE(big.Failed());
}

TEST(Stream, LinesEndAtLineFeedZeroOrEnd) {
  static const char kText[] = "one\r\ntwo\0three\n\nfo\rur";
  // The explicit size keeps the zero byte inside the text and drops only the terminator of the
  // literal.
  pf::ByteReader r(BytesOf(std::string_view(kText, sizeof kText - 1)));
  EXPECT_EQ(r.ReadLine(), "one");
  EXPECT_EQ(r.ReadLine(), "two");
  EXPECT_EQ(r.ReadLine(), "three");
  EXPECT_EQ(r.ReadLine(), "");
  EXPECT_FALSE(r.Eof());
  // A carriage return is dropped wherever it stands, not just before a line feed, so "fo\rur"
  // reads as "four".
  EXPECT_EQ(r.ReadLine(), "four");
  EXPECT_TRUE(r.Eof());
  EXPECT_EQ(r.ReadLine(), "");  // at the end: empty, and not a failure
  EXPECT_TRUE(r.Eof());
  EXPECT_FALSE(r.Failed());

  // A reader without bytes is at its end from the start. Reading a line there is allowed, while
  // reading a number fails.
  pf::ByteReader empty;
  EXPECT_TRUE(empty.Eof());
  EXPECT_EQ(empty.ReadLine(), "");
  EXPECT_EQ(empty.ReadI32(), 0);
  EXPECT_TRUE(empty.Failed());
}

TEST(Stream, CopiedAndMovedReadersKeepTheirBytes) {
  pf::ByteReader original(pf::Bytes{1, 0, 0, 0, 2, 0, 0, 0});
  EXPECT_EQ(original.ReadI32(), 1);
  pf::ByteReader copy = original;
  {
    // The moved reader takes over the position as well, so it continues with the second number. It
    // is destroyed at the end of this block.
    pf::ByteReader moved = std::move(original);
    EXPECT_EQ(moved.ReadI32(), 2);
  }
  // The copy reads its own bytes, although the buffer it was copied from is gone.
  EXPECT_NE(copy.Data(), nullptr);
  EXPECT_EQ(copy.Position(), 4u);
  EXPECT_EQ(copy.ReadI32(), 2);
  EXPECT_FALSE(copy.Failed());

  pf::ByteReader assigned;
  assigned = copy;
  // Replacing the source shows that the assigned reader holds its own bytes. Its position is 8
  // because both numbers had been read when it was assigned.
  copy = pf::ByteReader();
  EXPECT_EQ(assigned.Position(), 8u);
  EXPECT_EQ(assigned.Size(), 8u);
  EXPECT_EQ(assigned.Data()[0], 1);
}
