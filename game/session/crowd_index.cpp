#include "game/session/crowd_index.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>

#include "world/objects/actor.h"
#include "world/objects/physics_object.h"

TCrowdIndex::TCrowdIndex(TObjectList& list) : List(list), Version(list.Version()) {
  bool first = true;
  list.ForEachEntryAfter(std::numeric_limits<int64_t>::min(), [&](const TObjectList::TEntry& e) {
    if (first) FirstKey = e.Key;
    first = false;
    LastKey = e.Key;
    if (!e.Removed) Join(e);
  });
  Sort();
  // An object twice in the list has the same box twice: its places stand in
  // one run of equal x.
  std::vector<const TPhysicsObject*> run;
  for (std::size_t i = 0; i < ByX.size() && !HasTwins;) {
    std::size_t end = i + 1;
    while (end < ByX.size() && ByX[end].Box.X == ByX[i].Box.X) ++end;
    if (end - i > 1) {
      run.clear();
      for (std::size_t k = i; k < end; ++k) run.push_back(ByX[k].Object);
      std::sort(run.begin(), run.end(), std::less<const TPhysicsObject*>());
      HasTwins = std::adjacent_find(run.begin(), run.end()) != run.end();
    }
    i = end;
  }
}

void TCrowdIndex::Join(const TObjectList::TEntry& entry) {
  TPhysicsObject* object = entry.Physics;
  if (!object) return;
  Items.push_back(TItem{&entry, object, dynamic_cast<TActor*>(object), entry.Key, BoxOf(*object)});
}

void TCrowdIndex::Sort() {
  // By x, then by item: plain numbers sort fastest.
  SortKeys.clear();
  for (std::size_t i = 0; i < Items.size(); ++i) {
    Items[i].Loose = false;
    if (MayHaveRemoved && Items[i].Entry->Removed) continue;
    const uint64_t x = static_cast<uint32_t>(Items[i].Box.X) ^ 0x80000000u;
    SortKeys.push_back(x << 32 | i);
  }
  std::sort(SortKeys.begin(), SortKeys.end());
  ByX.resize(SortKeys.size());
  WidestX = 0;
  for (std::size_t r = 0; r < SortKeys.size(); ++r) {
    const auto i = static_cast<uint32_t>(SortKeys[r]);
    TItem& item = Items[i];
    item.Place = static_cast<uint32_t>(r);
    ByX[r] = TSpot{item.Box, false, i, item.Key, item.Object};
    WidestX = std::max(WidestX, item.Box.BlockX);
  }
  LooseItems.clear();
}

bool TCrowdIndex::Overlapping(std::size_t actor, int64_t after, std::vector<std::size_t>& out) const {
  out.clear();
  const TPhysicsObject& object = *Items[actor].Object;
  const TBox a = BoxOf(object);
  // Only objects whose x lies closer than both half widths can overlap: the
  // walk goes out both ways from the actor's own place.
  const int64_t reach = int64_t{a.BlockX} + WidestX;
  const int64_t lo = a.X - reach, hi = a.X + reach;
  std::size_t start = Items[actor].Place;
  if (Items[actor].Loose)
    start = static_cast<std::size_t>(
        std::partition_point(ByX.begin(), ByX.end(), [&](const TSpot& s) { return s.Box.X < a.X; }) - ByX.begin());
  auto consider = [&](const TSpot& s) {
    if (s.Off || s.Key <= after || s.Object == &object) return;
    if (!BoxesOverlap(a.X, a.Y, a.BlockX, a.BlockY, s.Box.X, s.Box.Y, s.Box.BlockX, s.Box.BlockY)) return;
    if (MayHaveRemoved && Items[s.Item].Entry->Removed) return;
    out.push_back(s.Item);
  };
  // In a crowd piled up the walk along x would pass most of the items. The
  // caller's walk over all items goes by their order, which is the list's
  // only while nothing physical was put in front.
  const std::size_t most = KeysFollowIndex ? 16 + Items.size() / 4 : std::numeric_limits<std::size_t>::max();
  std::size_t seen = 0;
  for (std::size_t r = start; r-- > 0 && ByX[r].Box.X > lo && ++seen < most;) consider(ByX[r]);
  for (std::size_t r = start; r < ByX.size() && ByX[r].Box.X < hi && ++seen < most; ++r) consider(ByX[r]);
  if (seen >= most) {
    out.clear();
    return false;
  }
  for (std::size_t i : LooseItems) {
    const TItem& b = Items[i];
    if (Wanted(b, object, after) && ObjectsOverlap(object, *b.Object)) out.push_back(i);
  }
  InKeyOrder(out);
  return true;
}

void TCrowdIndex::InKeyOrder(std::vector<std::size_t>& items) const {
  if (!KeysFollowIndex) {
    std::sort(items.begin(), items.end(), [this](std::size_t x, std::size_t y) { return Items[x].Key < Items[y].Key; });
    return;
  }
  if (items.size() <= 32) {
    std::sort(items.begin(), items.end());
    return;
  }
  // A crowd piled up: marks in a bitmap of the items come out in order in
  // time linear in the marks.
  Marks.assign((Items.size() + 63) / 64, 0);
  for (std::size_t i : items) Marks[i / 64] |= uint64_t{1} << (i % 64);
  items.clear();
  for (std::size_t w = 0; w < Marks.size(); ++w)
    for (uint64_t bits = Marks[w]; bits != 0; bits &= bits - 1)
      items.push_back(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
}

bool TCrowdIndex::Take(std::size_t actor, std::size_t other) {
  bool changed = List.Version() != Version && TakeEntries();
  changed |= Resync(actor);
  changed |= Resync(other);
  return changed;
}

bool TCrowdIndex::TakeEntries() {
  Version = List.Version();
  MayHaveRemoved = true;
  const std::size_t known = Items.size();
  List.ForEachEntryBefore(FirstKey, [&](const TObjectList::TEntry& e) {
    FirstKey = std::min(FirstKey, e.Key);
    const std::size_t before = Items.size();
    if (!e.Removed) Join(e);
    KeysFollowIndex = KeysFollowIndex && Items.size() == before;
  });
  List.ForEachEntryAfter(LastKey, [&](const TObjectList::TEntry& e) {
    LastKey = e.Key;
    if (!e.Removed) Join(e);
  });
  for (std::size_t i = known; i < Items.size(); ++i) {
    // A removed item counts too: its actor may still be walking.
    for (std::size_t j = 0; j < i && !HasTwins; ++j) HasTwins = Items[j].Object == Items[i].Object;
    MakeLoose(i);
  }
  return Items.size() != known;
}

bool TCrowdIndex::Resync(std::size_t i) {
  TPhysicsObject* object = Items[i].Object;
  const TBox now = BoxOf(*object);
  if (now == Items[i].Box) return false;
  for (std::size_t j = HasTwins ? 0 : i; j < (HasTwins ? Items.size() : i + 1); ++j) {
    if (Items[j].Object != object) continue;
    Items[j].Box = now;
    MakeLoose(j);
  }
  return true;
}

void TCrowdIndex::MakeLoose(std::size_t i) {
  if (Items[i].Loose) return;
  Items[i].Loose = true;
  if (Items[i].Place < ByX.size() && ByX[Items[i].Place].Item == i) ByX[Items[i].Place].Off = true;
  LooseItems.push_back(i);
  // Searching loose items one by one costs each question; sorting again
  // costs once.
  if (LooseItems.size() > 16 + ByX.size() / 8) Sort();
}
