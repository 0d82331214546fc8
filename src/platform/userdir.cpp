/*
 * Chooses the per-user folder from the environment, taking the first usable of APPDATA,
 * XDG_DATA_HOME and HOME, then the working folder. The result is only a string ending in a slash;
 * nothing here creates the folder.
 */
#include "platform/userdir.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace pf {
namespace {

constexpr std::string_view kUserSubfolder = "/Drennic/Vorlen QXR/";
constexpr std::string_view kLocalShare = "/.local/share/Drennic/Vorlen QXR/";

// An unset variable and an empty one look the same to the caller.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

bool IsAbsolute(const std::string& p) { return !p.empty() && p[0] == '/'; }

// The base without its trailing slashes, then the rest.
std::string Join(std::string base, std::string_view rest) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  // The rest brings its own leading slash, so "/home/u/" and "/home/u" give the same result.
  base.append(rest);
  return base;
}

}  // namespace

std::string UserFolder() {
  std::string appData = Env("APPDATA");
  if (!appData.empty()) {
    for (char& c : appData) {
      if (c == '\\') c = '/';
    }
    return Join(appData, kUserSubfolder);
  }
  std::string xdg = Env("XDG_DATA_HOME");
  // A relative value is passed over, and HOME is tried next.
  if (IsAbsolute(xdg)) return Join(xdg, kUserSubfolder);
  std::string home = Env("HOME");
  if (IsAbsolute(home)) return Join(home, kLocalShare);
  // Nothing usable: below the working folder, never at the file-system root.
  std::error_code ec;
  std::filesystem::path cwd = std::filesystem::current_path(ec);
  return Join(ec || cwd.empty() ? std::string(".") : cwd.string(), kLocalShare);
}

}  // namespace pf
