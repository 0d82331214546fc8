// Play-through on a real X server (a virtual one under xvfb-run): the built
// game folder from GameMain, windowed through an options file written first,
// through the splash pictures and the logos to the title, the pointer over
// the web button, then (state set directly) a fall on the rated ridge of
// level 3 to the rating screen and the last life to the game over. A PNG
// screenshot of each stop, with one pixel test each.
// Usage: vorlen_xvfb_playthrough <game folder> <screenshot folder>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/game_main.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "support/picture_writer.h"
#include "support/platform_fixture.h"
#include "support/sdl_events.h"
#include "support/xvfb_window.h"
#include "world/level_file.h"

namespace {

int gFailures = 0;
std::string gShots;

void Check(bool ok, const std::string& what) {
  if (!ok) {
    std::fprintf(stderr, "xvfb play-through: FAILED: %s\n", what.c_str());
    ++gFailures;
  }
}

struct Rgb {
  int r, g, b;
};
Rgb PixelAt(const std::vector<uint32_t>& px, int x, int y) {
  const uint32_t v = px[static_cast<size_t>(y) * static_cast<size_t>(pf::DisplayWidth()) + static_cast<size_t>(x)];
  return {static_cast<int>(v >> 16 & 0xFF), static_cast<int>(v >> 8 & 0xFF), static_cast<int>(v & 0xFF)};
}

// The window as it shows now; empty when it cannot be read whole.
std::vector<uint32_t> Window() { return testsupport::ReadWholeWindow(); }

void Shot(const std::vector<uint32_t>& px, const std::string& name) {
  Check(testsupport::SaveArgbPng(gShots + "/" + name, px, pf::DisplayWidth(), pf::DisplayHeight()),
        "the screenshot " + name + " is saved");
}

void TapKey(const char* name, bool down) { testsupport::PushKeyEvent(testsupport::ScancodeNamed(name), down); }

enum class Phase { Logos, Start, Title, Play, Rating, Leaving, GameOver, Done };

struct Run {
  Phase phase = Phase::Logos;
  int frames = 0;  // in the current phase
  bool logoSeen = false;
  int logoFrames = 0;

  void Next(Phase p) {
    phase = p;
    frames = 0;
  }
  void Fail(const std::string& what) {
    Check(false, what);
    QuitGame = 1;
    phase = Phase::Done;
  }

  // One shown frame of the game.
  void OnPresent() {
    ++frames;
    switch (phase) {
      case Phase::Logos: {
        // Logo 1 holds on its dark blue background; the corner shows it.
        const std::vector<uint32_t> px = Window();
        if (px.empty()) return;
        const Rgb c = PixelAt(px, 0, 0);
        // The tenth frame at the full colour is well inside the hold.
        if (c.r == 24 && c.g == 28 && c.b == 64 && ++logoFrames == 10) {
          Shot(px, "logo1_hold.png");
          logoSeen = true;
          Next(Phase::Start);
        } else if (!ScreenName.empty()) {
          Fail("logo 1 was held on its background (24, 28, 64)");
        }
        return;
      }
      case Phase::Start:
        // The rest of the logos, the loading and the name entry of the empty
        // slot: Enter now and then, until the pre-title screen comes.
        if (ScreenName.empty()) {
          if (frames % 20 == 0) TapKey("Return", true);
          if (frames % 20 == 1) TapKey("Return", false);
        } else if (ScreenName == "title") {
          testsupport::PushMouseMotionEvent(120, 700);
          Next(Phase::Title);
        } else if (frames > 3000) {
          Fail("the title came");
        }
        return;
      case Phase::Title:
        if (frames == 10) {
          const std::vector<uint32_t> px = Window();
          if (px.empty()) return Fail("the title reads back");
          Shot(px, "title_web_hover.png");
          // Inside the button, clear of its caption: the hover picture's
          // orange, not the plain one's blue.
          const Rgb c = PixelAt(px, 65, 715);
          Check(c.r > 180 && c.b < 130, "the web button shows its hover picture under the pointer (got " +
                                            std::to_string(c.r) + ", " + std::to_string(c.g) + ", " +
                                            std::to_string(c.b) + ")");
          Check(ScreenName == "title", "pointing at the button opens nothing and stays on the title");
          // Straight into play on the ridge of level 3, falling into its first gap.
          SetScreen("select");
          LoadLevel(3);
          ScreenName = "game";
          HeroX = 590.0f;
          HeroY = 985.0f;
          HeroSX = HeroSY = HeroNSX = 0.0f;
          Next(Phase::Play);
        }
        return;
      case Phase::Play:
        if (ScreenName == "rating") Next(Phase::Rating);
        else if (frames > 600) Fail("the fall into the gap shows the rating screen");
        return;
      case Phase::Rating:
        if (frames == 3) {
          const std::vector<uint32_t> px = Window();
          if (px.empty()) return Fail("the rating screen reads back");
          Shot(px, "rating.png");
          // The title line "You lose" in red around (512, 250).
          int red = 0;
          for (int y = 225; y < 275; ++y)
            for (int x = 300; x < 724; ++x) {
              const Rgb c = PixelAt(px, x, y);
              if (c.r > 200 && c.g < 50 && c.b < 50) ++red;
            }
          Check(red > 20, "the rating screen's title is drawn in red");
          Lives = 0;
          TapKey("Space", true);
        } else if (frames == 4) {
          TapKey("Space", false);
          Next(Phase::Leaving);
        }
        return;
      case Phase::Leaving:
        if (ScreenName == "gameover") Next(Phase::GameOver);
        else if (frames > 300) Fail("the last life lost shows the game over");
        return;
      case Phase::GameOver:
        if (frames == 50) {
          const std::vector<uint32_t> px = Window();
          if (px.empty()) return Fail("the game over reads back");
          Shot(px, "gameover.png");
          // Above the words, the title picture tinted (255, 63, 0): no blue.
          const Rgb c = PixelAt(px, 512, 100);
          Check(c.b == 0 && c.r >= c.g, "the game over's title is tinted orange (got " + std::to_string(c.r) +
                                            ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")");
          QuitGame = 1;
          Next(Phase::Done);
        }
        return;
      case Phase::Done:
        return;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: vorlen_xvfb_playthrough <game folder> <screenshot folder>\n");
    return 2;
  }
  gShots = argv[2];
  testsupport::TempFolder appData;
  testsupport::UseWindowedPlayerFolder(appData);

  if (!pf::InitPlatform(pf::Backend::Sdl)) {
    std::fprintf(stderr, "xvfb play-through: the SDL platform did not start\n");
    return 1;
  }
  pf::SetGameFolder(argv[1]);
  Run run;
  pf::SetPresentHook([&run](int) { run.OnPresent(); });
  try {
    GameMain();
  } catch (const ProgramExit&) {
  }
  pf::SetPresentHook(nullptr);
  Check(run.logoSeen, "the logos were shown");
  Check(run.phase == Phase::Done, "the play-through reached the game over");
  pf::ShutdownPlatform();
  if (gFailures == 0) std::printf("xvfb play-through: passed, screenshots in %s\n", gShots.c_str());
  return gFailures == 0 ? 0 : 1;
}
