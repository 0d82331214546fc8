// End states compared with a text file of expected lines kept beside the
// tests. With VORLEN_UPDATE_REPLAY=1 the file is written anew instead (the
// test is then skipped): review the difference before committing it.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// The whole file as bytes; empty when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& p);
std::vector<std::string> SplitLines(const std::string& text);

// Compares state line by line with the expected file (each differing line
// is a failure), or writes the file anew when the update variable asks.
void ExpectMatchesFile(const std::filesystem::path& expected, const std::string& state);

}  // namespace testsupport
