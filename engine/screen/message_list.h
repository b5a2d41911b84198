#pragma once
// The on-screen status lines: at most Maxi lines, the oldest expiring after
// WaitCycles frames, timed by one counter for the whole list.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/string_queue.h"

class TMessageList : public TStringQueue {
 public:
  TMessageList(int32_t maxi, int32_t waitCycles) : Maxi(maxi), WaitCycles(waitCycles) {}
  static std::unique_ptr<TMessageList> Create(int32_t maxi, int32_t waitCycles) {
    return std::make_unique<TMessageList>(maxi, waitCycles);
  }

  // Drops the oldest lines while full (each drop restarts the counter), then appends.
  void Insert(const std::string& text) override;
  // Restarts the counter and takes the oldest line.
  std::string Remove() override;
  // Line i counted from 1 = oldest; the empty string outside 1..Length.
  std::string GetStringAt(int32_t i) const;
  // The per-frame tick, once per drawn frame.
  void Update();

  int32_t Maxi;
  int32_t WaitCycles;
  int32_t Counter = 0;
};
