// Writes test pictures (PNG, JPEG, BMP) from RGBA pixels, so decoder and
// drawing tests make their own fixtures. Only test code uses it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

struct TestImage {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // rows top to bottom

  TestImage() = default;
  TestImage(int w, int h, Rgba fill = {});
  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  void Fill(int x, int y, int w, int h, Rgba c);
};

enum class PngForm {
  Rgba,      // 8-bit RGBA
  Rgb,       // 8-bit RGB, alpha dropped
  Palette,   // 8-bit palette (at most 256 colours), alpha through a transparency chunk
  Grey16,    // 16-bit grey with alpha, from the red channel
};

// Each returns the whole file as bytes in a string.
std::string WritePng(const TestImage& image, PngForm form = PngForm::Rgba, bool interlaced = false);
std::string WriteJpeg(const TestImage& image, bool progressive, int quality = 95);
// bits 8 (palette of the image's colours, at most 256), 24 or 32.
std::string WriteBmp(const TestImage& image, int bits, bool topDown = false);

// The PNG with the size in its header replaced (and the header's check sum
// made right again), as a damaged or hostile file would claim.
std::string PatchPngSize(std::string png, uint32_t width, uint32_t height);

// 0xAARRGGBB pixels (as the display reads back) to a PNG file.
bool SaveArgbPng(const std::string& path, const std::vector<uint32_t>& argb, int width, int height);

}  // namespace testsupport
