/*
 * Pins down which CollideWith calls CollisionPass makes and in what order, also when a contact
 * changes the list being walked. Small lists of lettered actors spell out the expected calls by
 * hand. Random crowds then play the same seed twice, once through CollisionPass and once through
 * the nested loop in PairByPair, and must log the same calls and end in the same state.
 */
#include "game/session/collision_pass.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/world/objects/test_objects.h"
#include "world/objects/object_list.h"

namespace {

// Each entry names the actor whose turn it is, then the object it met: "AB" is A's CollideWith
// called with B. The log is shared, so a test clears it before each pass.
std::vector<std::string> calls;

// An actor named by a letter that logs its collisions and may change the
// list when it meets a given object.
class TNamedActor : public TTestActor {
 public:
  // Equal places and sizes make all named actors overlap, unless a test moves one away.
  explicit TNamedActor(char name) : Name(name) {
    BlockX = 8;
    BlockY = 16;
    X = 100;
    Y = 100;
  }
  void CollideWith(TPhysicsObject& other) override {
    calls.push_back(std::string{Name} + Of(other));
    if (OnMeet && Of(other) == MeetWith) {
      // The callback runs from a local, and nothing of the actor is used after it, so the change
      // may take actors out of the list.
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
  // F stands 300 pixels from the others, so it neither meets nor is met, although it lies between
  // A and B in the list.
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
  // The list starts as A, B, D. An appended C lies ahead of both walks, so A still meets it and it
  // gets its own turn. A C put in front lies behind A's walk and behind the walk over the actors,
  // hence no "AC" and no turn for C; but B and D start their own walks at the front, so "BC" and
  // "DC" come first there.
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
    auto a = Actor('A', list), b = Actor('B', list), d = Actor('D', list);
    list.Add(a);
    list.Add(b);
    list.Add(d);
    a->MeetWith = 'B';
    // The local b still owns the actor after the list drops it, so this plain pointer stays valid
    // for the whole pass.
    TNamedActor* bp = b.get();
    a->OnMeet = [&list, bp, &c] { c.change(list, *bp); };
    CollisionPass(list);
    EXPECT_EQ(calls, c.expected) << c.what;
  }
}

namespace {

// Random crowds whose contacts push, kill, spawn and remove, played once
// through the pass and once through the plain pair-by-pair loop.
struct TCrowdWorld;

// The actor only refers to its world, whose CollideWith work needs the full TCrowdWorld, so the
// body follows that type.
class TCrowdActor : public TTestActor {
 public:
  TCrowdActor(TCrowdWorld& world, int id) : World(world), Id(id) {}
  void CollideWith(TPhysicsObject& other) override;
  TCrowdWorld& World;
  int Id;
};

class TCrowdThing : public TTestPhysics {
 public:
  explicit TCrowdThing(int id) : Id(id) {}
  int Id;
};

// The two plays hold different objects, so they are compared by Id, not by address. Ids are given
// in order of creation; -1 stands for a physics object of neither crowd type.
int IdOf(const TPhysicsObject& o) {
  if (auto* a = dynamic_cast<const TCrowdActor*>(&o)) return a->Id;
  if (auto* t = dynamic_cast<const TCrowdThing*>(&o)) return t->Id;
  return -1;
}

// The first layout, new objects and the effects of contacts all draw from the one Rng. A single
// call missing, added or out of order therefore shifts the later draws, and the two plays drift
// apart.
struct TCrowdWorld {
  TObjectList List;
  std::mt19937 Rng;
  int Width, Height;
  int NextId = 0;
  std::vector<std::pair<int, int>> Calls;
  // Holds on to objects taken out through Remove, so that references to them stay valid during the
  // contact and they can be put back later.
  std::vector<TObjectList::TObjectRef> Removed;

  TCrowdWorld(uint32_t seed) : Rng(seed) {
    Width = std::array{24, 48, 160, 640}[Rng() % 4];
    Height = std::array{24, 64}[Rng() % 2];
    const int count = static_cast<int>(Rng() % 49);
    for (int i = 0; i < count; ++i) List.Add(Make());
  }
  // Both ends are included. hi must not be below lo: Between(0, -1) would take a remainder by
  // zero, which is why picks from a list first check that it is not empty.
  int Between(int lo, int hi) { return lo + static_cast<int>(Rng() % static_cast<uint32_t>(hi - lo + 1)); }
  TObjectList::TObjectRef Make() {
    // Of ten values, 0 gives an object without physics, 1 to 6 an actor and 7 to 9 a thing that
    // can only be met.
    const int kind = Between(0, 9);
    if (kind == 0) return std::make_shared<TTestVisible>();
    std::shared_ptr<TPhysicsObject> o;
    if (kind <= 6) o = std::make_shared<TCrowdActor>(*this, NextId++);
    else o = std::make_shared<TCrowdThing>(NextId++);
    o->X = Between(-8, Width + 8);
    o->Y = Between(-8, Height + 8);
    // Sizes may be 0, so empty boxes take part in the overlap tests too.
    o->BlockX = static_cast<uint8_t>(Between(0, 12));
    o->BlockY = static_cast<uint8_t>(Between(0, 24));
    return o;
  }
  void Remove(const TLevelObject* o) {
    for (std::size_t i = 0; i < List.Count(); ++i)
      if (List.At(i).get() == o) {
        // The reference is stored before the list lets go of the object, which might otherwise be
        // the last one.
        Removed.push_back(List.At(i));
        break;
      }
    List.Remove(o);
  }
  // What a contact does: the same draws in both plays as long as the calls
  // are the same.
  void Contact(TCrowdActor& self, TPhysicsObject& other) {
    Calls.emplace_back(self.Id, IdOf(other));
    const int r = Between(0, 99);
    // With 80 or more objects the spawning rolls 40 to 54 fall through to the removal of a random
    // object, so a full crowd shrinks. Rolls from 64 up change nothing.
    const bool room = List.Count() < 80;
    if (r < 15) {
      self.X += Between(-12, 12);
      self.Y += Between(-12, 12);
    } else if (r < 30) {
      other.X += Between(-12, 12);
      other.Y += Between(-12, 12);
    } else if (r < 36) {
      Remove(&other);
    } else if (r < 40) {
      Remove(&self);
    } else if (r < 50 && room) {
      List.Add(Make());
    } else if (r < 55 && room) {
      List.InsertFront(Make());
    } else if (r < 59 && List.Count() > 0) {
      Remove(List.At(static_cast<std::size_t>(Between(0, static_cast<int>(List.Count()) - 1))).get());
    } else if (r < 62 && !Removed.empty()) {
      // The object may already be back in the list from an earlier draw, so this too can list it
      // twice.
      List.Add(Removed[static_cast<std::size_t>(Between(0, static_cast<int>(Removed.size()) - 1))]);
    } else if (r < 63) {
      for (std::size_t i = 0; i < List.Count(); ++i)
        if (List.At(i).get() == &self) {
          List.Add(List.At(i));  // the actor twice in the list
          break;
        }
    } else if (r == 63 && Between(0, 3) == 0) {
      List.Clear();
    }
  }
  // The order and places the plays end with.
  std::vector<std::array<int, 3>> State() {
    std::vector<std::array<int, 3>> s;
    List.ForEach([&](const TObjectList::TObjectRef& o) {
      auto* p = dynamic_cast<TPhysicsObject*>(o.get());
      s.push_back(p ? std::array{IdOf(*p), p->X, p->Y} : std::array{-1, 0, 0});
    });
    return s;
  }
};

void TCrowdActor::CollideWith(TPhysicsObject& other) { World.Contact(*this, other); }

// Every actor against every physics object, both walks over the list itself.
void PairByPair(TObjectList& list) {
  list.ForEach([&](const TObjectList::TObjectRef& a) {
    auto* actor = dynamic_cast<TActor*>(a.get());
    if (!actor) return;
    // The inner walk starts anew for each actor and tests places as they are at that moment, so a
    // push in one contact decides whether later pairs overlap. Comparing addresses keeps an actor
    // listed twice from meeting itself.
    list.ForEach([&](const TObjectList::TObjectRef& b) {
      auto* other = dynamic_cast<TPhysicsObject*>(b.get());
      if (other && other != actor && ObjectsOverlap(*actor, *other)) actor->CollideWith(*other);
    });
  });
}

}  // namespace

TEST(CollisionPass, MakesTheCallsOfThePairByPairLoopInRandomCrowdsThatChangeThemselves) {
  std::size_t calls = 0;
  for (uint32_t seed = 1; seed <= 4000; ++seed) {
    TCrowdWorld plain(seed), pass(seed);
    // Frames two and three start from the crowd the earlier ones left, with its duplicates, gaps
    // and moved objects.
    for (int frame = 0; frame < 3; ++frame) {
      PairByPair(plain.List);
      CollisionPass(pass.List);
    }
    ASSERT_EQ(pass.Calls, plain.Calls) << "seed " << seed;
    ASSERT_EQ(pass.State(), plain.State()) << "seed " << seed;
    calls += plain.Calls.size();
  }
  EXPECT_GT(calls, 100000u);  // the crowds meet often enough to mean something
}
