#include "engine/text/string_queue.h"

TStringQueue::~TStringQueue() {
  // Unlink one by one: a long folder listing must not recurse through the chain.
  while (First) First = std::move(First->NextEl);
}

void TStringQueue::Insert(const std::string& text) {
  std::unique_ptr<TQueueElement> el = TQueueElement::Create(text);
  if (!First) {
    First = std::move(el);
  } else {
    TQueueElement* last = First.get();
    while (last->GetNext()) last = last->GetNext();
    last->SetNext(std::move(el));
  }
  ++Length;
}

std::string TStringQueue::Remove() {
  if (!First) return "";
  std::string value = std::move(First->Value);
  First = std::move(First->NextEl);
  --Length;
  return value;
}
