#pragma once
// Frame counters that records fill: a save may hold any int there, and the
// count stops at the end of the range instead of overflowing.
#include <cstdint>
#include <limits>

inline void CountUp(int32_t& n) {
  if (n < std::numeric_limits<int32_t>::max()) ++n;
}

inline void CountDown(int32_t& n) {
  if (n > std::numeric_limits<int32_t>::min()) --n;
}
