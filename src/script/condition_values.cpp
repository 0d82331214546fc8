// Conditions on game variables, on elements of the progress tables and on
// texts.
#include <string>

#include "frame/game_state.h"
#include "platform/numbers.h"
#include "script/condition_families.h"
#include "script/lookup.h"
#include "script/operators.h"
#include "script/tokens.h"
#include "script/variable_words.h"

namespace {

// The argument's type picks the overload, so one template can serve both integer and float
// variables; integers pass through unchanged.
int32_t AsInt(int32_t v) { return v; }
int32_t AsInt(float v) { return pf::ToInt(v); }

// "if W op value": the variable, float ones truncated.
template <auto* Var>
bool VariableHolds(const ConditionArgs& c) {
  // The variable is read anew on each call, and a float loses its fraction before the comparison:
  // HeroX at 99.7 compares as 99, so a test for more than 99 fails.
  return CompareInt(AsInt(*Var), c.a, c.b);
}

// "if W x op value": the word after the name is not read.
template <auto* Var>
bool VariableHoldsLate(const ConditionArgs& c) {
  // In "if great x op 5" the handler gets x as c.a, the operator as c.b and 5 as c.c; reading c.a
  // here would take the ignored word for an operator.
  return CompareInt(AsInt(*Var), c.b, c.c);
}

bool QuestModeHolds(const ConditionArgs& c) {
  // The number becomes decimal text first, 7 turning into "7", because CompareText works on texts.
  return CompareText(std::to_string(QuestMode), c.a, c.b);
}
bool KnowHolds(const ConditionArgs& c) { return CompareText(std::to_string(Know), c.a, c.b); }
bool AreaTextHolds(const ConditionArgs& c) { return CompareText(AreaText, c.a, c.b); }

// "if W index op value" over a fixed table; an index outside it is false.
template <typename Array>
bool ElementHolds(Array& table, int32_t index, const ConditionArgs& c) {
  // ElementAt gives null for an index outside the table, so the pointer has to be tested before it
  // is read. A bad index makes even a not-equal test false.
  const int32_t* v = ElementAt(table, index);
  return v && CompareInt(*v, c.b, c.c);
}

bool HeroKeysHold(const ConditionArgs& c) { return ElementHolds(HeroKeys, TokenInt(c.a), c); }
// The index word goes through WordInt, where the four neighbouring tables use TokenInt, so sharing
// one reader among them could change what a script's index means.
bool CupHolds(const ConditionArgs& c) { return ElementHolds(Cups, WordInt(c.a), c); }
bool BossPlaceHolds(const ConditionArgs& c) { return ElementHolds(BossPlace, TokenInt(c.a), c); }
bool SceneHolds(const ConditionArgs& c) { return ElementHolds(SceneFlags, TokenInt(c.a), c); }
bool MoveOnHolds(const ConditionArgs& c) { return ElementHolds(MoveOn, TokenInt(c.a), c); }

// Any map stage I(A) whose open flag compares.
bool IsleHolds(const ConditionArgs& c) {
  const int32_t stage = TokenInt(c.a);
  // Several signs may share a stage, and one that passes is enough: with one sign at open 0 and
  // another at 1, the tests for equal to 0 and for equal to 1 both hold. A stage that no sign has
  // gives false whatever the operator.
  for (const auto& s : SignList)
    if (s->stage == stage && CompareInt(s->open, c.b, c.c)) return true;
  return false;
}

// The groups differ in which of the words a, b and c their handlers read, so a new variable must
// go in with the handler that matches its script syntax. The variable's address is a template
// argument, which gives each variable its own plain function, with no captured state to store in
// the row.
constexpr ConditionRow kRows[] = {
    // if W op value
    {"dist", &VariableHolds<&LastDistance>},
    {"fairy", &VariableHolds<&FairiesLeft>},
    {"jump-form", &VariableHolds<&JumpForm>},
    {"auto-left", &VariableHolds<&AutoLeft>},
    {"auto-right", &VariableHolds<&AutoRight>},
    {"auto-up", &VariableHolds<&AutoUp>},
    {"auto-down", &VariableHolds<&AutoDown>},
    {"auto-hit", &VariableHolds<&AutoHit>},
    {"hero-hide", &VariableHolds<&HeroState>},
    {"hero-x", &VariableHolds<&HeroX>},
    {"hero-y", &VariableHolds<&HeroY>},
    {"hero-sx", &VariableHolds<&HeroSX>},
    {"hero-sy", &VariableHolds<&HeroSY>},
    {"hero-nsx", &VariableHolds<&HeroNSX>},
    {"hero-hp", &VariableHolds<&HeroHp>},
    {"get-bag", &VariableHolds<&CarriedBag>},
    {"hero-ice", &VariableHolds<&HeroIce>},
    {"hero-star", &VariableHolds<&HeroStar>},
    {"hero-chi", &VariableHolds<&HeroChi>},
    {"hero-zahvat", &VariableHolds<&HeroGrab>},
    {"hero-frame", &VariableHolds<&HeroFrame>},
    {"hero-dir", &VariableHolds<&HeroDir>},
    {"hero-act", &VariableHolds<&HeroAct>},
    {"hero-jump", &VariableHolds<&HeroJump>},
    {"hero-d-jump", &VariableHolds<&HeroDJump>},
    {"hero-coll", &VariableHolds<&HeroColl>},
    {"hero-door", &VariableHolds<&HeroDoor>},
    {"ticket", &VariableHolds<&Tickets>},
    {"gold", &VariableHolds<&Gold>},
    {"life", &VariableHolds<&Lives>},
    {"score", &VariableHolds<&Score>},
    {"rating", &VariableHolds<&Rating>},
    {"area", &VariableHolds<&CurrentArea>},
    {"last-way", &VariableHolds<&LastWay>},
    {"last-level", &VariableHolds<&LastLevel>},
    {"level", &VariableHolds<&LevelNumber>},
    {"vehicle", &VariableHolds<&Vehicle>},
    {"v-drawhero", &VariableHolds<&VehicleDrawHero>},
    {"v-hero-x", &VariableHolds<&VehicleHeroX>},
    {"v-hero-y", &VariableHolds<&VehicleHeroY>},
    {"snow", &VariableHolds<&Snow>},
    {"rain", &VariableHolds<&Rain>},
    {"kung-fu", &VariableHolds<&SkillKungFu>},
    {"shield", &VariableHolds<&SkillShield>},
    {"eye-skill", &VariableHolds<&SkillEye>},
    {"chi-skill", &VariableHolds<&SkillChi>},
    {"abbyss", &VariableHolds<&SkillAbyss>},
    {"d-jump", &VariableHolds<&SkillDoubleJump>},
    {"max-oxid", &VariableHolds<&MaxOxygen>},
    {"oxid", &VariableHolds<&Oxygen>},
    {"water", &VariableHolds<&Water>},
    {"water-level", &VariableHolds<&WaterLevel>},
    {"wave-power", &VariableHolds<&WavePower>},
    {"tv-mode", &VariableHolds<&TvMode>},
    {"game-min", &VariableHolds<&GameMinute>},
    {"game-hour", &VariableHolds<&GameHour>},
    {"quake", &VariableHolds<&QuakeTime>},
    {"train", &VariableHolds<&Train>},
    {"lift", &VariableHolds<&Lift>},
    {"back-sx", &VariableHolds<&BackSX>},
    {"back-sy", &VariableHolds<&BackSY>},
    // if W x op value
    {"great", &VariableHoldsLate<&GreatFairies>},
    {"back-mode", &VariableHoldsLate<&BackMode>},
    {"road-speed", &VariableHoldsLate<&RoadSpeed>},
    // if W op text
    {"quest-mode", &QuestModeHolds},
    {"know", &KnowHolds},
    {"area-text", &AreaTextHolds},
    // if W index op value
    {"hero-keys", &HeroKeysHold},
    {"cup", &CupHolds},
    {"boss-place", &BossPlaceHolds},
    {"scene", &SceneHolds},
    {"move-on", &MoveOnHolds},
    {"isle", &IsleHolds},
};

}  // namespace

// The span points into a table with static storage, so it stays valid for the whole run and
// callers may keep it.
std::span<const ConditionRow> ValueConditionRows() { return kRows; }
