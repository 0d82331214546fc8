/*
 * Steps the hero's animation frame by frame through the game's global state and checks what is
 * chosen, how fast it runs and how it ends. A test sets position, contact and door globals, calls
 * UpdateHeroAnimation directly or through WalkFrame and StandFrame, then reads HeroAct, HeroFrame
 * and the live lists. The door tests build on the same fixture and follow HeroDoor from 1 (going
 * in) through 2 (coming out) to 0. The last tests cover the pointer and the mapping from x to an
 * area number.
 */
#include "play/hero_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "support/game_fixture.h"

namespace {

class HeroAnimation : public testsupport::GameTest {
 protected:
  // The base setup runs first because the values below overwrite the state it leaves. The fixed
  // seed makes random draws repeat between runs.
  void SetUp() override {
    GameTest::SetUp();
    OpenTestDisplay();
    HeroX = 500.0f;
    HeroY = 500.0f;
    HeroDir = 1;
    CurrentArea = 1;
    SetHeroAnimation(kAnimStand, 1);
    pf::SeedRnd(77);
  }

  // One frame of walking on the ground: the hero moved one pixel.
  void WalkFrame() {
    // The old whole x has to be stored before HeroX moves: from 500 to 501 this leaves a
    // difference of one pixel. StandFrame stores it the same way without moving, so the difference
    // there is zero.
    HeroLastWholeX = pf::ToInt(HeroX);
    HeroX += 1.0f;
    HeroWalking = 1;
    HeroColl = 1;
    UpdateHeroAnimation();
  }

  // One frame of standing on the ground.
  void StandFrame() {
    HeroLastWholeX = pf::ToInt(HeroX);
    HeroColl = 1;
    UpdateHeroAnimation();
  }

  static int32_t Particles(int32_t kind) {
    int32_t n = 0;
    for (const auto& p : ParticleList) n += p->tip == kind ? 1 : 0;
    return n;
  }
};

// --- Walking and footsteps -------------------------------------------------

TEST_F(HeroAnimation, FootstepsAtWalkFramesOneAndNine) {
  std::vector<int32_t> stepFrames;
  std::vector<int32_t> acts;
  for (int frame = 0; frame < 120; ++frame) {
    // These are read before the update, because WalkFrame may advance or switch the animation; a
    // new particle belongs to the walk frame that was showing when the update began.
    const int32_t before = Particles(3);
    const int32_t whole = pf::ToInt(HeroFrame);
    const int32_t act = HeroAct;
    WalkFrame();
    if (Particles(3) > before) {
      EXPECT_EQ(act, kAnimWalk);
      stepFrames.push_back(whole);
    }
    acts.push_back(HeroAct);
  }
  // Two whole cycles and a part: 1, 9 each once per cycle.
  ASSERT_GE(stepFrames.size(), 4u);
  // A whole frame lasts three or four updates at 0.3 each, so a step raised twice within frame 1
  // or 9 would break this strict alternation.
  for (size_t i = 0; i < stepFrames.size(); ++i) EXPECT_EQ(stepFrames[i], i % 2 == 0 ? 1 : 9);
  EXPECT_EQ(acts.front(), kAnimWalk);
  EXPECT_EQ(LastFootFrame, stepFrames.back());
}

TEST_F(HeroAnimation, WalkCycleTimingAndTheStandBetweenCycles) {
  WalkFrame();  // starts the walk at frame 1
  EXPECT_EQ(HeroAct, kAnimWalk);
  EXPECT_FLOAT_EQ(HeroFrame, 1.0f);
  EXPECT_EQ(HeroMaxFrame, 16);
  int frames = 0;
  while (HeroAct == kAnimWalk && frames < 100) {
    WalkFrame();
    ++frames;
  }
  // 16 frames at 0.3: summed in 32-bit float the frame passes 16 on the
  // 50th advance (16.0000057); then one frame of Stand and the walk starts
  // again.
  EXPECT_EQ(frames, 50);
  EXPECT_EQ(HeroAct, kAnimStand);
  WalkFrame();
  EXPECT_EQ(HeroAct, kAnimWalk);
  EXPECT_FLOAT_EQ(HeroFrame, 1.0f);
}

TEST_F(HeroAnimation, StoppingShowsStandInTheSameFrame) {
  // Ten calls bring the walk to about frame 3.7 (1 + 9 * 0.3), in mid-cycle and past the step of
  // frame 1, so the zero in LastFootFrame below comes from stopping.
  for (int i = 0; i < 10; ++i) WalkFrame();
  ASSERT_EQ(HeroAct, kAnimWalk);
  StandFrame();
  EXPECT_EQ(HeroAct, kAnimStand);
  EXPECT_EQ(LastFootFrame, 0);
  EXPECT_EQ(HeroWalking, 0);
}

TEST_F(HeroAnimation, IdleHeroRestsAndLoopsTheEndOfTheRest) {
  InputIdle = 1;
  StandFrame();
  EXPECT_EQ(HeroAct, kAnimRest);
  EXPECT_EQ(HeroMaxFrame, 30);
  int frames = 0;
  float lowest = 100.0f;
  bool looped = false;
  // 600 frames are enough for more than one loop: about 54 frames at 0.15 reach frame 9, about 280
  // at 0.075 reach 30, and a pass from 15 to 30 takes about 200 more.
  for (; frames < 600; ++frames) {
    const float before = HeroFrame;
    StandFrame();
    ASSERT_EQ(HeroAct, kAnimRest);
    // A smaller frame than before marks the jump back. Since lowest starts at 100, its check would
    // pass without a loop; looped proves that one happened.
    if (HeroFrame < before) {
      looped = true;
      lowest = std::min(lowest, HeroFrame);
      EXPECT_GE(HeroFrame, 15.0f);
      EXPECT_LT(HeroFrame, 20.0f);
    }
  }
  EXPECT_TRUE(looped);
  EXPECT_GE(lowest, 15.0f);
  // Half speed past frame 9.
  HeroFrame = 10.0f;
  StandFrame();
  EXPECT_FLOAT_EQ(HeroFrame, 10.075f);
  HeroFrame = 2.0f;
  StandFrame();
  EXPECT_FLOAT_EQ(HeroFrame, 2.15f);
}

TEST_F(HeroAnimation, RestLoopKeepsTheFrameCountItHas) {
  // The script sets the row alone: the count left over from Stand stays.
  HeroAct = kAnimRest;
  HeroFrame = 1.0f;
  HeroMaxFrame = 1;
  StandFrame();
  EXPECT_EQ(HeroAct, kAnimRest);
  EXPECT_EQ(HeroMaxFrame, 1);
  EXPECT_GE(HeroFrame, 15.0f);
  EXPECT_LT(HeroFrame, 20.0f);
}

// --- Air, ledges, water ----------------------------------------------------

struct ChoiceCase {
  const char* name;
  int32_t startAct;
  int32_t coll, grab, jump, water, walking;
  float sx, sy;
  int32_t act;   // chosen animation
  int32_t jumpAfter;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class Choice : public HeroAnimation, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(Choice, PicksTheAnimation) {
  const ChoiceCase& c = GetParam();
  SetHeroAnimation(c.startAct, 1);
  HeroColl = c.coll;
  HeroGrab = c.grab;
  HeroJump = c.jump;
  HeroInWater = c.water;
  HeroWalking = c.walking;
  HeroSX = c.sx;
  HeroSY = c.sy;
  HeroLastWholeX = pf::ToInt(HeroX) - (c.walking ? 1 : 0);
  UpdateHeroAnimation();
  EXPECT_EQ(HeroAct, c.act);
  EXPECT_EQ(HeroJump, c.jumpAfter);
}

// The rows fix which condition wins. A grab beats speed and water, as in HangingThrown and
// HangingInWater, and water beats a speed of 6 that counts as thrown on the ground. The names
// become test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Choice,
    ::testing::Values(
        //          name            start coll grab jump water walk  sx     sy    act jump
        ChoiceCase{"Jumping", 0, 0, 0, 1, 0, 0, 0.0f, -3.0f, kAnimJump, 1},
        ChoiceCase{"Landing", kAnimJump, 1, 0, 1, 0, 0, 0.0f, 1.0f, kAnimStand, 0},
        ChoiceCase{"Falling", 0, 0, 0, 0, 0, 0, 0.0f, 3.0f, kAnimJump, 1},
        ChoiceCase{"ThrownOnTheGround", 0, 1, 0, 0, 0, 0, 6.0f, 0.0f, kAnimJump, 1},
        ChoiceCase{"ThrownUp", 0, 1, 0, 0, 0, 0, 0.0f, -5.5f, kAnimJump, 1},
        ChoiceCase{"Hanging", kAnimJump, 0, 1, 1, 0, 0, 0.0f, 3.0f, kAnimHang, 0},
        ChoiceCase{"HangingThrown", 0, 0, 1, 0, 0, 0, 9.0f, 9.0f, kAnimHang, 0},
        ChoiceCase{"Swimming", 0, 0, 0, 0, 1, 1, 6.0f, 6.0f, kAnimSwim, 0},
        ChoiceCase{"HangingInWater", 0, 0, 1, 0, 1, 0, 0.0f, 0.0f, kAnimHang, 0}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(HeroAnimation, LandingFromARiseRaisesDust) {
  SetHeroAnimation(kAnimJump, 3);
  HeroColl = 1;
  HeroSY = -1.0f;
  UpdateHeroAnimation();
  EXPECT_EQ(HeroAct, kAnimStand);
  EXPECT_EQ(Particles(3), 1);
  ParticleList.Clear();
  SetHeroAnimation(kAnimJump, 3);
  HeroSY = 1.0f;
  UpdateHeroAnimation();
  EXPECT_EQ(Particles(3), 0);
}

TEST_F(HeroAnimation, HangHoldsItsLastFrame) {
  HeroGrab = 1;
  for (int i = 0; i < 200; ++i) UpdateHeroAnimation();
  EXPECT_EQ(HeroAct, kAnimHang);
  EXPECT_FLOAT_EQ(HeroFrame, 8.0f);
}

TEST_F(HeroAnimation, SpinJumpAndStunOverride) {
  HeroJump = 1;
  JumpForm = 1;
  UpdateHeroAnimation();
  EXPECT_EQ(HeroAct, kAnimSpin);
  // A spin jump replaces the requested animation but keeps the requested frame count, so HeroAct
  // and HeroMaxFrame belong to different animations here. The stun below replaces the whole
  // request: frame 4 of the jump becomes frame 1 of Stunned, with its own count of 9.
  SetHeroAnimation(kAnimExitDoor, 1);
  EXPECT_EQ(HeroAct, kAnimSpin);
  EXPECT_EQ(HeroMaxFrame, 8);  // the count of the animation asked for
  HeroJump = 0;
  HeroStar = 20;
  SetHeroAnimation(kAnimJump, 4);
  EXPECT_EQ(HeroAct, kAnimStunned);
  EXPECT_FLOAT_EQ(HeroFrame, 1.0f);
  EXPECT_EQ(HeroMaxFrame, 9);
  UpdateHeroAnimation();
  EXPECT_EQ(HeroAct, kAnimStunned);
}

// --- Door transit ----------------------------------------------------------

class DoorTransit : public HeroAnimation {
 protected:
  void SetUp() override {
    HeroAnimation::SetUp();
    RectBoxImage = pf::CreatePicture(40, 40);
    DoorTargetX = 1800;
    DoorTargetY = 600;
    DoorTargetArea = 1;
    HeroDoor = 1;
    InputIdle = 0;
  }
  std::shared_ptr<IType> AddItem(int32_t tip, float x, float y, const std::string& kind = "") {
    auto it = std::make_shared<IType>();
    it->tip = tip;
    it->x = x;
    it->y = y;
    it->kind = kind;
    UseList.Append(it);
    return it;
  }
  // Frames until the hero arrives at the partner door.
  int FramesUntilArrival() {
    int frames = 0;
    // Arrival shows as HeroDoor leaving 1. The limit of 100 keeps a transit that does not end from
    // hanging the test.
    while (HeroDoor == 1 && frames < 100) {
      StandFrame();
      ++frames;
    }
    return frames;
  }
};

TEST_F(DoorTransit, ArrivesAfterTwentyFourFramesAtPointThree) {
  StandFrame();  // the door-in animation starts
  ASSERT_EQ(HeroAct, kAnimEnterDoor);
  EXPECT_FLOAT_EQ(HeroFrame, 1.0f);
  EXPECT_EQ(FramesUntilArrival(), 24);
  EXPECT_EQ(HeroDoor, 2);
  EXPECT_FLOAT_EQ(HeroX, 1800.0f);
  EXPECT_FLOAT_EQ(HeroY, 600.0f);
  EXPECT_EQ(PointerWarpPulse, 1);
  EXPECT_EQ(Particles(0), 1);  // the flash
  EXPECT_EQ(InputIdle, 1);
  // The door-out animation, then Stand.
  StandFrame();
  EXPECT_EQ(HeroAct, kAnimExitDoor);
  int frames = 0;
  // Both door animations need 24 advances: 1 + 23 * 0.3 is 7.9, still within 8 frames, and the
  // 24th gives 8.2.
  while (HeroDoor == 2 && frames < 100) {
    StandFrame();
    ++frames;
  }
  EXPECT_EQ(frames, 24);
  EXPECT_EQ(HeroDoor, 0);
  StandFrame();
  EXPECT_EQ(HeroAct, kAnimStand);
}

TEST_F(DoorTransit, PartnerDoorOpensInTheSameArea) {
  auto partner = AddItem(3, 1800.0f, 600.0f, "door");
  // One pixel to the side is enough to miss: the partner must match the target position exactly,
  // and notDoor shows that position alone does not suffice.
  auto beside = AddItem(3, 1801.0f, 600.0f, "door");
  auto notDoor = AddItem(26, 1800.0f, 600.0f);
  FramesUntilArrival();
  EXPECT_EQ(partner->trig, 1);
  EXPECT_FLOAT_EQ(partner->a, 0.0f);
  EXPECT_EQ(beside->trig, 0);
  EXPECT_EQ(notDoor->trig, 0);
}

TEST_F(DoorTransit, PartnerDoorInAnotherAreaShowsItselfOpen) {
  // The partner door in area 2 (left of area 1): live now, and in the
  // level's records for an area entry that rebuilds the live lists.
  auto area = std::make_shared<SType>();
  area->x = -1200;
  area->size = 1100;
  area->n = 2;
  AreaList.Append(area);
  auto record = std::make_shared<RIType>();
  record->tip = 3;
  record->x = -500;
  record->y = 600;
  record->Area = 2;
  UseRecordList.Append(record);
  AddItem(3, -500.0f, 600.0f, "door");
  DoorTargetX = -500;
  DoorTargetY = 600;
  DoorTargetArea = 2;
  FramesUntilArrival();
  std::shared_ptr<IType> partner;
  // The partner is looked up again by position, because entering the area may have replaced the
  // item added above with a new one built from the record.
  for (const auto& item : UseList)
    if (item->x == -500.0f && item->y == 600.0f) partner = item;
  ASSERT_TRUE(partner);
  EXPECT_EQ(partner->trig, 1);
  EXPECT_FLOAT_EQ(partner->a, 7.0f);
}

TEST_F(DoorTransit, ALockAtTheArrivalBreaks) {
  auto near = AddItem(38, 1820.0f, 610.0f);
  auto far = AddItem(38, 1900.0f, 600.0f);
  FramesUntilArrival();
  EXPECT_FALSE(UseList.Contains(near));
  EXPECT_TRUE(UseList.Contains(far));
}

TEST_F(DoorTransit, WithoutATransitTheDoorAnimationEndsInStand) {
  HeroDoor = 0;
  SetHeroAnimation(kAnimEnterDoor, 1);
  for (int i = 0; i < 24; ++i) {
    ASSERT_EQ(HeroAct, kAnimEnterDoor);
    UpdateHeroAnimation();  // not walking, so Stand is chosen next frame anyway
    if (HeroAct != kAnimEnterDoor) break;
  }
  EXPECT_EQ(HeroAct, kAnimStand);
  EXPECT_EQ(HeroDoor, 0);
  EXPECT_FLOAT_EQ(HeroX, 500.0f);
}

// --- Pointer and areas -----------------------------------------------------

TEST_F(HeroAnimation, PointerFollowsTheHeroWithTheMouse) {
  struct Case {
    float heroX, heroY;
    int32_t dir, mode;
    int x, y;
  };
  // Screen position is world position minus camera: 600 - 100 + 20 gives 520. The axes are handled
  // apart, so a hero at 1200 puts x at 512 while y stays 400. In the fourth row y is centred too,
  // although 52 - 50 = 2 is still on the screen.
  CameraX = 100.0f;
  CameraY = 50.0f;
  const Case cases[] = {
      {600.0f, 450.0f, 1, 1, 520, 400},    // 20 pixels ahead
      {600.0f, 450.0f, -1, 1, 480, 400},
      {1200.0f, 450.0f, 1, 1, 512, 400},   // off the right edge: the centre
      {103.0f, 52.0f, -1, 1, 512, 384},    // off the top-left: the centre
      {600.0f, 450.0f, 1, 3, 7, 9},        // keyboard: the pointer stays
  };
  for (const Case& c : cases) {
    pf::MoveMouse(7, 9);
    HeroX = c.heroX;
    HeroY = c.heroY;
    HeroDir = c.dir;
    InputMode = c.mode;
    FollowHeroWithPointer();
    EXPECT_EQ(pf::MouseX(), c.x) << c.heroX << " " << c.dir;
    EXPECT_EQ(pf::MouseY(), c.y) << c.heroY;
  }
}

TEST(AreaOfX, SideBySideToTheLeft) {
  struct Case {
    int32_t x, area;
  };
  // Areas to the left are 1124 wide, starting at -51. For negative x the number is (1073 - x) /
  // 1124 + 1: -1174 gives 2247 / 1124 + 1 = 2 and -1175 gives 3. INT32_MIN is worked out in 64
  // bits because its negation does not fit in 32.
  const Case cases[] = {{5000, 1},  {0, 1},       {-50, 1},           {-51, 2},
                        {-1174, 2}, {-1175, 3},   {-2298, 3},         {-2299, 4},
                        {INT32_MIN, static_cast<int32_t>((int64_t{2147483648} + 1073) / 1124 + 1)}};
  for (const Case& c : cases) EXPECT_EQ(GetAreaOfX(c.x, 0), c.area) << c.x;
}

}  // namespace
