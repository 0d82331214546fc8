/*
 * Checks the effect and music requests by reading the log of the headless sound device. PlaySfx
 * turns a name into a file and refuses it while the guard time of its slot is running or the sound
 * option is off; SetMusic starts, replaces, stops or re-volumes the one music channel. The guard
 * times, SoundOn, MusicVolume and CurrentTrack are global, so the fixture resets them before each
 * test, and tests that loop over cases also call Fresh for each case.
 */
#include "frame/sound.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/resources.h"
#include "support/saves_fixture.h"

namespace {

using E = pf::headless::SoundEvent;

// Builds the source string as the sound log reports it, so file names can be compared directly.
// The backslash is part of the embedded name.
std::string Effect(const std::string& file) { return pf::Embedded("sound\\" + file + ".ogg"); }
const std::string kMenuMusic = pf::Embedded("music\\logo.ogg");
const std::string kOverMusic = pf::Embedded("music\\over.ogg");

class Sound : public testsupport::SavesTest {
 protected:
  void SetUp() override {
    SavesTest::SetUp();
    Fresh();
  }

  // Puts everything back to a known start, also between the cases of one test, where a guard time
  // left from the case before would swallow the next sound. The options are set after ResetState
  // so that it cannot undo them, and the log is cleared last so that only the test's own requests
  // are in it.
  void Fresh() {
    ResetState();
    SoundOn = 1;
    MusicVolume = 50;
    testsupport::LoadTestSounds();
    pf::SetManualTime(10000);
    pf::headless::ClearSoundLog();
  }

  // The effects played since the log was cleared, by source.
  static std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (const auto& e : pf::headless::SoundLog())
      if (e.type == E::Play) out.push_back(e.source);
    return out;
  }
};

// The names are not the file names. Note the crossed pair: "coin" plays the file "coin 2" and
// "coin 2" plays "coin", which "key" uses as well.
TEST_F(Sound, NamesPlayTheirFiles) {
  struct Case {
    const char* name;
    const char* file;
  };
  const Case cases[] = {
      {"coin", "coin 2"},   {"coin 2", "coin"},  {"key", "coin"},         {"big open", "open"},
      {"over", "oh"},       {"win", "gong"},     {"win 2", "wow"},        {"crush", "clatch"},
      {"explode", "chpock"}, {"unball", "ball2"}, {"ball 2", "ball3"},    {"ball 3", "ball4"},
      {"1 up", "1 up"},     {"enter", "go2"},    {"enemy", "cow"},        {"step 2", "step"},
      {"well done", "well"}, {"time out", "time"}, {"tube", "go4"},       {"water", "waterflash"},
      {"bigfall", "bigfall"}, {"logo", "logo"},  {"touch", "touch"},      {"jump", "jump"},
  };
  for (const Case& c : cases) {
    Fresh();
    PlaySfx(c.name, 0);
    EXPECT_EQ(Played(), std::vector<std::string>{Effect(c.file)}) << c.name;
  }
}

TEST_F(Sound, EveryNameOfTheTablePlays) {
  const char* names[] = {"logo", "no", "coin", "coin 2", "key", "jump", "door", "open", "big open",
                         "foot", "hide", "over", "win", "win 2", "up", "crush", "drop", "explode",
                         "lock", "list", "select", "ball", "laser", "unlaser", "unball", "1 up",
                         "unselect", "ball 2", "ball 3", "teleport", "car", "change", "enter",
                         "fairy", "enemy", "step", "step 2", "well done", "time out", "fall",
                         "tube", "discover", "touch", "water", "bulp", "bigfall"};
  for (const char* name : names) {
    Fresh();
    PlaySfx(name, 0);
    EXPECT_EQ(Played().size(), 1u) << name;
  }
}

// The guard time must be exceeded, not just reached. For "step" the requests come at 10000, 10450
// and 10451, and the middle one is refused. It must not restart the guard either, or the third
// would be refused too, so two plays are expected.
TEST_F(Sound, EveryNameHasItsFileAndGuardTime) {
  struct Case {
    const char* name;
    const char* file;
    int32_t guard;
  };
  const Case cases[] = {
      {"logo", "logo", 150},         {"no", "no", 150},             {"coin", "coin 2", 150},
      {"coin 2", "coin", 150},       {"key", "coin", 150},          {"jump", "jump", 150},
      {"door", "door", 150},         {"open", "open", 150},         {"big open", "open", 150},
      {"foot", "foot", 150},         {"hide", "hide", 150},         {"over", "oh", 150},
      {"win", "gong", 150},          {"win 2", "wow", 150},         {"up", "up", 150},
      {"crush", "clatch", 150},      {"drop", "drop", 150},         {"explode", "chpock", 150},
      {"lock", "lock", 150},         {"list", "list", 150},         {"select", "select", 150},
      {"ball", "ball", 150},         {"laser", "laser", 150},       {"unlaser", "unlaser", 150},
      {"unball", "ball2", 150},      {"1 up", "1 up", 150},         {"unselect", "unselect", 150},
      {"ball 2", "ball3", 150},      {"ball 3", "ball4", 150},      {"teleport", "teleport", 150},
      {"car", "car", 150},           {"change", "change", 150},     {"enter", "go2", 150},
      {"fairy", "fairy", 150},       {"enemy", "cow", 300},         {"step", "step", 450},
      {"step 2", "step", 225},       {"well done", "well", 150},    {"time out", "time", 150},
      {"fall", "fall", 150},         {"tube", "go4", 150},          {"discover", "discover", 150},
      {"touch", "touch", 150},       {"water", "waterflash", 150},  {"bulp", "bulp", 450},
      {"bigfall", "bigfall", 450},
  };
  for (const Case& c : cases) {
    Fresh();
    PlaySfx(c.name, 0);
    pf::AdvanceManualTime(c.guard);
    PlaySfx(c.name, 0);  // not yet past the guard
    pf::AdvanceManualTime(1);
    PlaySfx(c.name, 0);
    EXPECT_EQ(Played(), std::vector<std::string>(2, Effect(c.file))) << c.name;
  }

  // All names at one instant: only "key" (after "coin 2") and "big open"
  // (after "open") find their shared guard time taken.
  Fresh();
  for (const Case& c : cases) PlaySfx(c.name, 0);
  // There are 46 names in the table and two are refused, which leaves 44. This also shows that no
  // other pair of names shares a slot in this order.
  EXPECT_EQ(Played().size(), 44u);
}

// A held or repeated action asks on every frame, here 60 times in one second. After the play at
// 1000, frame 9 at 1150 is exactly 150 ms later and still refused, so the next play is frame 10 at
// 1166.
TEST_F(Sound, RepeatedEveryFramePlaysAtMostEveryGuardTime) {
  pf::SetManualTime(1000);
  for (int frame = 0; frame < 60; ++frame) {
    pf::SetManualTime(1000 + frame * 1000 / 60);
    PlaySfx("jump", 0);
  }
  std::vector<int32_t> times;
  for (const auto& e : pf::headless::SoundLog())
    if (e.type == E::Play) times.push_back(e.time);
  EXPECT_LE(times.size(), 7u);
  EXPECT_GE(times.size(), 6u);
  for (size_t i = 1; i < times.size(); ++i) EXPECT_GT(times[i] - times[i - 1], 150) << i;
}

// The guard belongs to a slot and not to a file: "step" and "step 2" play the same file but do not
// block each other, while "coin 2" and "key" do so in both orders.
TEST_F(Sound, GuardSlotsAreSharedOnlyWhereTheTableSaysSo) {
  struct Case {
    const char* first;
    const char* second;
    // Milliseconds between the two requests.
    int32_t after;
    bool secondPlays;
  };
  const Case cases[] = {
      {"coin 2", "key", 100, false},   {"key", "coin 2", 149, false},
      {"coin 2", "key", 151, true},    {"open", "big open", 100, false},
      {"big open", "open", 100, false}, {"coin", "coin 2", 10, true},   // same file, own slots
      {"step", "step 2", 10, true},    {"step", "step", 300, false},     // 450 ms
      {"step", "step", 451, true},     {"step 2", "step 2", 225, false}, // 225 ms
      {"step 2", "step 2", 226, true}, {"enemy", "enemy", 300, false},   // 300 ms, not yet past
      {"enemy", "enemy", 301, true},   {"jump", "door", 1, true},
  };
  for (const Case& c : cases) {
    Fresh();
    PlaySfx(c.first, 0);
    pf::AdvanceManualTime(c.after);
    PlaySfx(c.second, 0);
    EXPECT_EQ(Played().size(), c.secondPlays ? 2u : 1u) << c.first << " then " << c.second;
  }
}

// With the option off, only a force of exactly 1 gets through; 2 and -1 do not count as set. With
// the option on, the force value makes no difference.
TEST_F(Sound, SoundOptionOffLetsOnlyForceOnePlay) {
  struct Case {
    int32_t soundOn, force;
    bool plays;
  };
  const Case cases[] = {{1, 0, true},  {1, 1, true},  {1, 2, true},   {0, 0, false},
                        {0, 1, true},  {0, 2, false}, {0, -1, false}, {-1, 1, true}};
  for (const Case& c : cases) {
    Fresh();
    SoundOn = c.soundOn;
    PlaySfx("jump", c.force);
    EXPECT_EQ(Played().size(), c.plays ? 1u : 0u) << c.soundOn << " " << c.force;
  }

  // A refused request does not start the guard time.
  Fresh();
  // The second request comes just 10 ms after the refused one. It plays only because the refusal
  // left the time in the slot alone.
  SoundOn = 0;
  PlaySfx("jump", 0);
  SoundOn = 1;
  pf::AdvanceManualTime(10);
  PlaySfx("jump", 0);
  EXPECT_EQ(Played().size(), 1u);
}

// Names must match exactly, including case and spaces. Force 1 is used so that the sound option
// cannot be the reason for the silence, and "jump" then plays without any wait because no guard
// was started.
TEST_F(Sound, UnknownNamesPlayNothingAndTouchNoGuard) {
  for (const char* name : {"Jump", "jump ", " jump", "nosuch", ""}) PlaySfx(name, 1);
  EXPECT_TRUE(pf::headless::SoundLog().empty());
  PlaySfx("jump", 0);
  EXPECT_EQ(Played().size(), 1u);
}

TEST_F(Sound, SomeEffectsReapplyTheMusicVolume) {
  SetMusic(0);
  // The volume changes after the music has started at 50, so a logged 0.4 can only come from the
  // effect request. "jump" is the counterexample that leaves the music alone.
  MusicVolume = 40;
  for (const char* name : {"over", "well done", "time out", "tube", "discover", "jump"}) {
    // One second is longer than any guard time in the table, so no request is refused and the
    // first log entry is the effect itself.
    pf::AdvanceManualTime(1000);
    pf::headless::ClearSoundLog();
    PlaySfx(name, 0);
    const auto& log = pf::headless::SoundLog();
    const bool reapplied = std::string(name) != "jump";
    ASSERT_EQ(log.size(), reapplied ? 2u : 1u) << name;
    if (reapplied) {
      EXPECT_EQ(log[1].type, E::Volume) << name;
      EXPECT_EQ(log[1].source, kMenuMusic) << name;
      EXPECT_FLOAT_EQ(log[1].volume, 0.4f) << name;
    }
  }
}

// Asking again for the running track must not start it over or layer a second channel on top. The
// volume is logged as a fraction, so 50 becomes 0.5.
TEST_F(Sound, SameTrackTwiceStartsOneChannel) {
  SetMusic(0);
  SetMusic(0);
  EXPECT_EQ(testsupport::StartedChannels(kMenuMusic), 1);
  EXPECT_EQ(CurrentTrack, 0);
  ASSERT_TRUE(MusicChannel);
  EXPECT_TRUE(pf::ChannelPlaying(MusicChannel));
  EXPECT_FALSE(testsupport::LastLeftPaused(kMenuMusic));
  EXPECT_FLOAT_EQ(pf::headless::SoundLog().back().volume, 0.5f);
}

// At volume 0 the channel is still created but left paused, and a new track started at 0 is paused
// as well. Track -1 only applies the volume to the current channel.
TEST_F(Sound, VolumeZeroLeavesTheMusicPaused) {
  MusicVolume = 0;
  SetMusic(0);
  EXPECT_EQ(testsupport::StartedChannels(kMenuMusic), 1);
  EXPECT_TRUE(testsupport::LastLeftPaused(kMenuMusic));
  SetMusic(-1);
  EXPECT_TRUE(testsupport::LastLeftPaused(kMenuMusic));
  SetMusic(1);
  EXPECT_TRUE(testsupport::LastLeftPaused(kOverMusic));
  EXPECT_EQ(pf::headless::SoundLog().back().volume, 0.0f);

  MusicVolume = 70;  // -1 sets the volume again but does not resume
  SetMusic(-1);
  EXPECT_TRUE(testsupport::LastLeftPaused(kOverMusic));
  EXPECT_FLOAT_EQ(pf::headless::SoundLog().back().volume, 0.7f);
}

TEST_F(Sound, AnotherTrackReplacesTheChannel) {
  SetMusic(0);
  // A copy of the handle is kept because SetMusic replaces MusicChannel, and the old channel must
  // be shown to have stopped.
  pf::Channel menu = MusicChannel;
  SetMusic(1);
  EXPECT_FALSE(pf::ChannelPlaying(menu));
  EXPECT_EQ(testsupport::StartedChannels(kOverMusic), 1);
  EXPECT_EQ(CurrentTrack, 1);

  // A track the world does not have stops the music.
  SetMusic(5);
  // The number is remembered even though nothing plays. The following request for track 0
  // therefore counts as a change and starts the menu music a second time.
  EXPECT_EQ(CurrentTrack, 5);
  EXPECT_FALSE(MusicChannel);
  SetMusic(0);
  EXPECT_EQ(testsupport::StartedChannels(kMenuMusic), 2);
}

TEST_F(Sound, TrackNumbersOutsideTheTableAreIgnored) {
  SetMusic(0);
  const size_t logged = pf::headless::SoundLog().size();
  // The volume is changed first so that an ignored call is really told apart from -1: if one of
  // these numbers were treated as a volume update, a new log entry would appear.
  MusicVolume = 90;
  for (int32_t track : {99, 21, -2, INT32_MIN, INT32_MAX}) SetMusic(track);
  EXPECT_EQ(pf::headless::SoundLog().size(), logged);
  EXPECT_EQ(CurrentTrack, 0);
  EXPECT_TRUE(pf::ChannelPlaying(MusicChannel));

  SetMusic(-1);  // only the volume
  EXPECT_EQ(testsupport::StartedChannels(kMenuMusic), 1);
  EXPECT_EQ(pf::headless::SoundLog().back().type, E::Volume);
  EXPECT_FLOAT_EQ(pf::headless::SoundLog().back().volume, 0.9f);
}

}  // namespace
