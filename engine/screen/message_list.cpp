/*
 * Bounds the list on insertion and expires the oldest line by one shared counter, which a removal
 * restarts, so the next line gets a full wait of its own.
 */
#include "engine/screen/message_list.h"

void TMessageList::Insert(const std::string& text) {
  while (Length >= Maxi && First) Remove();
  TStringQueue::Insert(text);
}

std::string TMessageList::Remove() {
  Counter = 0;
  return TStringQueue::Remove();
}

std::string TMessageList::GetStringAt(int32_t i) const {
  if (i < 1 || i > Length) return "";
  const TQueueElement* el = First.get();
  for (int32_t k = 1; k < i && el; ++k) el = el->GetNext();
  return el ? el->GetValue() : "";
}

// With WaitCycles 2, three calls raise Counter to 3 and the fourth removes the line; an empty list
// does not count.
void TMessageList::Update() {
  if (Counter > WaitCycles)
    Remove();
  else if (First)
    ++Counter;
}
