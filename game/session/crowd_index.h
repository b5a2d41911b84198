#pragma once
// The physics objects of an object list, sorted along x, for one collision
// pass: which of them overlap a given actor, in list order. It follows the
// list while the pass changes it: entries appended or put in front join it,
// removed ones are skipped, and an object whose box was seen to change is
// searched one by one until the index is sorted again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/objects/object_list.h"
#include "world/objects/physics_object.h"

class TActor;

class TCrowdIndex {
 public:
  // Needs a pass held open on the list for as long as it is used.
  explicit TCrowdIndex(TObjectList& list);

  struct TBox {
    int32_t X = 0, Y = 0;
    uint8_t BlockX = 0, BlockY = 0;
    bool operator==(const TBox&) const = default;
  };
  struct TItem {
    const TObjectList::TEntry* Entry = nullptr;
    TPhysicsObject* Object = nullptr;
    TActor* Actor = nullptr;  // null for physics objects that are no actor
    int64_t Key = 0;          // the entry's key: list order
    TBox Box;                 // as the index last saw it
    bool Loose = false;       // its place in the sorted order may be stale
    uint32_t Place = 0;       // its place in the sorted order while not loose
  };

  // The items in the order they joined: the list's order, then the entries
  // that came during the pass (those put in front have smaller keys).
  std::size_t Count() const { return Items.size(); }
  const TItem& Item(std::size_t i) const { return Items[i]; }
  // Has item i left the list? Asks the list only once it changed.
  bool Removed(std::size_t i) const { return MayHaveRemoved && Items[i].Entry->Removed; }

  // The items after key `after` that are not removed, are not the actor of
  // item `actor` and overlap it now, by key. False, with nothing listed, when
  // most of the crowd stands that close: the caller then walks all items in
  // their order, which is then the list's for every item after `after`.
  bool Overlapping(std::size_t actor, int64_t after, std::vector<std::size_t>& out) const;

  // After a contact: takes in what the list gained and the boxes of the two
  // objects of the contact. True when anything the index answers from changed.
  bool Refresh(std::size_t actor, std::size_t other) {
    if (List.Version() == Version && Unmoved(actor) && Unmoved(other)) return false;
    return Take(actor, other);
  }

  // Once Overlapping found a crowd piled up, the rest of the pass walks all
  // items, actor by actor, and asks the index nothing, so it stops following
  // the boxes: FollowList after each contact takes in only what the list
  // gained. Something physical put in front ends that; CatchUp then takes in
  // every box before the next question.
  void SetPiled() { PiledUp = true; }
  bool Piled() const { return PiledUp && KeysFollowIndex; }
  void FollowList() {
    if (List.Version() != Version) TakeEntries();
    BoxesStale = true;
  }
  void CatchUp() {
    if (!BoxesStale) return;
    BoxesStale = false;
    for (std::size_t i = 0; i < Items.size(); ++i) Resync(i);
  }

 private:
  static TBox BoxOf(const TPhysicsObject& o) { return {o.X, o.Y, o.BlockX, o.BlockY}; }
  bool Unmoved(std::size_t i) const { return BoxOf(*Items[i].Object) == Items[i].Box; }
  bool Take(std::size_t actor, std::size_t other);
  bool TakeEntries();
  void Join(const TObjectList::TEntry& entry);
  bool Resync(std::size_t i);
  void MakeLoose(std::size_t i);
  void Sort();
  void InKeyOrder(std::vector<std::size_t>& items) const;

  bool Wanted(const TItem& b, const TPhysicsObject& actor, int64_t after) const {
    return b.Key > after && b.Object != &actor && !(MayHaveRemoved && b.Entry->Removed);
  }

  // A place in the order along x: a copy of what its item was when sorted.
  struct TSpot {
    TBox Box;
    bool Off = false;  // its item went loose
    uint32_t Item = 0;
    int64_t Key = 0;
    const TPhysicsObject* Object = nullptr;
  };

  TObjectList& List;
  std::vector<TItem> Items;
  std::vector<TSpot> ByX;
  std::vector<std::size_t> LooseItems;
  uint8_t WidestX = 0;          // the largest BlockX in ByX
  bool HasTwins = false;        // an object stands in the list more than once
  bool KeysFollowIndex = true;  // no physics object was put in front during the pass
  bool MayHaveRemoved = false;  // the list changed since the index was made
  bool PiledUp = false;         // see SetPiled
  bool BoxesStale = false;      // boxes may have moved unseen since FollowList
  std::vector<uint64_t> SortKeys;
  mutable std::vector<uint64_t> Marks;
  int64_t FirstKey = 0, LastKey = 0;  // the keys of the list's ends as last seen
  uint64_t Version = 0;
};
