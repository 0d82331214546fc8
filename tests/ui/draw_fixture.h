// Shared set-up of the drawing tests: a 1024 x 768 headless display, an area
// 0..3000 by 0..1000, the camera on the hero, and helpers that read back the
// recorded draw calls of one picture.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "support/game_fixture.h"

namespace drawtest {

namespace hl = pf::headless;

class DrawTest : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    OpenTestDisplay();
    AreaLeft = 0;
    AreaRight = 3000;
    AreaTop = 0;
    AreaBottom = 1000;
    CurrentArea = 1;
    HeroX = 1000.0f;
    HeroY = 500.0f;
    HeroDir = 1;
    CameraCentreX = HeroX;
    CameraCentreY = HeroY;
    UIScale = 1.0f;
    Water = 1500;
    CarriedBag = -1;
    HeroImage = pf::CreatePicture(78, 78, 64);
    hl::ClearRecording();
  }

  // The calls of the frame being built that drew picture p.
  static std::vector<hl::DrawCall> CallsOf(const pf::Picture& p) {
    std::vector<hl::DrawCall> out;
    for (const hl::DrawCall& c : hl::CurrentFrame())
      if (c.picture == p) out.push_back(c);
    return out;
  }
};

inline std::shared_ptr<IType> AddItem(int32_t tip, float x, float y, int32_t hide = 0,
                                      int32_t id = 0) {
  auto it = std::make_shared<IType>();
  it->tip = tip;
  it->x = x;
  it->y = y;
  it->hide = hide;
  it->id = id;
  UseList.Append(it);
  return it;
}

inline std::shared_ptr<WType> AddWall(int32_t tip, float x, float y, int32_t hide = 0) {
  auto w = std::make_shared<WType>();
  w->tip = tip;
  w->x = x;
  w->y = y;
  w->hide = hide;
  WallList.Append(w);
  return w;
}

inline std::shared_ptr<PType> AddParticle(int32_t tip, float x, float y) {
  return testsupport::PutParticle(tip, x, y);
}

inline std::shared_ptr<EType> AddEnemy(int32_t tip, float x, float y) {
  auto e = std::make_shared<EType>();
  e->tip = tip;
  e->x = x;
  e->y = y;
  e->dir = 1;
  EnemyList.Append(e);
  return e;
}

inline std::shared_ptr<BType> AddBackTile(int32_t tip, float x, float y) {
  auto t = std::make_shared<BType>();
  t->tip = tip;
  t->x = x;
  t->y = y;
  BackList.Append(t);
  return t;
}

}  // namespace drawtest
