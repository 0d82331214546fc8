/*
 * Fills the global picture handles that the game draws from, one loader for each start-up group,
 * and can empty the named ones again. Embedded pictures go through small helpers that complete the
 * resource name and load it whole or cut into frames. The mask colour is state kept by pf: some
 * loaders set it and the others work under whatever was set before them, so the loaders have to
 * run in the order the header gives.
 */
#include "frame/builtin_images.h"

#include <string>

#include "frame/game_state.h"
#include "platform/resources.h"

// A picture added to these definitions also needs an extern line in the header, a load in one of
// the groups and an entry in the list of ResetBuiltinImages; the compiler does not notice a
// missing load or list entry.
pf::Picture WebTextImage, WebButtonHoverImage, WebButtonImage;
pf::Picture SplashImage1, SplashImage2;
pf::Picture LoadBarImage;
pf::Picture BombImage, Bomb2Image, Bomb3Image, SnowballImage, LaserballImage;
pf::Picture ColdImage, OxygenBarImage, OxygenFillImage, HelpPicture, PhotoImage;
pf::Picture FinishImage, BigBoxImage, RectBoxImage, JumpBoxImage, StarsImage;
pf::Picture EnemyGoalImage, TreasureGoalImage, Zony2Image, TapImage;
pf::Picture SensorImage, TvStripeImage;
pf::Picture ColonImage, FlyImage, WindPicture, MagicPicture;
pf::Picture GameWordImage, OverWordImage, LogoImage, SlotImage, ButtImage, TickImage;
pf::Picture FontImage, SmallFontImage, HelpSignImage, NewSlotImage, KeyGlyphImage;
pf::Picture BarImage, Bar2Image, CountdownPanelImage, DemoImage, Bar4Image;
pf::Picture HealthImage, BossGoalImage, CursorImage, ArrowImage;
pf::Picture WaveImage, FlashImage;
pf::Picture HeroImage, EyesImage;
pf::Picture NeedCoinImage, NeedGrayImage, NeedYellowImage, NeedBlueImage, NeedTicketImage;
pf::Picture TalkImage, TalkAImage, TalkBImage, TalkCImage;
pf::Picture SignImage, NeonImage;

namespace {

// An embedded picture of the folder "draw" unless the name has a folder.
std::string Res(const std::string& name) {
  // A backslash anywhere in the name counts as a folder: "bomb.png" becomes "draw\bomb.png", while
  // "use\ball.png" passes unchanged. A forward slash would not count, and "draw\" would still be
  // put in front.
  return pf::Embedded(name.find('\\') == std::string::npos ? "draw\\" + name : name);
}

// The flags argument replaces the default and does not add to it, so a caller who wants one more
// flag has to combine it with pf::kPicDefault.
pf::Picture Pic(const std::string& name, int flags = pf::kPicDefault) {
  return pf::LoadPicture(Res(name), flags);
}

// The frame count stands before the size here but after it in pf::LoadStrip: Strip("load.png", 10,
// 20, 80) asks for ten frames of 20 by 80. All three are plain ints, so swapped arguments still
// compile.
pf::Picture Strip(const std::string& name, int frames, int w, int h) {
  return pf::LoadStrip(Res(name), w, h, frames);
}

}  // namespace

void LoadSplashPictures() {
  pf::SetMaskColor(0, 0, 0);
  WebTextImage = Pic("qk_text.png");
  // Plain files beside the program; a missing one leaves its picture empty.
  WebButtonHoverImage = pf::LoadPicture("qkdata\\logo_a.png");
  WebButtonImage = pf::LoadPicture("qkdata\\logo_na.png");
  SplashImage1 = pf::LoadPicture("qkdata\\splash1.jpg");
  SplashImage2 = pf::LoadPicture("qkdata\\splash2.jpg");
}

void LoadLoadingBarPicture() {
  // Red stays in force for the effect, photo and goal groups, none of which sets a mask of its
  // own, and for the first part of LoadScreenAndHeroPictures.
  pf::SetMaskColor(255, 0, 0);
  LoadBarImage = Strip("load.png", 10, 20, 80);
}

void LoadEffectAndShotPictures() {
  BombImage = Strip("bomb.png", 8, 60, 60);
  Bomb2Image = Strip("bomb2.png", 4, 50, 50);
  Bomb3Image = Pic("bomb3.png");
  SnowballImage = Pic("snowball.png");
  LaserballImage = Strip("laserball.png", 4, 20, 40);
  ColdImage = Pic("cold.png");
  WeatherImages[0] = Pic("bulp.png");
  WeatherImages[1] = Pic("drop.png");
  WeatherImages[2] = Pic("snow.png");
  OxygenBarImage = Pic("oxid.png");
  OxygenFillImage = Pic("oxid2.png");
  HelpPicture = Pic("help.jpg");
}

void LoadPhotoPicture() { PhotoImage = Pic("photo.png"); }

void LoadGoalPictures() {
  FinishImage = Pic("finish.png");
  BigBoxImage = Pic("big.jpg");
  RectBoxImage = Pic("rect.bmp");
  JumpBoxImage = Pic("jump.bmp");
  StarsImage = Strip("stars.png", 8, 80, 40);
  EnemyGoalImage = Pic("enem.png");
  TreasureGoalImage = Pic("treas.png");
  Zony2Image = Strip("zony2.png", 7, 76, 80);
  TapImage = Pic("tap.png");
  // The index equals the number in the file name, so cmx1.png goes to slot 1 and cmx8.png to slot
  // 8; slot 0 is not assigned here.
  for (int i = 1; i <= 8; ++i) CmxImages[i] = Pic("cmx" + std::to_string(i) + ".png");
}

namespace {

// Slots are fixed numbers, and 9, 17, 18 and 29 are not assigned here. Single pictures and strips
// are mixed, so the frames on hand depend on the slot: slot 25 has twenty, slot 7 has six.
void LoadEffectImages() {
  EffectImages[0] = Pic("symb.png", pf::kPicDefault | pf::kPicMipmapped);
  EffectImages[1] = Pic("dot.png");
  EffectImages[2] = Pic("star.png");
  EffectImages[3] = Strip("kirpich.png", 8, 40, 40);
  EffectImages[4] = Strip("use\\ball.png", 8, 60, 60);
  EffectImages[5] = Strip("use\\ball2.png", 8, 60, 60);
  EffectImages[6] = Pic("flash2.png");
  EffectImages[7] = Strip("lock.png", 6, 64, 64);
  EffectImages[8] = Pic("rocket2.png");
  EffectImages[10] = Strip("laser.png", 15, 75, 75);
  EffectImages[11] = Pic("fire.png");
  EffectImages[12] = Pic("use\\rezinka.png");
  EffectImages[13] = Pic("use\\portal.png");
  EffectImages[14] = Pic("subj\\car_pelmy.png");
  EffectImages[15] = Pic("subj\\fara.png");
  EffectImages[16] = Strip("statue.png", 5, 38, 38);
  EffectImages[19] = Strip("ticket.png", 5, 50, 50);
  EffectImages[20] = Pic("tv_logo.png");
  EffectImages[21] = Pic("tv_up.png");
  EffectImages[22] = Pic("tv_down.png");
  EffectImages[23] = Pic("tv_left.png");
  EffectImages[24] = Pic("tv_right.png");
  EffectImages[25] = Strip("explode.png", 20, 120, 120);
  EffectImages[26] = Strip("preball.png", 10, 120, 120);
  EffectImages[27] = Strip("use\\blob2.png", 10, 12, 12);
  EffectImages[28] = Pic("thank.png");
  EffectImages[30] = Pic("shine.png");
}

}  // namespace

// Works in two halves around the mask change: everything up to keyboard.jpg, the effect pictures
// included, loads under the mask left by the earlier groups, and everything from bar.png on loads
// under black. Moving a load across that point changes its mask colour.
void LoadScreenAndHeroPictures() {
  SensorImage = Pic("sensore.bmp");
  TvStripeImage = Strip("TV_Polosa.png", 9, 64, 64);
  LoadEffectImages();
  ColonImage = Pic("colon.png");
  FlyImage = Pic("fly.png");
  WindPicture = Pic("wind.jpg");
  MagicPicture = Pic("magic.jpg");
  GameWordImage = Pic("game.png");
  OverWordImage = Pic("over.png");
  LogoImage = Pic("logo.png");
  SlotImage = Pic("slot.png");
  ButtImage = Pic("butt.png");
  TickImage = Pic("v.png");
  // Both fonts are cut into 83 frames, so a frame number valid in one is valid in the other; only
  // the frame size differs.
  FontImage = Strip("font.png", 83, 32, 32);
  SmallFontImage = Strip("d_font.png", 83, 16, 16);
  HelpSignImage = Strip("help.png", 2, 180, 90);
  NewSlotImage = Pic("new.png");
  KeyGlyphImage = Strip("keyboard.jpg", 110, 48, 18);

  // Black is the mask colour from here on, for the rest of the run.
  pf::SetMaskColor(0, 0, 0);
  BarImage = Pic("bar.png");
  Bar2Image = Pic("bar2.png");
  CountdownPanelImage = Pic("bar3.png");
  DemoImage = Pic("demo.png");
  Bar4Image = Pic("bar4.png");
  HealthImage = Pic("health.png");
  BossGoalImage = Pic("boss.png");
  CursorImage = Pic("mouse.png");
  ArrowImage = Pic("direct.png");
  // Has to follow the load of CursorImage, because the handle is set on the loaded picture;
  // loading the cursor again means setting it again.
  pf::SetPictureHandle(CursorImage, 1.0f, 1.0f);
  // Slots count from 0 but file names from 1: i = 0 loads use\lock1.png into LockImages[0], and i
  // = 2 loads use\lock3.png. The keys below follow the same numbering.
  for (int i = 0; i < 3; ++i)
    LockImages[i] = Strip("use\\lock" + std::to_string(i + 1) + ".png", 6, 74, 64);
  for (int i = 0; i < 3; ++i)
    KeyImages[i] = Strip("use\\key" + std::to_string(i + 1) + ".png", 8, 50, 50);
  WaveImage = Pic("wave.png");
  FlashImage = Strip("flash.png", 8, 64, 64);
  HeroImage = Strip("mice.png", 64, 78, 78);
  EyesImage = Pic("eyes.png");
  HeroCollisionImage = Pic("coll.bmp");
  NeedCoinImage = Pic("need_coin.png");
  NeedGrayImage = Pic("need_gray.png");
  NeedYellowImage = Pic("need_yellow.png");
  NeedBlueImage = Pic("need_blue.png");
  NeedTicketImage = Pic("need_ticket.png");
  TalkImage = Pic("talk.png");
  TalkAImage = Pic("talk_a.png");
  TalkBImage = Pic("talk_b.png");
  TalkCImage = Pic("talk_c.png");
  SignImage = Strip("use\\sign.png", 3, 160, 100);
  NeonImage = Strip("neon.png", 3, 160, 100);
}

// The list holds addresses so that reset() empties the globals themselves and not copies of them.
// The mask colour is left as it was.
void ResetBuiltinImages() {
  for (pf::Picture* p :
       {&WebTextImage, &WebButtonHoverImage, &WebButtonImage, &SplashImage1, &SplashImage2,
        &LoadBarImage, &BombImage, &Bomb2Image, &Bomb3Image, &SnowballImage, &LaserballImage,
        &ColdImage, &OxygenBarImage, &OxygenFillImage, &HelpPicture, &PhotoImage, &FinishImage,
        &BigBoxImage, &RectBoxImage, &JumpBoxImage, &StarsImage, &EnemyGoalImage,
        &TreasureGoalImage, &Zony2Image, &TapImage, &SensorImage, &TvStripeImage, &ColonImage,
        &FlyImage, &WindPicture, &MagicPicture, &GameWordImage, &OverWordImage, &LogoImage,
        &SlotImage, &ButtImage, &TickImage, &FontImage, &SmallFontImage, &HelpSignImage,
        &NewSlotImage, &KeyGlyphImage, &BarImage, &Bar2Image, &CountdownPanelImage, &DemoImage,
        &Bar4Image, &HealthImage, &BossGoalImage, &CursorImage, &ArrowImage, &WaveImage,
        &FlashImage, &HeroImage, &EyesImage, &NeedCoinImage, &NeedGrayImage, &NeedYellowImage,
        &NeedBlueImage, &NeedTicketImage, &TalkImage, &TalkAImage, &TalkBImage, &TalkCImage,
        &SignImage, &NeonImage})
    p->reset();
}
