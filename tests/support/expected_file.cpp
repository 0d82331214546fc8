/*
 * Compares a text with a stored file line by line, or rewrites the file when an environment
 * variable is 1. Both sides go through the same splitter, so a missing final newline makes no
 * difference.
 */
#include "support/expected_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace testsupport {

std::string ReadTextFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

void ExpectMatchesFile(const std::filesystem::path& expected, const std::string& state) {
  const char* update = std::getenv("VORLEN_UPDATE_REPLAY");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(expected, std::ios::binary) << state;
    // GTEST_SKIP returns from this function only; the calling test body goes on.
    GTEST_SKIP() << "wrote " << expected;
  }
  const std::string text = ReadTextFile(expected);
  // ReadTextFile gives an empty string for an unreadable file too, so an empty expected file
  // counts as missing.
  if (text.empty()) {
    ADD_FAILURE() << "no " << expected << "; run with VORLEN_UPDATE_REPLAY=1";
    return;
  }
  const std::vector<std::string> want = SplitLines(text);
  const std::vector<std::string> got = SplitLines(state);
  for (size_t i = 0; i < want.size() || i < got.size(); ++i)
    EXPECT_EQ(i < got.size() ? got[i] : "(none)", i < want.size() ? want[i] : "(none)") << "line " << i + 1;
}

}  // namespace testsupport
