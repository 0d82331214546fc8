/*
 * Pins down what ObjectList does when it is changed while being walked. The parameterized cases
 * run one change during a walk over five things, then compare the ids visited with those of a
 * fresh walk; the single tests cover nested walks, early exits, walks held by hand and use outside
 * a walk. Together they require that a removed object is not visited later, that an appended one
 * is visited unless the list was cleared during the walk, and that the list finally lets go of
 * what was removed.
 */
#include "frame/object_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Thing {
  int id = 0;
};
using List = ObjectList<Thing>;

// Every call makes a distinct object, and tests that need to remove one keep its pointer.
std::shared_ptr<Thing> Make(int id) {
  auto t = std::make_shared<Thing>();
  t->id = id;
  return t;
}

// A list of things 1..n, with the pointers kept by index (things[0] unused).
struct Fixture {
  List list;
  // The null at index 0 makes things[id] the pointer for that id. Objects appended later have no
  // entry, so callbacks must not index with their ids.
  std::vector<std::shared_ptr<Thing>> things{nullptr};
  // Each thing starts with two holders, this vector and the list, so a use_count of 1 later proves
  // that the list has let go.
  explicit Fixture(int n) {
    for (int i = 1; i <= n; ++i) {
      things.push_back(Make(i));
      list.Append(things.back());
    }
  }
  // Is a walk of its own, so the tests call it once their other walks have ended.
  std::vector<int> Ids() {
    std::vector<int> ids;
    for (auto& t : list) ids.push_back(t->id);
    return ids;
  }
};

struct WalkCase {
  const char* name;
  // Called for each visited thing; may change the list.
  std::function<void(Fixture&, Thing&)> onVisit;
  std::vector<int> visited;    // the ids the walk visits, in order
  std::vector<int> afterwards; // the ids of a fresh walk afterwards
};

// GoogleTest finds this by argument type and prints the case's name in failure messages instead of
// its raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class ListWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(ListWalk, VisitsExactlyTheLiveObjects) {
  const WalkCase& c = GetParam();
  Fixture f(5);
  std::vector<int> visited;
  for (auto& t : f.list) {
    visited.push_back(t->id);
    c.onVisit(f, *t);
  }
  EXPECT_EQ(visited, c.visited);
  EXPECT_EQ(f.Ids(), c.afterwards);
  // Count is compared separately because it must agree with what a walk finds, with no removed
  // entries left in it.
  EXPECT_EQ(f.list.Count(), c.afterwards.size());
}

// The name function below turns each case name into a test name, so the names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListWalk,
    ::testing::Values(
        WalkCase{"NoChange", [](Fixture&, Thing&) {}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        WalkCase{"RemoveCurrent",
                 [](Fixture& f, Thing& t) {
                   if (t.id % 2 == 0) f.list.Remove(f.things[t.id]);
                 },
                 {1, 2, 3, 4, 5},
                 {1, 3, 5}},
        WalkCase{"RemoveEveryCurrent", [](Fixture& f, Thing& t) { f.list.Remove(f.things[t.id]); },
                 {1, 2, 3, 4, 5},
                 {}},
        WalkCase{"RemoveOneAhead",
                 [](Fixture& f, Thing& t) {
                   if (t.id == 2) f.list.Remove(f.things[4]);
                 },
                 {1, 2, 3, 5},
                 {1, 2, 3, 5}},
        WalkCase{"RemoveTheNextOne",
                 [](Fixture& f, Thing& t) {
                   // The object right after the current one is the tightest case: the step from 2
                   // must land on 4, neither visiting 3 nor skipping past 4.
                   if (t.id == 2) f.list.Remove(f.things[3]);
                 },
                 {1, 2, 4, 5},
                 {1, 2, 4, 5}},
        WalkCase{"RemoveOneBehind",
                 [](Fixture& f, Thing& t) {
                   // Removing something already visited must not shift the walk; if the later
                   // entries moved up at once, 5 would be skipped.
                   if (t.id == 4) f.list.Remove(f.things[1]);
                 },
                 {1, 2, 3, 4, 5},
                 {2, 3, 4, 5}},
        WalkCase{"RemoveCurrentAndNext",
                 [](Fixture& f, Thing& t) {
                   if (t.id == 2) {
                     // With both 2 and 3 gone, the walk must still step on from the place of 2 and
                     // reach 4.
                     f.list.Remove(f.things[2]);
                     f.list.Remove(f.things[3]);
                   }
                 },
                 {1, 2, 4, 5},
                 {1, 4, 5}},
        WalkCase{"AppendDuringWalk",
                 [](Fixture& f, Thing& t) {
                   // Each of the first two spawns one; spawned ones spawn nothing.
                   if (t.id <= 2) f.list.Append(Make(10 + t.id));
                 },
                 {1, 2, 3, 4, 5, 11, 12},
                 {1, 2, 3, 4, 5, 11, 12}},
        WalkCase{"AppendThenRemoveTheAppended",
                 [](Fixture& f, Thing& t) {
                   // The new object is gone before the walk gets to it, so 10 appears in neither
                   // list of ids.
                   if (t.id == 1) {
                     auto n = Make(10);
                     f.list.Append(n);
                     f.list.Remove(n);
                   }
                 },
                 {1, 2, 3, 4, 5},
                 {1, 2, 3, 4, 5}},
        WalkCase{"ClearEndsTheWalk",
                 [](Fixture& f, Thing& t) {
                   if (t.id == 3) f.list.Clear();
                 },
                 {1, 2, 3},
                 {}},
        WalkCase{"ClearThenAppend",
                 [](Fixture& f, Thing& t) {
                   if (t.id == 2) {
                     // The clear ends the walk for good: 20 and 21 stay in the list, but only a
                     // later walk sees them.
                     f.list.Clear();
                     f.list.Append(Make(20));
                     f.list.Append(Make(21));
                   }
                 },
                 {1, 2},
                 {20, 21}},
        WalkCase{"RemoveAfterClear",
                 [](Fixture& f, Thing& t) {
                   if (t.id == 1) {
                     f.list.Clear();
                     auto a = Make(30);
                     f.list.Append(a);
                     f.list.Append(Make(31));
                     // The removal comes after a clear in the same walk, so it must find the new
                     // object 30 and leave 31, not act on places from before the clear.
                     f.list.Remove(a);
                   }
                 },
                 {1},
                 {31}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST(ListWalk, NestedWalksSeeEachOthersChanges) {
  Fixture f(4);
  std::vector<std::string> visits;
  for (auto& outer : f.list) {
    for (auto& inner : f.list) {
      visits.push_back(std::to_string(outer->id) + ":" + std::to_string(inner->id));
      // The inner walk of the first object removes 3 and appends 9.
      if (outer->id == 1 && inner->id == 2) {
        // Outer 1 now continues with 4 and 9, and the outer walk, still on 1, must also skip 3 and
        // reach 9 later.
        f.list.Remove(f.things[3]);
        f.list.Append(Make(9));
      }
      // The inner walk of object 2 removes the outer walk's current object.
      if (outer->id == 2 && inner->id == 1) f.list.Remove(f.things[2]);
    }
  }
  // Outer 2 finishes its inner walk although it was removed at "2:1"; the inner walk then skips 2,
  // and the outer walk steps on to 4.
  std::vector<std::string> expected = {"1:1", "1:2", "1:4", "1:9",          // outer 1
                                       "2:1", "2:4", "2:9",                 // outer 2, removed
                                       "4:1", "4:4", "4:9", "9:1", "9:4", "9:9"};
  EXPECT_EQ(visits, expected);
  EXPECT_EQ(f.Ids(), (std::vector<int>{1, 4, 9}));
}

TEST(ListWalk, ClearInANestedWalkEndsBothWalks) {
  Fixture f(3);
  std::vector<int> outerVisits;
  for (auto& outer : f.list) {
    outerVisits.push_back(outer->id);
    for (auto& inner : f.list) {
      // The clear happens inside the inner walk, but the outer one must stop as well, so only
      // object 1 is recorded there.
      if (inner->id == 2) f.list.Clear();
    }
    f.list.Append(Make(7));  // appended after the clear: not seen by this walk
  }
  EXPECT_EQ(outerVisits, (std::vector<int>{1}));
  EXPECT_EQ(f.Ids(), (std::vector<int>{7}));
}

TEST(ListWalk, RemovedCurrentObjectStaysAliveForTheLoopBody) {
  List list;
  list.Append(Make(1));
  list.Append(Make(2));
  for (auto& t : list) {
    // From here the walk itself has to keep the object alive, or the reads of t->id below would
    // touch freed memory.
    list.Remove(t);  // the list held the only other reference
    list.Append(Make(t->id + 100));  // may grow the storage
    EXPECT_GT(t->id, 0);
    // Objects 1 and 2 add 101 and 102. The walk then reaches 101, which adds 201 and breaks,
    // leaving 102 and 201.
    if (t->id > 100) break;
  }
  EXPECT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.First()->id, 102);
  EXPECT_EQ(list.Last()->id, 201);
}

TEST(ListWalk, BreakingOutOfAWalkLetsTheListCompact) {
  Fixture f(3);
  for (auto& t : f.list) {
    f.list.Remove(t);
    // Leaving the loop destroys the walk before its end, and that alone must release the removed
    // object.
    break;
  }
  EXPECT_EQ(f.Ids(), (std::vector<int>{2, 3}));
  EXPECT_EQ(f.things[1].use_count(), 1);  // the list keeps no hold of it
}

// Walks held by hand, copied and ended in another order than they began:
// each removal of a visited object still takes that object, and the list is
// compacted only when the last of them ends.
TEST(ListWalk, WalksThatEndOutOfOrderKeepTheListWhole) {
  Fixture f(5);
  {
    std::optional<List::Walk> first(f.list.begin());  // on 1
    List::Walk second = f.list.begin();
    ++second;
    ++second;  // on 3
    // The copy starts on 3 like its source but moves by itself: stepping it to 4 leaves second on
    // 3.
    std::optional<List::Walk> copy(second);
    ++*copy;  // on 4
    f.list.Remove(**first);
    f.list.Remove(*second);
    f.list.Remove(**copy);
    first.reset();
    // Two walks are still open here, yet the count already leaves out 1, 3 and 4.
    EXPECT_EQ(f.list.Count(), 2u);
    copy.reset();
    // Steps from the removed 3 over the removed 4, which shows that ending the other two walks did
    // not move the entries under this one.
    ++second;
    EXPECT_EQ((*second)->id, 5);
  }
  EXPECT_EQ(f.Ids(), (std::vector<int>{2, 5}));
  for (int id : {1, 3, 4}) EXPECT_EQ(f.things[static_cast<size_t>(id)].use_count(), 1) << id;
}

TEST(ObjectList, OperationsOutsideAWalk) {
  List list;
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  auto a = Make(1), b = Make(2), stranger = Make(3);
  list.Append(a);
  list.Append(b);
  list.Append(nullptr);  // ignored
  EXPECT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.First(), a);
  EXPECT_EQ(list.Last(), b);
  EXPECT_TRUE(list.Contains(b));
  EXPECT_FALSE(list.Contains(stranger));
  // Removing an object that is not in the list reports false and changes nothing; the second
  // removal of a below does the same.
  EXPECT_FALSE(list.Remove(stranger));
  EXPECT_TRUE(list.Remove(a));
  EXPECT_FALSE(list.Remove(a));
  EXPECT_FALSE(list.Contains(a));
  EXPECT_EQ(list.First(), b);
  list.Clear();
  EXPECT_TRUE(list.Empty());
  // Only the local pointer is left, so Clear outside a walk releases its objects at once.
  EXPECT_EQ(b.use_count(), 1);
}

TEST(ObjectList, CountAndFirstSkipRemovedObjectsDuringAWalk) {
  Fixture f(3);
  for (auto& t : f.list) {
    if (t->id == 1) {
      f.list.Remove(f.things[1]);
      // These hold while the walk is still on the removed object, so the list's answers must not
      // wait for the walk to end.
      EXPECT_EQ(f.list.Count(), 2u);
      EXPECT_EQ(f.list.First(), f.things[2]);
      EXPECT_FALSE(f.list.Contains(f.things[1]));
    }
  }
}

}  // namespace
