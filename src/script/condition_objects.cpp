// Conditions on fields of named objects and on counts of objects.
#include <limits>
#include <string>

#include "frame/game_state.h"
#include "platform/numbers.h"
#include "script/condition_families.h"
#include "script/operators.h"
#include "script/tokens.h"

namespace {

// The overload is chosen by the field's type, which lets one template serve whole and float
// fields. Floats lose their fraction before the comparison: an AnimSp of 0.16 is compared as 0.
int32_t AsInt(int32_t v) { return v; }
int32_t AsInt(float v) { return pf::ToInt(v); }

// Cuts an oversized count to the largest int32_t instead of letting it wrap to a negative number,
// which would turn comparisons around.
int32_t CountAsInt(size_t n) {
  return n > static_cast<size_t>(std::numeric_limits<int32_t>::max())
             ? std::numeric_limits<int32_t>::max()
             : static_cast<int32_t>(n);
}

// --- Fields: "if W key op value", true when any matching object compares ---

template <auto Field>
bool EnemyFieldHolds(const ConditionArgs& c) {
  // One match is enough, so opposite tests can both hold: with two enemies of the slot at hp 0 and
  // 5, "equal to 0" and "greater than 2" are both true. With no enemy of the slot the result is
  // false whatever the operator, even for "not equal".
  const int32_t tip = WordInt(c.a);
  for (const auto& e : EnemyList)
    if (e->tip == tip && CompareInt(AsInt((*e).*Field), c.b, c.c)) return true;
  return false;
}

// Subjects named A, in any area, shown or not.
template <auto Field>
bool SubjectFieldHolds(const ConditionArgs& c) {
  // The name is compared first, so the value is compared only for subjects that match. Hide and
  // Area are not consulted, unlike in "hit-coll subj".
  for (const auto& s : SubjectList)
    if (s->name == c.a && CompareInt(AsInt((*s).*Field), c.b, c.c)) return true;
  return false;
}

// Selects by name among the objects in UseList; as with enemies, no object of that name means
// false.
template <auto Field>
bool UseFieldHolds(const ConditionArgs& c) {
  for (const auto& u : UseList)
    if (u->name == c.a && CompareInt(AsInt((*u).*Field), c.b, c.c)) return true;
  return false;
}

// Use-objects whose kind number, written in decimal, is the text A.
bool UseOnNumHolds(const ConditionArgs& c) {
  // Compared as text, so A must be the plain decimal form: kind 7 matches "7" but not "07".
  for (const auto& u : UseList)
    if (std::to_string(u->tip) == c.a && CompareInt(u->on_num, c.b, c.c)) return true;
  return false;
}

// Selects walls by name. The word "wall-id" reads the field pro through this template.
template <auto Field>
bool WallFieldHolds(const ConditionArgs& c) {
  for (const auto& w : WallList)
    if (w->name == c.a && CompareInt(AsInt((*w).*Field), c.b, c.c)) return true;
  return false;
}

// Here A is the wall's tip number, not its name as in the other wall field conditions.
bool WallOnNumHolds(const ConditionArgs& c) {
  const int32_t tip = WordInt(c.a);
  for (const auto& w : WallList)
    if (w->tip == tip && CompareInt(w->on_num, c.b, c.c)) return true;
  return false;
}

// Selects by tip number, in the same way as "wall-on-num".
bool BackOnNumHolds(const ConditionArgs& c) {
  const int32_t tip = WordInt(c.a);
  for (const auto& b : BackList)
    if (b->tip == tip && CompareInt(b->on_num, c.b, c.c)) return true;
  return false;
}

// --- Counts ---------------------------------------------------------------

template <typename List, typename Match>
int32_t CountWhere(List& list, Match match) {
  // Counted in size_t and narrowed once at the end, so CountAsInt is the only place that has to
  // deal with the limit.
  size_t n = 0;
  for (const auto& o : list)
    if (match(*o)) ++n;
  return CountAsInt(n);
}

// A count differs from a field condition when nothing matches: it is 0 and is still compared, so
// "equal to 0" is the way to test that no enemy of the slot is left.
bool EnemyKol(const ConditionArgs& c) {
  const int32_t tip = WordInt(c.a);
  return CompareInt(CountWhere(EnemyList, [&](const EType& e) { return e.tip == tip; }), c.b, c.c);
}
// There is no key here, so the operator and value move up to the first two arguments. The other
// "-all" words do the same.
bool EnemyAll(const ConditionArgs& c) { return CompareInt(CountAsInt(EnemyList.Count()), c.a, c.b); }
// Counts the name across all areas, hidden subjects included.
bool SubjectKol(const ConditionArgs& c) {
  return CompareInt(CountWhere(SubjectList, [&](const SbType& s) { return s.name == c.a; }), c.b,
                    c.c);
}
// The area is matched as decimal text. A subject that "subj-draw" put out of every area has Area
// 1000000 and is counted only under "1000000".
bool SubjectArea(const ConditionArgs& c) {
  return CompareInt(
      CountWhere(SubjectList, [&](const SbType& s) { return std::to_string(s.Area) == c.a; }), c.b,
      c.c);
}
bool SubjectAll(const ConditionArgs& c) {
  return CompareInt(CountAsInt(SubjectList.Count()), c.a, c.b);
}
// Counts by kind number, while "use-kol" below counts the same list by name.
bool UseKolTip(const ConditionArgs& c) {
  const int32_t tip = WordInt(c.a);
  return CompareInt(CountWhere(UseList, [&](const IType& u) { return u.tip == tip; }), c.b, c.c);
}
bool UseKol(const ConditionArgs& c) {
  return CompareInt(CountWhere(UseList, [&](const IType& u) { return u.name == c.a; }), c.b, c.c);
}
// The records of every area of the level.
bool UseAll(const ConditionArgs& c) {
  return CompareInt(CountAsInt(UseRecordList.Count()), c.a, c.b);
}
// Reads the records, not UseList, so it can ask about an area other than the current one. Its
// result need not agree with "use-kol", which counts live objects.
bool UseArea(const ConditionArgs& c) {
  const int32_t area = WordInt(c.a);
  return CompareInt(CountWhere(UseRecordList, [&](const RIType& r) { return r.Area == area; }),
                    c.b, c.c);
}
// This and "wall-kol-name" count the live walls in WallList, by tip and by name.
bool WallKolTip(const ConditionArgs& c) {
  const int32_t tip = WordInt(c.a);
  return CompareInt(CountWhere(WallList, [&](const WType& w) { return w.tip == tip; }), c.b, c.c);
}
bool WallKolName(const ConditionArgs& c) {
  return CompareInt(CountWhere(WallList, [&](const WType& w) { return w.name == c.a; }), c.b,
                    c.c);
}
// Counts records rather than live walls, so it can differ from a sum over "wall-kol-tip".
bool WallAll(const ConditionArgs& c) {
  return CompareInt(CountAsInt(WallRecordList.Count()), c.a, c.b);
}
// Uses the Area of the wall records, in the same way as "use-area".
bool WallArea(const ConditionArgs& c) {
  const int32_t area = WordInt(c.a);
  return CompareInt(CountWhere(WallRecordList, [&](const RWType& r) { return r.Area == area; }),
                    c.b, c.c);
}
// Counts the live enemies, like "enem-all": kept as the game has it.
bool BackKol(const ConditionArgs& c) { return CompareInt(CountAsInt(EnemyList.Count()), c.a, c.b); }
// Particles are selected by tip only, whatever their position.
bool PartKol(const ConditionArgs& c) {
  const int32_t tip = WordInt(c.a);
  return CompareInt(CountWhere(ParticleList, [&](const PType& p) { return p.tip == tip; }), c.b,
                    c.c);
}

// Each field row instantiates its template for one member, so a new field condition needs only a
// row, provided AsInt accepts the member's type; a double, for example, would be ambiguous between
// the two overloads. Count rows take the operator from the second argument, or from the first when
// the word has no key.
constexpr ConditionRow kRows[] = {
    // fields of live enemies of slot N(A)
    {"enem-hp", &EnemyFieldHolds<&EType::hp>},
    {"enem-frame", &EnemyFieldHolds<&EType::frame>},
    {"enem-on-num", &EnemyFieldHolds<&EType::on_num>},
    {"enem-x", &EnemyFieldHolds<&EType::x>},
    {"enem-y", &EnemyFieldHolds<&EType::y>},
    // fields of subjects named A
    {"subj-scale-x", &SubjectFieldHolds<&SbType::SCALE_X>},
    {"subj-scale-y", &SubjectFieldHolds<&SbType::SCALE_Y>},
    {"subj-ignore", &SubjectFieldHolds<&SbType::AREAIGNORE>},
    {"subj-hide", &SubjectFieldHolds<&SbType::Hide>},
    {"subj-follow", &SubjectFieldHolds<&SbType::Follow>},
    {"subj-ai", &SubjectFieldHolds<&SbType::AI>},
    {"subj-hp", &SubjectFieldHolds<&SbType::HP>},
    {"subj-shot", &SubjectFieldHolds<&SbType::Shot>},
    {"subj-tohero", &SubjectFieldHolds<&SbType::ToHero>},
    {"subj-frame", &SubjectFieldHolds<&SbType::fr>},
    {"subj-coll", &SubjectFieldHolds<&SbType::Coll>},
    {"subj-animsp", &SubjectFieldHolds<&SbType::AnimSp>},
    {"subj-animtip", &SubjectFieldHolds<&SbType::AnimTip>},
    {"subj-dir", &SubjectFieldHolds<&SbType::Dir>},
    {"subj-mass", &SubjectFieldHolds<&SbType::Mass>},
    {"subj-maxs", &SubjectFieldHolds<&SbType::Maxs>},
    {"subj-on-num", &SubjectFieldHolds<&SbType::on_num>},
    {"subj-ang", &SubjectFieldHolds<&SbType::ANGLE>},
    {"subj-x", &SubjectFieldHolds<&SbType::x>},
    {"subj-y", &SubjectFieldHolds<&SbType::y>},
    {"subj-backdraw", &SubjectFieldHolds<&SbType::Backdraw>},
    // fields of live use-objects and walls
    {"use-hide", &UseFieldHolds<&IType::hide>},
    {"use-id", &UseFieldHolds<&IType::id>},
    {"use-on-num", &UseOnNumHolds},
    {"wall-hide", &WallFieldHolds<&WType::hide>},
    {"wall-id", &WallFieldHolds<&WType::pro>},
    {"wall-x", &WallFieldHolds<&WType::x>},
    {"wall-y", &WallFieldHolds<&WType::y>},
    {"wall-on-num", &WallOnNumHolds},
    {"back-on-num", &BackOnNumHolds},
    // counts
    {"enem-kol", &EnemyKol},
    {"enem-all", &EnemyAll},
    {"subj-kol", &SubjectKol},
    {"subj-area", &SubjectArea},
    {"subj-all", &SubjectAll},
    {"use-kol-tip", &UseKolTip},
    {"use-kol", &UseKol},
    {"use-all", &UseAll},
    {"use-area", &UseArea},
    {"wall-kol-tip", &WallKolTip},
    {"wall-kol-name", &WallKolName},
    {"wall-all", &WallAll},
    {"wall-area", &WallArea},
    {"back-kol", &BackKol},
    {"part-kol", &PartKol},
};

}  // namespace

// The span refers to kRows itself, without a copy; the static table outlives every caller.
std::span<const ConditionRow> ObjectConditionRows() { return kRows; }
