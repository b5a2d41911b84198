/*
 * Keeps the object list stable while passes run over it. Add and InsertFront hand out ordered
 * keys, Remove and Clear only mark entries while Passes is above zero, and EndPass unlinks the
 * marked ones when the last pass closes.
 */
#include "world/objects/object_list.h"

#include <algorithm>
#include <utility>

#include "world/objects/physics_object.h"

void TObjectList::Add(TObjectRef object) {
  if (!object) return;
  // Taken before the move below empties the pointer.
  TPhysicsObject* physics = dynamic_cast<TPhysicsObject*>(object.get());
  Entries.push_back(TEntry{std::move(object), ++BackKey, physics});
  ++Live;
  ++Changes;
}

void TObjectList::InsertFront(TObjectRef object) {
  if (!object) return;
  TPhysicsObject* physics = dynamic_cast<TPhysicsObject*>(object.get());
  // Front keys run -1, -2 and so on while appended keys run 1, 2, so keys ascend along the list.
  Entries.push_front(TEntry{std::move(object), --FrontKey, physics});
  ++Live;
  ++Changes;
}

bool TObjectList::Remove(const TLevelObject* object) {
  for (auto it = Entries.begin(); it != Entries.end(); ++it) {
    // Skipping marked entries lets a second call during a pass take out a duplicate of the same
    // object.
    if (it->Removed || it->Object.get() != object) continue;
    --Live;
    ++Changes;
    if (Passes > 0) {
      // A running pass may stand on this entry: unlink it when the pass ends.
      it->Removed = true;
      HasRemoved = true;
    } else {
      Entries.erase(it);
    }
    return true;
  }
  return false;
}

void TObjectList::Clear() {
  ++Changes;
  if (Passes > 0) {
    for (TEntry& e : Entries) e.Removed = true;
    HasRemoved = !Entries.empty();
  } else {
    Entries.clear();
  }
  Live = 0;
}

bool TObjectList::Contains(const TLevelObject* object) const {
  return std::any_of(Entries.begin(), Entries.end(),
                     [object](const TEntry& e) { return !e.Removed && e.Object.get() == object; });
}

TObjectList::TObjectRef TObjectList::At(std::size_t index) const {
  for (const TEntry& e : Entries) {
    if (e.Removed) continue;
    if (index == 0) return e.Object;
    --index;
  }
  return nullptr;
}

void TObjectList::EndPass() {
  // With nested passes the inner one only lowers the count from 2 to 1; the outer one unlinks.
  if (--Passes > 0 || !HasRemoved) return;
  Entries.remove_if([](const TEntry& e) { return e.Removed; });
  HasRemoved = false;
}
