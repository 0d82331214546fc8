// Calls from the world code into the save slots and the text sets, which are
// still being written. Each is a stand-in with the owner's name and
// signature until the owner lands; then the declarations give way to the
// owners' headers (world/save_slots.h, frame/text_sets.h).
#pragma once
#include <cstdint>

// Empties the object lists of the level: BackList, WallList, UseList,
// EnemyList, ParticleList, AreaList, TriggerList, BackRecordList,
// WallRecordList, UseRecordList, EnemyRecordList, SubjectList.
int32_t ClearLevelObjects();
// Replaces the world text sets by those of the current world.
int32_t LoadWorldTexts();
