/*
 * Runs the loaders of subject and monster pictures over small files and scripts, then reads the
 * results from the global tables. ScriptList chooses the subject pictures and sets fields of the
 * subjects in SubjectList, while EnemyImageNames chooses the monster pictures. Scripts, names and
 * files have to be in place before a loader is called. The last test reaches the same steps
 * through LoadLevel.
 */
#include "world/subject_images.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "platform/gfx.h"
#include "play/subjects.h"
#include "support/world_fixture.h"
#include "world/level_file.h"

namespace {

using testsupport::LevelSource;

class SubjectImagesTest : public testsupport::WorldTest {
 protected:
  // The first line is the script's name, which decides whether a loader reads the rest. Lines past
  // the 25th are dropped.
  static void AddScript(std::vector<std::string> lines) {
    auto s = std::make_shared<SCType>();
    for (size_t i = 0; i < lines.size() && i < 25; ++i) s->name[i] = lines[i];
    ScriptList.Append(s);
  }
  static std::shared_ptr<SbType> AddSubject(const std::string& name) {
    auto s = std::make_shared<SbType>();
    s->name = name;
    s->Maxs = 2.0f;
    SubjectList.Append(s);
    return s;
  }
};

TEST_F(SubjectImagesTest, TheFirstArtScriptListsThePictures) {
  Write("world/main/subj/init.dat", "8\n");
  // Each picture is 60 x 20, so the 20 x 20 frames of 5.dat divide it into 60 / 20 = 3.
  // SubjectFrames keeps the last index, 3 - 1 = 2, or 0 without a frame file.
  for (int n : {3, 5, 7, 2}) WritePng("world/main/subj/" + std::to_string(n) + ".png", 60, 20);
  Write("world/main/subj/5.dat", "20\n20\n3\n");
  AddScript({"main", "2 "});
  AddScript({"art", "3 ", "5 ", "", "7 "});
  AddScript({"art2", "2 "});
  // Old pictures in entries 0 to 2, so the null expected in entry 2 also shows that loading drops
  // them. The new size is the count of 8 plus one, which lets a picture number be its own index.
  SubjectImages.assign(3, pf::CreatePicture(1, 1));
  LoadSubjectImages();
  EXPECT_EQ(SubjectImageCount, 8);
  ASSERT_EQ(SubjectImages.size(), 9u);
  ASSERT_EQ(SubjectFrames.size(), 9u);
  EXPECT_EQ(pf::PictureWidth(SubjectImages[3]), 60);
  EXPECT_EQ(SubjectFrames[3], 0);
  EXPECT_EQ(pf::PictureFrames(SubjectImages[5]), 3);
  EXPECT_EQ(SubjectFrames[5], 2);
  EXPECT_EQ(SubjectImages[7], nullptr);  // after the first empty line
  EXPECT_EQ(SubjectImages[2], nullptr);  // only the first art script
}

TEST_F(SubjectImagesTest, ArtNumbersBeyondTheCountAreSkipped) {
  Write("world/main/subj/init.dat", "2\n");
  WritePng("world/main/subj/2.png", 8, 8);
  WritePng("world/main/subj/9.png", 8, 8);
  // The valid 2 stands last to prove that a bad number is skipped without ending the list.
  AddScript({"art", "9 ", "-1 ", "2 "});
  testing::internal::CaptureStdout();
  LoadSubjectImages();
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(SubjectImages.size(), 3u);
  EXPECT_NE(SubjectImages[2], nullptr);
  EXPECT_NE(out.find("subject picture 9"), std::string::npos);
}

TEST_F(SubjectImagesTest, InitLinesSetTheNamedSubjects) {
  auto bob = AddSubject("bob");
  auto bob2 = AddSubject("bob");
  auto ann = AddSubject("ann");
  // After the name come AnimSp, AnimTip, ToHero, Coll, Follow, AI, Mass, Maxs, HP and Shot. The
  // 2.9 for AI is cut to 2, and the surplus 99 is ignored.
  AddScript({"init", "bob/0.5/2/1/ ", "ann/1/2/3/4/5/2.9/1.5/7/40/6/99/ ", "nobody/3/ "});
  AddScript({"other", "bob/9/9/9/ "});
  // Unlike a second art script, a second init script is applied too, over the first. A field
  // counts only when a slash closes it: "ann//// " closes three empty fields, so Coll keeps its 4.
  AddScript({"init2", "bob/0.5 ", "ann ", "ann//// "});
  ApplySubjectInit();
  for (const auto& s : {bob, bob2}) {
    EXPECT_EQ(s->AnimSp, 0.5f);
    EXPECT_EQ(s->AnimTip, 2);
    EXPECT_EQ(s->ToHero, 1);
    EXPECT_EQ(s->Coll, 0);
    EXPECT_EQ(s->Maxs, 2.0f);  // untouched
  }
  EXPECT_EQ(ann->AnimSp, 0.0f);  // the empty fields of init2 read as 0
  EXPECT_EQ(ann->AnimTip, 0);
  EXPECT_EQ(ann->ToHero, 0);
  EXPECT_EQ(ann->Coll, 4);
  EXPECT_EQ(ann->Follow, 5);
  EXPECT_EQ(ann->AI, 2);
  EXPECT_EQ(ann->Mass, 1.5f);
  EXPECT_EQ(ann->Maxs, 7.0f);
  EXPECT_EQ(ann->HP, 40);
  EXPECT_EQ(ann->Shot, 6);
}

TEST_F(SubjectImagesTest, MonsterPicturesLoadWhenTheirNameChanges) {
  WritePng("world/main/monstr/bat.png", 96, 32);
  Write("world/main/monstr/bat.dat", "32\n32\n3\n0\n");
  WritePng("world/main/monstr/rat.png", 40, 30);
  HeroCollisionImage = pf::CreatePicture(40, 60);
  for (int s = 1; s <= 5; ++s) EnemyLoadedNames[s] = "no image!";
  EnemyImageNames = {"", "bat", "rat", "ghost", "../monstr/bat", "bat"};
  LoadMonsterImages();
  EXPECT_EQ(pf::PictureFrames(EnemyImages[1]), 3);
  EXPECT_EQ(EnemyMaxFrames[1], 2);
  EXPECT_EQ(EnemyAnimModes[1], 0);
  EXPECT_EQ(pf::PictureWidth(EnemyImages[2]), 40);
  EXPECT_EQ(EnemyMaxFrames[2], 0);
  EXPECT_EQ(EnemyAnimModes[2], -1);
  for (int s : {3, 4}) {  // missing, or a name that may not be a path
    EXPECT_EQ(EnemyImages[s], HeroCollisionImage) << s;
    EXPECT_EQ(EnemyImageNames[s], "absolute no image!") << s;
    EXPECT_EQ(EnemyLoadedNames[s], "absolute no image!") << s;
    EXPECT_EQ(EnemyAnimModes[s], -1) << s;
  }
  const pf::Picture bat = EnemyImages[1];

  // The next level with the same names keeps the pictures; a missing one is
  // tried again.
  WritePng("world/main/monstr/ghost.png", 10, 10);
  // The failed load left a different name in EnemyLoadedNames[3], so ghost counts as changed and
  // its file is looked for again.
  EnemyImageNames = {"", "bat", "rat", "ghost", "bat", "rat"};
  LoadMonsterImages();
  EXPECT_EQ(EnemyImages[1], bat);
  EXPECT_EQ(pf::PictureWidth(EnemyImages[3]), 10);
  EXPECT_EQ(EnemyLoadedNames[3], "ghost");
  EXPECT_NE(EnemyImages[4], bat);  // a fresh load of the same file
  EXPECT_EQ(pf::PictureFrames(EnemyImages[4]), 3);
}

TEST_F(SubjectImagesTest, LevelLoadAppliesArtMonstersAndInit) {
  Write("world/main/subj/init.dat", "4\n");
  WritePng("world/main/subj/4.png", 16, 16);
  WritePng("world/main/monstr/bat.png", 32, 32);
  LevelSource level;
  level.scripts = {{"art", "4"}, {"init", "bob/0.25/3/"}};
  level.slots[2].picture = "bat";
  // Picture 4 is listed by the art script, picture 2 is not. The init line can find bob only once
  // his item is in SubjectList.
  level.Item(49, 100, 50, 4, "bob").Item(49, 200, 50, 2, "lost");
  WriteLevel(1, level);
  testing::internal::CaptureStdout();
  LoadLevel(1);
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(SubjectList.Count(), 2u);
  auto bob = SubjectList.First();
  EXPECT_EQ(bob->image, SubjectImages[4]);
  EXPECT_EQ(bob->AnimSp, 0.25f);
  EXPECT_EQ(bob->AnimTip, 3);
  EXPECT_EQ(bob->Area, 1);
  EXPECT_EQ(SubjectList.Last()->Area, 1000000);  // picture 2 is not loaded
  EXPECT_NE(out.find("SUBJECTO NOT FOUND"), std::string::npos);
  EXPECT_EQ(pf::PictureWidth(EnemyImages[2]), 32);
}

}  // namespace
