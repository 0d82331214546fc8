#include "world/level_setup.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "platform/gfx.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "play/collision.h"
#include "world/area.h"
#include "support/ogg_writer.h"
#include "support/world_fixture.h"
#include "world/level_file.h"
#include "world/world_loader.h"

namespace {

using testsupport::LevelSource;

template <typename T>
std::vector<std::shared_ptr<T>> All(ObjectList<T>& list) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& p : list) out.push_back(p);
  return out;
}

class LevelSetupTest : public testsupport::WorldTest {};

TEST_F(LevelSetupTest, ContentsOnContainersAreMergedIn) {
  // The hero's box is 40 x 60; with margin 8 two boxes touch within 32 in x.
  LevelSource level;
  level.Item(8, 100, 100)                  // chest with a coin on it
      .Item(27, 120, 100)                  // coin, touching the chest
      .Item(8, 300, 100)                   // chest with a grey key
      .Item(39, 300, 130, 0)               // key, colour 0
      .Item(17, 500, 100)                  // cloud with a blue key
      .Item(39, 510, 100, 2)               // key, colour 2
      .Item(8, 700, 100)                   // two chests under one super item
      .Item(8, 760, 100)
      .Item(53, 730, 100, 5)               // super item 5, touches both
      .Item(8, 900, 100)                   // chest with nothing on it
      .Item(26, 2000, 100)                 // coin far from everything
      .Item(7, 910, 100);                  // a fairy is no content
  WriteLevel(1, level);
  LoadLevel(1);

  auto records = All(UseRecordList);
  std::vector<std::pair<int32_t, int32_t>> kindAndContent;
  for (const auto& r : records) kindAndContent.push_back({r->tip, r->trig2});
  ASSERT_EQ(records.size(), 8u);
  EXPECT_EQ(kindAndContent[0], std::make_pair(8, 27));
  EXPECT_EQ(kindAndContent[1], std::make_pair(8, 39));
  EXPECT_EQ(kindAndContent[2], std::make_pair(17, 41));
  EXPECT_EQ(kindAndContent[3], std::make_pair(8, 58));
  EXPECT_EQ(kindAndContent[4], std::make_pair(8, 58));
  EXPECT_EQ(records[5]->tip, 8);
  EXPECT_GE(records[5]->trig2, 26);  // keeps the coin or fruit of the loader
  EXPECT_LE(records[5]->trig2, 35);
  EXPECT_EQ(records[6]->tip, 26);
  EXPECT_EQ(records[7]->tip, 7);
  // The live chest carries its content.
  EXPECT_EQ(UseList.First()->trig2, 27);
}

TEST_F(LevelSetupTest, MoverZonesPointAtTheNextOfTheirGroup) {
  LevelSource level;
  level.Zone(31, 100, 0, 3)     // a: linked to c
      .Zone(31, 50, 50, 4)      // b: the only one of group 4
      .Zone(31, 100, 600, 3)    // c: linked to d
      .Zone(31, 700, 600, 3);   // d: the last of group 3
  WriteLevel(1, level);
  LoadLevel(1);
  auto zones = All(TriggerList);
  ASSERT_EQ(zones.size(), 4u);
  EXPECT_EQ(zones[0]->ang, 180);  // arc tangent of 0 over -600
  EXPECT_FLOAT_EQ(zones[0]->dist, 10.0f);
  EXPECT_EQ(zones[1]->ang, 0);
  EXPECT_EQ(zones[1]->dist, 0.0f);
  EXPECT_EQ(zones[2]->ang, -90);  // dx -600, dy 0
  EXPECT_FLOAT_EQ(zones[2]->dist, 10.0f);
  EXPECT_EQ(zones[3]->ang, 0);

  // A run time of 0 or less counts as one frame.
  SpeedOn[3] = 0;
  LinkMoverZones();
  EXPECT_FLOAT_EQ(zones[0]->dist, 600.0f);
  SpeedOn[3] = -5;
  LinkMoverZones();
  EXPECT_FLOAT_EQ(zones[2]->dist, 600.0f);
}

TEST_F(LevelSetupTest, HeroIsPlacedByTheWayTheLastLevelWasLeft) {
  LevelSource level;
  level.Item(1, 300, 100)                 // start: (300, 127)
      .Item(9, 800, 200, 1)               // exit item back to level 1
      .Item(9, 820, 200, 0)               // an exit with id 0 never counts
      .Item(9, -2000, 200, 7)             // exit to level 7, in area 3
      .Item(42, 700, 300)                 // vehicle stop
      .Item(42, 650, 310)                 // a second stop: the last wins
      .Zone(29, 600, 150, 1)              // exit door back to level 1
      .Zone(29, 610, 150, 0);
  level.areas = {"a", "b", "c"};
  WriteLevel(2, level);

  struct Case {
    int32_t lastWay;
    int32_t from;
    float x, y;
  };
  const Case cases[] = {
      {1, 1, 800, 200}, {2, 1, 600, 150}, {0, 1, 650, 310},
      {-1, 1, 300, 127}, {3, 1, 300, 127},
      {1, 7, 300, 127},  // its exit lies in another area
      {2, 9, 300, 127},
  };
  for (const Case& c : cases) {
    LastWay = c.lastWay;
    LevelNumber = c.from;
    LoadLevel(2);
    EXPECT_EQ(HeroX, c.x) << c.lastWay << " from " << c.from;
    EXPECT_EQ(HeroY, c.y) << c.lastWay << " from " << c.from;
    EXPECT_EQ(CameraCentreX, HeroX);
    EXPECT_EQ(CameraCentreY, HeroY - 600.0f);
  }
}

TEST_F(LevelSetupTest, HeroFacesTheMiddleOfTheArea) {
  const std::pair<int32_t, int32_t> cases[] = {{100, 1}, {511, 1}, {512, -1}, {900, -1}};
  for (auto [x, dir] : cases) {
    LevelSource level;
    level.Item(1, x, 0);
    WriteLevel(1, level);
    LoadLevel(1);
    EXPECT_EQ(HeroDir, dir) << x;
  }
}

TEST_F(LevelSetupTest, GoalCountByQuest) {
  struct Case {
    const char* what;
    LevelSource level;
    int32_t quest;
    int32_t left;
  };
  LevelSource fairies;
  fairies.Item(7, 10, 0).Item(7, 20, 0).Item(7, 30, 0, 1).Item(7, -2000, 0).Item(26, 40, 0);
  fairies.areas = {"a", "b"};
  LevelSource coins = fairies;
  coins.Item(27, 50, 0).Item(30, 60, 0).Item(31, 70, 0).Item(28, -1500, 0).Zone(16, 0, 0, 1);
  LevelSource enemies;
  enemies.Zone(16, 0, 0, 5).Zone(16, 0, 0, 2).Zone(16, -2000, 0, 3);  // the last of area 1 wins
  enemies.slots[1].contact = 4;
  enemies.slots[2].contact = 5;
  enemies.slots[3].contact = 3;
  enemies.enemies = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {1, -2000, 0}};
  enemies.areas = {"a", "b"};
  LevelSource bosses = enemies;
  bosses.Zone(16, 0, 0, 3);
  const Case cases[] = {
      {"fairies of id 0 in area 1", fairies, 0, 2},
      {"coins of area 1", coins, 1, 3},
      {"stompable enemies", enemies, 2, 2},
      {"bosses are not counted", bosses, 3, 0},
  };
  for (const Case& c : cases) {
    WriteLevel(1, c.level);
    LoadLevel(1);
    EXPECT_EQ(QuestMode, c.quest) << c.what;
    EXPECT_EQ(FairiesLeft, c.left) << c.what;
  }
}

TEST_F(LevelSetupTest, TilePicturesOfTheLevelAreLoadedOverTheWholeRange) {
  WritePng("world/main/tile/3.png", 64, 64);
  WritePng("world/main/btile/5.png", 32, 32);
  ImageLib[1][200] = pf::CreatePicture(1, 1);
  ImageLib[2][0] = pf::CreatePicture(1, 1);
  ImageLib[3][26] = pf::CreatePicture(1, 1);  // use slots are not tiles
  const pf::Picture slot = ImageLib[3][26];
  LevelSource level;
  level.walls.push_back({3, 0, 0, 0, 0, 0, ""});
  level.walls.push_back({3, 64, 0, 0, 0, 0, ""});
  level.walls.push_back({4, 0, 0, 0, 0, 0, ""});
  level.backs = {{5, 0, 0}};
  WriteLevel(1, level);
  LoadLevel(1);
  EXPECT_EQ(pf::PictureWidth(ImageLib[1][3]), 64);
  EXPECT_EQ(ImageLib[1][4], nullptr);
  EXPECT_EQ(pf::PictureWidth(ImageLib[2][5]), 32);
  EXPECT_EQ(ImageLib[1][200], nullptr);
  EXPECT_EQ(ImageLib[2][0], nullptr);
  EXPECT_EQ(ImageLib[3][26], slot);
}

TEST_F(LevelSetupTest, LoadingALevelDecodesNoneOfItsMusic) {
  const std::vector<uint8_t> ogg =
      testsupport::EncodeOggVorbis(testsupport::SineTone(440, 44100, 44100, 2), 2, 44100);
  LevelSource level;
  for (int id = 2; id <= 20; ++id) {
    Write("world/main/music/music " + std::to_string(id) + ".ogg", std::string(ogg.begin(), ogg.end()));
    level.Zone(13, 0, 0, id);
  }
  level.areas = {"a"};
  WriteLevel(1, level);
  const int64_t decodedBefore = pf::detail::StreamBlocksDecoded();
  LoadLevel(1);
  EXPECT_EQ(pf::detail::StreamBlocksDecoded(), decodedBefore);
  for (int id = 2; id <= 20; ++id) {
    const pf::Sound& track = MusicTracks[static_cast<size_t>(id)];
    ASSERT_NE(track, nullptr) << id;
    EXPECT_TRUE(track->samples.empty()) << id;
  }
}

TEST_F(LevelSetupTest, MusicAndBacksThatTheZonesName) {
  const std::vector<uint8_t> ogg =
      testsupport::EncodeOggVorbis(testsupport::SineTone(440, 4410, 44100, 1), 1, 44100);
  Write("world/main/music/music 4.ogg", std::string(ogg.begin(), ogg.end()));
  Write("world/main/music/music 6.ogg", std::string(ogg.begin(), ogg.end()));
  WritePng("world/main/back/back2.jpg", 16, 16);  // chosen by its bytes
  WritePng("world/main/back/back3.jpg", 16, 16);

  LevelSource first;
  first.Zone(13, 0, 0, 4).Zone(13, 0, 0, 6).Zone(14, 0, 0, 2).Zone(14, -2000, 0, 3);
  first.areas = {"a", "b"};
  WriteLevel(1, first);
  LoadLevel(1);
  ASSERT_NE(MusicTracks[4], nullptr);
  ASSERT_NE(MusicTracks[6], nullptr);
  ASSERT_NE(BackImages[2], nullptr);
  ASSERT_NE(BackImages[3], nullptr);
  EXPECT_EQ(BackMode, 2);        // the zone of the entered area
  EXPECT_EQ(LoadProgress, 100);  // the bar is full

  const pf::Sound keptTrack = MusicTracks[4];
  const pf::Picture keptBack = BackImages[2];
  MusicTracks[0] = MusicTracks[6];  // menu and game-over music stay
  MusicTracks[1] = MusicTracks[6];
  LevelSource second;
  second.Zone(13, 0, 0, 4).Zone(14, 0, 0, 2).Zone(14, 0, 0, 9);
  WriteLevel(2, second);
  LoadLevel(2);
  EXPECT_EQ(MusicTracks[4], keptTrack);  // still wanted: not reloaded
  EXPECT_EQ(MusicTracks[6], nullptr);
  EXPECT_NE(MusicTracks[0], nullptr);
  EXPECT_NE(MusicTracks[1], nullptr);
  EXPECT_EQ(BackImages[2], keptBack);
  EXPECT_EQ(BackImages[3], nullptr);
  EXPECT_EQ(BackImages[9], nullptr);  // no such file
}

}  // namespace

namespace {

// The merge and the group pass place each box once and search sorted boxes;
// on crowded random layouts they must give what the plain walk over every
// pair gives.
TEST_F(LevelSetupTest, MergeOfACrowdedLevelMatchesThePairWalk) {
  pf::SeedRnd(99);
  const int32_t kinds[] = {8, 17, 24, 43, 26, 31, 39, 53, 11, 12, 7, 40};
  for (int round = 0; round < 20; ++round) {
    UseRecordList.Clear();
    std::vector<RIType> copy;
    for (int i = 0; i < 120; ++i) {
      auto r = std::make_shared<RIType>();
      r->tip = kinds[pf::Rand(0, 11)];
      r->x = pf::Rand(-300, 300);
      r->y = pf::Rand(-100, 100);
      r->id = pf::Rand(0, 2);
      r->trig2 = 1000 + i;
      r->Area = 1;
      UseRecordList.Append(r);
      copy.push_back(*r);
    }
    // The pair walk, as the rule reads.
    std::vector<bool> gone(copy.size(), false);
    for (size_t i = 0; i < copy.size(); ++i) {
      RIType& r = copy[i];
      const bool mergeable = r.tip == 11 || r.tip == 12 || (r.tip >= 26 && r.tip <= 39) || r.tip == 53;
      if (!mergeable) continue;
      bool merged = false;
      for (size_t j = 0; j < copy.size(); ++j) {
        RIType& c = copy[j];
        if (gone[j] || !(c.tip == 8 || c.tip == 17 || c.tip == 24 || c.tip == 43)) continue;
        if (ImagesOverlap(HeroCollisionImage, r.x, r.y, HeroCollisionImage, c.x, c.y, 8) == 0) continue;
        if (r.tip == 39) r.tip = 39 + r.id;
        else if (r.tip == 53) r.tip = 53 + r.id;
        c.trig2 = r.tip;
        merged = true;
      }
      if (merged) gone[i] = true;
    }
    MergeItemsIntoContainers();
    std::vector<RIType> expected;
    for (size_t i = 0; i < copy.size(); ++i)
      if (!gone[i]) expected.push_back(copy[i]);
    auto records = All(UseRecordList);
    ASSERT_EQ(records.size(), expected.size()) << round;
    for (size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i]->tip, expected[i].tip) << round << " " << i;
      EXPECT_EQ(records[i]->trig2, expected[i].trig2) << round << " " << i;
    }
  }
}

TEST_F(LevelSetupTest, GroupsOfACrowdedAreaMatchThePairWalk) {
  pf::SeedRnd(7);
  for (int round = 0; round < 20; ++round) {
    TriggerList.Clear();
    UseRecordList.Clear();
    AreaList.Clear();
    std::vector<std::shared_ptr<ZType>> groups;
    for (int i = 0; i < 30; ++i) {
      auto z = std::make_shared<ZType>();
      z->tip = i % 5 == 0 ? 12 : 33;  // a few zones of another kind in between
      z->x = pf::Rand(0, 800);
      z->y = pf::Rand(0, 200);
      z->id = i + 1;
      z->Area = pf::Rand(1, 2);
      TriggerList.Append(z);
      if (z->tip == 33) groups.push_back(z);
    }
    for (int i = 0; i < 150; ++i) {
      auto r = std::make_shared<RIType>();
      r->tip = 26;
      r->x = pf::Rand(0, 800);
      r->y = pf::Rand(0, 200);
      r->Area = 1;
      UseRecordList.Append(r);
    }
    HeroX = 100.0f;
    EnterArea();
    for (const auto& item : UseList) {
      int32_t expected = 0;
      for (const auto& g : groups)
        if (ImagesOverlap(SensorImage, g->x, g->y, RectBoxImage, pf::ToInt(item->x),
                          pf::ToInt(item->y), 0) != 0)
          expected = g->id;
      EXPECT_EQ(item->on_num, expected) << round;
    }
  }
}

}  // namespace
