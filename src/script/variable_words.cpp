// The statement words that write the game's global variables, the hero words
// with actions of their own, and the prefix forms for script locals and world
// variables.
#include "script/variable_words.h"

#include <optional>

#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/numbers.h"
#include "script/lookup.h"
#include "script/operators.h"
#include "script/statement_families.h"
#include "script/statement_forms.h"
#include "script/tokens.h"

int32_t Know = 0;

namespace {

constexpr int32_t kFrozenHeroState = 7;
constexpr int32_t kHiddenHeroState = 1;

// The variable is a template argument, so each one gets its own function that fits the plain
// StatementHandler pointer. Assign picks the integer or the float Store by the variable's type.
template <auto* Var>
int32_t AssignVariable(const StatementArgs& a) {
  Assign(*Var, a);
  return 0;
}

// The hero's mode; any mode other than hiding is also the one restored after
// hiding.
int32_t HeroHide(const StatementArgs& a) {
  // Assigning 3 leaves 3 in both variables; assigning 1 changes HeroState alone, so HeroSavedState
  // still holds the earlier mode.
  Assign(HeroState, a);
  if (HeroState != kHiddenHeroState) HeroSavedState = HeroState;
  return 0;
}

// "hero-keys COLOUR OP A": a keyed assignment of a key count.
int32_t HeroKeysWord(const StatementArgs& a) {
  // The index may be any token, so a game variable can choose the colour. An index without an
  // element makes the statement do nothing.
  int32_t* keys = ElementAt(HeroKeys, TokenInt(a.w2));
  if (keys == nullptr) return 0;
  // The index takes up word 2, so operator and operand move on by one word to w3 and w4; w5 is not
  // read.
  AssignKeyed(*keys, a.w3, a.w4);
  return 0;
}

// "hero-ice [FRAMES]": frozen for 100 frames unless told otherwise.
int32_t HeroIceWord(const StatementArgs& a) {
  // Only a missing operand gives the default. The word is read as a plain number, so "hero-ice hx"
  // stores 0 frames, yet the mode below is still set to frozen.
  HeroIce = WordInt(a.w2.empty() ? std::string_view("100") : a.w2);
  // Written directly, without the save that HeroHide makes, so HeroSavedState keeps what it held.
  HeroState = kFrozenHeroState;
  PlaySfx("over", 0);
  return 0;
}

// "hero-star [FRAMES]": stunned for 60 frames unless told otherwise.
int32_t HeroStarWord(const StatementArgs& a) {
  JumpForm = 1;
  // The same rule for the default as in HeroIceWord: an explicit "0" stores 0, not 60.
  HeroStar = WordInt(a.w2.empty() ? std::string_view("60") : a.w2);
  HeroGrab = 0;
  return 0;
}

// Takes no operands. The hero's speeds, the road speed and the grab are cleared together, while
// position and mode stay as they are.
int32_t HeroStopWord(const StatementArgs&) {
  HeroSX = 0.0f;
  HeroSY = 0.0f;
  HeroNSX = 0.0f;
  RoadSpeed = 0.0f;
  HeroGrab = 0;
  return 0;
}

// "cup N VALUE": no operator word, the value is the third word itself.
int32_t CupWord(const StatementArgs& a) {
  // The cup number must be a plain integer, but the value may be a token: "cup 3 lv" stores the
  // level number in element 3. A number without an element is ignored.
  int32_t* cup = ElementAt(Cups, WordInt(a.w2));
  if (cup != nullptr) *cup = TokenInt(a.w3);
  return 0;
}

// A variable that needs just the usual assignment takes one row with AssignVariable; words with an
// index, a default or a side effect have a handler of their own. The array has static storage, so
// the words and the span handed out stay valid for the statement table, which keeps views of them.
constexpr StatementRow kRows[] = {
    {"hit-up", &AssignVariable<&HitUse>},
    {"fairy", &AssignVariable<&FairiesLeft>},
    {"jump-form", &AssignVariable<&JumpForm>},
    {"auto-left", &AssignVariable<&AutoLeft>},
    {"auto-right", &AssignVariable<&AutoRight>},
    {"auto-up", &AssignVariable<&AutoUp>},
    {"auto-down", &AssignVariable<&AutoDown>},
    {"auto-hit", &AssignVariable<&AutoHit>},
    {"hero-keys", &HeroKeysWord},
    {"hero-hide", &HeroHide},
    {"hero-x", &AssignVariable<&HeroX>},
    {"hero-y", &AssignVariable<&HeroY>},
    {"hero-sx", &AssignVariable<&HeroSX>},
    {"hero-sy", &AssignVariable<&HeroSY>},
    {"hero-nsx", &AssignVariable<&HeroNSX>},
    {"hero-hp", &AssignVariable<&HeroHp>},
    {"hero-zahvat", &AssignVariable<&HeroGrab>},
    {"hero-frame", &AssignVariable<&HeroFrame>},
    {"hero-act", &AssignVariable<&HeroAct>},
    {"hero-dir", &AssignVariable<&HeroDir>},
    {"hero-ice", &HeroIceWord},
    {"hero-star", &HeroStarWord},
    {"hero-chi", &AssignVariable<&HeroChi>},
    {"hero-stop", &HeroStopWord},
    {"get-bag", &AssignVariable<&CarriedBag>},
    {"ticket", &AssignVariable<&Tickets>},
    {"gold", &AssignVariable<&Gold>},
    {"life", &AssignVariable<&Lives>},
    {"cup", &CupWord},
    {"great", &AssignVariable<&GreatFairies>},
    {"score", &AssignVariable<&Score>},
    {"rating", &AssignVariable<&Rating>},
    {"curr-hp", &AssignVariable<&BossHp>},
    {"last-way", &AssignVariable<&LastWay>},
    {"last-level", &AssignVariable<&LastLevel>},
    {"quest-mode", &AssignVariable<&QuestMode>},
    {"back-mode", &AssignVariable<&BackMode>},
    {"road-speed", &AssignVariable<&RoadSpeed>},
    {"snow", &AssignVariable<&Snow>},
    {"rain", &AssignVariable<&Rain>},
    {"fall-master", &AssignVariable<&SkillFallMaster>},
    {"ninja", &AssignVariable<&SkillNinja>},
    {"mich-jump", &AssignVariable<&HeroJumpSpeed>},
    {"mich-speed", &AssignVariable<&HeroMaxSpeed>},
    {"kung-fu", &AssignVariable<&SkillKungFu>},
    {"shield", &AssignVariable<&SkillShield>},
    {"eye-skill", &AssignVariable<&SkillEye>},
    {"chi-skill", &AssignVariable<&SkillChi>},
    {"abbyss", &AssignVariable<&SkillAbyss>},
    {"d-jump", &AssignVariable<&SkillDoubleJump>},
    {"max-oxid", &AssignVariable<&MaxOxygen>},
    {"oxid", &AssignVariable<&Oxygen>},
    {"water", &AssignVariable<&Water>},
    {"water-level", &AssignVariable<&WaterLevel>},
    {"wave-power", &AssignVariable<&WavePower>},
    {"know", &AssignVariable<&Know>},
    {"tv-mode", &AssignVariable<&TvMode>},
    {"game-min", &AssignVariable<&GameMinute>},
    {"game-hour", &AssignVariable<&GameHour>},
    {"train", &AssignVariable<&Train>},
    {"lift", &AssignVariable<&Lift>},
    {"back-sx", &AssignVariable<&BackSX>},
    {"back-sy", &AssignVariable<&BackSY>},
};

}  // namespace

std::span<const StatementRow> VariableStatementRows() { return kRows; }

// The local's number is part of the word itself: "l-3" writes element 3, with the operator and
// operands from word 2 on. w1 must have at least two characters, or substr throws; ExecStatement
// calls this only after matching the prefix.
int32_t AssignLocal(const StatementArgs& a) {
  int32_t* local = ElementAt(ScriptLocals, WordInt(a.w1.substr(2)));
  if (local != nullptr) Assign(*local, a);
  return 0;
}

// Without progress for the world the statement is dropped, matching WorldValue in tokens.cpp,
// which then reads 0. The shared pointer is held in a local so that the record stays alive while v
// points into its GLOB.
int32_t AssignWorldVariable(const StatementArgs& a) {
  std::shared_ptr<WSType> progress = FindWorldProgress();
  if (!progress) return 0;
  int32_t* v = ElementAt(progress->GLOB, WordInt(a.w1.substr(2)));
  if (v != nullptr) Assign(*v, a);
  return 0;
}
