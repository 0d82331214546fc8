/*
 * Checks that a temporary folder creates the parent folders of a written file and is gone once its
 * object leaves scope.
 */
#include <filesystem>

#include "support/platform_fixture.h"

TEST(TempFolder, WritesAndCleansUp) {
  std::string where;
  {
    testsupport::TempFolder t;
    t.Write("a/b.txt", "x");
    where = t.path();
    EXPECT_TRUE(std::filesystem::exists(where + "/a/b.txt"));
  }
  EXPECT_FALSE(std::filesystem::exists(where));
}
