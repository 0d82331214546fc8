#include "world/save_slots.h"

#include "frame/game_state.h"
#include "platform/files.h"

int32_t EnsureSaveFolder() {
  const std::string folder = AppDataDir + "save";
  if (pf::GetFileType(folder) != pf::FileType::Folder) pf::CreateFolder(folder);
  return 0;
}

// Placeholders until the save slots land: the slot number is kept, nothing
// is read or written.
int32_t SelectSlot(int32_t slot) {
  CurrentSlot = slot;
  return 0;
}
int32_t SaveSlot() { return 0; }
int32_t ReadSlotTitles() { return 0; }
int32_t RestoreWorldProgress() { return 0; }
