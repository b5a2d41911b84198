#pragma once
// The list a level's game objects live in. Objects remove themselves and add
// new ones while a pass over the list runs, so a pass walks from the front,
// visits what is appended during it, does not visit what is put in front of
// it, and skips what is removed. Removed entries are only unlinked once no
// pass is running; the list and every running pass keep their objects alive.
//
// Every entry carries a key that stays with it: appended entries count up,
// entries put in front count down, so the list's order is the order of the
// keys. A pass that keeps its own index of the list learns from the keys what
// came since it looked.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <memory>

class TLevelObject;
class TPhysicsObject;

class TObjectList {
 public:
  using TObjectRef = std::shared_ptr<TLevelObject>;

  struct TEntry {
    TObjectRef Object;
    std::int64_t Key = 0;
    // The object as a physics object, or null: asked once, not by every
    // collision pass for every snow flake.
    TPhysicsObject* Physics = nullptr;
    bool Removed = false;
  };

  // Holds a pass open for as long as it lives, as ForEach does: entries are
  // then only marked as removed, so pointers to them stay valid.
  class TPassHold {
   public:
    explicit TPassHold(TObjectList& list) : List(&list) { ++List->Passes; }
    ~TPassHold() { List->EndPass(); }
    TPassHold(const TPassHold&) = delete;
    TPassHold& operator=(const TPassHold&) = delete;

   private:
    TObjectList* List;
  };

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

  // Calls visit(const TEntry&), in list order and removed entries included,
  // for the entries whose key is below `key` (put in front since an entry of
  // that key was first), or above it (appended since the last such entry).
  template <class F>
  void ForEachEntryBefore(std::int64_t key, F&& visit) const;
  template <class F>
  void ForEachEntryAfter(std::int64_t key, F&& visit) const;

 private:
  void EndPass();

  std::list<TEntry> Entries;
  std::size_t Live = 0;
  std::uint64_t Changes = 0;
  std::int64_t FrontKey = 0;  // the key of the last entry put in front
  std::int64_t BackKey = 0;   // the key of the last entry appended
  int Passes = 0;
  bool HasRemoved = false;
};

template <class F>
void TObjectList::ForEach(F&& visit) {
  const TPassHold hold(*this);
  for (auto it = Entries.begin(); it != Entries.end(); ++it) {
    if (it->Removed) continue;
    TObjectRef object = it->Object;  // alive for the whole visit
    visit(object);
  }
}

template <class F>
void TObjectList::ForEachEntryBefore(std::int64_t key, F&& visit) const {
  for (auto it = Entries.begin(); it != Entries.end() && it->Key < key; ++it) visit(*it);
}

template <class F>
void TObjectList::ForEachEntryAfter(std::int64_t key, F&& visit) const {
  auto it = Entries.end();
  while (it != Entries.begin() && std::prev(it)->Key > key) --it;
  for (; it != Entries.end(); ++it) visit(*it);
}
