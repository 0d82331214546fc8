// The level scripts of the demo world in play: each level is built from its
// source in the data folder, loaded as a new game loads it, and the hero is
// put where a player would bring him (standing on a floor, or in the air over
// a gap), with keys held through the headless input; then game frames run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "frame/text_sets.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "levelkit.h"
#include "script/conditions.h"
#include "script/lookup.h"
#include "script/statements.h"
#include "support/demo_fixture.h"
#include "support/world_fixture.h"
#include "world/area.h"
#include "world/level_file.h"

namespace {

using testsupport::DemoGameTest;
using testsupport::DemoWorldSource;

// Where the hero stands (his centre) on a row of tiles centred at y:
// 975 the floors, 925 a step, 875 a ledge, 825 the crates and stair tops.
// The planks, one-way, carry him 25 pixels lower than a solid row.
constexpr float kOnFloor = 927.75f;
constexpr float kOnRow875 = 827.75f;
constexpr float kOnPlanks = 852.75f;
constexpr float kOnRow825 = 777.75f;

// The blocks that the levels' play scripts consist of, by level.
const std::map<int32_t, std::vector<std::string>> kPlayBlocks = {
    {1, {"gap-bonus", "pouch-ledge", "pouch-planks", "pouch-crates", "pouches-life"}},
    {2, {"shrine"}},
    {3, {"wind", "summit", "bird", "boss"}},
};

std::string ReadSource(int32_t level) {
  std::ifstream in(DemoWorldSource() / "level" / (std::to_string(level) + ".txt"), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == ' ')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

bool IsPrefixForm(const std::string& w) {
  return w.size() > 2 && (w.rfind("l-", 0) == 0 || w.rfind("g-", 0) == 0) &&
         std::all_of(w.begin() + 2, w.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool HasBlock(const std::string& label) {
  for (const auto& s : ScriptList)
    if (s->name[0] == label) return true;
  return false;
}

class DemoScripts : public DemoGameTest {
 protected:
  // A press of a key for one frame.
  static void Press(int vk) {
    Hold(vk);
    RunFrames(1);
    Release(vk);
  }

  // How high a jump from where the hero stands takes him, in pixels; with
  // twice, the jump key is pressed again at the top of the first jump.
  static float JumpRise(bool twice) {
    const float startY = HeroY;
    float top = HeroY;
    Press(KeyJump);
    for (int i = 0; i < 60 && HeroSY < 0.0f; ++i) {
      RunFrames(1);
      top = std::min(top, HeroY);
    }
    if (twice) Press(KeyJump);
    for (int i = 0; i < 120 && HeroJump != 0; ++i) {
      RunFrames(1);
      top = std::min(top, HeroY);
    }
    EXPECT_EQ(HeroJump, 0) << "the hero lands again";
    return startY - top;
  }
};

// Checks the lines of one script: every line begins with a statement word
// (or a prefix form), every "if" names a condition and has its "end if".
void CheckScriptLines(const std::vector<std::string>& lines) {
  int open = 0;
  for (std::string line : lines) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::vector<std::string> w = Words(line);
    if (w[0] == "end") {
      EXPECT_TRUE(w.size() >= 2 && w[1] == "if") << line;
      --open;
      continue;
    }
    EXPECT_TRUE(IsStatementWord(w[0]) || IsPrefixForm(w[0]))
        << "unknown word: " << line;
    if (w[0] == "if") {
      ASSERT_GE(w.size(), 2u) << line;
      EXPECT_TRUE(IsConditionWord(w[1]) || IsPrefixForm(w[1])) << line;
      ++open;
    }
  }
  EXPECT_EQ(open, 0) << "every if has its end if";
}

std::vector<std::string> FileLines(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// A word that the script core does not have does nothing, silently: every
// block of every demo level and every script file of the demo world and of
// the cups must use only words the language has, and close every "if".
TEST_F(DemoScripts, UseOnlyWordsTheScriptCoreHas) {
  namespace fs = std::filesystem;
  int blocks = 0;
  for (const auto& entry : fs::directory_iterator(DemoWorldSource() / "level")) {
    if (entry.path().extension() != ".txt") continue;
    const int32_t level = std::stoi(entry.path().stem().string());
    const levelkit::Level source = levelkit::ParseLevelText(ReadSource(level));
    for (const levelkit::Script& block : source.scripts.records) {
      if (block.label.rfind("art", 0) == 0 || block.label.rfind("init", 0) == 0) continue;
      SCOPED_TRACE("level " + std::to_string(level) + ", " + block.label);
      CheckScriptLines(std::vector<std::string>(block.lines.begin(), block.lines.end()));
      ++blocks;
    }
  }
  for (const auto& [level, labels] : kPlayBlocks) {
    const levelkit::Level source = levelkit::ParseLevelText(ReadSource(level));
    for (const std::string& label : labels)
      EXPECT_TRUE(std::any_of(source.scripts.records.begin(), source.scripts.records.end(),
                              [&](const levelkit::Script& s) { return s.label == label; }))
          << "level " << level << " has " << label;
  }
  EXPECT_GT(blocks, 10);

  int files = 0;
  const fs::path folders[] = {DemoWorldSource() / "bin", DemoWorldSource() / "item",
                              DemoWorldSource().parent_path().parent_path() / "cup"};
  for (const fs::path& folder : folders) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".sss") continue;
      SCOPED_TRACE(entry.path().string());
      CheckScriptLines(FileLines(entry.path()));
      ++files;
    }
  }
  EXPECT_GE(files, 30);
}

// Level 1: past the gap in the meadow floor (x 750..850), 250 points, once.
TEST_F(DemoScripts, LeapingTheGapPaysABonusOnce) {
  StartDemoLevel(1);
  PlaceHero(700.0f, kOnFloor);  // on the near side
  RunFrames(10);
  EXPECT_EQ(Score, 0);
  PlaceHero(900.0f, kOnFloor);  // on the far side
  RunFrames(1);
  EXPECT_EQ(Score, 250);
  RunFrames(30);
  PlaceHero(700.0f, kOnFloor);
  RunFrames(1);
  PlaceHero(900.0f, kOnFloor);
  RunFrames(1);
  EXPECT_EQ(Score, 250);
  EXPECT_FALSE(HasBlock("gap-bonus"));
}

// Level 1: three pouches on the high places, a gold piece each, and a life
// for all three; the floor beneath them gives nothing.
TEST_F(DemoScripts, PouchesGiveGoldOnceEachAndALifeForAllThree) {
  StartDemoLevel(1);
  ASSERT_EQ(Lives, 3);
  struct Spot {
    const char* where;
    float x, y;
  };
  const Spot beneath[] = {
      {"the floor before the ledge", 250.0f, kOnFloor},
      {"the floor under the plank walk", 1100.0f, kOnFloor},
      {"the floor under the crates", 1275.0f, kOnFloor},
  };
  for (const Spot& s : beneath) {
    SCOPED_TRACE(s.where);
    PlaceHero(s.x, s.y);
    RunFrames(10);
    EXPECT_EQ(Gold, 0);
  }
  const Spot pouches[] = {
      {"the stone ledge", 450.0f, kOnRow875},
      {"the plank walk", 1100.0f, kOnPlanks},
      {"the crates", 1275.0f, kOnRow825},
  };
  int32_t found = 0;
  for (const Spot& s : pouches) {
    SCOPED_TRACE(s.where);
    PlaceHero(s.x, s.y);
    RunFrames(2);
    ++found;
    EXPECT_EQ(Gold, found);
    EXPECT_EQ(Lives, found == 3 ? 4 : 3);
    // Standing there again finds nothing more.
    RunFrames(5);
    PlaceHero(s.x, s.y);
    RunFrames(2);
    EXPECT_EQ(Gold, found);
  }
  EXPECT_EQ(Lives, 4);
  // Each pouch and the life for all three are marked given in the world, so
  // the level loaded again (after a death) gives none of them twice.
  const auto progress = FindWorldProgress();
  ASSERT_NE(progress, nullptr);
  for (size_t g : {12u, 13u, 14u, 15u}) EXPECT_EQ(progress->GLOB[g], 1) << "world variable " << g;
  LoadLevel(1);
  RunFrames(1);
  for (const Spot& s : pouches) {
    PlaceHero(s.x, s.y);
    RunFrames(2);
  }
  EXPECT_EQ(Gold, 3);
  EXPECT_EQ(Lives, 4);
}

// Level 2: use held on top of the brick step grants the double jump for the
// level: the hero's jump then takes him about twice as high.
TEST_F(DemoScripts, ShrineGrantsTheDoubleJumpToAHeroHoldingUseOnItsTop) {
  StartDemoLevel(2);
  PlaceHero(150.0f, kOnFloor);
  RunFrames(10);
  const float singleRise = JumpRise(true);
  EXPECT_LT(singleRise, 80.0f) << "without the skill the second press does nothing";

  PlaceHero(350.0f, kOnRow875);  // on top, use not held
  RunFrames(30);
  EXPECT_EQ(SkillDoubleJump, 0);
  Hold(KeyUse);
  PlaceHero(200.0f, kOnFloor);  // use held, on the floor beside the step
  RunFrames(30);
  EXPECT_EQ(SkillDoubleJump, 0);
  PlaceHero(350.0f, kOnRow875);  // use held on top
  RunFrames(1);
  EXPECT_EQ(SkillDoubleJump, 1);
  Release(KeyUse);
  EXPECT_FALSE(HasBlock("shrine"));
  // It says what it gave, and by which key.
  bool said = false;
  for (const auto& p : ParticleList) said = said || p->text == "Double jump: Up twice";
  EXPECT_TRUE(said);

  PlaceHero(150.0f, kOnFloor);
  RunFrames(10);
  EXPECT_GT(JumpRise(true), singleRise + 50.0f);

  // The next load of the level takes the skill back and brings the shrine.
  LoadLevel(2);
  EXPECT_EQ(SkillDoubleJump, 0);
  EXPECT_TRUE(HasBlock("shrine"));
}

// Level 3: the wind over the first gap of the ridge (x 550..650) pushes the
// hero to the right; before and after the gap there is none.
TEST_F(DemoScripts, WindPushesTheHeroOverTheFirstGap) {
  StartDemoLevel(3);
  InvulnerableTime = 5000;  // the ridge's first slime is not what this shows
  PlaceHero(500.0f, kOnFloor);
  RunFrames(10);
  EXPECT_EQ(HeroNSX, 0.0f);
  EXPECT_EQ(HeroX, 500.0f);

  PlaceHero(560.0f, 850.0f);  // in the air over the gap, no key held
  RunFrames(1);
  EXPECT_EQ(HeroNSX, 1.0f);
  const float x0 = HeroX;
  RunFrames(10);
  EXPECT_GT(HeroX, x0 + 10.0f) << "carried to the right";

  PlaceHero(720.0f, kOnFloor);  // past the gap
  RunFrames(60);
  EXPECT_EQ(HeroNSX, 0.0f);
}

// Level 3: use held on top of the staircase raises the jump speed from 6 to
// 7 for the level.
TEST_F(DemoScripts, SummitRaisesTheJumpForAHeroHoldingUseOnTop) {
  StartDemoLevel(3);
  PlaceHero(950.0f, kOnRow825);
  RunFrames(10);
  EXPECT_EQ(HeroJumpSpeed, 6.0f);
  const float normalRise = JumpRise(false);

  Hold(KeyUse);
  PlaceHero(780.0f, kOnFloor);  // at the foot of the staircase
  RunFrames(30);
  EXPECT_EQ(HeroJumpSpeed, 6.0f);
  PlaceHero(950.0f, kOnRow825);
  RunFrames(1);
  EXPECT_EQ(HeroJumpSpeed, 7.0f);
  Release(KeyUse);
  EXPECT_FALSE(HasBlock("summit"));

  RunFrames(10);
  EXPECT_GT(JumpRise(false), normalRise + 15.0f);

  LoadLevel(3);
  EXPECT_EQ(HeroJumpSpeed, 6.0f);
}

// Level 3: entering the den sets up the boss bar for the boss of slot 5.
TEST_F(DemoScripts, DenSetsUpTheBossBar) {
  StartDemoLevel(3);
  RunFrames(5);
  EXPECT_EQ(BossKind, 0);
  EXPECT_TRUE(HasBlock("boss"));
  PlaceHero(-600.0f, kOnFloor);
  RunFrames(1);
  EXPECT_EQ(BossPlace[5], 1);
  EXPECT_EQ(BossKind, 5);
  EXPECT_EQ(BossMax[5], 5);
  EXPECT_EQ(BossHp, 5);
  EXPECT_EQ(BossName[5], "Old Thornback");
  EXPECT_FALSE(HasBlock("boss"));
}

// The banner tiles of level 3 at the summit's teleport point.
size_t SummitBanners(ObjectList<BType>& list) {
  size_t n = 0;
  for (const auto& b : list) n += (b->tip == 14 && b->x == 950.0f && b->y == 750.0f) ? 1 : 0;
  return n;
}
size_t SummitBannerRecords() {
  size_t n = 0;
  for (const auto& r : BackRecordList) n += (r->tip == 14 && r->x == 950 && r->Area == 1) ? 1 : 0;
  return n;
}

// Level 3: use held on the summit also plants the den's banner there, once;
// it is recorded, so it is back after a visit to the den.
TEST_F(DemoScripts, SummitPlantsABannerThatStays) {
  gameFolder.Write("world/0/btile/14.png", testsupport::PngBytes(40, 60));
  StartDemoLevel(3);
  ASSERT_TRUE(ImageLib[2][14]) << "the den's banner is loaded with the level";
  PlaceHero(950.0f, kOnRow825);
  RunFrames(5);
  EXPECT_EQ(SummitBanners(BackList), 0u);

  Hold(KeyUse);
  RunFrames(1);
  EXPECT_EQ(SummitBanners(BackList), 1u);
  EXPECT_EQ(SummitBannerRecords(), 1u);
  size_t drawn = 0;
  for (const auto& c : pf::headless::CurrentFrame())
    drawn += c.picture == ImageLib[2][14] ? 1 : 0;
  EXPECT_EQ(drawn, 1u) << "drawn in the frame it was planted";
  RunFrames(10);
  Release(KeyUse);
  EXPECT_EQ(SummitBannerRecords(), 1u) << "planted once";

  PlaceHero(-600.0f, kOnFloor);
  RunFrames(2);
  EXPECT_EQ(SummitBanners(BackList), 0u);
  PlaceHero(950.0f, kOnRow825);
  RunFrames(1);
  EXPECT_EQ(SummitBanners(BackList), 1u);
}

const SbType* Bird() {
  for (const auto& s : SubjectList)
    if (s->name == "bird") return s.get();
  return nullptr;
}

// Level 3: the bird flies up while the hero walks beneath it (its own
// flight follows him too, so only the rise is pinned) and is back on its
// perch once he is far away.
TEST_F(DemoScripts, BirdFliesUpFromTheHeroAndReturnsToItsPerch) {
  StartDemoLevel(3);
  const SbType* bird = Bird();
  ASSERT_NE(bird, nullptr);
  PlaceHero(700.0f, kOnFloor);
  RunFrames(1);
  const float before = bird->y;
  RunFrames(9);
  EXPECT_LT(bird->y, before - 2.0f) << "the script lifts it 2 a frame against its own flight";
  PlaceHero(1700.0f, kOnFloor);
  RunFrames(1);
  EXPECT_EQ(bird->x, 700.0f);
  EXPECT_EQ(bird->y, 600.0f);
}

// Level 1 opens with its cutscene in the first frame; a key takes the
// player back to the meadow, and the cutscene does not come again.
TEST_F(DemoScripts, LevelOneOpensWithItsCutscene) {
  LastWay = 0;
  LoadLevel(1);
  ScreenName = "game";
  RunFrames(1);
  EXPECT_EQ(ScreenName, "cutscene");
  EXPECT_EQ(SceneFlags[1], 1);
  LeaveCutscene();
  EXPECT_EQ(ScreenName, "game");
  RunFrames(30);
  EXPECT_EQ(ScreenName, "game");
  EXPECT_EQ(AreaText, "Meadow Path");
  // The name stays about four seconds, then a blank clears it (an empty
  // caption would show the level number instead).
  RunFrames(200);
  EXPECT_EQ(AreaText, "Meadow Path");
  RunFrames(20);
  EXPECT_EQ(AreaText, " ");
  EXPECT_FALSE(HasBlock("welcome"));
}

// Every level that names itself clears the name again after a few seconds.
TEST_F(DemoScripts, EveryLevelsNameClearsAfterAFewSeconds) {
  struct Case {
    int32_t level;
    const char* name;
  };
  for (const Case& c : {Case{2, "Old Cellar"}, Case{3, "Windy Ridge"}, Case{5, "Lake Road"},
                        Case{-1, "The Depot"}}) {
    StartDemoLevel(c.level);
    RunFrames(2);
    EXPECT_EQ(AreaText, c.name) << c.level;
    RunFrames(260);
    EXPECT_EQ(AreaText, " ") << c.level;
  }
}

// The world's draw script: once the hero has gold, the coin of use slot 26
// spins at the left end of the score panel, clear of the goal box's count.
TEST_F(DemoScripts, ACoinSpinsOnTheScorePanelOnceTheHeroHasGold) {
  OpenTestDisplay();
  StartDemoLevel(1);
  UIScale = 1.0f;  // 1024 x 768
  const pf::Picture coin = pf::CreatePicture(24, 24, 6);
  ImageLib[3][26] = coin;
  UseMaxFrames[26] = 6;
  auto coinCalls = [&] {
    std::vector<pf::headless::DrawCall> out;
    for (const auto& c : pf::headless::CurrentFrame())
      if (c.picture == coin && c.x == 412.0f && c.y == 36.0f) out.push_back(c);
    return out;
  };
  PlaceHero(250.0f, kOnFloor);
  for (int i = 0; i < 5; ++i) {
    RunFrames(1);
    EXPECT_TRUE(coinCalls().empty());
  }
  ASSERT_EQ(Gold, 0);
  PlaceHero(450.0f, kOnRow875);  // the ledge pouch
  RunFrames(2);
  ASSERT_EQ(Gold, 1);
  for (int i = 0; i < 12; ++i) {
    RunFrames(1);
    const int32_t drawnAt = pf::MilliSecs() - 17;  // the clock during the frame
    const int32_t f = static_cast<int32_t>(std::fmod(static_cast<float>(drawnAt) * 0.01f, 6.0f)) - 1;
    const std::vector<pf::headless::DrawCall> calls = coinCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].frame, f < 0 ? 0 : f) << "at " << drawnAt;
    EXPECT_EQ(calls[0].scaleX, 1.0f);
  }
  // The world map has no panels, and no coin either.
  StartDemoLevel(4);
  ImageLib[3][26] = coin;
  Gold = 3;
  RunFrames(2);
  for (const pf::headless::DrawCall& c : pf::headless::CurrentFrame()) EXPECT_NE(c.picture, coin);
}

// Level 3: a hero who falls into the second gap of the ridge (x 1350..1450)
// is put back on its near edge; the ground shakes; no life is lost.
TEST_F(DemoScripts, TheRidgesSecondGapPutsAFallenHeroBack) {
  StartDemoLevel(3);
  PlaceHero(1400.0f, 900.0f);  // over the gap
  int frames = 0;
  while (QuakeTime == 0 && frames < 60) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_GT(QuakeTime, 0);
  EXPECT_EQ(HeroX, 1100.0f);
  RunFrames(20);
  EXPECT_EQ(HeroX, 1100.0f);
  EXPECT_EQ(HeroY, kOnFloor) << "standing on the near edge";
  EXPECT_EQ(Lives, 3);
  EXPECT_GT(QuakeTime, 0);
}

// Level 2: the use key beside the villager makes him say talk line 9.
TEST_F(DemoScripts, TheVillagerAnswersTheUseKey) {
  StartDemoLevel(2);
  PlaceHero(450.0f, kOnFloor);
  RunFrames(5);
  ParticleList.Clear();
  Press(KeyUse);
  int bubbles = 0;
  for (const auto& p : ParticleList) {
    if (p->tip != 47) continue;
    ++bubbles;
    EXPECT_EQ(p->text, GetText(-9, "talk"));
    EXPECT_FALSE(p->text.empty());
  }
  EXPECT_EQ(bubbles, 1);
}

}  // namespace
