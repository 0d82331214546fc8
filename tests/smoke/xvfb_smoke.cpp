// Smoke run on a real X server (a virtual one under xvfb-run): opens the
// 1024x768 window titled "Vorlen", draws pictures of each format, a rectangle
// and text, reads the window back and saves it as a PNG screenshot.
// Usage: vorlen_xvfb_smoke <screenshot.png>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "support/picture_writer.h"
#include "support/platform_fixture.h"

namespace {

using testsupport::Rgba;
using testsupport::TestImage;

int gFailures = 0;

// A failed check is reported and counted but does not stop the run, so one run can list several
// failures; main turns a nonzero count into exit status 1.
void Check(bool ok, const std::string& what) {
  if (!ok) {
    std::fprintf(stderr, "xvfb smoke: FAILED: %s\n", what.c_str());
    ++gFailures;
  }
}

// Drops the top byte, so colours compare as plain 0xRRGGBB. The index is not range-checked: w must
// be the row width of px, and the caller must have confirmed its size first.
uint32_t Rgb(const std::vector<uint32_t>& px, int w, int x, int y) {
  return px[static_cast<size_t>(y) * w + x] & 0xFFFFFFu;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string shot = argc > 1 ? argv[1] : "xvfb_smoke.png";
  testsupport::TempFolder folder;

  TestImage sprite(32, 32, Rgba{0, 0, 0, 255});  // black is the mask colour
  // The red square covers pixels 8 to 23 both ways, leaving a black border 8 pixels wide to test
  // the mask with.
  sprite.Fill(8, 8, 16, 16, Rgba{255, 0, 0, 255});
  TestImage photo(64, 48, Rgba{0, 200, 0, 255});
  TestImage box(20, 10, Rgba{0, 0, 255, 255});
  folder.Write("sprite.png", testsupport::WritePng(sprite));
  folder.Write("photo.jpg", testsupport::WriteJpeg(photo, true, 100));
  folder.Write("box.bmp", testsupport::WriteBmp(box, 24));

  if (!pf::InitPlatform(pf::Backend::Sdl)) {
    std::fprintf(stderr, "xvfb smoke: the SDL platform did not start\n");
    return 1;
  }
  pf::SetWindowTitle("Vorlen");
  // The pixel checks below rely on this: pictures are placed by their centre, so the 32x32 sprite
  // drawn at (200, 200) spans 184 to 215.
  pf::SetAutoMidHandle(true);
  const pf::Picture spritePic = pf::LoadPicture(folder.path() + "/sprite.png");
  const pf::Picture photoPic = pf::LoadPicture(folder.path() + "/photo.jpg", pf::kPicFiltered);
  const pf::Picture boxPic = pf::LoadPicture(folder.path() + "/box.bmp");
  Check(spritePic && photoPic && boxPic, "all three pictures load");

  // Drawn once in another mode first: the pictures must survive the reopen.
  Check(pf::OpenDisplay(800, 600, false, 0), "an 800x600 window opens");
  pf::DrawPicture(spritePic, 100, 100);
  pf::Flip();
  Check(pf::OpenDisplay(1024, 768, false, 0), "the 1024x768 window opens");
  pf::SetFixedWindowStyle();
  Check(pf::WindowTitle() == "Vorlen", "the window title is \"Vorlen\" (got \"" + pf::WindowTitle() + "\")");

  pf::UseManualClock(true);
  for (int frame = 0; frame < 3; ++frame) {
    pf::SetClsColor(20, 20, 40);
    pf::Cls();
    pf::SetBlend(pf::kBlendMask);
    pf::DrawPicture(spritePic, 200, 200);
    pf::DrawPicture(photoPic, 500, 300);
    // The 20x10 box becomes 40x20 around (800, 600), covering x 780 to 819 and y 590 to 609. The
    // scale goes back to 1 so that the rectangle and the text keep their size.
    pf::SetScale(2, 2);
    pf::DrawPicture(boxPic, 800, 600);
    pf::SetScale(1, 1);
    pf::SetColor(255, 255, 0);
    pf::DrawRect(10, 700, 100, 20);
    pf::SetColor(255, 255, 255);
    pf::DrawText("Vorlen smoke run", 10, 10);
    pf::Flip();
  }

  const int w = pf::DisplayWidth();
  const int h = pf::DisplayHeight();
  const std::vector<uint32_t> window = pf::ReadWindowPixels();
  Check(w == 1024 && h == 768, "the display is 1024x768");
  Check(window.size() == static_cast<size_t>(w) * h, "the window reads back whole");
  // The pixel reads below index straight into the buffer, so they run only when it is whole.
  if (window.size() == static_cast<size_t>(w) * h) {
    Check(testsupport::SaveArgbPng(shot, window, w, h), "the screenshot is saved to " + shot);
    Check(Rgb(window, w, 200, 200) == 0xFF0000u, "the sprite's red centre");
    // (186, 186) lies in the sprite's border, so the clear colour (20, 20, 40), 0x141428, must
    // show through.
    Check(Rgb(window, w, 186, 186) == 0x141428u, "the sprite's black border is masked out");
    // JPEG is lossy, so the green of 200 is tested by range, not for an exact value.
    const uint32_t green = Rgb(window, w, 500, 300);
    Check((green >> 8 & 0xFF) > 190 && (green >> 16) < 10, "the JPEG's green");
    // (819, 609) is the scaled box's last pixel at the bottom right, so this fails if the scale is
    // not applied.
    Check(Rgb(window, w, 800, 600) == 0x0000FFu && Rgb(window, w, 819, 609) == 0x0000FFu, "the BMP at scale 2");
    Check(Rgb(window, w, 50, 710) == 0xFFFF00u, "the yellow rectangle");
    // Counts white pixels in the text's area: 16 characters of 8x8 pixels from (10, 10), 1024
    // pixels in all.
    int textPixels = 0;
    for (int y = 10; y < 18; ++y) {
      for (int x = 10; x < 10 + 16 * 8; ++x) textPixels += Rgb(window, w, x, y) == 0xFFFFFFu ? 1 : 0;
    }
    Check(textPixels > 50, "the text is drawn");
  }
  pf::ShutdownPlatform();
  if (gFailures == 0) std::printf("xvfb smoke: passed, screenshot %s\n", shot.c_str());
  return gFailures == 0 ? 0 : 1;
}
