/*
 * Checks the game's global state: ResetGameState has to bring values, arrays, pictures and object
 * lists back to their start, and ElementAt has to refuse an index outside an array. The tests
 * change the globals directly, reset them and compare. Since this state is shared by the whole
 * test program, tests that need a known start call the reset first.
 */
#include "frame/game_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Not every start value is zero: positions, tints, oxygen and the "none" values of -1 have their
// own defaults, which a plain clearing would miss.
TEST(GameState, ResetRestoresStartValues) {
  HeroX = 12.0f;
  HeroY = 5.0f;
  CurrentWorld = 3;
  TintRed = 10;
  TintGreen = 11;
  TintBlue = 12;
  SkillKungFu = 4;
  MaxOxygen = 100;
  HideSystemCursor = 0;
  CurrentTrack = 7;
  Lives = 3;
  PlayerName = "Ann";
  ScreenName = "game";
  UIScale = 0.625f;
  // The arrays are touched at a high index, here the last of SceneFlags, so a reset that stopped
  // short would be noticed.
  SceneFlags[249] = 1;
  WorldTable[19][1] = "w";
  HeroAnimTable[100][30] = 9;
  ImageLib[3][200] = pf::CreatePicture(4, 4);
  BlobImages.resize(5);
  SubjectFrames.assign(3, 2);
  ScriptLocals[100] = -8;

  ResetGameState();

  EXPECT_EQ(HeroX, 300.0f);
  EXPECT_EQ(HeroY, 0.0f);
  EXPECT_EQ(CurrentWorld, -1);
  EXPECT_EQ(TintRed, 255);
  EXPECT_EQ(TintGreen, 255);
  EXPECT_EQ(TintBlue, 255);
  EXPECT_EQ(SkillKungFu, 1);
  EXPECT_EQ(MaxOxygen, 900);
  EXPECT_EQ(HideSystemCursor, 1);
  EXPECT_EQ(CurrentTrack, -1);
  EXPECT_EQ(Lives, 0);
  EXPECT_EQ(PlayerName, "");
  EXPECT_EQ(ScreenName, "");
  EXPECT_EQ(UIScale, 0.0f);
  EXPECT_EQ(SceneFlags[249], 0);
  EXPECT_EQ(WorldTable[19][1], "");
  EXPECT_EQ(HeroAnimTable[100][30], 0);
  EXPECT_EQ(ImageLib[3][200], nullptr);
  EXPECT_TRUE(BlobImages.empty());
  EXPECT_TRUE(SubjectFrames.empty());
  EXPECT_EQ(ScriptLocals[100], 0);
}

TEST(GameState, ResetEmptiesEveryList) {
  WallList.Append(std::make_shared<WType>());
  UseRecordList.Append(std::make_shared<RIType>());
  ParticleList.Append(std::make_shared<PType>());
  SignList.Append(std::make_shared<Sign>());
  GameTextSets.Append(std::make_shared<TXType>());
  WorldTextSets.Append(std::make_shared<PTType>());
  PersList.Append(std::make_shared<PersType>());
  ResetGameState();
  EXPECT_TRUE(WallList.Empty());
  EXPECT_TRUE(UseRecordList.Empty());
  EXPECT_TRUE(ParticleList.Empty());
  EXPECT_TRUE(SignList.Empty());
  EXPECT_TRUE(GameTextSets.Empty());
  EXPECT_TRUE(WorldTextSets.Empty());
  EXPECT_TRUE(PersList.Empty());
}

TEST(GameState, ResetDuringAWalkEndsTheWalk) {
  ResetGameState();
  for (int i = 0; i < 3; ++i) EnemyList.Append(std::make_shared<EType>());
  int visits = 0;
  for (auto& e : EnemyList) {
    (void)e;
    ++visits;
    // Empties the list that is being walked. The loop has to end after the first of the three
    // enemies instead of stepping into released entries.
    ResetGameState();
  }
  EXPECT_EQ(visits, 1);
}

TEST(GameState, ElementAtChecksTheRange) {
  ResetGameState();
  EXPECT_EQ(ElementAt(SceneFlags, -1), nullptr);
  // 250 is the length, one past the last valid index 249.
  EXPECT_EQ(ElementAt(SceneFlags, 250), nullptr);
  ASSERT_NE(ElementAt(SceneFlags, 249), nullptr);
  *ElementAt(SceneFlags, 249) = 1;
  EXPECT_EQ(SceneFlags[249], 1);
  EXPECT_EQ(ElementAt(BlobImages, 0), nullptr);  // sized by the world loader
  ResetGameState();
}

}  // namespace
