// The manifest of the files built into the program: every embedded picture
// with its frame count and frame size, and every sound. The generator checks
// its pictures against it and the tests load every file and compare.
#pragma once
#include <string>
#include <vector>

namespace ag {

enum class AssetKind { Picture, Sound, Music };

struct ManifestEntry {
  const char* path;  // "draw/font.png", relative to the embedded folder
  AssetKind kind;
  int frames;        // 1 for a single picture, 0 for sounds
  int width, height; // of one frame
  char mask;         // mask colour in force when it loads: 'R' pure red, 'B' black
  const char* why;   // for sizes chosen here: the reason
};

// Wall and decoration tiles of the world folder are 50 x 50: a one-tile wall
// is lower than the hero's jump (about 75 pixels), a two-tile wall is reached
// by the ledge grab (its top passes 30..40 pixels above his feet while he
// falls from the top of a jump), and the 9-pixel step-up climbs only small
// steps. The common item box (rect.bmp) is one tile too.
inline constexpr int kTileSize = 50;

const std::vector<ManifestEntry>& Manifest();
const ManifestEntry* FindManifest(const std::string& path);

// Game path of an embedded file: "draw\font.png".
std::string EmbeddedName(const ManifestEntry& e);

}  // namespace ag
