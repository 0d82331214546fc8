// The touch test and the test of a picture against the walls of the area.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "frame/game_state.h"
#include "platform/gfx.h"
#include "platform/random.h"
#include "play/collision.h"
#include "support/hero_fixture.h"

namespace {

using testsupport::AddWall;
using testsupport::kBreakableTile;
using testsupport::kOneWayTile;
using testsupport::kSolidTile;

// These tests pin down the touch test between two pictures, the search of the wall list for what a
// moving picture hits, and the random push away from a wall. The wall tests put walls into the
// shared WallList, call the search through HeroAt, and then read its result along with what it
// leaves behind: HitWallX and HitWallY, a wall's fall speed, the score and the hero's chi and
// motion. A result of 0 means free, 1 solid, and 2 a crumbling wall or a one-way platform that
// holds. Since walls and globals persist between calls, tests that loop over wall cases empty the
// list before each one.
class Collision : public testsupport::HeroTest {};

// Positions are the centres of the boxes, not their corners. Boxes that share just an edge
// coordinate count as touching, so expected turns to 0 one pixel further on.
struct OverlapCase {
  const char* what;
  int w1, h1, x1, y1;
  int w2, h2, x2, y2;
  // Taken off the whole width and height, half at each side. With -10 a 20-wide box grows to 30:
  // at 0 it spans -15..15 and at 30 it spans 15..45, so the two still meet.
  int margin;
  int expected;
};

TEST_F(Collision, ImagesOverlapEdgesMarginAndTruncation) {
  const OverlapCase cases[] = {
      // 20-wide boxes: the first spans -10..10.
      {"edges that meet in x", 20, 20, 0, 0, 20, 20, 20, 0, 0, 1},
      {"one pixel apart in x", 20, 20, 0, 0, 20, 20, 21, 0, 0, 0},
      {"edges that meet in y", 20, 20, 0, 0, 20, 20, 0, 20, 0, 1},
      {"one pixel apart in y", 20, 20, 0, 0, 20, 20, 0, 21, 0, 0},
      {"apart on the left", 20, 20, 0, 0, 20, 20, -21, 0, 0, 0},
      {"meet on the left", 20, 20, 0, 0, 20, 20, -20, 0, 0, 1},
      {"inside", 20, 20, 0, 0, 4, 4, 3, 3, 0, 1},
      // Margin 8 leaves 12-wide boxes: -6..6 and, at 12, 6..18.
      {"margin 8, shrunk edges meet", 20, 20, 0, 0, 20, 20, 12, 0, 8, 1},
      {"margin 8, one pixel apart", 20, 20, 0, 0, 20, 20, 13, 0, 8, 0},
      {"no margin, the same places touch", 20, 20, 0, 0, 20, 20, 13, 0, 0, 1},
      {"negative margin widens", 20, 20, 0, 0, 20, 20, 30, 0, -10, 1},
      {"negative margin, one pixel beyond", 20, 20, 0, 0, 20, 20, 31, 0, -10, 0},
      // A 21-wide box at 0 has its left edge at Int(-10.5) = -10 (toward
      // zero, not -11), so it reaches 11.
      {"odd width truncates toward zero, touching", 21, 20, 0, 0, 20, 20, 21, 0, 0, 1},
      {"odd width, one pixel apart", 21, 20, 0, 0, 20, 20, 22, 0, 0, 0},
      // At x -100 the left edge is Int(-110.5) = -110, the right -89.
      {"negative position truncates toward zero", 21, 20, -100, 0, 20, 20, -79, 0, 0, 1},
      {"negative position, apart", 21, 20, -100, 0, 20, 20, -78, 0, 0, 0},
      // An odd box at -200 has its left edge at Int(-210.5) = -210; a
      // 20-wide box at -221 ends at -211 and misses it (it would touch -211).
      {"odd second box at a negative position", 20, 20, -220, 0, 21, 20, -200, 0, 0, 1},
      {"odd second box, apart", 20, 20, -221, 0, 21, 20, -200, 0, 0, 0},
      {"odd height truncates toward zero", 20, 21, 0, -100, 20, 20, 0, -79, 0, 1},
  };
  for (const OverlapCase& c : cases) {
    pf::Picture a = pf::CreatePicture(c.w1, c.h1);
    pf::Picture b = pf::CreatePicture(c.w2, c.h2);
    EXPECT_EQ(ImagesOverlap(a, c.x1, c.y1, b, c.x2, c.y2, c.margin), c.expected) << c.what;
    // The answer must not depend on which picture comes first, even where an odd size makes one
    // box lopsided by truncation.
    EXPECT_EQ(ImagesOverlap(b, c.x2, c.y2, a, c.x1, c.y1, c.margin), c.expected) << c.what << " (swapped)";
  }
}

TEST_F(Collision, AnEmptyPictureTouchesNothing) {
  pf::Picture a = pf::CreatePicture(20, 20);
  EXPECT_EQ(ImagesOverlap(a, 0, 0, pf::Picture(), 0, 0, 8), 0);
  // A negative margin widens boxes, so here the empty picture has to be refused for being empty,
  // not because its box is too small to reach.
  EXPECT_EQ(ImagesOverlap(pf::Picture(), 0, 0, a, 0, 0, -20), 0);
}

// The hero's box (48x60, margin 8: 40x52) against a 50x50 tile at (100, 100)
// (margin 8: 42x42, spanning 79..121 both ways).
int32_t HeroAt(int32_t x, int32_t y, float dy = 0.0f, int32_t canBreak = 1) {
  // The position goes in as arguments only; HeroX and HeroY stay as they were. A test whose
  // outcome depends on where the hero himself stands must set them too.
  return CollideWithWalls(HeroCollisionImage, x, y, dy, 8, canBreak);
}

TEST_F(Collision, WallModesAndHideStates) {
  struct Case {
    const char* what;
    // A hide of 2 wins over pro: a crumbling wall (pro 2) gives 2 at hide 0 but 0 at hide 2.
    int32_t pro, hide, expected;
  };
  const Case cases[] = {
      {"solid", 0, 0, 1},          {"passable is ignored", 1, 0, 0},
      {"secret is solid", 3, 0, 1}, {"crumbling reports 2", 2, 0, 2},
      {"hidden still collides", 0, 1, 1}, {"disabled is ignored", 0, 2, 0},
      {"disabled crumbling is ignored", 2, 2, 0},
  };
  for (const Case& c : cases) {
    WallList.Clear();
    // No wall stands at -1, so a hit position left over from the previous case cannot pass for a
    // fresh one.
    HitWallX = HitWallY = -1;
    AddWall(kSolidTile, 100.0f, 100.0f, c.pro, c.hide);
    EXPECT_EQ(HeroAt(100, 100), c.expected) << c.what;
    if (c.expected != 0) {
      EXPECT_EQ(HitWallX, 100) << c.what;
      EXPECT_EQ(HitWallY, 100) << c.what;
    } else {
      EXPECT_EQ(HitWallX, -1) << c.what << ": an ignored wall leaves the hit position";
    }
  }
}

TEST_F(Collision, NothingTouchedGivesZero) {
  AddWall(kSolidTile, 100.0f, 100.0f);
  // Hero box 40 wide: at x 59 it spans 39..79 and touches the tile's 79.
  EXPECT_EQ(HeroAt(59, 100), 1);
  // One pixel further left the box spans 38..78 and falls short of 79.
  EXPECT_EQ(HeroAt(58, 100), 0);
  EXPECT_EQ(HeroAt(100, 300), 0);
}

TEST_F(Collision, TheFirstWallThatCountsInListOrder) {
  AddWall(kSolidTile, 100.0f, 100.0f, 1);  // passable: skipped
  AddWall(kSolidTile, 110.0f, 104.0f);
  // This one touches the hero as well and would give 2 at (90, 96); the 1 and (110, 104) below
  // show that the search stopped at the wall before it.
  AddWall(kSolidTile, 90.0f, 96.0f, 2);
  EXPECT_EQ(HeroAt(100, 100), 1);
  EXPECT_EQ(HitWallX, 110);
  EXPECT_EQ(HitWallY, 104);
}

TEST_F(Collision, OneWayPlatformHoldsOnlyWhatComesDownFromAbove) {
  struct Case {
    const char* what;
    int32_t y;
    float dy;
    int32_t expected;
  };
  const Case cases[] = {
      {"falling onto it", 95, 1.0f, 2},
      {"falling fast", 95, 5.25f, 2},
      // The issue mended here: a sub-pixel fall speed is held too (it used
      // to be truncated to 0 and let a standing body sink through).
      {"falling below one pixel a frame", 95, 0.25f, 2},
      {"0.9 a frame", 95, 0.9f, 2},
      {"standing still", 95, 0.0f, 0},
      {"rising through it", 95, -3.0f, 0},
      {"centre 9 below the platform's", 109, 1.0f, 2},
      {"centre 10 below the platform's", 110, 1.0f, 0},
      {"far above: not touching", 40, 1.0f, 0},
  };
  // The platform needs both a dy above 0 and a centre less than 10 below its own. At y 40 neither
  // rule matters: the 52-high box spans 14..66 and ends above the tile's 79.
  for (const Case& c : cases) {
    WallList.Clear();
    AddWall(kOneWayTile, 100.0f, 100.0f);
    EXPECT_EQ(HeroAt(100, c.y, c.dy), c.expected) << c.what;
  }
}

TEST_F(Collision, OneWayPlatformReportsTwoWhateverItsModeAndCanCrumble) {
  auto w = AddWall(kOneWayTile, 100.0f, 100.0f, 2);
  EXPECT_EQ(HeroAt(100, 95, 1.0f), 2);
  EXPECT_FLOAT_EQ(w->fall, 0.1f);
  WallList.Clear();
  // Mode 3 on a solid tile gives 1, but the one-way class decides the result here.
  AddWall(kOneWayTile, 100.0f, 100.0f, 3);
  EXPECT_EQ(HeroAt(100, 95, 1.0f), 2);
}

TEST_F(Collision, TouchingACrumblingWallStartsItsFallOnce) {
  auto w = AddWall(kSolidTile, 100.0f, 100.0f, 2);
  EXPECT_EQ(HeroAt(100, 100), 2);
  EXPECT_FLOAT_EQ(w->fall, 0.1f);
  // A value other than the starting 0.1, so that a second start would show.
  w->fall = 0.6f;
  EXPECT_EQ(HeroAt(100, 100), 2);
  EXPECT_FLOAT_EQ(w->fall, 0.6f) << "a wall already falling keeps its speed";
  // Its box begins at x 379, far out of the hero's reach, so only the touched wall may start to
  // fall.
  auto untouched = AddWall(kSolidTile, 400.0f, 100.0f, 2);
  HeroAt(100, 100);
  EXPECT_EQ(untouched->fall, 0.0f);
}

TEST_F(Collision, BreakableWallIsSolidWithoutChi) {
  AddWall(kBreakableTile, 100.0f, 100.0f);
  // HeroAt allows breaking by default, so it is the missing chi that keeps this wall whole.
  EXPECT_EQ(HeroAt(100, 100), 1);
  EXPECT_EQ(WallList.Count(), 1u);
  EXPECT_EQ(Score, 0);
}

TEST_F(Collision, BreakableWallBreaksWithTheChiAuraAndStillReportsSolid) {
  // The push takes its direction from the hero's own place, so it has to match the position given
  // to HeroAt.
  HeroX = 80.0f;
  HeroY = 100.0f;
  HeroChi = 30;
  HeroSX = 1.5f;
  AddWall(kBreakableTile, 100.0f, 100.0f);
  EXPECT_EQ(HeroAt(80, 100), 1);
  EXPECT_EQ(WallList.Count(), 0u);
  // The hit position outlives the wall, which has already left the list.
  EXPECT_EQ(HitWallX, 100);
  EXPECT_EQ(Score, 100);
  EXPECT_EQ(HeroChi, 30) << "a running chi is not renewed without the skill";
  EXPECT_EQ(JumpForm, 1);
  EXPECT_EQ(HeroJump, 1);
  EXPECT_EQ(HeroSX, 0.0f);
  // He is left of the wall: pushed left, by 3 to 5 truncated.
  EXPECT_LE(HeroNSX, -3.0f);
  EXPECT_GE(HeroNSX, -5.0f);
  EXPECT_GE(ParticleList.Count(), 11u) << "ten pieces of debris and an impact star";
}

TEST_F(Collision, TheChiSkillBreaksAndRenewsTheChi) {
  // No running chi is set: the skill alone breaks the wall and sets HeroChi to 60.
  SkillChi = 1;
  TvMode = 1;
  AddWall(kBreakableTile, 100.0f, 100.0f, 2);
  EXPECT_EQ(HeroAt(100, 100), 2) << "a crumbling breakable wall reports 2 after breaking";
  EXPECT_EQ(WallList.Count(), 0u);
  EXPECT_EQ(HeroChi, 60);
  EXPECT_EQ(Score, 0) << "no score in a side room";
}

TEST_F(Collision, WithoutCanBreakAChiAuraMeetsASolidWall) {
  HeroChi = 30;
  AddWall(kBreakableTile, 100.0f, 100.0f);
  // The last 0 forbids breaking, which overrules the running chi.
  EXPECT_EQ(HeroAt(100, 100, 0.0f, 0), 1);
  EXPECT_EQ(WallList.Count(), 1u);
  EXPECT_EQ(Score, 0);
}

TEST_F(Collision, AnUnknownTileClassIsSolid) {
  // The tile needs a picture, or the wall would touch nothing and the class would never be tested.
  ImageLib[1][9] = pf::CreatePicture(50, 50);
  TileKinds[9] = 7;
  AddWall(9, 100.0f, 100.0f);
  EXPECT_EQ(HeroAt(100, 100), 1);
}

TEST_F(Collision, AWallWithoutAPictureTouchesNothing) {
  AddWall(150, 100.0f, 100.0f);  // no tile picture loaded for 150
  AddWall(-3, 100.0f, 100.0f);   // out of the table
  EXPECT_EQ(HeroAt(100, 100), 0);
}

TEST_F(Collision, PushAwaySpeedPointsAwayAndTiesGoNegative) {
  // The speed is random, so many draws are checked against the range.
  for (int i = 0; i < 200; ++i) {
    const int32_t away = GetPushAwaySpeed(10, 5, 0, 0);
    EXPECT_GE(away, 3);
    EXPECT_LE(away, 4);
    const int32_t back = GetPushAwaySpeed(5, 10, 0, 0);
    EXPECT_GE(back, -4);
    EXPECT_LE(back, -3);
    const int32_t tie = GetPushAwaySpeed(7, 7, 0, 0);
    EXPECT_LT(tie, 0);
    // The fourth argument weakens the push, from 3..4 down to 1..2 for a value of 2; the 99 in
    // third place leaves no trace in the result.
    const int32_t offset = GetPushAwaySpeed(10, 5, 99, 2);
    EXPECT_GE(offset, 1);
    EXPECT_LE(offset, 2);
  }
}

}  // namespace
