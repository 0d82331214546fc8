#include "play/collision.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/particles.h"
#include "play/wall_index.h"

pf::Picture WallPicture(int32_t tip) {
  const pf::Picture* p = ElementAt(ImageLib[1], tip);
  return p ? *p : pf::Picture();
}

namespace {

int32_t TileClassOf(int32_t tip) {
  const int32_t* k = ElementAt(TileKinds, tip);
  return k ? *k : kTileSolid;
}

// A touched wall reports: a crumbling wall starts to fall, the hit position
// is kept for the caller's bounce.
int32_t ReportWall(WType& w, int32_t result) {
  // A fall already under way is left alone, so repeated touches do not restart it.
  if (w.pro == kWallCrumbling && w.fall < 0.05f) w.fall = 0.1f;
  HitWallX = pf::ToInt(w.x);
  HitWallY = pf::ToInt(w.y);
  return result;
}

// The hero breaks wall w: debris, the score and a bounce away from it.
void BreakWall(const std::shared_ptr<WType>& w) {
  if (SkillChi != 0) HeroChi = 60;
  for (int i = 0; i < 10; ++i) {
    const int32_t px = pf::ToInt(w->x + pf::Rnd(-44.0f, 44.0f));
    const int32_t py = pf::ToInt(w->y + pf::Rnd(-44.0f, 44.0f));
    SpawnParticle(4, px, py, 0, "");
  }
  JumpForm = 1;
  HeroJump = 1;
  PlaySfx("crush", 0);
  SpawnParticle(52, pf::ToInt(HeroX + (w->x - HeroX) * 0.5f), pf::ToInt(HeroY + (w->y - HeroY) * 0.5f), 0,
                "");
  if (TvMode == 0) Score = pf::AddSat(Score, 100);
  HeroSX = 0.0f;
  HeroNSX = static_cast<float>(GetPushAwaySpeed(pf::ToInt(HeroX), pf::ToInt(w->x), 0, 0));
  HeroSY = static_cast<float>(GetPushAwaySpeed(pf::ToInt(HeroY), pf::ToInt(w->y), 0, 0));
  WallList.Remove(w);
  NoteWallsChanged();
}

}  // namespace

TouchBox BoxAt(const pf::Picture& image, int32_t x, int32_t y, int32_t margin) {
  if (!image) return TouchBox{};
  return BoxOfSize(pf::PictureWidth(image), pf::PictureHeight(image), x, y, margin);
}

int32_t ImagesOverlap(const pf::Picture& image1, int32_t x1, int32_t y1, const pf::Picture& image2,
                      int32_t x2, int32_t y2, int32_t margin) {
  return BoxesTouch(BoxAt(image1, x1, y1, margin), BoxAt(image2, x2, y2, margin)) ? 1 : 0;
}

namespace {

WallHit FirstWallHitInGrid(const pf::Picture& image, int32_t x, int32_t y, float dy, int32_t margin) {
  const TouchBox probe = BoxAt(image, x, y, margin);
  if (probe.empty) return {};
  for (const IndexedWall* c : WallsNear(probe, margin)) {
    WType& w = *c->wall;
    if (!c->hasPicture || w.hide == kHideDisabled || w.pro == kWallPassable) continue;
    const int32_t cls = TileClassOf(w.tip);
    // A one-way platform holds only something coming down onto it from
    // above its middle.
    if (cls == kTileOneWay && !(dy > 0.0f && static_cast<float>(y) - w.y < 10.0f)) continue;
    if (!BoxesTouch(probe, IndexedWallBox(*c, margin))) continue;
    if (cls == kTileOneWay) return {&w, 2, c};
    return {&w, w.pro == kWallCrumbling ? 2 : 1, c};
  }
  return {};
}

#ifndef NDEBUG
// The walk over the whole list that the grid stands in for: checked builds
// compare the two on every test, so a change of the walls that did not reach
// the grid shows at once.
const WType* FirstWallHitInList(const pf::Picture& image, int32_t x, int32_t y, float dy, int32_t margin) {
  for (const std::shared_ptr<WType>& w : WallList) {
    if (w->hide == kHideDisabled || w->pro == kWallPassable) continue;
    const pf::Picture* picture = ElementAt(ImageLib[1], w->tip);
    if (picture == nullptr) continue;
    if (TileClassOf(w->tip) == kTileOneWay && !(dy > 0.0f && static_cast<float>(y) - w->y < 10.0f)) continue;
    if (ImagesOverlap(image, x, y, *picture, pf::ToInt(w->x), pf::ToInt(w->y), margin)) return w.get();
  }
  return nullptr;
}
#endif

}  // namespace

WallHit FirstWallHit(const pf::Picture& image, int32_t x, int32_t y, float dy, int32_t margin) {
  const WallHit hit = FirstWallHitInGrid(image, x, y, dy, margin);
#ifndef NDEBUG
  if (hit.wall != FirstWallHitInList(image, x, y, dy, margin)) {
    std::fprintf(stderr, "wall grid: not the first wall of the list at (%d, %d)\n", x, y);
    std::abort();
  }
#endif
  return hit;
}

int32_t CollideWithWalls(const pf::Picture& image, int32_t x, int32_t y, float dy, int32_t margin,
                         int32_t canBreak) {
  const WallHit hit = FirstWallHit(image, x, y, dy, margin);
  if (hit.wall == nullptr) return 0;
  if (TileClassOf(hit.wall->tip) == kTileBreakable && canBreak != 0 && (HeroChi > 0 || SkillChi == 1)) {
    // Held here: the list and the grid let go of it.
    const std::shared_ptr<WType> held = hit.entry->wall;
    BreakWall(held);
    return ReportWall(*held, hit.result);
  }
  return ReportWall(*hit.wall, hit.result);
}

int32_t GetPushAwaySpeed(int32_t self, int32_t other, int32_t, int32_t offset) {
  // Equal positions fall to the negative branch, so something exactly level with what it hit is
  // sent left or up. A draw of 4.7 with offset 0 gives 4.
  if (self > other) return pf::ToInt(pf::Rnd(3.0f, 5.0f) - static_cast<float>(offset));
  return pf::ToInt(pf::Rnd(-5.0f, -3.0f) - static_cast<float>(offset));
}
