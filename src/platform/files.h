// Files and folders. Game paths are written as the game's data writes them
// ("world\0\level\1.lvl"); they are resolved against the game folder:
// backslashes become slashes, empty and "." components are skipped, a
// component that does not exist is looked up case-insensitively (the first
// match in byte order), and a path with a ".." component or a zero byte
// resolves to nothing, so every operation on it fails.
// Absolute paths (starting with "/") are resolved the same way without the
// game folder in front.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

using Bytes = std::vector<uint8_t>;

// The game folder; the working folder unless set (tests set it).
void SetGameFolder(const std::string& folder);
std::string GameFolder();

// The real file-system path of a game path, or nothing when the path would
// leave its base folder. A missing file still resolves (to where it would be).
std::optional<std::string> ResolvePath(std::string_view gamePath);

// Devices, pipes and sockets count as Missing: they are not game files.
enum class FileType { Missing, File, Folder };
FileType GetFileType(std::string_view gamePath);

// Names in a folder (no "." or ".."), sorted by byte value; nothing when the
// folder cannot be listed.
std::optional<std::vector<std::string>> ListFolder(std::string_view gamePath);

bool CreateFolder(std::string_view gamePath);  // with missing parents; true when it exists
// A folder with all it holds, or a file. False when nothing was there; the
// game folder itself (or the root) is never removed.
bool RemoveTree(std::string_view gamePath);
bool RemoveFile(std::string_view gamePath);  // not a folder; false when missing
bool RenamePath(std::string_view from, std::string_view to);

std::optional<Bytes> ReadWholeFile(std::string_view gamePath);  // regular files only

// How many times the file layer has looked at the disk (a path resolved, for
// any operation) since the program started; tests read it to see that a
// game frame touches no file.
int64_t FileReadCount();

// Writes a temporary file beside the target, flushes it and renames it over
// the target. False (and the old file untouched) on any failure.
bool WriteFileAtomic(std::string_view gamePath, const Bytes& data);

// Whether a name is a temporary that WriteFileAtomic makes for a target of
// that name: "." + target + "." + process id + "." + counter + ".tmp".
bool IsWriteTemporary(std::string_view name, std::string_view target);
// Removes from a folder the temporaries of those targets that a write killed
// midway left behind, and nothing else; returns how many went.
int RemoveWriteTemporaries(std::string_view folder, const std::vector<std::string>& targets);

}  // namespace pf
