// The statement words of the enemies, the boss bar and the subjects.
//
// Enemy words select by monster slot (word 2), subject words by name; a word
// that also changes the enemy records makes its change outlast the area visit.
#include <cstdio>
#include <limits>
#include <string>

#include "frame/game_state.h"
#include "frame/text_sets.h"
#include "play/enemies.h"
#include "play/subjects.h"
#include "script/lookup.h"
#include "script/statement_families.h"
#include "script/statement_forms.h"
#include "script/tokens.h"

namespace {

// The area of a subject whose picture is missing: no area has it.
constexpr int32_t kNoArea = 1000000;
constexpr float kEnemyWalkSpeed = 2.5f;
constexpr float kSubjectAnimSpeed = 0.16f;


// Calls f(enemy) for every live enemy of monster slot tip, in list order.
template <typename F>
void ForEachEnemyOfSlot(int32_t tip, F f) {
  for (const auto& e : EnemyList)
    if (e->tip == tip) f(e);
}
template <typename F>
void ForEachEnemyRecordOfSlot(int32_t tip, F f) {
  for (const auto& r : EnemyRecordList)
    if (r->tip == tip) f(r);
}

// The health of the first live enemy of slot tip; nothing when there is none.
const int32_t* FirstEnemyHp(int32_t tip) {
  for (const auto& e : EnemyList)
    if (e->tip == tip) return &e->hp;
  return nullptr;
}

// --- Per-slot tables --------------------------------------------------------

// "enem-ai SLOT OP A" and its kin: a keyed assignment of one slot's entry.
template <auto* Table>
int32_t SlotTableWord(const StatementArgs& a) {
  if (int32_t* v = ElementAt(*Table, WordInt(a.w2))) AssignKeyed(*v, a.w3, a.w4);
  return 0;
}

// --- Live enemies -----------------------------------------------------------

// "enem-hp SLOT OP A" and its kin: a keyed assignment of one field of every
// live enemy of the slot.
template <auto Field>
int32_t EnemyFieldWord(const StatementArgs& a) {
  ForEachEnemyOfSlot(WordInt(a.w2), [&](const auto& e) { AssignKeyed((*e).*Field, a.w3, a.w4); });
  return 0;
}

// "enem-eye SLOT OP A": the slot here is a value token.
int32_t EnemyEyeWord(const StatementArgs& a) {
  ForEachEnemyOfSlot(TokenInt(a.w2), [&](const auto& e) { AssignKeyed(e->CellEye, a.w3, a.w4); });
  return 0;
}

int32_t AllEnemyHpWord(const StatementArgs& a) {
  for (const auto& e : EnemyList) AssignKeyed(e->hp, a.w2, a.w3);
  return 0;
}

// "all-enem-dir OP A": every enemy turns and walks that way.
int32_t AllEnemyDirWord(const StatementArgs& a) {
  for (const auto& e : EnemyList) {
    AssignKeyed(e->dir, a.w2, a.w3);
    e->sx = static_cast<float>(e->dir) * kEnemyWalkSpeed;
  }
  return 0;
}

// "enem-tip SLOT OP A": live enemies and records of the slot move to another
// slot. A result that is no monster slot leaves that enemy as it was.
int32_t EnemyTipWord(const StatementArgs& a) {
  const int32_t t = WordInt(a.w2);
  auto retype = [&](int32_t& tip) {
    int32_t v = tip;
    AssignKeyed(v, a.w3, a.w4);
    if (IsMonsterSlot(v)) tip = v;
  };
  ForEachEnemyOfSlot(t, [&](const auto& e) { retype(e->tip); });
  ForEachEnemyRecordOfSlot(t, [&](const auto& r) { retype(r->tip); });
  return 0;
}

int32_t AllEnemyOnNumWord(const StatementArgs& a) {
  Regroup(EnemyList, TokenInt(a.w2), TokenInt(a.w3));
  return 0;
}

// "enem-hide SLOT H": -1 hides the live enemies for this visit only.
int32_t EnemyHideWord(const StatementArgs& a) {
  const int32_t t = WordInt(a.w2);
  const int32_t h = WordInt(a.w3);
  ForEachEnemyOfSlot(t, [&](const auto& e) { e->hide = h; });
  if (h != -1) ForEachEnemyRecordOfSlot(t, [&](const auto& r) { r->hide = h; });
  return 0;
}

int32_t EnemyFreezeWord(const StatementArgs& a) {
  ForEachEnemyOfSlot(WordInt(a.w2), [](const auto& e) { e->freeze = 1; });
  return 0;
}

// "enem-tele SLOT ID": live enemies and records of the slot to a teleport
// point.
int32_t EnemyTeleWord(const StatementArgs& a) {
  const std::shared_ptr<ZType> point = FirstTeleportPoint(WordInt(a.w3));
  if (!point) return 0;
  const float x = static_cast<float>(point->x);
  const float y = static_cast<float>(point->y);
  const int32_t t = WordInt(a.w2);
  ForEachEnemyOfSlot(t, [&](const auto& e) { e->x = x, e->y = y; });
  ForEachEnemyRecordOfSlot(t, [&](const auto& r) { r->x = x, r->y = y; });
  return 0;
}

int32_t EnemyDelWord(const StatementArgs& a) {
  const int32_t t = WordInt(a.w2);
  ForEachEnemyOfSlot(t, [](const auto& e) { EnemyList.Remove(e); });
  ForEachEnemyRecordOfSlot(t, [](const auto& r) { EnemyRecordList.Remove(r); });
  return 0;
}

int32_t AllEnemyDelWord(const StatementArgs&) {
  EnemyList.Clear();
  EnemyRecordList.Clear();
  return 0;
}

// "enem-new KIND KEY ID": a live enemy of slot KIND where the lookup finds
// something; it has no record.
int32_t EnemyNewWord(const StatementArgs& a) {
  const int32_t kind = TokenInt(a.w2);
  LocateObject(a.w3, a.w4);
  if (XYFound != 1 || !IsMonsterSlot(kind)) return 0;
  SpawnEnemy(XYX, XYY, kind, EnemyHp[static_cast<size_t>(kind)], 0);
  return 0;
}

int32_t EnemyAllMoveWord(const StatementArgs& a) {
  MoveAll(EnemyList, a.w2, a.w3);
  return 0;
}

int32_t EnemyMoveWord(const StatementArgs& a) {
  ForEachEnemyOfSlot(WordInt(a.w2), [&](const auto& e) { MoveBy(e->x, e->y, a.w3, a.w4); });
  return 0;
}

// --- Boss bar ---------------------------------------------------------------

// "boss-name SLOT LINE SET": a line of the current world's text set.
int32_t BossNameWord(const StatementArgs& a) {
  std::string* name = ElementAt(BossName, TokenInt(a.w2));
  if (name == nullptr) return 0;
  const int32_t line = WordInt(a.w3);
  // The world's sets are addressed by negative lines; the most negative
  // number has no positive counterpart and names no line.
  *name = line == std::numeric_limits<int32_t>::min() ? std::string()
                                                      : GetText(-line, std::string(a.w4));
  return 0;
}

// "boss-place SLOT OP A": the slot's place on the bar; the bar then shows
// that slot's boss with the health of its first live enemy.
int32_t BossPlaceWord(const StatementArgs& a) {
  const int32_t k = TokenInt(a.w2);
  int32_t* place = ElementAt(BossPlace, k);
  if (place == nullptr) return 0;
  AssignKeyed(*place, a.w3, a.w4);
  if (k == 0) return 0;
  BossKind = k;
  if (const int32_t* hp = FirstEnemyHp(k)) BossHp = *hp;
  return 0;
}

int32_t BossMaxWord(const StatementArgs& a) {
  const int32_t k = TokenInt(a.w2);
  int32_t* max = ElementAt(BossMax, k);
  const int32_t* hp = FirstEnemyHp(k);
  if (max != nullptr && hp != nullptr) *max = *hp;
  return 0;
}

// --- Subjects ---------------------------------------------------------------

template <typename F>
void ForEachSubject(std::string_view name, F f) {
  ForEachNamed(SubjectList, name, f);
}

// "subj-hp NAME OP A" and its kin: a keyed assignment of one field of every
// subject of the name.
template <auto Field>
int32_t SubjectFieldWord(const StatementArgs& a) {
  ForEachSubject(a.w2, [&](const auto& s) { AssignKeyed((*s).*Field, a.w3, a.w4); });
  return 0;
}

void SetPlane(SbType& s, std::string_view factor) {
  s.PlaneTrig = 1;
  s.PlaneCf = EvalToken(factor);
}

int32_t SubjectScaleWord(const StatementArgs& a) {
  ForEachSubject(a.w2, [&](const auto& s) {
    s->SCALE_X = EvalToken(a.w3);
    s->SCALE_Y = EvalToken(a.w4);
  });
  return 0;
}

// "subj-mix NAME SX SY [P]": scaled, and with a factor drawn as a plane
// behind the walls.
int32_t SubjectMixWord(const StatementArgs& a) {
  ForEachSubject(a.w2, [&](const auto& s) {
    s->SCALE_X = EvalToken(a.w3);
    s->SCALE_Y = EvalToken(a.w4);
    if (a.w5.empty()) return;
    s->Backdraw = 1;
    SetPlane(*s, a.w5);
  });
  return 0;
}

// "subj-plane NAME [P]": without a factor the plane effect goes off.
int32_t SubjectPlaneWord(const StatementArgs& a) {
  ForEachSubject(a.w2, [&](const auto& s) {
    if (a.w3.empty()) {
      s->PlaneTrig = 0;
      s->PlaneCf = 0.0f;
      return;
    }
    s->Backdraw = 1;
    SetPlane(*s, a.w3);
  });
  return 0;
}

int32_t SubjectInitWord(const StatementArgs& a) {
  ForEachSubject(a.w2, [&](const auto& s) {
    s->AnimSp = EvalToken(a.w3);
    s->AnimTip = TokenInt(a.w4);
    if (!a.w5.empty()) SetPlane(*s, a.w5);
  });
  return 0;
}

// "subj-anim NAME BEGIN MAX KIND": a new run of frames at the usual speed.
int32_t SubjectAnimWord(const StatementArgs& a) {
  ForEachSubject(a.w2, [&](const auto& s) {
    s->BeginFr = TokenInt(a.w3);
    s->MaxFr = TokenInt(a.w4);
    s->AnimTip = TokenInt(a.w5);
    s->fr = static_cast<float>(s->BeginFr);
    s->AnimSp = kSubjectAnimSpeed;
  });
  return 0;
}

// "subj-draw NAME IMG KIND SPEED": another subject picture. A number without
// a picture keeps the old one and puts the subject out of every area.
int32_t SubjectDrawWord(const StatementArgs& a) {
  const int32_t img = TokenInt(a.w3);
  ForEachSubject(a.w2, [&](const auto& s) {
    s->fr = 0.0f;
    s->BeginFr = 0;
    s->AnimTip = TokenInt(a.w4);
    s->AnimSp = EvalToken(a.w5);
    const int32_t* frames = ElementAt(SubjectFrames, img);
    s->MaxFr = frames != nullptr ? *frames : 0;
    const pf::Picture* picture =
        (img >= 1 && img <= SubjectImageCount) ? ElementAt(SubjectImages, img) : nullptr;
    if (picture != nullptr && *picture) {
      s->image = *picture;
    } else {
      s->Area = kNoArea;
      std::printf("LEVEL: %d !  ERRRRRRRORRRRR!!!!!!! SUBJECTO Not FOUND\n", LevelNumber);
    }
  });
  return 0;
}

int32_t SubjectTeleWord(const StatementArgs& a) {
  const std::shared_ptr<ZType> point = FirstTeleportPoint(WordInt(a.w3));
  if (!point) return 0;
  ForEachSubject(a.w2, [&](const auto& s) {
    s->x = static_cast<float>(point->x);
    s->y = static_cast<float>(point->y);
  });
  return 0;
}

int32_t SubjectMoveWord(const StatementArgs& a) {
  ForEachSubject(a.w2, [&](const auto& s) { MoveBy(s->x, s->y, a.w3, a.w4); });
  return 0;
}

int32_t SubjectAllMoveWord(const StatementArgs& a) {
  MoveAll(SubjectList, a.w2, a.w3);
  return 0;
}

int32_t AllSubjectOnNumWord(const StatementArgs& a) {
  Regroup(SubjectList, TokenInt(a.w2), TokenInt(a.w3));
  return 0;
}

int32_t SubjectDelWord(const StatementArgs& a) {
  ForEachSubject(a.w2, [](const auto& s) { SubjectList.Remove(s); });
  return 0;
}

// "subj-new NAME PICTURE KIND KEY": a subject where the lookup finds
// something.
int32_t SubjectNewWord(const StatementArgs& a) {
  LocateObject(a.w4, a.w5);
  if (XYFound == 1) CreateSubject(TokenInt(a.w3), XYX, XYY, std::string(a.w2));
  return 0;
}

constexpr StatementRow kRows[] = {
    {"boss-name", &BossNameWord},
    {"boss-place", &BossPlaceWord},
    {"boss-max", &BossMaxWord},
    {"enem-tele", &EnemyTeleWord},
    {"enem-hide", &EnemyHideWord},
    {"enem-eye", &EnemyEyeWord},
    {"enem-ai", &SlotTableWord<&EnemyAI>},
    {"enem-hp", &EnemyFieldWord<&EType::hp>},
    {"all-enem-hp", &AllEnemyHpWord},
    {"enem-shot", &SlotTableWord<&EnemyShot>},
    {"enem-coll", &SlotTableWord<&EnemyColl>},
    {"enem-tip", &EnemyTipWord},
    {"enem-dir", &EnemyFieldWord<&EType::dir>},
    {"all-enem-dir", &AllEnemyDirWord},
    {"enem-frame", &EnemyFieldWord<&EType::frame>},
    {"enem-del", &EnemyDelWord},
    {"all-enem-del", &AllEnemyDelWord},
    {"enem-freeze", &EnemyFreezeWord},
    {"enem-new", &EnemyNewWord},
    {"enem-on-num", &EnemyFieldWord<&EType::on_num>},
    {"all-enem-on-num", &AllEnemyOnNumWord},
    {"enem-all-move", &EnemyAllMoveWord},
    {"enem-move", &EnemyMoveWord},
    {"subj-mix", &SubjectMixWord},
    {"subj-plane", &SubjectPlaneWord},
    {"subj-init", &SubjectInitWord},
    {"subj-scale", &SubjectScaleWord},
    {"subj-ignore", &SubjectFieldWord<&SbType::AREAIGNORE>},
    {"subj-tele", &SubjectTeleWord},
    {"subj-follow", &SubjectFieldWord<&SbType::Follow>},
    {"subj-frame", &SubjectFieldWord<&SbType::fr>},
    {"subj-hide", &SubjectFieldWord<&SbType::Hide>},
    {"subj-ai", &SubjectFieldWord<&SbType::AI>},
    {"subj-hp", &SubjectFieldWord<&SbType::HP>},
    {"subj-shot", &SubjectFieldWord<&SbType::Shot>},
    {"subj-tohero", &SubjectFieldWord<&SbType::ToHero>},
    {"subj-coll", &SubjectFieldWord<&SbType::Coll>},
    {"subj-anim", &SubjectAnimWord},
    {"subj-animsp", &SubjectFieldWord<&SbType::AnimSp>},
    {"subj-animtip", &SubjectFieldWord<&SbType::AnimTip>},
    {"subj-draw", &SubjectDrawWord},
    {"subj-dir", &SubjectFieldWord<&SbType::Dir>},
    {"subj-mass", &SubjectFieldWord<&SbType::Mass>},
    {"subj-maxs", &SubjectFieldWord<&SbType::Maxs>},
    {"subj-del", &SubjectDelWord},
    {"subj-new", &SubjectNewWord},
    {"subj-on-num", &SubjectFieldWord<&SbType::on_num>},
    {"all-subj-on-num", &AllSubjectOnNumWord},
    {"subj-all-move", &SubjectAllMoveWord},
    {"subj-ang", &SubjectFieldWord<&SbType::ANGLE>},
    {"subj-move", &SubjectMoveWord},
    {"subj-x", &SubjectFieldWord<&SbType::x>},
    {"subj-y", &SubjectFieldWord<&SbType::y>},
    {"subj-backdraw", &SubjectFieldWord<&SbType::Backdraw>},
};

}  // namespace

std::span<const StatementRow> ActorStatementRows() { return kRows; }
