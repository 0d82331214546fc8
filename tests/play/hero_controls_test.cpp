// The hero's input: keys and mouse into the input flags, fall damage, the
// automatic walk and the scripted flags.
#include <gtest/gtest.h>

#include <cstdint>

#include "frame/game_state.h"
#include "frame/input_utils.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "play/hero_controls.h"
#include "support/hero_fixture.h"

namespace {

namespace hl = pf::headless;
using testsupport::RunFrame;

// Tests rely on the starting values of HeroTest, such as a FallStartY of 4000, which stands for no
// fall being measured.
class HeroControls : public testsupport::HeroTest {};

struct FallCase {
  const char* what;
  int32_t fallStartY;
  float heroY;
  int32_t skillFallMaster, inWater, grab;
  bool hurts;
};

TEST_F(HeroControls, FallDamageOnLanding) {
  const FallCase cases[] = {
      {"a drop of 500 does not hurt", 100, 600.0f, 0, 0, 0, false},
      {"a drop of 501 hurts", 100, 601.0f, 0, 0, 0, true},
      {"500.5 is more than 500", 100, 600.5f, 0, 0, 0, true},
      {"a short drop", 100, 300.0f, 0, 0, 0, false},
      {"the fall master feels nothing", 100, 900.0f, 1, 0, 0, false},
      {"a fall into water is forgotten", 100, 900.0f, 0, 1, 0, false},
      {"a fall onto a ledge is forgotten", 100, 900.0f, 0, 0, 1, false},
      {"no fall measured", 4000, 900.0f, 0, 0, 0, false},
  };
  for (const FallCase& c : cases) {
    // A hit leaves a stun, invulnerability and a quake behind, so they are reset for each row; a
    // quake left running would be kept and could satisfy the checks by itself.
    HeroHp = 70;
    HeroStar = 0;
    InvulnerableTime = 0;
    QuakeTime = 0;
    QuakePower = 0;
    HeroJump = 0;
    HeroSY = 1.0f;
    FallStartY = c.fallStartY;
    HeroY = c.heroY;
    SkillFallMaster = c.skillFallMaster;
    HeroInWater = c.inWater;
    HeroGrab = c.grab;
    ReadHeroControls();
    if (c.hurts) {
      EXPECT_EQ(HeroHp, 63) << c.what;
      EXPECT_EQ(HeroStar, 60) << c.what;
      EXPECT_EQ(InvulnerableTime, 150) << c.what;
      EXPECT_EQ(HeroSY, 0.0f) << c.what;
      EXPECT_EQ(QuakeTime, 30) << c.what;
      EXPECT_EQ(QuakePower, 15) << c.what;
    } else {
      EXPECT_EQ(HeroHp, 70) << c.what;
      EXPECT_EQ(HeroStar, 0) << c.what;
    }
    // The start mark goes back to 4000 even when the fall did no harm, so the same fall cannot be
    // counted again.
    if (c.skillFallMaster == 0) {
      EXPECT_EQ(FallStartY, 4000) << c.what;
    }
  }
}

TEST_F(HeroControls, TheFallIsMeasuredFromTheTopOfTheJump) {
  HeroJump = 1;
  HeroY = 400.7f;
  HeroSY = -2.0f;
  ReadHeroControls();
  EXPECT_EQ(FallStartY, 4000) << "still rising";
  // Measuring starts once he moves down; 400.7 is stored as 400 because FallStartY is a whole
  // number.
  HeroSY = 0.25f;
  ReadHeroControls();
  EXPECT_EQ(FallStartY, 400);
  HeroY = 700.0f;
  ReadHeroControls();
  EXPECT_EQ(FallStartY, 400) << "the first airborne y is kept";
}

TEST_F(HeroControls, AnEarthquakeAlreadyRunningIsKept) {
  QuakeTime = 5;
  QuakePower = 3;
  // A drop of 700 would set the quake to 30 and 15 if none were running.
  FallStartY = 0;
  HeroY = 700.0f;
  ReadHeroControls();
  EXPECT_EQ(QuakeTime, 5);
  EXPECT_EQ(QuakePower, 3);
}

TEST_F(HeroControls, KeysIntoTheInputFlags) {
  hl::HoldKey(KeyLeft);
  hl::HoldKey(KeyUse);
  hl::PressKey(KeyJump);
  // Queued input has to pass through PollEvents before the controls are read. The use key is only
  // held, yet it also counts as a hit.
  pf::PollEvents();
  pf::SetManualTime(5000);
  ReadHeroControls();
  EXPECT_EQ(DownLeft, 1);
  EXPECT_EQ(DownRight, 0);
  EXPECT_EQ(DownUse, 1);
  EXPECT_EQ(HitJump, 1);
  EXPECT_EQ(HitUse, 1);
  EXPECT_EQ(IdleStamp, 5000);
}

TEST_F(HeroControls, DuringADoorTransitTheHitsAreUsedUpButDoNothing) {
  HeroDoor = 1;
  hl::PressKey(KeyJump);
  hl::HoldKey(KeyRight);
  pf::PollEvents();
  ReadHeroControls();
  EXPECT_EQ(HitJump, 0);
  EXPECT_EQ(DownRight, 0);
  // Reading a hit clears it; one left over could make him jump after the transit.
  EXPECT_EQ(pf::KeyHit(KeyJump), 0) << "the hit was read";
}

TEST_F(HeroControls, InHidingTheWalkingKeysAndTheMouseUseButtonComeOut) {
  HeroState = kHeroHiding;
  // A saved state other than normal shows that the walking key restores it, while the mouse button
  // below goes to normal.
  HeroSavedState = kHeroAutoControlled;
  hl::PressKey(KeyRight);
  pf::PollEvents();
  ReadHeroControls();
  EXPECT_EQ(HeroState, kHeroAutoControlled);

  HeroState = kHeroHiding;
  hl::ClickMouse(MouseUseButton, 0, 0);
  pf::PollEvents();
  ReadHeroControls();
  EXPECT_EQ(HeroState, kHeroNormal);
  EXPECT_EQ(HitUse, 0);
}

TEST_F(HeroControls, TheUseKeyHitsOnlyInNormalMode) {
  HeroState = kHeroHiding;
  HeroSavedState = kHeroHiding;
  hl::PressKey(KeyUse);
  pf::PollEvents();
  ReadHeroControls();
  EXPECT_EQ(HitUse, 0);
}

TEST_F(HeroControls, TheMouseUseButtonLetsGoOfALedge) {
  HeroGrab = 1;
  pf::SetManualTime(7777);
  hl::ClickMouse(MouseUseButton, 0, 0);
  pf::PollEvents();
  ReadHeroControls();
  EXPECT_EQ(HitUse, 1);
  EXPECT_EQ(HeroGrab, 0);
  // The stamp blocks a new grab for the next 512 ms; without it he could catch the same ledge
  // again while falling.
  EXPECT_EQ(JumpStamp, 7777);
}

TEST_F(HeroControls, MouseWalkingIgnoresAPointerWithin16Pixels) {
  InputMode = kInputMouse;
  HeroX = 600.0f;
  CameraX = 100.0f;  // the hero is at screen x 500
  struct Case {
    int mouseX;
    int32_t left, right;
  };
  const Case cases[] = {{516, 0, 0}, {517, 0, 1}, {484, 0, 0}, {483, 1, 0}};
  for (const Case& c : cases) {
    hl::InputEvent move;
    move.type = hl::InputEvent::MouseMove;
    move.x = c.mouseX;
    move.y = 300;
    hl::QueueInput(move);
    pf::PollEvents();
    ClearInputFlags();
    ReadHeroControls();
    EXPECT_EQ(DownLeft, c.left) << c.mouseX;
    EXPECT_EQ(DownRight, c.right) << c.mouseX;
  }
  // The pointer is still at 483, which set DownLeft in the last case, so the zero below is due to
  // the dash alone.
  DashTime = 3;
  ClearInputFlags();
  ReadHeroControls();
  EXPECT_EQ(DownLeft, 0) << "no mouse walking during a dash";
}

TEST_F(HeroControls, AStunnedHeroDropsThePressesMadeDuringTheStun) {
  testsupport::AddFloor(25.0f, 1000.0f, 600.0f);
  HeroY = testsupport::StandingY(600.0f);
  HeroStar = 3;
  hl::PressKey(KeyJump);
  RunFrame();
  EXPECT_EQ(HitJump, 0);
  EXPECT_EQ(HeroStar, 2);
  RunFrame();
  RunFrame();
  EXPECT_EQ(HeroStar, 0);
  // The stun ran out in the third frame, so this is the first one in which a kept press could act.
  // He stands on the floor, and a jump would show as a negative HeroSY.
  RunFrame();
  EXPECT_EQ(HitJump, 0) << "the press made while stunned does not act later";
  EXPECT_GE(HeroSY, 0.0f);
}

TEST_F(HeroControls, AutoWalkHeadsForTheAreaCentreOrJumpsOutOfAPit) {
  AreaLeft = 100;
  AreaRight = 1100;
  HeroY = 500.0f;
  HeroX = 599.0f;
  AutoWalkHero();
  EXPECT_EQ(DownRight, 1);
  EXPECT_EQ(HeroDir, 1);
  EXPECT_EQ(HeroSX, 2.0f);
  ClearInputFlags();
  // The centre is (100 + 1100) / 2 = 600, and standing exactly on it counts as being right of it,
  // so he turns left.
  HeroX = 600.0f;
  AutoWalkHero();
  EXPECT_EQ(DownLeft, 1);
  EXPECT_EQ(HeroDir, -1);
  EXPECT_EQ(HeroSX, -2.0f);

  HeroY = 951.0f;
  HeroSX = 0.0f;
  AutoWalkHero();
  EXPECT_EQ(HeroSY, -7.0f);
  EXPECT_EQ(HeroJump, 1);
  EXPECT_EQ(HeroSX, 0.0f);
}

TEST_F(HeroControls, ScriptedFlags) {
  // DownUse starts set to show that a flag left from earlier input is cleared before the scripted
  // ones apply.
  DownUse = 1;
  AutoHit = 1;
  AutoRight = 1;
  ApplyScriptedControls();
  EXPECT_EQ(DownUse, 0);
  EXPECT_EQ(HitUse, 1);
  EXPECT_EQ(DownRight, 1);
  EXPECT_EQ(AutoHit, 0) << "one press per AutoHit";
  ApplyScriptedControls();
  EXPECT_EQ(HitUse, 0);
  EXPECT_EQ(DownRight, 1) << "walking stays until cleared";

  HeroGrab = 1;
  HeroMaxFrame = 6;
  HeroFrame = 6.0f;
  ApplyScriptedControls();
  EXPECT_EQ(HitUse, 1) << "a hanging hero at the end of his pose climbs on";

  // AutoRight is still 1 from above, so the zero sum below covers its clearing too.
  AutoUp = AutoDown = AutoLeft = 1;
  ClearAutoInputFlags();
  EXPECT_EQ(AutoUp + AutoDown + AutoLeft + AutoRight + AutoHit, 0);
}

}  // namespace
