/*
 * Exercises how a TObjectList behaves when its contents change while ForEach is walking it. Small
 * probe objects carry an id in Timer, the callbacks add, remove or clear objects in mid-pass, and
 * the ids seen are compared with the ids left afterwards. Probe links an object to the list and
 * adds it, and Ids runs a fresh pass to show the final order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/objects/level_object.h"
#include "world/objects/object_list.h"

namespace {

// The smallest concrete object: records which pass visited it.
class TProbe : public TLevelObject {
 public:
  explicit TProbe(int id) { Timer = id; }
  void Init(TLevelMap*, TNoiseMaker*, TCamera*, TRessourceManager*, TObjectList* list) override {
    ObjectList = list;
  }
  void LoadSounds() override {}
  void LoadSprites() override {}
  void Update() override {}
};

std::shared_ptr<TProbe> Probe(TObjectList& list, int id) {
  auto p = std::make_shared<TProbe>(id);
  p->Init(nullptr, nullptr, nullptr, nullptr, &list);
  list.Add(p);
  return p;
}

std::vector<int> Ids(TObjectList& list) {
  std::vector<int> ids;
  list.ForEach([&](const TObjectList::TObjectRef& o) { ids.push_back(o->Timer); });
  return ids;
}

TEST(ObjectList, AppendedDuringAPassIsVisitedFrontInsertedIsNot) {
  TObjectList list;
  Probe(list, 1);
  Probe(list, 2);
  std::vector<int> seen;
  // Object 3 lands behind the current position and is reached last. Object 0 lands in front, and
  // although that shifts object 1 along, object 1 is not visited twice.
  list.ForEach([&](const TObjectList::TObjectRef& o) {
    seen.push_back(o->Timer);
    if (o->Timer == 1) {
      Probe(list, 3);
      list.InsertFront(std::make_shared<TProbe>(0));
    }
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Ids(list), (std::vector<int>{0, 1, 2, 3}));
}

TEST(ObjectList, RemovedDuringAPassIsSkippedAndOutlivesThePass) {
  TObjectList list;
  auto a = Probe(list, 1);
  Probe(list, 2);
  Probe(list, 3);
  // A weak pointer, so that the test itself does not keep the second object alive and can tell
  // when the list lets go.
  std::weak_ptr<TProbe> b = std::static_pointer_cast<TProbe>(list.At(1));
  std::vector<int> seen;
  list.ForEach([&](const TObjectList::TObjectRef& o) {
    seen.push_back(o->Timer);
    if (o->Timer == 1) {
      b.lock()->KillSelf();  // removes another object
      o->KillSelf();         // and itself, while it is being visited
      EXPECT_EQ(o->Timer, 1);
      EXPECT_FALSE(b.expired());
      o->KillSelf();  // a second release does no harm
    }
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));
  EXPECT_EQ(Ids(list), (std::vector<int>{3}));
  EXPECT_TRUE(b.expired());  // the last reference went with the pass
  EXPECT_EQ(a->ObjectList, nullptr);
  EXPECT_EQ(a.use_count(), 1);
}

TEST(ObjectList, RemovalInsideNestedPassesWaitsForTheOuterPass) {
  TObjectList list;
  Probe(list, 1);
  Probe(list, 2);
  std::vector<int> pairs;
  // Outer 1 gives 11 and 12, then object 2 is removed, so the outer pass never produces 21 or 22.
  list.ForEach([&](const TObjectList::TObjectRef& outer) {
    list.ForEach([&](const TObjectList::TObjectRef& inner) {
      pairs.push_back(outer->Timer * 10 + inner->Timer);
      if (outer->Timer == 1 && inner->Timer == 2) inner->KillSelf();
    });
  });
  EXPECT_EQ(pairs, (std::vector<int>{11, 12}));
  EXPECT_EQ(list.Count(), 1u);
}

TEST(ObjectList, ClearDuringAPassEndsIt) {
  TObjectList list;
  Probe(list, 1);
  Probe(list, 2);
  int visits = 0;
  list.ForEach([&](const TObjectList::TObjectRef&) {
    ++visits;
    list.Clear();
  });
  EXPECT_EQ(visits, 1);
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.At(0), nullptr);
}

}  // namespace
