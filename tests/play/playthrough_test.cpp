// The whole demo world played through, headless: a player named on slot 1,
// the title's "play", then every stage and every visit of the world map in
// the order a player takes them, each from the input file recorded for it
// under data/world/0/play/ (the input script form of tools/herotrace), to the
// end of the world: the last stage's exit brings the hero home (the end
// cutscene on the map), a key leaves it and the hero stands on the map.
//
// Each stretch of an input runs one main-loop pass a frame (17 ms on the
// manual clock). A leg ends at the frame its level hands over to the next one
// (the rest of its input is not played); every leg must reach the level the
// road names next. Each leg starts with the generator seeded with its number
// and (after the first) the clock set to its own value, so a leg recorded
// anew does not move the ones after it.
//
// The end state (level, score, lives, gold, cups, the world progress and the
// slot file as saved) is compared with tests/play/playthrough.expected. When
// the world or the game's rules change on purpose, record the inputs anew
// and write the file anew:
//
//   VORLEN_RECORD_ROUTE=1 VORLEN_UPDATE_REPLAY=1 build/tests/test_play --gtest_filter='PlayThrough.*'
//
// and look at the differences before committing them. Recording plays each
// leg's route (play/<leg>.route beside the input, the steps a player takes:
// see RouteStep) and writes the frames and keys it held as the leg's input.
// VORLEN_TRACE_PLAY=1 prints every frame of the run. VORLEN_KEEP_LEG_SLOTS=DIR
// saves the slot as each leg starts and copies the per-user folder to
// DIR/<leg> (the leg's input name without ".txt"): a player folder to start
// that stage by hand from (APPDATA=DIR/<leg>).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "input_script.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/userdir.h"
#include "support/demo_fixture.h"
#include "support/expected_file.h"
#include "support/demo_road.h"
#include "world/level_file.h"
#include "world/save_slots.h"
#include "world/world_loader.h"

namespace fs = std::filesystem;

namespace {

namespace hl = pf::headless;

constexpr int kEnter = 13;
constexpr int32_t kJumpAct = 8;  // the jump animation row
constexpr int32_t kHangAct = 6;  // hanging from a ledge

using Leg = testsupport::RoadLeg;
constexpr const auto& kRoad = testsupport::kDemoRoad;


using testsupport::SplitLines;

// One step of a route, one a line: "right X" and "left X" walk until the
// hero's x passes X; "hop X" walks there jumping each time he lands; "jump" presses jump for a frame, the walk held on;
// "land" keeps the walk until the hero stands on something (climbing a ledge
// he catches); "release" lets go of the walk; "stop" lets go of it and waits
// until the hero stands still; "wait N" keeps the walk
// N frames; "use N" holds use N frames beside the walk; "enter" presses
// Enter; "enemy K D" keeps the walk until an enemy of kind K is at most D
// pixels ahead; "subject NAME X" until the subject is within 6 pixels of x;
// "area N" keeps the walk until the hero is in area N; "carried" keeps it
// until a teleporter puts the hero down elsewhere; "game", "cutscene" and
// "rating" keep it until the screen is that one; "drive" steers a vehicle on
// a moving road to the side that the nearest row of walls above it leaves
// free, until the road is left (another area or screen). A change of screen lets go
// of every key, so a key meant for the new screen is pressed after it shows.
// '#' starts a comment.
struct RouteStep {
  std::string word;
  float value = 0.0f;
  std::string line;  // as written, for the recorded input
};

std::vector<RouteStep> ParseRoute(const std::string& text) {
  std::vector<RouteStep> steps;
  for (const std::string& raw : SplitLines(text)) {
    const std::string line = raw.substr(0, raw.find('#'));
    std::istringstream in(line);
    RouteStep step;
    if (!(in >> step.word)) continue;
    in >> step.value;
    step.line = raw;
    steps.push_back(step);
  }
  return steps;
}

fs::path ExpectedFile() { return fs::path(__FILE__).parent_path() / "playthrough.expected"; }

// Where the first enemy of the area is, for the trace.
double FirstEnemyX() {
  for (const auto& e : EnemyList) return static_cast<double>(e->x);
  return 0.0;
}

bool Recording() {
  const char* v = std::getenv("VORLEN_RECORD_ROUTE");
  return v != nullptr && std::string(v) == "1";
}

bool Tracing() {
  const char* v = std::getenv("VORLEN_TRACE_PLAY");
  return v != nullptr && std::string(v) == "1";
}

// The bytes of a file as lines of 32 hexadecimal pairs.
std::string HexLines(const std::vector<uint8_t>& bytes) {
  std::string out;
  char buf[4];
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned>(bytes[i]));
    out += buf;
    if (i % 32 == 31 || i + 1 == bytes.size()) out += "\n";
  }
  return out;
}

class PlayThrough : public testsupport::DemoGameTest {
 protected:
  // Runs one pass, with a line of the run on standard error when tracing.
  void Pass(int leg, int frame) {
    testsupport::RunOnePass();
    if (Tracing())
      std::fprintf(stderr, "leg %d frame %d level %d area %d screen %s x %.1f y %.1f dir %d state %d act %d left %d score %d hp %d lives %d keys %d enemy %.1f\n",
                   leg, frame, LevelNumber, CurrentArea, ScreenName.c_str(), static_cast<double>(HeroX),
                   static_cast<double>(HeroY), HeroDir, HeroState, HeroAct, FairiesLeft, Score, HeroHp, Lives, HeroKeys[0], FirstEnemyX());
  }

  // The keys of a driver on a moving road: the nearest row of walls above
  // the vehicle (away from the road's edges) lies over one half of the road;
  // steer well into the other half.
  static std::array<bool, inputscript::kKeyCount> DriveKeys() {
    constexpr float kEdge = 60.0f, kSwing = 190.0f;
    const float left = static_cast<float>(AreaLeft) + kEdge;
    const float right = static_cast<float>(AreaRight) - kEdge;
    float nearest = -1.0e9f;
    for (const auto& w : WallList)
      if (w->y < HeroY && w->x > left && w->x < right) nearest = std::max(nearest, w->y);
    float sum = 0.0f;
    int n = 0;
    for (const auto& w : WallList)
      if (std::abs(w->y - nearest) <= 1.0f && w->x > left && w->x < right) {
        sum += w->x;
        ++n;
      }
    std::array<bool, inputscript::kKeyCount> k{};
    if (n == 0) return k;
    const float middle = (static_cast<float>(AreaLeft) + static_cast<float>(AreaRight)) * 0.5f;
    if (sum / static_cast<float>(n) < middle)
      k[inputscript::kRight] = HeroX < middle + kSwing;
    else
      k[inputscript::kLeft] = HeroX > middle - kSwing;
    return k;
  }

  // Plays a leg's route and writes the keys of every frame as its input, in
  // stretches; the route's lines become comments. Returns false when a step
  // does not finish within its frame budget.
  int RecordLeg(int legIndex, const Leg& leg, const fs::path& routeFile) {
    const std::vector<RouteStep> route = ParseRoute(testsupport::ReadTextFile(routeFile));
    const int keys[inputscript::kKeyCount] = {KeyLeft, KeyRight, KeyJump, KeyUse, kEnter};
    pf::SeedRnd(legIndex + 1);
    if (legIndex > 0) pf::SetManualTime(testsupport::RoadClockAtLeg(legIndex));
    std::ostringstream out;
    out << "# " << leg.input << ": recorded from " << routeFile.filename().string()
        << " (the steps as comments)\n";
    std::array<bool, inputscript::kKeyCount> held{};
    std::array<bool, inputscript::kKeyCount> last{};
    int run = 0;
    std::string note;
    const auto flush = [&] {
      if (run == 0) return;
      std::string line = std::to_string(run);
      for (int k = 0; k < inputscript::kKeyCount; ++k)
        if (last[k]) line += std::string(" ") + inputscript::kKeyWords[k];
      if (!note.empty()) line += std::string(line.size() < 18 ? 18 - line.size() : 1, ' ') + "# " + note;
      out << line << "\n";
      run = 0;
      note.clear();
    };
    const auto handedOver = [&] {
      return leg.next != 0 ? LevelNumber == leg.next && ScreenName == "game"
                           : GlobalOfWorld(testsupport::kWorldEndVariable) == 1 && ScreenName == "game";
    };
    bool over = false;  // the level has handed over: the leg is recorded
    int frame = 0;
    const auto press = [&](const std::array<bool, inputscript::kKeyCount>& now) {
      for (int k = 0; k < inputscript::kKeyCount; ++k)
        if (now[k] != held[k]) {
          if (now[k])
            hl::HoldKey(keys[k]);
          else
            hl::ReleaseKey(keys[k]);
        }
      held = now;
      if (run > 0 && now != last) flush();
      last = now;
      ++run;
      Pass(legIndex + 1, ++frame);
      over = over || handedOver();
    };
    // A change of screen lets go of every key; a walk still meant to be held
    // is let go for a frame and pressed anew, as a player would.
    const auto step = [&](const std::array<bool, inputscript::kKeyCount>& now) {
      std::array<bool, inputscript::kKeyCount> lifted = now;
      bool flushed = false;
      for (int k : {inputscript::kLeft, inputscript::kRight})
        if (now[k] && held[k] && !pf::KeyDown(keys[k])) {
          lifted[k] = false;
          flushed = true;
        }
      if (over) return;
      if (flushed) press(lifted);
      if (!over) press(now);
    };
    int dir = -1;  // the walk key held, or -1
    const auto walk = [&] {
      std::array<bool, inputscript::kKeyCount> k{};
      if (dir >= 0) k[static_cast<size_t>(dir)] = true;
      return k;
    };
    const auto standing = [] { return HeroJump == 0 && HeroAct != kJumpAct && std::abs(HeroSY) < 0.01f; };
    constexpr int kBudget = 3000;
    for (const RouteStep& r : route) {
      if (over) break;
      const std::string comment = r.line.find('#') != std::string::npos ? r.line.substr(r.line.find('#') + 2)
                                                                        : r.line;
      flush();
      note = comment;
      int spent = 0;
      const auto until = [&](auto done, const std::array<bool, inputscript::kKeyCount>& k) {
        while (!over && !done()) {
          if (++spent > kBudget) return false;
          step(k);
        }
        return true;
      };
      bool ok = true;
      if (r.word == "hop") {
        // The walk on toward x, jumping again each time the hero lands.
        const float x = r.value;
        dir = x >= HeroX ? inputscript::kRight : inputscript::kLeft;
        const bool right = dir == inputscript::kRight;
        ok = until(
            [&] {
              if (standing()) {
                auto k = walk();
                k[inputscript::kJump] = true;
                step(k);
              }
              return right ? HeroX >= x : HeroX <= x;
            },
            walk());
      } else if (r.word == "right" || r.word == "left") {
        dir = r.word == "right" ? inputscript::kRight : inputscript::kLeft;
        const float x = r.value;
        ok = until([&] { return r.word == "right" ? HeroX >= x : HeroX <= x; }, walk());
      } else if (r.word == "jump") {
        auto k = walk();
        k[inputscript::kJump] = true;
        step(k);
      } else if (r.word == "land") {
        // A hero who catches a ledge on the way climbs it with a jump.
        step(walk());
        ok = until(
            [&] {
              if (HeroAct == kHangAct) {
                auto k = walk();
                k[inputscript::kJump] = true;
                step(k);
                step(walk());
              }
              return standing();
            },
            walk());
      } else if (r.word == "release") {
        dir = -1;
        step(walk());
      } else if (r.word == "stop") {
        dir = -1;
        ok = until([&] { return standing() && std::abs(HeroSX) < 0.05f; }, walk());
      } else if (r.word == "wait" || r.word == "use") {
        auto k = walk();
        if (r.word == "use") k[inputscript::kUse] = true;
        for (int i = 0; i < static_cast<int>(r.value); ++i) step(k);
      } else if (r.word == "enter") {
        auto k = walk();
        k[inputscript::kEnter] = true;
        step(k);
      } else if (r.word == "area") {
        ok = until([&] { return CurrentArea == static_cast<int32_t>(r.value); }, walk());
      } else if (r.word == "carried") {
        // More than 100 pixels in one frame: no walk or fall goes that far.
        float before = HeroX;
        ok = until(
            [&] {
              const bool moved = std::abs(HeroX - before) > 100.0f;
              before = HeroX;
              return moved;
            },
            walk());
      } else if (r.word == "enemy") {
        // The walk on until an enemy of that kind is within the distance
        // ahead ("enemy KIND DISTANCE").
        std::istringstream in(r.line.substr(0, r.line.find('#')));
        std::string word;
        int32_t kind = 0;
        float reach = 0.0f;
        in >> word >> kind >> reach;
        const float ahead = dir == inputscript::kLeft ? -1.0f : 1.0f;
        ok = until(
            [&] {
              for (const auto& e : EnemyList) {
                const float d = (e->x - HeroX) * ahead;
                if (e->tip == kind && d >= 0.0f && d <= reach) return true;
              }
              return false;
            },
            walk());
      } else if (r.word == "subject") {
        // The walk on until the subject of that name is within 6 pixels of
        // x ("subject NAME X").
        std::istringstream in(r.line.substr(0, r.line.find('#')));
        std::string word, name;
        float x = 0.0f;
        in >> word >> name >> x;
        ok = until(
            [&] {
              for (const auto& sb : SubjectList)
                if (sb->name == name && std::abs(sb->x - x) <= 6.0f) return true;
              return false;
            },
            walk());
      } else if (r.word == "drive") {
        dir = -1;
        const int32_t area = CurrentArea;
        while (ok && !over && CurrentArea == area && ScreenName == "game") {
          if (++spent > kBudget)
            ok = false;
          else
            step(DriveKeys());
        }
      } else if (r.word == "game" || r.word == "cutscene" || r.word == "rating") {
        ok = until([&] { return ScreenName == r.word; }, walk());
      } else {
        ADD_FAILURE() << routeFile << ": unknown step " << r.word;
        return -1;
      }
      if (!ok) {
        ADD_FAILURE() << routeFile << ": the step \"" << r.line << "\" did not finish; the hero is at x "
                      << HeroX << " y " << HeroY << " in level " << LevelNumber << " area " << CurrentArea;
        return -1;
      }
    }
    // Then on with the last walk until the level hands over.
    flush();
    note = "on until the next level";
    int spent = 0;
    while (!over && ++spent < kBudget) step(walk());
    flush();
    for (int k = 0; k < inputscript::kKeyCount; ++k) hl::ReleaseKey(keys[k]);
    std::ofstream(testsupport::DemoWorldSource() / "play" / leg.input, std::ios::binary) << out.str();
    return over ? frame : -1;
  }

  // Plays one leg's input; returns the frames played, or -1 when the level
  // did not hand over to the next one.
  int PlayLeg(int legIndex, const Leg& leg) {
    const std::string text = testsupport::ReadTextFile(testsupport::DemoWorldSource() / "play" / leg.input);
    EXPECT_FALSE(text.empty()) << "no input " << leg.input;
    const inputscript::Script script = inputscript::ParseScriptText(text);
    EXPECT_TRUE(script.unknownWords.empty()) << leg.input << ": unknown key " << script.unknownWords.front();
    const int keys[inputscript::kKeyCount] = {KeyLeft, KeyRight, KeyJump, KeyUse, kEnter};
    pf::SeedRnd(legIndex + 1);
    if (legIndex > 0) pf::SetManualTime(testsupport::RoadClockAtLeg(legIndex));
    inputscript::Stretch before;
    int frame = 0;
    const auto handedOver = [&] {
      return leg.next != 0 ? LevelNumber == leg.next && ScreenName == "game"
                           : GlobalOfWorld(testsupport::kWorldEndVariable) == 1 && ScreenName == "game";
    };
    for (const inputscript::Stretch& s : script.stretches) {
      inputscript::ForEachKeyChange(before, s, [&](inputscript::Key k, bool down) {
        if (down)
          hl::HoldKey(keys[k]);
        else
          hl::ReleaseKey(keys[k]);
      });
      before = s;
      for (int i = 0; i < s.frames; ++i) {
        Pass(legIndex + 1, ++frame);
        if (handedOver()) {
          for (int k = 0; k < inputscript::kKeyCount; ++k) hl::ReleaseKey(keys[k]);
          return frame;
        }
      }
    }
    for (int k = 0; k < inputscript::kKeyCount; ++k) hl::ReleaseKey(keys[k]);
    return -1;
  }

  // World variable i of the loaded world's progress; 0 when there is none.
  static int32_t GlobalOfWorld(size_t i) {
    for (const auto& w : WorldProgressList)
      if (w->world == WorldTable[static_cast<size_t>(CurrentWorld)][1]) return w->GLOB[i];
    return 0;
  }

  // The state the road ends in, one "name value" line each.
  std::string EndState() {
    std::ostringstream out;
    out << "LevelNumber " << LevelNumber << "\n";
    out << "CurrentArea " << CurrentArea << "\n";
    out << "ScreenName " << ScreenName << "\n";
    out << "Score " << Score << "\n";
    out << "Lives " << Lives << "\n";
    out << "Gold " << Gold << "\n";
    out << "Treasure " << Treasure << "\n";
    out << "GreatFairies " << GreatFairies << "\n";
    out << "Tickets " << Tickets << "\n";
    out << "Rating " << Rating << "\n";
    out << "Cups";
    for (size_t i = 1; i < Cups.size(); ++i)
      if (Cups[i] != 0) out << " " << i;
    out << "\n";
    for (const auto& w : WorldProgressList) {
      out << "World " << w->world << " isles";
      for (int32_t v : w->isle)
        if (v != 0) out << " " << v;
      out << " secrets";
      for (int32_t v : w->secret)
        if (v != 0) out << " " << v;
      out << " globals";
      for (size_t i = 0; i < w->GLOB.size(); ++i)
        if (w->GLOB[i] != 0) out << " g-" << i << "=" << w->GLOB[i];
      out << "\n";
    }
    out << "Signs";
    for (const auto& s : SignList) out << " " << s->stage << (s->open == 1 ? "+" : "-");
    out << "\n";
    return out.str();
  }
};

TEST_F(PlayThrough, TheWholeWorldFromTheTitleToTheEnd) {
  // The program's own pictures and the world as the build lays it out.
  // Saving on as after start-up.
  testsupport::LoadBuiltDemoWorld(VORLEN_GAME_DIR);
  SaveEnabled = 1;
  AppDataDir = pf::UserFolder();
  EnsureSaveFolder();
  // The empty slot asks for a name: typed, then Enter.
  int namePolls = 0;
  hl::SetPollHook([&](int) {
    if (++namePolls == 2) hl::TypeText("ann");
    if (namePolls == 5) hl::PressKey(kEnter);
  });
  SelectSlot(1);
  hl::SetPollHook(nullptr);
  ASSERT_EQ(PlayerName, "ann");

  // The title's first item, "play": the world loads and level 1 starts.
  SetScreen("title");
  testsupport::RunOnePass();
  // A fixed seed and clock at "play" (the Xvfb run sets the same): the
  // level's enemies take their first moves from the generator as it loads,
  // and waves, sways and blinks follow the clock's own value.
  pf::SeedRnd(1000);
  pf::SetManualTime(testsupport::kRoadClockAtPlay);
  hl::PressKey(kEnter);
  ASSERT_GT(PassesUntil([] { return ScreenName == "game" || ScreenName == "cutscene"; }, 50), 0);
  ASSERT_EQ(LevelNumber, 1);

  std::ostringstream state;
  for (size_t i = 0; i < std::size(kRoad); ++i) {
    const Leg& leg = kRoad[i];
    ASSERT_EQ(LevelNumber, leg.level) << "leg " << i + 1 << " (" << leg.input << ")";
    const fs::path route = (testsupport::DemoWorldSource() / "play" / leg.input).replace_extension(".route");
    if (const char* keep = std::getenv("VORLEN_KEEP_LEG_SLOTS")) {
      SaveSlot();
      const fs::path to = fs::path(keep) / fs::path(leg.input).stem();
      fs::remove_all(to);
      fs::create_directories(to);
      fs::copy(appData.path(), to, fs::copy_options::recursive);
    }
    // Recording plays the route in place of the input it writes; the frames
    // and keys are the same, so a plain run afterwards plays the same game.
    const int frames = Recording() && fs::exists(route) ? RecordLeg(static_cast<int>(i), leg, route)
                                                        : PlayLeg(static_cast<int>(i), leg);
    if (frames < 0 && Recording() && leg.next != 0) {
      // While recording, a leg that does not finish is left the way its exit
      // would leave it, so that the legs after it can be recorded too; the
      // run still fails.
      ADD_FAILURE() << "leg " << i + 1 << " (" << leg.input << ") ends in level " << LevelNumber << " at x "
                    << HeroX << " y " << HeroY << ", goal left " << FairiesLeft;
      LoadLevel(leg.next);
      continue;
    }
    ASSERT_GE(frames, 0) << "leg " << i + 1 << " (" << leg.input << ") ends in level " << LevelNumber
                         << " at x " << HeroX << " y " << HeroY << " on the screen " << ScreenName
                         << ", goal left " << FairiesLeft;
    state << "Leg " << i + 1 << " " << leg.input << " frames " << frames << " score " << Score << " lives "
          << Lives << "\n";
  }
  // The end: home again, on the map, every stage finished.
  EXPECT_EQ(LevelNumber, 4);
  EXPECT_EQ(GlobalOfWorld(1), 1);
  EXPECT_EQ(GlobalOfWorld(2), 1);
  EXPECT_EQ(GlobalOfWorld(3), 1);
  EXPECT_EQ(SceneFlags[3], 1);

  // The game as a player leaves it: saved to the slot.
  SaveSlot();
  const std::vector<uint8_t> slot = ReadUserFile("save/save 1/save 0");
  EXPECT_FALSE(slot.empty());
  state << EndState() << "Slot " << slot.size() << " bytes\n" << HexLines(slot);

  testsupport::ExpectMatchesFile(ExpectedFile(), state.str());
}

}  // namespace
