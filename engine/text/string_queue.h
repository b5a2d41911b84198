#pragma once
// A first-in first-out linked queue of strings; also a growable list for
// folder listings, line splitting and text layout.
#include <cstdint>
#include <memory>
#include <string>

class TQueueElement {
 public:
  explicit TQueueElement(std::string value = "") : Value(std::move(value)) {}
  static std::unique_ptr<TQueueElement> Create(const std::string& value) {
    return std::make_unique<TQueueElement>(value);
  }

  void SetNext(std::unique_ptr<TQueueElement> next) { NextEl = std::move(next); }
  TQueueElement* GetNext() const { return NextEl.get(); }
  const std::string& GetValue() const { return Value; }

  std::string Value;
  std::unique_ptr<TQueueElement> NextEl;  // null at the tail
};

class TStringQueue {
 public:
  TStringQueue() = default;
  TStringQueue(const TStringQueue&) = delete;
  TStringQueue& operator=(const TStringQueue&) = delete;
  virtual ~TStringQueue();

  static std::unique_ptr<TStringQueue> Init() { return std::make_unique<TStringQueue>(); }

  // Appends at the tail.
  virtual void Insert(const std::string& text);
  // Takes the oldest string; the empty string when the queue is empty.
  virtual std::string Remove();

  std::unique_ptr<TQueueElement> First;  // the oldest string; null when empty
  int32_t Length = 0;
};
