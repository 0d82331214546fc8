// Springs, streams, pads, geysers, air, the chi orb, clouds, blobs, ball
// dispensers and script triggers in the item pass.
#include "play/active_items.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/gfx.h"
#include "play/items.h"
#include "script/script_state.h"
#include "support/item_fixture.h"

namespace {

// Particle kinds, compared with PType::tip when a test counts what the pass has emitted.
constexpr int32_t kBallSpawn = 23;
constexpr int32_t kHurtPuff = 54;
constexpr int32_t kBubble = 56;
constexpr int32_t kText = 45;

class ActiveItems : public testsupport::ItemTest {
 protected:
  // The hero starts at 500, 500, where most tests put their item, so it is touched at once; tests
  // that only watch an item move him to 900 first.
  void SetUp() override {
    ItemTest::SetUp();
    HeroX = 500.0f;
    HeroY = 500.0f;
    JumpBoxImage = pf::CreatePicture(48, 24);
    ImageLib[3][ItemKind::ChiOrb] = pf::CreatePicture(40, 40);
    ImageLib[3][ItemKind::Blob] = pf::CreatePicture(50, 50);
  }
  void TearDown() override {
    JumpBoxImage = nullptr;
    ImageLib[3][ItemKind::ChiOrb] = nullptr;
    ImageLib[3][ItemKind::Blob] = nullptr;
    ItemTest::TearDown();
  }
};

// Negative speeds point up. Each case starts with a new board, so no rest from the launch before
// holds it back, and with HeroDJump set, so that the 0 afterwards must come from the launch.
TEST_F(ActiveItems, ASpringBoardLaunchesByTheFallSpeedAndRestsBetween) {
  const struct {
    float speed, launch;
  } cases[] = {{6.0f, -12.0f}, {-2.0f, -11.0f}, {4.0f, -13.0f}, {5.0f, -12.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    UseList.Clear();
    auto board = AddItem(ItemKind::SpringBoard, 500.0f, 486.0f);
    HeroSY = c.speed;
    HeroDJump = 1;
    Pass();
    EXPECT_EQ(HeroSY, c.launch);
    EXPECT_EQ(HeroJump, 1);
    EXPECT_EQ(HeroDJump, 0);
    EXPECT_EQ(JumpForm, 1);
    EXPECT_EQ(board->anim, 1);
  }
  // Standing on it, the board reacts again in the 17th frame after a launch.
  UseList.Clear();
  AddItem(ItemKind::SpringBoard, 500.0f, 486.0f);
  // The speed is zeroed ahead of every pass, so a negative value can only come from this pass.
  // Frame 0 gives the first launch and the loop ends at the second; without one, again stays 0 and
  // the check fails.
  int launches = 0, again = 0;
  for (int frame = 0; frame <= 20 && again == 0; ++frame) {
    HeroSY = 0.0f;
    Pass();
    if (HeroSY < 0.0f) {
      if (++launches == 2) again = frame;
    }
  }
  EXPECT_EQ(again, 17);
}

TEST_F(ActiveItems, AJumpPadIsUpInFrames10To25OfEach71) {
  auto pad = AddItem(ItemKind::JumpPad, 500.0f, 500.0f);
  HeroX = 900.0f;
  std::vector<int> up;
  for (int frame = 1; frame <= 142; ++frame) {
    Pass();
    // The pad counts as up while a lies strictly between 2 and 5. Frames 10 to 25 fill indexes 0
    // to 15, and the next round starts at 10 + 71 = 81, index 16.
    if (pad->a > 2.0f && pad->a < 5.0f) up.push_back(frame);
  }
  ASSERT_FALSE(up.empty());
  EXPECT_EQ(up.front(), 10);
  EXPECT_EQ(up.size(), 32u) << "16 frames in each of two rounds";
  EXPECT_EQ(up[15], 25);
  EXPECT_EQ(up[16], 81);
  // On the pad while it is up: a full launch; rising fast, nothing.
  HeroX = 500.0f;
  pad->a = 3.0f;
  HeroSY = -3.0f;
  Pass();
  EXPECT_EQ(HeroSY, -3.0f);
  HeroSY = 0.0f;
  Pass();
  EXPECT_EQ(HeroSY, -12.0f);
  EXPECT_TRUE(Played("jump"));
}

TEST_F(ActiveItems, AGeyserLiftsOnlyWhileRising) {
  auto geyser = AddItem(ItemKind::Geyser, 500.0f, 500.0f);
  // Low for 9 frames, then the draw picks rising or sinking.
  HeroX = 900.0f;
  int lowFrames = 0;
  while (geyser->anim == 0 && lowFrames < 40) {
    Pass();
    ++lowFrames;
  }
  EXPECT_EQ(lowFrames, 9);
  // Kept for the sinking run, which is entered by hand later and has to start from the same a as
  // after the low state.
  const float top = geyser->a;
  // Counts the frames a state lasts, with the hero on the geyser; checks
  // whether he is lifted in each.
  auto run = [&](int32_t state, bool lifts) {
    int frames = 0;
    HeroX = 500.0f;
    // The pass that leaves the state is counted and checked too, since anim is read before it. A
    // lift turns the speed of 1 into 1 - 12 = -11.
    while (geyser->anim == state && frames < 40) {
      HeroSY = 1.0f;
      Pass();
      ++frames;
      EXPECT_EQ(HeroSY, lifts ? 1.0f - 12.0f : 1.0f) << "state " << state << " frame " << frames;
    }
    return frames;
  };
  // Overrides the random choice. Rising leads on to high and then low, so sinking needs its own
  // start below.
  geyser->anim = 2;
  EXPECT_EQ(run(2, true), 17) << "rising; the lift adds to his speed";
  EXPECT_EQ(geyser->anim, 3);
  EXPECT_EQ(run(3, false), 21) << "high";
  EXPECT_EQ(geyser->anim, 0) << "and low again at once";
  geyser->anim = 1;
  geyser->a = top;
  EXPECT_EQ(run(1, false), 9) << "sinking";
  EXPECT_EQ(geyser->anim, 0);
}

TEST_F(ActiveItems, TheAirSource) {
  auto source = AddItem(ItemKind::AirSource, 500.0f, 500.0f);
  HeroX = 900.0f;
  int bubbleAt = 0;
  for (int frame = 1; frame <= 40 && bubbleAt == 0; ++frame) {
    Pass();
    if (Particles(kBubble) > 0) bubbleAt = frame;
  }
  EXPECT_EQ(bubbleAt, 36);
  HeroX = 500.0f;
  // Above 0 the source takes 8 off, even past zero: 1 becomes -7 and 10 becomes 2. At 0 or below
  // the value is set to -4, from either side.
  const struct {
    int32_t before, after;
  } cases[] = {{1, -7}, {10, 2}, {0, -4}, {-7, -4}};
  for (const auto& c : cases) {
    Oxygen = c.before;
    Pass();
    EXPECT_EQ(Oxygen, c.after) << c.before;
  }
  (void)source;
}

TEST_F(ActiveItems, TheChiOrbShowsItsEffectsOnceATouch) {
  AddItem(ItemKind::ChiOrb, 500.0f, 500.0f);
  Pass();
  EXPECT_EQ(HeroChi, 150);
  EXPECT_EQ(Particles(kHurtPuff), 4);
  EXPECT_EQ(Particles(kText), 1);
  for (int frame = 0; frame < 5; ++frame) {
    HeroChi -= 1;
    Pass();
  }
  EXPECT_EQ(Particles(kHurtPuff), 4) << "the power is fresh: no new effects";
  // The power counts down a frame at a time: 9 frames away it is still
  // fresh, after 10 the next touch shows the effects again.
  for (int away : {9, 10}) {
    ParticleList.Clear();
    HeroX = 900.0f;
    for (int frame = 0; frame < away; ++frame) {
      HeroChi -= 1;
      Pass();
    }
    HeroX = 500.0f;
    // The returning frame counts as well, so the power has dropped by 10 or by 11 since the last
    // touch when the orb is reached again.
    HeroChi -= 1;
    Pass();
    EXPECT_EQ(Particles(kHurtPuff), away == 10 ? 4 : 0) << away;
  }
}

TEST_F(ActiveItems, ACloudBouncesAFallingHeroAndGivesItsContentOnce) {
  auto cloud = AddRecordedItem(ItemKind::Cloud, 500, 500);
  cloud->trig2 = ItemKind::Coin;
  cloud->anim = 1;
  HeroSY = -1.0f;
  Pass();
  EXPECT_EQ(HeroSY, -1.0f) << "a rising hero passes";
  HeroSY = 2.0f;
  HeroDJump = 1;
  Pass();
  EXPECT_EQ(HeroSY, -7.5f);
  EXPECT_EQ(HeroDJump, 0);
  EXPECT_TRUE(Played("discover"));
  EXPECT_EQ(cloud->trig2, 0);
  EXPECT_EQ(UseList.Count(), 2u) << "the coin came out";
  HeroSY = 2.0f;
  Pass();
  EXPECT_EQ(HeroSY, -7.5f);
  EXPECT_EQ(UseList.Count(), 2u) << "later bounces only bounce";
}

TEST_F(ActiveItems, ACloudReleasesAWorldItemAsAChestDoes) {
  auto cloud = AddItem(ItemKind::Cloud, 500.0f, 500.0f);
  // Kind and number share one value: SuperItem + 4 comes out as an item of kind SuperItem with id
  // 4, and idtip tells that a cloud released it.
  cloud->trig2 = ItemKind::SuperItem + 4;
  HeroSY = 2.0f;
  Pass();
  std::shared_ptr<IType> item;
  for (const auto& i : UseList)
    if (i->tip == ItemKind::SuperItem) item = i;
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->id, 4);
  EXPECT_EQ(item->idtip, ItemKind::Cloud);
}

TEST_F(ActiveItems, AStreamThrowsTheHeroByHisSpeed) {
  // Only the sign of the speed counts for the throw: 1 and -0.5 give 10 and -10. At rest he drops
  // at 5 with a shorter dash, and sx 0 then marks a sideways speed that is checked as a range of
  // 2.5.
  const struct {
    float speed, sx, sy;
    int32_t dash;
  } cases[] = {{1.0f, 10.0f, -2.5f, 25}, {-0.5f, -10.0f, -2.5f, 25}, {0.0f, 0.0f, 5.0f, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    UseList.Clear();
    AddItem(ItemKind::Stream, 510.0f, 490.0f);
    HeroX = 500.0f;
    HeroY = 500.0f;
    HeroSX = c.speed;
    DashTime = 0;
    Pass();
    EXPECT_EQ(HeroX, 510.0f);
    EXPECT_EQ(HeroY, 490.0f);
    EXPECT_EQ(HeroSY, c.sy);
    if (c.sx == 0.0f) {
      EXPECT_LE(std::fabs(HeroSX), 2.5f);
    } else {
      EXPECT_EQ(HeroSX, c.sx);
    }
    EXPECT_EQ(DashTime, c.dash);
    EXPECT_EQ(StreamRide, 1);
    DashTime = 11;
    HeroSY = 0.0f;
    Pass();
    EXPECT_EQ(HeroSY, 0.0f) << "not again while the dash runs";
  }
}

TEST_F(ActiveItems, ATouchedBlobStopsTheItemsAfterIt) {
  AddItem(ItemKind::Blob, 520.0f, 500.0f);
  // The pad stands after the blob in the list and out of the hero's reach, so its a shows whether
  // the pass got that far.
  auto pad = AddItem(ItemKind::JumpPad, 900.0f, 500.0f);
  HeroSX = 2.0f;
  Pass();
  EXPECT_EQ(pad->a, 0.0f) << "not updated in that frame";
  EXPECT_EQ(HeroNSX, -2.0f);
  EXPECT_LT(HeroSX, -2.0f) << "pushed away from the blob on the right";
  EXPECT_EQ(VehiclePushX, HeroSX);
  EXPECT_TRUE(Played("unball"));
  HeroX = 100.0f;
  Pass();
  EXPECT_GT(pad->a, 0.0f);
}

TEST_F(ActiveItems, ADispenserMakesABallWhenItsBallIsGone) {
  auto dispenser = AddItem(ItemKind::BallDispenser, 800.0f, 300.0f, 3);
  int firstAt = 0;
  for (int frame = 1; frame <= 12 && firstAt == 0; ++frame) {
    Pass();
    if (Particles(kBallSpawn) > 0) firstAt = frame;
  }
  EXPECT_EQ(firstAt, 11);
  EXPECT_GE(Particles(kHurtPuff), 3);
  EXPECT_LE(Particles(kHurtPuff), 6);
  for (const auto& p : ParticleList) {
    if (p->tip == kBallSpawn) {
      EXPECT_EQ(p->vid, 3);
    }
  }
  // While a particle of that number lives (the ball itself), nothing more.
  ParticleList.Clear();
  // A living particle with the dispenser's number as vid holds back the next ball. Once it is
  // gone, the very next pass makes one, without another wait of 11 frames.
  auto ball = std::make_shared<PType>();
  ball->tip = 5;
  ball->vid = 3;
  ParticleList.Append(ball);
  Pass();
  EXPECT_EQ(Particles(kBallSpawn), 0);
  ParticleList.Clear();
  Pass();
  EXPECT_EQ(Particles(kBallSpawn), 1);
  (void)dispenser;
}

TEST_F(ActiveItems, AScriptTriggerRunsOncePerEntry) {
  auto block = std::make_shared<SCType>();
  block->name[0] = "bell";
  block->name[2] = "score + 1 ";  // a block runs from its second line
  ScriptList.Append(block);
  auto trigger = AddItem(ItemKind::ScriptTrigger, 500.0f, 500.0f);
  trigger->name = "bell";
  Pass();
  Pass();
  EXPECT_EQ(Score, 1);
  HeroX = 900.0f;
  Pass();
  HeroX = 500.0f;
  Pass();
  EXPECT_EQ(Score, 2);
  trigger->hide = 1;
  HeroX = 900.0f;
  Pass();
  HeroX = 500.0f;
  Pass();
  EXPECT_EQ(Score, 2) << "a hidden trigger never runs";
}

}  // namespace
