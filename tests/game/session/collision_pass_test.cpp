/*
 * Checks which pairs CollisionPass reports, and in which order, also while the list changes under
 * it. Each named actor adds its own letter and that of the object it met to the shared log, so
 * "AB" means A was told of B. The log is global and has to be cleared before each pass.
 */
#include "game/session/collision_pass.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/world/test_objects.h"
#include "world/object_list.h"

namespace {

std::vector<std::string> calls;

// An actor named by a letter that logs its collisions and may change the
// list when it meets a given object.
class TNamedActor : public TTestActor {
 public:
  explicit TNamedActor(char name) : Name(name) {
    BlockX = 8;
    BlockY = 16;
    X = 100;
    Y = 100;
  }
  void CollideWith(TPhysicsObject& other) override {
    calls.push_back(std::string{Name} + Of(other));
    // The hook is moved to a local before it runs, as it is meant for a single meeting and changes
    // the list the pass is walking.
    if (OnMeet && Of(other) == MeetWith) {
      auto f = std::move(OnMeet);
      f();
    }
  }
  static char Of(TPhysicsObject& o) {
    auto* n = dynamic_cast<TNamedActor*>(&o);
    return n ? n->Name : '?';
  }
  char Name;
  char MeetWith = 0;
  std::function<void()> OnMeet;
};

std::shared_ptr<TNamedActor> Actor(char name, TObjectList& list) {
  auto a = std::make_shared<TNamedActor>(name);
  a->ObjectList = &list;
  return a;
}

}  // namespace

TEST(CollisionPass, EveryActorMeetsEveryOverlappingObjectInListOrder) {
  calls.clear();
  TObjectList list;
  auto a = Actor('A', list), b = Actor('B', list), far = Actor('F', list);
  far->X = 400;
  list.Add(a);
  list.Add(far);
  list.Add(std::make_shared<TTestVisible>());  // no physics object: never met
  list.Add(b);
  CollisionPass(list);
  EXPECT_EQ(calls, (std::vector<std::string>{"AB", "BA"}));
}

TEST(CollisionPass, ObjectsAddedAndRemovedDuringThePassFollowTheListRules) {
  struct Case {
    const char* what;
    std::function<void(TObjectList&, TNamedActor&)> change;  // run when A meets B
    std::vector<std::string> expected;
  };
  // The change happens while A is walking the list. C at the end is still ahead of A and of the
  // pass, so it gets a full turn. C in front is behind both: A misses it and it gets no turn, but
  // B and D start their walks from the front and do meet it ("BC", "DC").
  const Case cases[] = {
      {"appended: met and visited in the same pass",
       [](TObjectList& l, TNamedActor&) { l.Add(Actor('C', l)); },
       {"AB", "AD", "AC", "BA", "BD", "BC", "DA", "DB", "DC", "CA", "CB", "CD"}},
      {"put in front: neither met nor visited",
       [](TObjectList& l, TNamedActor&) { l.InsertFront(Actor('C', l)); },
       {"AB", "AD", "BC", "BA", "BD", "DC", "DA", "DB"}},
      {"a later object removed: skipped",
       [](TObjectList& l, TNamedActor&) { l.Remove(l.At(2).get()); },
       {"AB", "BA"}},
      {"the met object removes itself: the walk goes on",
       [](TObjectList& l, TNamedActor& b) { l.Remove(&b); },
       {"AB", "AD", "DA"}},
  };
  for (const Case& c : cases) {
    calls.clear();
    TObjectList list;
    // These pointers keep an actor alive after the list has dropped it, so bp stays valid in the
    // cases that remove an object.
    auto a = Actor('A', list), b = Actor('B', list), d = Actor('D', list);
    list.Add(a);
    list.Add(b);
    list.Add(d);
    a->MeetWith = 'B';
    TNamedActor* bp = b.get();
    a->OnMeet = [&list, bp, &c] { c.change(list, *bp); };
    CollisionPass(list);
    EXPECT_EQ(calls, c.expected) << c.what;
  }
}
