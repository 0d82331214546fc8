/*
 * Turns the words a script uses for an object into a position, and finds the progress data of the
 * current world. LocateObject and MeasureDistance share one search over the object lists but treat
 * a miss differently: the first reports it through its found flag, the second measures from (0,
 * 0). Both leave their results in globals. The world lookups go from CurrentWorld through
 * WorldTable to an id text, and from there to a progress record.
 */
#include "script/lookup.h"

#include <cstdlib>
#include <limits>

#include "frame/game_state.h"
#include "platform/numbers.h"
#include "script/tokens.h"

int32_t XYFound = 0;
int32_t XYX = 0;
int32_t XYY = 0;
int32_t LastDistance = 0;

namespace {

struct Point {
  int32_t x = 0;
  int32_t y = 0;
};

// The position of the first object that the kind word and key select; false
// for no match or a kind word that names no object list. "hero" always
// matches. Subjects must be in the current area, and shown when asked.
bool FindObject(std::string_view kind, std::string_view key, bool shownSubjectsOnly, Point& at) {
  if (kind == "hero") {
    at = {pf::ToInt(HeroX), pf::ToInt(HeroY)};
    return true;
  }
  if (kind == "enem") {
    const int32_t tip = WordInt(key);
    // There is no area test here: the first enemy of that tip in list order wins, whatever its
    // area.
    for (const auto& e : EnemyList) {
      if (e->tip != tip) continue;
      at = {pf::ToInt(e->x), pf::ToInt(e->y)};
      return true;
    }
    return false;
  }
  if (kind == "subj") {
    for (const auto& s : SubjectList) {
      if (s->name != key || s->Area != CurrentArea) continue;
      if (shownSubjectsOnly && s->Hide != 0) continue;
      at = {pf::ToInt(s->x), pf::ToInt(s->y)};
      return true;
    }
    return false;
  }
  if (kind == "wall") {
    for (const auto& w : WallList) {
      if (w->name != key) continue;
      at = {pf::ToInt(w->x), pf::ToInt(w->y)};
      return true;
    }
    return false;
  }
  if (kind == "trig") {
    const int32_t tip = WordInt(key);
    for (const auto& z : TriggerList) {
      if (z->tip != tip || z->Area != CurrentArea) continue;
      at = {z->x, z->y};
      return true;
    }
    return false;
  }
  if (kind == "part") {
    const int32_t tip = WordInt(key);
    for (const auto& p : ParticleList) {
      if (p->tip != tip) continue;
      at = {pf::ToInt(p->x), pf::ToInt(p->y)};
      return true;
    }
    return false;
  }
  if (kind == "use" || kind == "bag") {
    const bool bag = kind == "bag";
    const int32_t id = bag ? WordInt(key) : 0;
    for (const auto& u : UseList) {
      // For "bag" the key is a numeric id and only entries with tip 50 count; for "use" the key is
      // compared with the name.
      if (bag ? (u->tip != 50 || u->id != id) : u->name != key) continue;
      at = {pf::ToInt(u->x), pf::ToInt(u->y)};
      return true;
    }
    return false;
  }
  return false;
}

// Must list the same words as FindObject, since LocateObject reads a kind missing here as a
// coordinate.
bool IsObjectKind(std::string_view kind) {
  return kind == "hero" || kind == "enem" || kind == "subj" || kind == "wall" ||
         kind == "trig" || kind == "part" || kind == "use" || kind == "bag";
}

}  // namespace

void LocateObject(std::string_view kind, std::string_view key) {
  XYFound = 0;
  if (!IsObjectKind(kind)) {
    // Two coordinates.
    XYX = TokenInt(kind);
    XYY = TokenInt(key);
    XYFound = 1;
    return;
  }
  Point at;
  // A miss leaves XYX and XYY at their earlier values, so they say nothing about this call; a hero
  // match updates them while XYFound stays 0.
  if (!FindObject(kind, key, false, at)) return;
  XYX = at.x;
  XYY = at.y;
  if (kind != "hero") XYFound = 1;
}

void MeasureDistance(std::string_view kind1, std::string_view key1, std::string_view kind2,
                     std::string_view key2) {
  Point a, b;
  // A kind word that names no object counts as a miss too, not as a coordinate. With one object at
  // (30, 40) and the other missing, the distance is 70.
  if (!FindObject(kind1, key1, true, a)) a = {};
  if (!FindObject(kind2, key2, true, b)) b = {};
  // Wide arithmetic: positions may lie anywhere in the int32 range.
  int64_t d = std::llabs(int64_t{a.x} - b.x) + std::llabs(int64_t{a.y} - b.y);
  LastDistance = d > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                         : static_cast<int32_t>(d);
}

const std::string* CurrentWorldId() {
  const auto* row = ElementAt(WorldTable, CurrentWorld);
  // Column 1 of the row holds the id. The pointer refers into the table's own row, so it is good
  // only while that row stays in place.
  return row ? &(*row)[1] : nullptr;
}

std::shared_ptr<WSType> FindWorldProgress() {
  const std::string* id = CurrentWorldId();
  if (id == nullptr) return nullptr;
  // The first record with the id is returned as a shared_ptr copy, which keeps it alive even if
  // the list drops it.
  for (const auto& w : WorldProgressList)
    if (w->world == *id) return w;
  return nullptr;
}
