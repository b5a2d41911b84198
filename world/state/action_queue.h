#pragma once
// Actions that game objects ask the game loop to carry out ("ENTER 3"):
// first in, first out.
#include <cstdint>
#include <memory>
#include <string>

struct TActionEvent {
  std::unique_ptr<TActionEvent> pointer;  // the next event; null at the tail
  std::string Action;
};

class TActionQueue {
 public:
  TActionQueue() = default;
  TActionQueue(const TActionQueue&) = delete;
  TActionQueue& operator=(const TActionQueue&) = delete;
  ~TActionQueue();
  static std::unique_ptr<TActionQueue> Create() { return std::make_unique<TActionQueue>(); }

  // Appends at the tail.
  void Insert(const std::string& text);
  // The oldest action, unlinked; "" when the queue is empty.
  std::string Remove();

  std::unique_ptr<TActionEvent> First;  // null when empty
  int32_t Length = 0;
};
