// The statement words of the items, walls, back tiles and particles, the
// groups over all classes, the mover groups and the lookups.
//
// Items and walls are selected by name, back tiles and particles by kind. A
// word that also changes the records makes its change outlast the area visit.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>

#include "frame/game_state.h"
#include "play/hero_animation.h"
#include "play/live_caps.h"
#include "play/movers.h"
#include "play/particles.h"
#include "script/lookup.h"
#include "script/statement_families.h"
#include "script/statement_forms.h"
#include "script/tokens.h"
#include "world/level_setup.h"
#include "play/wall_index.h"

namespace {

// An item told to fall: its fall state and the counter the fall starts from.
constexpr int32_t kItemFalling = 1;
constexpr int32_t kItemFallStart = -21;
constexpr float kWallFallStart = 0.1f;
// The most particles one statement makes at one point: a count from a level
// file must not make the game allocate without bound.
constexpr int32_t kMaxParticlesPerPoint = 1000;

// Calls f(point) for every teleport point whose id is id, in list order.
template <typename F>
void ForEachTeleportPoint(int32_t id, F f) {
  for (const auto& z : TriggerList)
    if (z->tip == ZoneKind::TeleportPoint && z->id == id) f(z);
}

// Calls f(object) for every object of the list whose tip is tip.
template <typename T, typename F>
void ForEachOfKind(ObjectList<T>& list, int32_t tip, F f) {
  for (const auto& o : list)
    if (o->tip == tip) f(o);
}

// Walls that moved or went away are found again by the wall tests.
template <typename T>
void NoteMoved(ObjectList<T>&) {
  if constexpr (std::is_same_v<T, WType>) NoteWallsChanged();
}

// "use-hide NAME H" and "wall-hide NAME H": -1 hides the live objects for this
// visit only.
template <auto* Live, auto* Records>
int32_t HideNamedWord(const StatementArgs& a) {
  const int32_t h = WordInt(a.w3);
  ForEachNamed(*Live, a.w2, [&](const auto& o) { o->hide = h; });
  if (h != -1) ForEachNamed(*Records, a.w2, [&](const auto& r) { r->hide = h; });
  return 0;
}

// "use-tele NAME ID" and "wall-tele KIND ID": live objects and records to the
// first teleport point of the id; the records keep their area.
template <typename Live, typename Records, typename Select>
void TeleportTo(std::string_view pointId, Live& live, Records& records, Select select) {
  const std::shared_ptr<ZType> point = FirstTeleportPoint(WordInt(pointId));
  if (!point) return;
  select(live, [&](const auto& o) {
    o->x = static_cast<float>(point->x);
    o->y = static_cast<float>(point->y);
  });
  select(records, [&](const auto& r) {
    r->x = point->x;
    r->y = point->y;
  });
  NoteMoved(live);
}

// "use-del NAME" and "wall-del NAME": the live objects and the records.
template <auto* Live, auto* Records>
int32_t DeleteNamedWord(const StatementArgs& a) {
  ForEachNamed(*Live, a.w2, [](const auto& o) { Live->Remove(o); });
  ForEachNamed(*Records, a.w2, [](const auto& r) { Records->Remove(r); });
  NoteMoved(*Live);
  return 0;
}

// "use-on-num NAME OP A" and "wall-on-num NAME OP A".
template <auto* Live>
int32_t NamedOnNumWord(const StatementArgs& a) {
  ForEachNamed(*Live, a.w2, [&](const auto& o) { AssignKeyed(o->on_num, a.w3, a.w4); });
  return 0;
}

// "all-use-on-num FROM TO" and its kin.
template <auto* Live>
int32_t RegroupWord(const StatementArgs& a) {
  Regroup(*Live, TokenInt(a.w2), TokenInt(a.w3));
  return 0;
}

// "use-move NAME DX DY" and "wall-move NAME DX DY".
template <auto* Live>
int32_t MoveNamedWord(const StatementArgs& a) {
  ForEachNamed(*Live, a.w2, [&](const auto& o) { MoveBy(o->x, o->y, a.w3, a.w4); });
  NoteMoved(*Live);
  return 0;
}

// "back-move KIND DX DY" and "part-move KIND DX DY".
template <auto* Live>
int32_t MoveKindWord(const StatementArgs& a) {
  ForEachOfKind(*Live, WordInt(a.w2), [&](const auto& o) { MoveBy(o->x, o->y, a.w3, a.w4); });
  return 0;
}

// "use-all-move DX DY" and its kin.
template <auto* Live>
int32_t MoveAllWord(const StatementArgs& a) {
  MoveAll(*Live, a.w2, a.w3);
  NoteMoved(*Live);
  return 0;
}

// --- Items ------------------------------------------------------------------

int32_t UseIdWord(const StatementArgs& a) {
  ForEachNamed(UseList, a.w2, [&](const auto& u) { AssignKeyed(u->id, a.w3, a.w4); });
  ForEachNamed(UseRecordList, a.w2, [&](const auto& r) { AssignKeyed(r->id, a.w3, a.w4); });
  return 0;
}

int32_t UseFallWord(const StatementArgs& a) {
  ForEachNamed(UseList, a.w2, [](const auto& u) {
    u->num = kItemFalling;
    u->trig = kItemFallStart;
  });
  return 0;
}

int32_t UseTeleWord(const StatementArgs& a) {
  TeleportTo(a.w3, UseList, UseRecordList,
             [&](auto& list, auto f) { ForEachNamed(list, a.w2, f); });
  return 0;
}

// "use-new TIP NAME KIND KEY": a live item where the lookup finds something;
// it has no record, so the next area change takes it away.
int32_t UseNewWord(const StatementArgs& a) {
  LocateObject(a.w4, a.w5);
  if (XYFound != 1 || !RoomForItem()) return 0;
  auto item = std::make_shared<IType>();
  item->tip = TokenInt(a.w2);
  item->x = static_cast<float>(XYX);
  item->y = static_cast<float>(XYY);
  item->anim = 1;
  item->name = std::string(a.w3);
  UseList.Append(std::move(item));
  return 0;
}

// "use-area-del NAME MX MY": the live items of the name that lie outside the
// current area widened by the margins. Far bounds and margins can leave the
// int range, so they are taken in 64 bits.
int32_t UseAreaDelWord(const StatementArgs& a) {
  const int64_t mx = TokenInt(a.w3);
  const int64_t my = TokenInt(a.w4);
  const double top = static_cast<double>(AreaTop - my);
  const double bottom = static_cast<double>(AreaBottom + my);
  const double left = static_cast<double>(AreaLeft - mx);
  const double right = static_cast<double>(AreaRight + mx);
  ForEachNamed(UseList, a.w2, [&](const auto& u) {
    const double x = u->x;
    const double y = u->y;
    if (y < top || y > bottom || x < left || x > right) {
      UseList.Remove(u);
      std::puts("Deleted Use!");
    }
  });
  return 0;
}

// --- Walls ------------------------------------------------------------------

// "wall-id NAME MODE": the wall mode of live walls and records, -1 too.
int32_t WallIdWord(const StatementArgs& a) {
  const int32_t p = WordInt(a.w3);
  ForEachNamed(WallList, a.w2, [&](const auto& w) { w->pro = p; });
  ForEachNamed(WallRecordList, a.w2, [&](const auto& r) { r->pro = p; });
  return 0;
}

// "wall-tele KIND ID": selected by the wall's kind, not its name.
int32_t WallTeleWord(const StatementArgs& a) {
  TeleportTo(a.w3, WallList, WallRecordList,
             [&](auto& list, auto f) { ForEachOfKind(list, WordInt(a.w2), f); });
  return 0;
}

int32_t WallFallWord(const StatementArgs& a) {
  ForEachNamed(WallList, a.w2, [](const auto& w) { w->fall = kWallFallStart; });
  return 0;
}

// --- Back tiles -------------------------------------------------------------

// "back-del": every back tile of the level, in every area.
int32_t BackDelWord(const StatementArgs&) {
  BackList.Clear();
  BackRecordList.Clear();
  return 0;
}

// "back-new KIND ID": a tile at every teleport point of the id, recorded in
// the point's area and live at once wherever the point lies.
int32_t BackNewWord(const StatementArgs& a) {
  const int32_t tip = WordInt(a.w2);
  ForEachTeleportPoint(WordInt(a.w3), [&](const auto& z) {
    if (!RoomForBackTile()) return;
    auto record = std::make_shared<RBType>();
    record->tip = tip;
    record->x = z->x;
    record->y = z->y;
    record->Area = GetAreaOfX(z->x, z->y);
    BackRecordList.Append(std::move(record));
    auto tile = std::make_shared<BType>();
    tile->tip = tip;
    tile->x = static_cast<float>(z->x);
    tile->y = static_cast<float>(z->y);
    BackList.Append(std::move(tile));
  });
  return 0;
}

int32_t BackOnNumWord(const StatementArgs& a) {
  ForEachOfKind(BackList, WordInt(a.w2), [&](const auto& b) { AssignKeyed(b->on_num, a.w3, a.w4); });
  return 0;
}

// --- Particles --------------------------------------------------------------

int32_t ParticleDelWord(const StatementArgs& a) {
  ForEachOfKind(ParticleList, WordInt(a.w2), [](const auto& p) { ParticleList.Remove(p); });
  return 0;
}

// count particles of kind at (x, y); none for a count of 0 or less. Once one
// is refused (its list is at its cap) the rest would be too: at thousands of
// points a statement would otherwise ask the cap millions of times.
void SpawnParticles(int32_t kind, int32_t count, int32_t x, int32_t y) {
  const int32_t n = std::min(count, kMaxParticlesPerPoint);
  for (int32_t i = 0; i < n; ++i) {
    const size_t before = ParticleList.Count();
    SpawnParticle(kind, x, y, 0, "");
    if (ParticleList.Count() == before) return;
  }
}

// "part-new-trig KIND COUNT ID": at every teleport point of the id.
int32_t ParticleNewTrigWord(const StatementArgs& a) {
  const int32_t kind = WordInt(a.w2);
  const int32_t count = WordInt(a.w3);
  ForEachTeleportPoint(WordInt(a.w4), [&](const auto& z) { SpawnParticles(kind, count, z->x, z->y); });
  return 0;
}

// "part-new KIND COUNT KIND KEY": where the lookup finds something.
int32_t ParticleNewWord(const StatementArgs& a) {
  LocateObject(a.w4, a.w5);
  if (XYFound == 1) SpawnParticles(TokenInt(a.w2), TokenInt(a.w3), XYX, XYY);
  return 0;
}

// "part-shot KIND PARAM KIND KEY": one shot where the lookup finds something
// (two coordinates are taken as they stand).
int32_t ParticleShotWord(const StatementArgs& a) {
  LocateObject(a.w4, a.w5);
  if (XYFound == 1) SpawnParticle(TokenInt(a.w2), XYX, XYY, TokenInt(a.w3), "a");
  return 0;
}

// --- Groups, movers and lookups ---------------------------------------------

// "all-on-num FROM TO": subjects, enemies, items, walls and back tiles.
int32_t AllOnNumWord(const StatementArgs& a) {
  const int32_t from = TokenInt(a.w2);
  const int32_t to = TokenInt(a.w3);
  Regroup(SubjectList, from, to);
  Regroup(EnemyList, from, to);
  Regroup(UseList, from, to);
  Regroup(WallList, from, to);
  Regroup(BackList, from, to);
  return 0;
}

// "speed-on GROUP OP A": the frames a leg of the group takes, at least one;
// the mover zones then take their legs from the new times.
int32_t SpeedOnWord(const StatementArgs& a) {
  int32_t* frames = ElementAt(SpeedOn, TokenInt(a.w2));
  if (frames == nullptr) return 0;
  if (std::optional<float> v = ApplyAssignOpChecked(Current(*frames), a.w3, a.w4, "", "")) {
    Store(*frames, v);
    *frames = std::max(*frames, 1);
  }
  LinkMoverZones();
  return 0;
}

int32_t MoveOnWord(const StatementArgs& a) {
  StartMoverGroup(TokenInt(a.w2), 0);
  return 0;
}

int32_t GetXYWord(const StatementArgs& a) {
  LocateObject(a.w2, a.w3);
  return 0;
}

int32_t DistWord(const StatementArgs& a) {
  MeasureDistance(a.w2, a.w3, a.w4, a.w5);
  return 0;
}

constexpr StatementRow kRows[] = {
    {"use-hide", &HideNamedWord<&UseList, &UseRecordList>},
    {"use-id", &UseIdWord},
    {"use-fall", &UseFallWord},
    {"use-tele", &UseTeleWord},
    {"use-del", &DeleteNamedWord<&UseList, &UseRecordList>},
    {"use-on-num", &NamedOnNumWord<&UseList>},
    {"all-use-on-num", &RegroupWord<&UseList>},
    {"use-all-move", &MoveAllWord<&UseList>},
    {"use-move", &MoveNamedWord<&UseList>},
    {"use-new", &UseNewWord},
    {"use-area-del", &UseAreaDelWord},
    {"wall-hide", &HideNamedWord<&WallList, &WallRecordList>},
    {"wall-id", &WallIdWord},
    {"wall-tele", &WallTeleWord},
    {"wall-del", &DeleteNamedWord<&WallList, &WallRecordList>},
    {"wall-fall", &WallFallWord},
    {"wall-on-num", &NamedOnNumWord<&WallList>},
    {"all-wall-on-num", &RegroupWord<&WallList>},
    {"wall-move", &MoveNamedWord<&WallList>},
    {"wall-all-move", &MoveAllWord<&WallList>},
    {"back-del", &BackDelWord},
    {"back-new", &BackNewWord},
    {"back-on-num", &BackOnNumWord},
    {"all-back-on-num", &RegroupWord<&BackList>},
    {"back-all-move", &MoveAllWord<&BackList>},
    {"back-move", &MoveKindWord<&BackList>},
    {"part-del", &ParticleDelWord},
    {"part-new-trig", &ParticleNewTrigWord},
    {"part-new", &ParticleNewWord},
    {"part-shot", &ParticleShotWord},
    {"part-all-move", &MoveAllWord<&ParticleList>},
    {"part-move", &MoveKindWord<&ParticleList>},
    {"all-on-num", &AllOnNumWord},
    {"speed-on", &SpeedOnWord},
    {"move-on", &MoveOnWord},
    {"get-xy", &GetXYWord},
    {"dist", &DistWord},
};

}  // namespace

std::span<const StatementRow> ObjectStatementRows() { return kRows; }
