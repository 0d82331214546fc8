// The level set-up around the level file: the pictures and music that the
// level needs, and the after-steps that run on every level load.
#pragma once
#include <cstdint>

// The level's goal (values of QuestMode). 4 and above are named quests that
// scripts decide.
namespace QuestType {
inline constexpr int32_t Fairies = 0;
inline constexpr int32_t Coins = 1;
inline constexpr int32_t Enemies = 2;
inline constexpr int32_t Bosses = 3;
}  // namespace QuestType

// How the previous level was left (values of LastWay).
namespace ArrivalWay {
inline constexpr int32_t Normal = 0;
inline constexpr int32_t ByExitItem = 1;
inline constexpr int32_t ByExitDoor = 2;
}  // namespace ArrivalWay

// Tile numbers index ImageLib layers 1 and 2 and TileKinds.
inline constexpr int32_t kLastTileNumber = 200;
// Music and background ids index MusicTracks and BackImages.
inline constexpr int32_t kLastTrackId = 20;
// Mover groups index SpeedOn and MoveOn.
inline constexpr int32_t kLastMoverGroup = 10;

// Loads the wall and decoration tile pictures of the level's records.
int32_t LoadLevelTiles();
// Loads the music tracks and background pictures that the level's zones name
// and releases those it no longer needs.
int32_t LoadLevelMusicAndBacks();
// Puts the contents that lie on containers into them, then enters the hero's
// area.
int32_t MergeItemsIntoContainers();
// Sets QuestMode and FairiesLeft from area 1.
int32_t CountLevelGoal();
// Points each mover zone at the next of its group.
int32_t LinkMoverZones();
// Moves the hero to where the way the previous level was left brings him.
int32_t PlaceHeroAtEntry();
