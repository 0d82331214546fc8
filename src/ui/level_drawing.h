// Drawing of one whole frame of the level: the camera, the background, every
// live object of the area in its layer, the hero, the prompts and hints near
// him, the head-up display and, in play, the world's "draw" script, the goal
// arrow and the own pointer.
#pragma once
#include <cstdint>

// The blinking of the hidden hero's eyes: frames counted while he hides, and
// the count at which the next blink starts.
extern int32_t EyesBlinkCounter;
extern int32_t EyesBlinkLimit;

// Draws the frame. It also eases the camera, scrolls the background and
// (with Train or Lift) the back tiles, and blinks the hidden hero's eyes.
int32_t DrawLevel();
