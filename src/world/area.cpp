/*
 * Turns the stored records of one area into the live world around the hero. EnterArea resets the
 * per-area state, works out the area number from HeroX, takes the bounds, applies the zones, and
 * then refills the live lists from the record lists. The order matters: zones overwrite the reset
 * values, items read the bounds, and group numbers go to objects that already exist. The records
 * stay the source, so walls, decorations, items and enemies are built anew on each entry.
 */
#include "world/area.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "frame/sound.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/collision.h"
#include "play/enemies.h"
#include "play/hero_animation.h"
#include "play/items.h"
#include "play/live_caps.h"
#include "play/particles.h"
#include "play/vehicle.h"
#include "play/weather.h"
#include "play/zones.h"
#include "script/runners.h"
#include "world/world_map.h"
#include "play/wall_index.h"

namespace {

// The per-area state that every entry starts from.
void ResetAreaState() {
  HeroChi = 0;
  QuakeTime = 0;
  BackOffsetX = BackOffsetY = BackSX = BackSY = 0.0f;
  Lift = 0;
  Train = 0;
  RoadDirection = 0.0f;
  KeepRecords = 0;
  RoadSpeed = 0.0f;
  RoadDistance = 0.0f;
  CheckpointOn = 0;
  Rain = 0;
  Snow = 0;
  // 1500 lies below the bottom edge of 1000 that EnterArea sets, so without a water zone the
  // surface stays out of the area.
  Water = 1500;
  WaterLevel = 1500;
  WavePower = 0.0f;
  WorldMapOn = 0;
  // -1 means no goal zone; a goal zone of either side turns it into 0, while RivalGoals starts at
  // 0 in both cases.
  PlayerGoals = -1;
  RivalGoals = 0;
  HeroNSX = HeroSX = HeroSY = 0.0f;
  PointerWarpPulse = 1;
}

// The area rule applied to the hero's float position.
int32_t AreaOfHero() {
  // Areas run to the left in steps of 1124. HeroX = -51 gives 1124 / 1124 + 1 = 2, and -1175 gives
  // 2248 / 1124 + 1 = 3.
  if (HeroX > -50.0f) return 1;
  return pf::ToInt(std::fabs(HeroX - 1073.0f) / 1124.0f + 1.0f);
}

// Called in list order, so of two zones that set the same value the later one wins. Kinds without
// a case only get trig = 1.
void ApplyZone(ZType& z) {
  z.trig = 1;
  switch (z.tip) {
    case ZoneKind::TimeLimit:
    case ZoneKind::BallMatch:
      // The id is a time in seconds: 135 gives 2 minutes and 135 - 120 = 15 seconds.
      CountdownStamp = pf::MilliSecs();
      CountdownMinutes = z.id / 60;
      CountdownSeconds = z.id - 60 * CountdownMinutes;
      break;
    case ZoneKind::Music: SetMusic(z.id); break;
    case ZoneKind::Background: BackMode = z.id; break;
    case ZoneKind::SetQuest: QuestMode = z.id; break;
    case ZoneKind::EnemySpawner: z.time = pf::Rand(1, 500); break;
    case ZoneKind::RoadSpeed: RoadDirection = static_cast<float>(z.id); break;
    case ZoneKind::SafeFall: CheckpointOn = 1; break;
    case ZoneKind::FinishDistance: RoadDistance = static_cast<float>(z.id); break;
    case ZoneKind::PlayerGoal:
    case ZoneKind::OpponentGoal: PlayerGoals = 0; break;
    case ZoneKind::Mover: z.on = 0; break;
    case ZoneKind::Respawning: KeepRecords = 1; break;
    case ZoneKind::WorldMap: WorldMapOn = 1; break;
    // The id counts tenths, so 25 gives a speed of 2.5.
    case ZoneKind::BackScrollX: BackSX = static_cast<float>(z.id) * 0.1f; break;
    case ZoneKind::BackScrollY: BackSY = static_cast<float>(z.id) * 0.1f; break;
    case ZoneKind::Water:
      Water = z.y;
      WaterLevel = z.y;
      WavePower = static_cast<float>(z.id) * 0.1f;
      break;
    case ZoneKind::Rain: Rain = z.id; break;
    case ZoneKind::Snow: Snow = z.id; break;
    default: break;
  }
}

// Sets up a rebuilt item by its kind. Returns false when the live item is to
// be removed again.
bool SetUpItem(IType& item, const RIType& record, int32_t made) {
  const int32_t kind = item.tip;
  switch (kind) {
    case ItemKind::Door:
    case ItemKind::Door + 1:
    case ItemKind::Door + 2:
    case ItemKind::Door + 3:
    case ItemKind::Door + 4:
      item.kind = "door";
      break;
    case ItemKind::Chest:
      // trig2 is the kind of the content, written into the record by MergeItemsIntoContainers.
      item.trig2 = record.trig2;
      if (item.trig2 == 0) {  // empty: shown open
        item.a = 9.0f;
        item.trig = 1;
      }
      break;
    case ItemKind::LevelExit:
      // Replaces the defaults 0 and 1500 from EnterArea; with several exits the last record
      // decides.
      ExitX = record.x;
      ExitY = record.y;
      if (TvMode != 0) item.trig = 1;
      // The sum of far edges can leave the int range: take it in 64 bits.
      if (item.x > static_cast<float>(int64_t{AreaRight} + AreaLeft) * 0.5f) item.a = 1.0f;
      break;
    case ItemKind::HidingNiche:
    case ItemKind::HidingNiche + 1:
    case ItemKind::HidingNiche + 2:
    case ItemKind::HidingNiche + 3:
      item.kind = "hole";
      break;
    case ItemKind::Cloud:
      item.trig2 = record.trig2;
      item.anim = 1;
      break;
    case ItemKind::JumpPad: item.a = pf::Rnd(0.0f, 14.0f); break;
    case ItemKind::Blob: item.trig2 = record.trig2; break;
    // The record's id gives way to the item's running number in this area, counted from 1, so two
    // dispensers never share one.
    case ItemKind::BallDispenser: item.id = made; break;
    case ItemKind::GoldBag:
      item.anim = 1;
      item.a = pf::Rnd(0.0f, 11.0f);
      break;
    case ItemKind::Lock:
      item.anim = 1;
      item.a = pf::Rnd(0.0f, 5.0f);
      break;
    case ItemKind::Key:
      item.anim = 1;
      item.a = pf::Rnd(0.0f, 7.0f);
      break;
    case ItemKind::ParkedVehicle:
      // A hero who already stands at the vehicle enters it at once; otherwise a particle of kind 8
      // carries its place and id. The item itself goes in both cases.
      if (ImagesOverlap(RectBoxImage, pf::ToInt(HeroX), pf::ToInt(HeroY), RectBoxImage, record.x,
                        record.y, 8) != 0)
        EnterLeaveVehicle(1, item.id, record.x, record.y);
      else
        SpawnParticle(8, record.x, record.y, item.id, "");
      return false;
    case ItemKind::BallStart:
      SpawnParticle(10, record.x, record.y, item.id, "");
      return false;
    case ItemKind::Shop:
      item.trig2 = record.trig2;
      item.anim = 1;
      item.a = pf::Rnd(0.0f, 5.0f);
      break;
    case ItemKind::TvEntrance: item.anim = 0; break;
    case ItemKind::MapSign:
      if (HasIsle(item.id) != 0) item.hide = 0;
      break;
    default:
      if (kind >= ItemKind::Coin && kind <= ItemKind::GreatFairy) {
        item.anim = 1;
        // A random starting frame keeps items of the same kind from animating in step.
        item.a = pf::Rnd(0.0f, static_cast<float>(UseMaxFrames[kind] - 1));
      }
      break;
  }
  return true;
}

// Gives the group number of every group zone, in list order, to the live
// objects it touches; a later zone overwrites an earlier one. All zone boxes
// have the size of SensorImage, so sorted by their left edge they are sorted
// by their right edge too, and the zones that can reach an object form one
// run of that order.
void ApplyGroups() {
  struct GroupZone {
    TouchBox box;
    int32_t id;
    size_t order;  // place in TriggerList
  };
  std::vector<GroupZone> groups;
  for (const auto& z : TriggerList)
    if (z->tip == ZoneKind::Group)
      groups.push_back({BoxAt(SensorImage, z->x, z->y, 0), z->id, groups.size()});
  if (groups.empty()) return;
  std::stable_sort(groups.begin(), groups.end(),
                   [](const GroupZone& a, const GroupZone& b) { return a.box.left < b.box.left; });
  // For a zone width of 40 and an object from 100 to 132, only zones with a left edge from 60 to
  // 132 can touch it; lower_bound finds the first of them.
  const int64_t zoneWidth = groups.front().box.width;
  auto apply = [&](float x, float y, int32_t& onNum) {
    const TouchBox box = BoxAt(RectBoxImage, pf::ToInt(x), pf::ToInt(y), 0);
    auto first = std::lower_bound(
        groups.begin(), groups.end(), box.left - zoneWidth,
        [](const GroupZone& g, int64_t left) { return g.box.left < left; });
    const GroupZone* last = nullptr;
    // The run is sorted by edge, not by list place, so the highest order has to be picked out
    // here. An object that touches no zone keeps its on_num.
    for (auto g = first; g != groups.end() && g->box.left <= box.left + box.width; ++g)
      if (BoxesTouch(g->box, box) && (last == nullptr || g->order > last->order)) last = &*g;
    if (last != nullptr) onNum = last->id;
  };
  for (const auto& w : WallList) apply(w->x, w->y, w->on_num);
  for (const auto& b : BackList) apply(b->x, b->y, b->on_num);
  for (const auto& i : UseList) apply(i->x, i->y, i->on_num);
  for (const auto& e : EnemyList) apply(e->x, e->y, e->on_num);
  for (const auto& s : SubjectList) apply(s->x, s->y, s->on_num);
}

}  // namespace

int32_t EnterArea() {
  // Must come before the script and the zones, whose settings it would otherwise wipe out.
  ResetAreaState();
  if (HeroDoor == 0) SetHeroAnimation(12, 1);
  FallStartY = 4000;
  if (ScreenName == "game") RunBinScript("know");
  ExitX = 0;
  ExitY = 1500;
  // Read after the script has run, so a change it makes to HeroX counts. The loops below all
  // select by this number.
  CurrentArea = AreaOfHero();
  TransitionKind = 0;
  if (TvMode != 0) SetTint(155, 200, 255);
  else SetTint(255, 255, 255);

  // Without a matching entry the bounds keep their former values.
  for (const auto& a : AreaList) {
    if (a->n != CurrentArea) continue;
    AreaTop = a->y;
    AreaBottom = 1000;
    AreaLeft = a->x;
    AreaRight = a->x + a->size;
    break;
  }

  for (const auto& z : TriggerList)
    if (z->Area == CurrentArea) ApplyZone(*z);

  HeroSX = HeroSY = 0.0f;
  ItemPause = 15;

  BackList.Clear();
  WallList.Clear();
  UseList.Clear();
  EnemyList.Clear();
  // Has to happen before the items are rebuilt, because SetUpItem spawns particles for parked
  // vehicles and ball starts. SubjectList is not cleared: subjects outlast the change of area.
  ParticleList.Clear();

  for (const auto& e : EnemyRecordList) {
    if (e->Area != CurrentArea) continue;
    // A kind outside EnemyHp gives a null pointer, and the enemy starts with 0.
    const int32_t* hp = ElementAt(EnemyHp, e->tip);
    SpawnEnemy(pf::ToInt(e->x), pf::ToInt(e->y), e->tip, hp != nullptr ? *hp : 0, e->hide);
  }
  for (const auto& r : BackRecordList) {
    if (r->Area != CurrentArea) continue;
    auto b = std::make_shared<BType>();
    b->tip = r->tip;
    b->x = static_cast<float>(r->x);
    b->y = static_cast<float>(r->y);
    BackList.Append(std::move(b));
  }
  for (const auto& r : WallRecordList) {
    if (r->Area != CurrentArea) continue;
    auto w = std::make_shared<WType>();
    w->tip = r->tip;
    w->x = static_cast<float>(r->x);
    w->y = static_cast<float>(r->y);
    w->pro = r->pro;
    w->hide = r->hide;
    w->name = r->name;
    WallList.Append(std::move(w));
  }
  // Announced once, after the last wall is in the list.
  NoteWallsChanged();
  int32_t made = 0;
  for (const auto& r : UseRecordList) {
    if (r->Area != CurrentArea) continue;
    // When there is no more room, the remaining records are left out of the live area; they stay
    // in UseRecordList.
    if (!RoomForItem()) break;
    auto item = std::make_shared<IType>();
    item->tip = r->tip;
    item->x = static_cast<float>(r->x);
    item->y = static_cast<float>(r->y);
    item->idx = r->x;
    item->idy = r->y;
    item->idtip = r->tip;
    item->id = r->id;
    item->hide = r->hide;
    item->name = r->name;
    ++made;
    UseList.Append(item);
    // The item is already in the list while it is set up, so a false result has to take it out
    // again.
    if (!SetUpItem(*item, *r, made)) UseList.Remove(item);
  }

  for (const auto& s : SubjectList)
    if (s->Hide == -1) s->Hide = 0;
  // Needs the finished lists, since it writes into the live objects.
  ApplyGroups();
  SeedWeather();
  if (LastWay != 0 && HeroState == 0) SpawnParticle(0, pf::ToInt(HeroX), pf::ToInt(HeroY), 45, "");
  // y grows downwards, so a smaller HeroY means that the hero is above the surface.
  if (HeroY < static_cast<float>(Water)) Oxygen = 0;
  HitUse = 0;
  return 0;
}
