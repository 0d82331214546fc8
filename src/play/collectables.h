// The pick-ups (fairies, cups, lives, tickets, coins, fruit, great fairies,
// gold, world items), the chest that releases one and the shop that sells
// one. Each is one kind branch of the item pass.
#pragma once
#include <cstdint>

#include "frame/records.h"
#include "play/items.h"

// The price in gold of a shop's ware by its content code.
int32_t GetShopPrice(int32_t code);

// Makes the item a container's content code stands for at (x, y), counted as
// record kind loadKind: a key of colour code - 39, a world item code - 53, or
// the kind itself with id 0; nothing for 0.
void ReleaseContent(int32_t code, int32_t x, int32_t y, int32_t loadKind);

void UpdateFairy(IType& fairy, ItemPass& pass);
void UpdateChest(IType& chest, ItemPass& pass);
void UpdateCup(IType& cup);
void UpdateExtraLife(IType& life, ItemPass& pass);
void UpdateTicket(IType& ticket, ItemPass& pass);
void UpdateCoin(IType& coin, ItemPass& pass);
void UpdateFruit(IType& fruit, ItemPass& pass);
void UpdateGreatFairy(IType& fairy, ItemPass& pass);
void UpdateGoldBag(IType& bag, ItemPass& pass);
void UpdateShop(IType& shop, ItemPass& pass);
void UpdateSuperItem(IType& item, ItemPass& pass);
