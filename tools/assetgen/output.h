// Encoders and the collection of generated files. Every file is built in
// memory; the same inputs give the same bytes on every run.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace ag {

using Bytes = std::vector<uint8_t>;

struct OutFile {
  std::string path;  // relative to the output folder, slashes
  Bytes data;
};

struct Sink {
  std::vector<OutFile> files;
  void Add(std::string path, Bytes data);
  const OutFile* Find(const std::string& path) const;
};

inline constexpr Rgba kMaskBlack = Col(0, 0, 0, 0);
inline constexpr Rgba kMaskRed = Col(255, 0, 0, 0);

// Transparent pixels (alpha 0) get the mask colour; visible pixels never hold
// pure black or pure red, so neither mask colour can eat into a picture.
Canvas Finish(const Canvas& c, Rgba mask);

Bytes EncodePng(const Canvas& c, bool interlaced);
Bytes EncodeJpeg(const Canvas& c, int quality);  // progressive, three components
Bytes EncodeBmp(const Canvas& c);                // 24-bit, bottom-up
Bytes EncodeOgg(const std::vector<float>& samples, float quality, uint32_t serial);

void EmitPng(Sink& s, const std::string& path, const Canvas& c, Rgba mask, bool interlaced = false);
void EmitJpeg(Sink& s, const std::string& path, const Canvas& c, int quality = 88);
void EmitBmp(Sink& s, const std::string& path, const Canvas& c, Rgba mask);
void EmitOgg(Sink& s, const std::string& path, const std::vector<float>& samples, float quality = 0.4f);
void EmitText(Sink& s, const std::string& path, const std::string& text);

}  // namespace ag
