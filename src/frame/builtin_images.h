// The built-in pictures that start-up loads and that live for the whole run.
// Strips are cut into equal frames; every handle is at the frame centre except
// CursorImage's, at (1, 1).
#pragma once
#include "platform/gfx.h"

// Web button and splash pictures (loaded before the logos).
extern pf::Picture WebTextImage, WebButtonHoverImage, WebButtonImage;
extern pf::Picture SplashImage1, SplashImage2;
// The loading bar.
extern pf::Picture LoadBarImage;
// Shots, weather, air meter and help.
extern pf::Picture BombImage, Bomb2Image, Bomb3Image, SnowballImage, LaserballImage;
extern pf::Picture ColdImage, OxygenBarImage, OxygenFillImage, HelpPicture, PhotoImage;
// Goals, boxes and level furniture.
extern pf::Picture FinishImage, BigBoxImage, RectBoxImage, JumpBoxImage, StarsImage;
extern pf::Picture EnemyGoalImage, TreasureGoalImage, Zony2Image, TapImage;
extern pf::Picture SensorImage, TvStripeImage;
// Screens and menus.
extern pf::Picture ColonImage, FlyImage, WindPicture, MagicPicture;
extern pf::Picture GameWordImage, OverWordImage, LogoImage, SlotImage, ButtImage, TickImage;
extern pf::Picture FontImage, SmallFontImage, HelpSignImage, NewSlotImage, KeyGlyphImage;
// Head-up display and pointer.
extern pf::Picture BarImage, Bar2Image, CountdownPanelImage, DemoImage, Bar4Image;
extern pf::Picture HealthImage, BossGoalImage, CursorImage, ArrowImage;
extern pf::Picture WaveImage, FlashImage;
// The hero.
extern pf::Picture HeroImage, EyesImage;
// Prompts and speech.
extern pf::Picture NeedCoinImage, NeedGrayImage, NeedYellowImage, NeedBlueImage, NeedTicketImage;
extern pf::Picture TalkImage, TalkAImage, TalkBImage, TalkCImage;
extern pf::Picture SignImage, NeonImage;

// Loads every built-in picture, in start-up order. The caller draws the
// loading bar between the groups.
void LoadSplashPictures();       // the five before the logos (mask black)
void LoadLoadingBarPicture();    // mask red from here on
void LoadEffectAndShotPictures();  // BombImage .. HelpPicture
void LoadPhotoPicture();
void LoadGoalPictures();         // FinishImage .. TapImage and CmxImages
void LoadScreenAndHeroPictures();  // SensorImage .. NeonImage; mask black again

// Empties every built-in picture.
void ResetBuiltinImages();
