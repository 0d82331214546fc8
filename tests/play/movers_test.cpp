// Moving platform groups: the waypoint chain, the members, the carried hero,
// the shoved bags and balls, the crush and the ride out of the level.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/gfx.h"
#include "play/hero_controls.h"
#include "play/items.h"
#include "play/movers.h"
#include "play/zones.h"
#include "support/hero_fixture.h"
#include "world/level_setup.h"

namespace {

using testsupport::AddWall;
using testsupport::kSolidTile;

// Builds chains of waypoints, ties objects to them through on_num and checks positions after
// counted frames. The order of setup matters: the waypoints are added first, LinkMoverZones then
// joins them, and StartMoverGroup or a switch sets the counter on of one waypoint. UpdateMovers
// runs that counter down while it shifts the group's members, then hands over to the next
// waypoint; MoveOn tells whether the group is still running. Zones, walls and items live in global
// lists, so loops over several cases empty the lists they refill.
class Movers : public testsupport::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    RectBoxImage = pf::CreatePicture(50, 50);
    // A segment takes 60 frames, so a leg of 300 pixels moves 5 a frame; the expected positions
    // rest on this.
    SpeedOn.fill(60);
    HeroX = 900.0f;  // out of the way unless a test places him
    HeroY = 100.0f;
  }
  void TearDown() override {
    RectBoxImage = nullptr;
    HeroTest::TearDown();
  }

  // Zones are appended in call order, and for waypoints of one group that order is also the order
  // of the chain.
  static std::shared_ptr<ZType> AddZone(int32_t tip, int32_t id, int32_t x, int32_t y, int32_t area = 1) {
    auto z = std::make_shared<ZType>();
    z->tip = tip;
    z->id = id;
    z->x = x;
    z->y = y;
    z->Area = area;
    z->trig = 1;
    TriggerList.Append(z);
    return z;
  }
  static std::shared_ptr<ZType> AddWaypoint(int32_t group, int32_t x, int32_t y) {
    return AddZone(ZoneKind::Mover, group, x, y);
  }
  // A wall that is not given a group keeps on_num 0 and so belongs to group 0.
  static std::shared_ptr<WType> AddGroupWall(int32_t group, float x, float y) {
    auto w = AddWall(kSolidTile, x, y);
    w->on_num = group;
    return w;
  }
  // A group of walls moving right along a long path.
  static void AddRightwardPath(int32_t group) {
    AddWaypoint(group, 0, 0);
    AddWaypoint(group, 300, 0);  // 5 px a frame
    LinkMoverZones();
  }
};

// Members move by the leg's offset, not onto the waypoint: this wall starts 20 below the first
// waypoint and ends 20 below the last. The frame of a hand-over does the last step of the old leg
// and the first of the new one, so F+60 shows both x 400 and y 515. The last waypoint has no leg
// but still runs its 60 frames, F+119 to F+178.
TEST_F(Movers, AGroupRunsOneSegmentPerWaypointAndMovesTwiceAtEachHandOver) {
  AddWaypoint(1, 100, 500);
  AddWaypoint(1, 400, 500);
  AddWaypoint(1, 400, 200);
  LinkMoverZones();
  auto wall = AddGroupWall(1, 100.0f, 520.0f);
  auto other = AddGroupWall(2, 100.0f, 700.0f);
  AddZone(ZoneKind::Switch, 1, 700, 800);
  HeroX = 700.0f;
  HeroY = 800.0f;
  UpdateMovers();
  // The switch is read after the movers have run, so the first step comes one frame later.
  UpdateZones();  // frame F: the switch
  EXPECT_EQ(wall->x, 100.0f);

  struct Step {
    int after;  // frames after F
    float x, y;
    int32_t moving;
  };
  const Step steps[] = {
      {1, 105.0f, 520.0f, 1},  {59, 395.0f, 520.0f, 1}, {60, 400.0f, 515.0f, 1},
      {61, 400.0f, 510.0f, 1}, {119, 400.0f, 220.0f, 1}, {120, 400.0f, 220.0f, 1},
      {178, 400.0f, 220.0f, 1}, {179, 400.0f, 220.0f, 0}, {200, 400.0f, 220.0f, 0},
  };
  int frame = 0;
  for (const Step& s : steps) {
    while (frame < s.after) {
      UpdateMovers();
      UpdateZones();
      ++frame;
    }
    EXPECT_NEAR(wall->x, s.x, 1e-3f) << "F+" << s.after;
    EXPECT_NEAR(wall->y, s.y, 1e-3f) << "F+" << s.after;
    EXPECT_EQ(MoveOn[1], s.moving) << "F+" << s.after;
  }
  EXPECT_EQ(other->x, 100.0f) << "another group stays";
  EXPECT_EQ(other->y, 700.0f);
}

TEST_F(Movers, EveryKindOfMemberMovesSubjectsOfAnyArea) {
  AddRightwardPath(3);
  auto back = std::make_shared<BType>();
  back->on_num = 3;
  BackList.Append(back);
  auto item = std::make_shared<IType>();
  item->on_num = 3;
  item->x = 10.0f;
  UseList.Append(item);
  auto subject = std::make_shared<SbType>();
  subject->on_num = 3;
  // The zones are in area 1, so this subject shows that membership does not depend on the area.
  subject->Area = 4;
  SubjectList.Append(subject);
  auto enemy = std::make_shared<EType>();
  enemy->on_num = 3;
  EnemyList.Append(enemy);
  auto loose = std::make_shared<IType>();
  UseList.Append(loose);
  StartMoverGroup(3, 0);
  for (int i = 0; i < 10; ++i) UpdateMovers();
  EXPECT_FLOAT_EQ(back->x, 50.0f);
  EXPECT_FLOAT_EQ(item->x, 60.0f);
  EXPECT_FLOAT_EQ(subject->x, 50.0f);
  EXPECT_FLOAT_EQ(enemy->x, 50.0f);
  EXPECT_EQ(loose->x, 0.0f);
}

// The group counts as moving through 60 calls; the 61st finds the counter used up and clears
// MoveOn.
TEST_F(Movers, OneWaypointMovesNothingButRunsItsFrames) {
  auto only = AddWaypoint(2, 300, 300);
  LinkMoverZones();
  auto wall = AddGroupWall(2, 300.0f, 300.0f);
  StartMoverGroup(2, 0);
  for (int frame = 1; frame <= 60; ++frame) {
    UpdateMovers();
    EXPECT_EQ(MoveOn[2], 1) << frame;
  }
  UpdateMovers();
  EXPECT_EQ(MoveOn[2], 0);
  EXPECT_EQ(only->on, 0);
  EXPECT_EQ(wall->x, 300.0f);
  EXPECT_EQ(wall->y, 300.0f);
}

// The leg is 500 long at about 143.13 degrees, but ang holds whole degrees. At 143 the wall ends
// at 500 * 0.6018 = 300.91 and 500 * 0.7986 = 399.32, about a pixel from (300, 400).
TEST_F(Movers, AWholeDegreeAngleLeavesASlantedLegOffItsWaypoint) {
  auto first = AddWaypoint(4, 0, 0);
  AddWaypoint(4, 300, 400);
  LinkMoverZones();
  EXPECT_EQ(first->ang, -143);
  auto wall = AddGroupWall(4, 0.0f, 0.0f);
  StartMoverGroup(4, 0);
  for (int frame = 0; frame < 200; ++frame) UpdateMovers();
  EXPECT_NEAR(wall->x, 300.9075f, 2e-3f);
  EXPECT_NEAR(wall->y, 399.3178f, 2e-3f);
}

// Two waypoints need about 120 frames, so 200 bring the chain to its end before each check.
TEST_F(Movers, GroupZeroMovesEveryUngroupedObjectAndARestartRunsFromWhereTheyStand) {
  AddRightwardPath(0);
  auto plain = AddWall(kSolidTile, 0.0f, 900.0f);
  auto grouped = AddGroupWall(5, 0.0f, 900.0f);
  StartMoverGroup(0, 0);
  for (int frame = 0; frame < 200; ++frame) UpdateMovers();
  EXPECT_FLOAT_EQ(plain->x, 300.0f);
  EXPECT_EQ(grouped->x, 0.0f);
  StartMoverGroup(0, 0);
  for (int frame = 0; frame < 200; ++frame) UpdateMovers();
  EXPECT_FLOAT_EQ(plain->x, 600.0f) << "the whole chain again, from 300";
}

// Groups 0 to 10 are valid. For others a start leaves the waypoints alone, and a counter set by
// hand is not even run down.
TEST_F(Movers, GroupsOutsideZeroToTenDoNothing) {
  auto low = AddWaypoint(-1, 0, 0);
  AddWaypoint(-1, 300, 0);
  auto high = AddWaypoint(11, 0, 0);
  AddWaypoint(11, 300, 0);
  LinkMoverZones();
  auto wall = AddGroupWall(11, 0.0f, 0.0f);
  StartMoverGroup(11, 0);
  StartMoverGroup(-1, 0);
  EXPECT_EQ(low->on, 0);
  EXPECT_EQ(high->on, 0);
  high->on = 60;  // even when a zone was started some other way
  UpdateMovers();
  EXPECT_EQ(wall->x, 0.0f);
  EXPECT_EQ(high->on, 60);
}

// The second argument counts waypoints from 0 in chain order. With three waypoints, 3 matches
// none, yet the running one is still stopped.
TEST_F(Movers, ARestartOfAStoppedGroupPicksTheNthWaypoint) {
  auto a = AddWaypoint(6, 0, 0);
  auto b = AddWaypoint(6, 100, 0);
  auto c = AddWaypoint(6, 200, 0);
  LinkMoverZones();
  StartMoverGroup(6, 1);
  EXPECT_EQ(a->on, 0);
  EXPECT_EQ(b->on, 60);
  StartMoverGroup(6, 2);
  EXPECT_EQ(b->on, 0) << "the others stop";
  EXPECT_EQ(c->on, 60);
  StartMoverGroup(6, 3);
  EXPECT_EQ(c->on, 0) << "no such waypoint: the group stands still";
}

// --- The hero, bags and balls ----------------------------------------------------

TEST_F(Movers, AHeroStandingOnAMovingWallRidesItInTheModesThatAreCarried) {
  // Ten frames of 5 pixels carry him from 525 to 575; if both walls under him counted, he would
  // end at 625.
  struct Case {
    int32_t mode;
    bool carried;
  };
  for (const Case c : {Case{kHeroNormal, true}, Case{kHeroInVehicle, true}, Case{kHeroAutoControlled, false},
                       Case{kHeroFrozen, false}}) {
    // Leftover waypoints of group 1 would join the new chain, and old walls would carry or block
    // him.
    TriggerList.Clear();
    WallList.Clear();
    AddRightwardPath(1);
    AddGroupWall(1, 500.0f, 600.0f);
    AddGroupWall(1, 550.0f, 600.0f);  // two walls under him: carried once a step
    HeroState = c.mode;
    HeroX = 525.0f;
    HeroY = testsupport::StandingY(600.0f);
    HeroNSX = 0.0f;
    StartMoverGroup(1, 0);
    for (int frame = 0; frame < 10; ++frame) UpdateMovers();
    EXPECT_FLOAT_EQ(HeroX, c.carried ? 575.0f : 525.0f) << c.mode;
    EXPECT_EQ(HeroNSX, 0.0f) << c.mode << ": on top, not beside";
    EXPECT_EQ(Lives, 3);
  }
}

// The push goes into HeroNSX and is not yet added to his place: HeroX changes only by the wall's
// own 5 pixels, from 475 to 480.
TEST_F(Movers, AHeroBesideAMovingWallIsPushedAside) {
  AddRightwardPath(1);
  AddGroupWall(1, 500.0f, 600.0f);
  HeroX = 475.0f;
  HeroY = 600.0f;
  StartMoverGroup(1, 0);
  UpdateMovers();
  EXPECT_LE(HeroNSX, -3.0f);
  EXPECT_GE(HeroNSX, -5.0f);
  EXPECT_FLOAT_EQ(HeroX, 480.0f) << "and moved with the wall";
}

// The blocking wall is varied by pro, hide and group, and none of these spares the hero.
TEST_F(Movers, ACarriedHeroPressedIntoAnyOtherWallIsCrushed) {
  struct Case {
    int32_t pro, hide, group;
  };
  for (const Case c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{0, 2, 0}, Case{0, 0, 7}}) {
    TriggerList.Clear();
    WallList.Clear();
    // The previous case killed him, so lives, state and invulnerability are put back before the
    // next ride.
    Lives = 3;
    HeroState = kHeroNormal;
    InvulnerableTime = 0;
    AddRightwardPath(1);
    AddGroupWall(1, 500.0f, 600.0f);
    auto wall = AddWall(kSolidTile, 580.0f, testsupport::StandingY(600.0f), c.pro, c.hide);
    wall->on_num = c.group;
    HeroX = 500.0f;
    HeroY = testsupport::StandingY(600.0f);
    StartMoverGroup(1, 0);
    int frames = 0;
    // Thirty frames would carry him 150 pixels, well past the wall 80 away, so reaching the limit
    // means that no crush happened.
    while (Lives == 3 && frames < 30) {
      UpdateMovers();
      ++frames;
    }
    EXPECT_EQ(Lives, 2) << c.pro << " " << c.hide << " " << c.group;
    EXPECT_EQ(HeroState, kHeroAbsent);
    EXPECT_LT(frames, 30);
  }
}

// Contact with a wall is not enough for a crush: the hero must also be riding a moving group.
TEST_F(Movers, AnUncarriedHeroIsNotCrushed) {
  AddRightwardPath(1);
  AddGroupWall(1, 100.0f, 600.0f);
  AddWall(kSolidTile, 900.0f, 100.0f);  // touches the hero, who rides nothing
  UpdateMovers();
  StartMoverGroup(1, 0);
  UpdateMovers();
  EXPECT_EQ(Lives, 3);
}

// The direction comes from the side of the centre on which a thing lies: the bag is right and
// above, so it goes +4, -4; the ball is left and below, so it goes -4, +4. Speeds are set along
// with the places, 4 for a bag and 8 for a ball.
TEST_F(Movers, TouchingBagsAndBallsAreShovedFromTheWallsCentre) {
  AddRightwardPath(1);
  AddGroupWall(1, 500.0f, 600.0f);
  auto bag = std::make_shared<IType>();
  bag->tip = ItemKind::Bag;
  bag->x = 530.0f;
  bag->y = 570.0f;
  UseList.Append(bag);
  auto coin = std::make_shared<IType>();
  coin->tip = ItemKind::Coin;
  coin->x = 530.0f;
  coin->y = 570.0f;
  UseList.Append(coin);
  auto ball = std::make_shared<PType>();
  ball->tip = 5;
  ball->x = 475.0f;
  ball->y = 625.0f;
  ParticleList.Append(ball);
  StartMoverGroup(1, 0);
  UpdateMovers();
  EXPECT_EQ(bag->x, 534.0f);
  EXPECT_EQ(bag->y, 566.0f);
  EXPECT_EQ(bag->sx, 4.0f);
  EXPECT_EQ(bag->sy, -4.0f);
  EXPECT_EQ(coin->x, 530.0f) << "only bags";
  EXPECT_EQ(ball->x, 471.0f);
  EXPECT_EQ(ball->y, 629.0f);
  EXPECT_EQ(ball->xx, -8.0f);
  EXPECT_EQ(ball->yy, 8.0f);
}

TEST_F(Movers, TheRideOutLastsWhileTheGroupMovesAndTheLevelLoadsAfter) {
  AddWaypoint(2, 0, 0);
  AddWaypoint(2, 300, 0);
  LinkMoverZones();
  AddZone(ZoneKind::ExitRide, 2, 1000, 500);
  ExitTarget = 7;
  HeroState = HeroSavedState = kHeroWalkingOut;
  // He is placed beyond the right edge so that the next frame already counts as having walked out.
  HeroX = static_cast<float>(AreaRight) + 30.0f;
  HeroY = 500.0f;
  testsupport::RunFrame();  // he walks out
  ASSERT_EQ(HeroState, kHeroRidingOut);
  EXPECT_EQ(ExitRideOn, 1);
  int frame = 0;
  int lastRiding = 0;
  while (LevelNumber != 7 && frame < 300) {
    testsupport::RunFrame();
    ++frame;
    if (ExitRideOn == 1) lastRiding = frame;
  }
  // ExitRideOn is 1 after the walk-out frame and the 118 that follow, 119 in all: two runs of 60
  // that share the hand-over frame.
  EXPECT_EQ(lastRiding, 118);
  EXPECT_EQ(frame, 119);
  EXPECT_EQ(LastWay, 1);
}

}  // namespace
