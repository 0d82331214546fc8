// Code page 1251 text, the game's 8-bit text, and UTF-8 at the edges.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

std::string Cp1251ToUtf8(std::string_view s);
// Characters without a 1251 form become '?', and so does each byte that is not
// part of valid UTF-8.
std::string Utf8ToCp1251(std::string_view s);
// One Unicode code point to its 1251 byte; -1 when there is none.
int CodePointToCp1251(uint32_t cp);
// The byte 0x98, which has no character, gives '?'.
uint32_t Cp1251ToCodePoint(uint8_t b);

// 16-bit code units (as the save files store a name) to and from 1251. A
// surrogate pair or a lone surrogate becomes one '?'; zero units are kept.
std::vector<uint16_t> Cp1251ToUtf16(std::string_view s);
std::string Utf16ToCp1251(const std::vector<uint16_t>& units);

}  // namespace pf
