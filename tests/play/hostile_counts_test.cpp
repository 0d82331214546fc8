// Object counts that a downloaded world can drive up: a level script block
// that creates objects in every frame fills its list up to the list's cap and
// no further, says so once on standard error, and the frames stay bounded.
// The demo world itself stays far below every cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "frame/game_state.h"
#include "input_script.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "play/live_caps.h"
#include "play/particles.h"
#include "play/zones.h"
#include "support/demo_fixture.h"
#include "script/runners.h"
#include "world/area.h"

namespace {

// The live shots, explosions, balls and loose coins.
size_t TouchingParticles() {
  size_t n = 0;
  for (const auto& p : ParticleList) n += IsTouchingParticleKind(p->tip) ? 1 : 0;
  return n;
}

// Target points of id 77 in the hero's area.
void AddTargetPoints(int n) {
  for (int i = 0; i < n; ++i) {
    auto point = std::make_shared<ZType>();
    point->tip = ZoneKind::TeleportPoint;
    point->id = 77;
    point->x = 500 + i % 100;
    point->y = 900;
    point->Area = CurrentArea;
    TriggerList.Append(std::move(point));
  }
}

// The built demo world with its pictures, so that every object draws.
class HostileCounts : public testsupport::DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    testsupport::LoadBuiltDemoWorld(VORLEN_GAME_DIR);
  }

  // A level script block of 24 copies of line, run in every frame.
  static void FloodEveryFrame(const std::string& line) {
    auto block = std::make_shared<SCType>();
    block->name[0] = "flood";
    for (size_t i = 1; i < block->name.size(); ++i) block->name[i] = line + " ";
    ScriptList.Append(std::move(block));
  }
};

TEST_F(HostileCounts, CreatingPastTheCapLeavesEachListAtItsCap) {
  struct Case {
    const char* line;
    size_t cap;
    std::function<size_t()> count;
    std::function<void()> prepare = [] {};
    int frames = 600;
  };
  const Case cases[] = {
      {"part-new 1 1000 500 900", kMaxLiveParticles, [] { return ParticleList.Count(); }},
      // Balls, each of which looks through every particle in its step: the
      // dearest frames of all, so fewer of them (the cap holds from the first).
      {"part-new 5 1000 500 900", kMaxLiveTouchingParticles, TouchingParticles, [] {}, 60},
      // Sleeping hedgehogs, villagers at rest and coins out of the hero's
      // way: the level goes on undisturbed while the lists fill.
      {"enem-new 3 500 900", kMaxLiveEnemies, [] { return EnemyList.Count(); }},
      // Subject picture 1, as an "art" block of the level would name it.
      {"subj-new crowd 1 500 900", kMaxLiveSubjects, [] { return SubjectList.Count(); },
       [] {
         ASSERT_GE(SubjectImageCount, 1);
         SubjectImages[1] = pf::CreatePicture(64, 80);
       }},
      {"use-new 26 pile 500 900", kMaxLiveItems, [] { return UseList.Count(); }},
      // At target points added to the level.
      {"back-new 3 77", kMaxBackTiles, [] { return BackRecordList.Count(); }, [] { AddTargetPoints(1); }},
      {"part-new-trig 1 1000 77", kMaxLiveParticles, [] { return ParticleList.Count(); },
       [] { AddTargetPoints(500); }, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TearDown();
    SetUp();
    StartDemoLevel(1);
    c.prepare();
    testsupport::RunOnePass();
    const size_t ownDraws = pf::headless::LastPresentedFrame().size();
    FloodEveryFrame(c.line);
    const int32_t started = pf::MilliSecs();
    size_t most = 0;
    ::testing::internal::CaptureStderr();
    for (int frame = 0; frame < c.frames; ++frame) {
      testsupport::RunOnePass();
      most = std::max(most, c.count());
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(ScreenName, "game");
    EXPECT_EQ(most, c.cap);
    EXPECT_EQ(c.count(), c.cap);
    // One line for the whole level, not one a frame.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(std::to_string(c.cap)), std::string::npos) << said;
    // The frame's work: its drawing holds at most one picture per object
    // beside the level's own, and no frame waited beyond its step.
    EXPECT_LE(pf::headless::LastPresentedFrame().size(), ownDraws + c.cap);
    EXPECT_LE(pf::MilliSecsBetween(started, pf::MilliSecs()), int64_t{c.frames} * 17 * 3);
  }
}

TEST_F(HostileCounts, TheRefusalIsReportedOnceInEachLevel) {
  ::testing::internal::CaptureStderr();
  for (int load = 0; load < 2; ++load) {
    StartDemoLevel(1);
    FloodEveryFrame("part-new 1 1000 500 900");
    for (int frame = 0; frame < 3; ++frame) testsupport::RunOnePass();
    EXPECT_EQ(ParticleList.Count(), kMaxLiveParticles);
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
}

// The cap counts the live ones: those that left the list, by the script's
// word, a pass or an area change, make room again.
TEST_F(HostileCounts, ShotsAndBallsThatLeaveMakeRoomAgain) {
  StartDemoLevel(1);
  const auto makeBalls = [] {
    for (int i = 0; i < 400; ++i) SpawnParticle(kParticleBall, 500 + i % 50, 900, 0, "");
  };
  ::testing::internal::CaptureStderr();  // the refusal's line
  makeBalls();
  EXPECT_EQ(TouchingParticles(), kMaxLiveTouchingParticles);
  RunScriptLine("part-del 5 ");
  ASSERT_EQ(TouchingParticles(), 0u);
  makeBalls();
  EXPECT_EQ(TouchingParticles(), kMaxLiveTouchingParticles);
  testsupport::RunOnePass();
  EnterArea();
  makeBalls();
  EXPECT_EQ(TouchingParticles(), kMaxLiveTouchingParticles);
  ::testing::internal::GetCapturedStderr();
  // Other particles still come while the balls are at their cap.
  const size_t before = ParticleList.Count();
  SpawnParticle(kParticleSparkle, 500, 900, 0, "");
  EXPECT_EQ(ParticleList.Count(), before + 1);
}

// The demo world in play: every area of every demo level entered and walked
// through for a while, and each level's recorded input of the play-through
// (data/world/0/play/level<n>.txt) played from the level's start. The most
// objects of each list at any moment, twenty times over, still fit under the
// list's cap.
TEST_F(HostileCounts, TheDemoWorldStaysFarBelowEveryCap) {
  struct Peak {
    const char* what;
    size_t cap;
    std::function<size_t()> count;
    size_t most = 0;
  };
  Peak peaks[] = {
      {"particles", kMaxLiveParticles, [] { return ParticleList.Count(); }},
      {"shots, balls and loose coins", kMaxLiveTouchingParticles, TouchingParticles},
      {"enemies", kMaxLiveEnemies, [] { return EnemyList.Count(); }},
      {"subjects", kMaxLiveSubjects, [] { return SubjectList.Count(); }},
      {"use-objects", kMaxLiveItems, [] { return UseList.Count(); }},
      {"back tiles", kMaxBackTiles, [] { return BackRecordList.Count(); }},
  };
  const auto pass = [&] {
    testsupport::RunOnePass();
    for (Peak& p : peaks) p.most = std::max(p.most, p.count());
  };
  constexpr int kLeft = 37, kRight = 39, kJump = 38, kUse = 40, kEnter = 13;
  for (int32_t level : testsupport::DemoLevelNumbers(VORLEN_GAME_DIR)) {
    StartDemoLevel(level);
    const int32_t areas = static_cast<int32_t>(AreaList.Count());
    for (int32_t area = 1; area <= areas; ++area) {
      SCOPED_TRACE("level " + std::to_string(level) + " area " + std::to_string(area));
      StartDemoLevel(level);
      for (const auto& a : AreaList)
        if (a->n == area) PlaceHero(static_cast<float>(a->x + a->size / 2), static_cast<float>(a->y + 200));
      // Right for four seconds, then left, jumping now and then.
      for (int frame = 0; frame < 480 && ScreenName == "game" && LevelNumber == level; ++frame) {
        if (frame == 0) Hold(kRight);
        if (frame == 240) {
          Release(kRight);
          Hold(kLeft);
        }
        if (frame % 50 == 0) Hold(kJump);
        if (frame % 50 == 10) Release(kJump);
        pass();
      }
      for (int vk : {kLeft, kRight, kJump}) Release(vk);
    }
    std::ifstream input(testsupport::DemoWorldSource() / "play" / ("level" + std::to_string(level) + ".txt"));
    if (!input) continue;
    SCOPED_TRACE("the recorded input of level " + std::to_string(level));
    const inputscript::Script script = inputscript::ParseScript(input);
    const int keys[inputscript::kKeyCount] = {kLeft, kRight, kJump, kUse, kEnter};
    StartDemoLevel(level);
    inputscript::Stretch before;
    for (const inputscript::Stretch& s : script.stretches) {
      inputscript::ForEachKeyChange(before, s, [&](inputscript::Key k, bool down) {
        (down ? Hold : Release)(keys[k]);
      });
      before = s;
      for (int frame = 0; frame < s.frames && LevelNumber == level; ++frame) pass();
    }
    for (int vk : keys) Release(vk);
  }
  for (const Peak& p : peaks) {
    RecordProperty(std::string("most ") + p.what, static_cast<int>(p.most));
    EXPECT_GT(p.most, 0u) << p.what;
    EXPECT_LE(p.most * 20, p.cap) << p.what;
  }
}

}  // namespace
