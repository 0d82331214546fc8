#include "world/level_setup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "frame/game_state.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "play/collision.h"
#include "play/items.h"
#include "play/zones.h"
#include "world/area.h"
#include "world/world_loader.h"
#include "play/wall_index.h"

namespace {

bool IsFile(const std::string& path) { return pf::GetFileType(path) == pf::FileType::File; }

bool IsMergeableContent(int32_t kind) {
  return kind == ItemKind::ExtraLife || kind == ItemKind::Ticket ||
         (kind >= ItemKind::Coin && kind <= ItemKind::Key) || kind == ItemKind::SuperItem;
}

bool IsContainer(int32_t kind) {
  return kind == ItemKind::Chest || kind == ItemKind::Cloud || kind == ItemKind::Blob ||
         kind == ItemKind::Shop;
}

bool IsCoin(int32_t kind) { return kind >= ItemKind::Coin && kind <= ItemKind::Coin + 4; }

}  // namespace

namespace {

// Loads the picture of every tile number that the records name into its
// empty entry of one ImageLib layer. A number whose file is missing is looked
// for once per call: a later record would find the same nothing.
template <typename Records>
void LoadTilePictures(Records& records, int32_t layer, const std::string& folder) {
  std::array<bool, kLastTileNumber + 1> missing{};
  for (const auto& r : records) {
    pf::Picture* entry = ElementAt(ImageLib[layer], r->tip);
    if (entry == nullptr || *entry || missing[static_cast<size_t>(r->tip)]) continue;
    // A missing file loads as an empty picture.
    *entry = pf::LoadPicture(folder + std::to_string(r->tip) + ".png");
    if (!*entry) missing[static_cast<size_t>(r->tip)] = true;
  }
}

}  // namespace

int32_t LoadLevelTiles() {
  for (int32_t layer = 1; layer <= 2; ++layer)
    for (int32_t t = 0; t <= kLastTileNumber; ++t) ImageLib[layer][t] = nullptr;
  DrawLoadingBar(10);
  const std::string folder = CurrentWorldFolder();
  LoadTilePictures(WallRecordList, 1, folder + "\\tile\\");
  DrawLoadingBar(10);
  LoadTilePictures(BackRecordList, 2, folder + "\\btile\\");
  NoteWallsChanged();  // the walls' boxes come from the tile pictures
  DrawLoadingBar(10);
  return 0;
}

int32_t LoadLevelMusicAndBacks() {
  std::array<bool, kLastTrackId + 1> musicWanted{};
  std::array<bool, kLastTrackId + 1> backWanted{};
  LoadProgress = 0;
  DrawLoadingBar(20);
  for (const auto& z : TriggerList) {
    if (z->tip == ZoneKind::Music) {
      if (bool* w = ElementAt(musicWanted, z->id)) *w = true;
    } else if (z->tip == ZoneKind::Background) {
      if (bool* w = ElementAt(backWanted, z->id)) *w = true;
    }
  }
  // Tracks 0 and 1 are the menu and game-over music: never released here.
  for (int32_t t = 2; t <= kLastTrackId; ++t)
    if (!musicWanted[t]) MusicTracks[t] = nullptr;
  for (int32_t b = 1; b <= kLastTrackId; ++b)
    if (!backWanted[b]) BackImages[b] = nullptr;
  DrawLoadingBar(20);
  BackMode = 0;
  const std::string folder = CurrentWorldFolder();
  // An id whose file is missing is looked for once: the next zone with the
  // same id would find the same nothing.
  std::array<bool, kLastTrackId + 1> musicMissing{};
  std::array<bool, kLastTrackId + 1> backMissing{};
  for (const auto& z : TriggerList) {
    if (z->tip == ZoneKind::Music) {
      pf::Sound* track = ElementAt(MusicTracks, z->id);
      if (track == nullptr || *track || musicMissing[static_cast<size_t>(z->id)]) continue;
      const std::string path = folder + "\\music\\music " + std::to_string(z->id) + ".ogg";
      if (!IsFile(path)) {
        musicMissing[static_cast<size_t>(z->id)] = true;
        continue;
      }
      *track = pf::LoadSound(path, true);
      DrawLoadingBar(20);
    } else if (z->tip == ZoneKind::Background) {
      pf::Picture* back = ElementAt(BackImages, z->id);
      if (back == nullptr || *back || backMissing[static_cast<size_t>(z->id)]) continue;
      const std::string path = folder + "\\back\\back" + std::to_string(z->id) + ".jpg";
      if (!IsFile(path)) {
        backMissing[static_cast<size_t>(z->id)] = true;
        continue;
      }
      *back = pf::LoadPicture(path, 0);
      DrawLoadingBar(15);
    }
  }
  DrawLoadingBar(75);
  return 0;
}

int32_t MergeItemsIntoContainers() {
  // Containers never change kind here and contents are never containers, so
  // the containers and their boxes are gathered once. Every box has the size
  // of the hero's box: sorted by their left edge, the containers that can
  // reach a content form one run of that order. Which containers a content
  // touches is all that matters: each of them gets the content's kind, and
  // turning a key or super item into its code gives the same code again.
  struct Container {
    RIType* record;
    TouchBox box;
  };
  std::vector<Container> containers;
  for (const auto& r : UseRecordList)
    if (IsContainer(r->tip)) containers.push_back({r.get(), BoxAt(HeroCollisionImage, r->x, r->y, 8)});
  std::sort(containers.begin(), containers.end(),
            [](const Container& a, const Container& b) { return a.box.left < b.box.left; });
  const int64_t width = containers.empty() ? 0 : containers.front().box.width;
  std::vector<RIType*> touched;
  for (const auto& r : UseRecordList) {
    if (containers.empty()) break;
    if (!IsMergeableContent(r->tip)) continue;
    const TouchBox box = BoxAt(HeroCollisionImage, r->x, r->y, 8);
    auto c = std::lower_bound(containers.begin(), containers.end(), box.left - width,
                              [](const Container& k, int64_t left) { return k.box.left < left; });
    touched.clear();
    for (; c != containers.end() && c->box.left <= box.left + box.width; ++c)
      if (BoxesTouch(box, c->box)) touched.push_back(c->record);
    if (touched.empty()) continue;
    if (r->tip == ItemKind::Key) r->tip = ItemKind::Key + r->id;
    else if (r->tip == ItemKind::SuperItem) r->tip = ItemKind::SuperItem + r->id;
    for (RIType* container : touched) container->trig2 = r->tip;
    UseRecordList.Remove(r);
  }
  EnterArea();
  return 0;
}

int32_t CountLevelGoal() {
  QuestMode = QuestType::Fairies;
  FairiesLeft = 0;
  for (const auto& z : TriggerList)
    if (z->tip == ZoneKind::SetQuest && z->Area == 1) QuestMode = z->id;
  for (const auto& r : UseRecordList) {
    if (r->Area != 1) continue;
    if ((r->tip == ItemKind::Fairy && r->id == 0 && QuestMode == QuestType::Fairies) ||
        (IsCoin(r->tip) && QuestMode == QuestType::Coins))
      ++FairiesLeft;
  }
  if (QuestMode == QuestType::Enemies) {
    for (const auto& e : EnemyRecordList) {
      if (e->Area != 1) continue;
      const int32_t* contact = ElementAt(EnemyColl, e->tip);
      if (contact != nullptr && (*contact == 4 || *contact == 5)) ++FairiesLeft;
    }
  }
  return 0;
}

int32_t LinkMoverZones() {
  std::vector<std::shared_ptr<ZType>> movers;
  for (const auto& z : TriggerList)
    if (z->tip == ZoneKind::Mover) movers.push_back(z);
  for (size_t i = 0; i < movers.size(); ++i) {
    ZType& z = *movers[i];
    for (size_t j = i + 1; j < movers.size(); ++j) {
      const ZType& next = *movers[j];
      if (next.id != z.id) continue;
      const float dx = static_cast<float>(z.x) - static_cast<float>(next.x);
      const float dy = static_cast<float>(z.y) - static_cast<float>(next.y);
      z.ang = pf::ToInt(pf::ATan2D(dx, dy));
      // A run time of 0 or less would divide by nothing: it counts as 1.
      const int32_t* speed = ElementAt(SpeedOn, z.id);
      const int32_t frames = (speed != nullptr && *speed > 0) ? *speed : 1;
      z.dist = std::sqrt(dx * dx + dy * dy) / static_cast<float>(frames);
      break;
    }
  }
  return 0;
}

int32_t PlaceHeroAtEntry() {
  switch (LastWay) {
    case ArrivalWay::ByExitItem:
      for (const auto& i : UseList) {
        if (i->tip == ItemKind::LevelExit && i->id != 0 && i->id == LastLevel) {
          HeroX = i->x;
          HeroY = i->y;
        }
      }
      break;
    case ArrivalWay::ByExitDoor:
      for (const auto& z : TriggerList) {
        if (z->tip == ZoneKind::ExitDoor && z->id != 0 && z->id == LastLevel) {
          HeroX = static_cast<float>(z->x);
          HeroY = static_cast<float>(z->y);
        }
      }
      break;
    case ArrivalWay::Normal:
      for (const auto& i : UseList) {
        if (i->tip == ItemKind::VehicleStop) {
          HeroX = i->x;
          HeroY = i->y;
        }
      }
      break;
    default:
      break;
  }
  return 0;
}
