// Set-up of the head-up display and picture tests: the drawing test's area
// and camera, the game's own built-in pictures and use-slot pictures (the
// embedded files, size only), the game's and the demo world's text sets, and
// named test pictures for the banks that a world fills.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/text_sets.h"
#include "platform/embedded_assets.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "support/demo_fixture.h"
#include "support/golden_draws.h"
#include "world/use_slots.h"

namespace hudtest {

namespace fs = std::filesystem;
namespace hl = pf::headless;

inline fs::path GoldenFile(const std::string& name) {
  return fs::path(__FILE__).parent_path() / "golden" / (name + ".txt");
}

// The game's built-in pictures from the embedded files, as start-up loads
// them, and the built-in use-slot pictures.
inline void LoadBuiltinPictures() {
  static const bool registered = [] {
    RegisterEmbeddedAssets();
    return true;
  }();
  (void)registered;
  pf::SetAutoMidHandle(true);
  LoadEffectAndShotPictures();
  LoadGoalPictures();
  LoadScreenAndHeroPictures();
  LoadUseSet(0);
}

// Copies every file of the folder from into the game folder under to.
inline void CopyFiles(const testsupport::TempFolder& game, const fs::path& from,
                      const std::string& to) {
  for (const auto& e : fs::directory_iterator(from)) {
    std::ifstream in(e.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    game.Write(to + "/" + e.path().filename().string(), text);
  }
}

// The game's own text sets, from the data folder.
inline void LoadDataGameTexts(const testsupport::TempFolder& game) {
  CopyFiles(game, testsupport::DemoWorldSource().parent_path().parent_path() / "lang", "lang");
  LoadGameTexts();
}

class HudTest : public drawtest::DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    LoadBuiltinPictures();
    CopyFiles(gameFolder, testsupport::DemoWorldSource() / "lang", "world/0/lang");
    CopyFiles(gameFolder, testsupport::DemoWorldSource() / "bin", "world/0/bin");
    LoadDataGameTexts(gameFolder);
    WorldTable[0] = {"0", "main"};
    CurrentWorld = 0;
    LoadWorldTexts();
    Name(PackItemImages[0], "fairy", 50, 50, 8);
    Name(PackItemImages[1], "critter", 60, 60, 8);
    Name(CupImages[1], "cup 1", 50, 50);
    BlobImages.assign(4, pf::Picture());
    Name(BlobImages[1], "blob 1", 40, 40);
    Name(SuperItemImages[1], "super 1", 40, 40, 4);
    Name(SuperItemImages[7], "super 7", 40, 40, 4);
    Name(VehicleImages[2][0], "vehicle 2 body", 120, 60);
    Name(VehicleImages[2][1], "vehicle 2 back", 120, 60);
    ScreenName = "game";
    CameraX = 488.0f;  // the hero at (1000, 500) in the middle of the view
    CameraY = 116.0f;
    pf::SetManualTime(0);
    hl::ClearRecording();
  }

  // Opens the display of resolution 0 (640 x 480), 1 (800 x 600) or 2
  // (1024 x 768) and sets UIScale to match.
  static void UseResolution(int index) {
    static const int kW[3] = {640, 800, 1024}, kH[3] = {480, 600, 768};
    static const float kScale[3] = {0.625f, 0.78125f, 1.0f};
    ScreenWidth = kW[index];
    ScreenHeight = kH[index];
    UIScale = kScale[index];
    pf::OpenDisplay(ScreenWidth, ScreenHeight, false, 0);
  }

  // The lines of the calls recorded since the last clear.
  std::string Recorded() const { return testsupport::DrawCallLines(hl::CurrentFrame(), names_); }

  // The calls of the frame being built that drew picture p.
  static std::vector<hl::DrawCall> CallsOf(const pf::Picture& p) {
    std::vector<hl::DrawCall> out;
    for (const hl::DrawCall& c : hl::CurrentFrame())
      if (c.picture == p) out.push_back(c);
    return out;
  }

  // A test picture of that size and frame count, shown by name.
  void Name(pf::Picture& slot, const std::string& name, int w, int h, int frames = 1) {
    slot = pf::CreatePicture(w, h, frames);
    pf::MidHandlePicture(slot);
    names_[slot.get()] = name;
  }

 private:
  testsupport::PictureNames names_;
};

}  // namespace hudtest
