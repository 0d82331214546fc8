/*
 * Checks the start values of the plain record types and the behaviour of the global SignList. The
 * sign tests call ResetGameState first, because Sign::Create appends to that shared list and takes
 * the tip from the global NextSignTip. Sign::ALLDestroy empties the list again, even from inside a
 * loop over it.
 */
#include "frame/records.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/game_state.h"

namespace {

TEST(Records, FreshRecordsAreZeroAndEmpty) {
  SCType script;
  for (const auto& line : script.name) EXPECT_EQ(line, "");
  EXPECT_EQ(script.name.size(), 25u);

  WSType progress;
  EXPECT_EQ(progress.world, "");
  ASSERT_EQ(progress.secret.size(), 101u);
  ASSERT_EQ(progress.isle.size(), 101u);
  ASSERT_EQ(progress.GLOB.size(), 101u);
  for (int i = 0; i < 101; ++i) {
    EXPECT_EQ(progress.secret[i], 0);
    EXPECT_EQ(progress.isle[i], 0);
    EXPECT_EQ(progress.GLOB[i], 0);
  }

  TXType game;
  PTType world;
  ASSERT_EQ(game.mass.size(), 31u);
  ASSERT_EQ(world.mass.size(), 31u);
  for (int i = 0; i < 31; ++i) {
    EXPECT_EQ(game.mass[i], "");
    EXPECT_EQ(world.mass[i], "");
  }

  SbType subject;
  EXPECT_EQ(subject.image, nullptr);
  EXPECT_EQ(subject.Maxs, 0.0f);
  EXPECT_EQ(subject.SCALE_X, 0.0f);
  EXPECT_EQ(subject.AREAIGNORE, 0);

  IType item;
  EXPECT_EQ(item.kind, "");
  EXPECT_EQ(item.x, 0.0f);
  EXPECT_EQ(item.on_num, 0);
  EType enemy;
  EXPECT_EQ(enemy.hp, 0);
  EXPECT_EQ(enemy.freeze, 0);
  ZType zone;
  EXPECT_EQ(zone.dist, 0.0f);
  PersType pers;
  EXPECT_EQ(pers.WORLD, "");
  EXPECT_EQ(pers.GET_BAGAGE, 0);
}

// NextSignTip is read at the moment of the Create call and is not used up by it: the second and
// third sign both get the 5 set before them, hence the tips 2, 5, 5.
TEST(Sign, CreateAppendsInCallOrderWithTheNextTip) {
  ResetGameState();
  NextSignTip = 2;
  EXPECT_EQ(Sign::Create(10, 20, 1), 0);
  NextSignTip = 5;
  Sign::Create(30, 40, 2);
  Sign::Create(50, 60, 3);
  std::vector<int32_t> stages, tips;
  for (auto& s : SignList) {
    stages.push_back(s->stage);
    tips.push_back(s->tip);
    EXPECT_EQ(s->open, 0);
  }
  EXPECT_EQ(stages, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(tips, (std::vector<int32_t>{2, 5, 5}));
  EXPECT_EQ(SignList.First()->x, 10);
  EXPECT_EQ(SignList.First()->y, 20);
  EXPECT_EQ(SignList.First()->Draw(7), 0);

  EXPECT_EQ(Sign::ALLDestroy(), 0);
  EXPECT_TRUE(SignList.Empty());
  EXPECT_EQ(Sign::ALLDestroy(), 0);  // on an empty list: nothing happens
  EXPECT_TRUE(SignList.Empty());
}

// The list must stay walkable while its signs are destroyed: the first visit empties it, so the
// loop has to end with visits at 1 instead of going on to the second and third sign.
TEST(Sign, AllDestroyDuringAWalkOfTheSigns) {
  ResetGameState();
  for (int i = 1; i <= 3; ++i) Sign::Create(0, 0, i);
  int visits = 0;
  for (auto& s : SignList) {
    (void)s;
    ++visits;
    Sign::ALLDestroy();
  }
  EXPECT_EQ(visits, 1);
  EXPECT_TRUE(SignList.Empty());
}

}  // namespace
