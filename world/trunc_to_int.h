#pragma once
#include <cstdint>

// A real number to an int toward zero, saturating instead of overflowing.
int32_t TruncToInt(float value);
