// The drawing, text and flow words: what they draw, say and change, on the
// demo world (its texts, its levels and its areas).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/text_sets.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "play/zones.h"
#include "script/runners.h"
#include "script/statements.h"
#include "support/demo_fixture.h"
#include "support/saves_fixture.h"
#include "world/area.h"
#include "world/level_file.h"

namespace {

namespace hl = pf::headless;

constexpr int kEnterKey = 13;

// The words of this family, in the order of the language's list.
const char* const kFlowWords[] = {
    "set-scale", "set-ang", "draw-subj", "draw-text", "draw-pro", "draw-enem", "draw-lib3",
    "draw-anim-lib3", "draw-packitem", "draw-pfx", "draw-cup", "draw-lock", "draw-keyz",
    "draw-superitem", "draw-bagage", "mouse-rotate", "mouse-walk", "hit-talk", "talk", "text",
    "talk-pause", "area-text", "q-name1", "q-name2", "q-name", "scene", "help", "load-lvl",
    "pelmo-run", "vehicle", "vehicle-on", "v-drawhero", "end-show", "hero-tele", "music",
    "sound", "isle-open", "isle-close", "quake"};

int32_t Exec(const std::string& w1, const std::string& w2 = "", const std::string& w3 = "",
             const std::string& w4 = "", const std::string& w5 = "") {
  return ExecStatement(w1, w2, w3, w4, w5);
}

std::vector<std::shared_ptr<PType>> Particles() {
  std::vector<std::shared_ptr<PType>> out;
  for (const auto& p : ParticleList) out.push_back(p);
  return out;
}

std::vector<hl::DrawCall> CallsOf(const pf::Picture& p) {
  std::vector<hl::DrawCall> out;
  for (const hl::DrawCall& c : hl::CurrentFrame())
    if (c.picture == p) out.push_back(c);
  return out;
}

// Level 1 of the demo world loaded, on the game screen, with a 1024 x 768
// display and the camera at the level's origin.
class FlowWords : public testsupport::DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    OpenTestDisplay();
    LoadLevel(1);
    ScreenName = "game";
    SceneFlags[1] = 1;  // the level's opening cutscene was seen
    UIScale = 1.0f;
    CameraX = CameraY = 0.0f;
    pf::SetManualTime(10000);
    hl::ClearRecording();
  }
  void TearDown() override {
    hl::SetPollHook(nullptr);
    DemoGameTest::TearDown();
  }

  // Every poll presses Enter, so a message box closes once its quiet time
  // is over.
  static void CloseBoxesWithAKey() {
    hl::SetPollHook([](int) { hl::PressKey(kEnterKey); });
  }

  static std::shared_ptr<ZType> AddPoint(int32_t id, int32_t x, int32_t y) {
    auto z = std::make_shared<ZType>();
    z->tip = ZoneKind::TeleportPoint;
    z->id = id;
    z->x = x;
    z->y = y;
    TriggerList.Append(z);
    return z;
  }
};

// Every word with no operands and with operands at the edges of the numbers
// returns 0 and reads nothing outside a table (the sanitizers watch it).
TEST_F(FlowWords, EveryWordTakesAnyOperandsAndGivesZero) {
  CloseBoxesWithAKey();
  const char* const operands[] = {"", "-2147483648", "2147483647", "1e39", "x"};
  for (const char* w : kFlowWords) {
    for (const char* op : operands) {
      SCOPED_TRACE(std::string(w) + " " + op);
      ScreenName = "game";
      EXPECT_EQ(Exec(w, op, op, op, op), 0);
    }
  }
  EXPECT_EQ(std::size(kFlowWords), 39u);
}

// ---------------------------------------------------------------------------
// Pictures

struct PictureTable {
  const char* word;
  std::function<pf::Picture*(int32_t)> slot;  // nullptr outside the table
  int32_t first, size;                         // valid indices first..size-1
};

template <typename Table>
std::function<pf::Picture*(int32_t)> Slots(Table& t) {
  return [&t](int32_t i) { return ElementAt(t, i); };
}

TEST_F(FlowWords, PictureWordsDrawTheirTablesEntryAtTheDisplaysScale) {
  UseMaxFrames.fill(0);
  SubjectImages.assign(6, nullptr);
  SubjectImageCount = 4;
  const PictureTable tables[] = {
      {"draw-subj", Slots(SubjectImages), 1, 5},
      {"draw-enem", Slots(EnemyImages), 0, 6},
      {"draw-lib3", Slots(ImageLib[3]), 0, 201},
      {"draw-anim-lib3", Slots(ImageLib[3]), 0, 201},
      {"draw-packitem", Slots(PackItemImages), 0, 2},
      {"draw-pfx", Slots(EffectImages), 0, 31},
      {"draw-cup", Slots(CupImages), 0, 100},
      {"draw-lock", Slots(LockImages), 0, 3},
      {"draw-keyz", Slots(KeyImages), 0, 3},
      {"draw-superitem", Slots(SuperItemImages), 0, 21},
      {"draw-bagage", Slots(BagImages), 0, 21},
  };
  UIScale = 0.625f;  // a 640 x 480 display
  for (const PictureTable& t : tables) {
    SCOPED_TRACE(t.word);
    // One entry with a picture, the one after it empty; the whole row
    // without pictures else.
    for (int32_t i = 0; i <= t.size; ++i)
      if (pf::Picture* p = t.slot(i)) *p = nullptr;
    const int32_t shown = t.first;
    const pf::Picture picture = pf::CreatePicture(40, 30, 3);
    *t.slot(shown) = picture;

    for (float s : {1.0f, 2.0f}) {
      hl::ClearRecording();
      Exec(t.word, std::to_string(shown), "x*512", "x*384", s == 1.0f ? "1" : "2");
      const std::vector<hl::DrawCall> calls = CallsOf(picture);
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].frame, 0);
      EXPECT_EQ(calls[0].x, 320.0f);
      EXPECT_EQ(calls[0].y, 240.0f);
      EXPECT_EQ(calls[0].scaleX, 0.625f * s);
      EXPECT_EQ(calls[0].scaleY, 0.625f * s);
      EXPECT_EQ(pf::GetScaleX(), 0.625f);
      EXPECT_EQ(pf::GetScaleY(), 0.625f);
    }
    for (int32_t index : {t.first - 1, t.size, shown + 1, std::numeric_limits<int32_t>::min()}) {
      SCOPED_TRACE(index);
      pf::SetScale(3.0f, 3.0f);
      hl::ClearRecording();
      Exec(t.word, std::to_string(index), "100", "100", "1");
      EXPECT_TRUE(hl::CurrentFrame().empty());
      EXPECT_EQ(pf::GetScaleX(), 0.625f);
      EXPECT_EQ(pf::GetScaleY(), 0.625f);
    }
    *t.slot(shown) = nullptr;
  }
}

// The frames of an animated use-object picture follow the clock: every
// 100 ms one on, frame 0 for the first 200 ms of a cycle.
TEST_F(FlowWords, AnimatedUsePictureFramesFollowTheClock) {
  const pf::Picture coin = pf::CreatePicture(20, 20, 8);
  ImageLib[3][26] = coin;
  ImageLib[3][150] = coin;
  struct Case {
    int32_t slot, frames, clock, frame;
  };
  const Case cases[] = {
      {26, 7, 1050, 2}, {26, 7, 1450, 0}, {26, 7, 1650, 1}, {26, 7, 2050, 5},
      {26, 7, 0, 0},    {26, 7, 1299, 4}, {26, 0, 1050, 0}, {26, 0, 2050, 0},
      {26, -3, 1650, 0}, {150, 7, 1050, 0}, {150, 7, 2050, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " of " + std::to_string(c.frames) + " frames at " +
                 std::to_string(c.clock));
    UseMaxFrames[26] = c.frames;
    pf::SetManualTime(c.clock);
    hl::ClearRecording();
    Exec("draw-anim-lib3", std::to_string(c.slot), "50", "60", "1");
    const std::vector<hl::DrawCall> calls = CallsOf(coin);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].frame, c.frame);
  }
}

TEST_F(FlowWords, DrawTextSpacesItsGlyphsByTheDisplayAndLeavesTheColourWhite) {
  FontImage = pf::CreatePicture(32, 32, 83);
  struct Case {
    float scale;
    float spacing;
  };
  for (const Case& c : {Case{0.625f, 12.0f}, Case{0.78125f, 15.0f}, Case{1.0f, 20.0f}}) {
    SCOPED_TRACE(c.scale);
    UIScale = c.scale;
    pf::SetColor(10, 20, 30);
    hl::ClearRecording();
    Exec("draw-text", "2", "info", "100", "200");  // "The Green Hills"
    const std::vector<hl::DrawCall> glyphs = CallsOf(FontImage);
    ASSERT_EQ(glyphs.size(), 13u) << "fifteen characters, two of them blanks";
    EXPECT_EQ(glyphs[1].x - glyphs[0].x, c.spacing);
    EXPECT_EQ(glyphs[0].y, 200.0f);
    for (const hl::DrawCall& g : glyphs) {
      EXPECT_EQ(g.r, 0);
      EXPECT_EQ(g.g, 255);
      EXPECT_EQ(g.b, 0);
    }
    int r = 0, g = 0, b = 0;
    pf::GetColor(r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);
  }
}

TEST_F(FlowWords, ScaleAndAngleWordsSetTheDrawingState) {
  Exec("set-scale", "1.5", "x*2");
  EXPECT_EQ(pf::GetScaleX(), 1.5f);
  EXPECT_EQ(pf::GetScaleY(), 2.0f);
  Exec("set-ang", "45");
  EXPECT_EQ(pf::GetRotation(), 45.0f);
  hl::ClearRecording();
  Exec("draw-pro", "1", "2", "3", "4");
  EXPECT_TRUE(hl::CurrentFrame().empty());
}

// ---------------------------------------------------------------------------
// Mouse steering

TEST_F(FlowWords, MouseRotateTurnsTheShortWayByAtMostTheSpeed) {
  HeroX = 500.0f;
  HeroY = 300.0f;
  pf::MoveMouse(500, 400);  // straight below: the target is 180
  VehicleAngle = 0.0f;
  Exec("mouse-rotate", "5");
  EXPECT_EQ(VehicleAngle, 5.0f);
  for (int i = 1; i < 36; ++i) Exec("mouse-rotate", "5");
  EXPECT_EQ(VehicleAngle, 180.0f);
  for (int i = 0; i < 5; ++i) Exec("mouse-rotate", "5");
  EXPECT_EQ(VehicleAngle, 180.0f);

  VehicleAngle = 0.0f;
  for (int i = 0; i < 10; ++i) Exec("mouse-rotate", "0");
  EXPECT_EQ(VehicleAngle, 0.0f);

  pf::MoveMouse(600, 300);  // to the right: the target is 90
  VehicleAngle = 350.0f;
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    Exec("mouse-rotate", "5");
    seen.push_back(VehicleAngle);
  }
  EXPECT_EQ(seen, (std::vector<float>{355.0f, 360.0f, 5.0f, 10.0f}));

  // The pointer is a level point: the camera counts.
  CameraX = 100.0f;
  pf::MoveMouse(400, 400);  // the level point (500, 400), below the hero again
  VehicleAngle = 170.0f;
  Exec("mouse-rotate", "30");
  EXPECT_EQ(VehicleAngle, 180.0f);
}

TEST_F(FlowWords, MouseWalkPushesTheHeroTowardAPointerMoreThan15Away) {
  HeroX = 500.0f;
  HeroY = 300.0f;
  struct Case {
    int mx, my;
    float dsx, dsy;
  };
  const Case cases[] = {
      {510, 305, 0.0f, 0.0f},           // 15 away: nothing
      {500, 300, 0.0f, 0.0f},           // on the hero
      {510, 306, 0.42858f, 0.25752f},   // the angle 59 degrees
      {600, 300, 0.5f, 0.0f},           // straight right
      {500, 200, 0.0f, -0.5f},          // straight up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mx) + ", " + std::to_string(c.my));
    HeroSX = 1.0f;
    HeroSY = 2.0f;
    pf::MoveMouse(c.mx, c.my);
    Exec("mouse-walk", "0.5");
    EXPECT_NEAR(HeroSX, 1.0f + c.dsx, 1e-5);
    EXPECT_NEAR(HeroSY, 2.0f + c.dsy, 1e-5);
  }
}

// ---------------------------------------------------------------------------
// Texts

TEST_F(FlowWords, TalkAndTextSpawnTheirParticles) {
  ParticleList.Clear();
  Exec("talk", "3", "talk", "100", "200");
  Exec("text", "3", "talk", "hx", "x*200");
  const auto ps = Particles();
  ASSERT_EQ(ps.size(), 2u);
  EXPECT_EQ(ps[0]->tip, 47);
  EXPECT_EQ(ps[0]->x, 100.0f);
  EXPECT_EQ(ps[0]->y, 200.0f);
  EXPECT_EQ(ps[0]->text, GetText(-3, "talk")) << "the world's talk line 3";
  EXPECT_FALSE(ps[0]->text.empty());
  EXPECT_EQ(ps[1]->tip, 45);
  EXPECT_EQ(ps[1]->x, static_cast<float>(static_cast<int32_t>(HeroX)));
  EXPECT_EQ(ps[1]->text, GetText(-3, "talk"));
}

TEST_F(FlowWords, HitTalkLetsTheFirstTouchedSpeakerSpeakOnAUseHit) {
  HeroCollisionImage = pf::CreatePicture(30, 60);
  HeroX = 500.0f;
  HeroY = 600.0f;
  CurrentArea = 1;
  SubjectList.Clear();
  ParticleList.Clear();
  const pf::Picture body = pf::CreatePicture(40, 60);
  auto add = [&](const char* name, float x, float y, int32_t area, int32_t hide) {
    auto s = std::make_shared<SbType>();
    s->name = name;
    s->image = body;
    s->x = x;
    s->y = y;
    s->Area = area;
    s->Hide = hide;
    SubjectList.Append(s);
    return s;
  };
  add("v", 500.0f, 600.0f, 1, 1);  // hidden
  add("v", 500.0f, 600.0f, 2, 0);  // in another area
  add("w", 500.0f, 600.0f, 1, 0);  // another name
  add("v", 500.0f, 600.0f, 1, 0);  // the speaker
  add("v", 505.0f, 610.0f, 1, 0);  // touched as well, but later in the list

  HitUse = 0;
  Exec("hit-talk", "v", "9", "talk");
  EXPECT_TRUE(Particles().empty());

  HitUse = 1;
  Exec("hit-talk", "v", "9", "talk");
  auto ps = Particles();
  ASSERT_EQ(ps.size(), 1u);
  EXPECT_EQ(ps[0]->tip, 47);
  EXPECT_EQ(ps[0]->x, 500.0f);
  EXPECT_EQ(ps[0]->y, 594.0f);
  EXPECT_EQ(ps[0]->text, GetText(-9, "talk"));
  EXPECT_FALSE(ps[0]->text.empty());
  EXPECT_EQ(HitUse, 0);

  // Nobody touched: the hit is left for other words.
  ParticleList.Clear();
  HeroX = 2000.0f;
  HitUse = 1;
  Exec("hit-talk", "v", "9", "talk");
  EXPECT_TRUE(Particles().empty());
  EXPECT_EQ(HitUse, 1);
}

TEST_F(FlowWords, TextLinesComeFromTheWorldSets) {
  Exec("area-text", "1", "talk");
  EXPECT_EQ(AreaText, "Meadow Path");
  Exec("q-name", "1", "talk", "2", "talk");
  EXPECT_EQ(QuestName1, "Meadow Path");
  EXPECT_EQ(QuestName2, "Find the two fairies!");
  Exec("q-name1", "4", "talk");
  Exec("q-name2", "5", "talk");
  EXPECT_EQ(QuestName1, "Old Thornback");
  EXPECT_EQ(QuestName2, "Old Cellar");
  // Line 0 is the set word itself; a line is a plain number ("hx" is 0).
  Exec("area-text", "0", "Hello");
  EXPECT_EQ(AreaText, "Hello");
  Exec("area-text", "hx", "talk");
  EXPECT_EQ(AreaText, "talk");
  // Missing lines and sets are empty, and so is the one line number that
  // has no negation.
  struct Case {
    const char* line;
    const char* set;
  };
  for (const Case& c : {Case{"31", "talk"}, Case{"1", "nothing"},
                        Case{"-2147483648", "talk"}, Case{"2147483647", "talk"}, Case{"-1", "talk"}}) {
    SCOPED_TRACE(std::string(c.line) + " " + c.set);
    AreaText = "before";
    Exec("area-text", c.line, c.set);
    EXPECT_EQ(AreaText, "");
  }
}

// A message box asked for by the "draw" script, which the box's own drawing
// runs again: one box opens, and one key after its quiet time closes it.
TEST_F(FlowWords, TalkPauseInTheDrawScriptOpensOneBox) {
  gameFolder.Write("world/0/bin/draw.sss", "talk-pause 1 talk hx hy\n");
  SoundOn = 1;
  testsupport::LoadTestSounds();
  hl::ClearSoundLog();
  int polls = 0;
  hl::SetPollHook([&](int) {
    ++polls;
    hl::PressKey(kEnterKey);
  });
  const int32_t start = pf::MilliSecs();
  RunFrames(1);
  const int32_t waited = pf::MilliSecs() - start;
  EXPECT_GT(waited, 400);
  EXPECT_LT(waited, 500);
  int boxes = 0;
  for (const auto& e : hl::SoundLog())
    if (e.type == hl::SoundEvent::Play) ++boxes;  // each box opens with a sound
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(ScreenName, "game");
}

// ---------------------------------------------------------------------------
// Flow

TEST_F(FlowWords, SceneAndHelpSwitchTheScreenAndEndTheBlock) {
  auto block = std::make_shared<SCType>();
  block->name[0] = "show";
  block->name[1] = "scene 4 ";
  block->name[2] = "score + 7 ";
  ScriptList.Append(block);
  Score = 0;
  RunLevelScripts();
  EXPECT_EQ(SceneFlags[4], 1);
  EXPECT_EQ(ScreenName, "cutscene");
  EXPECT_EQ(Score, 0);

  ScreenName = "game";
  Exec("help", "tips");
  EXPECT_EQ(HelpText, "tips");
  EXPECT_EQ(ScreenName, "help");
}

TEST_F(FlowWords, QuakeShakesWithPowerTenUnlessTold) {
  Exec("quake", "30");
  EXPECT_EQ(QuakeTime, 30);
  EXPECT_EQ(QuakePower, 10);
  Exec("quake", "30", "4");
  EXPECT_EQ(QuakePower, 4);
  Exec("quake", "12", "0");
  EXPECT_EQ(QuakeTime, 12);
  EXPECT_EQ(QuakePower, 10);
}

TEST_F(FlowWords, SoundNamesWriteBlanksAsUnderscores) {
  SoundOn = 1;
  testsupport::LoadTestSounds();
  struct Case {
    const char* word;
    const char* file;
  };
  for (const Case& c : {Case{"well_done", "well"}, Case{"coin_2", "coin"}, Case{"coin", "coin 2"}}) {
    SCOPED_TRACE(c.word);
    pf::AdvanceManualTime(1000);
    hl::ClearSoundLog();
    Exec("sound", c.word);
    ASSERT_EQ(hl::SoundLog().size(), 1u);
    EXPECT_EQ(hl::SoundLog()[0].source, pf::Embedded(std::string("sound\\") + c.file + ".ogg"));
  }
  hl::ClearSoundLog();
  Exec("sound", "no_such_effect");
  EXPECT_TRUE(hl::SoundLog().empty());
}

TEST_F(FlowWords, MusicSwitchesOnlyToTracksThatExist) {
  Exec("music", "3");
  EXPECT_EQ(CurrentTrack, 3);
  for (const char* t : {"21", "-2", "-2147483648", "x"}) {
    Exec("music", t);
    EXPECT_EQ(CurrentTrack, t[0] == 'x' ? 0 : 3) << t;
    if (t[0] == 'x') Exec("music", "3");
  }
}

TEST_F(FlowWords, IsleWordsOpenAndCloseTheSignsOfAStage) {
  SignList.Clear();
  for (int32_t stage : {2, 3, 2}) Sign::Create(0, 0, stage);
  Exec("isle-open", "2");
  std::vector<int32_t> open;
  for (const auto& s : SignList) open.push_back(s->open);
  EXPECT_EQ(open, (std::vector<int32_t>{1, 0, 1}));
  for (const auto& s : SignList) s->open = 1;
  Exec("isle-close", "2");
  open.clear();
  for (const auto& s : SignList) open.push_back(s->open);
  EXPECT_EQ(open, (std::vector<int32_t>{0, 1, 0}));
}

TEST_F(FlowWords, VehicleWordsSetTheirValues) {
  Exec("vehicle", "4");
  EXPECT_EQ(Vehicle, 4);
  Exec("vehicle", "hx");  // a plain number only
  EXPECT_EQ(Vehicle, 0);
  Exec("v-drawhero", "1", "-12", "x*20");
  EXPECT_EQ(VehicleDrawHero, 1);
  EXPECT_EQ(VehicleHeroX, -12);
  EXPECT_EQ(VehicleHeroY, 20);
  Exec("vehicle-on", "1", "3", "100", "200");
  EXPECT_EQ(Vehicle, 3);
}

TEST_F(FlowWords, EndShowPutsTheHeroOutOfTheDoorAtTheEndPoint) {
  EndShowX = -900.0f;  // in the burrow, the level's second area
  EndShowY = 850.0f;
  ASSERT_EQ(CurrentArea, 1);
  HeroState = 3;
  HeroSavedState = 3;
  Exec("end-show");
  EXPECT_EQ(HeroX, -900.0f);
  EXPECT_EQ(HeroY, 850.0f);
  EXPECT_EQ(HeroState, 0);
  EXPECT_EQ(HeroSavedState, 0);
  EXPECT_EQ(HeroAct, 12);
  EXPECT_EQ(HeroFrame, 1.0f);
  EXPECT_EQ(CurrentArea, 2);
}

TEST_F(FlowWords, HeroTeleEntersTheAreaOnlyWhenItChanges) {
  ASSERT_EQ(CurrentArea, 1);
  AddPoint(5, 1200, 800);
  AddPoint(6, -900, 850);  // in the burrow
  AddPoint(5, 1500, 800);  // a later point of the same id
  HeroX = 300.0f;
  HeroY = 900.0f;

  Exec("hero-tele", "9");
  EXPECT_EQ(HeroX, 300.0f);
  EXPECT_EQ(HeroY, 900.0f);

  // Within the area nothing is rebuilt: a use-object moved by the game stays
  // where it is.
  ASSERT_GT(UseList.Count(), 0);
  std::shared_ptr<IType> item = *UseList.begin();
  item->x += 33.0f;
  const float movedX = item->x;
  Exec("hero-tele", "5");
  EXPECT_EQ(HeroX, 1200.0f);
  EXPECT_EQ(HeroY, 800.0f);
  EXPECT_EQ(CurrentArea, 1);
  EXPECT_EQ((*UseList.begin())->x, movedX);

  Exec("hero-tele", "6");
  EXPECT_EQ(HeroX, -900.0f);
  EXPECT_EQ(CurrentArea, 2);
}

// ---------------------------------------------------------------------------
// Runs inside runs

TEST_F(FlowWords, LoadLevelEndsTheRunningBlock) {
  Score = 40;
  auto block = std::make_shared<SCType>();
  block->name[0] = "go";
  block->name[1] = "load-lvl 2 ";
  block->name[2] = "score + 7 ";
  ScriptList.Append(block);
  RunLevelScripts();
  EXPECT_EQ(LevelNumber, 2);
  EXPECT_EQ(Score, 40);
  // Level 2's blocks run from the next frame on: its welcome block names the
  // area (and stays a few seconds, to clear the name again).
  AreaText.clear();
  auto hasWelcome = [] {
    for (const auto& s : ScriptList)
      if (s->name[0] == "welcome") return true;
    return false;
  };
  EXPECT_TRUE(hasWelcome());
  RunLevelScripts();
  EXPECT_EQ(AreaText, "Old Cellar");

  // A level that does not exist keeps the level and goes on with the block.
  auto stay = std::make_shared<SCType>();
  stay->name[0] = "stay";
  stay->name[1] = "load-lvl 99 ";
  stay->name[2] = "score + 7 ";
  ScriptList.Append(stay);
  RunLevelScripts();
  EXPECT_EQ(Score, 47);
}

// The area's "know" script runs while the hero is already at the point but
// the area has not changed yet: a "hero-tele" there enters the area again,
// and again, until the runs nest as deep as they may.
TEST_F(FlowWords, HeroTeleInTheKnowScriptNestsUntilTheDepthLimit) {
  gameFolder.Write("world/0/bin/know.sss", "hero-tele 7\n");
  ForgetScriptFiles();  // written after the world was loaded
  AddPoint(7, -900, 850);
  testing::internal::CaptureStderr();
  Exec("hero-tele", "7");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(HeroX, -900.0f);
  EXPECT_EQ(HeroY, 850.0f);
  EXPECT_EQ(CurrentArea, 2);
  size_t lines = 0;
  for (char c : err) lines += c == '\n';
  EXPECT_EQ(lines, 1u) << err;
}

}  // namespace
