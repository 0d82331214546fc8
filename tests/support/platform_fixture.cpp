/*
 * Makes a uniquely named folder under the system's temporary directory, fills it on request and
 * deletes the whole tree with the object.
 */
#include "support/platform_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace testsupport {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vorlen-test-XXXXXX").string();
  // mkdtemp writes the unique name over the X characters, so it needs the string's own buffer.
  char* made = mkdtemp(pattern.data());
  if (made == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = made;
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempFolder::Write(const std::string& relative, const std::string& contents) const {
  std::filesystem::path p = std::filesystem::path(path_) / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << contents;
}

}  // namespace testsupport
