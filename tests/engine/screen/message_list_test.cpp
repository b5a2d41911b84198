/*
 * Tests a first-in first-out queue of strings and a message list that holds a limited number of
 * lines and drops the oldest as updates pass. The list has one counter for its oldest line, not
 * one for each, and most of its tests pin down when that counter runs, restarts or stands still.
 */
#include <gtest/gtest.h>

#include "engine/screen/message_list.h"

TEST(StringQueue, FirstInFirstOutAndEmptyRemove) {
  auto q = TStringQueue::Init();
  // Removing from an empty queue yields an empty string and must not push Length below zero.
  EXPECT_EQ(q->Remove(), "");
  EXPECT_EQ(q->Length, 0);
  q->Insert("a");
  q->Insert("b");
  q->Insert("c");
  EXPECT_EQ(q->Length, 3);
  EXPECT_EQ(q->Remove(), "a");
  EXPECT_EQ(q->Remove(), "b");
  // Inserted while an element is still waiting, to show that a partly emptied queue keeps its
  // order.
  q->Insert("d");
  EXPECT_EQ(q->Remove(), "c");
  EXPECT_EQ(q->Remove(), "d");
  EXPECT_EQ(q->Length, 0);
  EXPECT_EQ(q->First, nullptr);
}

TEST(StringQueue, LongQueueIsFreedWithoutRecursion) {
  // The real check is the destruction at the end of the scope: if each element freed its successor
  // recursively, 200000 nested calls could exhaust the stack.
  TStringQueue q;
  TQueueElement* tail = nullptr;
  // Built by hand: Insert walks the whole chain, too slow for this size.
  for (int i = 0; i < 200000; ++i) {
    auto el = TQueueElement::Create("x");
    // Taken before the move below, which leaves `el` empty.
    TQueueElement* raw = el.get();
    if (tail) tail->SetNext(std::move(el)); else q.First = std::move(el);
    tail = raw;
    ++q.Length;
  }
}

TEST(MessageList, GetStringAtCountsFromOldest) {
  auto list = TMessageList::Create(3, 180);
  list->Insert("one");
  list->Insert("two");
  list->Insert("three");
  // Positions run from 1 to Length; those just outside, 0 and 4, give an empty string.
  EXPECT_EQ(list->GetStringAt(0), "");
  EXPECT_EQ(list->GetStringAt(1), "one");
  EXPECT_EQ(list->GetStringAt(3), "three");
  EXPECT_EQ(list->GetStringAt(4), "");
}

TEST(MessageList, FourthLineDropsOldestAndRestartsCounter) {
  TMessageList list(3, 180);
  list.Insert("one");
  list.Insert("two");
  list.Insert("three");
  for (int i = 0; i < 181; ++i) list.Update();
  EXPECT_EQ(list.Counter, 181);  // "one" would go at the next update
  list.Insert("four");
  // The line that becomes the oldest gets its full time and does not inherit the 181 updates
  // already counted.
  EXPECT_EQ(list.Counter, 0);
  EXPECT_EQ(list.Length, 3);
  EXPECT_EQ(list.GetStringAt(1), "two");
  EXPECT_EQ(list.GetStringAt(3), "four");
}

TEST(MessageList, InsertIntoNonFullListKeepsCounterRunning) {
  TMessageList list(3, 180);
  list.Insert("one");
  for (int i = 0; i < 10; ++i) list.Update();
  list.Insert("two");
  EXPECT_EQ(list.Counter, 10);
}

// Number of updates until the list first holds `remaining` lines.
static int UpdatesUntil(TMessageList& list, int remaining) {
  int n = 0;
  // The bound ends the loop even if the list does not shrink; the caller's comparison then fails
  // instead of hanging.
  while (list.Length > remaining && n < 10000) {
    list.Update();
    ++n;
  }
  return n;
}

TEST(MessageList, LinesExpireOneAfterAnother182UpdatesApart) {
  TMessageList list(3, 180);
  list.Insert("a");
  list.Insert("b");
  list.Insert("c");
  // 181 updates bring the counter to 181, past the limit of 180, and the 182nd removes the line
  // and starts again from 0.
  EXPECT_EQ(UpdatesUntil(list, 2), 182);
  EXPECT_EQ(list.GetStringAt(1), "b");
  EXPECT_EQ(UpdatesUntil(list, 1), 182);
  EXPECT_EQ(UpdatesUntil(list, 0), 182);
  EXPECT_EQ(list.Counter, 0);
  list.Update();  // an empty list does not count
  EXPECT_EQ(list.Counter, 0);
}
