// Stand-ins until the save slots and the text sets land (see pending_calls.h).
#include "world/pending_calls.h"

#include "frame/game_state.h"

int32_t ClearLevelObjects() {
  BackList.Clear();
  WallList.Clear();
  UseList.Clear();
  EnemyList.Clear();
  ParticleList.Clear();
  AreaList.Clear();
  TriggerList.Clear();
  BackRecordList.Clear();
  WallRecordList.Clear();
  UseRecordList.Clear();
  EnemyRecordList.Clear();
  SubjectList.Clear();
  return 0;
}

int32_t LoadWorldTexts() { return 0; }
