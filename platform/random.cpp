// The one shared generator: the same sequence at every start, never reseeded.
#include <cstdint>
#include <random>
#include <utility>

#include "platform/system.h"

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(20261218u);
  return generator;
}
}  // namespace

int RandomInt(int low, int high) {
  if (low > high) std::swap(low, high);
  std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
  // Scales a 32-bit draw to 0..range-1 by multiplying and shifting: for 1..6 a draw of 0x80000000
  // picks 3, giving 4.
  std::uint64_t pick = (static_cast<std::uint64_t>(Generator()()) * range) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(pick));
}

double RandomReal(double low, double high) {
  // Two draws fill 53 bits, 32 above and 21 below, so dividing by 2^53 gives a unit from 0 up to
  // but not including 1.
  std::uint64_t bits = (static_cast<std::uint64_t>(Generator()()) << 21) ^ (Generator()() >> 11);
  double unit = static_cast<double>(bits & ((std::uint64_t(1) << 53) - 1)) / 9007199254740992.0;
  return low + (high - low) * unit;
}
