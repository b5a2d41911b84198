/*
 * Computes how far apart two colours are in brightness by undoing the sRGB curve per channel,
 * weighting the channels into a luminance and dividing the larger by the smaller.
 */
#include "tests/support/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Only the low byte counts, so callers shift a channel down without masking it.
double Channel(uint32_t v) {
  const double c = static_cast<double>(v & 0xFF) / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(uint32_t rgb) {
  return 0.2126 * Channel(rgb >> 16) + 0.7152 * Channel(rgb >> 8) + 0.0722 * Channel(rgb);
}

}  // namespace

double ContrastRatio(uint32_t a, uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
