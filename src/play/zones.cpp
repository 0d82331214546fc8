/*
 * Runs the trigger zones of the level once per frame. UpdateZones sends each zone by its kind to
 * RunTouchZone, RepelEnemies or, if it lies in the current area, RunAreaZone. A zone keeps its own
 * progress: trig is its phase (0 off, 1 armed, 2 goal met) and time counts passes, while id means
 * a slot, speed, band height, exit or mover group depending on the kind. Handlers that end a
 * challenge or a TV visit move the hero at once but only raise enterArea, and the area is entered
 * after the loop.
 */
#include "play/zones.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/collision.h"
#include "play/enemies.h"
#include "play/health.h"
#include "play/hero_animation.h"
#include "play/hero_controls.h"
#include "play/items.h"
#include "play/movers.h"
#include "play/particles.h"
#include "world/area.h"
#include "play/wall_index.h"

namespace {

constexpr int32_t kTouchMargin = 8;
constexpr int32_t kGoalTime = 250;     // `time` of a goal zone once its goal is met
// The counters must exceed their period, so a spawner acts on every 101st pass and a generator on
// every 251st.
constexpr int32_t kSpawnerPeriod = 100;
constexpr int32_t kGeneratorPeriod = 250;
constexpr int32_t kGeneratorLimit = 5;  // live enemies of its slot that stop a generator
constexpr int32_t kAutoUsePeriod = 75;
constexpr int32_t kTvRestFrame = 2;
constexpr int32_t kTvStayFrames = 150;
constexpr float kRoadWrap = 1200.0f;
// The fruits take five kinds in a row, and a ClearCoins zone waits for every kind from Coin up to
// this one.
constexpr int32_t kLastFruit = ItemKind::Fruit + 4;

bool HeroTouchesZone(const ZType& z) {
  return ImagesOverlap(HeroCollisionImage, pf::ToInt(HeroX), pf::ToInt(HeroY), RectBoxImage, z.x, z.y,
                       kTouchMargin) == 1;
}

// A monster slot number 1..5 of the level; other numbers name no slot.

int32_t SlotValue(const std::array<int32_t, 6>& table, int32_t slot) {
  // A number outside the table reads as 0 instead of reaching past its end.
  const int32_t* v = ElementAt(table, slot);
  return v ? *v : 0;
}

// The hero is put at the return point of the challenge and the area is
// entered again at the end of the pass.
void EndChallenge(int32_t result, bool& enterArea) {
  // The hero moves right away, so zones later in the same pass already test him at the return
  // point.
  HeroX = EndShowX;
  HeroY = EndShowY;
  HeroState = kHeroNormal;
  HeroSavedState = kHeroNormal;
  enterArea = true;
  SetHeroAnimation(kAnimExitDoor, 1);
  AdjustRating(result);
}

// One second of the level countdown when it is due; true when the time is
// out.
bool TickCountdown() {
  if (pf::MilliSecsSince(CountdownStamp) >= 1000) {
    // The stamp restarts from now, not from the moment the second was due, so a long pause costs
    // one second at most.
    CountdownStamp = pf::MilliSecs();
    if (CountdownSeconds > INT32_MIN) CountdownSeconds -= 1;
    if (CountdownMinutes == 0 && CountdownSeconds < 16) PlaySfx("drop", 0);
  }
  // Borrows a minute: 1:00 ticks to -1 seconds and becomes 0:59. The test for the end comes after
  // this, so 1:00 does not count as run out.
  if (CountdownSeconds < 0) {
    CountdownSeconds = 59;
    if (CountdownMinutes > INT32_MIN) CountdownMinutes -= 1;
  }
  return CountdownMinutes <= 0 && CountdownSeconds <= 0;
}

// This reaches zones of every area and kind, so switches stop reacting too until something arms
// them again.
void DisarmAllZones() {
  for (const auto& z : TriggerList) z->trig = 0;
}

// Marks the goal of zone z as met: every zone is disarmed, this one waits one
// frame at `trig` 2 before its ending.
void MeetGoal(ZType& z) {
  // Disarming comes first because it clears this zone's trig as well; the other way round the
  // ending would never run.
  DisarmAllZones();
  z.trig = 2;
  z.time = kGoalTime;
}

// Both ends of the range count, so passing the same kind twice asks for that one kind.
bool AnyItemOfKinds(int32_t first, int32_t last) {
  for (const auto& i : UseList)
    if (i->tip >= first && i->tip <= last) return true;
  return false;
}

void RemoveItemsOfKind(int32_t kind) {
  for (const auto& i : UseList)
    if (i->tip == kind) UseList.Remove(i);
}

void SpawnStars(int32_t x, int32_t y) {
  for (int i = 0; i < 25; ++i) {
    const int32_t sx = pf::ToInt(static_cast<float>(x) + pf::Rnd(-15.0f, 15.0f));
    const int32_t sy = pf::ToInt(static_cast<float>(y) + pf::Rnd(-15.0f, 15.0f));
    SpawnParticle(kParticleSparkle, sx, sy, 0, "");
  }
}

// a + b, held to the int32 range (area edges come from the level file).
int32_t OffsetBy(int32_t a, int32_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, INT32_MIN, INT32_MAX));
}

int32_t RandomBetween(int32_t a, int32_t b) {
  return pf::ToInt(pf::Rnd(static_cast<float>(a), static_cast<float>(b)));
}

// An enemy of the zone's slot enters from the side its movement kind names.
void SpawnFromEdge(const ZType& z) {
  if (!IsMonsterSlot(z.id)) return;
  int32_t x = 0, y = 0;
  switch (SlotValue(EnemyAI, z.id)) {
    case EnemyAIKind::RiseFromBottom:
      x = RandomBetween(AreaLeft, AreaRight);
      // Enemies start 40 beyond the edge: 1040 is that far below the fixed bottom of 1000, just as
      // the other cases step 40 past AreaTop, AreaRight or AreaLeft.
      y = 1040;
      break;
    case EnemyAIKind::DropFromTop:
      x = RandomBetween(AreaLeft, AreaRight);
      y = OffsetBy(AreaTop, -40);
      break;
    case EnemyAIKind::FromRight:
      x = OffsetBy(AreaRight, 40);
      y = RandomBetween(AreaTop, 1000);
      break;
    case EnemyAIKind::FromLeft:
      x = OffsetBy(AreaLeft, -40);
      y = RandomBetween(AreaTop, 1000);
      break;
    // Any other movement kind names no side, so the spawner creates nothing for it.
    default: return;
  }
  SpawnEnemy(x, y, z.id, SlotValue(EnemyHp, z.id), 0);
}

void GenerateEnemy(const ZType& z) {
  if (!IsMonsterSlot(z.id)) return;
  int32_t alive = 0;
  for (const auto& e : EnemyList)
    if (e->tip == z.id) ++alive;
  // With four enemies of the slot listed a fifth is made; with five this turn is skipped, and the
  // next try comes a full period later.
  if (alive >= kGeneratorLimit) return;
  SpawnStars(z.x, z.y);
  SpawnEnemy(z.x, z.y, z.id, SlotValue(EnemyHp, z.id), 0);
}

void RepelEnemies(const ZType& z) {
  // The zone takes the size of the hero's collision picture here, not the RectBoxImage that
  // HeroTouchesZone uses.
  const TouchBox zone = BoxAt(HeroCollisionImage, z.x, z.y, kTouchMargin);
  for (const auto& e : EnemyList) {
    if (e->hp <= 0 || SlotValue(EnemyAI, e->tip) == EnemyAIKind::Diver) continue;
    // An enemy whose slot a script moved out of 1..5 has no picture.
    const pf::Picture* picture = IsMonsterSlot(e->tip) ? ElementAt(EnemyImages, e->tip) : nullptr;
    if (picture == nullptr) continue;
    if (!BoxesTouch(BoxAt(*picture, pf::ToInt(e->x), pf::ToInt(e->y), kTouchMargin), zone)) continue;
    const int32_t sy = GetPushAwaySpeed(pf::ToInt(e->y), z.y, 0, 0);
    const int32_t sx = GetPushAwaySpeed(pf::ToInt(e->x), z.x, 0, 0);
    e->sy = static_cast<float>(sy);
    e->sx = static_cast<float>(sx);
    // The directions follow the push, so the enemy also turns away from the zone instead of only
    // being thrown back.
    e->dir = pf::Sgn(static_cast<float>(sx));
    e->diry = pf::Sgn(static_cast<float>(sy));
  }
}

// A road position past the bottom of the band comes back at its top.
float WrapRoad(float y, int32_t band) {
  // With band 400 the road spans 800 to 1200: 1203 returns at 800 and 797 at 1200. The overshoot
  // is dropped, and a value just set to top fails the second test, so it is not wrapped twice.
  const float top = kRoadWrap - static_cast<float>(band);
  if (y > kRoadWrap) y = top;
  if (y < top) y = kRoadWrap;
  return y;
}

void ScrollRoad(const ZType& z) {
  for (const auto& w : WallList) w->y = WrapRoad(w->y + RoadSpeed, z.id);
  // The walls were moved directly, so the wall grid has to be told; otherwise wall tests would
  // look for them in their old cells.
  NoteWallsChanged();
  for (const auto& b : BackList) b->y = WrapRoad(b->y + RoadSpeed, z.id);
  for (const auto& i : UseList) i->y = WrapRoad(i->y + RoadSpeed, z.id);
  // A hiding hero is only wrapped here; this adds no road speed to him.
  if (HeroState == kHeroHiding) HeroY = WrapRoad(HeroY, z.id);
}

void SteerRoadSpeed(const ZType& z) {
  // The id holds tenths: 30 asks for speed 3.0. Steps of 0.1 make changes gradual, so a road that
  // a vehicle bump turned from 3 to -3 needs about 60 passes to recover. Near the target both
  // tests may fire in one pass, which keeps the speed within a step of it.
  const float target = static_cast<float>(z.id) * 0.1f;
  if (RoadSpeed < target) RoadSpeed += 0.1f;
  if (RoadSpeed > target) RoadSpeed -= 0.1f;
  if (HeroGrab == 1) HeroY += RoadSpeed;
}

void CountFinishDistance() {
  // Zero or less means no countdown is running. Together with the test below, this makes the
  // finish line appear once, in the pass that uses up the distance.
  if (RoadDistance <= 0.0f) return;
  // The size of the speed counts, so a road running backwards uses up the distance too.
  RoadDistance -= std::fabs(RoadSpeed);
  if (RoadDistance > 0.0f) return;
  const float middle = static_cast<float>(AreaLeft) +
                       (static_cast<float>(AreaRight) - static_cast<float>(AreaLeft)) * 0.5f;
  // The line appears just outside the edge that the road comes from.
  const int32_t y = RoadDirection >= 0.0f ? OffsetBy(AreaTop, -40) : 1040;
  SpawnParticle(kParticleFinishLine, pf::ToInt(middle), y, 0, "");
}

// The first ball that touches a goal zone scores.
void TakeBall(const ZType& z) {
  const TouchBox goal = BoxAt(RectBoxImage, z.x, z.y, kTouchMargin);
  for (const auto& p : ParticleList) {
    if (p->tip != kParticleBall) continue;
    if (!BoxesTouch(BoxAt(RectBoxImage, pf::ToInt(p->x), pf::ToInt(p->y), kTouchMargin), goal)) continue;
    SpawnStars(z.x, z.y);
    ParticleList.Remove(p);
    PlaySfx("unball", 0);
    if (z.tip == ZoneKind::PlayerGoal)
      PlayerGoals += 1;
    else
      RivalGoals += 1;
    // One ball per pass: the walk stops once the list has changed, and a second ball in the goal
    // scores in the next pass.
    return;
  }
}

void EnterExitDoor(const ZType& z) {
  // The press is used up, so a UseSwitch zone later in the list does not answer it as well.
  HitUse = 0;
  ExitTarget = z.id;
  AutoRight = 0;
  AutoLeft = 0;
  HeroState = kHeroEnteringExit;
  HeroSavedState = kHeroEnteringExit;
  SetHeroAnimation(kAnimEnterDoor, 2);
  HeroSX = 0.0f;
  HeroSY = 0.0f;
  HeroNSX = 0.0f;
}

// The zones that steer the hero while he touches them, wherever they lie.
void RunTouchZone(ZType& z, bool& enterArea) {
  if (!HeroTouchesZone(z)) return;
  // The prompt returns before the flags are cleared, so it can overlap an auto-walk zone without
  // stopping the hero.
  if (z.tip == ZoneKind::UseKeyPrompt) {
    PromptDirection = 1;
    return;
  }
  // Clearing comes before the switch, so the flag a zone sets below survives; where zones overlap,
  // the later one in the list decides.
  ClearAutoInputFlags();
  switch (z.tip) {
    case ZoneKind::HoldHero:
      HeroState = HeroSavedState = kHeroAutoControlled;
      break;
    case ZoneKind::AutoWalkRight:
      AutoRight = 1;
      HeroState = HeroSavedState = kHeroAutoControlled;
      break;
    case ZoneKind::AutoWalkLeft:
      AutoLeft = 1;
      HeroState = HeroSavedState = kHeroAutoControlled;
      break;
    case ZoneKind::ReleaseHero: HeroState = HeroSavedState = kHeroNormal; break;
    case ZoneKind::AutoUp: AutoUp = 1; break;
    case ZoneKind::AutoDown: AutoDown = 1; break;
    case ZoneKind::TvExit:
      ZoneStayCounter += 1;
      if (ZoneStayCounter == kTvRestFrame) SetHeroAnimation(kAnimRest, 1);
      // TvExit and AutoUse share ZoneStayCounter. Here the rest pose starts at count 2 and the
      // return comes at 151, after which the counter is zeroed for the next visit.
      if (ZoneStayCounter > kTvStayFrames) {
        pf::FlushKeys();
        pf::FlushMouse();
        HeroX = static_cast<float>(TvReturnX);
        HeroY = static_cast<float>(TvReturnY);
        HeroState = HeroSavedState = kHeroNormal;
        TvMode = 0;
        enterArea = true;
        ZoneStayCounter = 0;
      }
      break;
    case ZoneKind::AutoUse:
      // The hit falls on count 0 only, and the count runs from 0 to 75, so a hero who stays gets
      // one automatic hit every 76 passes.
      if (ZoneStayCounter == 0) AutoHit = 1;
      if (ZoneStayCounter < kAutoUsePeriod)
        ZoneStayCounter += 1;
      else
        ZoneStayCounter = 0;
      break;
    default: break;
  }
}

// The zones that act only in their own area.
void RunAreaZone(ZType& z, bool& enterArea) {
  switch (z.tip) {
    case ZoneKind::ClearBlobs:
      if (z.trig == 1) {
        // The goal is met in one pass and the challenge ends in the next, through the trig 2
        // branch.
        if (!AnyItemOfKinds(ItemKind::Blob, ItemKind::Blob)) {
          MeetGoal(z);
          PlaySfx("well done", 0);
        }
      } else if (z.trig == 2) {
        EndChallenge(kResultWin, enterArea);
      }
      break;
    case ZoneKind::ClearEnemies:
      // No trig is asked for here, so an area without enemies is won on the first pass that
      // reaches this zone.
      if (EnemyList.Empty()) EndChallenge(kResultWin, enterArea);
      break;
    case ZoneKind::TimeLimit:
      if (z.trig == 1) {
        FadeCounter = 1;
        if (TickCountdown()) {
          DisarmAllZones();
          // The ball dispensers go as soon as the time is out, one pass before the challenge is
          // ended as lost.
          RemoveItemsOfKind(ItemKind::BallDispenser);
          z.trig = 2;
          z.time = kGoalTime;
        }
      } else if (z.trig == 2) {
        EndChallenge(kResultLose, enterArea);
      }
      break;
    case ZoneKind::ClearSubjects: {
      bool left = false;
      for (const auto& s : SubjectList)
        if (s->Hide == 0 && s->Area == CurrentArea) left = true;
      if (!left) EndChallenge(kResultWin, enterArea);
      break;
    }
    case ZoneKind::EnemySpawner:
      if (z.time < INT32_MAX) z.time += 1;
      if (z.time > kSpawnerPeriod) {
        z.time = 0;
        SpawnFromEdge(z);
      }
      break;
    case ZoneKind::BallMatch:
      FadeCounter = 1;
      if (TickCountdown()) {
        int32_t result = kResultWin;
        // PlayerGoals of -1 skips the comparison, so running out of time then counts as a win.
        // Otherwise 2 to 3 loses, 2 to 2 draws and 3 to 2 wins.
        if (PlayerGoals != -1) {
          if (PlayerGoals < RivalGoals) result = kResultLose;
          if (PlayerGoals == RivalGoals) result = kResultDraw;
        }
        EndChallenge(result, enterArea);
      }
      break;
    case ZoneKind::ClearCoins:
      if (!AnyItemOfKinds(ItemKind::Coin, kLastFruit)) EndChallenge(kResultWin, enterArea);
      break;
    case ZoneKind::RoadBand: ScrollRoad(z); break;
    case ZoneKind::RoadSpeed: SteerRoadSpeed(z); break;
    case ZoneKind::EnemyGenerator:
      if (z.time < INT32_MAX) z.time += 1;
      if (z.time > kGeneratorPeriod) {
        z.time = 0;
        GenerateEnemy(z);
      }
      break;
    case ZoneKind::FinishDistance: CountFinishDistance(); break;
    case ZoneKind::PlayerGoal:
    case ZoneKind::OpponentGoal: TakeBall(z); break;
    case ZoneKind::ExitDoor:
      // The door opens on a use press, or without one while the hero is in the first frames of the
      // door animation.
      if (HeroTouchesZone(z) && (HitUse != 0 || (HeroAct == kAnimEnterDoor && HeroFrame < 2.0f)))
        EnterExitDoor(z);
      break;
    case ZoneKind::Switch:
      if (z.trig != 0 && HeroTouchesZone(z)) {
        // Disarming before the start makes this fire once, however long the hero stays on the
        // switch.
        z.trig = 0;
        StartMoverGroup(z.id, 0);
      }
      break;
    case ZoneKind::UseSwitch:
      if (z.trig != 0 && HeroTouchesZone(z) && HitUse != 0) {
        // One press works one use switch; an overlapping one later in the list finds HitUse
        // already 0.
        HitUse = 0;
        z.trig = 0;
        StartMoverGroup(z.id, 0);
        PlaySfx("select", 0);
      }
      break;
    default: break;
  }
}

}  // namespace

int32_t UpdateZones() {
  // A frame that has already left play (game over, a cutscene, the wind
  // screen) must not have its screen replaced or its fade reset by a zone.
  if (ScreenName != "game") return 0;
  bool enterArea = false;
  for (const auto& zp : TriggerList) {
    ZType& z = *zp;
    switch (z.tip) {
      case ZoneKind::HoldHero:
      case ZoneKind::AutoWalkRight:
      case ZoneKind::AutoWalkLeft:
      case ZoneKind::ReleaseHero:
      case ZoneKind::AutoUp:
      case ZoneKind::AutoDown:
      case ZoneKind::TvExit:
      case ZoneKind::AutoUse:
      case ZoneKind::UseKeyPrompt: RunTouchZone(z, enterArea); break;
      // Like the touch zones, this kind works whatever area it belongs to; the default branch is
      // the one that checks the area.
      case ZoneKind::EnemyRepel: RepelEnemies(z); break;
      default:
        if (z.Area == CurrentArea) RunAreaZone(z, enterArea);
        break;
    }
  }
  // Several endings in one pass still enter the area just once, after every zone has had its turn.
  if (enterArea) EnterArea();
  return 0;
}
