/*
 * Scales each stereo frame by a gain that is carried over from call to call, so a recovery
 * continues across buffers.
 */
#include "platform/mix_limiter.h"

#include <algorithm>
#include <cmath>

void TMixLimiter::Process(float* out, int frames) {
  for (int f = 0; f < frames; ++f) {
    float& left = out[2 * f];
    float& right = out[2 * f + 1];
    const float peak = std::max(std::fabs(left), std::fabs(right));
    if (peak * Gain > kCeiling) Gain = kCeiling / peak;
    // The clamp only catches the rounding of the division.
    left = std::clamp(left * Gain, -kCeiling, kCeiling);
    right = std::clamp(right * Gain, -kCeiling, kCeiling);
    // A peak of 1.96 sets Gain to 0.5; this step then makes it 0.5005.
    Gain += (1 - Gain) * kRelease;
  }
}
