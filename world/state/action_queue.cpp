/*
 * Keeps a singly linked chain in which each event owns the next, so Insert walks to the tail while
 * Remove takes the head directly.
 */
#include "world/state/action_queue.h"

TActionQueue::~TActionQueue() {
  // Unlinked one by one: a long chain must not recurse.
  while (First) First = std::move(First->pointer);
}

void TActionQueue::Insert(const std::string& text) {
  auto event = std::make_unique<TActionEvent>();
  event->Action = text;
  std::unique_ptr<TActionEvent>* tail = &First;
  while (*tail) tail = &(*tail)->pointer;
  *tail = std::move(event);
  ++Length;
}

std::string TActionQueue::Remove() {
  if (!First) return "";
  // Taken before the next line destroys this event.
  std::string text = std::move(First->Action);
  First = std::move(First->pointer);
  --Length;
  return text;
}
