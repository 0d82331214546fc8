// Our own BMP reader: uncompressed 1-, 4- and 8-bit paletted, 24-bit and
// 32-bit (plain or with bit masks), bottom-up or top-down. Every offset and
// size comes from the file, so each is checked against the bytes present
// before anything is allocated or read.
#include <cstdint>

#include "platform/picture_decode.h"

namespace pf::detail {
namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;
// The information header starts right after these 14 bytes.
constexpr size_t kFileHeaderSize = 14;

// U16 and U32 join little-endian bytes one by one, so they work at unaligned offsets. The caller
// must first make sure the bytes are there.
uint32_t U16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8; }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// One colour channel described by a bit mask, scaled to 0..255.
struct MaskChannel {
  // A mask of 0 means the channel is absent. Otherwise shift is the position of its lowest bit and
  // max its largest raw value.
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;

  // Mask 0x00FF0000 gives shift 16 and max 255. A zero mask is accepted and must return early, as
  // the search for the lowest set bit would never end.
  static bool Make(uint32_t mask, MaskChannel& c) {
    c = MaskChannel{};
    if (mask == 0) return true;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    const uint32_t bits = mask >> shift;
    // For 0b111 the test is 0b111 & 0b1000, which is 0; for 0b101 it is 0b101 & 0b110, which is
    // not.
    if ((bits & (bits + 1)) != 0) return false;  // the set bits must be contiguous
    c.mask = mask;
    c.shift = shift;
    c.max = bits;
    return true;
  }
  uint8_t Get(uint32_t v, uint8_t absent) const {
    if (mask == 0) return absent;
    const uint32_t raw = (v & mask) >> shift;
    // Adding half of max rounds to the nearest value: a 5-bit 16 gives (16 * 255 + 15) / 31 = 132.
    // A wide mask could overflow 32 bits here, hence the 64-bit product.
    return static_cast<uint8_t>((static_cast<uint64_t>(raw) * 255 + max / 2) / max);
  }
};

}  // namespace

// Checks the headers, masks, palette and pixel range first and only then fills the output, so a
// false return leaves it empty.
bool DecodeBmp(const uint8_t* data, size_t size, DecodedPicture& out) {
  out = DecodedPicture{};
  if (size < kFileHeaderSize + 12 || data[0] != 'B' || data[1] != 'M') return false;
  const uint32_t pixelOffset = U32(data + 10);
  const uint8_t* dib = data + kFileHeaderSize;
  const uint32_t dibSize = U32(dib);
  // Compares with what remains instead of adding to dibSize, so a huge value from the file cannot
  // wrap around.
  if (dibSize < 12 || dibSize > size - kFileHeaderSize) return false;

  int64_t width = 0;
  int64_t height = 0;
  uint32_t bits = 0;
  uint32_t compression = kBiRgb;
  uint32_t paletteUsed = 0;
  size_t paletteEntrySize = 4;
  // This header has unsigned 16-bit sides, so its rows are always bottom-up, and its palette
  // entries have no fourth byte.
  if (dibSize == 12) {  // the old core header
    width = U16(dib + 4);
    height = U16(dib + 6);
    if (U16(dib + 8) != 1) return false;
    bits = U16(dib + 10);
    paletteEntrySize = 3;
  } else {
    // The fields read below end at byte 36, so sizes between 12 and 40 are refused.
    if (dibSize < 40) return false;
    width = static_cast<int32_t>(U32(dib + 4));
    height = static_cast<int32_t>(U32(dib + 8));
    if (U16(dib + 12) != 1) return false;
    bits = U16(dib + 14);
    compression = U32(dib + 16);
    paletteUsed = U32(dib + 32);
  }
  // A negative height marks top-down rows. In 64 bits even -2147483648 can be negated.
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return false;

  // Bit masks: inside the header from version 2 on, else just after it.
  size_t afterHeader = kFileHeaderSize + dibSize;
  MaskChannel red, green, blue, alpha;
  bool masked = false;
  if (compression == kBiBitfields || compression == kBiAlphaBitfields) {
    if (bits != 32) return false;
    uint32_t masks[4] = {0, 0, 0, 0};
    // The three colour masks fill bytes 40 to 51 of the header, and the alpha mask bytes 52 to 55.
    if (dibSize >= 52) {
      for (int i = 0; i < 3; ++i) masks[i] = U32(dib + 40 + 4 * i);
      if (dibSize >= 56) masks[3] = U32(dib + 52);
    } else {
      const size_t count = compression == kBiAlphaBitfields ? 4 : 3;
      if (size - afterHeader < count * 4) return false;
      for (size_t i = 0; i < count; ++i) masks[i] = U32(data + afterHeader + 4 * i);
      afterHeader += count * 4;
    }
    if (!MaskChannel::Make(masks[0], red) || !MaskChannel::Make(masks[1], green) ||
        !MaskChannel::Make(masks[2], blue) || !MaskChannel::Make(masks[3], alpha)) {
      return false;
    }
    masked = true;
  } else if (compression != kBiRgb) {
    return false;  // run-length and embedded formats are not read
  }

  uint8_t palette[256][3] = {};
  uint32_t paletteCount = 0;
  if (bits == 1 || bits == 4 || bits == 8) {
    const uint32_t most = 1u << bits;
    // A count of 0, or one above what the depth can index, means a full palette: 16 entries for 4
    // bits.
    paletteCount = paletteUsed == 0 || paletteUsed > most ? most : paletteUsed;
    if (afterHeader > size || (size - afterHeader) / paletteEntrySize < paletteCount) return false;
    for (uint32_t i = 0; i < paletteCount; ++i) {
      const uint8_t* e = data + afterHeader + i * paletteEntrySize;
      // Entries are stored blue, green, red.
      palette[i][0] = e[2];
      palette[i][1] = e[1];
      palette[i][2] = e[0];
    }
  } else if (bits != 24 && bits != 32) {
    return false;
  }

  // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, which take 12 bytes.
  const uint64_t stride = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
  if (pixelOffset > size || stride * static_cast<uint64_t>(height) > size - pixelOffset) return false;

  const size_t w = static_cast<size_t>(width);
  const size_t h = static_cast<size_t>(height);
  out.rgba.resize(w * h * 4);
  bool anyAlpha = false;
  for (size_t y = 0; y < h; ++y) {
    // The output runs top-down, so in a bottom-up file its row 0 comes from the last stored row.
    const uint8_t* row = data + pixelOffset + (topDown ? y : h - 1 - y) * stride;
    uint8_t* dst = out.rgba.data() + y * w * 4;
    for (size_t x = 0; x < w; ++x, dst += 4) {
      switch (bits) {
        case 1:
        case 4:
        case 8: {
          const size_t bit = x * bits;
          // The leftmost pixel sits in the highest bits. With 4 bits and x = 1, bit is 4 and the
          // shift 0, which picks the low half of the byte.
          const uint32_t index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
          // An index past a short palette gives opaque black instead of failing the picture.
          if (index < paletteCount) {
            dst[0] = palette[index][0];
            dst[1] = palette[index][1];
            dst[2] = palette[index][2];
          } else {
            dst[0] = dst[1] = dst[2] = 0;
          }
          dst[3] = 255;
          break;
        }
        case 24:
          dst[0] = row[x * 3 + 2];
          dst[1] = row[x * 3 + 1];
          dst[2] = row[x * 3 + 0];
          dst[3] = 255;
          break;
        default: {  // 32
          const uint8_t* s = row + x * 4;
          if (masked) {
            const uint32_t v = U32(s);
            dst[0] = red.Get(v, 0);
            dst[1] = green.Get(v, 0);
            dst[2] = blue.Get(v, 0);
            dst[3] = alpha.Get(v, 255);
          } else {
            dst[0] = s[2];
            dst[1] = s[1];
            dst[2] = s[0];
            dst[3] = s[3];
            anyAlpha = anyAlpha || s[3] != 0;
          }
          break;
        }
      }
    }
  }
  // A plain 32-bit file whose fourth bytes are all zero carries no alpha.
  if (bits == 32 && !masked && !anyAlpha) {
    // Left at zero, those bytes would make the whole picture transparent, so it is made opaque.
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  }
  out.width = static_cast<int>(w);
  out.height = static_cast<int>(h);
  return true;
}

}  // namespace pf::detail
