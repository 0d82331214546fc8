// A small level in play for the statement words over objects: on top of the
// script set-up, area 1 (x 0..1024, y 232..1000) is current and area 2
// (x -1124..-100) lies beside it; the hero stands at (100, 100).
//   enemies    slot 2 at (130, 140) and (200, 300), slot 3 at (400, 500),
//              health 2, 2, 3 (EnemyHp[k] = k), each with its record
//   subjects   "v" in area 1 at (300, 300) and in area 2 at (-500, 300),
//              "u" in area 1 at (320, 300); subject pictures 1 and 2 with 4
//              and 6 frames
//   items      "c" tip 26 at (300, 400), "d" tip 27 at (350, 400), "j" tip 26
//              at (1100, 400), each with its record
//   walls      "w" tip 16 at (500, 900), "x" tip 17 at (550, 900), records
//   backs      tip 7 at (600, 800), tip 8 at (650, 800), records
//   particles  tip 9 at (700, 700), tip 10 at (750, 700)
//   zones      teleport points id 3 at (100, 200) and (150, 250) in area 1
//              and (-400, 300) in area 2, id 4 at (800, 600) and (850, 650);
//              mover zones of group 2 at (100, 0) and (100, 600)
//   texts      the world set "talk" with line 4 "Old Thornback"
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "support/script_fixture.h"

namespace testsupport {

class WordFixtureTest : public ScriptTest {
 protected:
  void SetUp() override;

 public:
  // The n-th object of a list (0 the first); fails the test when there is
  // none.
  template <typename T>
  static T& At(ObjectList<T>& list, size_t n) {
    size_t i = 0;
    for (const auto& o : list)
      if (i++ == n) return *o;
    ADD_FAILURE() << "no object " << n;
    static T none;
    return none;
  }
  // Every object of a list with that name, in list order.
  template <typename T>
  static std::vector<std::shared_ptr<T>> Named(ObjectList<T>& list, const std::string& name) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& o : list)
      if (o->name == name) out.push_back(o);
    return out;
  }

  // Leaves the current area and comes back: the live lists are rebuilt from
  // the records.
  static void ReenterArea();
};

}  // namespace testsupport
