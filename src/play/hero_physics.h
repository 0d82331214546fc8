// The hero's speeds for one frame: friction, gravity and air under water,
// walking, the jumps, letting go of a ledge, the dash and chi timers, and
// falling out of the bottom of the level. Moves nothing (MoveHero does).
#pragma once

void UpdateHeroPhysics();
