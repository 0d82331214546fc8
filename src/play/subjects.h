// Scripted subjects of the level: characters, animals, platforms and props
// whose behaviour is a handful of numbers set by the level's "init" script or
// by script words.
#pragma once
#include <cstdint>
#include <string>

// How a subject animates (field AnimTip).
namespace SubjectAnimKind {
inline constexpr int32_t Still = 0;
inline constexpr int32_t Once = 1;      // up to MaxFr, then stays
inline constexpr int32_t Loop = 2;      // BeginFr..MaxFr in a loop
inline constexpr int32_t PingPong = 3;  // back and forth between BeginFr and MaxFr
}  // namespace SubjectAnimKind

// How a subject meets walls and other subjects (field Coll): 0 or less Free,
// 3 or more SolidPusher.
namespace SubjectCollideKind {
inline constexpr int32_t Free = 0;         // moves through walls
inline constexpr int32_t Solid = 1;        // moves with wall collision
inline constexpr int32_t Anchor = 2;       // does not move; pushes balls and subjects
inline constexpr int32_t SolidPusher = 3;  // moves with walls and pushes
}  // namespace SubjectCollideKind

// What touching the hero does (field ToHero).
namespace SubjectContactKind {
inline constexpr int32_t None = 0;
inline constexpr int32_t Bump = 1;      // both bounce apart
inline constexpr int32_t Hurt = 2;      // 10 damage
inline constexpr int32_t Platform = 3;  // the hero stands on it and rides along
inline constexpr int32_t HopAway = 4;   // it hops away from the hero
inline constexpr int32_t HurtBump = 5;  // 5 damage, a stun and a strong push
}  // namespace SubjectContactKind

// How the steering treats the hero (field Follow).
namespace SubjectFollowKind {
inline constexpr int32_t None = 0;
inline constexpr int32_t Toward = 1;
inline constexpr int32_t Away = 2;
}  // namespace SubjectFollowKind

// The steering of a subject (field AI); other values steer nothing.
namespace SubjectAIKind {
inline constexpr int32_t Halt = -1;     // both speeds held at 0
inline constexpr int32_t Follower = 0;  // steers by Follow on both axes
inline constexpr int32_t PatrolX = 1;   // horizontal patrol at Maxs, or following on x
inline constexpr int32_t PatrolY = 2;   // vertical patrol at Maxs, or following on y
inline constexpr int32_t Wanderer = 3;  // random speeds at random times
inline constexpr int32_t Jumper = 4;    // follows on x and jumps after a wall contact
}  // namespace SubjectAIKind

// Appends a subject of picture number type at (x, y) to SubjectList.
int32_t CreateSubject(int32_t type, int32_t x, int32_t y, const std::string& name);

// One update pass over the shown subjects of the current area. Returns 0.
int32_t UpdateSubjects();
