#include "game/session/collision_pass.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "game/session/crowd_index.h"
#include "world/actor.h"
#include "world/object_list.h"

namespace {

// One actor against the objects after it in list order that it overlaps.
// After a contact that changed the crowd the rest of the walk is asked anew;
// the list's version tells whether an object may have been removed since.
void Meet(TObjectList& list, TCrowdIndex& crowd, std::size_t a, std::vector<std::size_t>& met) {
  TActor& actor = *crowd.Item(a).Actor;
  int64_t at = std::numeric_limits<int64_t>::min();
  crowd.Overlapping(a, at, met);
  uint64_t asked = list.Version();
  std::size_t k = 0;
  while (k < met.size()) {
    const TCrowdIndex::TItem& other = crowd.Item(met[k++]);
    if (asked != list.Version() && other.Entry->Removed) continue;
    at = other.Key;
    actor.CollideWith(*other.Object);
    if (crowd.Refresh(a, met[k - 1])) {
      crowd.Overlapping(a, at, met);
      asked = list.Version();
      k = 0;
    }
  }
}

}  // namespace

void CollisionPass(TObjectList& list) {
  const TObjectList::TPassHold hold(list);
  TCrowdIndex crowd(list);
  std::vector<std::size_t> met;
  // The outer walk goes by key as the list's own walk does: what is appended
  // comes later, what is put in front lies behind it.
  int64_t at = std::numeric_limits<int64_t>::min();
  for (std::size_t i = 0; i < crowd.Count(); ++i) {
    if (crowd.Item(i).Key < at) continue;
    at = crowd.Item(i).Key;
    if (crowd.Item(i).Actor && !crowd.Item(i).Entry->Removed) Meet(list, crowd, i, met);
  }
}
