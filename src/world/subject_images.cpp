/*
 * Fills the picture tables for a level's subjects and monsters from the current world's subj and
 * monstr folders, and copies the settings in "init" scripts into the subjects. The subject
 * functions read ScriptList and SubjectList, so both must hold the level before they run. Each
 * load function first calls its free function. Subject pictures are rebuilt on every load, while a
 * monster slot is reloaded only when its wanted name differs from the name last loaded.
 */
#include "world/subject_images.h"

#include <cstdio>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "world/world_loader.h"

namespace {

constexpr int32_t kMonsterSlots = 5;

// Searching backwards from position 0 can match only at the very start, so "art2" passes for "art"
// and "start" does not.
bool LabelBeginsWith(const SCType& script, const char* prefix) {
  return script.name[0].rfind(prefix, 0) == 0;
}

// The fields of an "init" line: the text before each "/". Text after the
// last "/" is not a field.
std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  // "bat/0.2/1/" gives three fields, but "bat/0.2/1" gives two, because the 1 has no closing
  // slash.
  size_t start = 0;
  for (size_t slash = line.find('/'); slash != std::string::npos; slash = line.find('/', start)) {
    fields.push_back(line.substr(start, slash - start));
    start = slash + 1;
  }
  return fields;
}

// Field k (2..11) of an "init" line into a subject.
void ApplyField(SbType& s, size_t k, const std::string& value) {
  switch (k) {
    case 2: s.AnimSp = pf::ParseLeadingFloat(value); break;
    case 3: s.AnimTip = pf::ParseLeadingInt(value); break;
    case 4: s.ToHero = pf::ParseLeadingInt(value); break;
    case 5: s.Coll = pf::ParseLeadingInt(value); break;
    case 6: s.Follow = pf::ParseLeadingInt(value); break;
    case 7: s.AI = pf::ToInt(pf::ParseLeadingFloat(value)); break;
    case 8: s.Mass = pf::ParseLeadingFloat(value); break;
    case 9: s.Maxs = pf::ParseLeadingFloat(value); break;
    case 10: s.HP = pf::ParseLeadingInt(value); break;
    case 11: s.Shot = pf::ParseLeadingInt(value); break;
    default: break;
  }
}

}  // namespace

// Clears the entries in place; the table sizes and SubjectImageCount stay as they are.
int32_t FreeSubjectImages() {
  for (pf::Picture& p : SubjectImages) p = nullptr;
  for (int32_t& f : SubjectFrames) f = 0;
  return 0;
}

int32_t LoadSubjectImages() {
  FreeSubjectImages();
  const std::string folder = CurrentWorldFolder() + "\\subj\\";
  SubjectImageCount = ReadCountFile(folder);
  // One entry more than the count lets picture numbers 1..count serve as indexes; entry 0 stays
  // empty.
  SubjectImages.assign(static_cast<size_t>(SubjectImageCount) + 1, nullptr);
  SubjectFrames.assign(static_cast<size_t>(SubjectImageCount) + 1, 0);
  for (const auto& script : ScriptList) {
    if (!LabelBeginsWith(*script, "art")) continue;
    for (size_t line = 1; line <= 24; ++line) {
      const int32_t n = pf::ParseLeadingInt(script->name[line]);
      // A 0 ends the list, while a number out of range skips just its own line.
      if (n == 0) break;
      if (n < 1 || n > SubjectImageCount) {
        std::printf("world: subject picture %d is beyond the %d of the world; skipped\n", n,
                    SubjectImageCount);
        continue;
      }
      const std::string base = folder + std::to_string(n);
      FramedPicture p = LoadFramedPicture(base + ".png", base + ".dat");
      if (!p.picture) continue;
      SubjectImages[n] = p.picture;
      // Holds the index of the last frame, not the count: a strip of 8 frames gives 7.
      SubjectFrames[n] = p.strip ? p.info.count - 1 : 0;
    }
    break;  // only the first "art" script
  }
  return 0;
}

int32_t ApplySubjectInit() {
  for (const auto& script : ScriptList) {
    if (!LabelBeginsWith(*script, "init")) continue;
    for (size_t line = 1; line <= 24; ++line) {
      const std::vector<std::string> fields = SplitFields(script->name[line]);
      if (fields.empty()) continue;
      // Every subject of that name gets the values, and a later line for the same name overwrites
      // an earlier one.
      for (const auto& s : SubjectList) {
        if (s->name != fields[0]) continue;
        // k counts from 1 and field 1 is the name. "bat/0.2/1/" therefore sets AnimSp and AnimTip
        // and leaves the other settings alone.
        for (size_t k = 2; k <= fields.size() && k <= 11; ++k) ApplyField(*s, k, fields[k - 1]);
      }
    }
  }
  return 0;
}

int32_t FreeMonsterImages() {
  for (int32_t slot = 1; slot <= kMonsterSlots; ++slot) {
    if (EnemyImageNames[slot] == EnemyLoadedNames[slot]) continue;
    EnemyImages[slot] = nullptr;
    EnemyMaxFrames[slot] = 0;
    EnemyAnimModes[slot] = 0;
    EnemyLoadedNames[slot] = "no image!";
  }
  return 0;
}

int32_t LoadMonsterImages() {
  FreeMonsterImages();
  const std::string folder = CurrentWorldFolder() + "\\monstr\\";
  for (int32_t slot = 1; slot <= kMonsterSlots; ++slot) {
    // This is a reference, so the fallback below changes name too.
    const std::string& name = EnemyImageNames[slot];
    if (name == EnemyLoadedNames[slot]) continue;
    FramedPicture p;
    if (IsSafeDataName(name)) p = LoadFramedPicture(folder + name + ".png", folder + name + ".dat");
    if (p.picture) {
      EnemyImages[slot] = p.picture;
      EnemyMaxFrames[slot] = p.strip ? p.info.count - 1 : 0;
      EnemyAnimModes[slot] = p.strip ? p.info.mode : -1;
    } else {
      // Drawn as the hero's box; the name makes the next level try again.
      EnemyImageNames[slot] = "absolute no image!";
      EnemyImages[slot] = HeroCollisionImage;
      EnemyMaxFrames[slot] = 0;
      EnemyAnimModes[slot] = -1;
    }
    // After a failure both names match, so the hero's box stays until one of the two names
    // changes.
    EnemyLoadedNames[slot] = EnemyImageNames[slot];
  }
  return 0;
}
