/*
 * Checks the conversions between Windows-1251 bytes and Unicode in both directions: single code
 * points, UTF-8 strings and UTF-16 units. Fixed tables pin the mapped values, and one loop sends
 * bytes through each pair of functions and back. Input that cannot be mapped becomes '?' in
 * strings, while the code point lookup answers -1.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

TEST(Text, Cp1251BytesToCodePoints) {
  struct Case {
    uint8_t byte;
    uint32_t cp;
  };
  const Case cases[] = {
      {0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F}, {0x80, 0x0402}, {0x82, 0x201A}, {0x85, 0x2026},
      {0x88, 0x20AC}, {0x8E, 0x040B}, {0x96, 0x2013}, {0x97, 0x2014}, {0x98, '?'},    {0x99, 0x2122},
      {0x9F, 0x045F}, {0xA0, 0x00A0}, {0xA5, 0x0490}, {0xA8, 0x0401}, {0xAD, 0x00AD}, {0xB4, 0x0491},
      {0xB8, 0x0451}, {0xB9, 0x2116}, {0xBF, 0x0457}, {0xC0, 0x0410}, {0xDF, 0x042F}, {0xE0, 0x0430},
      {0xFF, 0x044F},
  };
  for (const Case& c : cases) EXPECT_EQ(pf::Cp1251ToCodePoint(c.byte), c.cp) << int(c.byte);
}

TEST(Text, EveryDefinedByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    // 0x98 has no character in 1251 and turns into '?'. That comes back as 0x3F, so this byte
    // cannot round trip and is checked alone after the loop.
    if (b == 0x98) continue;
    uint32_t cp = pf::Cp1251ToCodePoint(static_cast<uint8_t>(b));
    EXPECT_EQ(pf::CodePointToCp1251(cp), b) << b;
    std::string one(1, static_cast<char>(b));
    EXPECT_EQ(pf::Utf8ToCp1251(pf::Cp1251ToUtf8(one)), one) << b;
    EXPECT_EQ(pf::Utf16ToCp1251(pf::Cp1251ToUtf16(one)), one) << b;
  }
  EXPECT_EQ(pf::Cp1251ToUtf8("\x98"), "?");
}

TEST(Text, Cp1251ToUtf8) {
  EXPECT_EQ(pf::Cp1251ToUtf8("Hi \xcf\xf0\xe8\xe2\xe5\xf2"), "Hi Привет");
  EXPECT_EQ(pf::Cp1251ToUtf8("\x88\xb9\x85"), "€№…");
  EXPECT_EQ(pf::Cp1251ToUtf8(""), "");
  // The explicit length 3 keeps the zero byte in the string; a plain literal would end after the
  // a.
  EXPECT_EQ(pf::Cp1251ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Text, Utf8ToCp1251MarksWhatItCannotMap) {
  struct Case {
    std::string utf8;
    std::string cp1251;
  };
  // A rejected sequence gives one mark per byte, as the three bytes of the surrogate give three,
  // while a well-formed character gives one mark whatever its length.
  const Case cases[] = {
      {"Ёлка «ёж» — №5", "\xa8\xeb\xea\xe0 \xab\xb8\xe6\xbb \x97 \xb9" "5"},
      {"日本", "??"},                        // no 1251 form
      {"a\xf0\x9f\x98\x80" "b", "a?b"},      // outside the 16-bit range: one mark
      {"\x80", "?"},                         // stray continuation byte
      {"\xc3", "?"},                         // cut short at the end
      {"\xd0\x41", "?A"},                    // cut short by a plain byte
      {"\xc0\xaf", "??"},                    // overlong form of '/'
      {"\xed\xa0\x80", "???"},               // encoded surrogate
      {"\xf4\x90\x80\x80", "????"},          // above U+10FFFF
      {"\xff\xfe", "??"},
      {std::string("\0x", 2), std::string("\0x", 2)},
  };
  for (const Case& c : cases) EXPECT_EQ(pf::Utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
  EXPECT_EQ(pf::CodePointToCp1251(0x0500), -1);
  EXPECT_EQ(pf::CodePointToCp1251(0x00E9), -1);  // é is not in 1251
}

TEST(Text, Utf16CodeUnits) {
  EXPECT_EQ(pf::Cp1251ToUtf16("A\xc0\x88"), (std::vector<uint16_t>{0x41, 0x410, 0x20AC}));
  struct Case {
    std::vector<uint16_t> units;
    std::string cp1251;
  };
  // A high surrogate swallows the next unit only when that is a low one, so 0xD83D, 0x41 still
  // yields the A.
  const Case cases[] = {
      {{0x48, 0x0451, 0x2116}, "H\xb8\xb9"},
      {{0xD83D, 0xDE00, 0x41}, "?A"},   // a pair is one character
      {{0xD83D, 0x41}, "?A"},           // lone high surrogate
      {{0xDE00}, "?"},                  // lone low surrogate
      {{0xD83D}, "?"},                  // high surrogate at the end
      {{0x41, 0x0000, 0x42}, std::string("A\0B", 3)},
      {{0x4E00}, "?"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(pf::Utf16ToCp1251(c.units), c.cp1251);
}
