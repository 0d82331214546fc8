/*
 * Keeps the use pictures in layer 3 of ImageLib, with UseMaxFrames and UseSlotNames beside them.
 * LoadUseSet first empties or replaces slots, then its last loop gives each slot still without a
 * picture its built-in one. An empty slot is thus the signal for the fallback, and LoadUseImage
 * relies on this when a picture fails to load. UseSlotNames holds the name of a slot's world
 * picture, or "" after the fallback, and lets a set skip pictures that are already loaded.
 */
#include "world/use_slots.h"

#include <cstdio>

#include "frame/game_state.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/resources.h"
#include "world/world_loader.h"

namespace {

// A slot's built-in picture: frames 0 means a single picture.
struct BuiltinUse {
  int32_t slot;
  const char* name;
  int32_t frames;
  int32_t width;
  int32_t height;
};

// Slots 10, 25, 38 to 41, 48 to 50, 52 and 53 have no row, so they stay empty unless a world
// supplies a picture.
constexpr BuiltinUse kBuiltinUse[] = {
    {1, "portal", 0, 0, 0},     {2, "p_door", 8, 96, 96},   {3, "w_door", 8, 80, 94},
    {4, "m_door", 8, 80, 94},   {5, "j_door", 8, 90, 90},   {6, "s_door", 8, 82, 90},
    {7, "p_ladder", 0, 0, 0},   {8, "sunduk", 10, 64, 64},  {9, "strelka", 13, 64, 64},
    {11, "s_ladder", 0, 0, 0},  {12, "p_nisha", 0, 0, 0},   {13, "w_nisha", 0, 0, 0},
    {14, "m_nisha", 0, 0, 0},   {15, "j_nisha", 0, 0, 0},   {16, "s_nisha", 0, 0, 0},
    {17, "cloud", 10, 76, 76},  {18, "stream", 10, 70, 70}, {19, "mage_up", 15, 70, 130},
    {20, "gaser", 10, 75, 95},  {21, "jumper", 8, 64, 64},  {22, "organ", 0, 0, 0},
    {23, "orb", 8, 74, 74},     {24, "blob", 0, 0, 0},      {26, "gold_1", 7, 44, 44},
    {27, "gold_2", 7, 30, 30},  {28, "gold_3", 7, 44, 44},  {29, "gold_4", 7, 44, 44},
    {30, "gold_5", 7, 44, 44},  {31, "fruit_1", 5, 44, 44}, {32, "fruit_2", 5, 44, 44},
    {33, "fruit_3", 5, 44, 44}, {34, "fruit_4", 5, 44, 44}, {35, "fruit_5", 5, 44, 44},
    {36, "gold_11", 7, 64, 64}, {37, "gold_12", 12, 50, 50}, {42, "pelmy", 0, 0, 0},
    {43, "zony", 10, 76, 80},   {44, "tv", 5, 64, 64},      {45, "circus", 0, 0, 0},
    {46, "guards", 10, 144, 80}, {47, "gate", 10, 90, 90},  {51, "table", 0, 0, 0},
    {54, "mapsign", 0, 0, 0},
};

const BuiltinUse* FindBuiltin(int32_t slot) {
  for (const BuiltinUse& b : kBuiltinUse)
    if (b.slot == slot) return &b;
  return nullptr;
}

// Returns a reference, so assigning to the result changes the library. The slot is not checked
// here; callers pass 1..54.
pf::Picture& SlotPicture(int32_t slot) { return ImageLib[3][static_cast<size_t>(slot)]; }

bool IsUseSlot(int32_t slot) { return slot >= kFirstUseSlot && slot <= kLastUseSlot; }

}  // namespace

pf::Picture LoadBuiltinUseImage(const std::string& name, int32_t frames, int32_t width,
                                int32_t height) {
  const std::string source = pf::Embedded("use\\" + name + ".png");
  if (frames > 0) return pf::LoadStrip(source, width, height, frames);
  return pf::LoadPicture(source);
}

int32_t LoadUseImage(int32_t slot, const std::string& name) {
  if (!IsUseSlot(slot)) return 0;
  // Cleared before the name is checked, so a refused name or a missing file leaves the slot empty.
  // UseSlotNames is left to the caller.
  SlotPicture(slot) = nullptr;
  UseMaxFrames[slot] = 0;
  if (!IsSafeDataName(name)) return 0;  // such a name loads nothing
  const std::string base = CurrentWorldFolder() + "\\use\\" + name;
  FramedPicture p = LoadFramedPicture(base + ".png", base + ".dat");
  SlotPicture(slot) = p.picture;
  // This is the full frame count, as in the built-in table, not the last index that the subject
  // and monster tables keep: 8 frames give 8.
  UseMaxFrames[slot] = p.strip ? p.info.count : 0;
  return 0;
}

int32_t LoadUseSet(int32_t set) {
  DrawLoadingBar(0);
  if (set == 0) {
    for (int32_t slot = kFirstUseSlot; slot <= kLastUseSlot; ++slot) {
      // An empty name means the slot is already on its built-in picture or has none, so there is
      // nothing to undo.
      if (UseSlotNames[slot].empty()) continue;
      SlotPicture(slot) = nullptr;
      UseMaxFrames[slot] = 0;
    }
  } else {
    const std::string path = CurrentWorldFolder() + "\\use\\init" + std::to_string(set) + ".dat";
    for (const std::string& line : ReadTextLines(path, SIZE_MAX)) {
      if (!line.empty() && line[0] == '*') break;
      const size_t slash = line.find('/');
      const int32_t slot = pf::ParseLeadingInt(line.substr(0, slash));
      // "8/chest" puts chest into slot 8. A line without a slash has an empty name, which loads
      // nothing and so brings back the built-in picture.
      const std::string name = slash == std::string::npos ? std::string() : line.substr(slash + 1);
      if (!IsUseSlot(slot)) {
        std::printf("world: use slot %d in %s is out of range; the line is ignored\n", slot,
                    path.c_str());
        continue;
      }
      if (name == UseSlotNames[slot]) continue;
      LoadUseImage(slot, name);
      // Stored even when the load failed; the loop below then resets it to "", so the next set
      // that names the picture tries again.
      UseSlotNames[slot] = name;
      DrawLoadingBar(1);
    }
  }
  for (int32_t slot = kFirstUseSlot; slot <= kLastUseSlot; ++slot) {
    DrawLoadingBar(1);
    // Slots that the set does not name keep the picture they have.
    if (SlotPicture(slot)) continue;
    UseSlotNames[slot] = "";
    if (const BuiltinUse* b = FindBuiltin(slot)) {
      SlotPicture(slot) = LoadBuiltinUseImage(b->name, b->frames, b->width, b->height);
      UseMaxFrames[slot] = b->frames;
    }
  }
  return 0;
}
