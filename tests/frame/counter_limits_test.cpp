// Counters that a slot file or a level script puts at the int32 limits: the
// game steps on without overflowing, the counter is held at its limit and the
// clock's rules go on as before. The sanitizer build reports any overflow.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>

#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "play/hero_controls.h"
#include "script/runners.h"
#include "support/demo_fixture.h"
#include "world/save_slots.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

class CounterLimits : public testsupport::DemoGameTest {
 protected:
  // Writes the current state into slot 1 with the game's own writer, clears
  // the counters and reads the slot back, as choosing the profile does.
  static void ThroughSlot() {
    SaveEnabled = 1;
    PlayerName = "Tester";
    SlotFolder = AppDataDir + "save\\save 1";
    ASSERT_TRUE(pf::CreateFolder(SlotFolder));
    SaveSlot();
    GameHour = GameMinute = 0;
    Statistics.fill(0);
    LoadSlot(1);
  }

  // Adds a level script block whose lines run in every frame from now on,
  // as a world's own block would.
  static void EveryFrame(std::initializer_list<const char*> lines) {
    auto block = std::make_shared<SCType>();
    block->name[0] = "hostile";
    size_t next = 1;
    for (const char* line : lines) block->name[next++] = line;
    ScriptList.Append(block);
  }
};

TEST_F(CounterLimits, HostileValuesHoldAtTheirLimits) {
  struct Case {
    const char* what;
    std::function<void()> set;
    std::function<void()> check = [] {};  // after 600 frames
    std::function<void()> early = [] {};  // after 30 frames
  };
  const Case cases[] = {
      {"a slot whose clock minute is the largest int",
       [] {
         GameHour = 5;
         GameMinute = kMax;
         ThroughSlot();
         ASSERT_EQ(GameMinute, kMax);
       },
       [] {
         // The minute past 59 turns the hour over once, then the clock runs.
         EXPECT_EQ(GameHour, 6);
         EXPECT_GE(GameMinute, 15);
         EXPECT_LE(GameMinute, 25);
       }},
      {"a slot whose play time is the largest int",
       [] {
         Statistics[1] = kMax;
         ThroughSlot();
         ASSERT_EQ(Statistics[1], kMax);
       },
       [] { EXPECT_EQ(Statistics[1], kMax); }},
      {"a script setting the minute to the largest int",
       [] {
         GameHour = 22;
         RunScriptLine("game-min = 2147483647 ");
       },
       [] {
         EXPECT_EQ(GameHour, 23);
         EXPECT_LE(GameMinute, 59);
       }},
      {"a script setting the hour to the largest int at minute 59",
       [] {
         RunScriptLine("game-hour = 2147483647 ");
         RunScriptLine("game-min = 59 ");
       },
       [] {
         // The hour turned over past 23 and starts the day again.
         EXPECT_EQ(GameHour, 0);
         EXPECT_LE(GameMinute, 59);
       }},
      {"a script setting the lives to the smallest int, then the health to 0",
       [] {
         RunScriptLine("life = -2147483648 ");
         RunScriptLine("hero-hp = 0 ");
       },
       // The level restarts later with three lives, as after any last life.
       [] { EXPECT_EQ(Lives, 3); },
       [] { EXPECT_EQ(Lives, kMin); }},
      {"a script freezing the hero for the smallest int of frames in every frame",
       [] { EveryFrame({"hero-ice -2147483648"}); },
       // Each frame's count is stepped once and ends the freeze.
       [] { EXPECT_GE(HeroIce, kMin); }},
      {"a script putting the water's level at the smallest int in every frame",
       [] { EveryFrame({"water-level = -2147483648", "hero-sy = 3"}); },
       [] { EXPECT_EQ(Water, kMin); }},
      {"a script swinging the waves with the largest power in every frame",
       [] { EveryFrame({"water-level = 900", "wave-power = 2147483647", "hero-sy = -3"}); },
       [] { EXPECT_GE(Water, kMin); }},
      {"a script filling the air to the largest int under water in every frame",
       [] { EveryFrame({"water = 0", "water-level = 0", "oxid = 2147483647"}); },
       // Out of air: the count drops back below the most the hero holds.
       [] { EXPECT_LE(Oxygen, MaxOxygen); }},
      {"a script setting the most air to the smallest int under water in every frame",
       [] { EveryFrame({"water = 0", "water-level = 0", "max-oxid = -2147483648"}); },
       // Out of air in every frame: the hero dies and the level starts again.
       [] {},
       [] { EXPECT_EQ(MaxOxygen, kMin); }},
      {"a script setting the most air to the smallest int in a vehicle",
       [] {
         RunScriptLine("vehicle-on 1 1 500 800");
         EveryFrame({"max-oxid = -2147483648"});
       },
       [] {},
       [] {
         EXPECT_EQ(HeroState, kHeroInVehicle);
         EXPECT_EQ(MaxOxygen, kMin);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    StartDemoLevel(1);
    ScriptSkip = 0;  // the lines run as a script's own would
    c.set();
    // The next game minute is due in the next frame, the step that overflowed.
    ClockStamp = pf::MilliSecs() - 500;
    RunFrames(30);
    c.early();
    RunFrames(570);
    c.check();
  }
}

}  // namespace
