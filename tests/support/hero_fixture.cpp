/*
 * Puts the game's globals and the headless platform into a fixed state, and offers walls to build
 * rooms from and steps to run. Everything works on shared globals, so SetUpHeroWorld has to come
 * before any walls or frames, and TearDownHeroWorld resets the state for the next test.
 */
#include "support/hero_fixture.h"

#include <string>

#include "frame/builtin_images.h"
#include "frame/game_frame.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/hero_movement.h"
#include "play/hero_physics.h"
#include "play/wall_index.h"

namespace testsupport {

void SetUpHeroWorld() {
  StartHeadlessPlatform();
  pf::headless::Reset();
  pf::headless::SetPollHook(nullptr);
  pf::UseManualClock(true);
  pf::SetManualTime(100000);
  pf::SeedRnd(1);
  // The reset covers AppDataDir too, so the test's per-user folder is saved here and put back.
  const std::string userFolder = AppDataDir;
  ResetGameState();
  AppDataDir = userFolder;
  SetGameFrameTrace(nullptr);

  HeroJumpSpeed = 6.0f;
  HeroMaxSpeed = 1.64f;
  HeroDir = 1;
  HeroHp = 70;
  Lives = 3;
  CarriedBag = -1;
  FallStartY = 4000;
  Water = 1500;
  WaterLevel = 1500;
  AreaLeft = 0;
  AreaRight = 1024;
  AreaTop = 0;
  AreaBottom = 1000;
  CurrentArea = 1;
  LevelNumber = 1;
  ScreenName = "game";
  SoundOn = 1;
  KeyLeft = 37;
  KeyRight = 39;
  KeyJump = 38;
  KeyUse = 40;
  MouseJumpButton = 1;
  MouseUseButton = 2;

  HeroCollisionImage = pf::CreatePicture(48, 60);
  SensorImage = pf::CreatePicture(10, 10);
  RectBoxImage = pf::CreatePicture(50, 50);
  JumpBoxImage = pf::CreatePicture(48, 24);
  ImageLib[1][kSolidTile] = pf::CreatePicture(50, 50);
  ImageLib[1][kBreakableTile] = pf::CreatePicture(50, 50);
  ImageLib[1][kOneWayTile] = pf::CreatePicture(50, 50);
  TileKinds[kSolidTile] = 0;
  TileKinds[kBreakableTile] = 1;
  TileKinds[kOneWayTile] = 2;
}

void TearDownHeroWorld() {
  SetGameFrameTrace(nullptr);
  ResetGameState();
}

std::shared_ptr<WType> AddWall(int32_t tip, float x, float y, int32_t pro, int32_t hide) {
  auto w = std::make_shared<WType>();
  w->tip = tip;
  w->x = x;
  w->y = y;
  w->pro = pro;
  w->hide = hide;
  WallList.Append(w);
  // The wall was appended to the list directly, so the change has to be announced separately.
  NoteWallsChanged();
  return w;
}

void AddFloor(float x0, float x1, float y) {
  // x1 is included when a step lands on it: 25 to 125 gives tiles at 25, 75 and 125, while 25 to
  // 120 gives two.
  for (float x = x0; x <= x1; x += 50.0f) AddWall(kSolidTile, x, y);
}

float StandingY(float floorY) {
  // The box's bottom (top + 52) must stay above the tile's top (y - 21).
  return floorY - 21.0f - 52.0f + 26.0f - 1.0f;
}

void StepHero() {
  UpdateHeroPhysics();
  if (HeroGrab == 0)
    MoveHero();
  else
    ProbeHeroFront();
  ClampHeroToArea();
}

void RunFrame() {
  pf::PollEvents();
  RunGameFrame();
  // Time passes after the frame, so the first frame after SetUpHeroWorld runs at 100000 ms and the
  // second at 100017.
  pf::AdvanceManualTime(17);
}

}  // namespace testsupport
