// Items of the current area: their kinds.
#pragma once
#include <cstdint>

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

// One pass over UseList: item motion, touching and taking.
int32_t UpdateItems();
