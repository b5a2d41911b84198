#include "game/session/collision_pass.h"

#include <unordered_set>
#include <vector>

#include "world/actor.h"
#include "world/object_list.h"

namespace {

// The list's order when it was last looked at, with each object's physics
// part (null for the others). The inner walk runs over this copy, which is
// exact as long as the list's version has not moved.
struct TOrder {
  std::vector<TLevelObject*> Objects;
  std::vector<TPhysicsObject*> Physics;
  std::uint64_t Version = 0;

  void Take(TObjectList& list) {
    Objects.clear();
    Physics.clear();
    list.ForEach([this](const std::shared_ptr<TLevelObject>& o) {
      Objects.push_back(o.get());
      Physics.push_back(dynamic_cast<TPhysicsObject*>(o.get()));
    });
    Version = list.Version();
  }
};

// The list changed while the inner walk stood at index `at` of the order:
// takes the list's new order and returns where the walk goes on. Objects of
// the old order up to `at` are behind the walk; objects new to the list
// before any of them were put in front and are not visited.
size_t Resume(TOrder& order, size_t at, TObjectList& list) {
  const std::unordered_set<TLevelObject*> behind(order.Objects.begin(), order.Objects.begin() + at + 1);
  const std::unordered_set<TLevelObject*> ahead(order.Objects.begin() + at + 1, order.Objects.end());
  order.Take(list);
  bool passedOld = false;
  for (size_t k = 0; k < order.Objects.size(); ++k) {
    TLevelObject* o = order.Objects[k];
    if (behind.count(o)) {
      passedOld = true;
      continue;
    }
    if (ahead.count(o) || passedOld) return k;
  }
  return order.Objects.size();
}

}  // namespace

void CollisionPass(TObjectList& list) {
  TOrder order;
  order.Take(list);
  list.ForEach([&](const std::shared_ptr<TLevelObject>& a) {
    auto* actor = dynamic_cast<TActor*>(a.get());
    if (!actor) return;
    if (order.Version != list.Version()) order.Take(list);
    for (size_t i = 0; i < order.Objects.size(); ++i) {
      TPhysicsObject* other = order.Physics[i];
      if (!other || other == actor || !ObjectsOverlap(*actor, *other)) continue;
      actor->CollideWith(*other);
      if (order.Version != list.Version()) i = Resume(order, i, list) - 1;
    }
  });
}
