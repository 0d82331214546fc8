// A clean game for one test: the headless platform on a manual clock, a
// temporary game folder and per-user folder (APPDATA), every global at its
// start value and the hero animation table filled.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/records.h"

#include "support/platform_fixture.h"

namespace testsupport {

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs main-loop passes until pred holds after a pass or limit passes have
  // run; returns the number of the pass after which it held (1 for the
  // first), or 0.
  template <typename Pred>
  int PassesUntil(Pred pred, int limit);

  // Opens a 1024 x 768 window.
  void OpenTestDisplay();

  // The per-user file of that name, as bytes; empty when it is missing.
  std::vector<uint8_t> ReadUserFile(const std::string& name) const;
  // The 32-bit little-endian values of a file.
  static std::vector<int32_t> Int32s(const std::vector<uint8_t>& bytes);

  TempFolder appData;
  TempFolder gameFolder;
};

// Appends a particle of kind tip at (x, y) with the speeds (xx, yy), as it
// stands (none of the start values a spawn gives).
std::shared_ptr<PType> PutParticle(int32_t tip, float x, float y, float xx = 0.0f, float yy = 0.0f);

// A w x h 24-bit BMP file, all black.
std::string TinyBmp(int w, int h);

// Starts the headless backend once per test program.
void StartHeadlessPlatform();

// One main-loop pass (declared here so the template needs no other header).
bool RunOnePass();

template <typename Pred>
int GameTest::PassesUntil(Pred pred, int limit) {
  for (int pass = 1; pass <= limit; ++pass) {
    RunOnePass();
    if (pred()) return pass;
  }
  return 0;
}

}  // namespace testsupport
