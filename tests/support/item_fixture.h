// Items in the hero's world: the touch boxes at the game's sizes (item box
// 50x50, big box 100x100), the game's sounds, and shorthands for live items,
// level records, zones and what the pass left behind.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "frame/records.h"
#include "support/hero_fixture.h"

namespace testsupport {

// Appends a level record of item kind tip at (x, y) in area `area`.
std::shared_ptr<RIType> AddItemRecord(int32_t tip, int32_t x, int32_t y, int32_t id = 0, int32_t area = 1);

class ItemTest : public HeroTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A live item of kind tip at (x, y), made from a record there (idx, idy,
  // idtip); not a record itself.
  static std::shared_ptr<IType> AddItem(int32_t tip, float x, float y, int32_t id = 0);
  // A level record of kind tip at (x, y) in area `area`.
  static std::shared_ptr<RIType> AddRecord(int32_t tip, int32_t x, int32_t y, int32_t id = 0,
                                           int32_t area = 1);
  // Both: the record and the live item made from it.
  static std::shared_ptr<IType> AddRecordedItem(int32_t tip, int32_t x, int32_t y, int32_t id = 0);
  static std::shared_ptr<ZType> AddZone(int32_t tip, int32_t x, int32_t y, int32_t id,
                                        int32_t area);
  // An area n from x with width size.
  static void AddArea(int32_t n, int32_t x, int32_t size);

  // Particles of that kind now in ParticleList.
  static int32_t Particles(int32_t kind);
  // Whether the effect of that name was played since the last ClearSounds.
  static bool Played(const std::string& effect);
  static int32_t TimesPlayed(const std::string& effect);
  static void ClearSounds();
  // One item pass with a press of the use key (HitUse 1) or without (0), then
  // 200 ms so that every effect may sound again.
  static void Pass(bool use = false);
  static bool InUseList(const std::shared_ptr<IType>& item);
  static bool InRecords(const std::shared_ptr<RIType>& record);
};

}  // namespace testsupport
