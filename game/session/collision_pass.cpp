#include "game/session/collision_pass.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "game/session/crowd_index.h"
#include "world/objects/actor.h"
#include "world/objects/object_list.h"

namespace {

// One actor against every item after key `at`, in the items' order, as the
// pair-by-pair loop goes: for a crowd piled up. Items put in front during
// the walk lie behind `at`; those appended come last.
void MeetAll(TCrowdIndex& crowd, std::size_t a, int64_t at) {
  crowd.SetPiled();
  TActor& actor = *crowd.Item(a).Actor;
  for (std::size_t i = 0; i < crowd.Count(); ++i) {
    const TCrowdIndex::TItem& other = crowd.Item(i);
    if (other.Key <= at || other.Object == &actor || !ObjectsOverlap(actor, *other.Object) || crowd.Removed(i))
      continue;
    at = other.Key;
    actor.CollideWith(*other.Object);
    crowd.FollowList();
  }
}

// One actor against the objects after it in list order that it overlaps.
// After a contact that changed the crowd the rest of the walk is asked anew.
void Meet(TCrowdIndex& crowd, std::size_t a, std::vector<std::size_t>& met) {
  TActor& actor = *crowd.Item(a).Actor;
  int64_t at = std::numeric_limits<int64_t>::min();
  if (crowd.Piled()) return MeetAll(crowd, a, at);
  crowd.CatchUp();
  if (!crowd.Overlapping(a, at, met)) return MeetAll(crowd, a, at);
  std::size_t k = 0;
  while (k < met.size()) {
    const std::size_t b = met[k++];
    if (crowd.Removed(b)) continue;
    at = crowd.Item(b).Key;
    actor.CollideWith(*crowd.Item(b).Object);
    if (crowd.Refresh(a, b)) {
      if (!crowd.Overlapping(a, at, met)) return MeetAll(crowd, a, at);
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
    if (crowd.Item(i).Actor && !crowd.Item(i).Entry->Removed) Meet(crowd, i, met);
  }
}
