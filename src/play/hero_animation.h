// The hero's animation and the area a position lies in.
#pragma once
#include <cstdint>

// Chooses and advances the hero's animation for this frame.
void UpdateHeroAnimation();
// Starts animation `anim` (a row of HeroAnimTable) at `frame`; a spin jump
// shows the spin and a stunned hero the stun pose instead.
void SetHeroAnimation(int32_t anim, int32_t frame);
// Puts the mouse pointer just ahead of the hero (mouse control only).
void FollowHeroWithPointer();
// The number of the area that x lies in; `spare` is not read.
int32_t GetAreaOfX(int32_t x, int32_t spare = 0);
