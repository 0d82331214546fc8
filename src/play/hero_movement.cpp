/*
 * Carries the hero through the walls with the speeds that UpdateHeroPhysics set, and moves the
 * walls that crumble. MoveHero settles the water surface first, as that can change HeroSY, then
 * moves vertically and then horizontally, because the step-up depends on whether he has landed.
 * The parts share globals: HeroSX and HeroSY for speed, HeroColl for ground contact, HeroGrab for
 * hanging and JumpStamp for the pause before a new ledge grab. UpdateHeroAnimation reads the same
 * values to pick his pose.
 */
#include "play/hero_movement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/collision.h"
#include "play/health.h"
#include "play/hero_controls.h"
#include "play/particles.h"
#include "play/wall_index.h"

namespace {

// Every wall test of the hero shrinks both boxes by this.
constexpr int32_t kHeroMargin = 8;

int32_t HeroWallTest(float x, float y, int32_t canBreak) {
  return CollideWithWalls(HeroCollisionImage, pf::ToInt(x), pf::ToInt(y), HeroSY, kHeroMargin, canBreak);
}

// The bubbles scatter around Water + depth by up to spread: depth 32 and spread 30 put them 2 to
// 62 pixels below the surface.
void Splash(int32_t bubbles, float depth, float spread) {
  SpawnParticle(59, pf::ToInt(HeroX), pf::AddSat(Water, -16), 0, "");
  for (int32_t i = 0; i < bubbles; ++i) {
    const int32_t bx = pf::ToInt(HeroX + pf::Rnd(-20.0f, 20.0f));
    const int32_t by = pf::ToInt(static_cast<float>(Water) + depth + pf::Rnd(-spread, spread));
    SpawnParticle(56, bx, by, 0, "");
  }
}

void PassWaterSurface() {
  if (HeroY > static_cast<float>(Water)) {
    if (HeroInWater == 0 && std::fabs(HeroSY) > 1.0f) Splash(15, 32.0f, 30.0f);
    HeroInWater = 1;
    HeroJump = 0;
    HeroDJump = 0;
  } else if (HeroInWater == 1) {
    // Out of the water: the hero leaps out with 2.5 times his speed.
    if (std::fabs(HeroSY) > 1.0f) Splash(10, 16.0f, 20.0f);
    HeroJump = 1;
    HeroSY = HeroSY * 2.5f;
    // The cap comes after the factor: -2 becomes -5, while -3.5, the speed of a swim stroke,
    // becomes -8.75 and is cut to -7.
    if (HeroSY < -7.0f) HeroSY = -7.0f;
    HeroInWater = 0;
  }
}

void MoveVertically(float oldY) {
  HeroY = HeroY + HeroSY;
  if (HeroWallTest(HeroX, HeroY, 1) == 0) return;
  if (HeroSY > 0.0f) {
    HeroY = oldY;
    if (HeroSY > 3.0f) {
      PlaySfx("jump", 0);
      SpawnParticle(48, pf::ToInt(HeroX), pf::ToInt(HeroY + 30.0f), 0, "");
    }
    HeroSY = 0.0f;
    HeroColl = 1;
    JumpForm = 0;
    // A frozen hero gets a push-away speed in place of the 0, with HeroIce as a percentage: 50
    // keeps half of it.
    if (HeroState == kHeroFrozen) {
      HeroSY = static_cast<float>(GetPushAwaySpeed(pf::ToInt(HeroY), HitWallY, 0, 0)) *
               (static_cast<float>(HeroIce) * 0.01f);
    }
  } else if (DashTime == 0) {
    // Only a wall above him is a ceiling; one beside him leaves the move.
    if (HeroY > static_cast<float>(HitWallY)) {
      HeroY = oldY;
      PlaySfx("ball", 0);
      // A small downward speed ends the rise, so the next frame moves him away from the ceiling
      // instead of into it again.
      HeroSY = 1.0f;
      HeroJump = 1;
    }
  } else {
    HeroY = oldY;
    if (HeroState == kHeroFrozen)
      HeroSY = static_cast<float>(GetPushAwaySpeed(pf::ToInt(HeroY), HitWallY, 0, 0));
  }
}

void MoveHorizontally(float oldX) {
  // With no wall ahead this line and px each add the speeds: from x 100 with a summed speed of 2
  // he ends at 104. A hit at lift 0 puts HeroX back to 100, and the tries 3, 6 and 9 pixels higher
  // test 102, which lets him climb low steps.
  HeroX = HeroX + (HeroSX + HeroNSX);
  static constexpr float kLifts[] = {0.0f, 3.0f, 6.0f, 9.0f};
  for (float lift : kLifts) {
    const float px = HeroX + HeroSX + HeroNSX;
    const float py = HeroY - lift;
    if (HeroWallTest(px, py, 1) == 0) {
      HeroX = px;
      // While he rises the lift is tested but not applied; from HeroSY 0 up, as after landing, he
      // is set on the step.
      if (!(HeroSY < 0.0f)) HeroY = py + RoadSpeed;
      return;
    }
    if (lift == 0.0f) {
      HeroX = oldX;
      if (HeroState == kHeroFrozen)
        HeroSX = static_cast<float>(GetPushAwaySpeed(pf::ToInt(HeroX), HitWallX, 0, 0));
    }
  }
  HeroSX = 0.0f;
  HeroY = HeroY + RoadSpeed;
}

void TryLedgeGrab() {
  // Letting go of a ledge sets JumpStamp; without this pause of 512 ms he could catch the same
  // ledge again at once.
  if (const int32_t since = pf::MilliSecsSince(JumpStamp); since >= 0 && since <= 512) return;
  if (!(HeroSY > 0.0f) || DownUse != 0) return;
  const float fx = HeroX + static_cast<float>(HeroDir) * 4.0f;
  // A ledge is a wall 30 pixels above HeroY with free space 40 pixels above it.
  if (HeroWallTest(fx, HeroY - 30.0f, 1) == 1 && HeroWallTest(fx, HeroY - 40.0f, 1) != 1 &&
      HeroState != kHeroFrozen)
    HeroGrab = 1;
}

}  // namespace

void MoveHero() {
  PassWaterSurface();
  const float oldX = HeroX;
  const float oldY = HeroY;
  MoveVertically(oldY);
  MoveHorizontally(oldX);
  TryLedgeGrab();
}

void ProbeHeroFront() {
  const float fx = HeroX + static_cast<float>(HeroDir) * 20.0f;
  if (CollideWithWalls(SensorImage, pf::ToInt(fx), pf::ToInt(HeroY), HeroSY, kHeroMargin, 0) == 0) HeroGrab = 0;
}

void ClampHeroToArea() {
  // The bottom edge is not kept here: CheckFallOut handles a hero below the level.
  if (TeleportLatch != 0 || HeroState == kHeroWalkingOut) return;
  if (HeroState != kHeroHiding && HeroY - 20.0f < static_cast<float>(AreaTop)) {
    HeroY = static_cast<float>(AreaTop) + 20.0f;
    HeroSY = std::fabs(RoadSpeed * 2.0f);
    HeroGrab = 0;
    // A rising road squashes him between the edge and a wall.
    if (RoadSpeed < 0.0f && HeroWallTest(HeroX, HeroY, 0) == 1) ChangeHeroHealth(-70, 30);
  }
  if (HeroX - 20.0f < static_cast<float>(AreaLeft)) {
    HeroX = static_cast<float>(AreaLeft) + 20.0f;
    HeroSX = 0.0f;
  }
  if (HeroX + 20.0f > static_cast<float>(AreaRight)) {
    HeroX = static_cast<float>(AreaRight) - 20.0f;
    HeroSX = 0.0f;
  }
}

void UpdateFallingWalls() {
  // Most frames no wall falls: a look over the wall grid's copy of the list
  // saves the walk.
  const std::span<const IndexedWall> walls = IndexedWalls();
  if (std::none_of(walls.begin(), walls.end(), [](const IndexedWall& w) { return w.wall->fall > 0.05f; })) return;
  for (const std::shared_ptr<WType>& w : WallList) {
    if (!(w->fall > 0.05f)) continue;
    if (w->pro != kWallPassable && w->fall > 1.75f) w->pro = kWallPassable;
    w->y = w->y + w->fall;
    // The wall index has its own copy of the list, so a wall that moves or leaves must be reported
    // to it.
    NoteWallFell(*w);
    // Grows by 4 percent a frame: from 1.0 the speed gets to about 15.6 after 70 frames and stays
    // there.
    if (w->fall < 15.0f) w->fall = w->fall * 1.04f;
    const pf::Picture* pic = ElementAt(ImageLib[1], w->tip);
    if (HeroState != kHeroHiding && w->fall >= 1.0f && w->y < HeroY && InvulnerableTime <= 0 && pic &&
        ImagesOverlap(HeroCollisionImage, pf::ToInt(HeroX), pf::ToInt(HeroY), *pic, pf::ToInt(w->x),
                      pf::ToInt(w->y), kHeroMargin)) {
      HeroJump = 1;
      HeroGrab = 0;
      HeroSY = 0.0f;
      HeroStar = 60;
      PlaySfx("crush", 0);
      JumpStamp = pf::MilliSecs();
      SpawnParticle(52, pf::ToInt(HeroX + (w->x - HeroX) * 0.5f), pf::ToInt(HeroY + (w->y - HeroY) * 0.5f), 0,
                    "");
      // The 30 stands for 150 invulnerable frames, and the InvulnerableTime test above then keeps
      // this wall from hitting him again in the next frame.
      ChangeHeroHealth(-5, 30);
    }
    if (w->y > 1100.0f) {
      WallList.Remove(w);
      NoteWallsChanged();
    }
  }
}
