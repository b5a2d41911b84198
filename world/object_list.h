#pragma once
// The list a level's game objects live in. Objects remove themselves and add
// new ones while a pass over the list runs, so a pass walks from the front,
// visits what is appended during it, does not visit what is put in front of
// it, and skips what is removed. Removed entries are only unlinked once no
// pass is running; the list and every running pass keep their objects alive.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>

class TLevelObject;

class TObjectList {
 public:
  using TObjectRef = std::shared_ptr<TLevelObject>;

  TObjectList() = default;
  TObjectList(const TObjectList&) = delete;
  TObjectList& operator=(const TObjectList&) = delete;

  // Appends at the back.
  void Add(TObjectRef object);
  // Puts the object in front of all others.
  void InsertFront(TObjectRef object);
  // Takes the first entry of the object out of the list; false when it is not
  // in it. Running passes skip it from now on.
  bool Remove(const TLevelObject* object);
  // Empties the list; running passes visit nothing more.
  void Clear();

  bool Contains(const TLevelObject* object) const;
  // The number of objects in the list (removed ones no longer count).
  std::size_t Count() const { return Live; }
  bool IsEmpty() const { return Live == 0; }
  // The index-th object from the front, or null.
  TObjectRef At(std::size_t index) const;
  // Counts every change of the list's content, so a caller holding a copy of
  // its order can tell whether the copy is still the list.
  std::uint64_t Version() const { return Changes; }

  // One pass: calls visit(TObjectRef) for every object from the front.
  template <class F>
  void ForEach(F&& visit);

 private:
  struct TEntry {
    TObjectRef Object;
    bool Removed = false;
  };

  void EndPass();

  std::list<TEntry> Entries;
  std::size_t Live = 0;
  std::uint64_t Changes = 0;
  int Passes = 0;
  bool HasRemoved = false;
};

template <class F>
void TObjectList::ForEach(F&& visit) {
  ++Passes;
  struct TPassGuard {
    TObjectList* List;
    ~TPassGuard() { List->EndPass(); }
  } guard{this};
  for (auto it = Entries.begin(); it != Entries.end(); ++it) {
    if (it->Removed) continue;
    TObjectRef object = it->Object;  // alive for the whole visit
    visit(object);
  }
}
