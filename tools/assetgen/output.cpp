/*
 * Turns canvases, samples and text into file bytes and stores them in a Sink under their paths.
 * PNG and BMP pictures pass through Finish first, which keeps the mask colour apart from visible
 * pixels; JPEG has no alpha, so its channels get a lower limit instead. Audio takes its stream
 * serial from the path.
 */
#include "output.h"

#include <algorithm>

namespace ag {

void Sink::Add(std::string path, Bytes data) { files.push_back(OutFile{std::move(path), std::move(data)}); }

// Add accepts duplicate paths, and the earliest one is found here. The pointer leads into files,
// so a later Add may invalidate it.
const OutFile* Sink::Find(const std::string& path) const {
  for (const auto& f : files)
    if (f.path == path) return &f;
  return nullptr;
}

Canvas Finish(const Canvas& c, Rgba mask) {
  Canvas o = c;
  for (auto& p : o.px) {
    if (p.a == 0) {
      p = Rgba{mask.r, mask.g, mask.b, 0};
      continue;
    }
    // Visible black becomes 8,8,8 and pure red 255,8,8. Any alpha above 0 counts as visible,
    // however faint.
    if (p.r == 0 && p.g == 0 && p.b == 0) p.r = p.g = p.b = 8;
    if (p.r == 255 && p.g == 0 && p.b == 0) p.g = p.b = 8;
  }
  return o;
}

void EmitPng(Sink& s, const std::string& path, const Canvas& c, Rgba mask, bool interlaced) {
  s.Add(path, EncodePng(Finish(c, mask), interlaced));
}

void EmitJpeg(Sink& s, const std::string& path, const Canvas& c, int quality) {
  // Keep every channel away from 0 so that lossy decoding never lands exactly
  // on black or pure red, the two mask colours.
  Canvas o = c;
  for (auto& p : o.px) {
    p.r = std::max<uint8_t>(p.r, 20);
    p.g = std::max<uint8_t>(p.g, 20);
    p.b = std::max<uint8_t>(p.b, 20);
    p.a = 255;
  }
  s.Add(path, EncodeJpeg(o, quality));
}

void EmitBmp(Sink& s, const std::string& path, const Canvas& c, Rgba mask) {
  s.Add(path, EncodeBmp(Finish(c, mask)));
}

void EmitOgg(Sink& s, const std::string& path, const std::vector<float>& samples, float quality) {
  uint32_t serial = 0x564F524C;  // fixed: the same bytes every run
  // Unsigned arithmetic simply wraps, so a path of any length works.
  for (char ch : path) serial = serial * 31 + uint8_t(ch);
  s.Add(path, EncodeOgg(samples, quality, serial));
}

void EmitText(Sink& s, const std::string& path, const std::string& text) {
  s.Add(path, Bytes(text.begin(), text.end()));
}

Bytes EncodeBmp(const Canvas& c) {
  // Rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, stored as 16.
  int rowBytes = (c.w * 3 + 3) & ~3;
  uint32_t dataSize = uint32_t(rowBytes) * c.h, fileSize = 54 + dataSize;
  Bytes b;
  auto u16 = [&](uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
  };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  b.push_back('B');
  b.push_back('M');
  u32(fileSize);
  u32(0);
  u32(54);
  u32(40);
  u32(uint32_t(c.w));
  u32(uint32_t(c.h));
  u16(1);
  u16(24);
  u32(0);
  u32(dataSize);
  u32(2835);
  u32(2835);
  u32(0);
  u32(0);
  // The positive height in the header announces this order, bottom row first.
  for (int y = c.h - 1; y >= 0; --y) {
    for (int x = 0; x < c.w; ++x) {
      Rgba p = c.Get(x, y);
      b.push_back(p.b);
      b.push_back(p.g);
      b.push_back(p.r);
    }
    for (int pad = c.w * 3; pad < rowBytes; ++pad) b.push_back(0);
  }
  return b;
}

}  // namespace ag
