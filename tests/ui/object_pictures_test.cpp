/*
 * Draws one use object or one particle at a time into the headless recorder and compares the
 * recorded calls with golden text or with numbers worked out by hand. A test takes an IType or
 * PType template from the fixture, changes the fields its rule reads, and gets the calls back from
 * Drawn, which empties the recording first. The two golden tests run through ranges of kinds and
 * also check that the drawing state is restored. World positions become screen positions by
 * subtracting the camera, which is the 116 in the expected heights.
 */
#include "ui/object_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "hud_fixture.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"

namespace {

namespace hl = pf::headless;

class ObjectPictures : public hudtest::HudTest {
 protected:
  // The base set-up runs first, so the values below hold whatever it sets. AreaLeft is where the
  // finish line starts, and the manual clock keeps anything that depends on time the same in every
  // run.
  void SetUp() override {
    HudTest::SetUp();
    AreaLeft = 100;
    PackItemCount = 1;
    pf::SetManualTime(1000);
  }

  // An item near the hero with the fields every kind reads.
  static IType Item(int32_t tip) {
    IType it;
    it.tip = tip;
    it.x = 1100.0f;
    it.y = 450.0f;
    // The fraction shows up in the results: the shop adds it to the height of its goods, 450 + 2.6
    // + 10.
    it.a = 2.6f;
    it.anim = 350;
    it.id = 1;
    it.trig = 40;
    it.trig2 = 6;
    return it;
  }

  static PType Particle(int32_t tip) {
    PType p;
    p.tip = tip;
    p.x = 900.0f;
    p.y = 400.0f;
    p.a = 0.6f;
    p.t = 8;
    p.n = 3;
    p.vid = 2;
    p.xx = 1.5f;
    p.yy = -6.0f;
    p.text = "+50";
    return p;
  }

  // Returns the calls by value, so a test can keep the result of one draw while the next one
  // clears the recording. The vehicle test holds both passes this way.
  std::vector<hl::DrawCall> Drawn(const IType& it) {
    hl::ClearRecording();
    DrawUseObject(it);
    return hl::CurrentFrame();
  }
  std::vector<hl::DrawCall> Drawn(const PType& p, int32_t pass) {
    hl::ClearRecording();
    DrawParticle(p, pass);
    return hl::CurrentFrame();
  }

  // After every rule the drawing state is back at scale 1, rotation 0,
  // alpha 1 and the tint.
  static void ExpectStateBack(const std::string& what) {
    int r, g, b;
    pf::GetColor(r, g, b);
    EXPECT_EQ(r, TintRed) << what;
    EXPECT_EQ(g, TintGreen) << what;
    EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f) << what;
    EXPECT_FLOAT_EQ(pf::GetScaleY(), 1.0f) << what;
    EXPECT_FLOAT_EQ(pf::GetRotation(), 0.0f) << what;
    EXPECT_FLOAT_EQ(pf::GetAlpha(), 1.0f) << what;
  }
};

// --- Golden: every kind --------------------------------------------------------

TEST_F(ObjectPictures, EveryUseObjectKindGolden) {
  TintGreen = 200;  // the rules set back the tint, not white
  pf::SetColor(TintRed, TintGreen, TintBlue);
  std::string text;
  // Adds one labelled section to the golden text and checks the state before the next section is
  // drawn. State left over by one kind would otherwise change the sections after it, and the label
  // tells which kind left it.
  auto add = [&](const std::string& what, const IType& it) {
    hl::ClearRecording();
    DrawUseObject(it);
    text += "# " + what + "\n" + Recorded();
    ExpectStateBack(what);
  };
  // The sections are compared as one text in drawing order, so a case inserted here shifts the
  // golden file from that place on.
  for (int32_t tip = 0; tip <= 56; ++tip) add("kind " + std::to_string(tip), Item(tip));
  IType it = Item(24);
  it.id = 0;
  add("blob of the use slot", it);
  it = Item(43);
  it.trig2 = 0;
  add("shop sold out", it);
  for (int32_t goods : {11, 12, 39, 41, 60, 26}) {
    it = Item(43);
    it.trig2 = goods;
    add("shop selling " + std::to_string(goods), it);
  }
  it = Item(51);
  it.name = "rating";
  it.id = 75;
  add("board of the rating", it);
  it.name = "2";
  add("board with line 2", it);
  it = Item(54);
  it.name = "2";
  add("map sign away from the hero", it);
  // On the hero's own position the sign lies within the sensor reach and turns red, unlike the
  // section before.
  it.x = HeroX;
  it.y = HeroY;
  add("map sign at the hero", it);
  it = Item(55);
  it.name = "9";
  add("label with line 9", it);
  testsupport::ExpectGoldenFile(hudtest::GoldenFile("use_objects"), text);
}

TEST_F(ObjectPictures, EveryParticleKindInBothPassesGolden) {
  TintGreen = 200;
  pf::SetColor(TintRed, TintGreen, TintBlue);
  std::string text;
  for (int32_t pass : {kParticlesBehindHero, kParticlesInFront}) {
    // A kind gets a section in both passes even if it draws nothing in one of them, as the ball of
    // kind 5 does in front of the hero.
    for (int32_t tip = -2; tip <= 64; ++tip) {
      const std::string what = "pass " + std::to_string(pass) + " kind " + std::to_string(tip);
      hl::ClearRecording();
      DrawParticle(Particle(tip), pass);
      text += "# " + what + "\n" + Recorded();
      ExpectStateBack(what);
    }
  }
  testsupport::ExpectGoldenFile(hudtest::GoldenFile("particles"), text);
}

// --- Worked cases ----------------------------------------------------------------

TEST_F(ObjectPictures, LevelExitMirrorsWhileClosedAndShowsItsAnimation) {
  struct Case {
    float a;
    int32_t anim, frame;
    float scaleX;
  };
  // The frame is anim / 100 in whole numbers: 1200 gives 12 and 99 gives 0. The picture is
  // mirrored below a = 0.5, and 0.5 itself is already unmirrored.
  for (const Case& c : {Case{0.4f, 1200, 12, -1.0f}, Case{0.5f, 1200, 12, 1.0f},
                        Case{0.0f, 99, 0, -1.0f}}) {
    IType it = Item(9);
    it.a = c.a;
    it.anim = c.anim;
    const auto calls = Drawn(it);
    ASSERT_EQ(calls.size(), 1u) << c.a;
    EXPECT_EQ(calls[0].frame, c.frame) << c.anim;
    EXPECT_FLOAT_EQ(calls[0].scaleX, c.scaleX) << c.a;
  }
}

TEST_F(ObjectPictures, GeyserGrowsAndRisesWithItsJet) {
  struct Case {
    int32_t trig2, trig;
    float scale, alpha, y;
  };
  // The height is y minus trig2: 450 - 10 = 440, and 450 + 4 = 454 for -4. A negative trig2 still
  // moves the picture down but leaves scale and alpha at 1.
  for (const Case& c : {Case{0, 30, 1.0f, 1.0f, 450.0f - 116.0f},
                        Case{10, 30, 1.5f, 0.3f, 440.0f - 116.0f},
                        Case{-4, 30, 1.0f, 1.0f, 454.0f - 116.0f}}) {
    IType it = Item(20);
    it.trig2 = c.trig2;
    it.trig = c.trig;
    const auto calls = Drawn(it);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0].scaleX, c.scale) << c.trig2;
    EXPECT_FLOAT_EQ(calls[0].alpha, c.alpha) << c.trig2;
    EXPECT_FLOAT_EQ(calls[0].y, c.y) << c.trig2;
  }
}

TEST_F(ObjectPictures, ShopShowsItsGoods) {
  struct Case {
    int32_t goods;
    pf::Picture picture;
  };
  // The number in trig2 selects a picture bank and a place in it, so 40 is the second key and 60
  // the eighth super item. With 0 the last picture drawn is Zony2Image instead of goods.
  for (const Case& c : {Case{12, EffectImages[19]}, Case{11, EffectImages[16]},
                        Case{40, KeyImages[1]}, Case{60, SuperItemImages[7]},
                        Case{26, ImageLib[3][26]}, Case{0, Zony2Image}}) {
    IType it = Item(43);
    it.trig2 = c.goods;
    const auto calls = Drawn(it);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().picture, c.picture) << c.goods;
    if (c.goods != 0) {
      EXPECT_EQ(calls.back().frame, 0);
      EXPECT_FLOAT_EQ(calls.back().y, 450.0f + 2.6f + 10.0f - 116.0f);
    }
  }
  IType it = Item(43);
  it.trig2 = 500;  // beyond every bank: the counter only
  EXPECT_EQ(Drawn(it).size(), 1u);
}

TEST_F(ObjectPictures, BoardWritesItsLineAndNumber) {
  FontImage = pf::CreatePicture(32, 32, 83);
  // Clearing first leaves "board" as the one set. Its lines have different lengths, so the glyph
  // count tells which line was written.
  WorldTextSets.Clear();
  auto set = std::make_shared<PTType>();
  set->name = "board";
  set->mass[17] = "ab";
  set->mass[2] = "cde";
  WorldTextSets.Append(set);
  struct Case {
    const char* name;
    size_t lineGlyphs;
  };
  for (const Case& c : {Case{"rating", 2}, Case{"2", 3}, Case{"", 0},
                        Case{"-2147483648", 0}, Case{"x", 5}}) {
    IType it = Item(51);
    it.name = c.name;
    it.id = 7;
    size_t line = 0, number = 0;
    for (const hl::DrawCall& g : Drawn(it)) {
      if (g.picture != FontImage) continue;
      EXPECT_EQ(g.g, 255);
      // These heights are whole numbers that a float holds exactly, so == can tell the line, 15
      // above the item, from the number, 10 below it.
      if (g.y == 450.0f - 15.0f - 116.0f) {
        ++line;
        EXPECT_FLOAT_EQ(g.scaleX, 0.4f);
        EXPECT_FLOAT_EQ(g.scaleY, 0.5f);
      }
      if (g.y == 450.0f + 10.0f - 116.0f) ++number;
    }
    // A name that reads as 0 addresses line 0: the set's own name.
    EXPECT_EQ(line, c.lineGlyphs) << c.name;
    EXPECT_EQ(number, 1u) << c.name;
  }
}

TEST_F(ObjectPictures, MapSignTurnsRedInTheSensorReachAndNamesItsStage) {
  // The reach is measured from the sizes of these two pictures, so both get known sizes before
  // anything is drawn.
  RectBoxImage = pf::CreatePicture(40, 80);
  SensorImage = pf::CreatePicture(20, 20);
  struct Case {
    float dx;  // from the hero
    int g;
  };
  // Boxes 40 and 20 wide, each widened by 15 (55 and 35): the hero's spans
  // 972..1027, the sensor's starts at trunc(x - 17.5).
  for (const Case& c : {Case{0, 0}, Case{45, 0}, Case{46, 255}, Case{-45, 0}, Case{-46, 255},
                        Case{-300, 255}}) {
    // At 45 the sensor's span starts at trunc(1027.5) = 1027 and still touches the hero's end; at
    // 46 it starts at 1028 and misses. On the other side -45 gives 937..972, which touches 972,
    // and -46 ends at 971.
    IType it = Item(54);
    it.x = HeroX + c.dx;
    it.y = HeroY;
    it.name = "3";
    const auto calls = Drawn(it);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].picture, ImageLib[3][54]);
    EXPECT_EQ(calls[0].g, c.g) << c.dx;
    // "Old Cellar" in the small font, centred on the sign's x, 40 below.
    std::vector<hl::DrawCall> label;
    for (const hl::DrawCall& g : calls)
      if (g.picture == SmallFontImage) label.push_back(g);
    // The blank draws no glyph, so ten characters give nine calls.
    ASSERT_EQ(label.size(), 9u);
    // Half of ten characters 12 wide is 60, and the first glyph lies one advance of 12 further
    // right.
    EXPECT_FLOAT_EQ(label[0].x, it.x - CameraX - 60.0f + 12.0f);
    EXPECT_FLOAT_EQ(label[0].y, HeroY - CameraY + 40.0f);
    EXPECT_EQ(label[0].g, c.g);
  }
}

TEST_F(ObjectPictures, OneFrameUseSlotDrawsItsOnlyFrame) {
  ImageLib[3][26] = pf::CreatePicture(30, 30, 1);
  // With a single frame the value of a must not reach the frame number: 3 would lie past the end
  // and -1 before the start.
  for (float a : {3.0f, -1.0f, 0.0f}) {
    IType it = Item(26);
    it.a = a;
    const auto calls = Drawn(it);
    ASSERT_EQ(calls.size(), 1u) << a;
    EXPECT_EQ(calls[0].frame, 0) << a;
    PType p = Particle(26);
    p.a = a;
    const auto loose = Drawn(p, kParticlesInFront);
    ASSERT_EQ(loose.size(), 1u) << a;
    EXPECT_EQ(loose[0].frame, 0) << a;
  }
  // With five frames the same a = 3 is used as the frame again.
  ImageLib[3][26] = pf::CreatePicture(30, 30, 5);
  IType it = Item(26);
  it.a = 3.0f;
  EXPECT_EQ(Drawn(it)[0].frame, 3);
}

TEST_F(ObjectPictures, FlashFollowsTheHero) {
  PType p = Particle(0);
  // A place far from the hero shows that the particle's own position is ignored.
  p.x = 100.0f;
  p.y = 100.0f;
  const auto calls = Drawn(p, kParticlesInFront);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].x, HeroX - CameraX);
  EXPECT_FLOAT_EQ(calls[0].y, HeroY - CameraY);
}

TEST_F(ObjectPictures, BallSwitchesPictureAtSpeedOne) {
  struct Case {
    float xx;
    pf::Picture picture;
  };
  // The size of the speed decides, not its direction: -1 switches like 1, and -0.5 does not.
  for (const Case& c : {Case{0.99f, EffectImages[4]}, Case{1.0f, EffectImages[5]},
                        Case{-1.0f, EffectImages[5]}, Case{-0.5f, EffectImages[4]}}) {
    PType p = Particle(5);
    p.xx = c.xx;
    const auto behind = Drawn(p, kParticlesBehindHero);
    ASSERT_EQ(behind.size(), 1u);
    EXPECT_EQ(behind[0].picture, c.picture) << c.xx;
    EXPECT_TRUE(Drawn(p, kParticlesInFront).empty());
  }
}

TEST_F(ObjectPictures, ParticleStateFromTheirTimers) {
  struct Case {
    const char* what;
    int32_t tip, t, vid;
    float alpha, scaleX, scaleY;
  };
  // The spark's scale fits t / 50, so 75 gives 1.5 and 10 gives 0.2. The alpha of the thanks fits
  // vid / 400, so 150 gives 0.375.
  for (const Case& c : {Case{"spark", 55, 75, 0, 1.0f, 1.5f, 1.5f},
                        Case{"spark fading", 55, 10, 0, 0.75f, 0.2f, 0.2f},
                        Case{"critter's thanks", 18, 0, 150, 0.375f, 1.0f, 1.0f},
                        Case{"vehicle shot", 9, 50, 0, 1.0f, 0.75f, 1.5f}}) {
    PType p = Particle(c.tip);
    p.t = c.t;
    p.vid = c.vid;
    const auto calls = Drawn(p, kParticlesInFront);
    ASSERT_FALSE(calls.empty()) << c.what;
    EXPECT_NEAR(calls.back().alpha, c.alpha, 1e-6f) << c.what;
    EXPECT_NEAR(calls.back().scaleX, c.scaleX, 1e-6f) << c.what;
    EXPECT_NEAR(calls.back().scaleY, c.scaleY, 1e-6f) << c.what;
  }
  PType spark = Particle(55);
  // The spark's yy is an offset added to its height: 400 - 12 before the camera is taken off.
  spark.yy = -12.0f;
  EXPECT_FLOAT_EQ(Drawn(spark, kParticlesInFront)[0].y, 400.0f - 12.0f - 116.0f);
}

TEST_F(ObjectPictures, FinishLineCrossesTheArea) {
  const auto calls = Drawn(Particle(46), kParticlesInFront);
  // The pieces start at AreaLeft and lie 48 apart, so the last of the 22 is at 100 + 21 * 48 =
  // 1108 in the world.
  ASSERT_EQ(calls.size(), 22u);
  for (size_t i = 0; i < calls.size(); ++i)
    EXPECT_FLOAT_EQ(calls[i].x, 100.0f + 48.0f * static_cast<float>(i) - CameraX);
}

TEST_F(ObjectPictures, VehicleBackBehindAndBodyInFront) {
  const PType p = Particle(8);
  // vid picks the vehicle, 2 in the template. Its picture 1 goes behind the hero and picture 0 in
  // front, which puts the hero between them.
  const auto behind = Drawn(p, kParticlesBehindHero);
  ASSERT_EQ(behind.size(), 1u);
  EXPECT_EQ(behind[0].picture, VehicleImages[2][1]);
  const auto front = Drawn(p, kParticlesInFront);
  ASSERT_EQ(front.size(), 1u);
  EXPECT_EQ(front[0].picture, VehicleImages[2][0]);
  PType far = p;
  // A vid without pictures has to draw nothing in either pass instead of indexing past the table.
  far.vid = 99;  // no such vehicle
  EXPECT_TRUE(Drawn(far, kParticlesBehindHero).empty());
  EXPECT_TRUE(Drawn(far, kParticlesInFront).empty());
}

}  // namespace
