#pragma once
// How well one colour stands out from another, for checks that text reads.
#include <cstdint>

// The contrast ratio of two 0xRRGGBB colours from their relative luminance:
// 1 for the same brightness up to 21 for black on white.
double ContrastRatio(uint32_t a, uint32_t b);
