/*
 * Builds a small fixed level straight in the global lists, with no level file read. Enemies,
 * items, walls and backs are stored twice, as a live object and as a record, since entering an
 * area rebuilds the live lists from the records; the two copies must agree. SetUp runs the script
 * set-up first, then fills bounds and pictures before the objects that use them.
 */
#include "support/word_fixture.h"

#include "platform/gfx.h"
#include "play/wall_index.h"
#include "play/zones.h"
#include "support/game_fixture.h"
#include "world/area.h"

namespace testsupport {

namespace {

void AddArea(int32_t x, int32_t n) {
  auto a = std::make_shared<SType>();
  a->x = x;
  a->y = 232;
  a->size = 1024;
  a->n = n;
  AreaList.Append(std::move(a));
}

// Health equals the slot number, in step with the EnemyHp table that SetUp fills: an enemy of slot
// 3 starts with 3. The record carries no health of its own here.
void AddEnemy(int32_t tip, int32_t x, int32_t y) {
  auto e = std::make_shared<EType>();
  e->tip = tip;
  e->x = static_cast<float>(x);
  e->y = static_cast<float>(y);
  e->hp = tip;
  EnemyList.Append(std::move(e));
  auto r = std::make_shared<REType>();
  r->tip = tip;
  r->x = static_cast<float>(x);
  r->y = static_cast<float>(y);
  r->Area = 1;
  EnemyRecordList.Append(std::move(r));
}

void AddSubject(const std::string& name, float x, float y, int32_t area) {
  auto s = std::make_shared<SbType>();
  s->name = name;
  s->x = x;
  s->y = y;
  s->Area = area;
  s->SCALE_X = s->SCALE_Y = 1.0f;
  // Picture 2 is taken at the time of the call, so SubjectImages must be filled before the first
  // subject is added.
  s->image = SubjectImages[2];
  SubjectList.Append(std::move(s));
}

void AddItem(const std::string& name, int32_t tip, int32_t x, int32_t y) {
  auto i = std::make_shared<IType>();
  i->name = name;
  i->tip = tip;
  i->x = static_cast<float>(x);
  i->y = static_cast<float>(y);
  UseList.Append(std::move(i));
  auto r = std::make_shared<RIType>();
  r->name = name;
  r->tip = tip;
  r->x = x;
  r->y = y;
  r->Area = 1;
  UseRecordList.Append(std::move(r));
}

void AddWall(const std::string& name, int32_t tip, int32_t x, int32_t y) {
  auto w = std::make_shared<WType>();
  w->name = name;
  w->tip = tip;
  w->x = static_cast<float>(x);
  w->y = static_cast<float>(y);
  WallList.Append(std::move(w));
  // The list is changed directly here, so the wall index has to be told, or look-ups could work
  // from the walls as they were before.
  NoteWallsChanged();
  auto r = std::make_shared<RWType>();
  r->name = name;
  r->tip = tip;
  r->x = x;
  r->y = y;
  r->Area = 1;
  WallRecordList.Append(std::move(r));
}

void AddBack(int32_t tip, int32_t x, int32_t y) {
  auto b = std::make_shared<BType>();
  b->tip = tip;
  b->x = static_cast<float>(x);
  b->y = static_cast<float>(y);
  BackList.Append(std::move(b));
  auto r = std::make_shared<RBType>();
  r->tip = tip;
  r->x = x;
  r->y = y;
  r->Area = 1;
  BackRecordList.Append(std::move(r));
}

void AddParticle(int32_t tip, float x, float y) { PutParticle(tip, x, y); }

void AddZone(int32_t tip, int32_t id, int32_t x, int32_t y, int32_t area) {
  auto z = std::make_shared<ZType>();
  z->tip = tip;
  z->id = id;
  z->x = x;
  z->y = y;
  z->Area = area;
  TriggerList.Append(std::move(z));
}

}  // namespace

void WordFixtureTest::SetUp() {
  ScriptTest::SetUp();
  AddArea(0, 1);
  // Starts at -1124 and is 1024 wide, so it ends at -100 and leaves a gap of 100 before area 1 at
  // 0.
  AddArea(-1124, 2);
  CurrentArea = 1;
  AreaLeft = 0;
  AreaRight = 1024;
  AreaTop = 232;
  AreaBottom = 1000;
  HeroX = 100.0f;
  HeroY = 100.0f;
  for (int32_t k = 0; k < 6; ++k) EnemyHp[static_cast<size_t>(k)] = k;

  SubjectImageCount = 2;
  // Entry 0 is an empty picture because subject pictures count from 1; the count of 2 leaves it
  // out, and SubjectFrames uses the same indexes.
  SubjectImages = {pf::Picture(), pf::CreatePicture(8, 8, 4), pf::CreatePicture(8, 8, 6)};
  SubjectFrames = {0, 4, 6};

  AddEnemy(2, 130, 140);
  AddEnemy(2, 200, 300);
  AddEnemy(3, 400, 500);
  AddSubject("v", 300.0f, 300.0f, 1);
  AddSubject("v", -500.0f, 300.0f, 2);
  AddSubject("u", 320.0f, 300.0f, 1);
  AddItem("c", 26, 300, 400);
  AddItem("d", 27, 350, 400);
  // Its x of 1100 lies past AreaRight (1024), yet its record still says area 1.
  AddItem("j", 26, 1100, 400);
  AddWall("w", 16, 500, 900);
  AddWall("x", 17, 550, 900);
  AddBack(7, 600, 800);
  AddBack(8, 650, 800);
  AddParticle(9, 700.0f, 700.0f);
  AddParticle(10, 750.0f, 700.0f);
  AddZone(ZoneKind::TeleportPoint, 3, 100, 200, 1);
  AddZone(ZoneKind::TeleportPoint, 3, 150, 250, 1);
  AddZone(ZoneKind::TeleportPoint, 3, -400, 300, 2);
  AddZone(ZoneKind::TeleportPoint, 4, 800, 600, 1);
  AddZone(ZoneKind::TeleportPoint, 4, 850, 650, 1);
  AddZone(ZoneKind::Mover, 2, 100, 0, 1);
  AddZone(ZoneKind::Mover, 2, 100, 600, 1);

  auto talk = std::make_shared<PTType>();
  talk->name = "talk";
  talk->mass[4] = "Old Thornback";
  WorldTextSets.Append(std::move(talk));
}

// The x of -600 falls inside area 2 (-1124 to -100), so the first EnterArea leaves area 1 and the
// second, with the old x back, returns to it. The hero must stand outside area 2 at the call, or
// the first step would change nothing.
void WordFixtureTest::ReenterArea() {
  const float x = HeroX;
  HeroX = -600.0f;
  EnterArea();
  HeroX = x;
  EnterArea();
}

}  // namespace testsupport
