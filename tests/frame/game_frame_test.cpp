// The game frame: its fixed order, the hero update by mode, the dash and the
// keys that pause or leave a side room.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/game_frame.h"
#include "frame/game_state.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "play/health.h"
#include "play/hero_controls.h"
#include "support/hero_fixture.h"

namespace {

namespace hl = pf::headless;
using testsupport::RunFrame;
using Trace = std::vector<std::string>;

// Each test sets the globals that pick the hero's mode, runs one frame and checks two things: the
// names of the steps that ran, in order, and the globals the frame left behind. The step names
// arrive in trace_ through the pointer handed over in SetUp.
class GameFrame : public testsupport::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    HeroY = 300.0f;  // in the air, nothing below
    SetGameFrameTrace(&trace_);
  }
  // One frame, traced from scratch.
  const Trace& Frame() {
    // Cleared before the frame, so the trace holds one frame and nothing older. The returned
    // reference is to trace_ itself, so a trace kept from an earlier call changes with the next
    // Frame().
    trace_.clear();
    RunFrame();
    return trace_;
  }
  static bool Has(const Trace& t, const std::string& op) { return std::find(t.begin(), t.end(), op) != t.end(); }
  // For a step that did not run this gives the length of the trace, not -1, so pair it with Has()
  // where the step might be absent.
  static long IndexOf(const Trace& t, const std::string& op) {
    return std::find(t.begin(), t.end(), op) - t.begin();
  }
  Trace trace_;
};

TEST_F(GameFrame, RunsItsStepsInTheFixedOrder) {
  const Trace expected = {
      "ClampProgress",    "TickPlayTime",        "TickGameClock",    "ReadHeroControls", "UpdateHeroPhysics",
      "MoveHero",         "ClampHeroToArea",     "UpdateHeroAnimation", "UpdateMovers", "UpdateHintFade",
      "UpdateFallingWalls", "UpdateItems",       "RevealHiddenThings", "UpdateZones",    "UpdatePromptFade",
      "UpdateParticles",  "LimitCounters",       "UpdateFades",      "UpdateEnemies",    "UpdateSubjects",
      "ChangeHeroHealth", "TickQuake",           "UpdateWeather",    "RunLevelScripts",  "ThrowBag",
      "DrawLevel",        "UpdateTransition",
  };
  EXPECT_EQ(Frame(), expected);
}

TEST_F(GameFrame, AnUnlistedModeIsPlayedAsNormal) {
  HeroState = 12;
  const Trace& t = Frame();
  // Steps 0 to 2 are ClampProgress, TickPlayTime and TickGameClock, so index 3 is where the hero
  // update begins, or whatever takes its place.
  EXPECT_EQ(t[3], "ReadHeroControls");
  EXPECT_TRUE(Has(t, "UpdateHeroAnimation"));
}

TEST_F(GameFrame, PointerWarpAndHangingChangeTheirSteps) {
  PointerWarpPulse = 2;
  HeroGrab = 1;
  const Trace& t = Frame();
  // While the hero hangs, a probe of what is in front of him is expected and the normal move is
  // not.
  EXPECT_TRUE(Has(t, "ProbeHeroFront"));
  EXPECT_FALSE(Has(t, "MoveHero"));
  // The pointer step is slotted in directly behind the weather, and so ahead of RunLevelScripts in
  // the normal order.
  EXPECT_EQ(IndexOf(t, "FollowHeroWithPointer"), IndexOf(t, "UpdateWeather") + 1);
}

TEST_F(GameFrame, ItemPauseHoldsItemsButNotZonesEnemiesOrScripts) {
  // The pause counts frames: 2 holds the items back for exactly two frames, going 2, 1, 0, and the
  // third frame updates them again.
  ItemPause = 2;
  for (int i = 0; i < 2; ++i) {
    const Trace& t = Frame();
    EXPECT_FALSE(Has(t, "UpdateItems"));
    EXPECT_FALSE(Has(t, "RevealHiddenThings"));
    EXPECT_TRUE(Has(t, "UpdateZones"));
    EXPECT_TRUE(Has(t, "UpdateEnemies"));
    EXPECT_TRUE(Has(t, "RunLevelScripts"));
  }
  EXPECT_EQ(ItemPause, 0);
  EXPECT_TRUE(Has(Frame(), "UpdateItems"));
  // The countdown stops at 0; one more frame does not take it to -1.
  EXPECT_EQ(ItemPause, 0);
}

TEST_F(GameFrame, AnAbsentHeroIsNotMovedAndZonesDoNotRun) {
  HeroState = kHeroAbsent;
  // Both speeds are set so that any step that still moved the hero would show up in the
  // coordinates below.
  HeroSX = 1.0f;
  HeroSY = 1.0f;
  const Trace& t = Frame();
  EXPECT_FALSE(Has(t, "UpdateZones"));
  EXPECT_FALSE(Has(t, "UpdateHeroPhysics"));
  EXPECT_EQ(t[3], "UpdateMovers") << "no hero step at all";
  EXPECT_TRUE(Has(t, "UpdateEnemies"));
  EXPECT_EQ(HeroX, 300.0f);
  EXPECT_EQ(HeroY, 300.0f);
}

TEST_F(GameFrame, ModesThatMoveNothing) {
  // Both modes hold the hero in place and keep the zones running. They differ in the animation
  // step, which runs at the vehicle stop but not while riding out.
  for (int32_t mode : {kHeroAtVehicleStop, kHeroRidingOut}) {
    HeroState = mode;
    HeroSX = 1.0f;
    const Trace& t = Frame();
    EXPECT_EQ(HeroX, 300.0f) << mode;
    EXPECT_EQ(HeroY, 300.0f) << mode;
    EXPECT_EQ(Has(t, "UpdateHeroAnimation"), mode == kHeroAtVehicleStop) << mode;
    EXPECT_TRUE(Has(t, "UpdateZones")) << mode;
  }
}

// The request for the new screen does not cut the frame short: SetScreen is logged right after the
// three opening steps, and the rest of the frame follows with the hero in the air.
TEST_F(GameFrame, NoLivesLeftRequestsGameOverAndTheFrameStillRunsAndDraws) {
  Lives = 0;
  const Trace& t = Frame();
  EXPECT_EQ(ScreenName, "gameover");
  EXPECT_EQ(IndexOf(t, "SetScreen"), 3) << "before the hero update";
  EXPECT_TRUE(Has(t, "UpdateHeroPhysics"));
  EXPECT_TRUE(Has(t, "DrawLevel"));
  EXPECT_TRUE(Has(t, "UpdateTransition"));
  EXPECT_GT(HeroY, 300.0f) << "the hero still fell this frame";
}

TEST_F(GameFrame, FadeCounterAndHeroCollAreClearedEveryFrame) {
  FadeCounter = 1;
  HeroColl = 1;
  testsupport::AddFloor(25.0f, 1000.0f, 600.0f);
  // Half a pixel above the standing height, so that the hero meets the floor within this single
  // frame. HeroColl is also 1 beforehand, so the 0 below has to come from the frame's own
  // clearing.
  HeroY = testsupport::StandingY(600.0f) - 0.5f;
  Frame();
  EXPECT_EQ(FadeCounter, 0);
  EXPECT_EQ(HeroColl, 0) << "set by the landing, cleared after the hero step";
}

TEST_F(GameFrame, AStunnedHeroReadsNoControlsAndItsFlagsStayCleared) {
  // The stun is a frame counter: 2 becomes 1, then 0. The key stays held throughout, which shows
  // that the stun suppresses the reading and does not lose the key.
  HeroStar = 2;
  hl::HoldKey(KeyRight);
  const Trace& t = Frame();
  EXPECT_FALSE(Has(t, "ReadHeroControls"));
  EXPECT_EQ(HeroStar, 1);
  EXPECT_EQ(DownRight, 0);
  Frame();
  EXPECT_EQ(HeroStar, 0);
  EXPECT_TRUE(Has(Frame(), "ReadHeroControls"));
  EXPECT_EQ(DownRight, 1) << "a held key acts once the stun is over";
}

TEST_F(GameFrame, OnATeleporterTheHeroWalksByHimself) {
  TeleportLatch = 1;
  AreaLeft = 0;
  AreaRight = 1024;
  HeroX = 300.0f;
  const Trace& t = Frame();
  EXPECT_TRUE(Has(t, "AutoWalkHero"));
  EXPECT_FALSE(Has(t, "ReadHeroControls"));
  // No key is held in this test, so the flag comes from the automatic walk, which feeds the hero
  // through the same control flags as the keyboard.
  EXPECT_EQ(DownRight, 1);
}

TEST_F(GameFrame, InAVehicleTheStunFollowsTheInvulnerability) {
  HeroState = kHeroInVehicle;
  InvulnerableTime = 40;
  const Trace& t = Frame();
  // HeroStar takes the value before the health tick lowers it, so within one frame the copy reads
  // 40 and the source already 39.
  EXPECT_EQ(HeroStar, 40);
  EXPECT_EQ(InvulnerableTime, 39) << "the health tick counts it down afterwards";
  EXPECT_TRUE(Has(t, "UpdateVehicleControls"));
  EXPECT_EQ(IndexOf(t, "AnimateVehicle"), IndexOf(t, "MoveVehicle") + 1);
}

TEST_F(GameFrame, AFrozenHeroSlidesWithoutAnimationUntilTheIceIsGone) {
  HeroState = kHeroFrozen;
  // One frame of ice is left. The first frame counts it to 0 and is still frozen; the second would
  // take it below 0, which restores the normal mode and puts the counter back to 0; the third
  // reads the controls again.
  HeroIce = 1;
  const Trace& t = Frame();
  EXPECT_TRUE(Has(t, "MoveHero"));
  EXPECT_FALSE(Has(t, "UpdateHeroAnimation"));
  EXPECT_FALSE(Has(t, "ReadHeroControls"));
  EXPECT_EQ(HeroState, kHeroFrozen);
  EXPECT_EQ(HeroIce, 0);
  Frame();
  EXPECT_EQ(HeroState, kHeroNormal) << "below 0: back to normal";
  EXPECT_EQ(HeroIce, 0);
  EXPECT_TRUE(Has(Frame(), "ReadHeroControls"));
}

TEST_F(GameFrame, WalkingOutPastTheEdgeLeavesTheLevel) {
  HeroState = kHeroWalkingOut;
  AutoRight = 1;
  AreaRight = 1024;
  ExitTarget = 5;
  // The two positions lie on either side of the point of leaving: 1040 is 16 past the edge at
  // 1024, 1044.5 is 20.5 past it.
  HeroX = 1040.0f;
  const Trace& t = Frame();
  EXPECT_TRUE(Has(t, "MoveHero")) << "16 past the edge: still walking";
  EXPECT_FALSE(Has(t, "StartTransition"));
  HeroX = 1044.5f;
  const Trace& u = Frame();
  EXPECT_TRUE(Has(u, "TriggerExitZones"));
  // LastWay records how the level was left: 1 for walking over this edge, 2 for the exit door in
  // the next test.
  EXPECT_EQ(LastWay, 1);
  EXPECT_EQ(LevelNumber, 5) << "the transition loads the exit's level in the same frame";
  EXPECT_EQ(HeroSX, 0.0f);
}

TEST_F(GameFrame, EnteringAnExitDoorLeavesWhenThePoseEnds) {
  HeroState = kHeroEnteringExit;
  HeroMaxFrame = 1;
  // One frame advances the pose by 0.164. From 0.7 it reaches 0.864, still below HeroMaxFrame; the
  // next frame gives 1.028, which passes 1 and triggers the exit.
  HeroFrame = 0.7f;
  ExitTarget = 9;
  Frame();
  EXPECT_FLOAT_EQ(HeroFrame, 0.864f);
  EXPECT_EQ(LevelNumber, 1);
  Frame();
  EXPECT_EQ(LastWay, 2);
  EXPECT_EQ(LevelNumber, 9);
}

TEST_F(GameFrame, EscOpensThePauseMenu) {
  hl::PressKey(27);
  Frame();
  EXPECT_EQ(ScreenName, "main");
}

TEST_F(GameFrame, EscInASideRoomLeavesIt) {
  TvMode = 1;
  TvReturnX = 640;
  TvReturnY = 410;
  HeroState = kHeroAutoControlled;
  HeroSavedState = kHeroAutoControlled;
  HeroDoor = 2;
  AutoRight = 1;
  hl::PressKey(27);
  const Trace& t = Frame();
  EXPECT_EQ(ScreenName, "game");
  EXPECT_EQ(TvMode, 0);
  EXPECT_EQ(HeroX, 640.0f);
  EXPECT_EQ(HeroY, 410.0f);
  EXPECT_EQ(HeroState, kHeroNormal);
  EXPECT_EQ(HeroSavedState, kHeroNormal);
  EXPECT_EQ(HeroDoor, 0);
  EXPECT_EQ(AutoRight, 0);
  EXPECT_EQ(HeroAct, 12) << "entering the area without a door transit starts animation 12";
  EXPECT_EQ(t.back(), "EnterArea");
}

// Esc alone keeps the screen at "game" when it leaves a side room. Here it is spent on the room,
// and Enter, hit in the same frame, opens the menu.
TEST_F(GameFrame, EscAndEnterTogetherInASideRoomLeaveItThenPause) {
  TvMode = 1;
  TvReturnX = 640;
  hl::PressKey(27);
  hl::PressKey(13);
  Frame();
  EXPECT_EQ(TvMode, 0);
  EXPECT_EQ(HeroX, 640.0f);
  EXPECT_EQ(ScreenName, "main");
}

TEST_F(GameFrame, OnTheWorldMapEscIsUsedUpAndDoesNothing) {
  WorldMapOn = 1;
  hl::PressKey(27);
  hl::PressKey(13);
  Frame();
  EXPECT_EQ(ScreenName, "game");
  WorldMapOn = 0;
  Frame();
  EXPECT_EQ(ScreenName, "game") << "the hits were read in the map frame";
}

// The hero faces left but drifts right, so a dash that followed his motion instead of HeroDir
// would get the wrong sign.
class Dash : public GameFrame {
 protected:
  void SetUp() override {
    GameFrame::SetUp();
    SkillNinja = 1;
    HeroDir = -1;
    HeroSX = 1.0f;
  }
  void PressUse() {
    hl::PressKey(KeyUse);
    Frame();
  }
};

TEST_F(Dash, OnTheGroundItJumps) {
  HeroJump = 0;
  HeroSY = 0.0f;
  PressUse();
  // One frame of falling adds 0.25 to the jump's -6, giving -5.75.
  EXPECT_EQ(HeroSY, 0.25f - 6.0f);
  EXPECT_EQ(HeroSX, 0.0f);
  // The sideways push goes into HeroNSX while HeroSX is zeroed: -1 * 1.64 * 2.5 = -4.1, to the
  // left as HeroDir says.
  EXPECT_EQ(HeroNSX, -1.0f * 1.64f * 2.5f);
  EXPECT_EQ(DashTime, 20);
  EXPECT_EQ(JumpForm, 1);
  EXPECT_EQ(HeroJump, 1);
  EXPECT_EQ(HitUse, 1) << "the dash leaves the press";
}

TEST_F(Dash, InTheAirItAdds11Downwards) {
  HeroJump = 1;
  HeroSY = 2.0f;
  PressUse();
  EXPECT_EQ(HeroSY, 2.25f + 11.0f);
  // The running dash lifts the fall cap.
  hl::ReleaseKey(KeyUse);
  Frame();
  // The fall goes on at 0.25 a frame, from 13.25 to 13.5, and is not cut back while DashTime runs.
  EXPECT_EQ(HeroSY, 13.5f);
  EXPECT_EQ(DashTime, 19);
  EXPECT_EQ(HeroSX, -1.0f);
}

TEST_F(Dash, UnderWaterItAdds7) {
  Water = -100;
  HeroInWater = 1;
  HeroSY = 2.0f;
  PressUse();
  // Under water the 0.25 of falling is absent from the sum: 2 + 7 = 9.
  EXPECT_FLOAT_EQ(HeroSY, 2.0f + 7.0f);
}

TEST_F(Dash, NotWithoutTheSkillWithABagOrWhileADashRuns) {
  SkillNinja = 0;
  PressUse();
  EXPECT_EQ(DashTime, 0);
  SkillNinja = 1;
  CarriedBag = 2;
  // With a bag in hand the same key throws, so the skill alone is not enough to dash. CarriedBag
  // is -1 when nothing is carried.
  PressUse();
  EXPECT_EQ(DashTime, 0);
  EXPECT_EQ(CarriedBag, -1) << "the press threw the bag instead";
  UseList.Clear();  // the thrown bag would take the next press
  CarriedBag = -1;
  DashTime = 2;
  PressUse();
  EXPECT_EQ(DashTime, 1) << "counted down, not restarted";
  // Its last frame is counted off in the hero step, so the press of that
  // frame starts the next dash.
  PressUse();
  EXPECT_EQ(DashTime, 20);
}

}  // namespace
