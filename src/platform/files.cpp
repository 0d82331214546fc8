#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace pf {
namespace {

namespace fs = std::filesystem;

std::string gGameFolder;  // empty: the working folder

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// The entry of `folder` whose name equals `name` ignoring ASCII case; the
// first in byte order when several do.
std::optional<std::string> FindIgnoringCase(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return std::nullopt;
  std::optional<std::string> best;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::string entry = it->path().filename().string();
    if (SameIgnoringAsciiCase(entry, name) && (!best || entry < *best)) best = entry;
  }
  return best;
}

// Splits a game path into its components: backslashes count as slashes,
// empty and "." components are dropped. False for a ".." component or a zero
// byte (which would cut the path short at the system call).
bool SplitGamePath(std::string_view gamePath, std::vector<std::string>& parts) {
  std::string current;
  auto finish = [&]() -> bool {
    if (current == "..") return false;
    if (!current.empty() && current != ".") parts.push_back(current);
    current.clear();
    return true;
  };
  for (char c : gamePath) {
    if (c == '\0') return false;
    if (c == '/' || c == '\\') {
      if (!finish()) return false;
    } else {
      current += c;
    }
  }
  return finish();
}

struct Resolved {
  fs::path path;
  bool hasComponents = false;  // false: the base folder itself
};

std::atomic<int64_t> gDiskLooks{0};

std::optional<Resolved> Resolve(std::string_view gamePath) {
  gDiskLooks.fetch_add(1, std::memory_order_relaxed);
  std::vector<std::string> parts;
  if (!SplitGamePath(gamePath, parts)) return std::nullopt;
  bool absolute = !gamePath.empty() && (gamePath[0] == '/' || gamePath[0] == '\\');
  Resolved out;
  out.path = absolute ? fs::path("/") : fs::path(GameFolder());
  out.hasComponents = !parts.empty();
  bool parentExists = Exists(out.path);
  for (const std::string& part : parts) {
    fs::path exact = out.path / part;
    if (parentExists && !Exists(exact)) {
      if (auto found = FindIgnoringCase(out.path, part)) {
        out.path /= *found;
        continue;
      }
      parentExists = false;  // nothing below a missing component exists either
    }
    out.path = exact;
  }
  return out;
}

FileType TypeOf(const fs::path& p) {
  std::error_code ec;
  fs::file_status st = fs::status(p, ec);
  if (ec) return FileType::Missing;
  if (st.type() == fs::file_type::regular) return FileType::File;
  if (st.type() == fs::file_type::directory) return FileType::Folder;
  return FileType::Missing;  // devices, pipes and sockets are not game files
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::atomic<uint32_t> gTempCounter{0};

}  // namespace

void SetGameFolder(const std::string& folder) { gGameFolder = folder; }

int64_t FileReadCount() { return gDiskLooks.load(std::memory_order_relaxed); }

std::string GameFolder() {
  if (!gGameFolder.empty()) return gGameFolder;
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  return ec ? std::string(".") : cwd.string();
}

std::optional<std::string> ResolvePath(std::string_view gamePath) {
  auto r = Resolve(gamePath);
  if (!r) return std::nullopt;
  return r->path.string();
}

FileType GetFileType(std::string_view gamePath) {
  auto r = Resolve(gamePath);
  return r ? TypeOf(r->path) : FileType::Missing;
}

std::optional<std::vector<std::string>> ListFolder(std::string_view gamePath) {
  auto r = Resolve(gamePath);
  if (!r) return std::nullopt;
  std::error_code ec;
  fs::directory_iterator it(r->path, ec);
  if (ec) return std::nullopt;
  std::vector<std::string> names;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return std::nullopt;
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool CreateFolder(std::string_view gamePath) {
  auto r = Resolve(gamePath);
  if (!r) return false;
  std::error_code ec;
  fs::create_directories(r->path, ec);
  return TypeOf(r->path) == FileType::Folder;
}

bool RemoveTree(std::string_view gamePath) {
  auto r = Resolve(gamePath);
  // Never the game folder itself or the file-system root.
  if (!r || !r->hasComponents || !Exists(r->path)) return false;
  std::error_code ec;
  fs::remove_all(r->path, ec);
  return !ec && !Exists(r->path);
}

bool RemoveFile(std::string_view gamePath) {
  auto r = Resolve(gamePath);
  if (!r || !r->hasComponents) return false;
  std::error_code ec;
  fs::file_status st = fs::symlink_status(r->path, ec);
  if (ec || st.type() == fs::file_type::directory || st.type() == fs::file_type::not_found) return false;
  return fs::remove(r->path, ec) && !ec;
}

bool RenamePath(std::string_view from, std::string_view to) {
  auto a = Resolve(from);
  auto b = Resolve(to);
  if (!a || !b || !a->hasComponents || !b->hasComponents || !Exists(a->path)) return false;
  std::error_code ec;
  fs::rename(a->path, b->path, ec);
  return !ec;
}

std::optional<Bytes> ReadWholeFile(std::string_view gamePath) {
  auto r = Resolve(gamePath);
  if (!r) return std::nullopt;
  // Non-blocking so that a pipe in place of a file cannot stall the game; it
  // changes nothing for a regular file.
  int fd = ::open(r->path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  Bytes data;
  data.reserve(static_cast<size_t>(std::max<off_t>(st.st_size, 0)));
  uint8_t buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    data.insert(data.end(), buffer, buffer + n);
  }
  ::close(fd);
  return data;
}

bool WriteFileAtomic(std::string_view gamePath, const Bytes& data) {
  auto r = Resolve(gamePath);
  if (!r || !r->hasComponents) return false;
  const fs::path& target = r->path;
  if (TypeOf(target) == FileType::Folder) return false;

  // The temporary file: a hidden name in the target's folder, kept short
  // enough that a long target name still leaves room for it.
  std::string base = target.filename().string().substr(0, 128);
  fs::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = target.parent_path() / ("." + base + "." + std::to_string(::getpid()) + "." +
                                   std::to_string(gTempCounter.fetch_add(1)) + ".tmp");
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  bool ok = WriteAll(fd, data.data(), data.size());
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable; a failure here does not undo the write.
  int dirFd = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

namespace {

// Consumes a run of digits at the front; false when there is none.
bool TakeDigits(std::string_view& s) {
  size_t n = 0;
  while (n < s.size() && s[n] >= '0' && s[n] <= '9') ++n;
  s.remove_prefix(n);
  return n > 0;
}

bool TakeText(std::string_view& s, std::string_view text) {
  if (s.substr(0, text.size()) != text) return false;
  s.remove_prefix(text.size());
  return true;
}

}  // namespace

bool IsWriteTemporary(std::string_view name, std::string_view target) {
  if (target.empty()) return false;
  // The same shortening of the target's name as WriteFileAtomic makes.
  target = target.substr(0, 128);
  return TakeText(name, ".") && TakeText(name, target) && TakeText(name, ".") && TakeDigits(name) &&
         TakeText(name, ".") && TakeDigits(name) && name == ".tmp";
}

int RemoveWriteTemporaries(std::string_view folder, const std::vector<std::string>& targets) {
  std::optional<std::vector<std::string>> names = ListFolder(folder);
  if (!names) return 0;
  int removed = 0;
  for (const std::string& name : *names) {
    const bool ours = std::any_of(targets.begin(), targets.end(),
                                  [&](const std::string& t) { return IsWriteTemporary(name, t); });
    if (!ours) continue;
    const std::string path = std::string(folder) + "/" + name;
    if (GetFileType(path) == FileType::File && RemoveFile(path)) ++removed;
  }
  return removed;
}

}  // namespace pf
