/*
 * Runs the frame's pass over the items in UseList and holds the helpers that the item handlers
 * share: spawning, touch tests, falling, frame bouncing and records. UpdateItems hands one
 * ItemPass to the handlers; they leave their requests in it, and the latch, the area change and
 * the hint are settled after the loop. UseList holds the live items, UseRecordList the records of
 * the level's items, and the two are matched by kind and starting place.
 */
#include "play/items.h"

#include <cstdint>
#include <memory>

#include "frame/builtin_images.h"
#include "frame/clocks.h"
#include "frame/game_state.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/active_items.h"
#include "play/bags.h"
#include "play/collectables.h"
#include "play/live_caps.h"
#include "play/particles.h"
#include "play/passages.h"
#include "world/area.h"

namespace {

constexpr int32_t kTouchMargin = 8;
// Below this y ItemFallStep reports an item as fallen out.
constexpr float kLevelBottom = 1000.0f;

// A dropped or released item starts rising with this many steps.
constexpr int32_t kPopSteps = -21;

// Sets up the state that ItemFallStep and BounceItemFrame work on: num 1 means moving, trig is the
// vertical speed in steps and anim the direction of the frames. ItemFallStep raises trig before it
// moves the item, so the first move is -20 steps and a free rise adds up to 20 + 19 + ... + 1 =
// 210 steps.
void StartPopping(IType& item) {
  item.num = 1;
  item.trig = kPopSteps;
  item.anim = 1;
}

// A random start keeps items spawned together from animating in unison; 12 frames give a start
// from 0 to 11.
float RandomFrame(int32_t frames) { return pf::Rnd(0.0f, static_cast<float>(frames - 1)); }

// One item's turn, by kind. The families add their kinds here.
void UpdateItemOfKind(IType& item, ItemPass& pass) {
  switch (item.tip) {
    case ItemKind::Door:
    case ItemKind::Door + 1:
    case ItemKind::Door + 2:
    case ItemKind::Door + 3:
    case ItemKind::Door + 4:
      UpdateDoor(item, pass);
      break;
    case ItemKind::LevelExit: UpdateLevelExit(item); break;
    case ItemKind::HidingNiche:
    case ItemKind::HidingNiche + 1:
    case ItemKind::HidingNiche + 2:
    case ItemKind::HidingNiche + 3:
      UpdateHidingNiche(item, pass);
      break;
    case ItemKind::Lock: UpdateLock(item); break;
    case ItemKind::Key: UpdateKey(item, pass); break;
    case ItemKind::VehicleStop: UpdateVehicleStop(item, pass); break;
    case ItemKind::TvEntrance: UpdateTvEntrance(item, pass); break;
    case ItemKind::ShowEntrance: UpdateShowEntrance(item, pass); break;
    case ItemKind::TicketGate: UpdateTicketGate(item); break;
    case ItemKind::Gate: UpdateGate(item, pass); break;
    case ItemKind::AutoTeleporter: UpdateAutoTeleporter(item, pass); break;
    case ItemKind::Fairy: UpdateFairy(item, pass); break;
    case ItemKind::Chest: UpdateChest(item, pass); break;
    case ItemKind::Cup: UpdateCup(item); break;
    case ItemKind::ExtraLife: UpdateExtraLife(item, pass); break;
    case ItemKind::Ticket: UpdateTicket(item, pass); break;
    case ItemKind::GreatFairy: UpdateGreatFairy(item, pass); break;
    case ItemKind::GoldBag: UpdateGoldBag(item, pass); break;
    case ItemKind::Shop: UpdateShop(item, pass); break;
    case ItemKind::SuperItem: UpdateSuperItem(item, pass); break;
    case ItemKind::Cloud: UpdateCloud(item, pass); break;
    case ItemKind::Stream: UpdateStream(item, pass); break;
    case ItemKind::JumpPad: UpdateJumpPad(item, pass); break;
    case ItemKind::Geyser: UpdateGeyser(item, pass); break;
    case ItemKind::SpringBoard: UpdateSpringBoard(item, pass); break;
    case ItemKind::AirSource: UpdateAirSource(item); break;
    case ItemKind::ChiOrb: UpdateChiOrb(item, pass); break;
    case ItemKind::Blob: UpdateBlob(item, pass); break;
    case ItemKind::BallDispenser: UpdateBallDispenser(item); break;
    case ItemKind::ScriptTrigger: UpdateScriptTrigger(item, pass); break;
    case ItemKind::Bag: UpdateBag(item); break;
    default:
      // Coins and fruits are ranges of kinds, so this relies on the order Coin, Fruit, GreatFairy.
      // A kind outside both ranges and without a case gets no update.
      if (item.tip >= ItemKind::Coin && item.tip < ItemKind::Fruit) UpdateCoin(item, pass);
      if (item.tip >= ItemKind::Fruit && item.tip < ItemKind::GreatFairy) UpdateFruit(item, pass);
      break;
  }
}

}  // namespace

const TouchBox& ItemPass::HeroBox() {
  const int32_t x = pf::ToInt(HeroX);
  const int32_t y = pf::ToInt(HeroY);
  // A handler may move the hero during the pass, so the cached box is made anew once his
  // whole-pixel position differs; otherwise all items share one box.
  if (!heroBoxMade_ || x != heroBoxX_ || y != heroBoxY_) {
    heroBox_ = BoxAt(HeroCollisionImage, x, y, kTouchMargin);
    heroBoxX_ = x;
    heroBoxY_ = y;
    heroBoxMade_ = true;
  }
  return heroBox_;
}

int32_t UpdateItems() {
  ItemPass pass;
  pass.keepHint = UpdateTicketDoors();
  PickUpBag();
  for (const std::shared_ptr<IType>& item : UseList) {
    if (item->hide == kHideDisabled) continue;
    UpdateItemOfKind(*item, pass);
    if (pass.endLoop != 0) break;
  }
  // Set afresh in each pass, so the latch drops in the first pass in which no teleporter is
  // touched. While it is set, ClampHeroToArea and CheckFallOut leave the hero alone.
  TeleportLatch = pass.teleporterTouched == 1 ? 1 : 0;
  // Waits for the end of the loop, as entering an area can change the list that the loop walks.
  if (pass.enterArea == 1) EnterArea();
  if (pass.keepHint == 0) HideHint();
  return 0;
}

int32_t SpawnItem(int32_t kind, int32_t x, int32_t y, int32_t loadKind, int32_t id, int32_t sx,
                  int32_t sy) {
  // A full list drops the item silently: the result is 0 either way, so a caller cannot tell.
  if (!RoomForItem()) return 0;
  auto item = std::make_shared<IType>();
  item->tip = kind;
  item->x = static_cast<float>(x);
  item->y = static_cast<float>(y);
  // The starting place is kept apart from x and y, which change as the item pops and falls; the
  // records are looked up by it.
  item->idx = x;
  item->idy = y;
  item->id = id;
  // For an item released by a container, loadKind names the container, so idtip differs from tip.
  // RecordItemTaken relies on that difference.
  item->idtip = loadKind != 0 ? loadKind : kind;
  switch (kind) {
    case ItemKind::ExtraLife:
    case ItemKind::Ticket:
    case ItemKind::SuperItem:
      StartPopping(*item);
      break;
    case ItemKind::GoldBag:
      StartPopping(*item);
      item->a = RandomFrame(12);
      break;
    case ItemKind::Key:
      StartPopping(*item);
      item->a = RandomFrame(8);
      break;
    case ItemKind::Bag:
      item->sx = static_cast<float>(sx);
      item->sy = static_cast<float>(sy);
      break;
    default:
      // Here GreatFairy is included in the range, so it pops like the coins and fruits. The kind
      // also indexes UseMaxFrames, so the table needs an entry for each kind in the range.
      if (kind >= ItemKind::Coin && kind <= ItemKind::GreatFairy) {
        StartPopping(*item);
        item->a = RandomFrame(UseMaxFrames[static_cast<size_t>(kind)]);
      }
      break;
  }
  UseList.Append(std::move(item));
  return 0;
}

// Looks for a wall 25 pixels below the place where the item would be after trig: y 300 and trig 10
// probe at 335. A hit turns num 1 into -1, the first landing, and other values into 0, at rest;
// without a hit num stays as it is.
int32_t ProbeItemFloor(int32_t trig, int32_t num, int32_t x, int32_t y) {
  const int32_t probeY = pf::AddSat(pf::AddSat(y, trig), 25);
  if (CollideWithWalls(SensorImage, x, probeY, static_cast<float>(trig), 0, 0) != 0)
    return num == 1 ? -1 : 0;
  return num;
}

int32_t MarkItemTaken(int32_t idx, int32_t idy, int32_t idtip, int32_t tip) {
  // What a container released there has a different idtip and still goes on to the record, so that
  // the container stays empty.
  if (TvMode != 0 && idtip == tip) return 0;  // a side room keeps what was placed in it
  return RecordItemTaken(idx, idy, idtip, tip);
}

int32_t RecordItemTaken(int32_t idx, int32_t idy, int32_t idtip, int32_t tip) {
  if (KeepRecords != 0) return 0;
  if (idtip == ItemKind::Shop) return 0;  // a shop records its own sale
  if (idtip != tip) {
    // The container's record is kept with its value set to 0; the -1 leaves its hide state
    // untouched.
    SetItemRecordState(idx, idy, idtip, 0, -1);  // the container stays empty
    return 0;
  }
  for (const std::shared_ptr<RIType>& r : UseRecordList) {
    if (r->tip == idtip && r->x == idx && r->y == idy) {
      // Only the first match goes, so a second record of the same kind and place would remain.
      UseRecordList.Remove(r);
      break;
    }
  }
  return 0;
}

int32_t SetItemRecordState(int32_t x, int32_t y, int32_t tip, int32_t value, int32_t hide) {
  for (const std::shared_ptr<RIType>& r : UseRecordList) {
    if (r->tip != tip || r->x != x || r->y != y) continue;
    r->trig2 = value;
    if (hide != -1) r->hide = hide;
    break;
  }
  return 0;
}

// Puts a ring on each item of the kind, and for tickets and keys also on the shops that sell them.
// The id counts for keys alone: id 1 matches a key of colour 1 and a shop whose trig2 is 40.
int32_t HighlightItems(int32_t kind, int32_t id) {
  for (const std::shared_ptr<IType>& item : UseList) {
    bool ring = false;
    if (kind == ItemKind::Ticket) {
      ring = item->tip == ItemKind::Ticket ||
             (item->tip == ItemKind::Shop && item->trig2 == ItemKind::Ticket);
    } else if (kind == ItemKind::Key) {
      // A shop sells a key of colour trig2 - 39; taken in 64 bits, as trig2
      // comes from data.
      ring = (item->tip == ItemKind::Key && item->id == id) ||
             (item->tip == ItemKind::Shop && int64_t{item->trig2} - ItemKind::Key == id);
    } else {
      ring = item->tip == kind;
    }
    if (ring) SpawnParticle(kParticleRing, pf::ToInt(item->x), pf::ToInt(item->y), 0, "");
  }
  return 0;
}

// Tests the hero's collision shape through the cached box, whereas HeroRectTouchesItem gives him
// the same plain box as the item.
bool HeroTouchesItem(ItemPass& pass, const IType& item) {
  return HeroTouchesBox(pass, RectBoxImage, pf::ToInt(item.x), pf::ToInt(item.y));
}

bool HeroRectTouchesItem(const IType& item) {
  return BoxesTouch(BoxAt(RectBoxImage, pf::ToInt(HeroX), pf::ToInt(HeroY), kTouchMargin),
                    BoxAt(RectBoxImage, pf::ToInt(item.x), pf::ToInt(item.y), kTouchMargin));
}

bool HeroTouchesBox(ItemPass& pass, const pf::Picture& box, int32_t x, int32_t y) {
  return BoxesTouch(pass.HeroBox(), BoxAt(box, x, y, kTouchMargin));
}

bool ItemFallStep(IType& item, float step) {
  if (item.num != 0) {
    if (item.trig < 10) item.trig += 1;
    const int32_t r = ProbeItemFloor(item.trig, item.num, pf::ToInt(item.x), pf::ToInt(item.y));
    // The first landing restarts the fall at 5 steps, and the next hit brings num to 0 and ends
    // the motion. Without a hit trig grows to 10, the fastest fall.
    if (r != item.num && r == -1) item.trig = 5;
    item.num = r;
    if (item.num != 0) item.y += static_cast<float>(item.trig) * step;
  }
  return item.y > kLevelBottom;
}

void BounceItemFrame(IType& item, float step, float top) {
  item.a += step * static_cast<float>(item.anim);
  // The frame is held at the end before it turns: with top 7 and step 0.3, 6.9 becomes 7.2, is set
  // to 7, and the next call gives 6.7.
  if (item.a > top) {
    item.a = top;
    item.anim = -item.anim;
  } else if (item.a < 0.0f) {
    item.a = 0.0f;
    item.anim = -item.anim;
  }
}

void SpawnPickupSparkles(const IType& item, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    SpawnParticle(kParticlePickupSparkle, pf::ToInt(item.x), pf::ToInt(item.y), 0, "");
}

void SpawnFloatingText(int32_t line) {
  SpawnParticle(kParticleFloatingText, pf::ToInt(HeroX), pf::ToInt(HeroY), line, "text");
}
