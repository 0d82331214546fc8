// The game's global state: the hero, the level, the world, the screens, the
// counters, the options, the fixed tables and one object list per class.
// Every value is read and written directly, on the one thread.
// ResetGameState() puts every value back to its start and empties every list.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/object_list.h"
#include "frame/records.h"
#include "platform/audio.h"
#include "platform/gfx.h"

// Puts every global of this file back to its start value and empties every
// object list.
void ResetGameState();

// The element at index i of a fixed table, or nullptr when i is out of range.
// For indices that come from data.
template <typename Array>
auto* ElementAt(Array& table, int32_t i) {
  return (i >= 0 && static_cast<size_t>(i) < table.size()) ? &table[static_cast<size_t>(i)]
                                                           : nullptr;
}

// --- Hero ------------------------------------------------------------------
extern float HeroX, HeroY;      // the hero's centre in level pixels (start 300, 0)
extern float HeroSX, HeroSY;    // speed in pixels per frame
extern float HeroNSX;           // extra horizontal push (knock-back, dash); decays
extern int32_t HeroDir;         // -1 left, 1 right
extern int32_t HeroState;       // hero mode 0..9
extern int32_t HeroSavedState;  // mode restored when the hero stops hiding
extern int32_t HeroAct;         // current animation: a row of HeroAnimTable
extern float HeroFrame;         // position within the current animation
extern int32_t HeroMaxFrame;    // frame count of the current animation
extern int32_t HeroJump, HeroDJump, JumpForm;
extern int32_t HeroGrab;        // 1 while hanging on a ledge
extern int32_t HeroColl;        // stood on ground this frame
extern int32_t HeroInWater;
extern int32_t HeroDoor;        // 0 none, 1 entering, 2 arrived
extern int32_t HeroHp;          // 0..70
extern int32_t InvulnerableTime;
extern int32_t HeroStar;        // stun frames left
extern int32_t HeroIce;         // frozen frames left
extern int32_t HeroChi, ChiAura;
extern int32_t DashTime;
extern int32_t FallStartY;      // 4000 = not falling
extern int32_t JumpStamp;       // ms of the last ledge release or crush
extern int32_t Oxygen;          // air used under water, in frames
extern int32_t MaxOxygen;       // the air limit (start 900)
extern float HeroJumpSpeed, HeroMaxSpeed;
extern int32_t SkillDoubleJump, SkillAbyss, SkillChi, SkillEye, SkillShield, SkillNinja,
    SkillFallMaster;
extern int32_t SkillKungFu;     // stomp damage (start 1)
extern int32_t CarriedBag;      // id of the carried bag; -1 none
extern int32_t TeleportLatch;
extern int32_t PointerWarpPulse;
extern int32_t Vehicle;         // the ridden vehicle 1..20
extern float VehicleFrame, VehicleAngle;
extern float VehiclePushX, VehiclePushY;
extern int32_t VehicleDrawHero, VehicleHeroX, VehicleHeroY;
extern int32_t TvReturnX, TvReturnY;
extern float EndShowX, EndShowY;
extern pf::Picture HeroCollisionImage;
extern int32_t HeroLastWholeX;
extern int32_t HeroWalking;
extern int32_t StreamRide;
extern int32_t DoorTargetX, DoorTargetY, DoorTargetArea;
extern int32_t HitWallX, HitWallY;

// --- Input flags -----------------------------------------------------------
extern int32_t HitUse, HitJump;
extern int32_t DownUse, DownLeft, DownRight;
extern int32_t AutoHit, AutoUp, AutoDown, AutoLeft, AutoRight;

// --- Progress and score ----------------------------------------------------
extern std::string PlayerName;
extern int32_t Lives, Score, Treasure;
extern int32_t Gold, GreatFairies, Tickets;
extern int32_t FairiesLeft;
extern int32_t Rating;  // 0..100
extern int32_t LevelNumber, StartLevel, LastLevel;
extern std::array<int32_t, 3> HeroKeys;     // 0 gray, 1 yellow, 2 blue
extern std::array<int32_t, 26> Cups;        // [1..25]
extern std::array<int32_t, 8> Statistics;
extern std::array<int32_t, 250> SceneFlags; // cutscenes already shown
extern std::array<std::string, 11> HiScoreNames;
extern std::array<int32_t, 11> HiScoreValues;
extern std::array<std::string, 11> SlotTitles;
extern int32_t SaveEnabled;

// --- Level, area and world -------------------------------------------------
extern int32_t CurrentWorld;  // row of WorldTable; -1 none
extern std::array<std::array<std::string, 2>, 20> WorldTable;  // [row][0] folder, [row][1] id
extern int32_t CurrentArea;
extern int32_t AreaLeft, AreaRight, AreaTop, AreaBottom;
extern std::string AreaText;
extern int32_t ItemPause;
extern int32_t TvMode;
extern int32_t WorldMapOn;
extern int32_t LastWay;
extern int32_t LastCup;
extern int32_t QuestMode;
extern int32_t ExitX, ExitY;
extern int32_t ExitTarget;
extern int32_t TransitionOn, TransitionKind;
extern int32_t TransitionStart;  // ms when the pending transition began
extern int32_t PromptDirection;
extern float PromptAlpha;
extern float CameraX, CameraY, CameraCentreX, CameraCentreY;
extern int32_t CountdownMinutes, CountdownSeconds, CountdownStamp;
extern float CountdownAlpha;
extern int32_t GameHour, GameMinute;
extern int32_t ClockStamp;  // ms of the last game-clock tick
extern int32_t Water, WaterLevel;
extern float WavePower;
extern int32_t Rain, Snow;
extern int32_t RainCount, SnowCount;
extern int32_t ZoneStayCounter;
extern int32_t QuakeTime, QuakePower;
extern int32_t BackMode;
extern float BackSX, BackSY, BackOffsetX, BackOffsetY;
extern int32_t Train, Lift;
extern float RoadSpeed, RoadDistance, RoadDirection;
extern int32_t CheckpointOn, KeepRecords;
extern int32_t PlayerGoals, RivalGoals;
extern int32_t ExitRideOn;
extern int32_t BossKind, BossHp;
extern std::string QuestName1, QuestName2;
extern int32_t Wobble;       // -5..5
extern int32_t WobblePhase;  // degrees, kept in 0..359

// --- Screens and menus -----------------------------------------------------
extern std::string ScreenName;
extern int32_t QuitGame;
extern int32_t FadeCounter;
extern int32_t ScreenStartTime;
extern int32_t MenuCursor;
extern int32_t TintRed, TintGreen, TintBlue;  // start 255
extern int32_t ScreenWidth, ScreenHeight;
extern float UIScale;
extern std::string AppDataDir;  // the per-user folder, ending in a slash
extern int32_t InputMode, LastMouseX, LastMouseY;
extern int32_t InputIdle, IdleStamp;
extern int32_t IdleDotAlpha, HintNumber, HintValue;
extern int32_t HintShown;  // 1 while a hint overlay is asked for
extern float HintAlpha;
extern pf::Channel MusicChannel;
extern int32_t MusicPaused;
extern pf::Picture TitlePicture;
extern pf::Picture CutscenePicture;
extern std::string HelpText;

// The music track last started; -1 at start. The sound module reads and sets it.
extern int32_t CurrentTrack;

// --- Options (the options file; defaults when it is read) --------------------
extern int32_t MusicVolume, SoundOn, FullScreen, AlphaBlendOption;
extern int32_t KeyLeft, KeyRight, KeyJump, KeyUse;
extern int32_t MouseJumpButton, MouseUseButton;
extern int32_t CurrentSlot, ResolutionIndex;
extern int32_t HideSystemCursor;  // start 1

// --- Script state ----------------------------------------------------------
extern std::array<int32_t, 101> ScriptLocals;

// --- Object lists ----------------------------------------------------------
extern ObjectList<WType> WallList;
extern ObjectList<RWType> WallRecordList;
extern ObjectList<BType> BackList;
extern ObjectList<RBType> BackRecordList;
extern ObjectList<IType> UseList;
extern ObjectList<RIType> UseRecordList;
extern ObjectList<EType> EnemyList;
extern ObjectList<REType> EnemyRecordList;
extern ObjectList<PType> ParticleList;
extern ObjectList<SType> AreaList;
extern ObjectList<ZType> TriggerList;
extern ObjectList<SbType> SubjectList;
extern ObjectList<SCType> ScriptList;
extern ObjectList<Sign> SignList;
extern ObjectList<WSType> WorldProgressList;
extern ObjectList<PersType> PersList;
extern ObjectList<TXType> GameTextSets;
extern ObjectList<PTType> WorldTextSets;

// --- Tables and banks ------------------------------------------------------
// Hero animations: [row][0] frame count, [row][1..] frames.
extern std::array<std::array<int32_t, 31>, 101> HeroAnimTable;
extern std::array<pf::Picture, 31> EffectImages;
extern std::array<pf::Picture, 10> CmxImages;
extern std::array<pf::Picture, 10> WeatherImages;
extern std::array<pf::Picture, 3> LockImages;
extern std::array<pf::Picture, 3> KeyImages;
extern std::array<pf::Sound, 46> Sounds;
extern std::array<int32_t, 47> SoundLastPlayed;
extern std::array<pf::Sound, 21> MusicTracks;  // [0] menu, [1] game over, [2..20] world
extern std::array<pf::Picture, 100> CupImages;
// [1] tiles, [2] back tiles, [3] use-object pictures.
extern std::array<std::array<pf::Picture, 201>, 4> ImageLib;
extern std::array<int32_t, 201> TileKinds;
extern std::array<int32_t, 101> UseMaxFrames;
extern std::array<std::string, 101> UseSlotNames;
extern std::array<pf::Picture, 21> BackImages;
extern std::array<pf::Picture, 21> SuperItemImages;
extern std::array<int32_t, 21> SuperItemFrames;
extern std::array<int32_t, 21> SuperItemNeedsUse;
extern std::array<pf::Picture, 21> BagImages;
// Vehicles 1..20: [v][0] body, [v][1] back picture, [v][2] collision shape.
extern std::array<std::array<pf::Picture, 3>, 21> VehicleImages;
extern std::array<int32_t, 21> VehicleFrames;
extern std::array<int32_t, 21> VehicleAnimModes;
extern std::array<pf::Picture, 2> PackItemImages;
extern std::array<int32_t, 2> PackItemFrames;
extern int32_t PackItemCount;
// Sized by the world loader.
extern std::vector<pf::Picture> BlobImages;
extern std::vector<pf::Picture> SubjectImages;
extern std::vector<int32_t> SubjectFrames;
extern int32_t SubjectImageCount;
// Per monster slot 1..5 of the level.
extern std::array<int32_t, 6> EnemyAI, EnemyHp, EnemyShot, EnemyColl, BossPlace, BossMax;
extern std::array<std::string, 6> EnemyImageNames, EnemyLoadedNames, BossName;
extern std::array<pf::Picture, 6> EnemyImages;
extern std::array<int32_t, 6> EnemyMaxFrames, EnemyAnimModes;
// Mover groups 0..10: moving flag, run time.
extern std::array<int32_t, 11> MoveOn, SpeedOn;
extern std::array<std::string, 11> RatingLines;
