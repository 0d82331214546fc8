/*
 * Turns a touch or a press of the use key into a change of the hero's position, state or target.
 * HitUse is the shared press flag: locks, ticket gates, teleport gates and paired doors set it to
 * 0 when they act, so the order in which items are stepped decides who gets the press.
 * Destinations come from records or zones that carry the same id as the touched item. The steps
 * don't rebuild the area themselves; they raise enterArea in the pass, next to keepHint and
 * teleporterTouched, for the caller to act on.
 */
#include "play/passages.h"

#include <cstdint>
#include <memory>

#include "frame/builtin_images.h"
#include "frame/clocks.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/collision.h"
#include "play/health.h"
#include "play/hero_animation.h"
#include "play/hero_controls.h"
#include "play/particles.h"
#include "play/zones.h"

namespace {

constexpr int32_t kTouchMargin = 8;
// Slot of Statistics that counts the keys picked up.
constexpr int32_t kStatKeys = 7;
constexpr int32_t kKeyScore = 25000;
constexpr int32_t kStopScore = 500;

// The door kinds are five consecutive numbers, so a door may be paired with a door of another
// kind.
bool IsDoorKind(int32_t tip) { return tip >= ItemKind::Door && tip <= ItemKind::Door + 4; }

// Whether the hero holds the key of `colour`; a colour outside the three is
// never held.
int32_t HeroKeyHeld(int32_t colour) {
  const int32_t* held = ElementAt(HeroKeys, colour);
  return held != nullptr ? *held : 0;
}
bool IsKeyColour(int32_t colour) { return ElementAt(HeroKeys, colour) != nullptr; }

// The box comes from RectBoxImage and not from the item's own picture, so a lock and a door are
// compared at the same size whatever they look like.
TouchBox ItemBox(const IType& item) {
  return BoxAt(RectBoxImage, pf::ToInt(item.x), pf::ToInt(item.y), kTouchMargin);
}

void StopHero() {
  HeroSY = 0.0f;
  HeroSX = 0.0f;
  HeroNSX = 0.0f;
}

// The locks on a door the hero touches. True when any lock touches it: the
// door stays shut this frame.
bool DoorIsLocked(const IType& door, ItemPass& pass) {
  const TouchBox doorBox = ItemBox(door);
  bool locked = false;
  for (const std::shared_ptr<IType>& lock : UseList) {
    if (lock->tip != ItemKind::Lock || lock->hide == kHideDisabled) continue;
    if (!BoxesTouch(ItemBox(*lock), doorBox)) continue;
    locked = true;
    const int32_t colour = lock->id;
    // The hint stays up on touch alone, without a press, but just for a lock whose key exists and
    // is not held.
    if (HeroKeyHeld(colour) == 0 && IsKeyColour(colour)) pass.keepHint = 1;
    if (HitUse != 1) continue;
    // The first touching lock uses up the press. With two locks on one door, one press therefore
    // tries one of them and the second needs another press.
    HitUse = 0;
    // In TvMode a lock opens without its key.
    if (TvMode == 1 || HeroKeyHeld(colour) == 1) {
      // The key opens the lock and stays with the hero.
      PlaySfx("lock", 0);
      SpawnFloatingText(3);
      // The record is marked through idx and idy, the placing that UseDoor also compares with
      // records, and this has to happen while the lock's fields are still at hand. locked stays
      // true after the removal, so the door itself opens on a later press.
      MarkItemTaken(lock->idx, lock->idy, ItemKind::Lock, ItemKind::Lock);
      UseList.Remove(lock);
      SpawnLockPieces(colour);
    } else {
      PlaySfx("no", 0);
      // The hint number is the colour counted from kHintGrayLock, hence the range check before it.
      if (IsKeyColour(colour)) ShowHint(colour + kHintGrayLock, 0);
      HighlightItems(ItemKind::Key, colour);
    }
  }
  return locked;
}

// The use key at an unlocked door: through to its partner, or, without one,
// it only opens.
void UseDoor(IType& door) {
  HeroSX = 0.0f;
  HeroNSX = 0.0f;
  for (const std::shared_ptr<RIType>& r : UseRecordList) {
    if (!IsDoorKind(r->tip) || r->id != door.id) continue;
    // A record of the same id at another place than this door's idx and idy is the partner. The
    // first one found ends the search.
    if (r->x != door.idx || r->y != door.idy) {
      HitUse = 0;
      PlaySfx("open", 0);
      // The target is just stored. The hero stays at this door, lined up with it, while HeroDoor
      // and trig start the passage.
      DoorTargetX = r->x;
      DoorTargetY = r->y;
      DoorTargetArea = r->Area;
      HeroX = door.x;
      HeroY = door.y + 5.0f;
      StopHero();
      HeroDoor = 1;
      door.trig = 1;
      break;
    }
    // This is the door's own record: it opens with no target set. The loop goes on, because the
    // partner may stand later in the list and must still be found.
    if (static_cast<float>(r->x) == door.x && static_cast<float>(r->y) == door.y) {
      PlaySfx("open", 0);
      door.trig = 1;
      HeroX = door.x;
      StopHero();
    }
  }
}

}  // namespace

int32_t UpdateTicketDoors() {
  int32_t touched = 0;
  // The function is given no pass, so it makes its own for the touch tests.
  ItemPass pass;
  for (const std::shared_ptr<IType>& gate : UseList) {
    // A gate with anim other than 0 is already opening or open and is left out, so it can't take a
    // second ticket.
    if (gate->tip != ItemKind::TicketGate || gate->anim != 0 || gate->hide == kHideDisabled)
      continue;
    if (!HeroTouchesBox(pass, BigBoxImage, pf::ToInt(gate->x), pf::ToInt(gate->y))) continue;
    touched = 1;
    if (HitUse != 1) continue;
    // Cleared before the ticket test, so one press spends at most one ticket even where two gates
    // touch the hero.
    HitUse = 0;
    if (Tickets > 0) {
      PlaySfx("enter", 0);
      Tickets = pf::AddSat(Tickets, -1);
      // Starts the opening that UpdateTicketGate animates, and takes the gate out of this loop
      // from now on.
      gate->anim = 1;
      SpawnFloatingText(1);
    } else {
      ShowHint(kHintTicketGate, 0);
      PlaySfx("no", 0);
      HighlightItems(ItemKind::Ticket, 0);
    }
  }
  return touched;
}

// The field a is the door's frame and trig its direction: 1 opens by 0.5 a frame, -1 closes by
// 0.1, five times slower, and 0 rests. The movement comes before the touch test, so a press shows
// from the next frame on.
void UpdateDoor(IType& door, ItemPass& pass) {
  if (door.trig == 1) door.a += 0.5f;
  if (door.trig == -1) door.a -= 0.1f;
  if (HeroTouchesItem(pass, door)) {
    // The locks are looked at on each frame of touch, not just on a press, since that is also what
    // keeps the hint up.
    const bool locked = DoorIsLocked(door, pass);
    if (HitUse == 1 && !locked) UseDoor(door);
  }
  // trig2 marks a door that has been fully open. Without it, a door that has just begun to open,
  // and is still near frame 0, would count as closed and stop at once.
  if (door.trig2 == 1 && pf::ToInt(door.a) == 0) {
    door.trig2 = 0;
    door.trig = 0;
    PlaySfx("door", 0);
  }
  if (pf::ToInt(door.a) > 7) {  // fully open: it starts closing
    door.a = 7.0f;
    door.trig = -1;
    door.trig2 = 1;
  }
  if (pf::ToInt(door.a) < 0) {
    door.a = 0.0f;
    door.trig = 1;
    door.trig2 = 1;
  }
}

// Just the animation. The key test and the removal are driven from the door's side, in
// DoorIsLocked.
void UpdateLock(IType& lock) { BounceItemFrame(lock, 0.25f, 5.0f); }

void UpdateKey(IType& key, ItemPass& pass) {
  BounceItemFrame(key, 0.25f, 7.0f);
  // The result is kept until after the touch test, so a key caught on the very frame it falls out
  // still counts as picked up.
  const bool fellOut = ItemFallStep(key, 0.4f);
  // A key of a colour already held stays where it is, except in TvMode. There it can be picked up
  // again and again, but gives no score, no key and no taken mark.
  if (key.trig >= 0 && (HeroKeyHeld(key.id) == 0 || TvMode == 1) && HeroTouchesItem(pass, key)) {
    SpawnFloatingText(11);
    if (TvMode == 0) {
      Score = pf::AddSat(Score, kKeyScore);
      if (int32_t* held = ElementAt(HeroKeys, key.id)) *held = 1;
      Statistics[kStatKeys] = pf::AddSat(Statistics[kStatKeys], 1);
      MarkItemTaken(key.idx, key.idy, key.idtip, key.tip);
    }
    PlaySfx("key", 0);
    // The sparkles read the key, so they come before its removal, and the return keeps the code
    // below from using it afterwards.
    SpawnPickupSparkles(key, 15);
    UseList.Remove(&key);
    return;
  }
  if (fellOut) UseList.Remove(&key);  // gone for this visit, not taken
}

void UpdateTicketGate(IType& gate) {
  // UpdateTicketDoors sets anim to 1 once a ticket is paid. The frame then runs from 0 to 9 in
  // about 50 steps of 0.18 and stays there.
  if (gate.anim != 1) return;
  if (gate.a < 9.0f) gate.a += 0.18f;
  if (gate.a > 9.0f) gate.a = 9.0f;
}

void UpdateGate(IType& gate, ItemPass& pass) {
  gate.a += 0.25f;
  if (gate.a > 9.0f) gate.a = 0.0f;
  if (HitUse == 0 || !HeroTouchesItem(pass, gate)) return;
  for (const std::shared_ptr<RIType>& r : UseRecordList) {
    if (r->tip != ItemKind::Gate || r->id != gate.id) continue;
    // The gate's own record is skipped, or the hero would be sent to where he stands. There is no
    // break: with more than one partner the last record decides.
    if (r->x == gate.idx && r->y == gate.idy) continue;
    // The same value EnterArea uses to start a fresh fall measurement, so the jump in height is
    // not measured as a fall.
    FallStartY = 4000;
    PointerWarpPulse = 1;
    PlaySfx("teleport", 0);
    HeroX = static_cast<float>(r->x);
    HeroY = static_cast<float>(r->y) + 15.0f;
    SpawnParticle(kParticleRing, pf::ToInt(HeroX), pf::ToInt(HeroY), 0, "");
    HitUse = 0;
    // A partner in the same area needs no rebuilding of the lists.
    if (r->Area != CurrentArea) pass.enterArea = 1;
    for (int i = 0; i < 5; ++i) {
      const int32_t x = pf::ToInt(HeroX + pf::Rnd(-15.0f, 15.0f));
      const int32_t y = pf::ToInt(HeroY + pf::Rnd(-15.0f, 15.0f));
      SpawnParticle(kParticleSpark, x, y, 0, "");
    }
  }
}

void UpdateAutoTeleporter(IType& teleporter, ItemPass& pass) {
  if (!HeroRectTouchesItem(teleporter)) return;
  // Reported before the latch is tested, so the caller also learns of a hero who is still standing
  // on a teleporter after his jump.
  pass.teleporterTouched = 1;
  if (TeleportLatch != 0) return;
  // A level number in hide limits the teleporter to that level.
  if (teleporter.hide != 0 && teleporter.hide != LevelNumber) return;
  for (const std::shared_ptr<RIType>& r : UseRecordList) {
    if (r->tip != ItemKind::AutoTeleporter || r->id != teleporter.id) continue;
    if (static_cast<float>(r->x) == teleporter.x && static_cast<float>(r->y) == teleporter.y)
      continue;
    // Without the latch, the partner he lands on would send him straight back on its next step.
    TeleportLatch = 1;
    HeroX = static_cast<float>(r->x);
    HeroY = static_cast<float>(r->y);
    if (r->Area != CurrentArea) pass.enterArea = 1;
  }
}

void UpdateTvEntrance(IType& entrance, ItemPass& pass) {
  // The frame swings between 0 and 4 in steps of 0.1, about 40 frames each way. anim holds the
  // direction: 0 runs up, 4 runs down.
  if (entrance.anim == 0) {
    if (entrance.a < 4.0f) {
      entrance.a += 0.1f;
    } else {
      entrance.anim = 4;
      entrance.a = 4.0f;
    }
  } else if (entrance.anim == 4) {
    if (entrance.a > 0.0f) {
      entrance.a -= 0.1f;
    } else {
      entrance.anim = 0;
      entrance.a = 0.0f;
    }
  }
  entrance.trig2 += 1;
  if (entrance.trig2 > 80) entrance.trig2 = 0;
  if (HitUse != 1 || !HeroTouchesItem(pass, entrance)) return;
  for (const std::shared_ptr<ZType>& z : TriggerList) {
    if (z->tip != ZoneKind::RoomEntry || z->id != entrance.id) continue;
    // The way back is saved before the hero is moved to the zone.
    TvReturnX = pf::ToInt(HeroX);
    TvReturnY = pf::ToInt(HeroY);
    HeroX = static_cast<float>(z->x);
    HeroY = static_cast<float>(z->y);
    TvMode = 1;
    pass.enterArea = 1;
    break;
  }
}

void UpdateShowEntrance(IType& entrance, ItemPass& pass) {
  if (HitUse != 1 ||
      !HeroTouchesBox(pass, RectBoxImage, pf::ToInt(entrance.x), pf::ToInt(entrance.y + 27.0f)))
    return;
  // The way back is where the hero stood before any zone moved him.
  const float backX = HeroX;
  const float backY = HeroY;
  for (const std::shared_ptr<ZType>& z : TriggerList) {
    if (z->tip != ZoneKind::RoomEntry || z->id != entrance.id) continue;
    // StepFinishLine puts the hero back at this point when the show ends.
    EndShowX = backX;
    EndShowY = backY;
    HeroX = static_cast<float>(z->x);
    HeroY = static_cast<float>(z->y);
    pass.enterArea = 1;
  }
}

void UpdateHidingNiche(IType& niche, ItemPass& pass) {
  // The normal state is required, so a hero who already hides is not caught here again by a
  // further press.
  if (HitUse != 1 || HeroState != kHeroNormal || !HeroTouchesItem(pass, niche)) return;
  HeroY = niche.y;
  HeroState = kHeroHiding;
  HeroNSX = 0.0f;
  HeroSX = 0.0f;
  HeroSY = 0.0f;
  HeroX = niche.x;
  PlaySfx("hide", 0);
}

void UpdateLevelExit(IType& exit) {
  // trig waits at its default until no fairy is left. State 1 then raises anim past 500, and
  // states 2 and 3 swing it between 700 and 1200. Going down from 1200, twenty steps of 25 give
  // 700, which is not yet below 700; the next gives 675, is set to 700 and turns.
  switch (exit.trig) {
    case 1:
      exit.anim += 20;
      if (exit.anim > 500) exit.trig = 2;
      break;
    case 2:
      exit.anim += 25;
      if (exit.anim > 1200) {
        exit.anim = 1200;
        exit.trig = 3;
      }
      break;
    case 3:
      exit.anim -= 25;
      if (exit.anim < 700) {
        exit.anim = 700;
        exit.trig = 2;
      }
      break;
    default:
      if (FairiesLeft <= 0) exit.trig = 1;
      break;
  }
  // The field a tells the side of the area the exit is on. Exactly 0.5 is neither side, and such
  // an exit lets nobody out.
  const bool right = exit.a > 0.5f;
  const bool left = exit.a < 0.5f;
  // No key is pressed here: facing the edge, being within 40 pixels of it and touching the exit
  // are enough.
  const bool facing = (right && HeroDir == 1) || (left && HeroDir == -1);
  if (!facing || FairiesLeft > 0) return;
  const bool nearEdge = (right && HeroX > static_cast<float>(AreaRight) - 40.0f) ||
                        (left && HeroX < static_cast<float>(AreaLeft) + 40.0f);
  if (!nearEdge) return;
  const TouchBox hero = BoxAt(RectBoxImage, pf::ToInt(HeroX), pf::ToInt(HeroY), kTouchMargin);
  if (!BoxesTouch(hero, BoxAt(BigBoxImage, pf::ToInt(exit.x), pf::ToInt(exit.y), kTouchMargin)))
    return;
  ExitTarget = exit.id;
  AutoRight = 0;
  AutoLeft = 0;
  if (right)
    AutoRight = 1;
  else
    AutoLeft = 1;
  HeroState = kHeroWalkingOut;
  // The saved state is set too, so going back to it doesn't undo the walk out.
  HeroSavedState = kHeroWalkingOut;
}

void UpdateVehicleStop(IType& stop, ItemPass& pass) {
  if (HeroState != kHeroNormal || HeroAct == kAnimJump) return;
  if (!HeroTouchesBox(pass, BigBoxImage, pf::ToInt(stop.x), pf::ToInt(stop.y + 25.0f))) return;
  if (HitUse != 0) {
    Score = pf::AddSat(Score, kStopScore);
    // The car starts 1024 pixels to the left and StepTransportCar drives it up to the hero.
    SpawnParticle(kParticleTransportCar, pf::ToInt(HeroX - 1024.0f), pf::ToInt(HeroY - 5.0f), 0, "");
    HeroSX = 0.0f;
    HeroSY = 0.0f;
    SetHeroAnimation(kAnimRest, 1);
    SpawnParticle(kParticleFlash, pf::ToInt(HeroX), pf::ToInt(HeroY), 45, "");
    // Leaving the normal state also makes the first test fail from now on, so a second press can't
    // call a second car.
    HeroState = kHeroAtVehicleStop;
    HeroSavedState = kHeroAtVehicleStop;
  }
  if (Gold == 0) pass.keepHint = 1;
}
