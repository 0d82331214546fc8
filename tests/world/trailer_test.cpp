/*
 * Checks the 16-byte trailer that closes a file: eight bytes of file size, then eight of checksum,
 * both low byte first. The sum adds each body byte times its position and keeps 32 bits.
 * AppendTrailer extends bytes in memory, while WriteTrailer fills the last 16 bytes of a file
 * already on disk. Both must give the same bytes, which the check functions then accept.
 */
#include "world/trailer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "support/platform_fixture.h"

namespace {

pf::Bytes ToBytes(const std::string& s) { return pf::Bytes(s.begin(), s.end()); }

int64_t I64At(const pf::Bytes& b, size_t at) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | b[at + static_cast<size_t>(i)];
  return static_cast<int64_t>(v);
}

void PutI64(pf::Bytes& b, size_t at, int64_t v) {
  for (int i = 0; i < 8; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
}

class TrailerFile : public ::testing::Test {
 protected:
  void SetUp() override { pf::SetGameFolder(folder_.path()); }
  testsupport::TempFolder folder_;
};

TEST_F(TrailerFile, WriteTrailerFillsSizeAndSumOfAbc) {
  folder_.Write("t.bin", std::string("abc") + std::string(16, '\0'));
  EXPECT_EQ(WriteTrailer("t.bin"), 0);
  pf::Bytes file = *pf::ReadWholeFile("t.bin");
  ASSERT_EQ(file.size(), 19u);
  EXPECT_EQ(I64At(file, 3), 19);
  // Bytes 97, 98 and 99 at positions 0, 1 and 2 give 0 + 98 + 198 = 296. The stored size is 19
  // because it counts the trailer too.
  EXPECT_EQ(I64At(file, 11), 296);
  EXPECT_EQ(CheckTrailer("t.bin"), TrailerCheck::Valid);

  pf::Bytes built = ToBytes("abc");
  AppendTrailer(built);
  EXPECT_EQ(built, file);
}

TEST(Trailer, OneChangedByteOrSize) {
  pf::Bytes good = ToBytes("some level body");
  AppendTrailer(good);
  ASSERT_EQ(CheckTrailerBytes(good), TrailerCheck::Valid);

  struct Case {
    const char* what;
    size_t at;
    int32_t expected;
  };
  // The body has 15 bytes and the file 31, so the last three offsets are 14, 15 and 23. A change
  // at position 0 goes unnoticed because its weight is 0.
  const Case cases[] = {
      {"byte 0 weighs nothing", 0, TrailerCheck::Valid},
      {"byte 1", 1, TrailerCheck::BadSum},
      {"last body byte", good.size() - 17, TrailerCheck::BadSum},
      {"stored size", good.size() - 16, TrailerCheck::BadSize},
      {"stored sum", good.size() - 8, TrailerCheck::BadSum},
  };
  for (const Case& c : cases) {
    pf::Bytes changed = good;
    changed[c.at] ^= 0x5A;
    EXPECT_EQ(CheckTrailerBytes(changed), c.expected) << c.what;
  }
}

TEST(Trailer, SumWrapsAtThirtyTwoBits) {
  pf::Bytes body(100000, 0xFF);
  // 255 * (0 + 1 + ... + 99999) = 1274987250000, wrapped to 32 bits.
  const int64_t full = int64_t{255} * 99999 * 100000 / 2;
  // 1274987250000 less 296 x 4294967296 is 3676930384, which as a signed 32-bit number is
  // -618036912. A negative sum is needed to make the sign extension below visible.
  const int32_t wrapped = static_cast<int32_t>(static_cast<uint32_t>(full));
  EXPECT_EQ(TrailerSum(body.data(), body.size()), wrapped);

  pf::Bytes file = body;
  AppendTrailer(file);
  EXPECT_EQ(I64At(file, body.size() + 8), int64_t{wrapped});  // sign-extended
  EXPECT_EQ(CheckTrailerBytes(file), TrailerCheck::Valid);

  // A writer that kept the whole 64-bit sum agrees in the low 32 bits.
  PutI64(file, body.size() + 8, full);
  EXPECT_EQ(CheckTrailerBytes(file), TrailerCheck::Valid);
}

TEST(Trailer, EmptyBodyAndShortFiles) {
  pf::Bytes sixteen;
  AppendTrailer(sixteen);
  ASSERT_EQ(sixteen.size(), 16u);
  EXPECT_EQ(I64At(sixteen, 0), 16);
  EXPECT_EQ(I64At(sixteen, 8), 0);
  EXPECT_EQ(CheckTrailerBytes(sixteen), TrailerCheck::Valid);

  for (size_t n = 0; n < 16; ++n) {
    // Zeros make the best case for a short file: a sum of 0 and a size field
    // that cannot be there.
    EXPECT_NE(CheckTrailerBytes(pf::Bytes(n, 0)), TrailerCheck::Valid) << n;
    EXPECT_NE(CheckTrailerBytes(pf::Bytes(n, 16)), TrailerCheck::Valid) << n;
  }
}

TEST_F(TrailerFile, ShortAndMissingFilesOnDisk) {
  folder_.Write("short.bin", std::string(15, '\0'));
  // Only the refusal is fixed here, not which code reports it.
  EXPECT_NE(CheckTrailer("short.bin"), TrailerCheck::Valid);
  EXPECT_NE(CheckTrailer("missing.bin"), TrailerCheck::Valid);
  // A file too short for a trailer is left as it is.
  EXPECT_EQ(WriteTrailer("short.bin"), 0);
  EXPECT_EQ(pf::ReadWholeFile("short.bin")->size(), 15u);
}

}  // namespace
