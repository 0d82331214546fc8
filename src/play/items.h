// Items of the current area: their kinds.
#pragma once
#include <cstdint>

#include "frame/records.h"
#include "platform/gfx.h"
#include "play/collision.h"

// The kind of an item (field tip of IType and RIType); also the use slot of
// the kind's picture. Kinds 0 and above 55 have no behaviour.
namespace ItemKind {
inline constexpr int32_t HeroStart = 1;
inline constexpr int32_t Door = 2;  // 2..6, five looks
inline constexpr int32_t Fairy = 7;
inline constexpr int32_t Chest = 8;
inline constexpr int32_t LevelExit = 9;
inline constexpr int32_t Cup = 10;
inline constexpr int32_t ExtraLife = 11;
inline constexpr int32_t Ticket = 12;
inline constexpr int32_t HidingNiche = 13;  // 13..16, four looks
inline constexpr int32_t Cloud = 17;
inline constexpr int32_t Stream = 18;
inline constexpr int32_t JumpPad = 19;
inline constexpr int32_t Geyser = 20;
inline constexpr int32_t SpringBoard = 21;
inline constexpr int32_t AirSource = 22;
inline constexpr int32_t ChiOrb = 23;
inline constexpr int32_t Blob = 24;
inline constexpr int32_t BallDispenser = 25;
inline constexpr int32_t Coin = 26;   // 26..30, five looks
inline constexpr int32_t Fruit = 31;  // 31..35, five sizes
inline constexpr int32_t GreatFairy = 36;
inline constexpr int32_t GoldBag = 37;
inline constexpr int32_t Lock = 38;
inline constexpr int32_t Key = 39;
inline constexpr int32_t ParkedVehicle = 40;
inline constexpr int32_t BallStart = 41;
inline constexpr int32_t VehicleStop = 42;
inline constexpr int32_t Shop = 43;
inline constexpr int32_t TvEntrance = 44;
inline constexpr int32_t ShowEntrance = 45;
inline constexpr int32_t TicketGate = 46;
inline constexpr int32_t Gate = 47;
inline constexpr int32_t AutoTeleporter = 48;
inline constexpr int32_t SubjectSpawn = 49;
inline constexpr int32_t Bag = 50;
inline constexpr int32_t Board = 51;
inline constexpr int32_t ScriptTrigger = 52;
inline constexpr int32_t SuperItem = 53;
inline constexpr int32_t MapSign = 54;
inline constexpr int32_t Label = 55;
}  // namespace ItemKind

// What the kinds of one item pass tell the pass; lives for one UpdateItems.
struct ItemPass {
  int32_t keepHint = 0;           // the hint overlay stays up this frame
  int32_t enterArea = 0;          // the hero was moved: enter his area after the walk
  int32_t teleporterTouched = 0;  // the hero touches an automatic teleporter
  int32_t endLoop = 0;            // the walk over the items ends after this item

  // The hero's touch box (HeroCollisionImage, margin 8) where he stands now;
  // made again only when his whole position changed.
  const TouchBox& HeroBox();

 private:
  TouchBox heroBox_;
  int32_t heroBoxX_ = 0, heroBoxY_ = 0;
  bool heroBoxMade_ = false;
};

// One pass over UseList: item motion, touching and taking. Returns 0.
int32_t UpdateItems();

// Makes an item of `kind` at (x, y) and appends it to UseList. loadKind is the
// record kind it counts as when taken (0: its own); the kinds that pop out of
// something start rising, a bag takes (sx, sy) as its speed.
int32_t SpawnItem(int32_t kind, int32_t x, int32_t y, int32_t loadKind, int32_t id, int32_t sx,
                  int32_t sy);
// The fall state after a probe below a dropped item at (x, y) moving trig
// steps: a first floor contact turns 1 into -1, a further one gives 0.
int32_t ProbeItemFloor(int32_t trig, int32_t num, int32_t x, int32_t y);
// Records that the item made from record (idx, idy, idtip) was taken, as the
// item of kind tip: the record goes, or an emptied container's record stays
// empty. Nothing while the area keeps its records; in a side room only an
// emptied container is recorded, the items placed there come back.
int32_t MarkItemTaken(int32_t idx, int32_t idy, int32_t idtip, int32_t tip);
// The same record change in a side room too: cups and world items are taken
// for good wherever they lie, so their rewards cannot be taken again.
int32_t RecordItemTaken(int32_t idx, int32_t idy, int32_t idtip, int32_t tip);
// The first record of kind tip at (x, y) gets trig2 := value and, unless hide
// is -1, hide := hide.
int32_t SetItemRecordState(int32_t x, int32_t y, int32_t tip, int32_t value, int32_t hide);
// A ring on every item of the area where `kind` is found (keys of colour id,
// tickets, or the kind itself), shops that sell it included.
int32_t HighlightItems(int32_t kind, int32_t id);

// --- Shared by the item kinds ------------------------------------------------

// The common touch test: the hero's box against RectBoxImage at the item.
bool HeroTouchesItem(ItemPass& pass, const IType& item);
// RectBoxImage at the hero against RectBoxImage at the item, margin 8: the
// smaller touch of the cup, the air source, bags and teleporters.
bool HeroRectTouchesItem(const IType& item);
// The hero's box against `box` placed at (x, y), margin 8.
bool HeroTouchesBox(ItemPass& pass, const pf::Picture& box, int32_t x, int32_t y);
// The fall of a dropped item, once a frame while num is not 0; steps scaled
// by `step` (0.4, or 0.25 for the heavy kinds). True when it is now below
// the level (y above 1000): the kind decides what then happens.
bool ItemFallStep(IType& item, float step);
// The item's frame a swings between 0 and top by `step` times anim, anim
// turning at either end.
void BounceItemFrame(IType& item, float step, float top);
// n pick-up sparkles at the item.
void SpawnPickupSparkles(const IType& item, int32_t n);
// Line `line` of the text set "text" rising from the hero.
void SpawnFloatingText(int32_t line);
