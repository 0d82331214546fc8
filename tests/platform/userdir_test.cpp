/*
 * Checks how the per-user folder is chosen from environment variables. A fixture saves APPDATA,
 * XDG_DATA_HOME and HOME before a test and restores them afterwards, so the test can set or clear
 * them freely. Each case then sets all three and compares the returned path.
 */
#include "platform/userdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Sets the variables the per-user folder depends on, and puts them back.
class UserDir : public ::testing::Test {
 protected:
  static constexpr const char* kNames[] = {"APPDATA", "XDG_DATA_HOME", "HOME"};
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      const char* v = std::getenv(kNames[i]);
      // An unset variable and an empty one are kept apart, so that TearDown can put back exactly
      // what was there.
      saved_[i] = v ? std::optional<std::string>(v) : std::nullopt;
    }
  }
  void TearDown() override {
    for (int i = 0; i < 3; ++i) Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  static void Set(const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  std::optional<std::string> saved_[3];
};

}  // namespace

TEST_F(UserDir, ChoosesTheFirstUsableVariable) {
  // With no absolute path in any variable the folder falls back to the working directory.
  const std::string cwd = std::filesystem::current_path().string();
  struct Case {
    const char* appData;
    const char* xdg;
    const char* home;
    std::string want;
  };
  // Relative XDG_DATA_HOME and HOME values are passed over; backslashes become slashes, and a
  // trailing separator is not doubled.
  const Case cases[] = {
      {"/tmp/app", "/x", "/h", "/tmp/app/Drennic/Vorlen QXR/"},
      {"C:\\Users\\p\\AppData\\Roaming\\", nullptr, "/h", "C:/Users/p/AppData/Roaming/Drennic/Vorlen QXR/"},
      {"", "/data/xdg", "/h", "/data/xdg/Drennic/Vorlen QXR/"},  // empty APPDATA counts as unset
      {nullptr, "/data/xdg/", "/h", "/data/xdg/Drennic/Vorlen QXR/"},
      {nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/Drennic/Vorlen QXR/"},
      {nullptr, "", "/home/p", "/home/p/.local/share/Drennic/Vorlen QXR/"},
      {nullptr, nullptr, "/", "/.local/share/Drennic/Vorlen QXR/"},
      {nullptr, nullptr, nullptr, cwd + "/.local/share/Drennic/Vorlen QXR/"},
      {"", "", "", cwd + "/.local/share/Drennic/Vorlen QXR/"},
      {nullptr, "rel", "rel", cwd + "/.local/share/Drennic/Vorlen QXR/"},
      {"/", nullptr, nullptr, "/Drennic/Vorlen QXR/"},
  };
  for (const Case& c : cases) {
    Set("APPDATA", c.appData);
    Set("XDG_DATA_HOME", c.xdg);
    Set("HOME", c.home);
    std::string got = pf::UserFolder();
    EXPECT_EQ(got, c.want);
    EXPECT_NE(got, "/");
    EXPECT_EQ(got.back(), '/');
  }
}
