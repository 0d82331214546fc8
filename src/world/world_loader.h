// Discovery of the worlds, loading of a world's assets, the small text files
// that describe a world's pictures, and the loading bar.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx.h"

// The loading bar's percentage, 0..100.
extern int32_t LoadProgress;
// The number of blob pictures of the current world (BlobImages[1..BlobCount]).
extern int32_t BlobCount;

// The largest count a world's text files may give (init.dat, frame files).
inline constexpr int32_t kMaxTextCount = 1000;

// Fills WorldTable from the folder "world" and loads the cup pictures. A
// missing world header, no main game or an unlistable folder ends the program.
int32_t ScanWorlds();
// Makes world w (a row of WorldTable) current; with the current world only
// the map is read again.
int32_t LoadWorld(int32_t w);
// Adds step to LoadProgress (at most 100) and draws and shows the bar.
int32_t DrawLoadingBar(int32_t step);

// The count on the first line of folder + "init.dat" (folder ends in a
// backslash), within 0..kMaxTextCount; 0 when the file is missing.
int32_t ReadCountFile(const std::string& folder);
int32_t LoadTileProps();
int32_t LoadBinImages();
int32_t FreeBinImages();
int32_t LoadBlobImages();

// "world\" + the current world's folder name.
std::string CurrentWorldFolder();

// A name from data that becomes part of a path: not empty, without "/", "\",
// ":" or "..".
bool IsSafeDataName(const std::string& name);

// The lines of a text file (line feeds end lines, carriage returns dropped),
// at most maxLines of them; nothing when the file cannot be read.
std::vector<std::string> ReadTextLines(const std::string& path, size_t maxLines);

// A frame file: frame width, height and count, and for vehicles and monsters
// an animation mode on line 4. found is false when the file is missing.
struct FrameInfo {
  bool found = false;
  int32_t width = 0;
  int32_t height = 0;
  int32_t count = 0;  // within 0..kMaxTextCount
  int32_t mode = 0;
};
FrameInfo ReadFrameInfo(const std::string& path);

// A picture loaded with its frame file. strip is true when it was cut into
// info.count frames; frames that do not fit the picture, or a missing frame
// file, give one frame.
struct FramedPicture {
  pf::Picture picture;
  bool strip = false;
  FrameInfo info;
};
FramedPicture LoadFramedPicture(const std::string& picturePath, const std::string& framePath);
