// Conditions on input states, on touches between the hero and objects, and
// the yes/no question.
#include <cmath>
#include <limits>
#include <string>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "frame/text_sets.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "script/condition_families.h"
#include "script/dialog_hooks.h"
#include "play/collision.h"
#include "script/tokens.h"
#include "play/items.h"

namespace {

// Shared by all touch tests here, since each goes through HeroTouches.
constexpr int32_t kTouchMargin = 8;

// A missing picture (an empty slot of a picture table) has no touch box.
bool HeroTouches(const pf::Picture& picture, int32_t x, int32_t y) {
  // The hero's own collision picture is checked too: while it is empty, every touch condition is
  // false.
  if (!picture || !HeroCollisionImage) return false;
  return ImagesOverlap(HeroCollisionImage, pf::ToInt(HeroX), pf::ToInt(HeroY), picture, x, y,
                       kTouchMargin) == 1;
}

// Whether the first candidate that the kind word A and key B select touches
// the hero. Unknown kinds have no candidates.
bool AnyCandidateTouches(std::string_view kind, std::string_view key) {
  // All enemies of a slot share one picture, so it is looked up once before the loop, and a slot
  // number outside the table ends the search at once.
  if (kind == "enem") {
    const int32_t tip = WordInt(key);
    const pf::Picture* picture = ElementAt(EnemyImages, tip);
    if (picture == nullptr) return false;
    for (const auto& e : EnemyList)
      if (e->tip == tip && HeroTouches(*picture, pf::ToInt(e->x), pf::ToInt(e->y))) return true;
    return false;
  }
  // SubjectList also holds subjects of other areas, so the area has to be compared before
  // positions mean anything. Each subject brings its own picture.
  if (kind == "subj") {
    for (const auto& s : SubjectList)
      if (s->name == key && s->Hide == 0 && s->Area == CurrentArea &&
          HeroTouches(s->image, pf::ToInt(s->x), pf::ToInt(s->y)))
        return true;
    return false;
  }
  if (kind == "wall") {
    for (const auto& w : WallList) {
      // Walls of one name may differ in tip, so the picture is looked up per wall; one without a
      // picture is passed over and the search goes on.
      if (w->name != key || w->hide != 0) continue;
      const pf::Picture* picture = ElementAt(ImageLib[1], w->tip);
      if (picture && HeroTouches(*picture, pf::ToInt(w->x), pf::ToInt(w->y))) return true;
    }
    return false;
  }
  // The key is a ZoneKind number. Zones are tested with the common box picture at their x and y,
  // so a zone's own extent plays no part.
  if (kind == "trig") {
    const int32_t tip = WordInt(key);
    for (const auto& z : TriggerList)
      if (z->tip == tip && z->Area == CurrentArea && HeroTouches(RectBoxImage, z->x, z->y))
        return true;
    return false;
  }
  if (kind == "part") {
    const int32_t tip = WordInt(key);
    for (const auto& p : ParticleList)
      if (p->tip == tip && HeroTouches(RectBoxImage, pf::ToInt(p->x), pf::ToInt(p->y)))
        return true;
    return false;
  }
  if (kind == "use" || kind == "bag") {
    const bool bag = kind == "bag";
    // Only "bag" reads the key as a number; for "use" the key is a name and id stays an unused 0.
    const int32_t id = bag ? WordInt(key) : 0;
    for (const auto& u : UseList) {
      // The condition picks the objects to skip. With key "3", "bag" keeps objects of kind Bag
      // whose id is 3, while "use" keeps objects of any kind named "3".
      if (bag ? (u->tip != ItemKind::Bag || u->id != id) : u->name != key) continue;
      if (HeroTouches(RectBoxImage, pf::ToInt(u->x), pf::ToInt(u->y))) return true;
    }
    return false;
  }
  return false;
}

// "hit-coll KIND KEY": the use press of this frame, spent on the first
// candidate that touches the hero.
bool HitCollHolds(const ConditionArgs& c) {
  // Tested first, so that without a press no list is searched.
  if (HitUse == 0) return false;
  if (!AnyCandidateTouches(c.a, c.b)) return false;
  // Cleared only after a touch is found: a failed test leaves the press for the next condition,
  // while a second "hit-coll" after a successful one is false until HitUse is set again.
  HitUse = 0;
  return true;
}

// The first shown world-map sign that the hero touches becomes LastMapSign.
bool MapSignHolds(const ConditionArgs&) {
  const pf::Picture& picture = ImageLib[3][ItemKind::MapSign];
  for (const auto& u : UseList) {
    if (u->tip != ItemKind::MapSign || u->hide != 0) continue;
    if (!HeroTouches(picture, pf::ToInt(u->x), pf::ToInt(u->y))) continue;
    // Written only on success, so a false result leaves the previous sign in place. When several
    // signs touch the hero, list order decides.
    LastMapSign = u->id;
    return true;
  }
  return false;
}

// Line N(A) of the world text set B, asked as a yes/no question.
bool YesNoHolds(const ConditionArgs& c) {
  const int64_t line = -static_cast<int64_t>(WordInt(c.a));
  const int32_t index = line > std::numeric_limits<int32_t>::max()
                            ? std::numeric_limits<int32_t>::max()
                            : static_cast<int32_t>(line);
  // Evaluating this condition puts the question, so each evaluation asks again. Only the answer 1
  // counts as yes.
  return AskScriptYesNo(GetText(index, std::string(c.b))) == 1;
}

bool MouseHitHolds(const ConditionArgs& c) { return pf::MouseHit(WordInt(c.a)) != 0; }
bool MouseDownHolds(const ConditionArgs& c) { return pf::MouseDown(WordInt(c.a)); }

// The template takes the address of the key variable, not its value, so the binding is read at
// each evaluation and a changed key works without touching kRows.
template <const int* Key>
bool BoundKeyHit(const ConditionArgs&) {
  return pf::KeyHit(*Key) != 0;
}
template <const int* Key>
bool BoundKeyDown(const ConditionArgs&) {
  return pf::KeyDown(*Key);
}
// Named constants rather than literals, because BoundKeyHit needs an object with static storage to
// point to.
constexpr int kEnterKey = 13;
constexpr int kEscapeKey = 27;

// Only looks at the press. Once "hit-coll" has spent it, this is false as well.
bool HitUseHolds(const ConditionArgs&) { return HitUse != 0; }
bool HeroMovesHolds(const ConditionArgs&) {
  return std::fabs(HeroSX) > 0.1f || std::fabs(HeroSY) > 0.1f;
}
// Not the exact opposite of "hero-no-stop": a speed above 0.1 that pf::ToInt still turns into 0
// satisfies both conditions.
bool HeroStopsHolds(const ConditionArgs&) {
  return pf::ToInt(HeroSX) == 0 && pf::ToInt(HeroSY) == 0;
}

constexpr ConditionRow kRows[] = {
    {"mouse-hit", &MouseHitHolds},
    {"mouse-down", &MouseDownHolds},
    {"key-enter", &BoundKeyHit<&kEnterKey>},
    {"key-escape", &BoundKeyHit<&kEscapeKey>},
    {"key-jump", &BoundKeyHit<&KeyJump>},
    {"key-use", &BoundKeyHit<&KeyUse>},
    {"key-left", &BoundKeyHit<&KeyLeft>},
    {"key-right", &BoundKeyHit<&KeyRight>},
    {"down-jump", &BoundKeyDown<&KeyJump>},
    {"down-use", &BoundKeyDown<&KeyUse>},
    {"down-left", &BoundKeyDown<&KeyLeft>},
    {"down-right", &BoundKeyDown<&KeyRight>},
    {"hit-use", &HitUseHolds},
    {"hit-coll", &HitCollHolds},
    {"hero-no-stop", &HeroMovesHolds},
    {"hero-stop", &HeroStopsHolds},
    {"map-sign", &MapSignHolds},
    {"yes-no", &YesNoHolds},
};

}  // namespace

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const ConditionRow> InputConditionRows() { return kRows; }
