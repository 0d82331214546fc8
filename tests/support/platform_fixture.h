// Shared test set-up: the headless platform on a manual clock, with a
// temporary game folder and per-user folder.
#pragma once
#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// A fresh temporary folder, removed when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  // Writes a file (creating parent folders) under this folder.
  void Write(const std::string& relative, const std::string& contents) const;

 private:
  std::string path_;
};

}  // namespace testsupport
