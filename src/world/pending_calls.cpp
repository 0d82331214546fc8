// Stand-ins for modules that are still being written (see pending_calls.h).
#include "world/pending_calls.h"

#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/system.h"

// --- Save slots, text sets, sound: until they land ---------------------------
int32_t SaveSlot() { return 0; }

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
int32_t PlaySfx(const std::string& /*name*/, int32_t /*force*/) { return 0; }

int32_t SetMusic(int32_t track) {
  CurrentTrack = track;
  return 0;
}

// --- Start-up, display, screens, input: until they land ----------------------
int32_t ShowMessage(const std::string& text, int32_t serious) {
  pf::ShowMessageBox("Vorlen", text, serious != 0);
  return 0;
}

int32_t SetTint(int32_t red, int32_t green, int32_t blue) {
  TintRed = red;
  TintGreen = green;
  TintBlue = blue;
  return 0;
}

int32_t ResetIdleTimer() {
  IdleStamp = pf::MilliSecs();
  InputIdle = 0;
  return 0;
}

void ExitProgram(int32_t status) { throw ProgramExit{status}; }

pf::Picture LoadBarImage;
pf::Picture RectBoxImage;
pf::Picture SensorImage;
