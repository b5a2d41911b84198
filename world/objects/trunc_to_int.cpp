/*
 * Range checks come before the cast, because casting NaN or an out-of-range float to int is
 * undefined.
 */
#include "world/objects/trunc_to_int.h"

#include <cmath>

int32_t TruncToInt(float value) {
  if (std::isnan(value)) return 0;
  constexpr float kFarthest = static_cast<float>(kFarthestPixel);
  if (value >= kFarthest) return kFarthestPixel;
  if (value <= -kFarthest) return -kFarthestPixel;
  return static_cast<int32_t>(value);
}
