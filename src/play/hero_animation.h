// The hero's animation: choosing and advancing it each frame, the footsteps,
// the door transit; the pointer that follows the hero; the area of an x.
#pragma once
#include <cstdint>

// Rows of HeroAnimTable (values of HeroAct). The odd rows 1..15 repeat the
// even row before them; only the script chooses them.
enum HeroAnimId : int32_t {
  kAnimStand = 0,
  kAnimWalk = 2,
  kAnimStillPose = 4,
  kAnimHang = 6,
  kAnimJump = 8,
  kAnimEnterDoor = 10,
  kAnimExitDoor = 12,
  kAnimRest = 14,
  kAnimSpin = 16,
  kAnimStunned = 17,
  kAnimSwim = 18,
};

// The walk frame (1 or 9) whose footstep was played last; 0 after a stop.
extern int32_t LastFootFrame;

// Chooses the hero's animation from his state after this frame's move,
// advances it, plays the footsteps and completes a door transit.
void UpdateHeroAnimation();
// Starts animation anim (a row of HeroAnimTable) at frame; a spin jump shows
// the spin and a stunned hero the stun pose instead, with anim's frame count.
void SetHeroAnimation(int32_t anim, int32_t frame);
// Moves the mouse pointer 20 pixels ahead of the hero (mouse control only).
void FollowHeroWithPointer();
// The number of the area that x lies in; spare is not read.
int32_t GetAreaOfX(int32_t x, int32_t spare = 0);
