/*
 * Defines the storage behind the game's global variables and object lists, and puts it all back to
 * its start state on request. One macro list is expanded twice: at file scope it yields the
 * definitions, and inside ResetGameState() it yields the matching assignments. The object lists
 * stand apart and are emptied one by one, after the plain values have been reset. State owned by
 * other modules comes last, through their own reset calls or direct assignments. Nothing is loaded
 * here, so a caller has to fill the tables, options and screen values again afterwards.
 */
#include "frame/game_state.h"

#include "frame/builtin_images.h"
#include "frame/display.h"
#include "play/hero_animation.h"
#include "play/live_caps.h"
#include "play/particles.h"
#include "play/vehicle.h"
#include "script/runners.h"
#include "ui/hud.h"
#include "ui/level_drawing.h"
#include "world/options_file.h"
#include "world/world_loader.h"
#include "play/wall_index.h"

// Every global with its start value, listed once: the list both defines the
// globals and resets them, so the two can never drift apart.
//   V(name, start)  a value with a start value
//   Z(name)         a value, table or bank that starts as zeros / empty
#define VORLEN_GLOBALS(V, Z)                                                   \
  /* hero */                                                                   \
  V(HeroX, 300.0f) Z(HeroY) Z(HeroSX) Z(HeroSY) Z(HeroNSX) Z(HeroDir)          \
  Z(HeroState) Z(HeroSavedState) Z(HeroAct) Z(HeroFrame) Z(HeroMaxFrame)       \
  Z(HeroJump) Z(HeroDJump) Z(JumpForm) Z(HeroGrab) Z(HeroColl) Z(HeroInWater)  \
  Z(HeroDoor) Z(HeroHp) Z(InvulnerableTime) Z(HeroStar) Z(HeroIce) Z(HeroChi)  \
  Z(ChiAura) Z(DashTime) Z(FallStartY) Z(JumpStamp) Z(Oxygen)                  \
  V(MaxOxygen, 900) Z(HeroJumpSpeed) Z(HeroMaxSpeed) Z(SkillDoubleJump)        \
  Z(SkillAbyss) Z(SkillChi) Z(SkillEye) Z(SkillShield) Z(SkillNinja)           \
  Z(SkillFallMaster) V(SkillKungFu, 1) Z(CarriedBag) Z(TeleportLatch)          \
  Z(PointerWarpPulse) Z(Vehicle) Z(VehicleFrame) Z(VehicleFrameBack)          \
  Z(VehicleAngle)                                                              \
  Z(VehiclePushX) Z(VehiclePushY) Z(VehicleDrawHero) Z(VehicleHeroX)           \
  Z(VehicleHeroY) Z(TvReturnX) Z(TvReturnY) Z(EndShowX) Z(EndShowY)            \
  Z(HeroCollisionImage) Z(HeroLastWholeX) Z(HeroWalking) Z(StreamRide)         \
  Z(DoorTargetX) Z(DoorTargetY) Z(DoorTargetArea) Z(HitWallX) Z(HitWallY)      \
  /* input flags */                                                            \
  Z(HitUse) Z(HitJump) Z(DownUse) Z(DownLeft) Z(DownRight) Z(AutoHit)          \
  Z(AutoUp) Z(AutoDown) Z(AutoLeft) Z(AutoRight)                               \
  /* progress and score */                                                     \
  Z(PlayerName) Z(Lives) Z(Score) Z(Treasure) Z(Gold) Z(GreatFairies)          \
  Z(Tickets) Z(FairiesLeft) Z(Rating) Z(LevelNumber) Z(StartLevel)             \
  Z(LastLevel) Z(HeroKeys) Z(Cups) Z(Statistics) Z(SceneFlags)                 \
  Z(HiScoreNames) Z(HiScoreValues) Z(SlotTitles) Z(SaveEnabled)                \
  /* level, area and world */                                                  \
  V(CurrentWorld, -1) Z(WorldTable) Z(CurrentArea) Z(AreaLeft) Z(AreaRight)    \
  Z(AreaTop) Z(AreaBottom) Z(AreaText) Z(ItemPause) Z(TvMode) Z(WorldMapOn)    \
  Z(LastWay) Z(LastCup) Z(QuestMode) Z(ExitX) Z(ExitY) Z(ExitTarget)           \
  Z(TransitionOn) Z(TransitionKind) Z(TransitionStart) Z(PromptDirection)      \
  Z(PromptAlpha)                                                               \
  Z(CameraX) Z(CameraY) Z(CameraCentreX) Z(CameraCentreY)                      \
  Z(CountdownMinutes) Z(CountdownSeconds) Z(CountdownStamp)                    \
  Z(CountdownAlpha) Z(GameHour) Z(GameMinute) Z(ClockStamp) Z(Water)           \
  Z(WaterLevel)                                                                \
  Z(WavePower) Z(Rain) Z(Snow) Z(RainCount) Z(SnowCount) Z(ZoneStayCounter)    \
  Z(QuakeTime) Z(QuakePower) Z(BackMode) Z(BackSX) Z(BackSY) Z(BackOffsetX)    \
  Z(BackOffsetY) Z(Train) Z(Lift) Z(RoadSpeed) Z(RoadDistance)                 \
  Z(RoadDirection) Z(CheckpointOn) Z(KeepRecords) Z(PlayerGoals)               \
  Z(RivalGoals) Z(ExitRideOn) Z(BossKind) Z(BossHp) Z(QuestName1)              \
  Z(QuestName2) Z(Wobble) Z(WobblePhase)                                       \
  /* screens and menus */                                                      \
  Z(ScreenName) Z(QuitGame) Z(FadeCounter) Z(ScreenStartTime) Z(MenuCursor)    \
  V(TintRed, 255) V(TintGreen, 255) V(TintBlue, 255) Z(ScreenWidth)            \
  Z(ScreenHeight) Z(UIScale) Z(AppDataDir) Z(InputMode) Z(LastMouseX)          \
  Z(LastMouseY) Z(InputIdle) Z(IdleStamp) Z(IdleDotAlpha) Z(HintNumber)        \
  Z(HintValue) Z(HintShown) Z(HintAlpha) Z(MusicChannel) Z(MusicPaused)       \
  Z(TitlePicture)                                                              \
  Z(CutscenePicture) Z(HelpText) V(CurrentTrack, -1)                           \
  /* options */                                                                \
  Z(MusicVolume) Z(SoundOn) Z(FullScreen) Z(AlphaBlendOption) Z(KeyLeft)       \
  Z(KeyRight) Z(KeyJump) Z(KeyUse) Z(MouseJumpButton) Z(MouseUseButton)        \
  Z(CurrentSlot) Z(ResolutionIndex) V(HideSystemCursor, 1)                     \
  /* script state */                                                           \
  Z(ScriptLocals)                                                              \
  /* tables and banks */                                                       \
  Z(HeroAnimTable) Z(EffectImages) Z(CmxImages) Z(WeatherImages)               \
  Z(LockImages) Z(KeyImages) Z(Sounds) Z(SoundLastPlayed) Z(MusicTracks)       \
  Z(CupImages) Z(ImageLib) Z(TileKinds) Z(UseMaxFrames) Z(UseSlotNames)        \
  Z(BackImages) Z(SuperItemImages) Z(SuperItemFrames) Z(SuperItemNeedsUse)     \
  Z(BagImages) Z(VehicleImages) Z(VehicleFrames) Z(VehicleAnimModes)           \
  Z(PackItemImages) Z(PackItemFrames) Z(PackItemCount) Z(BlobImages)           \
  Z(SubjectImages) Z(SubjectFrames) Z(SubjectImageCount) Z(EnemyAI)            \
  Z(EnemyHp) Z(EnemyShot) Z(EnemyColl) Z(BossPlace) Z(BossMax)                 \
  Z(EnemyImageNames) Z(EnemyLoadedNames) Z(BossName) Z(EnemyImages)           \
  Z(EnemyMaxFrames) Z(EnemyAnimModes) Z(MoveOn) Z(SpeedOn) Z(RatingLines)

// The type comes from the extern declaration, so a name must be declared in an included header
// before it can be listed. V(HeroX, 300.0f) becomes decltype(HeroX) HeroX = 300.0f, that is, a
// float starting at 300. Changing a type in the header is enough; the list follows.
#define VORLEN_DEFINE_VALUE(name, start) decltype(name) name = start;
// Empty braces give 0 for numbers, "" for strings, no elements for vectors, and the same element
// by element for std::array.
#define VORLEN_DEFINE_ZERO(name) decltype(name) name{};
VORLEN_GLOBALS(VORLEN_DEFINE_VALUE, VORLEN_DEFINE_ZERO)

ObjectList<WType> WallList;
// ObjectList deletes its copy assignment and so has no move assignment either, which keeps the
// lists out of VORLEN_GLOBALS, whose reset assigns a fresh value. A list added here also needs its
// own Clear() line in ResetGameState(), or its objects outlive the reset.
ObjectList<RWType> WallRecordList;
ObjectList<BType> BackList;
ObjectList<RBType> BackRecordList;
ObjectList<IType> UseList;
ObjectList<RIType> UseRecordList;
ObjectList<EType> EnemyList;
ObjectList<REType> EnemyRecordList;
ObjectList<PType> ParticleList;
ObjectList<SType> AreaList;
ObjectList<ZType> TriggerList;
ObjectList<SbType> SubjectList;
ObjectList<SCType> ScriptList;
ObjectList<Sign> SignList;
ObjectList<WSType> WorldProgressList;
ObjectList<PersType> PersList;
ObjectList<TXType> GameTextSets;
ObjectList<PTType> WorldTextSets;

// Options, key bindings, ScreenWidth, UIScale and AppDataDir are reset as well, to 0 or "", so
// they must be set again before use. Progress that should survive has to be saved before the call.
void ResetGameState() {
// Restores the nonzero starts: a MaxOxygen raised to 1200 goes back to 900, while Oxygen, a Z
// entry, goes to 0.
#define VORLEN_RESET_VALUE(name, start) name = start;
#define VORLEN_RESET_ZERO(name) name = decltype(name){};
  // Vectors such as SubjectImages shrink to size 0, so ElementAt() then returns nullptr for index
  // 0 too.
  VORLEN_GLOBALS(VORLEN_RESET_VALUE, VORLEN_RESET_ZERO)
#undef VORLEN_RESET_VALUE
#undef VORLEN_RESET_ZERO

  WallList.Clear();
  // Clear() informs only the walks running over the list, so the wall change is reported by hand,
  // once the list is already empty.
  NoteWallsChanged();
  // Clearing is allowed even when the reset is called from inside a loop over one of these lists.
  // A walk begun at generation 4 finds 5 on its next step and ends, without visiting objects
  // appended since; the object it was on stays alive until that step.
  WallRecordList.Clear();
  BackList.Clear();
  BackRecordList.Clear();
  UseList.Clear();
  UseRecordList.Clear();
  EnemyList.Clear();
  EnemyRecordList.Clear();
  ParticleList.Clear();
  AreaList.Clear();
  TriggerList.Clear();
  SubjectList.Clear();
  ScriptList.Clear();
  SignList.Clear();
  WorldProgressList.Clear();
  PersList.Clear();
  // These are the program's own texts, not only those of a world, so loading a world does not by
  // itself stand in for reading them again.
  GameTextSets.Clear();
  WorldTextSets.Clear();
  ForgetScriptFiles();
  // The values assigned directly from here on are not in VORLEN_GLOBALS, because listing them
  // there would define them a second time. A new variable of this sort needs its own line here.
  NextSignTip = 0;
  ScreenDepth = 0;
  ReservedOption = 0;
  LastFootFrame = 0;
  EyesBlinkCounter = 0;
  EyesBlinkLimit = 0;
  ResetHudState();
  ResetBuiltinImages();
  LoadProgress = 0;
  BlobCount = 0;
  PickupsPending = 0;
  ResetLiveCaps();
  // ParticleList was emptied further up, so the pointer goes null only after the old particles
  // have been dropped.
  ParticleHeroBox = nullptr;
}
