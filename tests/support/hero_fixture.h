// A clean game state for tests of the hero and the game frame: the headless
// platform on a manual clock, the hero's default skills and keys, collision
// pictures of the game's sizes, and a few wall tiles to build rooms from.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "frame/records.h"
#include "support/game_fixture.h"

namespace testsupport {

// Tile numbers the fixture sets up, each a 50x50 picture (the size of the
// game's wall tiles).
inline constexpr int32_t kSolidTile = 1;
inline constexpr int32_t kBreakableTile = 2;
inline constexpr int32_t kOneWayTile = 3;

// Puts the game state and the platform in a known start (the per-user folder
// named in AppDataDir is kept): the hero at 300, 0
// with the skills of a level start (jump speed 6.0, walking cap 1.64), full
// health and three lives, keys on the arrows, the area 0..1024 x 0..1000,
// the water far below, the clock at 100000 ms, the generator seeded with 1.
// The hero's box is 48x60, the probe 10x10, the walker's box 50x50 and the
// platform box 48x24, the sizes of the game's own pictures draw\coll.bmp,
// draw\sensore.bmp, draw\rect.bmp and draw\jump.bmp.
void SetUpHeroWorld();
void TearDownHeroWorld();

// A wall tile at (x, y) appended to WallList.
std::shared_ptr<WType> AddWall(int32_t tip, float x, float y, int32_t pro = 0, int32_t hide = 0);
// A row of solid tiles with centres from x0 to x1 (step 50) at y.
void AddFloor(float x0, float x1, float y);

// The centre y at which the hero stands on a tile row centred at floorY:
// the lowest y whose box does not yet touch it (box 48x60, tiles 50x50,
// margin 8).
float StandingY(float floorY);

// The movement step of the on-foot modes, with the input flags as they are:
// physics, then MoveHero (or ProbeHeroFront while hanging), then the area
// edges.
void StepHero();

// One game frame as the main loop runs it: poll the input, run the frame,
// let 17 ms pass.
void RunFrame();

// A game test (temporary game and per-user folders) with the hero's world.
class HeroTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SetUpHeroWorld();
  }
  void TearDown() override {
    TearDownHeroWorld();
    GameTest::TearDown();
  }
};

}  // namespace testsupport
