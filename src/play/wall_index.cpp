#include "play/wall_index.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

#include "frame/game_state.h"

namespace {

// Walls are put in the cell of their centre. Tiles are 50 pixels wide, so a
// box the size of the hero looks at two or three cells each way.
constexpr int64_t kCellSize = 64;
constexpr int64_t kMaxCells = int64_t{1} << 20;
// Within this range positions and sizes stay exact in float, so a wall's box
// lies within a pixel of its centre plus half its size; beyond it (level data
// may put walls anywhere) a test visits every wall.
constexpr int64_t kExactRange = int64_t{1} << 21;

struct WallGrid {
  bool built = false;
  uint64_t builtAt = 0;  // WallChanges at the build
  size_t listCount = 0;  // WallList.Count() at the build
  std::vector<IndexedWall> walls;        // every wall, in WallList order
  std::vector<const IndexedWall*> all;   // the same, for a query that visits all
  bool visitAll = false;
  int64_t originX = 0;
  int64_t originY = 0;
  int64_t cell = kCellSize;
  int64_t columns = 0;
  int64_t rows = 0;
  int64_t widest = 0;   // the widest and the highest wall picture
  int64_t highest = 0;
  std::vector<uint32_t> cellStart;  // cell c holds items[cellStart[c] .. cellStart[c + 1])
  std::vector<uint32_t> items;      // indices into walls, rising within a cell
  std::vector<int64_t> cellOf;      // per wall; -1 for a falling wall
  std::vector<uint32_t> loose;      // the falling walls, by place in walls
  std::vector<uint64_t> marks;  // one bit per wall, for a query over several cells
  std::vector<const IndexedWall*> found;
};

WallGrid Grid;
uint64_t WallChanges = 0;

int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool Outside(int64_t v) { return v < -kExactRange || v > kExactRange; }

// A wall that UpdateFallingWalls moves.
bool Falling(const WType& w) { return w.fall > 0.05f; }

void BuildGrid() {
  WallGrid& g = Grid;
  g.built = true;
  g.builtAt = WallChanges;
  g.listCount = WallList.Count();
  g.walls.clear();
  g.loose.clear();
  g.visitAll = false;
  g.widest = g.highest = 0;
  for (const std::shared_ptr<WType>& w : WallList) {
    IndexedWall entry;
    entry.wall = w;
    const pf::Picture* picture = ElementAt(ImageLib[1], w->tip);
    entry.hasPicture = picture != nullptr && *picture;
    if (entry.hasPicture) {
      entry.width = pf::PictureWidth(*picture);
      entry.height = pf::PictureHeight(*picture);
      g.widest = std::max<int64_t>(g.widest, entry.width);
      g.highest = std::max<int64_t>(g.highest, entry.height);
    }
    g.walls.push_back(std::move(entry));
  }
  g.all.clear();
  for (const IndexedWall& w : g.walls) g.all.push_back(&w);
  g.columns = g.rows = 0;
  if (g.all.empty()) return;

  int64_t minX = INT64_MAX, maxX = INT64_MIN, minY = INT64_MAX, maxY = INT64_MIN;
  for (const IndexedWall& w : g.walls) {
    const int64_t x = pf::ToInt(w.wall->x);
    const int64_t y = pf::ToInt(w.wall->y);
    if (Outside(x) || Outside(y)) g.visitAll = true;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  if (Outside(g.widest) || Outside(g.highest)) g.visitAll = true;
  if (g.visitAll) return;

  g.originX = minX;
  g.originY = minY;
  g.cell = kCellSize;
  for (;;) {
    g.columns = (maxX - minX) / g.cell + 1;
    g.rows = (maxY - minY) / g.cell + 1;
    if (g.columns * g.rows <= kMaxCells) break;
    g.cell *= 2;
  }
  // A counting sort of the walls by cell keeps list order within each cell.
  // A falling wall moves every frame: it stays out of the cells, and every
  // query takes it.
  const size_t n = g.walls.size();
  g.cellStart.assign(static_cast<size_t>(g.columns * g.rows + 1), 0);
  g.cellOf.resize(n);
  for (size_t i = 0; i < n; ++i) {
    if (Falling(*g.walls[i].wall)) {
      g.loose.push_back(static_cast<uint32_t>(i));
      g.cellOf[i] = -1;
      continue;
    }
    const int64_t cx = (pf::ToInt(g.walls[i].wall->x) - g.originX) / g.cell;
    const int64_t cy = (pf::ToInt(g.walls[i].wall->y) - g.originY) / g.cell;
    g.cellOf[i] = cy * g.columns + cx;
    ++g.cellStart[static_cast<size_t>(g.cellOf[i]) + 1];
  }
  for (size_t c = 1; c < g.cellStart.size(); ++c) g.cellStart[c] += g.cellStart[c - 1];
  g.items.resize(n - g.loose.size());
  std::vector<uint32_t> next(g.cellStart.begin(), g.cellStart.end() - 1);
  for (size_t i = 0; i < n; ++i)
    if (g.cellOf[i] >= 0) g.items[next[static_cast<size_t>(g.cellOf[i])]++] = static_cast<uint32_t>(i);
}

WallGrid& CurrentGrid() {
  WallGrid& g = Grid;
  if (!g.built || g.builtAt != WallChanges || g.listCount != WallList.Count()) BuildGrid();
  return g;
}

}  // namespace

void NoteWallsChanged() { ++WallChanges; }

void NoteWallFell(const WType& wall) {
  const WallGrid& g = Grid;
  if (g.built && g.builtAt == WallChanges)
    for (uint32_t i : g.loose)
      if (g.walls[i].wall.get() == &wall) return;  // the grid has it as falling
  ++WallChanges;
}

TouchBox IndexedWallBox(const IndexedWall& w, int32_t margin) {
  return BoxOfSize(w.width, w.height, pf::ToInt(w.wall->x), pf::ToInt(w.wall->y), margin);
}

std::span<const IndexedWall> IndexedWalls() { return CurrentGrid().walls; }

int32_t WidestWallPicture() { return static_cast<int32_t>(std::min<int64_t>(CurrentGrid().widest, INT32_MAX)); }

std::span<const IndexedWall* const> WallsWithCentreIn(int64_t left, int64_t right, int64_t top, int64_t bottom) {
  WallGrid& g = CurrentGrid();
  g.found.clear();
  if (g.all.empty() || right < left || bottom < top) return {};
  if (g.visitAll) return g.all;
  const int64_t c0 = std::max<int64_t>(0, FloorDiv(left - g.originX, g.cell));
  const int64_t c1 = std::min<int64_t>(g.columns - 1, FloorDiv(right - g.originX, g.cell));
  const int64_t r0 = std::max<int64_t>(0, FloorDiv(top - g.originY, g.cell));
  const int64_t r1 = std::min<int64_t>(g.rows - 1, FloorDiv(bottom - g.originY, g.cell));
  const bool inGrid = c0 <= c1 && r0 <= r1;
  if (g.loose.empty()) {
    if (!inGrid) return {};
    if (r0 == r1 && c0 == c1) {  // one cell: already in list order
      const size_t cell = static_cast<size_t>(r0 * g.columns + c0);
      for (uint32_t i = g.cellStart[cell]; i < g.cellStart[cell + 1]; ++i) g.found.push_back(&g.walls[g.items[i]]);
      return g.found;
    }
  }
  // Several cells, or falling walls besides: the walls are marked by place in
  // the list and read back in that order.
  g.marks.assign((g.walls.size() + 63) / 64, 0);
  auto mark = [&g](uint32_t i) { g.marks[i / 64] |= uint64_t{1} << (i % 64); };
  for (int64_t r = r0; inGrid && r <= r1; ++r) {
    const size_t rowStart = static_cast<size_t>(r * g.columns);
    const uint32_t from = g.cellStart[rowStart + static_cast<size_t>(c0)];
    const uint32_t to = g.cellStart[rowStart + static_cast<size_t>(c1) + 1];
    // The cells of one row lie side by side in items.
    for (uint32_t i = from; i < to; ++i) mark(g.items[i]);
  }
  for (uint32_t i : g.loose) mark(i);
  for (size_t word = 0; word < g.marks.size(); ++word) {
    for (uint64_t bits = g.marks[word]; bits != 0; bits &= bits - 1)
      g.found.push_back(&g.walls[word * 64 + static_cast<size_t>(std::countr_zero(bits))]);
  }
  return g.found;
}

std::span<const IndexedWall* const> WallsNear(const TouchBox& probe, int32_t margin) {
  if (probe.empty) return {};
  const WallGrid& g = CurrentGrid();
  if (Outside(margin)) return g.all;
  // A wall whose box touches the probe has its centre within half its box
  // (and a pixel of truncation) of the probe's edges.
  const int64_t m = std::abs(int64_t{margin});
  const int64_t reachX = (g.widest + m) / 2 + 2;
  const int64_t reachY = (g.highest + m) / 2 + 2;
  return WallsWithCentreIn(probe.left - reachX, probe.left + probe.width + reachX, probe.top - reachY,
                           probe.top + probe.height + reachY);
}
