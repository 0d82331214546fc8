// The statement forms that the families of statement words share: storing an
// assignment's result, the full and the keyed assignment, moving an object by
// two offsets, the first teleport point of an id, the walk over every object
// of a name and the regrouping and moving of a whole list.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "frame/game_state.h"
#include "platform/numbers.h"
#include "play/zones.h"
#include "script/operators.h"
#include "script/statements.h"
#include "script/tokens.h"

// Stores an assignment's result: integers truncated toward zero (saturating);
// a division by zero keeps the target as it was.
inline void Store(int32_t& target, std::optional<float> value) {
  if (value) target = pf::ToInt(*value);
}
inline void Store(float& target, std::optional<float> value) {
  if (value) target = *value;
}

inline float Current(int32_t v) { return static_cast<float>(v); }
inline float Current(float v) { return v; }

// The full assignment: W w2 w3 w4 w5.
template <typename T>
void Assign(T& target, const StatementArgs& a) {
  Store(target, ApplyAssignOpChecked(Current(target), a.w2, a.w3, a.w4, a.w5));
}

// The keyed assignment: W KEY OP A, with OP and A the two words after the key.
template <typename T>
void AssignKeyed(T& target, std::string_view op, std::string_view value) {
  Store(target, ApplyAssignOpChecked(Current(target), op, value, "", ""));
}

// x += I(dx), y += I(dy).
inline void MoveBy(float& x, float& y, std::string_view dx, std::string_view dy) {
  x += static_cast<float>(TokenInt(dx));
  y += static_cast<float>(TokenInt(dy));
}

// The first teleport point (in any area) whose id is id; empty when none.
inline std::shared_ptr<ZType> FirstTeleportPoint(int32_t id) {
  for (const auto& z : TriggerList)
    if (z->tip == ZoneKind::TeleportPoint && z->id == id) return z;
  return nullptr;
}

// Calls f(object) for every object of the list whose name is name, in list
// order. f may remove the object from its list.
template <typename T, typename F>
void ForEachNamed(ObjectList<T>& list, std::string_view name, F f) {
  for (const auto& o : list)
    if (o->name == name) f(o);
}

// "all-enem-on-num FROM TO" and its kin: every object of group from joins
// group to.
template <typename T>
void Regroup(ObjectList<T>& list, int32_t from, int32_t to) {
  for (const auto& o : list)
    if (o->on_num == from) o->on_num = to;
}

// "enem-all-move DX DY" and its kin: every object of the list by the offsets.
template <typename T>
void MoveAll(ObjectList<T>& list, std::string_view dx, std::string_view dy) {
  for (const auto& o : list) MoveBy(o->x, o->y, dx, dy);
}
