#pragma once
#include <cstdint>

// No position leaves +-2^24 pixels: past it a float no longer moves by one
// pixel, and the sum of a few positions and sizes still fits in an int.
constexpr int32_t kFarthestPixel = 1 << 24;

// A position or size a record brings that lies at or past the farthest pixel.
constexpr bool PastFarthestPixel(int64_t v) { return v >= kFarthestPixel || v <= -kFarthestPixel; }

// A real number to an int toward zero, held to +-kFarthestPixel; NaN gives 0.
int32_t TruncToInt(float value);
