// The head-up display over the level: the counters panel that slides in at
// the side away from the hero, the air meter, the countdown, the keys held,
// the top bar with lives, coins, score and health, the goal box, the tv-room
// frame and the area caption; and the goal arrow and the map labels.
//
// Positions are laid out for 1024 x 768 and multiplied by UIScale, except
// the panel's x (display pixels) and the world points of the idle dot, the
// arrow and the labels.
#pragma once
#include <cstdint>
#include <string>

// The counters panel: its side (1 left edge, -1 right edge) and how far it
// has slid in (0..64; it also sets the panel's alpha).
extern int32_t StatusPanelSide;
extern int32_t StatusPanelSlide;
// The air meter's x, -10..25.
extern int32_t AirBarX;
// The frame of the key pictures, running 0..7 and back by the step.
extern float KeyBobFrame;
extern float KeyBobStep;

// These keep their values across levels and screens; ResetGameState puts
// them back to their start.
void ResetHudState();

// Everything of the head-up display, in its order; the caller has set the
// scale to (UIScale, UIScale).
int32_t DrawHud();
// The counters panel: gold, tickets and great fairies; on the pause screen
// also the rating and the skills.
int32_t DrawStatusPanel();
// The air meter at the left edge, while the hero uses air under water.
int32_t DrawAirBar();
// The arrow towards the nearest fairy or the exit; pulse is its scale plus 0.1.
int32_t DrawGoalArrow(float pulse);
// A label centred 100 pixels left of and 50 pixels below the world point
// (x, y), in the small font at the current scale.
int32_t DrawMapLabel(const std::string& text, int32_t x, int32_t y);
