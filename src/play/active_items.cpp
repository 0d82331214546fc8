/*
 * Runs the level items that act on the hero: each Update function moves one item's animation on by
 * a step, tests whether the hero touches it and, if so, changes the hero's global speed, jump,
 * dash, oxygen or power values and adds sounds and particles. The item keeps its own progress
 * between calls in a (animation frame), anim (phase), trig and trig2, whose meaning differs from
 * item to item. Negative HeroSY is upward, so launches set it below zero. Several items test the
 * speed before they act, which also stops them from firing again while the hero is still rising.
 */
#include "play/active_items.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/collectables.h"
#include "play/collision.h"
#include "play/particles.h"
#include "script/runners.h"

namespace {

constexpr int32_t kStreamDashFrames = 10;

// The hero leaves the ground: airborne, the jump animation from its start,
// off any ledge and no new grab for a while. A full launch also gives the
// double jump back and the spin form.
void LaunchHero(bool full) {
  // Sets no speed: each caller writes HeroSY itself.
  HeroJump = 1;
  HeroFrame = 1.0f;
  HeroGrab = 0;
  JumpStamp = pf::MilliSecs();
  if (full) {
    HeroDJump = 0;
    JumpForm = 1;
  }
}

// n sparks scattered up to `spread` pixels around (x, y).
void SpawnSparks(int32_t n, float x, float y, float spread) {
  for (int32_t i = 0; i < n; ++i) {
    // The offsets are drawn separately for x and y, so the sparks fill a square, not a circle.
    const int32_t px = pf::ToInt(x + pf::Rnd(-spread, spread));
    const int32_t py = pf::ToInt(y + pf::Rnd(-spread, spread));
    SpawnParticle(kParticleSpark, px, py, 0, "");
  }
}

void SpawnJumpPuffAtHero() {
  SpawnParticle(kParticleJumpPuff, pf::ToInt(HeroX), pf::ToInt(HeroY + 15.0f), 0, "");
}

// The hero's box against the item's own picture.
bool HeroTouchesOwnPicture(ItemPass& pass, const IType& item) {
  // tip is used as an index without a check, so it must name a loaded picture and not be negative.
  return HeroTouchesBox(pass, ImageLib[3][static_cast<size_t>(item.tip)], pf::ToInt(item.x),
                        pf::ToInt(item.y));
}

}  // namespace

void UpdateCloud(IType& cloud, ItemPass& pass) {
  BounceItemFrame(cloud, 0.2f, 9.0f);
  if (cloud.trig > 0) cloud.trig -= 1;
  // Only a falling hero bounces. The bounce makes HeroSY negative, so the cloud cannot fire again
  // until he comes down.
  if (HeroSY <= 0.0f || !HeroTouchesItem(pass, cloud)) return;
  cloud.trig = 10;
  cloud.a = pf::Rnd(0.0f, 9.0f);
  HeroSY = -7.5f;
  LaunchHero(false);
  HeroDJump = 0;  // the form stays as it was
  PlaySfx("up", 0);
  // A world item comes out as it does from a chest.
  ReleaseContent(cloud.trig2, pf::ToInt(cloud.x), pf::ToInt(cloud.y), ItemKind::Cloud);
  if (cloud.trig2 != 0) {
    SpawnFloatingText(2);
    PlaySfx("discover", 0);
  }
  // Cleared after the release, so the content comes out once and later bounces give none.
  cloud.trig2 = 0;
}

void UpdateStream(IType& stream, ItemPass& pass) {
  if (stream.anim == 0) stream.anim = 1;
  stream.a += 0.2f;
  if (stream.a > 9.0f) stream.a = 0.0f;
  // A sideways ride sets DashTime to 25, which keeps streams from catching the hero again until it
  // is back to 10 or less.
  if (DashTime > kStreamDashFrames || !HeroTouchesItem(pass, stream)) return;
  // Kept for choosing the direction of the ride below.
  const float speedBefore = HeroSX;
  HeroX = stream.x;
  HeroY = stream.y;
  JumpForm = 1;
  HeroGrab = 0;
  JumpStamp = pf::MilliSecs();
  stream.trig = 10;
  stream.a = pf::Rnd(0.0f, 9.0f);
  StreamRide = 1;
  HeroJump = 1;
  HeroFrame = 1.0f;
  PlaySfx("up", 0);
  if (speedBefore > 0.0f) {
    HeroSY = -2.5f;
    HeroSX = 10.0f;
    DashTime = 25;
  } else if (speedBefore < 0.0f) {
    HeroSY = -2.5f;
    HeroSX = -10.0f;
    DashTime = 25;
  } else {  // a standing hero drops through
    HeroSY = 5.0f;
    HeroSX = pf::Rnd(-2.5f, 2.5f);
    DashTime = kStreamDashFrames;
  }
  // The puff appears 75 pixels ahead in the new direction: a hero at 200 moving right gets it at
  // 275.
  SpawnParticle(kParticlePuff6, pf::ToInt(HeroX + static_cast<float>(pf::Sgn(HeroSX)) * 75.0f),
                pf::ToInt(HeroY), 0, "");
  SpawnSparks(4, HeroX, HeroY, 15.0f);
}

void UpdateJumpPad(IType& pad, ItemPass& pass) {
  pad.a += 0.2f;
  if (pad.a > 14.0f) pad.a = 0.0f;
  // The pad throws only while its frame is between 2 and 5, about a fifth of the cycle. A hero
  // already rising at 3 or faster is left alone, so one launch at -12 does not repeat on the next
  // step.
  const bool up = pad.a > 2.0f && pad.a < 5.0f;
  if (HeroSY <= -3.0f || !up || !HeroTouchesItem(pass, pad)) return;
  SpawnJumpPuffAtHero();
  LaunchHero(true);
  PlaySfx("jump", 0);
  HeroSY = -12.0f;
  SpawnSparks(4, pad.x, pad.y, 20.0f);
}

// Phases: 0 swells to frame 3, then a draw picks 1, sinking back to rest, or 2, the eruption. Only
// phase 2 throws the hero; at frame 9 it becomes 3, the fading, which ends in rest.
void UpdateGeyser(IType& geyser, ItemPass& pass) {
  constexpr float kStep = 0.35f;
  switch (geyser.anim) {
    case 0:
      geyser.a += kStep;
      if (geyser.a > 3.0f) geyser.anim = pf::Rand(1, 2);
      break;
    case 1: geyser.a -= kStep; break;
    case 2:
      geyser.a += kStep;
      if (geyser.a > 9.0f) {
        geyser.a = 9.0f;
        geyser.anim = 3;
        geyser.trig = 100;
        geyser.trig2 = 1;
      }
      if (HeroSY > -3.0f && HeroTouchesItem(pass, geyser)) {
        SpawnJumpPuffAtHero();
        LaunchHero(true);
        PlaySfx("jump", 0);
        // Added to the present speed, unlike the jump pad: falling at 4 gives -8, rising at 2
        // gives -14.
        HeroSY -= 12.0f;
        SpawnSparks(4, geyser.x, geyser.y, 20.0f);
      }
      break;
    case 3:
      // From 100 in steps of 5, trig drops below 0 on the 21st step, and the reset below then
      // starts a new cycle. trig2 counts those steps upward.
      geyser.trig -= 5;
      geyser.trig2 = pf::AddSat(geyser.trig2, 1);
      break;
    default: break;
  }
  if (geyser.a < 0.0f) {
    geyser.a = 0.0f;
    geyser.anim = 0;
  }
  if (geyser.trig < 0) {
    geyser.a = 0.0f;
    geyser.anim = 0;
    geyser.trig = 0;
    geyser.trig2 = 0;
  }
}

void UpdateSpringBoard(IType& board, ItemPass& pass) {
  // The board can launch only in phase 0. Frames then run up to 7 and back to 0, eight steps each
  // way, before it is ready again.
  switch (board.anim) {
    case 0:
      if (!HeroTouchesBox(pass, JumpBoxImage, pf::ToInt(board.x), pf::ToInt(board.y + 14.0f)))
        break;
      board.anim = 1;
      LaunchHero(true);
      PlaySfx("jump", 0);
      // Below 5 the incoming speed strengthens the launch, whichever way it points: 0 gives -9 and
      // 4 gives -13. From 5 upward it is a flat -12.
      HeroSY = std::fabs(HeroSY) < 5.0f ? -9.0f - std::fabs(HeroSY) : -12.0f;
      SpawnSparks(4, board.x, board.y, 20.0f);
      SpawnJumpPuffAtHero();
      break;
    case 1:
      board.a += 1.0f;
      if (board.a > 7.0f) {
        board.a = 7.0f;
        board.anim = 2;
      }
      break;
    case 2:
      board.a -= 1.0f;
      if (board.a < 0.0f) {
        board.a = 0.0f;
        board.anim = 0;
      }
      break;
    default: break;
  }
}

void UpdateAirSource(IType& source) {
  source.a += 0.2f;
  if (source.a >= 7.0f) {
    source.a = 0.0f;
    SpawnParticle(kParticleBubble, pf::ToInt(source.x + pf::Rnd(-20.0f, 20.0f)),
                  pf::ToInt(source.y + pf::Rnd(-30.0f, 30.0f)), 1, "");
  }
  if (!HeroRectTouchesItem(source)) return;
  // Oxygen falls as the hero breathes in: from 20 it goes 12, 4, -4, with a sound at each step,
  // and is then held at -4 in silence.
  if (Oxygen > 0) {
    PlaySfx("unlaser", 0);
    Oxygen -= 8;
  } else {
    Oxygen = -4;
  }
}

void UpdateChiOrb(IType& orb, ItemPass& pass) {
  orb.a += 0.2f;
  if (orb.a > 7.0f) orb.a = 0.0f;
  if (!HeroTouchesOwnPicture(pass, orb)) return;
  // The touch sets HeroChi to 150, so a hero who stays in the orb gets the effects again only
  // after it has dropped below 140.
  if (HeroChi < 140) {  // the power is not fresh: show that it comes
    for (int32_t i = 0; i < 4; ++i) {
      SpawnParticle(kParticleHurtPuff, pf::ToInt(orb.x), pf::ToInt(orb.y), 0, "");
      SpawnSparks(1, orb.x, orb.y, 20.0f);
    }
    PlaySfx("discover", 0);
    SpawnFloatingText(7);
  }
  HeroChi = 150;
}

void UpdateBlob(IType& blob, ItemPass& pass) {
  if (!HeroTouchesOwnPicture(pass, blob)) return;
  // The star is placed halfway between the two: hero at 100 and blob at 140 give 120.
  SpawnParticle(kParticleImpactStar, pf::ToInt(HeroX + (blob.x - HeroX) * 0.5f),
                pf::ToInt(HeroY + (blob.y - HeroY) * 0.5f), 0, "");
  // Must come before HeroSX changes: HeroNSX takes the plain reversed speed, without the extra
  // push.
  HeroNSX = -HeroSX;
  HeroSX = -HeroSX + static_cast<float>(GetPushAwaySpeed(pf::ToInt(HeroX), pf::ToInt(blob.x), 0, 0));
  HeroSY = -HeroSY + static_cast<float>(GetPushAwaySpeed(pf::ToInt(HeroY), pf::ToInt(blob.y), 0, 0));
  PlaySfx("unball", 0);
  VehiclePushX = HeroSX;
  VehiclePushY = HeroSY;
  pass.endLoop = 1;
}

void UpdateBallDispenser(IType& dispenser) {
  dispenser.a += 1.0f;
  // A delay for the first ball only: a is not set back, so from the 11th step on the list is
  // searched each time, and a new ball comes as soon as no particle carries this dispenser's id.
  if (dispenser.a <= 10.0f) return;
  for (const std::shared_ptr<PType>& p : ParticleList)
    if (p->vid == dispenser.id) return;  // its ball, or the ball on its way
  const int32_t x = pf::ToInt(dispenser.x);
  const int32_t y = pf::ToInt(dispenser.y);
  SpawnParticle(kParticleBallSpawn, x, y, dispenser.id, "");
  // ToInt cuts off the fraction, so a draw of 6.9 gives 6 puffs.
  const int32_t puffs = pf::ToInt(pf::Rnd(3.0f, 7.0f));
  for (int32_t i = 0; i < puffs; ++i) SpawnParticle(kParticleHurtPuff, x, y, 0, "");
}

void UpdateScriptTrigger(IType& trigger, ItemPass& pass) {
  if (trigger.hide != kHideShown) return;
  const bool touching = HeroTouchesItem(pass, trigger);
  if (touching && trigger.trig == 0) {
    // trig marks that the script has run for this touch; it is set before the script starts and
    // cleared once the hero steps off, so standing still runs it once. While the trigger is hidden
    // the mark keeps its value.
    trigger.trig = 1;
    RunNamedScript(trigger.name);
  } else if (!touching && trigger.trig == 1) {
    trigger.trig = 0;
  }
}
