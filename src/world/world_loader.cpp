/*
 * Finds the world folders, then fills the picture tables, tile kinds and counts of the world that
 * is chosen. ScanWorlds writes the rows of WorldTable; LoadWorld checks its argument against that
 * table, sets CurrentWorld and runs the loaders, which build their paths through
 * CurrentWorldFolder. Results go into global tables indexed by the number in the file name, where
 * a null picture means that nothing was loaded. A missing picture is tolerated, while a world
 * folder without its header ends the program.
 */
#include "world/world_loader.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "frame/builtin_images.h"
#include "frame/display.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "script/runners.h"
#include "frame/text_sets.h"
#include "world/world_map.h"
#include "play/wall_index.h"

int32_t LoadProgress = 0;
int32_t BlobCount = 0;

namespace {

// These are the highest file numbers, not counts: vehicles and cups start at 1, super items and
// bags at 0, so 20 covers 21 bags.
constexpr int32_t kVehicleCount = 20;
constexpr int32_t kSuperItemCount = 20;
constexpr int32_t kBagCount = 20;
constexpr int32_t kCupCount = 25;
constexpr int32_t kLastTile = 200;

// A folder of that name gives false too, so callers can skip an optional file without trying to
// load it.
bool IsFile(const std::string& path) { return pf::GetFileType(path) == pf::FileType::File; }

// Shows a fatal world error and ends the program.
[[noreturn]] void FailWorlds(const std::string& message) {
  // ScanWorlds relies on this never returning: it reads the folder listing right after the failure
  // branch without a second test.
  ShowMessage(message, 1);
  ExitProgram(1);
}

// Keeps counts usable as array sizes and loop ends: -3 becomes 0 and 5000 becomes 1000.
int32_t ClampCount(int32_t n) { return std::clamp(n, 0, kMaxTextCount); }

// Releases the tile and decoration pictures of every tile number.
void ReleaseTilePictures() {
  // Stops at layer 2 because layer 3 holds the use slots, which LoadWorld invalidates by name
  // instead.
  for (int32_t layer = 1; layer <= 2; ++layer)
    for (int32_t t = 0; t <= kLastTile; ++t) ImageLib[layer][t] = nullptr;
  NoteWallsChanged();  // the walls' boxes come from the tile pictures
}

}  // namespace

std::string CurrentWorldFolder() {
  // A row outside the table leaves just "world\". The result has no closing backslash, so callers
  // add their own.
  const auto* row = ElementAt(WorldTable, CurrentWorld);
  return std::string("world\\") + (row != nullptr ? (*row)[0] : std::string());
}

bool IsSafeDataName(const std::string& name) {
  if (name.empty()) return false;
  // The separators and the colon would let a name leave the folder it is joined to. The ".." test
  // below looks anywhere in the name, so "a..b" is refused as well.
  if (name.find_first_of("/\\:") != std::string::npos) return false;
  return name.find("..") == std::string::npos;
}

std::vector<std::string> ReadTextLines(const std::string& path, size_t maxLines) {
  std::vector<std::string> lines;
  std::optional<pf::Bytes> data = pf::ReadWholeFile(path);
  if (!data) return lines;
  // Only a line feed ends a line; a zero byte belongs to its line.
  std::string line;
  bool pending = false;  // bytes read since the last line feed
  for (size_t i = 0; i < data->size() && lines.size() < maxLines; ++i) {
    const char c = static_cast<char>((*data)[i]);
    // A carriage return counts as pending although it is dropped, so "5\n\r" gives two lines, "5"
    // and an empty one, while "5\n" gives one.
    pending = c != '\n';
    if (c == '\n') {
      lines.push_back(std::move(line));
      // A moved-from string has an unspecified value; clearing it makes the next line start empty.
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  if (pending && lines.size() < maxLines) lines.push_back(std::move(line));
  return lines;
}

int32_t ReadCountFile(const std::string& folder) {
  const std::string path = folder + "init.dat";
  if (!IsFile(path)) {
    std::printf("world: %s is missing; no pictures counted\n", path.c_str());
    return 0;
  }
  std::vector<std::string> lines = ReadTextLines(path, 1);
  // An existing but empty file gives 0 without the message printed for a missing one.
  return lines.empty() ? 0 : ClampCount(pf::ParseLeadingInt(lines[0]));
}

FrameInfo ReadFrameInfo(const std::string& path) {
  FrameInfo info;
  if (!IsFile(path)) return info;
  std::vector<std::string> lines = ReadTextLines(path, 4);
  // Short files are padded with empty lines, so the four reads below stay within the vector.
  lines.resize(4);
  info.found = true;
  info.width = pf::ParseLeadingInt(lines[0]);
  info.height = pf::ParseLeadingInt(lines[1]);
  info.count = ClampCount(pf::ParseLeadingInt(lines[2]));
  info.mode = pf::ParseLeadingInt(lines[3]);
  return info;
}

FramedPicture LoadFramedPicture(const std::string& picturePath, const std::string& framePath) {
  FramedPicture result;
  if (!IsFile(picturePath)) return result;
  result.info = ReadFrameInfo(framePath);
  const FrameInfo& info = result.info;
  // With 64, 32 and 4 the picture is cut into four frames of 64 x 32. A zero or negative value
  // skips the cut, yet info keeps what was read, so callers must test strip before using count.
  if (info.found && info.width > 0 && info.height > 0 && info.count > 0) {
    result.picture = pf::LoadStrip(picturePath, info.width, info.height, info.count);
    result.strip = result.picture != nullptr;
  }
  // No frame file, or frames that do not fit the picture: one frame.
  if (!result.picture) result.picture = pf::LoadPicture(picturePath);
  return result;
}

int32_t ScanWorlds() {
  std::optional<std::vector<std::string>> names = pf::ListFolder("world");
  if (!names) FailWorlds("Error: crush world!");
  int32_t addOns = 0;
  bool mainGame = false;
  for (const std::string& name : *names) {
    const std::string folder = "world\\" + name;
    if (pf::GetFileType(folder) != pf::FileType::Folder) continue;
    const std::string header = folder + "\\data.pak";
    if (!IsFile(header)) FailWorlds("Error: " + name + "\\data.pak Not found!");
    std::vector<std::string> lines = ReadTextLines(header, 2);
    // A header with fewer than two lines gets empty ones, so both can be indexed.
    lines.resize(2);
    int32_t row = 0;
    if (pf::ParseLeadingInt(lines[0]) == 0) {
      mainGame = true;
    } else {
      row = ++addOns;
      if (row >= static_cast<int32_t>(WorldTable.size())) {
        std::printf("world: no room for the world %s; it is ignored\n", name.c_str());
        // The scan goes on with a full table, because the main game may still come later in the
        // listing.
        continue;
      }
    }
    WorldTable[row][0] = name;
    WorldTable[row][1] = lines[1];
  }
  // Without a main game nothing can be played.
  if (!mainGame) FailWorlds("Error: \\data.pak Not found!");

  // Only tests that the folder can be listed; a single missing cup picture is skipped below.
  if (!pf::ListFolder("cup")) FailWorlds("Error: crush data!");
  for (int32_t i = 1; i <= kCupCount; ++i) {
    const std::string path = "cup\\" + std::to_string(i) + ".png";
    if (IsFile(path)) CupImages[i] = pf::LoadPicture(path);
  }
  return 0;
}

int32_t LoadTileProps() {
  // Tiles the file does not name end up as kind 0 rather than keeping the previous world's kind.
  TileKinds.fill(0);
  const std::string path = CurrentWorldFolder() + "\\tile\\pro.dat";
  for (const std::string& line : ReadTextLines(path, SIZE_MAX)) {
    // A line starting with an asterisk ends the table; whatever follows it is not read.
    if (!line.empty() && line[0] == '*') break;
    const size_t slash = line.find('/');
    // "7/2" gives tile 7 kind 2. Without a slash the whole line is the tile number and the kind is
    // 0. A later line for the same tile wins.
    const int32_t n = pf::ParseLeadingInt(line.substr(0, slash));
    const int32_t value =
        slash == std::string::npos ? 0 : pf::ParseLeadingInt(line.substr(slash + 1));
    int32_t* kind = ElementAt(TileKinds, n);
    if (kind == nullptr) {
      std::printf("world: tile %d in %s is out of range; the line is ignored\n", n, path.c_str());
      continue;
    }
    *kind = value;
  }
  return 0;
}

int32_t FreeBinImages() {
  PackItemImages.fill(nullptr);
  PackItemFrames.fill(0);
  return 0;
}

int32_t LoadBinImages() {
  FreeBinImages();
  const std::string folder = CurrentWorldFolder() + "\\bin\\";
  for (int32_t k = 0; k <= 1; ++k) {
    const std::string base = folder + std::to_string(k);
    FramedPicture p = LoadFramedPicture(base + ".png", base + ".dat");
    if (p.picture && !p.info.found)
      std::printf("world: %s.dat is missing; the picture is one frame\n", base.c_str());
    PackItemImages[k] = p.picture;
    // Holds the last frame's index, not the count: a strip of 4 stores 3, and an uncut picture
    // stores 0 whatever its frame file says.
    PackItemFrames[k] = p.strip ? p.info.count - 1 : 0;
  }
  PackItemCount = ReadCountFile(folder);
  return 0;
}

int32_t LoadBlobImages() {
  BlobImages.clear();
  const std::string folder = CurrentWorldFolder() + "\\blob\\";
  BlobCount = ReadCountFile(folder);
  // One entry more than the count lets a file number serve as the index; entry 0 stays null.
  BlobImages.assign(static_cast<size_t>(BlobCount) + 1, nullptr);
  for (int32_t i = 1; i <= BlobCount; ++i) {
    const std::string path = folder + std::to_string(i) + ".png";
    if (IsFile(path)) BlobImages[i] = pf::LoadPicture(path);
  }
  return 0;
}

int32_t DrawLoadingBar(int32_t step) {
  pf::Cls();
  LoadProgress = std::min(100, LoadProgress + step);
  pf::SetColor(255, 255, 255);
  pf::SetScale(1.0f, 1.0f);
  pf::DrawRect(0.0f, 0.0f, 1024.0f, 768.0f);
  pf::SetScale(UIScale, UIScale);
  // One cell per ten percent: 0 gives -1 and draws nothing, 10 gives cell 0, and 100 gives cells 0
  // to 9, at x 412 to 592 before scaling.
  const int32_t last = pf::ToInt(static_cast<float>(LoadProgress) * 0.1f - 1.0f);
  for (int32_t i = 0; i <= last; ++i)
    pf::DrawPicture(LoadBarImage, static_cast<float>(412 + 20 * i) * UIScale, 384.0f * UIScale, i);
  // Loading takes what its work takes: the bar does not wait for the beat.
  pf::FlipNow();
  return 0;
}

int32_t LoadWorld(int32_t w) {
  PlaySfx("win", 0);
  ForgetScriptFiles();  // the world's scripts are read anew
  // Checked before any table is touched, so an unknown number leaves the current world loaded.
  if (ElementAt(WorldTable, w) == nullptr) {
    std::printf("world: there is no world %d\n", w);
    return 0;
  }
  if (w != CurrentWorld) {
    // The next use set reloads these slots from the new world; the others
    // keep their pictures across worlds.
    for (int32_t i = 1; i <= 48; ++i) {
      switch (i) {
        case 1: case 4: case 5: case 6: case 10: case 11: case 12:
        case 15: case 16: case 24: case 38: case 39: case 48:
          break;
        default:
          UseSlotNames[i] = "no image!";
      }
    }
    for (int32_t s = 1; s <= 5; ++s) EnemyLoadedNames[s] = "no image!";
    LoadProgress = 0;
    DrawLoadingBar(0);
    // Must come before the loaders below, since CurrentWorldFolder reads it; set later, they would
    // load the old world's files again.
    CurrentWorld = w;
    LoadWorldTexts();
    DrawLoadingBar(10);
    ReleaseTilePictures();
    LoadTileProps();
    DrawLoadingBar(10);
    LoadBinImages();

    const std::string folder = CurrentWorldFolder();
    for (int32_t v = 1; v <= kVehicleCount; ++v) {
      // Emptied first because the load below writes only what it finds; a vehicle missing from
      // this world would otherwise keep its old pictures.
      VehicleImages[v].fill(nullptr);
      VehicleFrames[v] = 0;
      VehicleAnimModes[v] = 0;
    }
    BagImages.fill(nullptr);
    for (int32_t v = 1; v <= kVehicleCount; ++v) {
      const std::string base = folder + "\\veh\\" + std::to_string(v);
      FramedPicture body = LoadFramedPicture(base + ".png", base + ".dat");
      if (body.picture) {
        VehicleImages[v][0] = body.picture;
        VehicleFrames[v] = body.strip ? body.info.count - 1 : 0;
        VehicleAnimModes[v] = body.strip ? body.info.mode : 0;
      }
      if (IsFile(base + "_coll.png")) VehicleImages[v][2] = pf::LoadPicture(base + "_coll.png");
      if (IsFile(base + "b.png")) VehicleImages[v][1] = pf::LoadPicture(base + "b.png");
    }
    for (int32_t i = 0; i <= kBagCount; ++i) {
      const std::string path = folder + "\\bag\\" + std::to_string(i) + ".png";
      if (IsFile(path)) BagImages[i] = pf::LoadPicture(path);
    }
    SuperItemFrames.fill(0);
    SuperItemImages.fill(nullptr);
    SuperItemNeedsUse.fill(0);
    for (int32_t i = 0; i <= kSuperItemCount; ++i) {
      const std::string base = folder + "\\item\\" + std::to_string(i);
      FramedPicture item = LoadFramedPicture(base + ".png", base + ".dat");
      // Without a picture the ".hit" marker is not looked at, so the entry keeps its cleared
      // values.
      if (!item.picture) continue;
      SuperItemImages[i] = item.picture;
      SuperItemFrames[i] = item.strip ? item.info.count - 1 : 0;
      if (IsFile(base + ".hit")) SuperItemNeedsUse[i] = 1;
    }
    for (int32_t t = 2; t <= 20; ++t) MusicTracks[t] = nullptr;
    DrawLoadingBar(10);
    for (int32_t b = 1; b <= 20; ++b) BackImages[b] = nullptr;
    DrawLoadingBar(10);
    // The steps add up to 115; DrawLoadingBar caps them, so the bar goes from 40 to 100.
    DrawLoadingBar(75);
    LoadBlobImages();
    // Drops clicks and key presses made during loading, so they do not act on the new world.
    pf::FlushMouse();
    pf::FlushKeys();
  }
  // Outside the branch: choosing the current world again still rereads its map.
  ReadMapFile(CurrentWorldFolder() + "\\map.dat");
  return 0;
}
