// The hero's movement through the walls of the area: the water surface, the
// vertical move with landing and head bump, the horizontal move with step-up,
// the ledge grab, the probe while hanging, the area edges, and the crumbling
// walls that fall.
#pragma once

// Applies this frame's speeds (the physics step set them) to the hero.
void MoveHero();
// While hanging: lets go when the wall in front is gone.
void ProbeHeroFront();
// Keeps the hero inside the area's top, left and right edges.
void ClampHeroToArea();
// Moves every falling wall down one frame and lets it crush the hero.
void UpdateFallingWalls();
