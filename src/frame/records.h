// The record classes of every game object.
//
// Each object is a plain record that lives in the one global list of its
// class (game_state.h). A fresh record has every number 0, every text empty,
// every picture empty and its fixed arrays allocated with zero/empty elements;
// the code that creates an object fills its fields afterwards. Level records
// (names with an R prefix) describe the level as loaded, with integer
// positions; the matching live classes keep float positions and per-frame
// state. Positions are in level pixels, y downwards, the centre of the sprite.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/gfx.h"

// A live wall or platform tile of the current area.
struct WType {
  int32_t tip = 0;     // tile number: picture in row 1 of ImageLib
  float x = 0.0f;
  float y = 0.0f;
  int32_t pro = 0;     // wall mode
  int32_t hide = 0;    // hide state
  float fall = 0.0f;   // falling speed of a crumbling wall; 0 while it rests
  std::string name;    // script key; "" when none
  int32_t on_num = 0;  // moving-platform group; 0 none
};

// The level record of a wall tile.
struct RWType {
  int32_t tip = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t pro = 0;
  int32_t hide = 0;
  std::string name;
  int32_t Area = 0;  // number of the area that x lies in
};

// A live background tile of the current area (drawn, never collides).
struct BType {
  int32_t tip = 0;  // back-tile number: picture in row 2 of ImageLib
  float x = 0.0f;
  float y = 0.0f;
  int32_t on_num = 0;
};

// The level record of a background tile.
struct RBType {
  int32_t tip = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t Area = 0;
};

// A live use-object of the current area: item, door, pick-up, bag, sign board.
struct IType {
  float x = 0.0f;
  float y = 0.0f;
  int32_t tip = 0;    // item kind 1..55, also the use slot of its picture
  int32_t anim = 0;   // animation switch; 1 for items made by a script
  int32_t id = 0;     // the kind's parameter (pair number, key colour, ...)
  int32_t num = 0;    // fall state: 1 falling, -1 just landed, 0 resting
  int32_t trig = 0;   // per-kind counter
  int32_t trig2 = 0;  // container content or a second per-kind counter
  float sx = 0.0f;
  float sy = 0.0f;
  float a = 0.0f;     // animation phase
  std::string kind;   // "door", "hole" or ""
  int32_t idtip = 0;  // kind, x and y of the level record it came from
  int32_t idx = 0;
  int32_t idy = 0;
  int32_t hide = 0;
  std::string name;   // script key, or a parameter for some kinds
  int32_t on_num = 0;
};

// The level record of a use-object; removed when the object is taken.
struct RIType {
  int32_t x = 0;
  int32_t y = 0;
  int32_t tip = 0;
  int32_t id = 0;
  int32_t trig2 = 0;  // container content
  int32_t Area = 0;
  int32_t hide = 0;
  std::string name;
};

// A live enemy of the current area; spawning it fills dir, diry, hp and the
// timers.
struct EType {
  float x = 0.0f;
  float y = 0.0f;
  int32_t tip = 0;  // monster slot 1..5 of the level
  float sx = 0.0f;
  float sy = 0.0f;
  int32_t dir = 0;  // facing, 1 or -1
  int32_t hide = 0;
  float frame = 0.0f;
  float speedfr = 0.0f;  // animation step per frame
  int32_t act = 0;       // shot timer
  int32_t ai = 0;        // movement phase
  int32_t aitime = 0;    // movement timer
  int32_t trig = 0;      // movement flag
  int32_t dont = 0;      // contact cooldown in frames
  int32_t idx = 0;       // home position
  int32_t idy = 0;
  int32_t diry = 0;      // vertical direction
  int32_t CellWater = 0;
  int32_t CellEye = 0;   // aim angle in degrees
  int32_t hp = 0;
  int32_t on_num = 0;
  int32_t freeze = 0;
};

// The level record of an enemy; removed when the enemy is killed.
struct REType {
  float x = 0.0f;
  float y = 0.0f;
  int32_t tip = 0;
  int32_t hide = 0;
  int32_t Area = 0;
};

// A particle, effect, shot, pick-up animation, floating text or bubble.
struct PType {
  int32_t ent = 0;
  int32_t t = 0;    // timer or age in frames
  int32_t n = 0;    // per-kind number
  float x = 0.0f;
  float y = 0.0f;
  int32_t tip = 0;  // particle kind -2..63
  int32_t vid = 0;  // creation parameter or per-kind variant
  float xx = 0.0f;  // speeds
  float yy = 0.0f;
  float a = 0.0f;   // per-kind phase
  std::string text;
};

// An area (side-by-side room) of the level.
struct SType {
  int32_t x = 0;     // left edge
  int32_t y = 0;     // top edge
  int32_t size = 0;  // width
  int32_t n = 0;     // area number, 1 for the first
  std::string name;
};

// A trigger zone of the level.
struct ZType {
  int32_t tip = 0;  // zone kind 1..43
  int32_t x = 0;
  int32_t y = 0;
  int32_t id = 0;
  int32_t Area = 0;
  int32_t trig = 0;
  int32_t time = 0;
  int32_t on = 0;   // frames left of a mover's current move
  int32_t ang = 0;  // direction to the next mover, whole degrees
  float dist = 0.0f;
};

// The counters of the current player for one world.
struct PersType {
  std::string WORLD;  // world id (the key)
  int32_t LIFE = 0;
  int32_t TREASURE = 0;
  int32_t GREAT = 0;
  int32_t LEVEL = 0;
  int32_t HEALTH = 0;
  int32_t GET_BAGAGE = 0;
};

// The sign kind that the next Sign::Create gives; the map reader sets it.
extern int32_t NextSignTip;

// A stage marker of the world map.
struct Sign {
  int32_t x = 0;
  int32_t y = 0;
  int32_t tip = 0;
  int32_t stage = 0;  // the level number the sign stands for
  int32_t open = 0;   // 1 when the stage is open

  // Makes a sign with tip NextSignTip and open 0 and appends it to SignList.
  static int32_t Create(int32_t x, int32_t y, int32_t stage);
  // Drawing of one sign by its number; signs draw nothing of their own.
  int32_t Draw(int32_t index);
  // Removes every sign from SignList.
  static int32_t ALLDestroy();
};

// A level script: element 0 the label, elements 1..24 the lines.
struct SCType {
  std::array<std::string, 25> name{};
};

// The progress of one world.
struct WSType {
  std::string world;               // world id (the key)
  std::array<int32_t, 101> secret{};  // levels whose great fairy was found; 0 empty
  std::array<int32_t, 101> isle{};    // levels of opened map stages; 0 empty
  std::array<int32_t, 101> GLOB{};    // world-wide script variables
};

// A scripted subject. The picture is shared with the subject picture table.
// Like every record it starts all zeros; creating a subject then sets its
// on-creation values (AREAIGNORE 1, Maxs 2, SCALE_X and SCALE_Y 1).
struct SbType {
  std::string name;
  pf::Picture image;
  float fr = 0.0f;
  int32_t MaxFr = 0;
  float AnimSp = 0.0f;
  int32_t AnimTip = 0;
  int32_t AREAIGNORE = 0;
  float x = 0.0f;
  float y = 0.0f;
  int32_t idx = 0;
  int32_t idy = 0;
  float sx = 0.0f;
  float sy = 0.0f;
  int32_t Dir = 0;
  int32_t ToHero = 0;
  int32_t Coll = 0;
  int32_t Follow = 0;
  int32_t AI = 0;
  int32_t AITime = 0;
  float Mass = 0.0f;
  int32_t Area = 0;
  float Maxs = 0.0f;
  int32_t Hide = 0;
  int32_t HP = 0;
  int32_t Shot = 0;
  int32_t on_num = 0;
  int32_t Backdraw = 0;
  float SCALE_X = 0.0f;
  float SCALE_Y = 0.0f;
  int32_t BeginFr = 0;
  float ANGLE = 0.0f;
  int32_t PlaneTrig = 0;
  float PlaneCf = 0.0f;
};

// A text set of the program: lines 1..30; element 0 stays "".
struct TXType {
  std::string name;
  std::array<std::string, 31> mass{};
};

// A text set of the current world; replaced on every world change.
struct PTType {
  std::string name;
  std::array<std::string, 31> mass{};
};
