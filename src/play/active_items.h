// The items that act on the hero's movement or on the level: the bounce
// cloud, the side stream, the jump pad, the geyser, the spring board, the air
// source, the chi orb, the bouncy blob, the ball dispenser and the script
// trigger. Each is one kind branch of the item pass.
#pragma once

#include "frame/records.h"
#include "play/items.h"

void UpdateCloud(IType& cloud, ItemPass& pass);
void UpdateStream(IType& stream, ItemPass& pass);
void UpdateJumpPad(IType& pad, ItemPass& pass);
void UpdateGeyser(IType& geyser, ItemPass& pass);
void UpdateSpringBoard(IType& board, ItemPass& pass);
void UpdateAirSource(IType& source);
void UpdateChiOrb(IType& orb, ItemPass& pass);
// A touched blob ends the walk over the items for this frame.
void UpdateBlob(IType& blob, ItemPass& pass);
void UpdateBallDispenser(IType& dispenser);
void UpdateScriptTrigger(IType& trigger, ItemPass& pass);
