/*
 * Checks for NaN and range before the cast, which would be undefined there.
 */
#include "world/trunc_to_int.h"

#include <cmath>

int32_t TruncToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return INT32_MAX;
  if (value <= -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(value);
}
