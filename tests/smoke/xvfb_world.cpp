// The demo world played through on a real X server (a virtual one under
// xvfb-run): the built game folder from GameMain, windowed, through the logos,
// the name question of the empty slot and the title's "play", then every leg
// of the road from the same recorded inputs as the headless play-through
// (tests/play/playthrough_test.cpp), as synthetic SDL key events, one frame of
// input a main-loop pass as there, to the world's end on the map. A PNG screenshot of the
// first frame of every level and of the end, each checked for more than 16
// colours and for the level's own background picture.
// Usage: vorlen_xvfb_world <game folder> <input folder> <screenshot folder>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "frame/game_main.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "input_script.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/picture_decode.h"
#include "platform/random.h"
#include "platform/system.h"
#include "support/demo_road.h"
#include "support/expected_file.h"
#include "support/picture_writer.h"
#include "support/platform_fixture.h"
#include "support/sdl_events.h"
#include "support/xvfb_window.h"

namespace {

int gFailures = 0;
std::string gGame, gInputs, gShots;

void Check(bool ok, const std::string& what) {
  if (!ok) {
    std::fprintf(stderr, "xvfb world: FAILED: %s\n", what.c_str());
    ++gFailures;
  }
}

// The window as it shows now; empty when it cannot be read whole.
std::vector<uint32_t> Window() { return testsupport::ReadWholeWindow(); }

// The share of sample points (every 16th pixel both ways) at which the window
// shows background picture n as the level drawing places it: centred on the
// screen, or on a world map where the level's camera puts it.
double BackgroundShare(const std::vector<uint32_t>& px, int n) {
  const std::string bytes = testsupport::ReadTextFile(gGame + "/world/0/back/back" + std::to_string(n) + ".jpg");
  pf::detail::DecodedPicture pic;
  if (!pf::detail::DecodePicture(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), pic)) return 0.0;
  double cx = 512.0, cy = 384.0;
  if (WorldMapOn != 0) {
    cx = static_cast<double>(static_cast<int64_t>(AreaRight) - AreaLeft) * 0.5 - CameraX;
    cy = static_cast<double>(int64_t{1000} - AreaTop) * 0.5 + 232.0 - CameraY;
  }
  const int left = static_cast<int>(cx) - pic.width / 2, top = static_cast<int>(cy) - pic.height / 2;
  const int w = pf::DisplayWidth(), h = pf::DisplayHeight();
  int samples = 0, same = 0;
  for (int y = 8; y < h; y += 16)
    for (int x = 8; x < w; x += 16) {
      ++samples;
      const int bx = x - left, by = y - top;
      if (bx < 0 || by < 0 || bx >= pic.width || by >= pic.height) continue;
      const uint32_t v = px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
      const size_t o = (static_cast<size_t>(by) * static_cast<size_t>(pic.width) + static_cast<size_t>(bx)) * 4;
      const int d = std::abs(static_cast<int>(v >> 16 & 0xFF) - pic.rgba[o]) +
                    std::abs(static_cast<int>(v >> 8 & 0xFF) - pic.rgba[o + 1]) +
                    std::abs(static_cast<int>(v & 0xFF) - pic.rgba[o + 2]);
      if (d <= 24) ++same;
    }
  return samples == 0 ? 0.0 : static_cast<double>(same) / samples;
}

// Saves the window as name and checks it: more than 16 colours, and the
// background picture `back` shows in more of it than any other.
void ShotAndCheck(const std::string& name, int back) {
  const std::vector<uint32_t> px = Window();
  if (px.empty()) return Check(false, name + ": the window reads back");
  Check(testsupport::SaveArgbPng(gShots + "/" + name, px, pf::DisplayWidth(), pf::DisplayHeight()),
        "the screenshot " + name + " is saved");
  std::set<uint32_t> colours;
  for (uint32_t v : px) {
    colours.insert(v & 0xFFFFFF);
    if (colours.size() > 16) break;
  }
  Check(colours.size() > 16, name + ": more than 16 colours");
  const double own = BackgroundShare(px, back);
  bool best = true;
  for (int n = 1; n <= 4; ++n)
    if (n != back && BackgroundShare(px, n) >= own) best = false;
  Check(own > 0.2 && best, name + ": the level's own background back" + std::to_string(back) +
                               ".jpg shows (at " + std::to_string(static_cast<int>(own * 100)) + "% of the points)");
}

void TapKey(const char* name, bool down) { testsupport::PushKeyEvent(testsupport::ScancodeNamed(name), down); }

// The SDL key of each input-script key: the default options put the controls
// on the arrows (use on the down arrow).
constexpr const char* kSdlKeys[inputscript::kKeyCount] = {"Left", "Right", "Up", "Down", "Return"};

// Where the first enemy of the area is, for the trace.
double FirstEnemyX() {
  for (const auto& e : EnemyList) return static_cast<double>(e->x);
  return 0.0;
}

int32_t WorldVariable(size_t i) {
  for (const auto& w : WorldProgressList)
    if (CurrentWorld >= 0 && w->world == WorldTable[static_cast<size_t>(CurrentWorld)][1]) return w->GLOB[i];
  return 0;
}

enum class Phase { Start, Title, Leg, End, Done };

struct Run {
  Phase phase = Phase::Start;
  int frames = 0;  // in the current phase
  size_t leg = 0;
  inputscript::Script script;
  size_t stretch = 0;
  int inStretch = 0;
  inputscript::Stretch held;
  bool shotPending = false;
  std::string passScreen;  // the screen at the start of the last pass

  void Next(Phase p) {
    phase = p;
    frames = 0;
  }
  void Fail(const std::string& what) {
    Check(false, what);
    QuitGame = 1;
    phase = Phase::Done;
  }

  void StartLeg(size_t i) {
    leg = i;
    const testsupport::RoadLeg& l = testsupport::kDemoRoad[i];
    script = inputscript::ParseScriptText(testsupport::ReadTextFile(gInputs + "/" + l.input));
    if (script.stretches.empty()) return Fail(std::string("the input ") + l.input + " reads");
    stretch = 0;
    inStretch = 0;
    pf::SeedRnd(static_cast<uint32_t>(i + 1));
    if (i > 0) pf::SetManualTime(testsupport::RoadClockAtLeg(static_cast<int32_t>(i)));  // as the headless run
    shotPending = true;
    Next(Phase::Leg);
  }

  // The keys of the leg's next frame, as key events before its poll; false
  // when the input is played out.
  bool FeedFrame() {
    while (stretch < script.stretches.size() && inStretch >= script.stretches[stretch].frames) {
      ++stretch;
      inStretch = 0;
    }
    if (stretch >= script.stretches.size()) return false;
    const inputscript::Stretch& s = script.stretches[stretch];
    inputscript::ForEachKeyChange(held, s, [](inputscript::Key k, bool down) { TapKey(kSdlKeys[k], down); });
    held = s;
    ++inStretch;
    return true;
  }
  void ReleaseAll() {
    inputscript::ForEachKeyChange(held, inputscript::Stretch{}, [](inputscript::Key k, bool down) {
      TapKey(kSdlKeys[k], down);
    });
    held = inputscript::Stretch{};
  }

  bool HandedOver() const {
    const testsupport::RoadLeg& l = testsupport::kDemoRoad[leg];
    if (ScreenName != "game") return false;
    return l.next != 0 ? LevelNumber == l.next : WorldVariable(testsupport::kWorldEndVariable) == 1;
  }

  // The start of a main-loop pass: the last one's frame is on show, and the
  // keys pushed now are read by this one. Start-up and the world's loading
  // show frames of their own, outside the passes.
  void OnPass() {
    ++frames;
    // The screen the last pass started on and the one it left: both "game"
    // when the frame on show is the level's.
    const std::string lastScreen = passScreen;
    passScreen = ScreenName;
    switch (phase) {
      case Phase::Start:
        // The logos, the loading and the name question of the empty slot:
        // the name typed and Enter now and then, until the title comes.
        if (ScreenName.empty()) {
          if (frames % 20 == 0 && PlayerName.empty()) testsupport::PushTextEvent("ann");
          if (frames % 20 == 5) TapKey("Return", true);
          if (frames % 20 == 6) TapKey("Return", false);
        } else if (ScreenName == "title") {
          Next(Phase::Title);
        } else if (frames > 3000) {
          Fail("the title came");
        }
        return;
      case Phase::Title:
        // "play"; the world's loading bar shows frames of its own, and the
        // first frame on the screen "game" is the main loop's again.
        // The generator seeded as the headless run seeds it at "play": the
        // level's enemies take their first moves from it as it loads.
        if (frames == 10) {
          pf::SeedRnd(1000);
          pf::SetManualTime(testsupport::kRoadClockAtPlay);  // and the clock too
        }
        if (frames == 10) TapKey("Return", true);
        if (frames == 11) TapKey("Return", false);
        if (ScreenName == "game" && LevelNumber == 1) {
          Check(!PlayerName.empty(), "the slot was named");
          StartLeg(0);
          FeedFrame();
        } else if (frames > 600) {
          Fail("play starts level 1");
        }
        return;
      case Phase::Leg: {
        const testsupport::RoadLeg& l = testsupport::kDemoRoad[leg];
        if (std::getenv("VORLEN_TRACE_PLAY") != nullptr)
          std::fprintf(stderr,
                       "leg %zu frame %d level %d area %d screen %s x %.1f y %.1f dir %d state %d act %d left %d "
                       "score %d hp %d lives %d keys %d enemy %.1f\n",
                       leg + 1, frames - 1, LevelNumber, CurrentArea, ScreenName.c_str(), static_cast<double>(HeroX),
                       static_cast<double>(HeroY), HeroDir, HeroState, HeroAct, FairiesLeft, Score, HeroHp, Lives,
                       HeroKeys[0], FirstEnemyX());
        // The first frame drawn on the screen "game" from its start: the pass
        // before it ended there too (a pass that leaves a cutscene draws it).
        if (shotPending && ScreenName == "game" && lastScreen == "game") {
          shotPending = false;
          ShotAndCheck("leg" + std::to_string(leg + 1) + "_level" + std::to_string(l.level) + ".png",
                       l.background);
        }
        if (HandedOver()) {
          ReleaseAll();
          if (l.next == 0) {
            Next(Phase::End);
            return;
          }
          StartLeg(leg + 1);
          FeedFrame();
          return;
        }
        if (!FeedFrame())
          Fail(std::string("the input ") + l.input + " finishes level " + std::to_string(l.level) +
               " (the hero at x " + std::to_string(HeroX) + ", level " + std::to_string(LevelNumber) + ")");
        return;
      }
      case Phase::End:
        if (frames == 5) {
          ShotAndCheck("end.png", 1);
          Check(LevelNumber == 4, "the world ends on the map");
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
  if (argc < 4) {
    std::fprintf(stderr, "usage: vorlen_xvfb_world <game folder> <input folder> <screenshot folder>\n");
    return 2;
  }
  gGame = argv[1];
  gInputs = argv[2];
  gShots = argv[3];
  testsupport::TempFolder appData;
  testsupport::UseWindowedPlayerFolder(appData);

  if (!pf::InitPlatform(pf::Backend::Sdl)) {
    std::fprintf(stderr, "xvfb world: the SDL platform did not start\n");
    return 1;
  }
  pf::SetGameFolder(gGame);
  Run run;
  // Start-up (the logos and the name question) shows its frames before the
  // main loop runs; from the title on, the passes drive the run.
  // The game clock as in the headless play-through: 17 ms a shown frame
  // (and the main loop's 1 ms sleep), so that timed rules (the ledge grab's
  // guard, the transitions) meet the recorded input at the same frames.
  pf::UseManualClock(true);
  pf::SetManualTime(1000);
  pf::SetPresentHook([&run](int) {
    pf::AdvanceManualTime(17);
    if (run.phase == Phase::Start) run.OnPass();
  });
  SetMainLoopPassHook([&run] {
    if (run.phase != Phase::Start) run.OnPass();
  });
  try {
    GameMain();
  } catch (const ProgramExit&) {
  }
  SetMainLoopPassHook(nullptr);
  pf::SetPresentHook(nullptr);
  Check(run.phase == Phase::Done, "the play-through reached the end of the world");
  pf::ShutdownPlatform();
  if (gFailures == 0) std::printf("xvfb world: passed, screenshots in %s\n", gShots.c_str());
  return gFailures == 0 ? 0 : 1;
}
