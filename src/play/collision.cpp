/*
 * Answers whether two pictures touch and which wall a mover has run into. BoxAt turns a centred
 * picture into a box, ImagesOverlap compares two of them, and CollideWithWalls does so against
 * WallList until one wall counts. The hit wall's centre is left in HitWallX and HitWallY, which
 * callers feed to GetPushAwaySpeed for the bounce, so they must read it before the next wall test
 * overwrites it.
 */
#include "play/collision.h"

#include <memory>

#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/particles.h"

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
}

}  // namespace

TouchBox BoxAt(const pf::Picture& image, int32_t x, int32_t y, int32_t margin) {
  TouchBox box;
  if (!image) return box;
  // Edge sums in 64 bits: positions from level data may lie anywhere.
  box.empty = false;
  // With a 64 pixel picture at x 100 and margin 8, the width is 56 and the left edge 72.
  box.width = int64_t{pf::PictureWidth(image)} - margin;
  box.height = int64_t{pf::PictureHeight(image)} - margin;
  box.left = pf::ToInt(static_cast<float>(x) - static_cast<float>(box.width) * 0.5f);
  box.top = pf::ToInt(static_cast<float>(y) - static_cast<float>(box.height) * 0.5f);
  return box;
}

int32_t ImagesOverlap(const pf::Picture& image1, int32_t x1, int32_t y1, const pf::Picture& image2,
                      int32_t x2, int32_t y2, int32_t margin) {
  return BoxesTouch(BoxAt(image1, x1, y1, margin), BoxAt(image2, x2, y2, margin)) ? 1 : 0;
}

int32_t CollideWithWalls(const pf::Picture& image, int32_t x, int32_t y, float dy, int32_t margin,
                         int32_t canBreak) {
  for (const std::shared_ptr<WType>& w : WallList) {
    if (w->hide == kHideDisabled || w->pro == kWallPassable) continue;
    const pf::Picture wallPicture = WallPicture(w->tip);
    const int32_t cls = TileClassOf(w->tip);
    if (cls == kTileOneWay) {
      // Only something coming down onto it from above its middle.
      if (dy > 0.0f && static_cast<float>(y) - w->y < 10.0f &&
          ImagesOverlap(image, x, y, wallPicture, pf::ToInt(w->x), pf::ToInt(w->y), margin))
        return ReportWall(*w, 2);
      // A platform that does not hold the mover is passed over and the search goes on, so a solid
      // wall later in the list can still stop it.
      continue;
    }
    if (!ImagesOverlap(image, x, y, wallPicture, pf::ToInt(w->x), pf::ToInt(w->y), margin)) continue;
    // Breaking needs the tile class, the caller's consent and chi. The report below still follows,
    // so the caller handles this hit like one on a solid wall.
    if (cls == kTileBreakable && canBreak != 0 && (HeroChi > 0 || SkillChi == 1)) BreakWall(w);
    return ReportWall(*w, w->pro == kWallCrumbling ? 2 : 1);
  }
  return 0;
}

int32_t GetPushAwaySpeed(int32_t self, int32_t other, int32_t, int32_t offset) {
  // Equal positions fall to the negative branch, so something exactly level with what it hit is
  // sent left or up. A draw of 4.7 with offset 0 gives 4.
  if (self > other) return pf::ToInt(pf::Rnd(3.0f, 5.0f) - static_cast<float>(offset));
  return pf::ToInt(pf::Rnd(-5.0f, -3.0f) - static_cast<float>(offset));
}
