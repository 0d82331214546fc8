// Items that move the hero somewhere or keep him out: paired doors with their
// locks and keys, ticket gates, teleport gates and automatic teleporters, the
// entrances to side rooms, hiding niches, the level exit and the vehicle stop.
// Each is one kind branch of the item pass.
#pragma once
#include <cstdint>

#include "frame/records.h"
#include "play/items.h"

// The use key at the closed ticket gates the hero touches. 1 when he touches
// one this frame (the hint stays up), else 0.
int32_t UpdateTicketDoors();

void UpdateDoor(IType& door, ItemPass& pass);
void UpdateLock(IType& lock);
void UpdateKey(IType& key, ItemPass& pass);
void UpdateTicketGate(IType& gate);
void UpdateGate(IType& gate, ItemPass& pass);
void UpdateAutoTeleporter(IType& teleporter, ItemPass& pass);
void UpdateTvEntrance(IType& entrance, ItemPass& pass);
void UpdateShowEntrance(IType& entrance, ItemPass& pass);
void UpdateHidingNiche(IType& niche, ItemPass& pass);
void UpdateLevelExit(IType& exit);
void UpdateVehicleStop(IType& stop, ItemPass& pass);
