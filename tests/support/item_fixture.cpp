/*
 * Fills the global item, record, zone and area lists for item tests and reads back what a pass
 * left in the lists, the particles and the sound log. A live item and its level record are
 * separate objects that agree only in position, kind and id, so a test that needs both uses
 * AddRecordedItem. Pass runs the item update once under a chosen use key and then moves the clock
 * on.
 */
#include "support/item_fixture.h"

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "play/items.h"
#include "support/menu_fixture.h"
#include "support/saves_fixture.h"

namespace testsupport {

void ItemTest::SetUp() {
  HeroTest::SetUp();
  RectBoxImage = pf::CreatePicture(50, 50);
  BigBoxImage = pf::CreatePicture(100, 100);
  LoadTestSounds();
  // Empties the log after the setup, so that counts cover the test's own sounds.
  ClearSounds();
}

void ItemTest::TearDown() {
  RectBoxImage = nullptr;
  BigBoxImage = nullptr;
  HeroTest::TearDown();
}

std::shared_ptr<IType> ItemTest::AddItem(int32_t tip, float x, float y, int32_t id) {
  auto item = std::make_shared<IType>();
  item->tip = tip;
  item->x = x;
  item->y = y;
  // The whole-number position is cut toward zero: x = 120.7 gives idx 120, while x keeps its
  // fraction.
  item->idx = static_cast<int32_t>(x);
  item->idy = static_cast<int32_t>(y);
  item->idtip = tip;
  item->id = id;
  if (tip >= ItemKind::Door && tip <= ItemKind::Door + 4) item->kind = "door";
  if (tip == ItemKind::Lock || tip == ItemKind::Key) item->anim = 1;
  UseList.Append(item);
  return item;
}

std::shared_ptr<RIType> AddItemRecord(int32_t tip, int32_t x, int32_t y, int32_t id, int32_t area) {
  auto r = std::make_shared<RIType>();
  r->tip = tip;
  r->x = x;
  r->y = y;
  r->id = id;
  r->Area = area;
  UseRecordList.Append(r);
  return r;
}

std::shared_ptr<RIType> ItemTest::AddRecord(int32_t tip, int32_t x, int32_t y, int32_t id,
                                            int32_t area) {
  return AddItemRecord(tip, x, y, id, area);
}

std::shared_ptr<IType> ItemTest::AddRecordedItem(int32_t tip, int32_t x, int32_t y, int32_t id) {
  AddRecord(tip, x, y, id);
  // The coordinates go to float and back to int inside AddItem, so for level-sized values idx and
  // idy equal the record's x and y.
  return AddItem(tip, static_cast<float>(x), static_cast<float>(y), id);
}

std::shared_ptr<ZType> ItemTest::AddZone(int32_t tip, int32_t x, int32_t y, int32_t id,
                                         int32_t area) {
  auto z = std::make_shared<ZType>();
  z->tip = tip;
  z->x = x;
  z->y = y;
  z->id = id;
  z->Area = area;
  TriggerList.Append(z);
  return z;
}

void ItemTest::AddArea(int32_t n, int32_t x, int32_t size) {
  auto a = std::make_shared<SType>();
  a->n = n;
  a->x = x;
  a->size = size;
  AreaList.Append(a);
}

int32_t ItemTest::Particles(int32_t kind) {
  int32_t n = 0;
  for (const auto& p : ParticleList) n += p->tip == kind ? 1 : 0;
  return n;
}

int32_t ItemTest::TimesPlayed(const std::string& effect) {
  // The leading backslash makes the whole file name count: "jump" does not match "\bigjump.ogg". A
  // name without a sound gives "\.ogg", so a misspelt effect shows up as zero plays, not as an
  // error.
  const std::string file = "\\" + SfxFile(effect) + ".ogg";
  int32_t n = 0;
  for (const auto& e : pf::headless::SoundLog())
    if (e.type == pf::headless::SoundEvent::Play && e.source.ends_with(file)) ++n;
  return n;
}

bool ItemTest::Played(const std::string& effect) { return TimesPlayed(effect) > 0; }

void ItemTest::ClearSounds() { pf::headless::ClearSoundLog(); }

void ItemTest::Pass(bool use) {
  // Written on each pass, so a press from an earlier pass does not carry over.
  HitUse = use ? 1 : 0;
  UpdateItems();
  pf::SetManualTime(pf::MilliSecs() + 200);
}

bool ItemTest::InUseList(const std::shared_ptr<IType>& item) { return UseList.Contains(item); }
bool ItemTest::InRecords(const std::shared_ptr<RIType>& record) {
  return UseRecordList.Contains(record);
}

}  // namespace testsupport
